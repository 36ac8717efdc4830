#pragma once
// A save store held in memory only, for tests of the subsystems above it.

#include <map>

#include "platform/store/save_store.h"

namespace lf {

class MemoryStore : public SaveStore {
 public:
  bool has(std::string_view key) override;
  std::optional<StoreValue> get(std::string_view key) override;
  void setText(std::string_view key, std::string_view value) override;
  void setInt(std::string_view key, std::int32_t value) override;
  void remove(std::string_view key) override;
  std::vector<StoreKey> keys() override;
  void replaceAll(const std::vector<StoreEntry>& entries) override;
  void transaction(const std::function<void()>& body) override;

 private:
  std::map<std::string, StoreValue, std::less<>> values_;
  int depth_ = 0;
};

}  // namespace lf
