#pragma once
// The game's key-value save store: each key holds either a text or a 32-bit
// integer. Every write is kept when the call returns; a write that throws
// changed nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lf {

// Why a store could not be opened, read or written.
enum class StoreFault {
  Other,
  Busy,      // another program holds the store longer than the busy wait
  Full,      // the disk is full
  ReadOnly,  // the folder or the file cannot be written
  Damaged,   // the file is damaged or not a lanternfay store
  Blank,     // the file holds nothing yet (its first writer never committed)
};

// A store that cannot be opened, read or written. The message names the file
// (or key) and what is wrong; reason() is the short cause alone, with no file
// name, for a message on screen.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& message, StoreFault fault = StoreFault::Other, std::string reason = {})
      : std::runtime_error(message), fault_(fault), reason_(reason.empty() ? message : std::move(reason)) {}
  StoreFault fault() const { return fault_; }
  const std::string& reason() const { return reason_; }

 private:
  StoreFault fault_;
  std::string reason_;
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

// One change of a batch: a value stores it, nothing removes the key.
struct StoreChange {
  std::string key;
  std::optional<StoreValue> value;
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
  // Runs `body` as one transaction: its reads see one state of the store
  // that no other writer changes meanwhile, and its writes are kept all
  // together or, when `body` or the commit throws, not at all. A transaction
  // started inside another joins it.
  virtual void transaction(const std::function<void()>& body) = 0;

  // Every change in one transaction.
  void write(const std::vector<StoreChange>& changes);

  // Typed reads: nothing when absent; a StoreError naming the key when the key
  // holds the other kind of value.
  std::optional<std::string> getText(std::string_view key);
  std::optional<std::int32_t> getInt(std::string_view key);
  void set(std::string_view key, const StoreValue& value);
};

}  // namespace lf
