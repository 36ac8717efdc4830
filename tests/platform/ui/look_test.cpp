// Every field that changes how a component looks marks its object changed
// for the renderer, even when game code writes the field directly; fields
// left alone leave the object as it was.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"

namespace lf {
namespace {

// One row of the table below. Both functions take the whole object, not a component, so rows for
// different component types fit in one vector.
struct LookCase {
  const char* what;
  std::function<void(GameObject&)> make;
  std::function<void(GameObject&)> change;
};

// T can't be deduced from a lambda passed as a std::function, so each caller names it. The
// returned closure holds its own copy of the change, because it runs long after the parameter is
// gone.
template <typename T>
LookCase look(const char* what, std::function<void(T&)> change) {
  return {what, [](GameObject& o) { o.addComponent<T>(); },
          [change](GameObject& o) { change(*o.getComponent<T>()); }};
}

// Rows write their fields directly instead of going through setters, so only the refresh can
// notice the write. A new row has to write a value that differs from the component's default, or
// there is no change to detect.
TEST(ComponentLook, DirectWritesOfShownFieldsMarkTheObjectChanged) {
  auto sprite = std::make_shared<Sprite>();
  std::vector<LookCase> cases = {
      look<Image>("image colour", [](Image& i) { i.color.a = 0.5f; }),
      look<Image>("image picture", [sprite](Image& i) { i.sprite = sprite; }),
      look<Image>("image fill", [](Image& i) { i.fillAmount = 0.25f; }),
      look<Image>("image fill origin", [](Image& i) { i.fillOrigin = 2; }),
      look<Image>("image aspect", [](Image& i) { i.preserveAspect = true; }),
      look<Text>("text content", [](Text& t) { t.text = "Hola"; }),
      look<Text>("text size", [](Text& t) { t.fontSize = 40; }),
      look<Text>("text colour", [](Text& t) { t.color.r = 0.1f; }),
      look<Text>("text alignment", [](Text& t) { t.alignment = TextAlignment::MiddleCenter; }),
      look<Text>("text best fit", [](Text& t) { t.bestFit = true; }),
      look<Text>("text outline", [](Text& t) { t.outline = true; }),
      look<CanvasGroup>("group alpha", [](CanvasGroup& g) { g.alpha = 0; }),
      look<Mask>("mask graphic", [](Mask& m) { m.showMaskGraphic = false; }),
      look<SpriteRenderer>("world picture flip", [](SpriteRenderer& s) { s.flipX = true; }),
      look<SpriteRenderer>("world picture order", [](SpriteRenderer& s) { s.sortingOrder = 3; }),
      look<Slider>("slider value", [](Slider& s) { s.value = 0.5f; }),
      look<Toggle>("toggle state", [](Toggle& t) { t.isOn = true; }),
      look<InputField>("field text", [](InputField& f) { f.text.push_back('x'); }),
      look<InputField>("field composition", [](InputField& f) { f.composition.append("に"); }),
      look<Dropdown>("drop-down open", [](Dropdown& d) { d.expanded = true; }),
      look<ScrollRect>("scroll position", [](ScrollRect& s) { s.normalizedPosition = {0, 0.5f}; }),
      look<GridLayoutGroup>("grid cell size", [](GridLayoutGroup& g) { g.cellSize = {50, 50}; }),
      look<Canvas>("canvas order", [](Canvas& c) { c.sortingOrder = 2; }),
      look<Camera>("camera size", [](Camera& c) { c.orthographicSize = 5; }),
  };
  Engine engine;
  for (const LookCase& c : cases) {
    GameObject* o = engine.createObject(c.what);
    // The rectangle and the component are both in place before the first refresh, so adding them
    // can't be mistaken for the change under test.
    o->ensureRect();
    c.make(*o);
    // Absorbs the marks left by building the object, which makes the revision read next a settled
    // baseline.
    engine.refreshRevisions();
    std::uint64_t before = o->revision();
    // A second refresh with nothing written has to leave the revision alone. Without this check, a
    // refresh that raised every revision each time would pass the test below.
    engine.refreshRevisions();
    EXPECT_EQ(o->revision(), before) << c.what << ": unchanged but marked";
    c.change(*o);
    engine.refreshRevisions();
    // Any rise counts, so a field that raises the revision by more than one still passes.
    EXPECT_GT(o->revision(), before) << c.what;
  }
}

TEST(ComponentLook, SettersKeepValuesInRange) {
  Image image;
  image.setFillAmount(1.5f);
  EXPECT_EQ(image.fillAmount, 1);
  image.setFillAmount(-2);
  EXPECT_EQ(image.fillAmount, 0);
  ScrollRect scroll;
  // Each axis is clamped by itself: -1 rises to 0 and 3 drops to 1.
  scroll.setNormalizedPosition({-1, 3});
  EXPECT_EQ(scroll.normalizedPosition, (Vector2{0, 1}));
  Slider slider;
  // An empty range: 9 clamps to 5, and the normalized value must come out as 0, although value
  // minus minimum over the range would be 0 / 0.
  slider.minValue = 5;
  slider.maxValue = 5;
  slider.setValue(9);
  EXPECT_EQ(slider.value, 5);
  EXPECT_EQ(slider.normalizedValue(), 0);
  InputField field;
  // The limit counts characters, not bytes. In UTF-8 "ña" takes three bytes, yet it fits a limit
  // of 2, and the caret is counted in characters too.
  field.characterLimit = 2;
  field.setText("ñandú");
  EXPECT_EQ(field.text, "ña");
  EXPECT_EQ(field.caret, 2);
  // With no options added there is no valid index to clamp to, so the value rests at 0 and not at
  // -1.
  Dropdown empty;
  empty.setValue(3);
  EXPECT_EQ(empty.value, 0);
}

}  // namespace
}  // namespace lf
