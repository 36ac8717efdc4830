#pragma once
// The few steps the stored-data reader takes over a parsed document — first
// child, next sibling, name, value, whether there are attributes — taken
// without a call into pugixml where that is safe.
//
// Reading the catalogue walks some 7,000 nodes, and each of pugixml's
// accessors is a call into the library that cannot be inlined (Debian ships
// no header-only build): walking through them cost more than the parse.
// pugixml's node record in its default build (not PUGIXML_COMPACT) starts
// with a header word and then the name, value, parent, first child, cyclic
// previous sibling, next sibling and first attribute pointers; a handle is a
// pointer to that record. `useDirectSteps()` checks that layout once against
// the library's own accessors on a probe document; when it does not hold
// (another build of the library) every step goes through the accessors.

#include <pugixml.hpp>

#include <atomic>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace lf::xmlread {

namespace detail {

struct NodeRecord {
  std::uintptr_t header;
  char* name;
  char* value;
  NodeRecord* parent;
  NodeRecord* firstChild;
  NodeRecord* previousSiblingCyclic;
  NodeRecord* nextSibling;
  void* firstAttribute;
};

static_assert(sizeof(pugi::xml_node) == sizeof(void*) && std::is_trivially_copyable_v<pugi::xml_node>);

inline NodeRecord* recordOf(pugi::xml_node node) { return static_cast<NodeRecord*>(std::bit_cast<void*>(node)); }
inline pugi::xml_node nodeOf(NodeRecord* record) { return std::bit_cast<pugi::xml_node>(static_cast<void*>(record)); }

extern std::atomic<bool> directSteps;

}  // namespace detail

// Whether the direct steps may be taken; checked on first call, on documents
// parsed with and without text kept in elements.
bool useDirectSteps();

// Whether a handle (node or attribute) is empty: a handle is a single
// pointer, null when empty.
template <typename Handle>
inline bool isEmpty(Handle handle) {
  static_assert(sizeof(Handle) == sizeof(void*) && std::is_trivially_copyable_v<Handle>);
  return std::bit_cast<const void*>(handle) == nullptr;
}

inline bool direct() { return detail::directSteps.load(std::memory_order_relaxed); }

inline pugi::xml_node firstChild(pugi::xml_node node) {
  return direct() ? detail::nodeOf(detail::recordOf(node)->firstChild) : node.first_child();
}

inline pugi::xml_node nextSibling(pugi::xml_node node) {
  return direct() ? detail::nodeOf(detail::recordOf(node)->nextSibling) : node.next_sibling();
}

// The element's name; empty for a text node.
inline const char* nameOf(pugi::xml_node node) {
  if (!direct()) return node.name();
  const char* name = detail::recordOf(node)->name;
  return name ? name : "";
}

// A text node's text; for an element, the text kept in it (when parsed so)
// or empty.
inline const char* valueOf(pugi::xml_node node) {
  if (!direct()) return node.value();
  const char* value = detail::recordOf(node)->value;
  return value ? value : "";
}

inline bool hasAttributes(pugi::xml_node node) {
  return direct() ? detail::recordOf(node)->firstAttribute != nullptr : !isEmpty(node.first_attribute());
}

}  // namespace lf::xmlread
