/*
 * Redraws a character's icon from her saved record and replaces the icon file with it. The path,
 * record, template, drawing and encoding must each succeed in turn, and the first failure returns
 * null with its reason. Writing comes last, so an earlier failure leaves the existing file as it
 * was.
 */
#include "editor/library/fresh_icon.h"

#include <exception>

#include "data/manager/manejador_datos.h"
#include "editor/showcase/character_export.h"
#include "media/jpeg.h"
#include "media/picture_files.h"
#include "media/screen.h"
#include "platform/core/engine.h"
#include "platform/services/durable_file.h"

namespace lf {
namespace {

// Icons are small: a character's art box at a fifth of a pixel a unit.
constexpr float kIconScale = 0.2f;
// The card's soft background under her (a JPEG keeps no transparency).
constexpr std::uint8_t kBackground[3] = {255, 240, 246};

void onBackground(PixelImage& picture) {
  for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    const unsigned a = picture.rgba[i + 3];
    // Blends by alpha, with 127 added so the division by 255 rounds to nearest: 100 at alpha 128
    // over 240 gives (12800 + 30480 + 127) / 255 = 170, where plain truncation would give 169.
    for (int c = 0; c < 3; ++c)
      picture.rgba[i + std::size_t(c)] =
          std::uint8_t((picture.rgba[i + std::size_t(c)] * a + kBackground[c] * (255 - a) + 127) / 255);
    picture.rgba[i + 3] = 255;
  }
}

}  // namespace

SpritePtr freshIcon(Engine& engine, ManejadorDatos& datos, const std::string& name, std::string* error) {
  auto fail = [error](std::string why) -> SpritePtr {
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::optional<std::filesystem::path> file = media::iconFile(media::dataFolder(), name);
  if (!file || media::dataFolder().empty()) return fail("the icon has no file of its own");
  std::optional<Personaje> record;
  try {
    record = datos.Cargar(name);
  } catch (const std::exception& e) {
    return fail(std::string("her record cannot be read: ") + e.what());
  }
  if (!record) return fail("she has no record");
  GameObject* plantilla = engine.loadTemplate(kCharacterTemplate);
  if (!plantilla) return fail(std::string("the character template \"") + kCharacterTemplate + "\" cannot be read");
  std::string why;
  PixelImage picture = drawSavedCharacter(engine, *plantilla, *record, kIconScale, &why);
  if (picture.width <= 0) return fail("she cannot be drawn: " + why);
  // Done before encoding, so the file and the sprite returned below share the same opaque
  // background.
  onBackground(picture);
  std::optional<std::vector<std::uint8_t>> bytes = media::encodeJpeg(picture, media::kJpegQuality, &why);
  if (!bytes) return fail(why);
  if (!writeFileDurably(*file, *bytes, &why)) return fail(why);
  // The sprite takes the picture in memory rather than reading the file back; moving it is
  // possible only now that encoding is done.
  return makeSprite(name, std::make_shared<PixelImage>(std::move(picture)), 1, {0, 0});
}

}  // namespace lf
