// Reading scene and template files: objects, rectangles, components and
// their settings, references, bindings, and the errors that name the file
// and the object path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/behaviour_type.h"
#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/core/scene_manager.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"

namespace lf::scenedata {
namespace {

// A small controller with a field of each kind the scene data sets.
class Greeter : public Behaviour {
  LF_BEHAVIOUR(Greeter)
 public:
  // Gives the names by which scene text reaches this class: operations for bindings, fields for
  // component settings. greeted, volume and names are left out, so scene text cannot set them
  // directly and they change only when an operation runs.
  static void describe(TypeBuilder<Greeter>& t) {
    t.operation("greet", &Greeter::greet);
    t.operation("greetName", &Greeter::greetName);
    t.operation("setVolume", &Greeter::setVolume);
    t.field("count", &Greeter::count);
    t.field("label", &Greeter::label);
    t.field("panel", &Greeter::panel);
    t.field("items", &Greeter::items);
    t.field("word", &Greeter::word);
  }
  void greet() { ++greeted; }
  void greetName(std::string name) { names.push_back(std::move(name)); }
  void setVolume(float v) { volume = v; }

  int count = 0;
  Ref<Text> label;
  Ref<GameObject> panel;
  // Filled from a JSON list in the order written; a null entry keeps its place as an empty
  // reference.
  std::vector<Ref<GameObject>> items;
  std::string word;
  int greeted = 0;
  // Starts at a value the slider test does not set, so an operation that did not run would show.
  float volume = -1;
  std::vector<std::string> names;
};

// Keeps one engine for each test and loads scene text into it. googletest builds a new fixture
// object per test, so objects loaded by one test are not seen by the next.
class SceneLoaderTest : public ::testing::Test {
 protected:
  // The loader finds "Greeter" by its registered name, so this has to come before any load. Log
  // output to stderr is turned off here and back on in TearDown, because many tests load mistakes
  // on purpose.
  void SetUp() override {
    registerBehaviour<Greeter>();
    log::setStderr(false);
  }
  void TearDown() override { log::setStderr(true); }

  // The ratio reaches the loader as a function, which lets a test choose the screen shape without
  // a window. The loader is gone when this returns; the tests then look only at the engine's
  // objects and the returned errors.
  std::vector<LoadError> load(const std::string& text, float ratio = 16.0f / 9.0f) {
    SceneLoader loader({LF_TEST_ASSET_ROOT, [ratio] { return ratio; }});
    return loader.loadText(engine, text, "scenes/test.json");
  }

  Engine engine;
};

// Puts one error on each line, for the message of a failed assert.
std::string joined(const std::vector<LoadError>& errors) {
  std::string s;
  for (auto& e : errors) s += e.text() + "\n";
  return s;
}

// One scene covers both sorts of object: those under the Canvas, placed by rectangles, and a plain
// one placed by position, rotation and scale.
TEST_F(SceneLoaderTest, BuildsTreeWithComponentsAndSettings) {
  auto errors = load(R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "tag": "panel", "active": false,
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
       "children": [
         {"name": "Label", "rect": {"size": [300, 80], "position": [10, -20]},
          "components": [{"type": "Text", "text": "Hola", "fontSize": 40, "alignment": "MiddleCenter",
                          "color": "#ff000080"}]}
       ]}
    ]},
    {"name": "World", "position": [1, 2], "rotation": 90, "scale": 2, "layer": 5}
  ]})");
  ASSERT_TRUE(errors.empty()) << joined(errors);
  ASSERT_EQ(engine.roots().size(), 2u);
  GameObject* canvas = engine.roots()[0].get();
  // The scene text gives this object no "rect"; it has one all the same, as it carries a Canvas.
  EXPECT_TRUE(canvas->hasRect());
  // findChild finds the panel although it is inactive. The path used for the label below starts
  // under the canvas, without the canvas's own name.
  GameObject* panel = canvas->findChild("Panel");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(panel->tag(), "panel");
  GameObject* label = canvas->findChild("Panel/Label");
  ASSERT_TRUE(label && label->hasRect());
  EXPECT_EQ(label->rect()->sizeDelta, (Vector2{300, 80}));
  EXPECT_EQ(label->rect()->anchoredPosition, (Vector2{10, -20}));
  Text* text = label->getComponent<Text>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "Hola");
  EXPECT_EQ(text->fontSize, 40);
  EXPECT_EQ(text->alignment, TextAlignment::MiddleCenter);
  EXPECT_FLOAT_EQ(text->color.r, 1);
  // The last two digits of the colour are alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(text->color.a, 128 / 255.0f, 1e-6);

  GameObject* world = engine.roots()[1].get();
  EXPECT_FALSE(world->hasRect());
  // Two numbers for a position leave z at 0, while the single number given for scale is used on
  // all three axes.
  EXPECT_EQ(world->localPosition(), (Vector3{1, 2, 0}));
  EXPECT_EQ(world->localScale(), (Vector3{2, 2, 2}));
  // Rotation is written in degrees about z and kept as a quaternion, whose z is the sine of half
  // the angle: 90 degrees gives sin(45 degrees), about 0.707.
  EXPECT_NEAR(world->localRotation().z, std::sin(3.14159265f / 4), 1e-5);
  EXPECT_EQ(world->layer(), 5);
}

// References are written as paths that begin with the root object's name. What a path yields
// depends on the field: "panel" takes the object itself, "label" the Text component found on it.
TEST_F(SceneLoaderTest, ReferencesPointAtTheNamedObjects) {
  auto errors = load(R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Title", "components": [{"type": "Text", "text": "x"}]},
      {"name": "Panel", "children": [{"name": "A"}, {"name": "B"}]},
      {"name": "Ctl", "components": [{"type": "Greeter", "count": 3, "word": "hi",
        "label": "Canvas/Title", "panel": "Canvas/Panel", "items": ["Canvas/Panel/B", "Canvas/Panel/A", null]}]}
    ]}
  ]})");
  ASSERT_TRUE(errors.empty()) << joined(errors);
  auto* g = engine.findObjectOfType<Greeter>();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->count, 3);
  EXPECT_EQ(g->word, "hi");
  ASSERT_TRUE(g->label);
  EXPECT_EQ(g->label->gameObject().name(), "Title");
  ASSERT_TRUE(g->panel);
  EXPECT_EQ(g->panel->name(), "Panel");
  // Three entries, the null included. B comes before A as in the list, although A is the first
  // child in the tree.
  ASSERT_EQ(g->items.size(), 3u);
  EXPECT_EQ(g->items[0]->name(), "B");
  EXPECT_EQ(g->items[1]->name(), "A");
  EXPECT_FALSE(g->items[2]);
}

// One screen ratio, width over height, with the size and position the box must end up with.
struct RectCase {
  const char* label;
  float ratio;
  Vector2 size;
  Vector2 position;
};

class SceneLoaderRectChoice : public SceneLoaderTest, public ::testing::WithParamInterface<RectCase> {};

// The box has a common "rect" and one more for each kind of screen. The one that fits the ratio is
// laid over the common one, and what it leaves out stays: "phoneRect" has no position, so phones
// keep (5, 6), while "tabletRect" replaces both values.
TEST_P(SceneLoaderRectChoice, TakesThePhoneOrTabletRectangle) {
  const RectCase& c = GetParam();
  auto errors = load(R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Box", "rect": {"size": [100, 100], "position": [5, 6]},
       "phoneRect": {"size": [200, 300]},
       "tabletRect": {"size": [400, 150], "position": [0, -50]}}
    ]}]})", c.ratio);
  ASSERT_TRUE(errors.empty()) << joined(errors);
  GameObject* box = engine.roots()[0]->findChild("Box");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->rect()->sizeDelta, c.size) << c.label;
  EXPECT_EQ(box->rect()->anchoredPosition, c.position) << c.label;
}

// The line between the two is 1.7, and 1.7 itself counts as a phone: 16:9 is about 1.78, 4:3 about
// 1.33, and 1.69 already takes the tablet rectangle.
INSTANTIATE_TEST_SUITE_P(
    Ratios, SceneLoaderRectChoice,
    ::testing::Values(RectCase{"16:9 phone", 16.0f / 9.0f, {200, 300}, {5, 6}},
                      RectCase{"exactly 1.7", 1.7f, {200, 300}, {5, 6}},
                      RectCase{"4:3 tablet", 4.0f / 3.0f, {400, 150}, {0, -50}},
                      RectCase{"just under 1.7", 1.69f, {400, 150}, {0, -50}}));

// Covers the two ways to write a binding: a plain "Type.operation" string, and an object that adds
// arguments and a target. Two objects carry a Greeter, so the checks can tell which of them was
// called.
TEST_F(SceneLoaderTest, ButtonBindingsRunTheirOperations) {
  auto errors = load(R"({"objects": [
    {"name": "Ctl", "components": [{"type": "Greeter"}]},
    {"name": "Other", "components": [{"type": "Greeter"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Go", "components": [{"type": "Image"}, {"type": "Button", "onClick": [
        "Greeter.greet",
        {"call": "Greeter.greetName", "args": ["Luna"], "target": "Other"}]}]},
      {"name": "Vol", "components": [{"type": "Slider", "onValueChanged": ["Greeter.setVolume"]}]}
    ]}]})");
  ASSERT_TRUE(errors.empty()) << joined(errors);
  engine.frame(0.02f);
  auto* ctl = engine.roots()[0]->getComponent<Greeter>();
  auto* other = engine.roots()[1]->getComponent<Greeter>();
  engine.roots()[2]->findChild("Go")->getComponent<Button>()->press();
  // The binding without a target ran on Ctl, the first object in the file with a Greeter.
  EXPECT_EQ(ctl->greeted, 1);
  EXPECT_TRUE(ctl->names.empty());
  // The binding that names "Other" ran there alone, with its argument taken from the scene text;
  // Ctl's list stayed empty.
  EXPECT_EQ(other->names, std::vector<std::string>{"Luna"});
  // A slider passes its value to an operation that takes one number.
  engine.roots()[2]->findChild("Vol")->getComponent<Slider>()->setValue(0.75f);
  EXPECT_FLOAT_EQ(ctl->volume, 0.75f);
}

// One mistake in scene text, with the place and the wording the error must give.
struct ErrorCase {
  const char* label;
  const char* objects;     // the "objects" list
  const char* path;        // object path named by the error
  const char* fragment;    // part of the message
};

class SceneLoaderErrors : public SceneLoaderTest, public ::testing::WithParamInterface<ErrorCase> {};

// Puts the case's objects into a valid scene as children of Canvas, beside a Target that has a
// Greeter but no Text. Whatever goes wrong must therefore come from the case itself.
TEST_P(SceneLoaderErrors, NameTheFileAndObjectPath) {
  const ErrorCase& c = GetParam();
  auto errors = load(std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
                                     "children": [{"name": "Target", "components": [{"type": "Greeter"}]},)") +
                     c.objects + "]}]}");
  // Exactly one error: a mistake must not bring further errors after it. The assert also guards
  // the reads of errors[0].
  ASSERT_EQ(errors.size(), 1u) << c.label << "\n" << joined(errors);
  EXPECT_EQ(errors[0].file, "scenes/test.json");
  EXPECT_EQ(errors[0].objectPath, c.path) << c.label;
  EXPECT_NE(errors[0].message.find(c.fragment), std::string::npos) << c.label << ": " << errors[0].message;
  // rfind with position 0 can match only at the very start, so this checks that the text begins
  // with file and object path.
  EXPECT_EQ(errors[0].text().rfind("scenes/test.json: " + std::string(c.path) + ": ", 0), 0u);
}

// Paths run from the root with slashes, and an object without a name appears as "?". The tablet
// rectangle is checked although the default ratio of 16:9 picks the phone one, so a mistake shows
// whatever screen the test runs with. The ambiguous case adds two objects: P with its twin
// children, and Q, whose reference cannot choose between them.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, SceneLoaderErrors,
    ::testing::Values(
        ErrorCase{"unknown component", R"({"name": "P", "children": [{"name": "Q", "components": [{"type": "Imagen"}]}]})",
                  "Canvas/P/Q", "unknown component \"Imagen\""},
        ErrorCase{"unknown field of an engine component", R"({"name": "P", "components": [{"type": "Text", "colour": "#fff"}]})",
                  "Canvas/P", "Text.colour: unknown field"},
        ErrorCase{"unknown field of a behaviour", R"({"name": "P", "components": [{"type": "Greeter", "cuenta": 1}]})",
                  "Canvas/P", "Greeter.cuenta: unknown field"},
        ErrorCase{"wrong value form", R"({"name": "P", "components": [{"type": "Greeter", "count": "three"}]})",
                  "Canvas/P", "Greeter.count: expected an integer"},
        ErrorCase{"unknown enum name", R"({"name": "P", "components": [{"type": "Text", "alignment": "Centre"}]})",
                  "Canvas/P", "expected one of UpperLeft"},
        ErrorCase{"unknown reference", R"({"name": "P", "components": [{"type": "Greeter", "panel": "Canvas/Nope"}]})",
                  "Canvas/P", "Greeter.panel: no object \"Canvas/Nope\""},
        ErrorCase{"reference without the component", R"({"name": "P", "components": [{"type": "Greeter", "label": "Canvas/Target"}]})",
                  "Canvas/P", "no component of the field's type"},
        ErrorCase{"binding to an unknown type", R"({"name": "P", "components": [{"type": "Button", "onClick": ["Nadie.greet"]}]})",
                  "Canvas/P", "no behaviour type \"Nadie\""},
        ErrorCase{"binding to an unknown operation", R"({"name": "P", "components": [{"type": "Button", "onClick": ["Greeter.wave"]}]})",
                  "Canvas/P", "Greeter has no operation \"wave\""},
        ErrorCase{"binding not Type.operation", R"({"name": "P", "components": [{"type": "Button", "onClick": ["greet"]}]})",
                  "Canvas/P", "is not \"Type.operation\""},
        ErrorCase{"binding missing its argument", R"({"name": "P", "components": [{"type": "Button", "onClick": ["Greeter.greetName"]}]})",
                  "Canvas/P", "greetName takes (string), given 0 argument(s)"},
        ErrorCase{"binding argument of the wrong kind", R"({"name": "P", "components": [{"type": "Button", "onClick": [{"call": "Greeter.greetName", "args": [3]}]}]})",
                  "Canvas/P", "greetName takes (string)"},
        ErrorCase{"binding to an unknown target", R"({"name": "P", "components": [{"type": "Button", "onClick": [{"call": "Greeter.greet", "target": "Canvas/Q"}]}]})",
                  "Canvas/P", "target: no object \"Canvas/Q\""},
        ErrorCase{"binding target without the behaviour", R"({"name": "P", "components": [{"type": "Button", "onClick": [{"call": "Greeter.greet", "target": "Canvas"}]}]})",
                  "Canvas/P", "target \"Canvas\" has no Greeter"},
        ErrorCase{"ambiguous reference", R"({"name": "P", "children": [{"name": "Twin"}, {"name": "Twin"}]},
                                              {"name": "Q", "components": [{"type": "Greeter", "panel": "Canvas/P/Twin"}]})",
                  "Canvas/Q", "reference \"Canvas/P/Twin\" is ambiguous: 2 objects named \"Twin\" under \"P\""},
        ErrorCase{"unknown object setting", R"({"name": "P", "visible": true})", "Canvas/P", "unknown setting \"visible\""},
        ErrorCase{"unknown rect setting", R"({"name": "P", "rect": {"width": 3}})", "Canvas/P", "rect.width: unknown setting"},
        ErrorCase{"mistake in the rectangle of the other screen", R"({"name": "P", "tabletRect": {"size": [1]}})",
                  "Canvas/P", "tabletRect.size: expected [x, y]"},
        ErrorCase{"missing name", R"({"components": []})", "Canvas/?", "needs a \"name\""},
        ErrorCase{"unknown template", R"({"name": "P", "prefab": "Prefabs/Nowhere/None"})", "Canvas/P", "prefab: no template"},
        ErrorCase{"missing picture", R"({"name": "P", "components": [{"type": "Image", "sprite": "Sprites/none/none_1"}]})",
                  "Canvas/P", "Image.sprite: no picture \"Sprites/none/none_1\""}));

// Four mistakes at different depths: an unknown key of the file, an unknown component on A, an
// unknown field on B and a reference on C that finds nothing. Reading goes on after each of them.
TEST_F(SceneLoaderTest, EveryMistakeOfTheFileIsReported) {
  auto errors = load(R"({"objects": [
    {"name": "A", "components": [{"type": "Nope"}], "children": [
      {"name": "B", "components": [{"type": "Greeter", "bogus": 1, "count": 2}]}]},
    {"name": "C", "components": [{"type": "Greeter", "panel": "Missing"}]}
  ], "extra": 1})");
  ASSERT_EQ(errors.size(), 4u) << joined(errors);
  // The unknown "extra" belongs to no object, so its path is empty. It comes first although it is
  // written last in the text.
  EXPECT_EQ(errors[0].objectPath, "");
  EXPECT_EQ(errors[1].objectPath, "A");
  EXPECT_EQ(errors[2].objectPath, "A/B");
  EXPECT_EQ(errors[3].objectPath, "C");
  // What could be read is still there.
  EXPECT_EQ(engine.roots()[0]->findChild("B")->getComponent<Greeter>()->count, 2);
}

// The text breaks off in the middle of an object. Nothing is built from the part before the break,
// so the engine stays empty.
TEST_F(SceneLoaderTest, BrokenJsonNamesTheFile) {
  auto errors = load(R"({"objects": [ {"name": )");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "scenes/test.json");
  EXPECT_NE(errors[0].message.find("not valid JSON"), std::string::npos);
  EXPECT_TRUE(engine.roots().empty());
}

// A resource root of its own under the test folder.
class SceneLoaderFiles : public SceneLoaderTest {
 protected:
  // Runs the base SetUp first, as overriding it would otherwise leave Greeter unregistered. The
  // folder is named after the running test, so tests do not share files, and it is cleared so that
  // files from an earlier run cannot be found by the loader.
  void SetUp() override {
    SceneLoaderTest::SetUp();
    root = std::filesystem::path(LF_TEST_TMP_ROOT) / "scenedata" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(root);
  }
  // Creates the folders on the way to the file. The stream is a temporary and closes at the end of
  // its statement, so the text is on disk before a loader opens it.
  void write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  std::filesystem::path root;
};

// The template's own reference "Rosa/Core" starts with the name of the template's root. Each copy
// has to point at its own Core, even a copy with another name, such as "Placed".
TEST_F(SceneLoaderFiles, TemplatesLoadByPathAndCopiesKeepInnerReferences) {
  write("Prefabs/Burbujas/Rosa.json", R"({"objects": [
    {"name": "Rosa", "components": [{"type": "Greeter", "panel": "Rosa/Core", "count": 7}],
     "children": [{"name": "Core"}]}]})");
  write("scenes/demo.json", R"({"objects": [
    {"name": "Spawner", "components": [{"type": "Greeter", "panel": {"template": "Prefabs/Burbujas/Rosa"}}]},
    {"name": "Placed", "prefab": "Prefabs/Burbujas/Rosa", "position": [3, 0]}]})");
  SceneLoader loader({root});
  auto errors = loader.loadScene(engine, "demo");
  ASSERT_TRUE(errors.empty()) << joined(errors);
  // Loading the scene was enough for the engine to find templates by path; nothing else is set up
  // here.
  GameObject* tmpl = engine.loadTemplate("Prefabs/Burbujas/Rosa");
  ASSERT_TRUE(tmpl);
  EXPECT_TRUE(tmpl->isTemplate());
  // A {"template": ...} value points at the template itself, not at a copy, and it is the same
  // object that loadTemplate returns.
  EXPECT_EQ(engine.find("Spawner")->getComponent<Greeter>()->panel.get(), tmpl);

  GameObject* placed = engine.find("Placed");
  ASSERT_TRUE(placed);
  // The position comes from the scene, while the count of 7 checked below comes from the template.
  EXPECT_EQ(placed->localPosition(), (Vector3{3, 0, 0}));
  auto* g = placed->getComponent<Greeter>();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->count, 7);
  EXPECT_EQ(g->panel.get(), placed->findChild("Core"));

  // Copies made from code get the same treatment as those placed by a scene.
  GameObject* copy = engine.instantiate(*tmpl);
  EXPECT_EQ(copy->getComponent<Greeter>()->panel.get(), copy->findChild("Core"));
}

// Nube uses Gota in both ways: as a reference to the template and as a child copied from it.
// Loading the scene therefore goes from Cielo to Nube and on to Gota.
TEST_F(SceneLoaderFiles, TemplatesMayNameOtherTemplates) {
  write("Prefabs/Gota.json", R"({"objects": [{"name": "Gota", "components": [{"type": "Greeter", "count": 1}]}]})");
  write("Prefabs/Nube.json", R"({"objects": [{"name": "Nube",
    "components": [{"type": "Greeter", "panel": {"template": "Prefabs/Gota"}}],
    "children": [{"name": "Primera", "prefab": "Prefabs/Gota"}]}]})");
  write("scenes/cielo.json", R"({"objects": [{"name": "Cielo", "prefab": "Prefabs/Nube"}]})");
  SceneLoader loader({root});
  auto errors = loader.loadScene(engine, "cielo");
  ASSERT_TRUE(errors.empty()) << joined(errors);
  // Mistakes inside templates are kept apart from the list loadScene returns, so both have to be
  // checked.
  EXPECT_TRUE(loader.templateErrors().empty()) << joined(loader.templateErrors());
  GameObject* cielo = engine.find("Cielo");
  ASSERT_TRUE(cielo);
  GameObject* gota = engine.loadTemplate("Prefabs/Gota");
  // The reference survives the copy of Nube unchanged: it leads outside the copied tree, so it
  // still names the one Gota template.
  EXPECT_EQ(cielo->getComponent<Greeter>()->panel.get(), gota);
  ASSERT_TRUE(cielo->findChild("Primera"));
  EXPECT_EQ(cielo->findChild("Primera")->getComponent<Greeter>()->count, 1);
}

// A scene name stands for scenes/<name>.json under the root. A file that is not there comes back
// as an ordinary error naming that path.
TEST_F(SceneLoaderFiles, MissingSceneFileIsAnError) {
  SceneLoader loader({root});
  auto errors = loader.loadScene(engine, "absent");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "scenes/absent.json");
  EXPECT_NE(errors[0].message.find("cannot open"), std::string::npos);
}

// Two of the four files are wrong: one scene has an unknown component, and one template has two
// roots where a template must have one.
TEST_F(SceneLoaderFiles, CheckAllVisitsEverySceneAndTemplate) {
  write("scenes/good.json", R"({"objects": [{"name": "A", "components": [{"type": "Greeter"}]}]})");
  write("scenes/bad.json", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Zzz"}]}]}]})");
  write("Prefabs/Deep/Two.json", R"({"objects": [{"name": "T1"}, {"name": "T2"}]})");
  write("Prefabs/Ok.json", R"({"objects": [{"name": "Ok"}]})");
  SceneLoader loader({root});
  // Names come back sorted and without ".json", whatever order the files were written in. Template
  // paths keep their folders, in the form that loadTemplate takes.
  EXPECT_EQ(loader.sceneNames(), (std::vector<std::string>{"bad", "good"}));
  EXPECT_EQ(loader.templatePaths(), (std::vector<std::string>{"Prefabs/Deep/Two", "Prefabs/Ok"}));
  auto errors = checkAll({root});
  // Scenes are reported before templates, and the good files add nothing.
  ASSERT_EQ(errors.size(), 2u) << joined(errors);
  EXPECT_EQ(errors[0].text(), "scenes/bad.json: A/B: unknown component \"Zzz\"");
  EXPECT_EQ(errors[1].file, "Prefabs/Deep/Two.json");
  EXPECT_NE(errors[1].message.find("exactly one root"), std::string::npos);
}

// checkAll is given only the root folder, so the fixture's engine takes no part; a scene with a
// behaviour in it must pass without errors.
TEST_F(SceneLoaderFiles, CheckingDoesNotWakeBehaviours) {
  write("scenes/s.json", R"({"objects": [{"name": "A", "components": [{"type": "Greeter"}]}]})");
  auto errors = checkAll({root});
  EXPECT_TRUE(errors.empty()) << joined(errors);
}


// Scene one is loaded at once with loadNow, scene two through load and a frame. Music is marked
// "survives" and must outlast the change; Menu is not and must go.
TEST_F(SceneLoaderFiles, ScenesLoadThroughTheSceneManagerAndSurvivorsStay) {
  write("scenes/one.json", R"({"objects": [
    {"name": "Music", "survives": true, "components": [{"type": "Greeter", "word": "keep"}]},
    {"name": "Menu"}]})");
  write("scenes/two.json", R"({"objects": [{"name": "Board"}]})");
  SceneLoader loader({root});
  // Each callback runs later, when its scene is loaded. It copies the name, because the loop
  // variable is gone by then, but refers to the loader, which must live as long as scenes are
  // loaded.
  for (auto [index, name] : {std::pair{0, "one"}, std::pair{1, "two"}})
    engine.scenes().add(index, name, [&loader, n = std::string(name)](Engine& e) {
      auto errors = loader.loadScene(e, n);
      EXPECT_TRUE(errors.empty()) << joined(errors);
    });
  ASSERT_TRUE(engine.scenes().loadNow(0));
  engine.frame(0.02f);
  ASSERT_TRUE(engine.find("Menu"));
  // The checks wait for a frame after load(1); by then Menu is gone and Board is there.
  engine.scenes().load(1);
  engine.frame(0.02f);
  EXPECT_FALSE(engine.find("Menu"));
  EXPECT_TRUE(engine.find("Board"));
  GameObject* music = engine.find("Music");
  ASSERT_TRUE(music);
  // The word came from scene one, so this is the same state carried over and not a fresh object.
  EXPECT_EQ(music->getComponent<Greeter>()->word, "keep");
}

// A placed copy starts from the template, then takes the scene's settings; components and children
// given in the scene are added to those it already has.
TEST_F(SceneLoaderFiles, PlacedTemplateCopiesTakeChangesAndExtraParts) {
  write("Prefabs/Boton.json", R"({"objects": [
    {"name": "Boton", "rect": {"size": [200, 80]}, "components": [{"type": "Image"}],
     "children": [{"name": "Texto", "components": [{"type": "Text", "text": "?"}]}]}]})");
  write("scenes/s.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Jugar", "prefab": "Prefabs/Boton", "active": false, "rect": {"position": [0, 300]},
     "components": [{"type": "Greeter", "label": "Canvas/Jugar/Texto"}],
     "children": [{"name": "Icono"}]}]}]})");
  SceneLoader loader({root});
  auto errors = loader.loadScene(engine, "s");
  ASSERT_TRUE(errors.empty()) << joined(errors);
  GameObject* jugar = engine.roots()[0]->findChild("Jugar");
  ASSERT_TRUE(jugar);
  EXPECT_FALSE(jugar->activeSelf());
  EXPECT_EQ(jugar->rect()->sizeDelta, (Vector2{200, 80}));  // from the template
  // The scene's "rect" gives only a position, so the size above is left as the template had it.
  EXPECT_EQ(jugar->rect()->anchoredPosition, (Vector2{0, 300}));
  ASSERT_TRUE(jugar->findChild("Icono"));
  auto* g = jugar->getComponent<Greeter>();
  ASSERT_TRUE(g && g->label);
  // The scene can refer to a child that came from the template. The path uses the copy's name,
  // Jugar, and not the template's, Boton.
  EXPECT_EQ(&g->label->gameObject(), jugar->findChild("Texto"));
}

// loadTemplate returns only an object, so mistakes cannot go back to the caller as a list. They
// are kept in templateErrors and written to the log.
TEST_F(SceneLoaderFiles, TemplateMistakesAreLoggedWhenCodeLoadsThem) {
  write("Prefabs/Malo.json", R"({"objects": [{"name": "Malo", "components": [{"type": "Greeter", "x": 1}]}]})");
  SceneLoader loader({root});
  // No scene is loaded in this test, so the engine is told directly to fetch templates through
  // this loader.
  loader.installTemplateLoader(engine);
  // Has to exist before the loads below, so that their messages are caught.
  log::Capture captured;
  GameObject* t = engine.loadTemplate("Prefabs/Malo");
  ASSERT_TRUE(t);  // what could be read is kept
  ASSERT_EQ(loader.templateErrors().size(), 1u);
  EXPECT_EQ(loader.templateErrors()[0].text(), "Prefabs/Malo.json: Malo: Greeter.x: unknown field");
  EXPECT_TRUE(captured.contains("Prefabs/Malo.json: Malo: Greeter.x: unknown field"));
  // A template without a file gives null, and the log names the file that was looked for.
  EXPECT_FALSE(engine.loadTemplate("Prefabs/Nada"));
  EXPECT_TRUE(captured.contains("Prefabs/Nada.json"));
}

}  // namespace
}  // namespace lf::scenedata
