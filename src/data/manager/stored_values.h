#pragma once
// The read-change-write helpers behind every ManejadorDatos operation. Only
// the manager's own source files include this.

#include <cstdint>
#include <limits>

#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"

namespace lf {

template <typename T>
std::optional<T> ManejadorDatos::readXmlIfPresent(const std::string& key) {
  auto text = store_->getText(key);
  if (!text) return std::nullopt;
  try {
    return Helper::Deserialize<T>(*text);
  } catch (const XmlError& error) {
    throw XmlError("stored key \"" + key + "\": " + error.what());
  }
}

template <typename T>
T ManejadorDatos::readXml(const std::string& key, const T& fallback) {
  if (auto value = readXmlIfPresent<T>(key)) return std::move(*value);
  writeXml(key, fallback);
  return fallback;
}

template <typename T>
void ManejadorDatos::writeXml(const std::string& key, const T& value) {
  store_->setText(key, Helper::Serialize<T>(value));
}

// Counters add without wrapping past the 32-bit limits.
inline int addClamped(int a, int b) {
  std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace lf
