/*
 * Holds the shell's small controllers for scene loading, the intro, the menu and the loading
 * indicator. The intro object is the link between them: it survives scene loads, its fjoin flag
 * says whether the intro is still running, and StartScript mutes music through its audio source.
 * Scene changes are handed to the engine's scene service.
 */
#include "shell/shell_controllers.h"

#include "platform/services/devices.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"

namespace lf {

void UIManager::describe(TypeBuilder<UIManager>& t) { t.operation("CambiarEscena", &UIManager::CambiarEscena); }

void UIManager::awake() { claimInstance(); }

void UIManager::CambiarEscena(int index) { engine().scenes().load(index); }

void introScript::describe(TypeBuilder<introScript>& t) {
  t.field("ad", &introScript::ad).field("fjoin", &introScript::fjoin);
  t.operation("endAnimation", &introScript::endAnimation).operation("closeApp", &introScript::closeApp);
  t.looksUp(kLogoPanel);
}

void introScript::awake() {
  // A duplicate from a reloaded scene stops here, before it resets fjoin or adds a second
  // sceneLoaded listener.
  if (!claimInstance(Survive::Yes)) return;
  // Set whatever the scene data says; ReviewScript holds its question back while this is true.
  fjoin = true;
  // Every later scene load: once the intro has played, its logo stays away.
  sceneLoaded_ = engine().scenes().sceneLoaded.add([this](int, const std::string&) {
    // While the intro still runs the logo must stay visible, so the flag is tested at each load
    // and not when the listener is added.
    if (!fjoin) hideLogo();
  });
}

void introScript::start() {
  StoragePermission& permission = devices().storagePermission();
  if (permission.state() != Permission::Granted) {
    log::info("introScript: asking for android.permission.WRITE_EXTERNAL_STORAGE");
    // The result is ignored: nothing here waits for the permission.
    permission.request([](Permission) {});
  }
}

void introScript::onDestroy() {
  // The listener captures this object and must not outlive it. A rejected duplicate still has id 0
  // and removes nothing.
  if (sceneLoaded_) engine().scenes().sceneLoaded.remove(sceneLoaded_);
  sceneLoaded_ = 0;
}

void introScript::hideLogo() {
  // Hidden ones too: the logo may already be hidden in the data.
  if (GameObject* logo = lookUp(kLogoPanel)) logo->setActive(false);
}

void introScript::endAnimation() {
  hideLogo();
  fjoin = false;
}

void introScript::closeApp() { engine().scenes().load(std::string_view(kStartScene)); }

void StartScript::describe(TypeBuilder<StartScript>& t) {
  t.field("panelMenu", &StartScript::panelMenu).field("isPlaying", &StartScript::isPlaying);
  t.operation("showMenu", &StartScript::showMenu)
      .operation("exitApp", &StartScript::exitApp)
      .operation("musicControl", &StartScript::musicControl);
}

void StartScript::showMenu() {
  if (GameObject* menu = panelMenu.get()) menu->setActive(!menu->activeSelf());
}

void StartScript::exitApp() {
  // Quitting is sent as an input event, so it takes the event system's route instead of ending the
  // program here.
  if (EventSystem* events = EventSystem::current()) events->handle(InputEvent::quit());
}

// Mutes the source without stopping it. With isPlaying true, the first press mutes and stores
// false, and the next one unmutes; the flag flips even when there is no source.
void StartScript::musicControl() {
  introScript* intro = introScript::Instance();
  AudioSource* source = intro ? intro->ad.get() : nullptr;
  if (isPlaying) {
    if (source) source->setMute(true);
    isPlaying = false;
  } else {
    if (source) source->setMute(false);
    isPlaying = true;
  }
}

void loadingAnim::describe(TypeBuilder<loadingAnim>& t) {
  t.field("animImg", &loadingAnim::animImg).field("texto", &loadingAnim::texto).field("activar", &loadingAnim::activar);
}

void loadingAnim::awake() {
  activar = false;
  // A later indicator simply replaces the earlier one; there is no check for duplicates.
  me_ = this;
}

}  // namespace lf
