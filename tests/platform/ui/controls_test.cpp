// The controls driven through the event system: input fields (focus,
// typing, the character limit, input-method composition, editing keys,
// clipboard, content types), toggles and toggle groups, drop-downs,
// sliders, scroll views and buttons' actions.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/engine.h"
#include "platform/core/text_measurer.h"
#include "platform/ui/control_input.h"
#include "support/ui_scene.h"

namespace lf {
namespace {

using test::UiScene;

class Field : public UiScene {
 protected:
  Field() {
    GameObject* o = box("Nombre", {0, 0}, {600, 100});
    field = o->addComponent<InputField>();
    GameObject* label = box("Text", {0, 0}, {580, 90}, o, false);
    field->textComponent = label->addComponent<Text>();
    field->placeholder = box("Placeholder", {0, 0}, {580, 90}, o, false);
    field->placeholder->addComponent<Text>()->text = "Name...";
    field->onValueChanged.addListener([this](std::string s) { changes.push_back(s); });
    field->onEndEdit.addListener([this](std::string s) { ended.push_back(s); });
    events.setClipboard([this] { return clipboard; }, [this](const std::string& s) { clipboard = s; });
  }
  std::string label() {
    events.syncControls();
    return field->textComponent->text;
  }
  InputField* field;
  std::vector<std::string> changes, ended;
  std::string clipboard;
};

// The caret blinks only while the field has focus: shown at once on focus
// and after each edit, then half a second hidden, half shown, so a focused
// field asks for a redraw twice a second and an unfocused one never does.
TEST_F(Field, CaretBlinksOnlyWhileFocused) {
  double& now = engine.time().unscaledTime;
  now = 10;
  events.syncControls();
  EXPECT_FALSE(field->caretShown);
  tap({0, 0});
  events.syncControls();
  EXPECT_TRUE(field->caretShown);
  struct Step {
    double at;
    bool shown;
  };
  for (Step s : {Step{10.3, true}, Step{10.6, false}, Step{10.9, false}, Step{11.1, true}, Step{11.7, false}}) {
    now = s.at;
    events.syncControls();
    EXPECT_EQ(field->caretShown, s.shown) << "at " << s.at;
  }
  type("M");  // an edit shows it again at once
  events.syncControls();
  EXPECT_TRUE(field->caretShown);
  now += 0.6;
  events.syncControls();
  EXPECT_FALSE(field->caretShown);
  now += 0.5;
  events.syncControls();
  EXPECT_TRUE(field->caretShown);
  tap({0, 400});  // focus leaves: the caret goes and stays gone
  for (double later : {0.0, 0.5, 1.0}) {
    now += later;
    events.syncControls();
    EXPECT_FALSE(field->caretShown);
  }
}

// A window at rest sleeps until the game's next deadline: a focused field
// asks to be woken for its caret's next blink, and an unfocused one never.
TEST_F(Field, CaretWakesARestingWindowForEachBlink) {
  engine.setSettleHandler([this] { events.syncControls(); });
  auto frame = [this](float dt, double rested = 0) {
    engine.frame(dt, rested);
    engine.clearNeedsRedraw();
  };
  for (int i = 0; i < 3; ++i) frame(0.01f);
  EXPECT_EQ(engine.secondsToNextFrame(), std::numeric_limits<double>::infinity());
  tap({0, 0});
  for (int i = 0; i < 3; ++i) frame(0.01f);
  // Shown since the focus: the window sleeps until it hides.
  auto shownFor = [&] { return engine.time().unscaledTime - field->caretSince; };
  EXPECT_TRUE(field->caretShown);
  EXPECT_NEAR(engine.secondsToNextFrame(), kCaretBlinkSeconds - shownFor(), 1e-6);
  // The frame that wakes then hides it, and asks for the next blink.
  frame(0.01f, kCaretBlinkSeconds - shownFor());
  EXPECT_FALSE(field->caretShown);
  frame(0.01f);
  EXPECT_NEAR(engine.secondsToNextFrame(), 2 * kCaretBlinkSeconds - shownFor(), 1e-6);
  tap({0, 400});
  for (int i = 0; i < 3; ++i) frame(0.01f);
  EXPECT_EQ(engine.secondsToNextFrame(), std::numeric_limits<double>::infinity());
}

TEST_F(Field, TapFocusesAndTypedTextGoesInAtTheCaret) {
  type("lost");  // nothing is focused yet
  EXPECT_EQ(field->text, "");
  tap({0, 0});
  EXPECT_EQ(events.focused(), field);
  EXPECT_TRUE(field->focused);
  type("Mía");
  type("u");
  EXPECT_EQ(field->text, "Míau");
  key(Key::Left);
  key(Key::Left);
  type("x");
  EXPECT_EQ(field->text, "Míxau");
  key(Key::Backspace);
  key(Key::Delete);
  EXPECT_EQ(field->text, "Míu");
  key(Key::Home);
  key(Key::Delete);
  key(Key::End);
  type("!");
  EXPECT_EQ(field->text, "íu!");
  EXPECT_EQ(label(), "íu!");
  EXPECT_EQ(changes, (std::vector<std::string>{"Mía", "Míau", "Míxau", "Míau", "Míu", "íu", "íu!"}));
  // Caret moves alone change nothing.
  size_t before = changes.size();
  key(Key::Left);
  key(Key::Right);
  EXPECT_EQ(changes.size(), before);
}

TEST_F(Field, EnterOrAPressElsewhereEndsTheEdit) {
  tap({0, 0});
  type("Luna");
  key(Key::Enter);
  EXPECT_EQ(events.focused(), nullptr);
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(ended, (std::vector<std::string>{"Luna"}));
  type("zzz");
  EXPECT_EQ(field->text, "Luna");
  tap({0, 0});
  type("s");
  tap({0, 800});
  EXPECT_EQ(events.focused(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::string>{"Luna", "Lunas"}));
}

TEST_F(Field, PlaceholderShowsOnlyWhileEmpty) {
  events.syncControls();
  EXPECT_TRUE(field->placeholder->activeSelf());
  tap({0, 0});
  events.handle(InputEvent::composing("に", 1));
  events.syncControls();
  EXPECT_FALSE(field->placeholder->activeSelf());
  type("に");
  key(Key::Backspace);
  events.syncControls();
  EXPECT_TRUE(field->placeholder->activeSelf());
  field->setText("Kira");
  events.syncControls();
  EXPECT_FALSE(field->placeholder->activeSelf());
  EXPECT_EQ(field->textComponent->text, "Kira");
}

struct LimitCase {
  int limit;
  std::vector<std::string> typed;
  std::string text;
  friend std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
    return out << "limit " << c.limit << " -> \"" << c.text << "\"";
  }
};

class FieldLimit : public Field, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(FieldLimit, KeepsAtMostTheLimitInCharacters) {
  const LimitCase& c = GetParam();
  field->characterLimit = c.limit;
  tap({0, 0});
  for (const auto& t : c.typed) type(t);
  EXPECT_EQ(field->text, c.text);
  EXPECT_LE(codePointCount(field->text), c.limit);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FieldLimit,
    ::testing::Values(LimitCase{3, {"abcdef"}, "abc"}, LimitCase{3, {"a", "b", "c", "d"}, "abc"},
                      // Limits count characters, not bytes.
                      LimitCase{4, {"日本語の猫"}, "日本語の"}, LimitCase{2, {"ñ", "ü", "x"}, "ñü"},
                      LimitCase{5, {"Кошка", "!"}, "Кошка"}, LimitCase{1, {"\xF0\x9F\x90\xB1x"}, "\xF0\x9F\x90\xB1"}));

TEST_F(Field, CompositionShowsAtTheCaretUntilCommitted) {
  field->characterLimit = 4;
  tap({0, 0});
  type("ab");
  key(Key::Left);
  events.handle(InputEvent::composing("ね", 1));
  events.handle(InputEvent::composing("ねこ", 2));
  EXPECT_EQ(field->text, "ab");
  EXPECT_EQ(label(), "aねこb");
  EXPECT_EQ(changes.back(), "ab");  // composing changes no text
  // Committing replaces the composition; the limit cuts the committed text.
  type("猫です");
  EXPECT_EQ(field->composition, "");
  EXPECT_EQ(field->text, "a猫でb");
  EXPECT_EQ(label(), "a猫でb");
  // Losing focus drops an unfinished composition.
  key(Key::Backspace);
  events.handle(InputEvent::composing("x", 1));
  key(Key::Enter);
  EXPECT_EQ(field->composition, "");
  EXPECT_EQ(ended.back(), "a猫b");
}

TEST_F(Field, CopyCutAndPasteUseTheClipboard) {
  tap({0, 0});
  type("Gata");
  key(Key::Copy);
  EXPECT_EQ(clipboard, "Gata");
  key(Key::Cut);
  EXPECT_EQ(field->text, "");
  clipboard = "Nube\nline";
  key(Key::Paste);
  // Pasted control characters are dropped.
  EXPECT_EQ(field->text, "Nubeline");
}

TEST_F(Field, ContentTypeFiltersWhatIsTyped) {
  struct Case {
    InputContentType type;
    const char* typed;
    const char* text;
  };
  for (Case c : {Case{InputContentType::Standard, "a1-.b ?", "a1-.b ?"},
                 Case{InputContentType::IntegerNumber, "-12a-3.4", "-1234"},
                 Case{InputContentType::DecimalNumber, "3.1.4x", "3.14"},
                 Case{InputContentType::Alphanumeric, "ab c-9ñ", "abc9"},
                 Case{InputContentType::Name, "ana maría 2", "Ana María "},
                 Case{InputContentType::Name, "  luna  o'neil''", "Luna O'neil'"},
                 Case{InputContentType::Name, "猫 neko", "猫 Neko"}}) {
    field->setText("", false);
    field->contentType = c.type;
    tap({0, 0});
    type(c.typed);
    EXPECT_EQ(field->text, c.text) << c.typed;
    key(Key::Enter);
  }
}

TEST_F(Field, HiddenFieldLosesFocusAndTakesNoMoreText) {
  tap({0, 0});
  type("Sol");
  field->gameObject().setActive(false);
  type("X");
  key(Key::Backspace);
  EXPECT_EQ(field->text, "Sol");
  EXPECT_EQ(events.focused(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::string>{"Sol"}));
  // A destroyed field is simply forgotten.
  field->gameObject().setActive(true);
  tap({0, 0});
  engine.destroy(&field->gameObject());
  engine.flushDestroyed();
  type("Y");
  EXPECT_EQ(events.focused(), nullptr);
}

TEST_F(Field, FieldThatCannotBeEditedTakesNoFocus) {
  field->interactable = false;
  tap({0, 0});
  EXPECT_EQ(events.focused(), nullptr);
  field->interactable = true;
  field->gameObject().addComponent<CanvasGroup>()->interactable = false;
  tap({0, 0});
  EXPECT_EQ(events.focused(), nullptr);
}

// A field that starts a new text when opened: typing replaces the old text
// (shown meanwhile as the hint); leaving it untouched puts the old text back
// and reports no edit; an empty field opens as any other.
TEST_F(Field, ClearOnFocusStartsANewTextAndKeepsTheOldOneIfNothingIsTyped) {
  field->clearOnFocus = true;
  field->setText("FF8800", false);
  tap({0, 0});
  EXPECT_EQ(field->text, "");
  EXPECT_EQ(field->placeholder->getComponent<Text>()->text, "FF8800");
  events.syncControls();
  EXPECT_TRUE(field->placeholder->activeSelf());
  type("F00");
  key(Key::Enter);
  EXPECT_EQ(field->text, "F00");
  EXPECT_EQ(ended, (std::vector<std::string>{"F00"}));

  tap({0, 0});
  tap({0, 800});
  EXPECT_EQ(field->text, "F00") << "left without typing";
  EXPECT_EQ(ended.size(), 1u) << "and nothing was edited";

  tap({0, 0});
  type("1");
  key(Key::Backspace);
  key(Key::Enter);
  EXPECT_EQ(field->text, "F00") << "typed and erased again is nothing typed";

  field->setText("", false);
  tap({0, 0});
  type("abc");
  key(Key::Enter);
  EXPECT_EQ(ended.back(), "abc");
}

class Toggles : public UiScene {
 protected:
  Toggles() {
    group = box("Group", {0, 500}, {10, 10}, nullptr, false)->addComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      GameObject* o = box("T" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 200});
      Toggle* t = o->addComponent<Toggle>();
      t->group = group;
      t->graphic = box("Check", {0, 0}, {50, 50}, o);
      t->onValueChanged.addListener([this, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
      toggles.push_back(t);
    }
    toggles[0]->setIsOn(true, false);
  }
  std::string states() {
    std::string s;
    for (Toggle* t : toggles) s += t->isOn ? "1" : "0";
    return s;
  }
  void tapToggle(int i) { tap({-300.0f + 300 * i, 0}); }
  ToggleGroup* group;
  std::vector<Toggle*> toggles;
  std::vector<std::string> heard;
};

TEST_F(Toggles, GroupKeepsOneOn) {
  tapToggle(1);
  EXPECT_EQ(states(), "010");
  EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_EQ(group->activeToggle(), toggles[1]);
  // The toggle that is on stays on when tapped.
  heard.clear();
  tapToggle(1);
  EXPECT_EQ(states(), "010");
  EXPECT_TRUE(heard.empty());
  // Code setting another on turns the rest off too.
  toggles[2]->setIsOn(true);
  EXPECT_EQ(states(), "001");
  events.syncControls();
  EXPECT_FALSE(toggles[0]->graphic->activeSelf());
  EXPECT_TRUE(toggles[2]->graphic->activeSelf());
}

TEST_F(Toggles, GroupThatAllowsSwitchOffCanBeEmpty) {
  group->allowSwitchOff = true;
  tapToggle(0);
  EXPECT_EQ(states(), "000");
  EXPECT_EQ(group->activeToggle(), nullptr);
}

TEST_F(Toggles, ToggleWithoutGroupFlipsAndCopiesStayInTheirGroup) {
  toggles[2]->group = nullptr;
  tapToggle(2);
  EXPECT_EQ(states(), "101");
  tapToggle(2);
  EXPECT_EQ(states(), "100");
  // A copy of a grouped toggle joins the same group.
  GameObject* copy = engine.instantiate(toggles[1]->gameObject(), canvas);
  Toggle* t = copy->getComponent<Toggle>();
  EXPECT_EQ(t->group.get(), group);
  t->setIsOn(true);
  EXPECT_EQ(states(), "000");
}

class Drop : public UiScene {
 protected:
  Drop() {
    GameObject* o = box("Idioma", {0, 0}, {400, 100});
    dropdown = o->addComponent<Dropdown>();
    dropdown->options = {{"English", nullptr}, {"Español", nullptr}, {"日本語", nullptr}};
    dropdown->captionText = box("Label", {0, 0}, {380, 90}, o, false)->addComponent<Text>();
    GameObject* list = box("Template", {0, -300}, {400, 400}, o);
    GameObject* item = box("Item", {0, 150}, {400, 100}, list);
    item->addComponent<Toggle>();
    box("Item Label", {0, 0}, {380, 90}, item, false)->addComponent<Text>();
    list->setActive(false);
    dropdown->listTemplate = list;
    dropdown->onValueChanged.addListener([this](int v) { heard.push_back(v); });
  }
  Dropdown* dropdown;
  std::vector<int> heard;
};

TEST_F(Drop, OpensItsListAndTheChosenItemSetsTheValue) {
  tap({0, 0});
  EXPECT_TRUE(dropdown->expanded);
  GameObject* list = dropdown->listTemplate.get();
  EXPECT_TRUE(list->activeSelf());
  EXPECT_EQ(events.openList(), list);
  // One labelled item per option, stacked from the template's place; the
  // chosen option's toggle is on.
  std::vector<GameObject*> items;
  for (GameObject* c : list->children())
    if (c->activeSelf()) items.push_back(c);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1]->name(), "Item 1: Español");
  EXPECT_EQ(items[2]->getComponentInChildren<Text>()->text, "日本語");
  EXPECT_TRUE(items[0]->getComponent<Toggle>()->isOn);
  EXPECT_FALSE(items[2]->getComponent<Toggle>()->isOn);
  // The third item is at -300 + 150 - 2 * 100 in the canvas.
  tap({0, -350});
  EXPECT_FALSE(dropdown->expanded);
  EXPECT_FALSE(list->activeSelf());
  EXPECT_EQ(events.openList(), nullptr);
  EXPECT_EQ(dropdown->value, 2);
  EXPECT_EQ(heard, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->captionText->text, "日本語");
  engine.flushDestroyed();
  EXPECT_EQ(list->childCount(), 1);  // only the template item is left
}

TEST_F(Drop, PressOutsideOrBackClosesWithoutChoosing) {
  int behind = 0;
  button("Behind", {0, 700}, {300, 100}, behind);
  tap({0, 0});
  tap({0, 700});
  EXPECT_FALSE(dropdown->expanded);
  EXPECT_EQ(behind, 0);  // the closing press goes nowhere else
  tap({0, 0});
  key(Key::Escape);
  EXPECT_FALSE(dropdown->expanded);
  // Tapping the drop-down again closes it too.
  tap({0, 0});
  tap({0, 0});
  EXPECT_FALSE(dropdown->expanded);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(dropdown->value, 0);
}

TEST_F(Drop, OpenListLiesOverLaterSiblings) {
  int cover = 0;
  button("Cover", {0, -250}, {600, 100}, cover);
  GameObject* list = dropdown->listTemplate.get();
  RectSpec before = specOf(*list->rect());
  tap({0, 0});
  // Drawn last on the canvas, in the same place.
  EXPECT_EQ(list->parent(), canvas);
  EXPECT_EQ(list->siblingIndex(), canvas->childCount() - 1);
  Rect shown = canvasRectOf(*list);
  EXPECT_NEAR(shown.y + shown.height, -100, 1e-3);
  EXPECT_NEAR(shown.height, 400, 1e-3);
  tap({0, -250});  // the second item, under the cover
  EXPECT_EQ(cover, 0);
  EXPECT_EQ(dropdown->value, 1);
  // Back under its drop-down with its own rectangle.
  EXPECT_EQ(list->parent(), &dropdown->gameObject());
  EXPECT_EQ(specOf(*list->rect()), before);
}

TEST_F(Drop, HidingAnOpenDropDownClosesItsList) {
  tap({0, 0});
  GameObject* list = dropdown->listTemplate.get();
  dropdown->gameObject().setActive(false);
  events.beginFrame();
  EXPECT_EQ(events.openList(), nullptr);
  EXPECT_FALSE(dropdown->expanded);
  EXPECT_EQ(list->parent(), &dropdown->gameObject());
  EXPECT_FALSE(list->activeSelf());
  // Destroyed while open, the list goes too instead of staying on the canvas.
  dropdown->gameObject().setActive(true);
  tap({0, 0});
  engine.destroy(&dropdown->gameObject());
  events.beginFrame();
  engine.flushDestroyed();
  for (GameObject* c : canvas->children()) EXPECT_NE(c->name(), "Template");
}

TEST_F(Drop, CaptionFollowsValueAndOptionsButKeepsWhatCodeWrote) {
  dropdown->value = 1;  // as scene data sets it
  events.syncControls();
  EXPECT_EQ(dropdown->captionText->text, "Español");
  dropdown->captionText->setText("Idioma");
  events.syncControls();
  EXPECT_EQ(dropdown->captionText->text, "Idioma");
  dropdown->options[1].text = "Castellano";
  events.syncControls();
  EXPECT_EQ(dropdown->captionText->text, "Castellano");
}

TEST_F(Drop, SetValueClampsAndNotifiesOnlyChanges) {
  dropdown->setValue(9);
  EXPECT_EQ(dropdown->value, 2);
  dropdown->setValue(2);
  dropdown->setValue(-1, false);
  EXPECT_EQ(dropdown->value, 0);
  EXPECT_EQ(heard, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->captionText->text, "English");
}

class Slide : public UiScene {
 protected:
  Slide() {
    GameObject* o = box("Opacidad", {0, 0}, {400, 400});
    slider = o->addComponent<Slider>();
    GameObject* area = box("Fill Area", {0, 0}, {400, 400}, o, false);
    slider->fillRect = box("Fill", {0, 0}, {0, 0}, area);
    slider->handleRect = box("Handle", {0, 0}, {40, 40}, area);
    slider->onValueChanged.addListener([this](float v) { heard.push_back(v); });
  }
  Slider* slider;
  std::vector<float> heard;
};

TEST_F(Slide, PressSetsTheValueAlongItsDirection) {
  struct Case {
    SliderDirection direction;
    Vector2 at;
    float value;
  };
  for (Case c : {Case{SliderDirection::LeftToRight, {100, 0}, 0.75f},
                 Case{SliderDirection::RightToLeft, {100, 0}, 0.25f},
                 Case{SliderDirection::BottomToTop, {0, -100}, 0.25f},
                 Case{SliderDirection::TopToBottom, {0, -100}, 0.75f},
                 Case{SliderDirection::LeftToRight, {-180, 0}, 0.05f}}) {
    slider->direction = c.direction;
    tap(c.at);
    EXPECT_NEAR(slider->value, c.value, 1e-4) << int(c.direction);
  }
}

TEST_F(Slide, DragFollowsThePointerWithinTheRange) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  press({-200, 0});
  EXPECT_EQ(slider->value, 0);
  moveTo({-38, 0});  // 0.405 of the way: 4
  EXPECT_EQ(slider->value, 4);
  moveTo({900, 0});
  EXPECT_EQ(slider->value, 10);
  release({900, 0});
  EXPECT_EQ(heard, (std::vector<float>{4, 10}));
  // Fill and handle follow the value.
  slider->setValue(5);
  events.syncControls();
  EXPECT_FLOAT_EQ(slider->fillRect->rect()->anchorMax.x, 0.5f);
  EXPECT_FLOAT_EQ(slider->handleRect->rect()->anchorMin.x, 0.5f);
  Rect fill = slider->fillRect->rect()->computed;
  EXPECT_NEAR(fill.x, -200, 1e-3);
  EXPECT_NEAR(fill.width, 200, 1e-3);
}

TEST_F(Slide, SetValueClampsRoundsAndSkipsNoChange) {
  slider->minValue = 1;
  slider->maxValue = 3;
  slider->setValue(7);
  EXPECT_EQ(slider->value, 3);
  slider->setValue(3);
  slider->wholeNumbers = true;
  slider->setValue(1.6f);
  EXPECT_EQ(slider->value, 2);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
  EXPECT_EQ(heard, (std::vector<float>{3, 2}));
  slider->interactable = false;
  tap({190, 0});
  EXPECT_EQ(slider->value, 2);
}

class Scroll : public UiScene {
 protected:
  Scroll() {
    GameObject* view = box("ScrollRectOpciones", {0, 0}, {500, 400});
    view->addComponent<Mask>();
    scroll = view->addComponent<ScrollRect>();
    scroll->horizontal = false;
    content = box("PANELojos", {0, 0}, {500, 100}, view, false);
    RectSpec spec = specOf(*content->rect());
    spec.anchorMin = {0, 1};
    spec.anchorMax = {1, 1};
    spec.pivot = {0.5f, 1};
    spec.sizeDelta = {0, 100};
    spec.anchoredPosition = {};
    applyRectSpec(*content, spec);
    auto* grid = content->addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 5;
    for (int i = 0; i < 12; ++i) button("item" + std::to_string(i), {0, 0}, {100, 100}, clicks, content);
    scroll->content = content;
    layoutScene(engine);
  }
  float contentTop() { return canvasRectOf(*content).y + canvasRectOf(*content).height; }
  // The tablet shape of the item panel: one row, scrolled horizontally.
  void turnSideways() {
    scroll->horizontal = true;
    scroll->vertical = false;
    auto* grid = content->getComponent<GridLayoutGroup>();
    grid->constraint = GridConstraint::FixedRowCount;
    grid->constraintCount = 1;
    RectSpec spec = specOf(*content->rect());
    spec.anchorMin = {0, 0};
    spec.anchorMax = {0, 1};
    spec.pivot = {0, 0.5f};
    spec.sizeDelta = {100, 0};
    spec.anchoredPosition = {};
    applyRectSpec(*content, spec);
  }
  ScrollRect* scroll;
  GameObject* content;
  int clicks = 0;
};

TEST_F(Scroll, ContentGrowsToItsGridAndStartsAtTheTop) {
  Rect c = canvasRectOf(*content);
  EXPECT_NEAR(c.height, 300, 1e-3);  // 12 cells in 5 columns: 3 rows
  EXPECT_NEAR(contentTop(), 200, 1e-3);
  Rect first = canvasRectOf(*content->child(0));
  EXPECT_NEAR(first.x, -250, 1e-3);
  EXPECT_NEAR(first.y, 100, 1e-3);
}

TEST_F(Scroll, ContentShorterThanTheViewDoesNotScroll) {
  press({0, 0});
  moveTo({0, 150});
  release({0, 150});
  EXPECT_NEAR(contentTop(), 200, 1e-3);
  EXPECT_EQ(clicks, 0);  // the drag took the press from the button
}

TEST_F(Scroll, DraggingAndTheWheelMoveTheContentWithinItsRange) {
  for (int i = 12; i < 30; ++i) button("item" + std::to_string(i), {0, 0}, {100, 100}, clicks, content);
  layoutScene(engine);
  // 30 cells: 6 rows, 600 high in a 400 view, so 200 to scroll.
  EXPECT_NEAR(canvasRectOf(*content).height, 600, 1e-3);
  press({0, 0});
  moveTo({0, 50});
  moveTo({0, 100});
  release({0, 100});
  EXPECT_NEAR(scroll->normalizedPosition.y, 0.5f, 1e-4);
  layoutScene(engine);
  EXPECT_NEAR(contentTop(), 300, 1e-3);
  EXPECT_EQ(clicks, 0);
  // Past the end it stops at the bottom.
  press({0, 0});
  moveTo({0, 900});
  release({0, 900});
  EXPECT_EQ(scroll->normalizedPosition.y, 0);
  layoutScene(engine);
  EXPECT_NEAR(contentTop(), 400, 1e-3);
  // A wheel step up shows what lies above.
  events.handle(InputEvent::scroll({0, 1}, window({0, 0})));
  EXPECT_NEAR(scroll->normalizedPosition.y, events.wheelStep / 200, 1e-4);
  // Code sets the position directly (the item panels scroll to the top).
  scroll->setNormalizedPosition({0, 1});
  layoutScene(engine);
  EXPECT_NEAR(contentTop(), 200, 1e-3);
  // Cells hidden by the view's mask cannot be pressed.
  tap({0, -250});
  EXPECT_EQ(clicks, 0);
  tap({-200, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Scroll, OneRowGridScrollsSideways) {
  turnSideways();
  scroll->setNormalizedPosition({0, 0});
  layoutScene(engine);
  Rect c = canvasRectOf(*content);
  EXPECT_NEAR(c.width, 1200, 1e-3);
  EXPECT_NEAR(c.x, -250, 1e-3);
  Rect last = canvasRectOf(*content->child(11));
  EXPECT_NEAR(last.x, 850, 1e-3);
  EXPECT_NEAR(last.y + last.height, 200, 1e-3);
  // 700 to scroll: dragging left by 350 goes halfway.
  press({200, 0});
  moveTo({-150, 0});
  release({-150, 0});
  EXPECT_NEAR(scroll->normalizedPosition.x, 0.5f, 1e-4);
  layoutScene(engine);
  EXPECT_NEAR(canvasRectOf(*content).x, -600, 1e-3);
  // Up-and-down drags do nothing to a sideways view.
  press({0, 0});
  moveTo({0, 300});
  release({0, 300});
  EXPECT_NEAR(scroll->normalizedPosition.x, 0.5f, 1e-4);
  // The wheel turned down moves on towards the end; up goes back.
  events.handle(InputEvent::scroll({0, -1}, window({0, 0})));
  EXPECT_NEAR(scroll->normalizedPosition.x, 0.5f + events.wheelStep / 700, 1e-4);
  events.handle(InputEvent::scroll({0, 2}, window({0, 0})));
  EXPECT_NEAR(scroll->normalizedPosition.x, 0.5f - events.wheelStep / 700, 1e-4);
}

// Fitted cells fill the panel across its fixed axis: five columns share the
// width of a phone's panel, one row takes the height of a tablet's.
TEST_F(Scroll, FittedCellsFillTheFixedAxis) {
  auto* grid = content->getComponent<GridLayoutGroup>();
  grid->fitCells = true;
  grid->spacing = {10, 10};
  grid->paddingLeft = grid->paddingRight = 5;
  layoutScene(engine);
  // (500 - 10 padding - 4 x 10 spacing) / 5 = 90 wide, square.
  Rect first = canvasRectOf(*content->child(0));
  EXPECT_NEAR(first.width, 90, 1e-3);
  EXPECT_NEAR(first.height, 90, 1e-3);
  Rect fifth = canvasRectOf(*content->child(4));
  EXPECT_NEAR(fifth.x + fifth.width, 245, 1e-3);  // the right padding's edge
  EXPECT_NEAR(canvasRectOf(*content).height, 3 * 90 + 2 * 10, 1e-3);
  // One row scrolling sideways: cells as tall as the 400-unit view, less padding.
  turnSideways();
  grid->paddingTop = grid->paddingBottom = 20;
  // Laid out once while it still scrolled vertically (its height grew to the
  // cells'); turned sideways it takes the view's height again.
  scroll->vertical = true;
  layoutScene(engine);
  scroll->vertical = false;
  layoutScene(engine);
  EXPECT_NEAR(canvasRectOf(*content).height, 400, 1e-3);
  Rect cell = canvasRectOf(*content->child(0));
  EXPECT_NEAR(cell.height, 360, 1e-3);
  EXPECT_NEAR(cell.width, 360, 1e-3);
  EXPECT_NEAR(canvasRectOf(*content).width, 10 + 12 * 360 + 11 * 10, 1e-3);
}

TEST_F(UiScene, ScrollContentUnderAViewportChildScrollsWithoutTheViewportSet) {
  GameObject* view = box("Scroll View", {0, 0}, {400, 400});
  auto* scroll = view->addComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* port = box("Viewport", {0, 0}, {400, 300}, view);
  port->addComponent<Mask>();
  GameObject* content = box("Content", {0, 0}, {400, 900}, port);
  scroll->content = content;
  layoutScene(engine);
  // Starts at its top: the content's top edge at the viewport's (150).
  Rect c = canvasRectOf(*content);
  EXPECT_NEAR(c.y + c.height, 150, 1e-3);
  scrollBy(*scroll, {0, 300});
  EXPECT_NEAR(scroll->normalizedPosition.y, 0.5f, 1e-4);
  layoutScene(engine);
  c = canvasRectOf(*content);
  EXPECT_NEAR(c.y + c.height, 450, 1e-3);
}

// A view 1100 units taller than its window, driven frame by frame at 60
// frames a second.
class Coasting : public Scroll {
 protected:
  Coasting() {
    for (int i = 12; i < 75; ++i) button("item" + std::to_string(i), {0, 0}, {100, 100}, clicks, content);
    engine.setInputHandler([this] { events.beginFrame(); });
    layoutScene(engine);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
  }
  // Drags up by `step` units a frame for `count` frames from the view's middle.
  void flick(float step, int count) {
    press({0, 0});
    frames(1);
    for (int i = 1; i <= count; ++i) {
      moveTo({0, step * float(i)});
      frames(1);
    }
  }
  float pos() const { return scroll->normalizedPosition.y; }
};

TEST_F(Coasting, LetGoAfterAFlickTheContentSlidesOnAndStops) {
  ASSERT_NEAR(canvasRectOf(*content).height, 1500, 1e-3);
  flick(20, 6);
  float atRelease = pos();
  EXPECT_NEAR(atRelease, 1 - 120.0f / 1100, 1e-4);
  release({0, 120});
  frames(10);
  float later = pos();
  EXPECT_LT(later, atRelease - 0.05f);  // still moving the way it was flicked
  frames(300);
  float settled = pos();
  EXPECT_LT(settled, later);
  EXPECT_EQ(scroll->velocity, (Vector2{0, 0}));
  frames(30);
  EXPECT_EQ(pos(), settled);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Coasting, HoldingStillBeforeLettingGoLeavesLittleSpeed) {
  flick(20, 6);
  frames(60);  // the finger rests a second
  float atRelease = pos();
  release({0, 120});
  frames(120);
  EXPECT_NEAR(pos(), atRelease, 0.01f);
}

TEST_F(Coasting, StopsAtTheEndAndWhenPressedOrWithoutInertia) {
  // A hard flick runs into the end and stays there.
  flick(150, 6);
  release({0, 900});
  frames(120);
  EXPECT_EQ(pos(), 0);
  EXPECT_EQ(scroll->velocity, (Vector2{0, 0}));
  // A press holds a coasting view still.
  scroll->setNormalizedPosition({0, 1});
  flick(20, 6);
  release({0, 120});
  frames(2);
  press({0, 0});
  float held = pos();
  frames(30);
  EXPECT_EQ(pos(), held);
  release({0, 0});
  // Without inertia it stops where it was let go.
  scroll->inertia = false;
  scroll->setNormalizedPosition({0, 1});
  flick(20, 6);
  float atRelease = pos();
  release({0, 120});
  frames(30);
  EXPECT_EQ(pos(), atRelease);
}

class Recorder : public Behaviour {
  LF_BEHAVIOUR(Recorder)
 public:
  static void describe(TypeBuilder<Recorder>& t) { t.operation("ping", &Recorder::ping); }
  int pings = 0;
  void ping() { ++pings; }
};

TEST_F(UiScene, ButtonRunsSceneBindingsThenCodeListeners) {
  registerBehaviour<Recorder>();
  auto* recorder = engine.createObject("Controller")->addComponent<Recorder>();
  GameObject* o = box("Boton", {0, 0}, {200, 200});
  Button* b = o->addComponent<Button>();
  BoundCall call;
  call.typeName = "Recorder";
  call.operation = "ping";
  b->onClick.bindings.push_back(call);
  std::vector<std::string> order;
  ListenerId id = b->onClick.addListener([&] { order.push_back(std::to_string(recorder->pings)); });
  tap({0, 0});
  EXPECT_EQ(recorder->pings, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"1"}));  // the binding ran first
  b->onClick.removeListener(id);
  tap({0, 0});
  EXPECT_EQ(order.size(), 1u);
  EXPECT_EQ(recorder->pings, 2);
  // Removing every listener keeps the scene's bindings.
  b->onClick.addListener([&] { order.push_back("x"); });
  b->onClick.removeAllListeners();
  tap({0, 0});
  EXPECT_EQ(recorder->pings, 3);
  EXPECT_EQ(order.size(), 1u);
  // A hidden button does nothing even when code presses it.
  o->setActive(false);
  b->press();
  EXPECT_EQ(recorder->pings, 3);
}

TEST_F(UiScene, ButtonTintFollowsPressAndInteractable) {
  int clicks = 0;
  GameObject* o = button("Boton", {0, 0}, {200, 200}, clicks);
  Button* b = o->getComponent<Button>();
  EXPECT_EQ(buttonTint(*b, events.pressedControl() == o), b->normalColor);
  press({0, 0});
  EXPECT_EQ(events.pressedControl(), o);
  EXPECT_EQ(buttonTint(*b, events.pressedControl() == o), b->pressedColor);
  release({0, 0});
  EXPECT_EQ(events.pressedControl(), nullptr);
  o->addComponent<CanvasGroup>()->interactable = false;
  EXPECT_EQ(buttonTint(*b, false), b->disabledColor);
}

// Every pressable control shows it is held, not only buttons: a toggle and a
// drop-down darken their own picture, a slider its handle, and each comes
// back when let go; one that cannot be pressed keeps its look.
TEST_F(UiScene, OtherControlsDarkenWhileHeld) {
  struct Case {
    const char* kind;
    bool interactable;
  };
  for (Case c : {Case{"toggle", true}, Case{"slider", true}, Case{"dropdown", true}, Case{"toggle", false},
                 Case{"slider", false}}) {
    SCOPED_TRACE(std::string(c.kind) + (c.interactable ? "" : " (not interactable)"));
    GameObject* o = box(c.kind, {0, 0}, {300, 300});
    Image* look = o->getComponent<Image>();
    if (std::string(c.kind) == "toggle") {
      o->addComponent<Toggle>()->interactable = c.interactable;
    } else if (std::string(c.kind) == "slider") {
      Slider* s = o->addComponent<Slider>();
      s->interactable = c.interactable;
      s->handleRect = box("Handle", {0, 0}, {40, 40}, o);
      look = s->handleRect->getComponent<Image>();
    } else {
      o->addComponent<Dropdown>();
    }
    events.syncControls();
    EXPECT_EQ(look->stateTint, Color{});
    press({0, 0});
    events.syncControls();
    EXPECT_EQ(look->stateTint, c.interactable ? kPressedTint : Color{});
    release({0, 0});
    events.syncControls();
    EXPECT_EQ(look->stateTint, Color{});
    o->setActive(false);  // out of the next case's way
  }
}

TEST(TextBestFit, DrawnSizeFitsTheBoxThroughTheMeasurer) {
  ApproximateTextMeasurer measurer;
  Text text;
  text.text = "Hola gatita";  // 11 characters: 6.05 font sizes wide on one line
  text.fontSize = 30;
  EXPECT_EQ(text.drawnFontSize(measurer, {10, 10}), 30);  // no best fit: the set size
  text.bestFit = true;
  text.bestFitMinSize = 10;
  text.bestFitMaxSize = 80;
  text.wrap = false;
  struct Case {
    Vector2 box;
    int size;
  };
  for (Case c : {Case{{605, 1000}, 80}, Case{{302.5f, 1000}, 50}, Case{{1000, 60}, 50}, Case{{20, 20}, 10}}) {
    int size = text.drawnFontSize(measurer, c.box);
    EXPECT_EQ(size, c.size) << c.box.x << "x" << c.box.y;
    if (size > text.bestFitMinSize) {
      Vector2 m = measurer.measure(text.text, float(size), 0);
      EXPECT_LE(m.x, c.box.x + 0.01f);
      EXPECT_LE(m.y, c.box.y + 0.01f);
    }
  }
  // Wrapping lets a narrow box hold a bigger size over two lines.
  text.wrap = true;
  int wrapped = text.drawnFontSize(measurer, {302.5f, 1000});
  EXPECT_GT(wrapped, 50);
}

}  // namespace
}  // namespace lf
