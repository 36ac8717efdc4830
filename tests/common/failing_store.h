#pragma once
// A memory store that refuses writes on demand, as a full disk, a read-only
// folder or a store held by another program would.

#include <optional>
#include <set>
#include <string>

#include "platform/store/memory_store.h"

namespace lf::test {

class FailingStore : public MemoryStore {
 public:
  // Every write fails with `fault` (of only `keys`, when given) until heal().
  void failWrites(StoreFault fault, std::set<std::string> keys = {}) {
    fault_ = fault;
    keys_ = std::move(keys);
  }
  void heal() { fault_.reset(); }
  int refused = 0;

  void setText(std::string_view key, std::string_view value) override {
    refuse(key);
    MemoryStore::setText(key, value);
  }
  void setInt(std::string_view key, std::int32_t value) override {
    refuse(key);
    MemoryStore::setInt(key, value);
  }
  void remove(std::string_view key) override {
    refuse(key);
    MemoryStore::remove(key);
  }

 private:
  void refuse(std::string_view key) {
    if (!fault_ || (!keys_.empty() && keys_.count(std::string(key)) == 0)) return;
    ++refused;
    const char* reason = *fault_ == StoreFault::Full       ? "the disk is full"
                         : *fault_ == StoreFault::ReadOnly ? "the folder is read-only"
                                                           : "another program is using the store";
    throw StoreError("save store \"test\": cannot write key \"" + std::string(key) + "\": " + reason, *fault_,
                     reason);
  }
  std::optional<StoreFault> fault_;
  std::set<std::string> keys_;
};

}  // namespace lf::test
