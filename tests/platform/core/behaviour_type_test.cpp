// Behaviour tables: fields set from scene-data values, with a clear error for
// each wrong form, and operations called by name with checked arguments.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/services/log.h"
#include "support/recorder.h"

namespace lf::test {
namespace {

// Checks how values from scene data reach a behaviour's fields and how operations are run by name.
// One behaviour, Everything, puts its fields and operations in a table through describe(); the
// tests look entries up through staticType(), then set a field from parsed JSON and compare the
// error text, or call an operation and read what it left in lastCall. The Fields fixture fills a
// FieldContext, which must be ready before set() can turn text into pictures, objects or
// components. The last test goes through BehaviourRegistry, which finds the type by name after
// registration.
enum class Mood { Calm = 0, Happy = 1 };

class Everything : public Behaviour {
  LF_BEHAVIOUR(Everything)
 public:
  bool flag = false;
  int count = 0;
  Mood mood = Mood::Calm;
  float speed = 0;
  std::string title;
  Color tint;
  Vector2 size;
  Vector3 where;
  std::vector<int> numbers;
  std::vector<bool> switches;
  std::vector<std::string> names;
  // Both references are read from an object's name through the context's resolveObject. The
  // recorder field also needs a Recorder on the object found, so "plain" is good for target but
  // gives "no component" for recorder.
  Ref<GameObject> target;
  Ref<Recorder> recorder;
  SpritePtr picture;
  // Trace of the last operation that ran, with its converted arguments. Clearing it first lets a
  // test prove that a refused call did not reach the body.
  std::string lastCall;

  // Scene data refers to fields by these strings, not by the C++ member names, so a member can be
  // renamed freely but changing a string breaks the data that uses it.
  static void describe(TypeBuilder<Everything>& t) {
    t.field("flag", &Everything::flag)
        .field("count", &Everything::count)
        .field("mood", &Everything::mood)
        .field("speed", &Everything::speed)
        .field("title", &Everything::title)
        .field("tint", &Everything::tint)
        .field("size", &Everything::size)
        .field("where", &Everything::where)
        .field("numbers", &Everything::numbers)
        .field("switches", &Everything::switches)
        .field("names", &Everything::names)
        .field("target", &Everything::target)
        .field("recorder", &Everything::recorder)
        .field("picture", &Everything::picture);
    // The argument kinds come from each function's signature: ponerItem(int, const std::string&)
    // is listed as Int, String.
    t.operation("abrir", &Everything::abrir)
        .operation("ponerItem", &Everything::ponerItem)
        .operation("elegir", &Everything::elegir)
        .operation("seleccionar", &Everything::seleccionar);
  }
  void abrir() { lastCall = "abrir"; }
  void ponerItem(int index, const std::string& category) { lastCall = "ponerItem " + std::to_string(index) + " " + category; }
  // std::to_string prints a float with six decimals, which is why the test expects "elegir
  // 1.000000 on" for the value 1.
  void elegir(float value, bool on) { lastCall = "elegir " + std::to_string(value) + (on ? " on" : " off"); }
  // An empty argument (std::monostate) arrives here as a null pointer, so o must be checked before
  // its name is read.
  void seleccionar(GameObject* o) { lastCall = std::string("seleccionar ") + (o ? o->name() : "null"); }
};

// One JSON value tried on one field. The error is a fragment searched for inside the message, so
// the words around it may change without breaking a case.
struct FieldCase {
  const char* field;
  const char* json;
  const char* error;  // empty: accepted
};

// Serves TEST_P and also a plain TEST_F, so SetUp must not call GetParam(): there is no parameter
// in the TEST_F.
class Fields : public ::testing::TestWithParam<FieldCase> {
 protected:
  void SetUp() override {
    log::setStderr(false);
    path root = path(LF_TEST_TMP_ROOT) / "core_fields";
    std::filesystem::create_directories(root / "Sprites/botones");
    // The temporary stream closes at the end of this statement, so the sheet is complete on disk
    // before anything reads it. With two pictures in it, finding "botones_12" shows that the name
    // after the # is what selects the picture.
    std::ofstream(root / "Sprites/botones/botones.json")
        << R"({"pictures": [{"name": "botones_0", "rect": [0, 0, 4, 4]}, {"name": "botones_12", "rect": [4, 0, 4, 4]}]})";
    engine.resources().setRoot(root);
    withRecorder = engine.createObject("withRecorder");
    withRecorder->addComponent<Recorder>();
    plain = engine.createObject("plain");
    context.resources = &engine.resources();
    // Returning nullptr for a value that is not text or a name that is not found leaves the error
    // to the field: "nobody" ends up as "no object".
    context.resolveObject = [this](const nlohmann::json& v) -> GameObject* {
      if (!v.is_string()) return nullptr;
      return engine.find(v.get<std::string>());
    };
  }
  void TearDown() override { log::setStderr(true); }
  using path = std::filesystem::path;

  // Declared before context and so destroyed after it: context holds a pointer to this engine's
  // resources and a lambda that searches it.
  Engine engine;
  GameObject* withRecorder = nullptr;
  GameObject* plain = nullptr;
  FieldContext context;
};

TEST_P(Fields, ReadFromSceneData) {
  const FieldCase& c = GetParam();
  // No engine object is attached; setting a field needs just the instance, the JSON value and the
  // context.
  Everything e;
  const FieldInfo* f = Everything::staticType().findField(c.field);
  ASSERT_NE(f, nullptr) << c.field;
  std::string err = f->set(e, nlohmann::json::parse(c.json), context);
  if (*c.error == 0)
    EXPECT_EQ(err, "") << c.field << " = " << c.json;
  else
    EXPECT_NE(err.find(c.error), std::string::npos) << c.field << " = " << c.json << " gave \"" << err << "\"";
}

// Several cases sit on either side of a limit: 3.0 is taken as an int while 3.5 is not, and a
// Vector2 refuses a third number while a Vector3 accepts two. List errors give the position
// counted from zero, so the bad value in [1, "x"] is "item 1".
INSTANTIATE_TEST_SUITE_P(
    Cases, Fields,
    ::testing::Values(FieldCase{"flag", "true", ""}, FieldCase{"flag", "1", ""}, FieldCase{"flag", "\"yes\"", "boolean"},
                      FieldCase{"count", "3", ""}, FieldCase{"count", "3.0", ""}, FieldCase{"count", "3.5", "integer"},
                      FieldCase{"count", "\"3\"", "integer"}, FieldCase{"mood", "1", ""},
                      FieldCase{"speed", "2", ""}, FieldCase{"speed", "null", "number"},
                      FieldCase{"title", "\"Tienda\"", ""}, FieldCase{"title", "5", "text"},
                      FieldCase{"tint", "[1, 0.5, 0]", ""}, FieldCase{"tint", "\"#FF8000\"", ""},
                      FieldCase{"tint", "\"#ff800080\"", ""}, FieldCase{"tint", "\"#GG0000\"", "colour"},
                      FieldCase{"tint", "[1, 2]", "colour"}, FieldCase{"size", "[3, 4]", ""},
                      FieldCase{"size", "[3, 4, 5]", "[x, y]"}, FieldCase{"where", "[1, 2]", ""},
                      FieldCase{"where", "[1, \"a\", 3]", "[x, y, z]"}, FieldCase{"numbers", "[1, 2, 3]", ""},
                      FieldCase{"numbers", "[1, \"x\"]", "item 1"}, FieldCase{"numbers", "4", "list"},
                      FieldCase{"switches", "[true, false]", ""}, FieldCase{"names", "[\"a\", \"b\"]", ""},
                      FieldCase{"target", "\"plain\"", ""}, FieldCase{"target", "null", ""},
                      FieldCase{"target", "\"nobody\"", "no object"}, FieldCase{"recorder", "\"withRecorder\"", ""},
                      FieldCase{"recorder", "\"plain\"", "no component"},
                      FieldCase{"picture", "\"Sprites/botones/botones#botones_12\"", ""},
                      FieldCase{"picture", "null", ""}, FieldCase{"picture", "7", "picture path"}));

TEST_F(Fields, ValuesLandInTheFields) {
  Everything e;
  auto set = [&](const char* name, const char* json) {
    return Everything::staticType().findField(name)->set(e, nlohmann::json::parse(json), context);
  };
  EXPECT_EQ(set("tint", "\"#FF800080\""), "");
  // Eight hex digits are read as red, green, blue, alpha: FF, 80, 00, 80 become 255, 128, 0, 128.
  EXPECT_EQ(e.tint, Color::fromBytes(255, 128, 0, 128));
  EXPECT_EQ(set("where", "[1, 2]"), "");
  EXPECT_EQ(e.where, (Vector3{1, 2, 0}));
  EXPECT_EQ(set("recorder", "\"withRecorder\""), "");
  EXPECT_EQ(e.recorder.get(), withRecorder->getComponent<Recorder>());
  EXPECT_EQ(set("picture", "\"Sprites/botones/botones#botones_12\""), "");
  EXPECT_EQ(e.picture->name, "botones_12");
  EXPECT_EQ(set("mood", "1"), "");
  EXPECT_EQ(e.mood, Mood::Happy);
  // A list with a bad item leaves the field as it was.
  e.numbers = {9};
  // The first item is valid and the second is not, so a setter that wrote items as it read them
  // would leave {1} here.
  EXPECT_NE(set("numbers", "[1, null]"), "");
  EXPECT_EQ(e.numbers, (std::vector<int>{9}));
}

TEST(Operations, CalledByNameWithCheckedArguments) {
  log::setStderr(false);
  Engine engine;
  GameObject* o = engine.createObject("ControlJuego");
  auto* e = o->addComponent<Everything>();
  const BehaviourType& type = Everything::staticType();
  ASSERT_NE(type.findOperation("ponerItem"), nullptr);
  EXPECT_EQ(type.findOperation("ponerItem")->params, (std::vector<ArgKind>{ArgKind::Int, ArgKind::String}));

  EXPECT_TRUE(e->call("abrir"));
  EXPECT_EQ(e->lastCall, "abrir");
  EXPECT_TRUE(e->call("ponerItem", {3, std::string("ojos")}));
  EXPECT_EQ(e->lastCall, "ponerItem 3 ojos");
  // A whole float reads as an int, an int as a float.
  EXPECT_TRUE(e->call("ponerItem", {4.0f, std::string("boca")}));
  EXPECT_EQ(e->lastCall, "ponerItem 4 boca");
  EXPECT_TRUE(e->call("elegir", {1, true}));
  EXPECT_EQ(e->lastCall, "elegir 1.000000 on");
  EXPECT_TRUE(e->call("seleccionar", {Ref<GameObject>(o)}));
  EXPECT_EQ(e->lastCall, "seleccionar ControlJuego");
  EXPECT_TRUE(e->call("seleccionar", {std::monostate{}}));
  EXPECT_EQ(e->lastCall, "seleccionar null");

  e->lastCall.clear();
  log::Capture capture;
  // 2.5 has a fraction, so it cannot become an int as 4.0 did. The calls after it fail for a
  // missing argument, for text where a number is due, and for a name not in the table.
  EXPECT_FALSE(e->call("ponerItem", {2.5f, std::string("ojos")}));
  EXPECT_FALSE(e->call("ponerItem", {3}));
  EXPECT_FALSE(e->call("elegir", {std::string("1"), true}));
  EXPECT_FALSE(e->call("volar"));
  EXPECT_EQ(e->lastCall, "") << "nothing runs when the arguments do not fit";
  EXPECT_TRUE(capture.contains("volar"));
  EXPECT_TRUE(capture.contains("do not fit"));

  // The same two kinds of value in the other order are refused: arguments are matched by position.
  EXPECT_TRUE(type.findOperation("ponerItem")->accepts({1, std::string("x")}));
  EXPECT_FALSE(type.findOperation("ponerItem")->accepts({std::string("x"), 1}));
  log::setStderr(true);
}

TEST(Registry, TypesAreFoundByNameOnceRegistered) {
  registerBehaviour<Everything>();
  registerBehaviour<Everything>();  // twice is harmless
  EXPECT_EQ(BehaviourRegistry::find("Everything"), &Everything::staticType());
  EXPECT_EQ(BehaviourRegistry::find("Nothing"), nullptr);
  // The cast shows that create() builds the registered type itself and not just a Behaviour.
  auto made = BehaviourRegistry::find("Everything")->create();
  EXPECT_NE(dynamic_cast<Everything*>(made.get()), nullptr);
}

}  // namespace
}  // namespace lf::test
