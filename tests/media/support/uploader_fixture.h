#pragma once
// A picture controller in a running engine over a fake 1080 x 1920 screen
// (or another size), with the test device services and a data folder of
// its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "i18n/idioma.h"
#include "media/jpeg.h"
#include "media/png_uploader.h"
#include "media/screen.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"

namespace lf::test {

namespace fs = std::filesystem;

// A 1080 x 1920 screen whose pixel at (x, y), lower-left origin, has red x / 5
// and green y / 8, blue 0: every read can be checked against where it came from.
inline PixelImage pantalla(const media::PixelArea& a) {
  PixelImage img{a.width, a.height, std::vector<std::uint8_t>(std::size_t(a.width) * a.height * 4)};
  for (int row = 0; row < a.height; ++row) {
    int y = a.y + a.height - 1 - row;
    for (int col = 0; col < a.width; ++col) {
      std::uint8_t* p = &img.rgba[(std::size_t(row) * a.width + col) * 4];
      p[0] = std::uint8_t((a.x + col) / 5);
      p[1] = std::uint8_t(y / 8);
      p[2] = 0;
      p[3] = 255;
    }
  }
  return img;
}

struct UploaderFixture {
  Engine engine;
  log::Capture log;
  TestDeviceSet devices = installTestDevices();
  fs::path folder;
  GameObject* botones;
  GameObject* principal;
  GameObject* objetos;
  GameObject* aviso;
  PNGUploader* uploader;
  int closed = 0;  // times the character notice was closed

  explicit UploaderFixture(const std::string& name) {
    log::setStderr(false);
    IDIOMA::setFolder(fs::path(LF_TEST_ASSET_ROOT) / "lang");
    folder = fs::path(LF_TEST_TMP_ROOT) / "media" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    media::setDataFolder(folder);
    media::setScreenSource({[] { return media::ScreenSize{1080, 1920}; }, pantalla});
    registerBehaviour<PNGUploader>();
    botones = engine.createObject("botones");
    principal = engine.createObject("principal");
    objetos = engine.createObject("objetosItems");
    objetos->setActive(false);
    aviso = engine.createObject("panelConfirmacion");
    aviso->setActive(false);
    for (const char* t : {"texto1", "texto2"}) engine.createObject(t, aviso)->addComponent<Text>();
    engine.createObject("btnCerrar", aviso)->addComponent<Button>();
    uploader = engine.createObject("PNGUploader")->addComponent<PNGUploader>();
    uploader->botones = botones;
    uploader->principal = principal;
    uploader->objetosItems = objetos;
    uploader->infoGuardado = aviso;
    uploader->characterNoticeClosed.add([this] { ++closed; });
    engine.frame(0.02f);
  }
  ~UploaderFixture() {
    media::setScreenSource({});
    media::setDataFolder({});
    devices.gallery = nullptr;
    lf::devices().reset();
  }
  std::string texto(const char* name) { return aviso->findChild(name)->getComponent<Text>()->text; }
};

}  // namespace lf::test
