// The stored XML reader for every shape the game stores. The root element
// picks the shape, as the save tool's check does. A text that reads must
// write back to a text that reads again as the same value: anything else
// would lose data the next time the game saves.

#include <string>
#include <vector>

#include "data/xml/helper.h"
#include "data/xml/normalize.h"
#include "data/xml/xml_reader.h"
#include "support/fuzz_target.h"

namespace {

template <typename T>
void readAndRewrite(std::string_view text) {
  T value;
  try {
    value = lf::Helper::Deserialize<T>(text);
  } catch (const lf::XmlError&) {
    return;  // refused with a message: the sound answer to bad text
  }
  std::string written = lf::Helper::Serialize<T>(value);
  T again;
  try {
    again = lf::Helper::Deserialize<T>(written);
  } catch (const lf::XmlError& e) {
    lf::fuzz::fail(std::string("a value read from stored text cannot read its own written text: ") + e.what());
  }
  if (lf::Helper::Serialize<T>(again) != written) lf::fuzz::fail("written text changes when read and written again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = lf::fuzz::textOf(data, size);
  std::string root = lf::xmlread::rootNameOf(text);
  if (root == "int") readAndRewrite<int>(text);
  else if (root == "boolean") readAndRewrite<bool>(text);
  else if (root == "string") readAndRewrite<std::string>(text);
  else if (root == "Personaje") readAndRewrite<lf::Personaje>(text);
  else if (root == "ArrayOfString") {
    readAndRewrite<lf::TextArray>(text);
    readAndRewrite<std::vector<std::string>>(text);
  } else if (root == "ArrayOfVector3") readAndRewrite<std::vector<lf::Vector3>>(text);
  else if (root == "ArrayOfColor") readAndRewrite<std::vector<lf::Color>>(text);
  else if (root == "ArrayOfItemIndividual") readAndRewrite<std::vector<lf::ItemIndividual>>(text);
  else if (root == "ArrayOfPaquete") readAndRewrite<std::vector<lf::Paquete>>(text);
  else if (root == "ArrayOfMundo") readAndRewrite<std::vector<lf::Mundo>>(text);
  else if (root == "ArrayOfRegalosDesbloqueados") readAndRewrite<std::vector<lf::RegalosDesbloqueados>>(text);
  else if (root == "ArrayOfGatoMerge") readAndRewrite<std::vector<lf::GatoMerge>>(text);
  else if (root == "ArrayOfObjetoDragable") readAndRewrite<std::vector<lf::Sticker>>(text);
  // The save tool's shape detection and canonical form over the same text.
  if (auto shape = lf::detectXmlShape(text)) {
    try {
      (void)lf::normalizeXml(*shape, text);
    } catch (const lf::XmlError& e) {
      lf::fuzz::fail(std::string("a text detected as ") + *shape + " does not normalize: " + e.what());
    }
  }
  return 0;
}
