#pragma once
// Shape-by-name access to the stored XML form, for tools that meet a text
// without knowing its type (the save tool's list, check and normalize).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// The root element names of every stored shape: "int", "boolean", "string",
// "Personaje", "ArrayOfString", "ArrayOfVector3", "ArrayOfColor",
// "ArrayOfItemIndividual", "ArrayOfPaquete", "ArrayOfMundo",
// "ArrayOfRegalosDesbloqueados", "ArrayOfGatoMerge", "ArrayOfObjetoDragable".
const std::vector<std::string>& xmlShapeNames();

// Reads `text` as the shape whose root element is `rootName` and writes it
// again in its canonical stored form. Throws XmlError when the text cannot
// be read as that shape or the name is no shape.
std::string normalizeXml(std::string_view rootName, std::string_view text);

// The shape (root element name) that `text` reads as, or nothing when it is
// not a readable stored XML text.
std::optional<std::string> detectXmlShape(std::string_view text);

}  // namespace lf
