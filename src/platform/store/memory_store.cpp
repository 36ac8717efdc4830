/*
 * Keeps the entries in a sorted map and gives transactions by copying that whole map before the
 * outermost body runs, then putting the copy back if the body throws.
 */
#include "platform/store/memory_store.h"

namespace lf {

bool MemoryStore::has(std::string_view key) { return values_.find(key) != values_.end(); }

std::optional<StoreValue> MemoryStore::get(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryStore::setText(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), StoreValue(std::string(value)));
}

void MemoryStore::setInt(std::string_view key, std::int32_t value) {
  values_.insert_or_assign(std::string(key), StoreValue(value));
}

void MemoryStore::remove(std::string_view key) {
  auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

std::vector<StoreKey> MemoryStore::keys() {
  std::vector<StoreKey> result;
  for (const auto& [key, value] : values_) result.push_back({key, kindOf(value)});
  return result;
}

void MemoryStore::replaceAll(const std::vector<StoreEntry>& entries) {
  // Built aside and moved in at the end, so a throw while copying leaves values_ alone. Of two
  // entries with the same key, the later wins.
  std::map<std::string, StoreValue, std::less<>> next;
  for (const auto& entry : entries) next.insert_or_assign(entry.key, entry.value);
  values_ = std::move(next);
}

void MemoryStore::transaction(const std::function<void()>& body) {
  if (depth_ > 0) {
    // A joined body takes no copy: its writes are undone only if the exception also leaves the
    // outermost body.
    body();
    return;
  }
  auto before = values_;
  ++depth_;
  try {
    body();
  } catch (...) {
    --depth_;
    values_ = std::move(before);
    throw;
  }
  --depth_;
}

}  // namespace lf
