/*
 * Maps a root element name to a function that reads a text as the matching type and writes it
 * back. One table feeds the name list, the normalizing and the detection, so a shape added there
 * becomes known to all three at once.
 */
#include "data/xml/normalize.h"

#include <utility>

#include "data/xml/helper.h"
#include "data/xml/xml_reader.h"

namespace lf {
namespace {

using Normalizer = std::string (*)(std::string_view);

// Both template calls use the same T, so the text is rebuilt from the typed value; unknown
// elements and layout differences vanish on the way.
template <typename T>
std::string roundTrip(std::string_view text) {
  return Helper::Serialize<T>(Helper::Deserialize<T>(text));
}

// Each shape by its root element; lists of texts keep absent entries.
const std::vector<std::pair<std::string, Normalizer>>& shapes() {
  // Built on first use and then shared; row order is also the order of xmlShapeNames.
  static const std::vector<std::pair<std::string, Normalizer>> table = {
      {"int", roundTrip<int>},
      {"boolean", roundTrip<bool>},
      {"string", roundTrip<std::string>},
      {"Personaje", roundTrip<Personaje>},
      {"ArrayOfString", roundTrip<TextArray>},
      {"ArrayOfVector3", roundTrip<std::vector<Vector3>>},
      {"ArrayOfColor", roundTrip<std::vector<Color>>},
      {"ArrayOfItemIndividual", roundTrip<std::vector<ItemIndividual>>},
      {"ArrayOfPaquete", roundTrip<std::vector<Paquete>>},
      {"ArrayOfMundo", roundTrip<std::vector<Mundo>>},
      {"ArrayOfRegalosDesbloqueados", roundTrip<std::vector<RegalosDesbloqueados>>},
      {"ArrayOfGatoMerge", roundTrip<std::vector<GatoMerge>>},
      {"ArrayOfObjetoDragable", roundTrip<std::vector<Sticker>>},
  };
  return table;
}

Normalizer find(std::string_view rootName) {
  for (const auto& [name, normalizer] : shapes()) {
    if (name == rootName) return normalizer;
  }
  // Null means an unknown name: normalizeXml turns it into an exception, detectXmlShape into an
  // empty result.
  return nullptr;
}

}  // namespace

const std::vector<std::string>& xmlShapeNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& shape : shapes()) out.push_back(shape.first);
    return out;
  }();
  return names;
}

std::string normalizeXml(std::string_view rootName, std::string_view text) {
  Normalizer normalizer = find(rootName);
  if (!normalizer) throw XmlError("'" + std::string(rootName) + "' is not a stored XML shape");
  return normalizer(text);
}

std::optional<std::string> detectXmlShape(std::string_view text) {
  std::string root = xmlread::rootNameOf(text);
  Normalizer normalizer = find(root);
  if (!normalizer) return std::nullopt;
  try {
    // Run only for its errors. A known root name is not enough: an "int" root around letters must
    // yield nothing.
    normalizer(text);
  } catch (const XmlError&) {
    return std::nullopt;
  }
  return root;
}

}  // namespace lf
