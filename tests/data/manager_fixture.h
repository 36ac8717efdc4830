/*
 * Gives a test an empty in-memory store with a data manager working on it, and builds by hand the
 * XML texts the manager is expected to store. A test acts through the manager, then reads the same
 * store directly, so a change in the written layout shows up as a text difference.
 */
#pragma once
// A data manager over a fresh memory store, and the exact stored texts the
// manager tests compare against.

#include <gtest/gtest.h>

#include <string>

#include "data/manager/manejador_datos.h"
#include "platform/store/memory_store.h"

namespace lf::test {

inline const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
inline const std::string kNamespaces =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

inline std::string xmlInt(int value) { return kDeclaration + "<int>" + std::to_string(value) + "</int>"; }
inline std::string xmlBool(bool value) {
  return kDeclaration + "<boolean>" + (value ? "true" : "false") + "</boolean>";
}
inline std::string xmlText(const std::string& value) {
  // The value goes in unescaped, so a caller must not pass text holding & or <.
  return kDeclaration + (value.empty() ? "<string />" : "<string>" + value + "</string>");
}
inline std::string xmlEmptyList(const std::string& root) { return kDeclaration + "<" + root + kNamespaces + " />"; }
inline std::string xmlStrings(const std::vector<std::string>& names) {
  if (names.empty()) return xmlEmptyList("ArrayOfString");
  std::string text = kDeclaration + "<ArrayOfString" + kNamespaces + ">\n";
  for (const auto& name : names) text += "  <string>" + name + "</string>\n";
  return text + "</ArrayOfString>";
}

class ManagerTest : public ::testing::Test {
 protected:
  // Must stay above the manager, which is constructed from it: members are built in this order.
  MemoryStore store;
  ManejadorDatos datos{store};

  std::optional<std::string> text(const std::string& key) { return store.getText(key); }
  std::optional<int> number(const std::string& key) { return store.getInt(key); }
};

}  // namespace lf::test
