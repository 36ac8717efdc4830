// Frames drawn in part (only what changed, the still scene kept as a
// picture under what moves) must show exactly what a frame drawn whole
// shows. Each case changes a small scene over several frames; after every
// frame the window is compared with the same tree drawn whole by a second
// renderer into a picture of its own.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/core/composed_group.h"
#include "platform/ui/layout.h"
#include "support/scene_fixture.h"

namespace lf::sdl {
namespace {

using testing::paintedSprite;
using testing::Rgba;
using testing::saveToScreens;

// A soft disc: blended edges show any pixel drawn twice or missed.
SpritePtr disc() {
  // dx and dy are twice the distance from the centre, which keeps them whole numbers: for 24
  // pixels they run from -23 to 23. d is then compared with 24 * 24 = 576, a circle of radius 12.
  // Below 288, about 8.5 pixels out, the disc is opaque; from there to the rim its alpha is 120.
  // The outside is white with alpha 0, so scaling mixes in no dark edge.
  return paintedSprite(24, 24, [](int x, int y, int w, int h) {
    int dx = 2 * x - w + 1, dy = 2 * y - h + 1;
    int d = dx * dx + dy * dy;
    return d < w * h / 2 ? Rgba{255, 255, 255, 255} : d < w * h ? Rgba{255, 255, 255, 120} : Rgba{255, 255, 255, 0};
  });
}

// One scene with its changes. `build` runs once and `step` before each later frame, so moves add
// up. Both take the fixture as an argument because the table exists before any fixture does. A
// false expectStill makes no demand; it does not forbid the still scene.
struct Case {
  const char* name;
  // Builds the scene on the fixture's canvas.
  std::function<void(testing::SceneFixture&)> build;
  // Changes it before frame `i` (1, 2, ...).
  std::function<void(testing::SceneFixture&, int i)> step;
  bool expectStill;  // some frame must come from the kept still scene
};

GameObject* named(testing::SceneFixture& f, const char* name) { return f.engine().find(name); }

void moveBy(GameObject* o, Vector2 by) {
  Vector2 at = o->rect()->anchoredPosition;
  setAnchoredPosition(*o, {at.x + by.x, at.y + by.y});
}

// A backdrop and a crowd of overlapping, half-transparent discs.
void crowd(testing::SceneFixture& f) {
  f.solid(nullptr, "Backdrop", {-540, -960, 1080, 1920}, {0.3f, 0.25f, 0.4f, 1});
  for (int i = 0; i < 12; ++i) {
    // Discs 300 wide stand only 70 apart, so neighbours overlap. With an alpha of 0.55, a disc
    // drawn twice, left out or put in the wrong order changes the colour.
    Image* d = f.solid(nullptr, "Disc" + std::to_string(i), {-450.0f + 70 * i, -400.0f + 50 * (i % 5), 300, 300},
                       {0.2f + 0.06f * i, 0.9f - 0.05f * i, 0.5f, 0.55f});
    d->sprite = disc();
  }
}

const Case kCases[] = {
    {"one picture dragged over the crowd",
     [](testing::SceneFixture& f) {
       crowd(f);
       // As the last sibling it is drawn over the rest, so all the other pictures can stay in the
       // kept scene beneath it.
       f.canvas()->findChild("Disc5")->setAsLastSibling();
     },
     [](testing::SceneFixture& f, int i) {
       moveBy(named(f, "Disc5"), {37.0f + i, -23.0f});
     },
     true},
    {"a picture moving between others, under a header",
     [](testing::SceneFixture& f) {
       crowd(f);
       f.solid(nullptr, "Header", {-540, 600, 1080, 300}, {1, 0.9f, 0.95f, 0.8f});
     },
     [](testing::SceneFixture& f, int i) {
       // Odd frames move it by 61 and even ones by -30.5, so it goes back and forth while
       // drifting, with discs both below and above it.
       moveBy(named(f, "Disc3"), {0, 61.0f * (i % 2 ? 1 : -0.5f)});
     },
     true},
    {"two far apart pictures moving at once", [](testing::SceneFixture& f) { crowd(f); },
     [](testing::SceneFixture& f, int i) {
       // Disc0 starts at x -450 and Disc11 at 320, each 300 wide, so the two changed areas lie
       // well apart.
       moveBy(named(f, "Disc0"), {-11.0f, 17.0f});
       moveBy(named(f, "Disc11"), {13.0f * i, -9.0f});
     },
     true},
    {"hidden, shown, recoloured and raised in turn", [](testing::SceneFixture& f) { crowd(f); },
     [](testing::SceneFixture& f, int i) {
       // Frame 1 hides Disc4, frame 2 shows it again and raises Disc7, frame 3 moves Disc4, frame
       // 4 recolours Disc7, and then the round repeats. Disc4 is hidden only on odd frames and
       // shown on the next even one, so `d` is never the hidden disc.
       GameObject* d = named(f, i % 2 ? "Disc4" : "Disc7");
       switch (i % 4) {
         case 0: d->getComponent<Image>()->setColor({1, 0.2f, 0.1f, 0.7f}); break;
         case 1: d->setActive(false); break;
         case 2: f.canvas()->findChild("Disc4")->setActive(true), d->setAsLastSibling(); break;
         default: moveBy(d, {-40, 40}); break;
       }
     },
     false},
    {"a label counting over the crowd",
     [](testing::SceneFixture& f) {
       crowd(f);
       Text* t = f.box(nullptr, "Count", {-300, -100, 600, 200})->addComponent<Text>();
       t->text = "0";
       t->fontSize = 120;
       t->color = {1, 1, 1, 1};
       t->outline = true;
       t->alignment = TextAlignment::MiddleCenter;
     },
     [](testing::SceneFixture& f, int i) {
       // The first step goes from "0" to "1117", so the redrawn area must grow with the text.
       // Later values up to 8936 keep four digits.
       named(f, "Count")->getComponent<Text>()->setText(std::to_string(i * 1117));
     },
     false},
    {"a label renamed in a row that shares one size",
     [](testing::SceneFixture& f) {
       crowd(f);
       for (const char* name : {"Left", "Right"}) {
         Text* t = f.box(nullptr, name, {name[0] == 'L' ? -520.0f : 40.0f, 650, 480, 120})->addComponent<Text>();
         t->text = "Hello";
         t->bestFit = true;
         t->bestFitMaxSize = 100;
         t->bestFitMinSize = 10;
         t->sizeGroup = "row";
         t->color = {1, 1, 1, 1};
         t->alignment = TextAlignment::MiddleCenter;
       }
     },
     [](testing::SceneFixture& f, int i) {
       // A picture moves under the still scene; now and then the right
       // label's new name changes the size the left one shares.
       moveBy(named(f, "Disc2"), {-30, 20});
       // Frame 3 sets the long name and frame 6 sets "Hello" again. Each time the left label must
       // be redrawn at a new size although its own text did not change.
       if (i % 3 == 0) named(f, "Right")->getComponent<Text>()->setText(i % 2 ? "A much longer name" : "Hello");
     },
     true},
    {"a picture scrolled inside a mask",
     [](testing::SceneFixture& f) {
       crowd(f);
       GameObject* view = f.box(nullptr, "View", {-300, -300, 600, 500});
       view->addComponent<Image>()->color = {1, 1, 1, 0.3f};
       view->addComponent<Mask>();
       // Starts 50 units past the mask's left edge and by frame 8 has moved 360 to the right, past
       // the other edge. Pixels outside the mask must stay as they were on both sides.
       f.solid(view, "Inside", {-350, -250, 400, 400}, {0.1f, 0.8f, 0.3f, 0.8f})->sprite = disc();
     },
     [](testing::SceneFixture& f, int i) {
       moveBy(named(f, "Inside"), {45.0f, 10.0f * (i % 3)});
     },
     true},
    {"composed cards scrolled by fractions of a pixel inside a mask",
     [](testing::SceneFixture& f) {
       crowd(f);
       GameObject* view = f.box(nullptr, "List", {-400, -500, 800, 900});
       view->addComponent<Mask>();
       GameObject* content = f.box(view, "Content", {-400, -500, 800, 900});
       for (int k = 0; k < 4; ++k) {
         GameObject* card =
             f.box(content, "Card" + std::to_string(k), {-380.0f + 390 * (k % 2), -480.0f + 450 * (k / 2), 370, 420});
         f.solid(card, "Back" + std::to_string(k), {-380.0f + 390 * (k % 2), -480.0f + 450 * (k / 2), 370, 420},
                 {0.9f, 0.8f, 1, 0.9f})
             ->sprite = disc();
         card->addComponent<ComposedGroup>();
       }
     },
     [](testing::SceneFixture& f, int i) {
       // Moves by 46.74, 70.11 and 23.37 units in turn, so the cards rarely land on whole pixels.
       // A partial frame must round their position just as a whole frame does.
       moveBy(named(f, "Content"), {0, 23.37f * float(i % 3 + 1)});
     },
     true},
    {"a composed group turning and moving",
     [](testing::SceneFixture& f) {
       crowd(f);
       GameObject* group = f.box(nullptr, "Group", {-200, -200, 400, 400});
       for (int k = 0; k < 3; ++k)
         f.solid(group, "Layer" + std::to_string(k), {-200.0f + 40 * k, -200.0f + 30 * k, 300, 300},
                 {1, 0.5f + 0.2f * k, 0.3f, 0.7f})
             ->sprite = disc();
       group->addComponent<ComposedGroup>();
     },
     [](testing::SceneFixture& f, int i) {
       GameObject* g = named(f, "Group");
       // The angle is set outright, 7 degrees in frame 1 and 56 in frame 8, while the position
       // adds up from frame to frame.
       g->setLocalRotation(Quaternion::fromEulerZ(7.0f * i));
       moveBy(g, {23, 31});
     },
     true},
    {"a fading group and frames with no change",
     [](testing::SceneFixture& f) {
       crowd(f);
       GameObject* panel = f.box(nullptr, "Panel", {-400, 100, 800, 500});
       panel->addComponent<CanvasGroup>();
       f.solid(panel, "PanelBack", {-400, 100, 800, 500}, {0.9f, 0.9f, 1, 1});
     },
     [](testing::SceneFixture& f, int i) {
       // Frames 3 and 6 change nothing, and the window must still show the right picture
       // afterwards.
       if (i % 3 == 0) return;  // nothing changes this frame
       CanvasGroup* g = named(f, "Panel")->getComponent<CanvasGroup>();
       g->alpha = 1.0f - 0.1f * i;
       // alpha is written straight to the field, so the change has to be announced separately.
       g->markChanged();
     },
     false},
};

class PartialFrames : public testing::SceneFixture, public ::testing::WithParamInterface<Case> {
 protected:
  // What the window shows now, as drawn (no frame drawn again to read it).
  RgbaImage shown() {
    WindowSize size = frontend().windowSize();
    RgbaImage image;
    image.width = size.width, image.height = size.height;
    image.pixels.resize(size_t(size.width) * size.height * 4);
    // Reads whatever render target is current, which lets whole() use this method for its texture
    // as well. On a little-endian machine ABGR8888 puts the bytes in the order red, green, blue,
    // alpha.
    EXPECT_EQ(SDL_RenderReadPixels(frontend().renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(),
                                   size.width * 4),
              0);
    return image;
  }
  // The same tree drawn whole by a renderer of its own into a picture.
  RgbaImage whole() {
    SDL_Renderer* r = frontend().renderer();
    WindowSize size = frontend().windowSize();
    // Made on first use and kept for the later frames. It shares the window's SDL renderer and
    // fonts and takes over its two settings for composed groups, so a difference points to partial
    // drawing.
    if (!reference_) {
      // Drawn the way the window's renderer draws, only whole.
      reference_ = std::make_unique<SceneRenderer>(r, frontend().text());
      reference_->setShareComposedTextures(frontend().sceneRenderer().sharesComposedTextures());
      reference_->setCopyComposedPictures(frontend().sceneRenderer().copiesComposedPictures());
    }
    // The window's own pixel format, so that both pictures round colours alike.
    Uint32 format = SDL_GetWindowPixelFormat(frontend().window());
    TexturePtr target(SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    EXPECT_TRUE(target) << SDL_GetError();
    // From here drawing and reading both go to the texture. It must be read before the target is
    // reset, and the reset must come before the next present, which would otherwise draw into the
    // texture.
    SDL_SetRenderTarget(r, target.get());
    reference_->draw(engine(), size);
    RgbaImage image = shown();
    SDL_SetRenderTarget(r, nullptr);
    return image;
  }
  // A frame as the game draws it: only what changed since the last one.
  void frame() {
    // Layout comes first because it can move things; the revisions are then refreshed so that
    // present sees those moves as changes.
    layoutScene(engine());
    engine().refreshRevisions();
    frontend().present(engine());
  }
  std::unique_ptr<SceneRenderer> reference_;
};

TEST_P(PartialFrames, ShowWhatAWholeFrameShows) {
  const Case& c = GetParam();
  c.build(*this);
  draw();  // a whole first frame
  bool stillSeen = false, partSeen = false;
  // Pass 0 compares the whole first frame without any step; passes 1 to 8 each change the scene
  // and draw only what changed.
  for (int i = 0; i <= 8; ++i) {
    if (i > 0) c.step(*this, i);
    if (i > 0) frame();
    const FrameStats stats = frontend().stats();
    stillSeen |= stats.fromStill;
    partSeen |= !stats.whole;
    // `got` is read first, while the window is still the target; whole() then draws elsewhere and
    // switches back.
    RgbaImage got = shown(), want = whole();
    ASSERT_EQ(got.pixels.size(), want.pixels.size());
    int differing = 0, worst = 0, firstX = -1, firstY = -1;
    for (size_t p = 0; p < got.pixels.size(); p += 4) {
      int d = 0;
      // The difference is the largest of red, green and blue; alpha is left out. A step of 1 is
      // let through as rounding.
      for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(got.pixels[p + k]) - int(want.pixels[p + k])));
      if (d <= 1) continue;
      // p counts bytes, so p / 4 is the pixel number. In a 540 wide picture p = 4328 is pixel
      // 1082, which is x 2, y 2.
      if (differing++ == 0) firstX = int(p / 4) % got.width, firstY = int(p / 4) / got.width;
      worst = std::max(worst, d);
    }
    if (differing > 0) {
      saveToScreens(got, std::string("partial_") + std::to_string(i) + "_got");
      saveToScreens(want, std::string("partial_") + std::to_string(i) + "_want");
    }
    EXPECT_EQ(differing, 0) << c.name << ", frame " << i << ": worst difference " << worst << "/255, first at ("
                            << firstX << ", " << firstY << "); drawn " << (stats.whole ? "whole" : "in part")
                            << (stats.fromStill ? " over the still scene" : "") << " in " << stats.parts << " part(s)";
  }
  // Without this, a renderer that drew each frame whole would pass without testing anything.
  EXPECT_TRUE(partSeen) << c.name << ": no frame was drawn in part";
  if (c.expectStill) EXPECT_TRUE(stillSeen) << c.name << ": no frame came from the still scene";
}

INSTANTIATE_TEST_SUITE_P(Cases, PartialFrames, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  // Test names may hold only letters, digits and underscores, so spaces and commas become '_';
  // names must still differ after that. The cast is needed because isalnum is undefined for a
  // negative char.
  for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

}  // namespace
}  // namespace lf::sdl
