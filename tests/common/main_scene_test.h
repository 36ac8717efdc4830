#pragma once
// Fixtures over the game's own scene files, loaded headless through the
// scene list with a memory store and the test devices: objects found by
// name (hidden ones too), pressed and read; any error logged fails the test.
// MainScenePlay adds the pointer path (touches and drags in canvas units
// through the event system) and a start on the scene of several characters.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/manager/manejador_datos.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"
#include "shell/ui_manager_dress_up.h"

namespace lf {

class MainSceneTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;
  inline static const std::filesystem::path kAssets = LF_TEST_ASSET_ROOT;

  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  Engine engine;
  TestDeviceSet devices = installTestDevices();
  // The window the scenes are laid out for (a test may change it before SetUp).
  WindowSize windowSize{1080, 1920};
  scenedata::SceneLoader loader{{kAssets, [this] { return windowSize.ratio(); }}};
  log::Capture captured;

  void SetUp() override {
    log::setStderr(false);
    datos = prepareGameData(store, kAssets);
    engine.resources().setRoot(kAssets);
    scenes::registerTypes();
    scenes::registerScenes(engine, loader);
  }
  void TearDown() override {
    for (const std::string& line : captured.lines()) EXPECT_EQ(line.find("error"), std::string::npos) << line;
  }

  void run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) engine.frame(kStep);
  }
  // The shown object of that name, else a hidden one (the message panels
  // of the library and of the advert limit both hold a "texto1"); objects
  // being destroyed are passed over.
  GameObject* object(const std::string& name) {
    GameObject* hidden = nullptr;
    for (GameObject* o : engine.allObjects(true))
      if (o->name() == name && !o->isDestroying()) {
        if (o->activeInHierarchy()) return o;
        if (!hidden) hidden = o;
      }
    if (hidden) return hidden;
    ADD_FAILURE() << "no object " << name << " in scene " << engine.scenes().activeName();
    return engine.createObject("missing " + name);
  }
  bool shown(const std::string& name) { return object(name)->activeInHierarchy(); }
  std::string text(const std::string& name) {
    Text* t = object(name)->getComponent<Text>();
    return t ? t->text : "(no text)";
  }
  void press(const std::string& name) { object(name)->getComponent<Button>()->press(); }
  bool logged(std::string_view what) {
    for (const std::string& line : captured.lines())
      if (line.find(what) != std::string::npos) return true;
    return false;
  }
};

// A returning player (the first-run walk-through done) with silent sound,
// pressing through the event system as a finger does.
class MainScenePlay : public MainSceneTest {
 protected:
  EventSystem events{engine};
  std::vector<InputEvent> pending;

  void SetUp() override {
    MainSceneTest::SetUp();
    datos->noMostrarTutorial();
    engine.setAudio(std::make_unique<SilentAudioBackend>());
    events.setWindow(windowSize);
    engine.setInputHandler([this] {
      events.beginFrame();
      for (const InputEvent& e : pending) events.handle(e);
      pending.clear();
    });
  }

  // The main scene from its start, on the scene of several characters.
  void startScene() {
    ASSERT_TRUE(engine.scenes().loadNow(0));
    run(2.6f);
    UIManagerDressUp::Instance()->abrirDressup();
    run(0.4f);
  }
  // Canvas units (centre origin, y up) to the window.
  Vector2 window(Vector2 canvas) { return events.canvas().canvasToWindow(canvas); }
  void touch(TouchPhase phase, Vector2 canvas) {
    pending.push_back(InputEvent::pointer(phase, window(canvas)));
    engine.frame(kStep);
  }
  // A finger from `from` to `to` in a few steps, lifted at the end unless `hold`.
  void drag(Vector2 from, Vector2 to, bool hold = false) {
    touch(TouchPhase::Began, from);
    for (int i = 1; i <= 6; ++i) touch(TouchPhase::Moved, from + (to - from) * (float(i) / 6));
    if (!hold) touch(TouchPhase::Ended, to);
  }
  Vector2 centre(const GameObject& o) {
    layoutScene(engine);
    return centreOf(canvasRectOf(o));
  }
};

}  // namespace lf
