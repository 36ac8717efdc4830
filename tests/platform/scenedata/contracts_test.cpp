// What a behaviour type says it needs of the scene data: required references
// and the names its code looks up. --check-scenes reports each one the data
// lacks with the file and object path; at run time a behaviour missing a
// required reference is logged once and stays inert, and a look-up goes only
// through a declared name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/behaviour_type.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/core/resources.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"

namespace lf::scenedata {
namespace {

// Needs a panel, and finds objects by name in each of the ways there are.
class Keeper : public Behaviour {
  LF_BEHAVIOUR(Keeper)
 public:
  static constexpr ObjectName kTitle = ObjectName::inScene("Canvas/Title");
  static constexpr ObjectName kPanelButton = ObjectName::below("panel", "Ok");
  static constexpr ObjectName kOwnBadge = ObjectName::childOf("", "Badge");
  static constexpr ObjectName kCardIcon = ObjectName::inTemplate("Prefabs/Card", "Icon");
  static constexpr ObjectName kUndeclared = ObjectName::inScene("Elsewhere");
  static constexpr ObjectName kDialog = ObjectName::withTagWholeScene("dialog");
  static constexpr ObjectName kSlot = ObjectName::inScene("Canvas/Slot").plus("colour");

  static void describe(TypeBuilder<Keeper>& t) {
    t.required("panel", &Keeper::panel);
    t.field("spare", &Keeper::spare);
    t.operation("poke", &Keeper::poke);
    t.operation("paint", &Keeper::paint).argumentIn(0, "colour");
    t.looksUp(kTitle).looksUp(kPanelButton).looksUp(kOwnBadge).looksUp(kCardIcon);
    t.looksUp(kDialog).looksUp(kSlot);
  }
  void start() override { ++started; }
  void update() override { ++updated; }
  void poke() { ++poked; }
  void paint(std::string) {}

  Ref<GameObject> panel;
  Ref<GameObject> spare;
  int started = 0, updated = 0, poked = 0;
};

// A small resource root whose scene, template and picture meet every need.
class Contracts : public ::testing::Test {
 protected:
  void SetUp() override {
    registerBehaviour<Keeper>();
    NameSets::define("colour", {"red", "green"});
    log::setStderr(false);
    root = std::filesystem::path(LF_TEST_TMP_ROOT) / "scenedata_contracts" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(root);
    write("scenes/main.json", kScene);
    write("Prefabs/Card.json", R"({"objects": [{"name": "Card", "children": [{"name": "Icon"}]}]})");
    write("Sprites/star.json", "{}");
  }
  void TearDown() override { log::setStderr(true); }

  void write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  // The scene text with one piece replaced.
  void change(const std::string& from, const std::string& to) {
    std::string text = kScene;
    text.replace(text.find(from), from.size(), to);
    write("scenes/main.json", text);
  }
  std::string errorsText() {
    std::string all;
    for (const LoadError& e : checkAll({root})) all += e.text() + "\n";
    return all;
  }

  static constexpr const char* kScene = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Title", "components": [{"type": "Image", "sprite": "Sprites/star"},
        {"type": "Button", "onClick": [{"call": "Keeper.paint", "args": ["red"]}]}]},
      {"name": "Slot"},
      {"name": "Dialog", "tag": "dialog", "active": false, "children": [{"name": "Row", "children": [{"name": "Ok"}]}]},
      {"name": "Host", "components": [{"type": "Keeper", "panel": "Canvas/Dialog"}],
       "children": [{"name": "Badge"}]}]}]})";
  std::filesystem::path root;
};

TEST_F(Contracts, DataThatMeetsEveryNeedChecksClean) { EXPECT_EQ(errorsText(), ""); }

// Each way the data can fall short is reported with the file and object path.
TEST_F(Contracts, EachShortfallIsReportedWithFileAndPath) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    const char* expected;
  };
  const Case cases[] = {
      {"required reference cleared", R"("panel": "Canvas/Dialog")", R"("spare": null)",
       "scenes/main.json: Canvas/Host: Keeper.panel: a required reference, not set"},
      {"scene-wide name renamed", R"({"name": "Title")", R"({"name": "Heading")",
       "scenes/main.json: Canvas/Host: Keeper looks up \"Canvas/Title\": no object of that name"},
      {"name under a field renamed", R"({"name": "Ok"})", R"({"name": "Okay"})",
       "scenes/main.json: Canvas/Host: Keeper looks up \"panel/…/Ok\": no such object"},
      {"own child renamed", R"({"name": "Badge"})", R"({"name": "Medal"})",
       "scenes/main.json: Canvas/Host: Keeper looks up \"(own object)/Badge\": no such object"},
      {"picture missing under the checked root", "Sprites/star", "Sprites/moon",
       "scenes/main.json: Canvas/Title: Image.sprite: no picture \"Sprites/moon\""},
      {"tag dropped", R"("tag": "dialog")", R"("tag": "box")",
       "scenes/main.json: Canvas/Host: Keeper looks up an object tagged \"dialog\": no object carries that tag"},
      {"object of a built name renamed", R"({"name": "Slot"})", R"({"name": "Hole"})",
       "scenes/main.json: Canvas/Host: Keeper looks up \"Canvas/Slot\": no object of that name"},
      {"argument outside its name set", R"("args": ["red"])", R"("args": ["mauve"])",
       "scenes/main.json: Canvas/Title: Button.onClick: binding \"Keeper.paint\": argument 0: \"mauve\" is not a "
       "colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    change(c.from, c.to);
    EXPECT_NE(errorsText().find(c.expected), std::string::npos) << errorsText();
  }
}

TEST_F(Contracts, TemplatesAreCheckedToo) {
  write("Prefabs/Card.json", R"({"objects": [{"name": "Card", "children": [{"name": "Picture"}]}]})");
  EXPECT_NE(errorsText().find("Keeper looks up \"Prefabs/Card/…/Icon\": no such object"), std::string::npos)
      << errorsText();
  write("Prefabs/Card.json", R"({"objects": [{"name": "Card", "children": [{"name": "Icon"}]}]})");
  // A template whose behaviour misses its required reference, and one that
  // looks up a scene-wide name only a scene holds: the scene answers it.
  write("Prefabs/Loose.json", R"({"objects": [{"name": "Loose", "components": [{"type": "Keeper"}],
    "children": [{"name": "Badge"}]}]})");
  std::string text = errorsText();
  EXPECT_NE(text.find("Prefabs/Loose.json: Loose: Keeper.panel: a required reference, not set"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Keeper looks up \"panel/…/Ok\": the field \"panel\" is not set"), std::string::npos) << text;
  EXPECT_EQ(text.find("Canvas/Title"), std::string::npos) << text;
}

// At run time: look-ups find what was declared, and refuse anything else.
TEST_F(Contracts, LookUpsGoThroughDeclaredNames) {
  Engine engine;
  engine.resources().setRoot(root);
  SceneLoader loader({root});
  ASSERT_TRUE(loader.loadScene(engine, "main").empty());
  engine.frame(0.02f);
  Keeper* keeper = engine.findBehaviour<Keeper>();
  ASSERT_TRUE(keeper);
  EXPECT_EQ(keeper->started, 1);
  EXPECT_EQ(keeper->lookUp(Keeper::kTitle), engine.find("Canvas/Title"));
  EXPECT_EQ(keeper->lookUp(Keeper::kPanelButton)->name(), "Ok");  // under a hidden panel too
  EXPECT_EQ(keeper->lookUp(Keeper::kOwnBadge)->parent(), &keeper->gameObject());
  GameObject* card = engine.instantiate(*engine.loadTemplate("Prefabs/Card"));
  EXPECT_EQ(keeper->lookUp(Keeper::kCardIcon, card)->parent(), card);
  EXPECT_EQ(keeper->lookUp(Keeper::kDialog), engine.find("Canvas")->findChild("Dialog"));  // hidden, by its tag
  // A built name: the data's "Slot", named "Slotred" by the code.
  engine.find("Canvas/Slot")->setName("Slotred");
  EXPECT_EQ(keeper->lookUpBuilt(Keeper::kSlot, "red"), engine.find("Canvas/Slotred"));
  log::Capture logged;
  EXPECT_EQ(keeper->lookUp(Keeper::kUndeclared), nullptr);
  EXPECT_TRUE(logged.contains("Keeper looks up \"Elsewhere\", which its table does not declare"));
  EXPECT_EQ(keeper->lookUpBuilt(Keeper::kSlot, "blue"), nullptr);
  EXPECT_TRUE(logged.contains("Keeper looks up \"Canvas/Slot<colour>\" with \"blue\", which is not a colour"));
  EXPECT_EQ(keeper->lookUp(Keeper::kSlot), nullptr);  // the built name needs its addition
}

TEST_F(Contracts, AMissingRequiredReferenceKeepsTheBehaviourInert) {
  change(R"("panel": "Canvas/Dialog")", R"("spare": null)");
  Engine engine;
  SceneLoader loader({root});
  loader.loadScene(engine, "main");
  log::Capture logged;
  for (int i = 0; i < 3; ++i) engine.frame(0.02f);
  Keeper* keeper = engine.findBehaviour<Keeper>();
  ASSERT_TRUE(keeper);
  EXPECT_TRUE(keeper->inert());
  EXPECT_EQ(keeper->started, 0);
  EXPECT_EQ(keeper->updated, 0);
  EXPECT_FALSE(keeper->call("poke"));
  EXPECT_EQ(keeper->poked, 0);
  ASSERT_EQ(logged.lines().size(), 1u);
  EXPECT_EQ(logged.lines()[0],
            "error: Keeper on \"/Canvas/Host\": the required reference \"panel\" is not set; the behaviour stays "
            "inert");
}

}  // namespace
}  // namespace lf::scenedata
