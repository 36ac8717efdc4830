#include "data/xml/node_steps.h"

#include <cstring>

namespace lf::xmlread {

namespace detail {
std::atomic<bool> directSteps{false};
}  // namespace detail

namespace {

using detail::NodeRecord;
using detail::recordOf;

// The record's text pointer is the library's, or null where the library
// gives an empty text.
bool sameText(const char* recorded, const char* viaLibrary) {
  return recorded ? recorded == viaLibrary : *viaLibrary == '\0';
}

// Every node of the subtree at `node` reads the same through the record as
// through the library: the same links, the same name and value texts.
bool sameThroughRecord(pugi::xml_node node) {
  for (; !isEmpty(node); node = node.next_sibling()) {
    const NodeRecord* record = recordOf(node);
    if (record->firstChild != recordOf(node.first_child()) || record->nextSibling != recordOf(node.next_sibling()) ||
        record->parent != recordOf(node.parent()) ||
        (record->firstAttribute != nullptr) != !isEmpty(node.first_attribute()) ||
        !sameText(record->name, node.name()) || !sameText(record->value, node.value())) {
      return false;
    }
    if (!sameThroughRecord(node.first_child())) return false;
  }
  return true;
}

bool recordLayoutHolds() {
  // Elements with and without attributes, text, a CDATA section, an empty
  // element, nesting, an element's own text before a child: every kind of
  // node the reader meets.
  static constexpr char kProbe[] =
      "<Probe a=\"1\"><Name>Lila</Name><Mixed>m<b/>n</Mixed><![CDATA[x<y]]><Empty/><List b=\"2\"><string>t</string>"
      "</List>tail</Probe>";
  // Parsed both ways the reader parses: text in text nodes, and text kept in
  // its element.
  for (unsigned embed : {0u, pugi::parse_embed_pcdata}) {
    pugi::xml_document doc;
    if (!doc.load_buffer(kProbe, std::strlen(kProbe), pugi::parse_default | pugi::parse_ws_pcdata_single | embed)) {
      return false;
    }
    pugi::xml_node name = doc.first_child().first_child();
    const char* lila = embed ? name.value() : name.first_child().value();
    if (std::strcmp(doc.first_child().name(), "Probe") != 0 || std::strcmp(lila, "Lila") != 0) return false;
    if (!sameThroughRecord(doc.first_child())) return false;
  }
  return true;
}

}  // namespace

bool useDirectSteps() {
  static const bool holds = [] {
    bool layout = recordLayoutHolds();
    detail::directSteps.store(layout, std::memory_order_relaxed);
    return layout;
  }();
  return holds;
}

}  // namespace lf::xmlread
