#pragma once
// A fixture over the game's own scene files, loaded headless through the
// scene list with a memory store and the test devices: objects found by
// name (hidden ones too), pressed and read; any error logged fails the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/manager/manejador_datos.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"

namespace lf {

class MainSceneTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;
  inline static const std::filesystem::path kAssets = LF_TEST_ASSET_ROOT;

  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  Engine engine;
  TestDeviceSet devices = installTestDevices();
  scenedata::SceneLoader loader{{kAssets, [] { return 1920.0f / 1080.0f; }}};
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
  // of the library and of the advert limit both hold a "texto1").
  GameObject* object(const std::string& name) {
    GameObject* hidden = nullptr;
    for (GameObject* o : engine.allObjects(true))
      if (o->name() == name) {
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
};

}  // namespace lf
