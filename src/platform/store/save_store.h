#pragma once
// The game's key-value save store: each key holds either a text or a 32-bit
// integer. Every write is kept when the call returns.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lf {

// A store that cannot be opened, read or written. The message names the file
// (or key) and what is wrong.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class StoreKind { Int, Text };

using StoreValue = std::variant<std::int32_t, std::string>;

struct StoreEntry {
  std::string key;
  StoreValue value;
};

struct StoreKey {
  std::string key;
  StoreKind kind;
};

StoreKind kindOf(const StoreValue& value);
std::string_view kindName(StoreKind kind);

class SaveStore {
 public:
  virtual ~SaveStore() = default;

  virtual bool has(std::string_view key) = 0;
  // The stored value, or nothing when the key is absent.
  virtual std::optional<StoreValue> get(std::string_view key) = 0;
  virtual void setText(std::string_view key, std::string_view value) = 0;
  virtual void setInt(std::string_view key, std::int32_t value) = 0;
  // Removing an absent key does nothing.
  virtual void remove(std::string_view key) = 0;
  // Every key with the kind of its value, in key order.
  virtual std::vector<StoreKey> keys() = 0;
  // Makes the store hold exactly `entries`, all at once or not at all.
  virtual void replaceAll(const std::vector<StoreEntry>& entries) = 0;

  // Typed reads: nothing when absent; a StoreError naming the key when the key
  // holds the other kind of value.
  std::optional<std::string> getText(std::string_view key);
  std::optional<std::int32_t> getInt(std::string_view key);
  void set(std::string_view key, const StoreValue& value);
};

}  // namespace lf
