/*
 * Supplies the text that primes both the compressor and the decompressor, so that even the first
 * part of a short record can be written as references to phrases already known.
 */
#include "data/codes/code_dictionary.h"

namespace lf::codes {

// Spaces and line breaks count as much as the words: a packed record points into this text by
// distance, so one character added or removed would shift what existing codes refer to.
std::string_view codeDictionaryV1() {
  // Deflate finds the last copy of a string first, so what every record
  // holds many times comes at the end.
  static constexpr std::string_view kText =
      "cuerpo boca cejas cachetes cabelloFrente cabelloAtras colitas ojos orejas camiseta vestido falda "
      "pantalones aretes lentes gorro collar sueter calcetines zapatos bolsa alas cuernos manos mangaI mangaD "
      "cuerpo_1 cabeza sueter_0 mascara Compra_</string>\n    <string>"
      "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
      "<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>"
      "</Name>\n  <Elementos>\n  </Elementos>\n  <OrdenPartes>\n  </OrdenPartes>\n</Personaje>"
      "\n    <Elemento>\n      <Nombre>_0</Nombre>\n      <Color>\n        <Color>\n          <r>1</r>\n"
      "          <g>1</g>\n          <b>1</b>\n          <a>1</a>\n        </Color>\n      </Color>\n"
      "      <Categoria></Categoria>\n      <Rotado>false</Rotado>\n      <Posicion>\n        <x>0</x>\n"
      "        <y>0</y>\n        <z>0</z>\n      </Posicion>\n    </Elemento>";
  // The text has static storage, so the view and the pointers taken from it stay valid.
  return kText;
}

}  // namespace lf::codes
