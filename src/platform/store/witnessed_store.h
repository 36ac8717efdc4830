#pragma once
// A save store that tells a witness of every change it is asked for: once
// when the change starts and once it is durable (for a change inside a
// transaction, when the outermost transaction has committed). Reads pass
// straight through. The game wraps its store in one to trace its writes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/save_store.h"

namespace lf {

class WitnessedStore : public SaveStore {
 public:
  // `value` empty: the key is removed.
  using Witness = std::function<void(std::string_view key, const std::optional<StoreValue>& value, bool durable)>;

  WitnessedStore(SaveStore& inner, Witness witness) : inner_(inner), witness_(std::move(witness)) {}

  bool has(std::string_view key) override { return inner_.has(key); }
  std::optional<StoreValue> get(std::string_view key) override { return inner_.get(key); }
  std::vector<StoreKey> keys() override { return inner_.keys(); }
  void setText(std::string_view key, std::string_view value) override;
  void setInt(std::string_view key, std::int32_t value) override;
  void remove(std::string_view key) override;
  void replaceAll(const std::vector<StoreEntry>& entries) override;
  void transaction(const std::function<void()>& body) override;

 private:
  // Tells the start, runs `write`, and tells the end once it is durable.
  void change(std::vector<StoreChange> changes, const std::function<void()>& write);

  SaveStore& inner_;
  Witness witness_;
  int depth_ = 0;
  std::vector<StoreChange> pending_;  // started inside the open transaction
};

}  // namespace lf
