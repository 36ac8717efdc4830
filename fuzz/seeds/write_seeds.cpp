// Writes the seed inputs of the fuzz targets from the game's own writers:
// the data manager over a memory store (every stored shape, and the store as
// `lanternfay-save export` writes it), the JPEG and PNG writers, and copies
// of small real data files of the resource root. Run by hand when a format
// changes:  lf_fuzz_seeds SOURCE_ROOT fuzz/corpus
// Lists are cut to a few entries so the seeds stay small.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/cli/store_file.h"
#include "data/codes/character_code.h"
#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"
#include "media/jpeg.h"
#include "platform/sdl/png_io.h"
#include "platform/services/log.h"
#include "platform/store/memory_store.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string fromBase64url(const std::string& text) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  unsigned bits = 0, held = 0;
  for (char c : text) {
    held = (held << 6) | unsigned(alphabet.find(c));
    bits += 6;
    if (bits >= 8) out += char((held >> (bits -= 8)) & 0xff);
  }
  return out;
}

template <typename T>
std::vector<T> firstFew(std::vector<T> list, std::size_t count = 3) {
  if (list.size() > count) list.resize(count);
  return list;
}

lf::PixelImage gradient(int width, int height) {
  lf::PixelImage image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.rgba.insert(image.rgba.end(), {std::uint8_t(x * 32), std::uint8_t(y * 32), 128, std::uint8_t(255 - x * 16)});
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lf_fuzz_seeds SOURCE_ROOT CORPUS_FOLDER\n");
    return 2;
  }
  lf::log::setStderr(false);
  const fs::path source = argv[1];
  const fs::path corpus = argv[2];

  // A played store: the catalogue built, a character saved, a scene arranged.
  lf::MemoryStore store;
  lf::ManejadorDatos datos(store);
  lf::Personaje personaje("Luna");
  personaje.Edad = "17";
  personaje.Gustos = "<té> & \"galletas\"";
  personaje.Elementos = std::vector<lf::Elemento>{
      lf::Elemento("ojos_3", {lf::Color::fromBytes(10, 200, 30)}, "ojos", false, {0.5f, -1.25f, 0}),
      lf::Elemento("pelo_1", {lf::Color{}, lf::Color::fromBytes(1, 2, 3, 4)}, "pelo", true, {0, 0, 0})};
  personaje.OrdenPartes = lf::TextArray{std::string("pelo"), std::nullopt, std::string("ojos")};
  datos.guardar(personaje, "Luna");
  datos.agregarpersonajes("Luna");
  datos.guardarFondoEscena("fondo_2");
  datos.guardarPisoEscena("piso_1");
  datos.guardarDrags({lf::ObjetoDragable(1.5f, -2, "estrella"),
                      lf::ObjetoDragableLetra(0, 3, "letra0", "cuadro_1", "¡Hola!")});
  datos.guardarColor(lf::Color::fromBytes(250, 20, 90));
  datos.actualizarMondeas(125);
  datos.GuardarJuego({lf::GatoMerge(3, 5)});
  datos.noMostrarTutorial();
  auto items = datos.obtenerItemsCompra();
  auto packs = datos.obtenerPaquetes();
  auto worlds = datos.ObtenerMundos();
  auto gifts = datos.ObtenerRegalosDesbloqueados();

  // Long catalogue lists are stored again cut short, as the game writes them.
  std::vector<lf::StoreEntry> entries;
  for (const auto& key : store.keys()) {
    auto value = store.get(key.key);
    if (!value) continue;
    if (const auto* text = std::get_if<std::string>(&*value); text && text->size() > 2000) {
      if (text->find("<ArrayOfItemIndividual") != std::string::npos)
        *value = lf::Helper::Serialize(firstFew(lf::Helper::Deserialize<std::vector<lf::ItemIndividual>>(*text)));
      else
        continue;
    }
    entries.push_back({key.key, *value});
  }
  writeFile(corpus / "save_import/played_store.json", lf::storeFileText(entries));
  writeFile(corpus / "save_import/empty_store.json", lf::storeFileText({}));

  const fs::path xml = corpus / "xml_records";
  writeFile(xml / "int.xml", lf::Helper::Serialize(125));
  writeFile(xml / "boolean.xml", lf::Helper::Serialize(true));
  writeFile(xml / "string.xml", lf::Helper::Serialize("fondo_2"));
  writeFile(xml / "Personaje.xml", lf::Helper::Serialize(personaje));
  writeFile(xml / "ArrayOfString.xml", lf::Helper::Serialize(*personaje.OrdenPartes));
  writeFile(xml / "ArrayOfVector3.xml", lf::Helper::Serialize(std::vector<lf::Vector3>{{1, 2, 3}, {-0.5f, 0, 1e-3f}}));
  writeFile(xml / "ArrayOfColor.xml", lf::Helper::Serialize(datos.ObtenerColores()));
  writeFile(xml / "ArrayOfItemIndividual.xml", lf::Helper::Serialize(firstFew(items)));
  writeFile(xml / "ArrayOfPaquete.xml", lf::Helper::Serialize(firstFew(packs)));
  writeFile(xml / "ArrayOfMundo.xml", lf::Helper::Serialize(firstFew(worlds)));
  writeFile(xml / "ArrayOfRegalosDesbloqueados.xml", lf::Helper::Serialize(firstFew(gifts)));
  writeFile(xml / "ArrayOfGatoMerge.xml", lf::Helper::Serialize(datos.CargarJuegoMerge()));
  writeFile(xml / "ArrayOfObjetoDragable.xml", lf::Helper::Serialize(*datos.cargarDraggables()));
  // The category locks of random looks are a list of category names.
  datos.switchRandomLock("ojos");
  datos.switchRandomLock("pelo");
  writeFile(xml / "random_locks.xml", *store.getText("random_locks"));

  // Character codes as the library's copy button makes them: the saved
  // character, and one with no optional field at all.
  const fs::path codes = corpus / "character_code";
  writeFile(codes / "dressed.txt", lf::codes::encodeCharacter(personaje));
  writeFile(codes / "bare.txt", lf::codes::encodeCharacter(lf::Personaje("Mia")));
  // The same envelope as the target wraps an input in: the claimed size in
  // three bytes, then the deflated record.
  const std::string envelope = fromBase64url(lf::codes::encodeCharacter(personaje).substr(4));
  writeFile(codes / "payload.bin", envelope.substr(5));

  const fs::path pictures = corpus / "picture_decoding";
  if (auto jpeg = lf::media::encodeJpeg(gradient(8, 8)))
    writeFile(pictures / "icon.jpg", std::string(jpeg->begin(), jpeg->end()));
  lf::PixelImage small = gradient(4, 3);
  lf::sdl::writePng(pictures / "art.png", {small.width, small.height, small.rgba});

  // The game never writes its settings; this is the documented form.
  writeFile(corpus / "settings_file/settings.ini",
            "# lanternfay settings\ncontact_email = hello@example.org\n[links]\nreview = https://example.org/r\n"
            "privacy=https://example.org/privacy\n");

  for (const char* lang : {"en.json", "ar.json"})
    fs::copy_file(source / "assets/lang" / lang, corpus / "language_tables" / lang,
                  (fs::create_directories(corpus / "language_tables"), fs::copy_options::overwrite_existing));
  for (const char* file : {"scenes/engine_test_b.json", "Prefabs/Shell/TapMarker.json", "Prefabs/Merge/GatoMerge.json",
                           "Prefabs/Tools/EntradaPanel.json", "Prefabs/Shell/AvisoGuardado.json"}) {
    fs::create_directories(corpus / "scene_loader");
    fs::copy_file(source / "assets" / file, corpus / "scene_loader" / fs::path(file).filename(),
                  fs::copy_options::overwrite_existing);
  }
  return 0;
}
