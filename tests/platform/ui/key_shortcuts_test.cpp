// Keys no input field takes go to the top-most shortcut handler that wants
// them, then to the program's own listeners; a field keeps its editing keys.
#include <gtest/gtest.h>

#include "support/ui_scene.h"

namespace lf {
namespace {

using test::UiScene;

class ShortcutLog : public Behaviour, public KeyShortcutHandler {
  LF_BEHAVIOUR(ShortcutLog)
 public:
  static void describe(TypeBuilder<ShortcutLog>&) {}
  std::vector<KeyChord> heard;
  // The one chord it takes; anything else it hears and lets through.
  KeyChord takes{Key::Character, 's', KeyModifier::Ctrl};
  bool onKeyShortcut(const KeyChord& k) override {
    heard.push_back(k);
    return k == takes;
  }
};

const KeyChord kCtrlS{Key::Character, 's', KeyModifier::Ctrl};
const KeyChord kCtrlZ{Key::Character, 'z', KeyModifier::Ctrl};

class KeyShortcuts : public UiScene {
 protected:
  ShortcutLog* handler(const std::string& name, GameObject* parent) {
    return engine.createObject(name, parent)->addComponent<ShortcutLog>();
  }
};

TEST_F(KeyShortcuts, TheTopMostHandlerIsAskedFirstAndOneThatTakesItEndsTheSearch) {
  ShortcutLog* screen = handler("Screen", nullptr);
  ShortcutLog* panel = handler("Panel", canvas);
  std::vector<KeyChord> program;
  events.addShortcutListener([&](const KeyChord& k) {
    program.push_back(k);
    return true;
  });

  key(kCtrlS);  // the panel takes it
  EXPECT_EQ(panel->heard.size(), 1u);
  EXPECT_TRUE(screen->heard.empty());
  EXPECT_TRUE(program.empty());

  key(kCtrlZ);  // nobody in the tree takes it: it reaches the program
  EXPECT_EQ(panel->heard.size(), 2u);
  EXPECT_EQ(screen->heard.size(), 1u);
  ASSERT_EQ(program.size(), 1u);
  EXPECT_TRUE(program[0] == kCtrlZ);
}

TEST_F(KeyShortcuts, HiddenAndDisabledHandlersHearNothing) {
  ShortcutLog* hidden = handler("Hidden", canvas);
  hidden->gameObject().setActive(false);
  ShortcutLog* disabled = handler("Disabled", canvas);
  disabled->setEnabled(false);
  ShortcutLog* behind = handler("Behind", nullptr);
  key(kCtrlS);
  EXPECT_TRUE(hidden->heard.empty());
  EXPECT_TRUE(disabled->heard.empty());
  EXPECT_EQ(behind->heard.size(), 1u);
}

TEST_F(KeyShortcuts, AFocusedFieldKeepsItsEditingKeysAndLetsShortcutsThrough) {
  ShortcutLog* editor = handler("Editor", canvas);
  GameObject* name = box("Name", {0, 0}, {400, 100});
  auto* field = name->addComponent<InputField>();
  field->textComponent = box("NameText", {0, 0}, {400, 100}, name, false)->addComponent<Text>();
  tap({0, 0});
  ASSERT_EQ(events.focused(), field);
  type("Luna");

  for (Key k : {Key::Backspace, Key::Left, Key::Home, Key::Space}) key(k);
  key(KeyChord{Key::Copy, 0, KeyModifier::Ctrl});
  EXPECT_TRUE(editor->heard.empty()) << "editing keys stay in the field";
  EXPECT_EQ(field->text, "Lun");

  key(kCtrlS);
  ASSERT_EQ(editor->heard.size(), 1u);
  EXPECT_EQ(events.focused(), field) << "a shortcut leaves the field focused";

  key(Key::Escape);  // the back key is never a shortcut
  EXPECT_EQ(editor->heard.size(), 1u);
}

}  // namespace
}  // namespace lf
