/*
 * Turns a character record into PNG bytes without touching the template it starts from.
 * characterPng checks the scale, loads the template and encodes the result; between those steps
 * drawSavedCharacter dresses a temporary copy and draws it. Each step that fails ends the work
 * with its reason in `error`.
 */
#include "editor/showcase/character_export.h"

#include "editor/showcase/vestidor.h"
#include "media/character_picture.h"
#include "media/png.h"
#include "platform/scenedata/scene_loader.h"

namespace lf {

PixelImage drawSavedCharacter(Engine& engine, GameObject& plantilla, const Personaje& record, float scale,
                              std::string* error) {
  GameObject* copia = engine.instantiate(plantilla);
  copia->setActive(true);
  Resources& resources = engine.resources();
  CharacterDresser dresser(*copia, resources, {});
  dresser.vestir(record);
  PixelImage picture = media::drawCharacter(*copia, resources, scale, 2, error);
  // The flush removes the copy at once instead of leaving it pending, so repeated exports do not
  // gather copies in the engine.
  engine.destroy(copia);
  engine.flushDestroyed();
  return picture;
}

std::optional<std::vector<std::uint8_t>> characterPng(Engine& engine, scenedata::SceneLoader& loader,
                                                      const Personaje& record, float scale, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<std::vector<std::uint8_t>> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Written as a negation so that a NaN scale, which fails every comparison, is refused too.
  if (!(scale > 0) || scale > kMaxExportScale) return fail("the scale must be above 0 and at most 8");
  std::vector<scenedata::LoadError> errors;
  GameObject* plantilla = loader.loadTemplate(engine, kCharacterTemplate, errors);
  if (!plantilla || !errors.empty())
    return fail("the character template cannot be read" + (errors.empty() ? std::string() : ": " + errors[0].text()));
  std::string why;
  PixelImage picture = drawSavedCharacter(engine, *plantilla, record, scale, &why);
  // A picture without width is how drawSavedCharacter reports failure; `why` then holds the
  // reason.
  if (picture.width <= 0) return fail(why);
  auto bytes = media::encodePng(picture, &why);
  if (!bytes) return fail(why);
  return bytes;
}

}  // namespace lf
