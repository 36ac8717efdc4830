/*
 * Reads stored XML text as typed values and writes them back, using a memo where the caller
 * supplies one to skip repeated parsing. A read gets its text from storedXml, tries the memo, and
 * only on a miss goes through parseXml, which reports damage. A write serialises, refreshes the
 * memo and passes the text to put.
 */
#pragma once
// The read-change-write helpers behind every ManejadorDatos operation. Only
// the manager's own source files include this.

#include <cstdint>
#include <limits>

#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"

namespace lf {

// Assigns out only on Found::Value; otherwise the caller's value stays as it was. The memo comes
// after storedXml because it is looked up by the text itself.
template <typename T>
ManejadorDatos::Found ManejadorDatos::readXmlInto(const std::string& key, T& out, bool throwOnDamage,
                                                  ParsedMemo<T>* memo) {
  std::optional<StoreValue> value;
  Found found;
  const std::string* text = storedXml(key, value, found, throwOnDamage);
  if (!text) return found;
  if (memo) {
    if (const auto* known = memo->find(*text)) {
      out = known->value;
      return Found::Value;
    }
  }
  found = parseXml(key, *text, out, throwOnDamage);
  // Only text that parsed is remembered, so damaged text is parsed and reported again at each
  // read.
  if (memo && found == Found::Value) memo->remember(ListText::withoutPlaces(*text), out);
  return found;
}

template <typename T>
ManejadorDatos::Found ManejadorDatos::parseXml(const std::string& key, const std::string& text, T& out,
                                               bool throwOnDamage) {
  try {
    out = Helper::Deserialize<T>(text);
    return Found::Value;
  } catch (const XmlError& error) {
    damagedValue(key, error.what());
    if (throwOnDamage) throw XmlError("stored key \"" + key + "\": " + error.what());
    return Found::Unusable;
  }
}

// The pointer leads into the memo itself, so a later remember or forget invalidates it. Null
// covers both absent and damaged text.
template <typename T>
typename ParsedMemo<T>::Held* ManejadorDatos::readRemembered(const std::string& key, ParsedMemo<T>& memo) {
  std::optional<StoreValue> value;
  Found found;
  const std::string* text = storedXml(key, value, found, false);
  if (!text) return nullptr;
  if (auto* known = memo.find(*text)) return known;
  T parsed;
  if (parseXml(key, *text, parsed, false) != Found::Value) return nullptr;
  return &memo.remember(ListText::withoutPlaces(std::get<std::string>(std::move(*value))), std::move(parsed));
}

template <typename T>
std::optional<T> ManejadorDatos::readXmlIfPresent(const std::string& key) {
  T value{};
  if (readXmlInto(key, value) == Found::Value) return value;
  return std::nullopt;
}

// Absent and damaged values both yield the fallback, but only an absent one is written, so damaged
// text is not overwritten here.
template <typename T>
T ManejadorDatos::readXml(const std::string& key, const T& fallback) {
  T value{};
  Found found = readXmlInto(key, value);
  if (found == Found::Absent) {
    // Looked at again inside the write, so a value another writer stored
    // meanwhile is not replaced by the default.
    transact([&] {
      found = readXmlInto(key, value);
      if (found == Found::Absent) writeXml(key, fallback);
    });
  }
  return found == Found::Value ? value : fallback;
}

template <typename T>
void ManejadorDatos::writeXml(const std::string& key, const T& value, ParsedMemo<T>* memo) {
  std::string text = Helper::Serialize<T>(value);
  // Must precede the put, which moves text away.
  if (memo) memo->remember(ListText::withoutPlaces(text), value);
  put(key, StoreValue(std::move(text)));
}

// Counters add without wrapping past the 32-bit limits.
inline int addClamped(int a, int b) {
  // Widened before adding, since int overflow is undefined: 2147483647 + 1 becomes 2147483648 here
  // and returns as 2147483647.
  std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace lf
