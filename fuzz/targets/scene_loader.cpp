// Scene data and templates (docs/scene-format.md): the input is read as a
// scene file and as a template file by the game's loader, with every
// behaviour and component kind the game registers, into a fresh engine each
// time. Errors are the loader's to report; nothing may crash.

#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"
#include "scenes/scene_list.h"
#include "support/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    lf::log::setStderr(false);
    lf::scenes::registerTypes();
    return true;
  }();
  (void)ready;
  std::string_view text = lf::fuzz::textOf(data, size);
  lf::scenedata::SceneLoader loader({LF_FUZZ_ASSET_ROOT});
  {
    lf::Engine engine;
    engine.resources().setRoot(LF_FUZZ_ASSET_ROOT);
    (void)loader.loadText(engine, text, "scenes/fuzz.json");
  }
  {
    lf::Engine engine;
    engine.resources().setRoot(LF_FUZZ_ASSET_ROOT);
    lf::GameObject* root = nullptr;
    (void)loader.loadText(engine, text, "Prefabs/Fuzz.json", true, &root);
  }
  return 0;
}
