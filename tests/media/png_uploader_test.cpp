// The icon capture in a running engine: the panels are hidden until the end
// of the frame, the icon is the screen's square at the icon area (right way
// up), it is kept without the gallery's permission, the notice comes after
// it, and icons read back with a stand-in for missing or damaged files.

#include "media/png_uploader.h"
#include "support/uploader_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "i18n/idioma.h"
#include "media/jpeg.h"
#include "media/screen.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"

namespace lf {

namespace {

using test::UploaderFixture;
using Fixture = UploaderFixture;
namespace fs = std::filesystem;

TEST(PNGUploaderIcon, HidesPanelsThenKeepsTheIconAndShowsTheNotice) {
  Fixture f("icon");
  f.devices.gallery->permission = Permission::Denied;  // icons do not need it
  f.uploader->capturarImagen("icon", "Mia");
  EXPECT_FALSE(f.botones->activeSelf());
  EXPECT_FALSE(f.principal->activeSelf());
  EXPECT_TRUE(f.objetos->activeSelf());
  EXPECT_FALSE(f.aviso->activeSelf());
  EXPECT_FALSE(fs::exists(f.folder / "Mia.JPG"));
  EXPECT_TRUE(f.uploader->capturando());

  f.engine.frame(0.02f);
  EXPECT_FALSE(f.uploader->capturando());
  EXPECT_TRUE(f.botones->activeSelf());
  EXPECT_TRUE(f.principal->activeSelf());
  EXPECT_FALSE(f.objetos->activeSelf());
  EXPECT_TRUE(f.aviso->activeSelf());
  EXPECT_EQ(f.texto("texto1"), "CHARACTER SAVED!");
  EXPECT_EQ(f.texto("texto2"), "Your character has been saved successfully.");

  std::ifstream in(f.folder / "Mia.JPG", std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto icon = media::decodeJpeg(bytes);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width, 270);
  EXPECT_EQ(icon->height, 270);
  // The icon's lower-left pixel is the screen's (415, 1376), its top-right (684, 1645).
  auto at = [&](int col, int row) { return &icon->rgba[(std::size_t(row) * icon->width + col) * 4]; };
  EXPECT_NEAR(at(2, 267)[0], 417 / 5, 3);
  EXPECT_NEAR(at(2, 267)[1], 1378 / 8, 3);
  EXPECT_NEAR(at(267, 2)[0], 682 / 5, 3);
  EXPECT_NEAR(at(267, 2)[1], 1643 / 8, 3);
  EXPECT_TRUE(f.devices.gallery->saved.empty());
}

TEST(PNGUploaderIcon, ClosingTheNoticeLeavesTheEditorOnce) {
  Fixture f("close");
  Button* cerrar = f.aviso->findChild("btnCerrar")->getComponent<Button>();
  int antes = 0;
  cerrar->onClick.addListener([&] { ++antes; });
  f.uploader->capturarImagen("icon", "Mia");
  f.engine.frame(0.02f);
  cerrar->press();
  EXPECT_EQ(antes, 0);  // the code-added handler is gone
  ASSERT_EQ(f.closed, 1);
  // A second icon does not stack a second handler.
  f.uploader->capturarImagen("icon", "Bea");
  f.engine.frame(0.02f);
  cerrar->press();
  EXPECT_EQ(f.closed, 2);
}

TEST(PNGUploaderIcon, NamesThatCannotBeFilesWriteNothing) {
  for (const char* nombre : {"../prefs", "a/b", ".oculto", ""}) {
    SCOPED_TRACE(nombre);
    Fixture f("unsafe/datos");
    f.uploader->capturarImagen("icon", nombre);
    f.engine.frame(0.02f);
    EXPECT_TRUE(f.log.contains("cannot name a file"));
    int entries = 0;
    for (auto& e : fs::recursive_directory_iterator(f.folder.parent_path())) entries += e.path().extension() == ".JPG";
    EXPECT_EQ(entries, 0);
  }
}

TEST(PNGUploaderIcon, ReadsIconsBackWithAStandInWhenMissingOrDamaged) {
  Fixture f("read");
  auto faltante = makeSprite("faltante", std::make_shared<PixelImage>(PixelImage{1, 1, {0, 0, 0, 255}}));
  f.uploader->iconoFaltante = faltante;
  f.uploader->capturarImagen("icon", "Mia");
  f.engine.frame(0.02f);
  {
    std::ofstream out(f.folder / "Roto.JPG", std::ios::binary);
    out << "not a picture";
  }
  SpritePtr mia = f.uploader->colocarIcono("Mia");
  ASSERT_TRUE(mia && mia->pixels);
  EXPECT_EQ(mia->pixels->width, 270);
  EXPECT_EQ(mia->pivot.x, 0);
  EXPECT_EQ(mia->pivot.y, 0);
  EXPECT_EQ(f.uploader->colocarIcono("Nadie"), faltante);
  EXPECT_EQ(f.uploader->colocarIcono("Roto"), faltante);
  EXPECT_TRUE(f.log.contains("the icon of \"Roto\" cannot be read"));
  EXPECT_EQ(f.uploader->colocarIcono("../Mia"), faltante);

  f.uploader->borrarIcono("Mia");
  EXPECT_FALSE(fs::exists(f.folder / "Mia.JPG"));
  EXPECT_EQ(f.uploader->colocarIcono("Mia"), faltante);
}

TEST(PNGUploaderIcon, WithoutAScreenTheNoticeStillComesAndNoFileIsMade) {
  Fixture f("noscreen");
  media::setScreenSource({});
  f.uploader->capturarImagen("icon", "Mia");
  f.engine.frame(0.02f);
  EXPECT_TRUE(f.aviso->activeSelf());
  EXPECT_FALSE(fs::exists(f.folder / "Mia.JPG"));
  EXPECT_TRUE(f.log.contains("nothing on screen"));
}

// The eyes', wings' and pupils' loops stop for a still picture and run again
// after it; other animators and other flags are left alone.
TEST(PNGUploaderAnimations, StopAndResumeTheCharactersLoops) {
  Fixture f("animations");
  auto looping = [&](const char* name) {
    Animator* a = f.engine.createObject(name)->addComponent<Animator>();
    AnimatorState loop;
    loop.name = "loop";
    loop.clip = ClipKind::Pulse;
    loop.length = 1;
    loop.loop = true;
    loop.loopWhile = PNGUploader::kFlagCiclo;
    a->states = {loop};
    a->entryState = "loop";
    a->flagsOn = {std::string(PNGUploader::kFlagCiclo), "otro"};
    a->play("loop");
    return a;
  };
  Animator* ojos = looping("ojos");
  Animator* alas = looping("alas");
  Animator* pupila = looping("pupila");
  Animator* cola = looping("cola");
  pupila->gameObject().setActive(false);  // hidden ones too
  f.engine.frame(0.02f);

  f.uploader->administrarAnimaciones(true);
  for (Animator* a : {ojos, alas, pupila}) {
    EXPECT_FALSE(a->flag(PNGUploader::kFlagCiclo)) << a->gameObject().name();
    EXPECT_TRUE(a->flag("otro"));
  }
  EXPECT_TRUE(cola->flag(PNGUploader::kFlagCiclo));
  f.engine.frame(0.02f);
  EXPECT_FALSE(ojos->isPlaying());
  EXPECT_TRUE(cola->isPlaying());

  f.uploader->administrarAnimaciones(false);
  f.engine.frame(0.02f);
  for (Animator* a : {ojos, alas, pupila}) EXPECT_TRUE(a->flag(PNGUploader::kFlagCiclo));
  EXPECT_TRUE(ojos->isPlaying());
}

}  // namespace
}  // namespace lf
