/*
 * Builds the typed reads and the batch write on the virtual calls of a store, so every
 * implementation shares their checks: reads go through get(), a batch through transaction().
 */
#include "platform/store/save_store.h"

namespace lf {

StoreKind kindOf(const StoreValue& value) {
  return std::holds_alternative<std::int32_t>(value) ? StoreKind::Int : StoreKind::Text;
}

std::string_view kindName(StoreKind kind) { return kind == StoreKind::Int ? "int" : "text"; }

std::optional<std::string> SaveStore::getText(std::string_view key) {
  auto value = get(key);
  if (!value) return std::nullopt;
  // `value` is this call's own copy, so its text can be moved out without touching the store.
  if (auto* text = std::get_if<std::string>(&*value)) return std::move(*text);
  throw StoreError("key \"" + std::string(key) + "\" holds an integer, not a text");
}

std::optional<std::int32_t> SaveStore::getInt(std::string_view key) {
  auto value = get(key);
  if (!value) return std::nullopt;
  if (auto* number = std::get_if<std::int32_t>(&*value)) return *number;
  throw StoreError("key \"" + std::string(key) + "\" holds a text, not an integer");
}

void SaveStore::write(const std::vector<StoreChange>& changes) {
  transaction([&] {
    // Changes apply in order, so the last one for a key wins: "a" set to 1 and then given no value
    // ends up absent.
    for (const auto& change : changes) {
      if (change.value) {
        set(change.key, *change.value);
      } else {
        remove(change.key);
      }
    }
  });
}

void SaveStore::set(std::string_view key, const StoreValue& value) {
  if (auto* number = std::get_if<std::int32_t>(&value)) {
    setInt(key, *number);
  } else {
    setText(key, std::get<std::string>(value));
  }
}

}  // namespace lf
