// The in-game picture list: rows for the folder's entries, pages, entering
// folders and going up, and an answer (a picture or nothing) that closes
// the overlay. Pictured in a window on SDL's offscreen driver.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/core/text_measurer.h"
#include "platform/desktop/picture_list_panel.h"
#include "platform/sdl/png_io.h"
#include "platform/sdl/sdl_frontend.h"
#include "platform/services/main_thread.h"
#include "platform/ui/layout.h"

namespace lf::desktop {
namespace {

namespace fs = std::filesystem;

class PictureListOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::path(LF_TEST_TMP_ROOT) / "desktop" / "overlay" / "Pictures";
    // Removes the parent folder, so each test starts with just the entries made here.
    fs::remove_all(root.parent_path());
    // Eleven pictures, cat10 to cat20, and one folder make twelve entries: a full page of eight
    // rows and a second of four. Two-digit numbers keep alphabetical and numeric order the same.
    for (int i = 0; i < 11; ++i) touch(root / ("cat" + std::to_string(10 + i) + ".png"));
    touch(root / "Trips" / "beach.jpg");
    // Runs whatever an earlier test left in the shared queue, so it cannot reach into this one.
    mainThread().runPending();
    engine = std::make_unique<Engine>();
  }
  static void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // One byte is enough, as the tests look at names and paths and not at the pictures themselves.
    // The temporary stream closes the file at the end of the statement.
    std::ofstream(file) << "x";
  }
  GameObject* overlay() { return engine->find("PictureList"); }
  Button* buttonNamed(const std::string& name) {
    GameObject* o = overlay() ? overlay()->findDescendant(name) : nullptr;
    return o ? o->getComponent<Button>() : nullptr;
  }
  // Rows past the last entry stay in the tree but are inactive, so they are found and reported as
  // "(hidden)". The overlay must be open.
  std::string rowText(int i) {
    GameObject* row = overlay()->findDescendant("Fila" + std::to_string(i));
    return row->activeSelf() ? row->getComponentInChildren<Text>()->text : "(hidden)";
  }
  std::string titleText() { return overlay()->findDescendant("Titulo")->getComponentInChildren<Text>()->text; }
  // Starts a pick through the picker without a dialog tool.
  void pick() {
    // Without a dialog tool the picker turns to the list inside the game.
    picker = std::make_unique<DesktopImagePicker>(root, DialogTool::None, inGamePictureList(*engine));
    picker->pickImage("Choose", [this](std::optional<fs::path> p) { answer = p; });
    // A failed ASSERT in a helper leaves only the helper; the test that called it goes on.
    ASSERT_NE(overlay(), nullptr);
  }

  fs::path root;
  // Declared before the picker, so it is destroyed after it: the picker's list was made from this
  // engine.
  std::unique_ptr<Engine> engine;
  std::unique_ptr<DesktopImagePicker> picker;
  // The outer optional says whether an answer came at all, the inner one whether it holds a
  // picture. Cancelling therefore gives a set outer value with an empty inner one.
  std::optional<std::optional<fs::path>> answer;
};

TEST_F(PictureListOverlay, ShowsFoldersThenPicturesOnPages) {
  pick();
  EXPECT_EQ(titleText(), "Pictures");
  EXPECT_EQ(rowText(0), "Trips /");
  EXPECT_EQ(rowText(1), "cat10.png");
  // The eighth and last row of the page: Trips, then cat10 to cat16.
  EXPECT_EQ(rowText(7), "cat16.png");
  buttonNamed("Siguiente")->press();
  EXPECT_EQ(rowText(0), "cat17.png");
  EXPECT_EQ(rowText(3), "cat20.png");
  EXPECT_EQ(rowText(4), "(hidden)");
  buttonNamed("Siguiente")->press();  // no page after the last
  EXPECT_EQ(rowText(0), "cat17.png");
  buttonNamed("Anterior")->press();
  EXPECT_EQ(rowText(0), "Trips /");
}

TEST_F(PictureListOverlay, ChoosingAPictureAnswersAndCloses) {
  pick();
  buttonNamed("Fila0")->press();  // into Trips
  EXPECT_EQ(titleText(), "Pictures/Trips");
  EXPECT_EQ(rowText(0), "beach.jpg");
  buttonNamed("Fila0")->press();
  // The answer is checked after the main thread's queue has run, not straight after the press.
  mainThread().runPending();
  ASSERT_TRUE(answer);
  ASSERT_TRUE(*answer);
  EXPECT_EQ(**answer, root / "Trips" / "beach.jpg");
  // Destroyed objects stay in the tree until they are flushed, so the overlay is looked for only
  // after this.
  engine->flushDestroyed();
  EXPECT_EQ(overlay(), nullptr);
}

TEST_F(PictureListOverlay, UpAndCancel) {
  pick();
  buttonNamed("Fila0")->press();
  buttonNamed("Arriba")->press();
  EXPECT_EQ(titleText(), "Pictures");
  buttonNamed("Arriba")->press();  // already at the top
  EXPECT_EQ(titleText(), "Pictures");
  buttonNamed("Cancelar")->press();
  mainThread().runPending();
  ASSERT_TRUE(answer);
  // An answer came, and it holds no picture.
  EXPECT_FALSE(*answer);
  engine->flushDestroyed();
  EXPECT_EQ(overlay(), nullptr);
}

TEST_F(PictureListOverlay, LooksLikeAListInAWindow) {
  // The last argument keeps a driver already chosen in the environment. This must come before the
  // window opens, when SDL reads the variable.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  FrontendOptions options;
  options.assets = LF_TEST_ASSET_ROOT;
  auto window = sdl::SdlFrontend::open(options);
  ASSERT_TRUE(window);
  engine->setTextMeasurer(window->makeTextMeasurer());
  pick();
  // No engine frame runs in this test, so it lays out the scene and refreshes the revisions itself
  // before presenting.
  layoutScene(*engine);
  engine->refreshRevisions();
  window->present(*engine);
  sdl::RgbaImage frame = window->readFrame();
  ASSERT_FALSE(frame.empty());
  sdl::writePng(fs::path(LF_TEST_BINARY_ROOT) / "screens" / "picture_list.png", frame);
  // The light panel fills the middle of the window; the game behind is dimmed.
  auto red = [&](int x, int y) { return frame.pixels[(size_t(y) * frame.width + x) * 4]; };
  // Only the red channel is compared, at the centre and near the left edge. The wide gap between
  // 200 and 60 leaves room for small changes of colour.
  EXPECT_GT(red(frame.width / 2, frame.height / 2), 200);
  EXPECT_LT(red(5, frame.height / 2), 60);
}

}  // namespace
}  // namespace lf::desktop
