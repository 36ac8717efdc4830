// Keyboard play: Tab walks the controls a press could reach in reading
// order (mirrored in a right-to-left layout), the arrows go to the nearest
// control that way, Enter and Space press through the pointer path, an
// open panel keeps the focus inside it, and list cells scrolled out of view
// are reached and scrolled in.
#include <gtest/gtest.h>

#include <map>

#include "support/ui_scene.h"

namespace lf {
namespace {

using test::UiScene;

const KeyChord kTab{Key::Tab};
const KeyChord kBackTab{Key::Tab, 0, KeyModifier::Shift};

class KeyboardPlay : public UiScene {
 protected:
  // Six buttons in two rows of three: a b c over d e f.
  void grid(GameObject* parent = nullptr, float y = 400) {
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    for (int i = 0; i < 6; ++i)
      button(names[i], {float(i % 3 - 1) * 300, y - float(i / 3) * 250}, {200, 150}, clicks[names[i]], parent);
    settle();
  }
  void settle() { events.prepareDraw(); }
  void press(const KeyChord& k) {
    key(k);
    settle();
  }
  std::string focused() {
    GameObject* f = events.keyboardFocus().focused();
    return f ? f->name() : "";
  }
  // The names Tab (or Shift+Tab) visits, `n` presses.
  std::string walk(const KeyChord& k, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      press(k);
      out += focused();
    }
    return out;
  }
  std::map<std::string, int> clicks;
};

TEST_F(KeyboardPlay, TabWalksRowsInReadingOrderAndWrapsAround) {
  grid();
  EXPECT_FALSE(events.keyboardFocus().ringShown());
  EXPECT_EQ(walk(kTab, 7), "abcdefa");
  EXPECT_TRUE(events.keyboardFocus().ringShown());
  EXPECT_EQ(walk(kBackTab, 3), "fed");
}

TEST_F(KeyboardPlay, AMirroredLayoutReadsEachRowFromTheRight) {
  engine.setLayoutMirrored(true);
  grid();
  // The layout puts "a" at the right end of its row; reading starts there.
  ASSERT_GT(canvasRectOf(*engine.find("a")).x, canvasRectOf(*engine.find("b")).x);
  EXPECT_EQ(walk(kTab, 6), "abcdef");
  // A stage laid out as written (the character, the scene) is still read from the right.
  GameObject* stage = box("Stage", {0, -500}, {1000, 200}, nullptr, false);
  stage->rect()->keepsLeftToRight = true;
  int x = 0, y = 0;
  button("x", {-300, 0}, {200, 150}, x, stage);
  button("y", {300, 0}, {200, 150}, y, stage);
  settle();
  EXPECT_EQ(walk(kTab, 2), "yx");
}

TEST_F(KeyboardPlay, ArrowsGoToTheNearestControlThatWay) {
  grid();
  press(kTab);  // a
  struct Step {
    Key key;
    const char* lands;
  };
  for (Step s : {Step{Key::Right, "b"}, Step{Key::Right, "c"}, Step{Key::Right, "c"}, Step{Key::Down, "f"},
                 Step{Key::Left, "e"}, Step{Key::Up, "b"}, Step{Key::Up, "b"}, Step{Key::Left, "a"}}) {
    press(KeyChord{s.key});
    EXPECT_EQ(focused(), s.lands) << "after " << int(s.key);
  }
}

TEST_F(KeyboardPlay, EnterAndSpacePressTheFocusedControlOnlyOnceTheRingShows) {
  grid();
  press(KeyChord{Key::Enter});
  EXPECT_EQ(clicks["a"], 0) << "no focus shown yet: Enter presses nothing";
  press(kTab);
  press(kTab);
  press(KeyChord{Key::Enter});
  press(KeyChord{Key::Space});
  EXPECT_EQ(clicks["b"], 2);
  EXPECT_TRUE(events.keyboardFocus().ringShown()) << "the focus's own press keeps the ring";

  tap({300, 150});  // the mouse presses f
  settle();
  EXPECT_EQ(clicks["f"], 1);
  EXPECT_FALSE(events.keyboardFocus().ringShown());
  press(KeyChord{Key::Enter});
  EXPECT_EQ(clicks["b"], 2) << "after the mouse, Enter waits for the ring again";
  press(kTab);
  EXPECT_EQ(focused(), "b") << "the first Tab shows the focus where it was";
}

TEST_F(KeyboardPlay, AnOpenPanelKeepsTheFocusAndClosingItGivesTheScreenBack) {
  grid();
  press(kTab);
  press(kTab);  // b
  GameObject* panel = box("Panel", {0, 0}, {1080, 1920});
  int ok = 0, cancel = 0;
  button("Ok", {-200, -600}, {300, 150}, ok, panel);
  button("Cancel", {200, -600}, {300, 150}, cancel, panel);
  settle();
  EXPECT_EQ(focused(), "Ok") << "the covered control lost the focus to the panel's first";
  EXPECT_EQ(walk(kTab, 3), "CancelOkCancel");
  press(KeyChord{Key::Enter});
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(clicks["b"], 0);

  panel->setActive(false);
  settle();
  EXPECT_EQ(focused(), "a");
  EXPECT_EQ(walk(kTab, 1), "b");
}

TEST_F(KeyboardPlay, GreyedButtonsAreSkipped) {
  grid();
  engine.find("b")->getComponent<Button>()->interactable = false;
  engine.find("e")->setActive(false);
  settle();
  EXPECT_EQ(walk(kTab, 4), "acdf");
}

TEST_F(KeyboardPlay, CellsOutOfTheListsViewAreReachedAndScrolledIn) {
  GameObject* view = box("Lista", {0, 0}, {400, 300});
  view->addComponent<Mask>();
  auto* scroll = view->addComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = box("Contenido", {0, 0}, {400, 1000}, view, false);
  RectSpec spec = specOf(*content->rect());
  spec.anchorMin = {0, 1};
  spec.anchorMax = {1, 1};
  spec.pivot = {0.5f, 1};
  spec.sizeDelta = {0, 1000};
  applyRectSpec(*content, spec);
  auto* cells = content->addComponent<GridLayoutGroup>();
  cells->cellSize = {400, 100};
  cells->constraint = GridConstraint::FixedColumnCount;
  cells->constraintCount = 1;
  for (int i = 0; i < 10; ++i)
    button("cell" + std::to_string(i), {0, 0}, {400, 100}, clicks["cell" + std::to_string(i)], content);
  scroll->content = content;
  int outside = 0;
  button("Outside", {0, -600}, {300, 150}, outside);
  settle();

  std::vector<GameObject*> order = events.keyboardFocus().reachableControls();
  ASSERT_EQ(order.size(), 11u) << "every cell is in reach, seen or not";
  for (int i = 0; i < 8; ++i) press(kTab);  // cell7, far below the view
  EXPECT_EQ(focused(), "cell7");
  Rect cell = canvasRectOf(*engine.find("cell7")), shown = canvasRectOf(*view);
  EXPECT_GE(cell.y, shown.y - 0.5f);
  EXPECT_LE(cell.y + cell.height, shown.y + shown.height + 0.5f) << "the list scrolled the cell into view";
  press(KeyChord{Key::Enter});
  EXPECT_EQ(clicks["cell7"], 1);
  press(kTab);
  press(kTab);
  press(kTab);
  EXPECT_EQ(focused(), "Outside");
}

TEST_F(KeyboardPlay, FieldsToggleAndTypingFollowTheFocus) {
  GameObject* name = box("Name", {0, 300}, {400, 100});
  auto* field = name->addComponent<InputField>();
  field->textComponent = box("NameText", {0, 0}, {400, 100}, name, false)->addComponent<Text>();
  GameObject* sound = box("Sound", {0, 0}, {150, 150});
  auto* toggle = sound->addComponent<Toggle>();
  toggle->isOn = false;
  settle();

  press(kTab);
  press(KeyChord{Key::Enter});
  ASSERT_EQ(events.focused(), field) << "Enter on a field starts typing in it";
  type("Luna");
  press(KeyChord{Key::Space});  // typed text, not a press
  EXPECT_EQ(field->text, "Luna");
  press(kTab);
  EXPECT_EQ(events.focused(), nullptr) << "Tab leaves the field";
  EXPECT_EQ(focused(), "Sound");
  press(KeyChord{Key::Space});
  EXPECT_TRUE(toggle->isOn);
}

TEST_F(KeyboardPlay, ShortcutsWithCtrlAreNotNavigation) {
  grid();
  press(KeyChord{Key::Tab, 0, KeyModifier::Ctrl});
  EXPECT_EQ(focused(), "");
  EXPECT_FALSE(events.keyboardFocus().ringShown());
}

}  // namespace
}  // namespace lf
