/*
 * Registers the shell's component types and prepares the global state they read. Registration
 * comes from one list, so scene data can refer to a type only after registerShellBehaviours() has
 * run; prepareGameData() then sets the language folder and the current settings and creates the
 * data manager.
 */
#include "shell/registro_shell.h"

#include "audio/audio_manager.h"
#include "data/manager/manejador_datos.h"
#include "i18n/idioma.h"
#include "i18n/idioma_controller.h"
#include "platform/config/settings.h"
#include "shell/ad_mob_control.h"
#include "shell/aviso_guardado.h"
#include "shell/back_key_controller.h"
#include "shell/manejador_url.h"
#include "shell/primera_vez.h"
#include "shell/review_script.h"
#include "shell/scene_widgets.h"
#include "shell/shell_controllers.h"
#include "shell/tutorial.h"
#include "shell/ui_manager_dress_up.h"

namespace lf {

// A new behaviour of the shell needs its own line here.
void registerShellBehaviours() {
  registerI18nBehaviours();
  registerAudioBehaviours();
  registerBehaviour<UIManagerDressUp>();
  registerBehaviour<UIManager>();
  registerBehaviour<introScript>();
  registerBehaviour<StartScript>();
  registerBehaviour<loadingAnim>();
  registerBehaviour<TapAnimation>();
  registerBehaviour<BackgroundTextHandler>();
  registerBehaviour<BackKeyController>();
  registerBehaviour<DestroyAnimation>();
  registerBehaviour<TextoIdioma>();
  registerBehaviour<AvisoGuardado>();
  registerBehaviour<AdMobControl>();
  registerBehaviour<primeraVez>();
  registerBehaviour<tutorial>();
  registerBehaviour<ReviewScript>();
  registerBehaviour<ManejadorURL>();
}

// The language folder and the settings are set before the manager is constructed, so code run by
// its constructor already finds both. Ownership passes to the caller.
std::unique_ptr<ManejadorDatos> prepareGameData(SaveStore& store, const std::filesystem::path& assets) {
  IDIOMA::setFolder(assets / "lang");
  Settings::setCurrent(Settings::load(Settings::defaultFile()));
  return std::make_unique<ManejadorDatos>(store);
}

}  // namespace lf
