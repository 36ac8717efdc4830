#pragma once
// The small controllers of the shell: the scene switch bound to buttons, the
// intro object that survives scene changes, the little menu controller and
// the loading indicator.

#include <string>

#include "platform/core/core.h"

namespace lf {

// Loads a scene by index from a button.
class UIManager : public SingleInstance<UIManager> {
  LF_BEHAVIOUR(UIManager)

 public:
  static void describe(TypeBuilder<UIManager>& t);
  void CambiarEscena(int index);
  void awake() override;
};

// Lives from the first scene on: asks for the storage permission once and
// ends the intro logo. After the intro has played, a main scene loaded again
// opens without it.
class introScript : public SingleInstance<introScript> {
  LF_BEHAVIOUR(introScript)

 public:
  static void describe(TypeBuilder<introScript>& t);
  // The object the intro hides when it ends.
  static constexpr ObjectName kLogoPanel = ObjectName::inWholeScene("LogoPanel");
  // The scene closeApp returns to.
  static constexpr const char* kStartScene = "Start";

  Ref<AudioSource> ad;
  bool fjoin = false;

  // Called by the intro animation when it ends.
  void endAnimation();
  void closeApp();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void hideLogo();
  ListenerId sceneLoaded_ = 0;
};

// Menu toggle, quit and music mute of a small menu.
class StartScript : public Behaviour {
  LF_BEHAVIOUR(StartScript)

 public:
  static void describe(TypeBuilder<StartScript>& t);
  Ref<GameObject> panelMenu;
  bool isPlaying = true;

  void showMenu();
  void exitApp();
  void musicControl();
};

// The loading indicator; other controllers hide its picture through `me`.
class loadingAnim : public Behaviour {
  LF_BEHAVIOUR(loadingAnim)

 public:
  static void describe(TypeBuilder<loadingAnim>& t);
  Ref<GameObject> animImg;
  Ref<Text> texto;
  bool activar = false;
  // The last created indicator.
  static loadingAnim* me() { return me_.get(); }

  void awake() override;

 private:
  static inline Ref<loadingAnim> me_;
};

}  // namespace lf
