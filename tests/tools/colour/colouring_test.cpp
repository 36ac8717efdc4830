// The colour tools on a hand-built character: which picture a swatch and the
// opacity slider change for each kind of part and layer, the layer toggles
// moving back to the first layer, and nothing without an open part panel.

#include <gtest/gtest.h>

#include <map>

#include "platform/services/log.h"
#include "tools/colour/color_controller.h"
#include "tools/colour/example_color_receiver.h"
#include "tools/colour/opacidad.h"
#include "tools/colour/opacity_label.h"
#include "tools/colour/part_colouring.h"
#include "tools/colour/part_lookup.h"
#include "tools/colour/seleccionador_capa.h"
#include "tools/registro_tools.h"

namespace lf {
namespace {

// The colour each layer starts with. changed() reports whatever differs from it, so a test colour
// equal to opaque white would go unnoticed.
const Color kBefore{1, 1, 1, 1};
// The alpha is deliberately not 255, so a tool that copied only red, green and blue would fail the
// comparison. It is 200 / 255, about 0.784.
const Color kPaint = Color::fromBytes(237, 20, 95, 200);

// SetUp() builds the character, the two layer toggles, one swatch and the opacity slider. A test
// then empties layers with empty(), picks part and layer with open(), calls a tool and reads the
// result through changed() or image().
class ColouringTest : public ::testing::Test {
 protected:
  Engine engine;
  log::Capture log;
  GameObject* character = nullptr;
  // Created by the first open(), so a test that does not call it runs with no part panel in the
  // scene.
  GameObject* panel = nullptr;
  SeleccionadorCapa* layers = nullptr;
  colorController* swatch = nullptr;
  Opacidad* opacity = nullptr;
  SpritePtr picture = std::make_shared<Sprite>(Sprite{"picture"});
  // empty() puts this sprite on a layer. The tables expect the tools to treat a layer showing it
  // as having no picture of its own.
  SpritePtr mascara = std::make_shared<Sprite>(Sprite{"mascara"});

  void SetUp() override {
    log::setStderr(false);
    registerToolsBehaviours();
    Engine::BuildScope scope(engine);
    character = engine.createObject("Personaje");
    for (const char* l : {"cuerpo", "manos", "sueter", "orejas", "cabelloFrente", "cabelloAtras", "falda", "ojos"})
      layer(l, character);
    // Three shapes of part matter here: the sweater's first layer is a child and its second is the
    // part's own picture, the hands have a child for each layer, and the hair, ears and skirt have
    // no children. The parts must exist before their children are attached.
    layer("cuerpo_1", part("cuerpo"));
    layer("sueter_0", part("sueter"));
    layer("manos_0", part("manos"));
    layer("manos_1", part("manos"));
    // The editor's layer registry: "_0" names are children of their part.
    tools::setPartFinder([this](std::string_view name) -> GameObject* {
      std::string n(name);
      // The length check requires a part name in front of the suffix. "sueter_0" is cut to
      // "sueter" and the child is looked up there; "cabelloFrente_0" finds its part but no child,
      // so the finder returns null.
      if (n.size() > 2 && n.ends_with("_0")) {
        GameObject* p = character->findChild(n.substr(0, n.size() - 2));
        return p ? p->findChild(n) : nullptr;
      }
      return character->findChild(n);
    });
    GameObject* toggles = engine.createObject("CapasColor");
    auto* group = toggles->addComponent<ToggleGroup>();
    layers = engine.createObject("Capas")->addComponent<SeleccionadorCapa>();
    // The first toggle starts on, so the chosen layer is 0 until open() picks another.
    layers->btn1 = toggle("Capa1", toggles, group, true);
    layers->btn2 = toggle("Capa2", toggles, group, false);
    GameObject* s = engine.createObject("Muestra");
    s->addComponent<Image>()->color = kPaint;
    swatch = s->addComponent<colorController>();
    opacity = engine.createObject("PanelOpacidad")->addComponent<Opacidad>();
    opacity->slider_Opacidad = engine.createObject("Slider")->addComponent<Slider>();
  }
  // The finder captures this fixture and is held by the tools, outside it. Without the reset it
  // would outlive the fixture and point at a destroyed object.
  void TearDown() override { tools::setPartFinder({}); }

  GameObject* layer(const char* name, GameObject* parent) {
    GameObject* o = engine.createObject(name, parent);
    Image* i = o->addComponent<Image>();
    i->sprite = picture;
    i->color = kBefore;
    return o;
  }
  Toggle* toggle(const char* name, GameObject* parent, ToggleGroup* group, bool on) {
    Toggle* t = engine.createObject(name, parent)->addComponent<Toggle>();
    t->group = group;
    t->isOn = on;
    return t;
  }
  GameObject* part(const std::string& path) { return character->findChild(path); }
  Image* image(const std::string& path) { return part(path)->getComponent<Image>(); }
  void empty(const std::string& path) { image(path)->sprite = mascara; }
  // Names the open part as the tools read it: an object tagged "panel" whose name is "PANEL" plus
  // the category. The one panel is renamed on each call, so two parts are not open at once. A
  // layer number other than 0 picks the second toggle.
  void open(const std::string& category, int layerNumber) {
    if (!panel) {
      panel = engine.createObject("PANEL");
      panel->setTag("panel");
    }
    panel->setName("PANEL" + category);
    (layerNumber == 0 ? layers->btn1 : layers->btn2)->setIsOn(true);
  }
  // The layers (paths under the character) whose colour changed.
  std::vector<std::string> changed() {
    // The result follows the order of the subtree, which is creation order here, and the expected
    // lists are written in that same order.
    std::vector<std::string> out;
    for (GameObject* o : character->subtree())
      if (Image* i = o->getComponent<Image>(); i && !(i->color == kBefore)) {
        std::string path = o->name();
        // Only the direct parent's name is put in front, which is enough for a tree two levels
        // deep: "sueter_0" becomes "sueter/sueter_0", a path that image() can look up again.
        if (o->parent() != character) path = o->parent()->name() + "/" + path;
        out.push_back(path);
      }
    return out;
  }
};

// One press of the swatch: the category and layer chosen, the layers emptied beforehand, the
// complete list of layers that may change, and whether the toggles must end on the first layer.
struct ColourCase {
  const char* name;
  const char* category;
  int layer;
  std::vector<const char*> emptyLayers;
  std::vector<std::string> coloured;
  bool backToFirst;
};

class ColourTargets : public ColouringTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourTargets, ASwatchColoursTheChosenLayer) {
  const ColourCase& c = GetParam();
  // The first frame runs the components' start step before the scene is altered and the tool is
  // called.
  engine.frame(0.02f);
  for (const char* e : c.emptyLayers) empty(e);
  open(c.category, c.layer);
  swatch->AplicarColor();
  // Comparing the whole list also proves that no other layer was touched.
  EXPECT_EQ(changed(), c.coloured);
  for (const std::string& path : c.coloured) EXPECT_EQ(image(path)->color, kPaint) << "alpha included";
  EXPECT_EQ(layers->obtenerNum(), c.backToFirst ? 0 : c.layer);
}

// With the body open, layer 0 is the whole skin, four pictures, and layer 1 the body alone. In
// "sweaterNoSecond" the second layer, "sueter" itself, is empty, so the colour falls to "sueter_0"
// and the toggles return to 0. When both hand layers are empty nothing is coloured and the toggles
// stay on layer 1.
INSTANTIATE_TEST_SUITE_P(
    Parts, ColourTargets,
    ::testing::Values(ColourCase{"skin", "cuerpo", 0, {}, {"cuerpo", "manos", "sueter", "orejas"}, false},
                      ColourCase{"bodyAlone", "cuerpo", 1, {}, {"cuerpo"}, false},
                      ColourCase{
                          "noBodyIsSkin", "cuerpo", 1, {"cuerpo"}, {"cuerpo", "manos", "sueter", "orejas"}, true},
                      ColourCase{"singleLayer", "cabelloFrente", 1, {}, {"cabelloFrente"}, true},
                      // A part drawn in one picture has no "_0" child: its own picture takes the colour.
                      ColourCase{"noFirstChild", "orejas", 0, {}, {"orejas"}, false},
                      ColourCase{"sweaterFirst", "sueter", 0, {}, {"sueter/sueter_0"}, false},
                      ColourCase{"sweaterSecond", "sueter", 1, {}, {"sueter"}, false},
                      ColourCase{"sweaterNoSecond", "sueter", 1, {"sueter"}, {"sueter/sueter_0"}, true},
                      ColourCase{"handsSecond", "manos", 1, {}, {"manos/manos_1"}, false},
                      ColourCase{"handsFirst", "manos", 0, {}, {"manos/manos_0"}, false},
                      ColourCase{"handsEmptySecond", "manos", 1, {"manos/manos_1"}, {"manos/manos_0"}, true},
                      ColourCase{"handsBothEmpty", "manos", 1, {"manos/manos_1", "manos/manos_0"}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColouringTest, NothingChangesWithoutAnOpenPartPanel) {
  engine.frame(0.02f);
  swatch->AplicarColor();
  opacity->slider_Opacidad->setValue(0.3f, false);
  opacity->cambiarOpacidad();
  EXPECT_TRUE(changed().empty());
  // The slider's tool must also hold on to no picture, since none was chosen.
  EXPECT_EQ(opacity->activeImg.get(), nullptr);
}

TEST_F(ColouringTest, HandsWithoutSubLayersColourTheirOwnPicture) {
  engine.frame(0.02f);
  engine.destroy(part("manos/manos_0"));
  engine.destroy(part("manos/manos_1"));
  // Destruction is completed here, before the swatch is pressed; otherwise the sub-layers could
  // still be found and take the colour.
  engine.flushDestroyed();
  open("manos", 1);
  swatch->AplicarColor();
  EXPECT_EQ(changed(), std::vector<std::string>{"manos"});
  // Layer 1 was chosen, but with a single picture left the toggles go back to the first.
  EXPECT_EQ(layers->obtenerNum(), 0);
}

// Like the swatch's table, but the slider changes a single picture, so there is one target instead
// of a list.
struct OpacityCase {
  const char* name;
  const char* category;
  int layer;
  std::vector<const char*> emptyLayers;
  const char* target;
  bool backToFirst;
};

class OpacityTargets : public ColouringTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(OpacityTargets, TheSliderSetsTheChosenLayersAlphaOnly) {
  const OpacityCase& c = GetParam();
  engine.frame(0.02f);
  for (const char* e : c.emptyLayers) empty(e);
  // A colour other than the starting white, with three different channels, shows that the slider
  // leaves red, green and blue as they were.
  image(c.target)->color = Color::fromBytes(10, 20, 30);
  open(c.category, c.layer);
  opacity->slider_Opacidad->setValue(0.25f, false);
  opacity->cambiarOpacidad();
  EXPECT_EQ(image(c.target)->color, (Color{10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 0.25f}));
  EXPECT_EQ(opacity->activeImg.get(), image(c.target));
  EXPECT_EQ(layers->obtenerNum(), c.backToFirst ? 0 : c.layer);
  // The slider is moved away from 0.25 first; otherwise the check below would pass even if
  // leerOpacidad() did nothing.
  opacity->slider_Opacidad->setValue(1, false);
  opacity->leerOpacidad();
  EXPECT_FLOAT_EQ(opacity->slider_Opacidad->value, 0.25f) << "the slider shows the layer's opacity";
}

// The slider does not pick layers as the swatch does. For the hands, layer 0 is "manos_1" and
// layer 1 is "manos" itself, where a swatch colours "manos_0" and "manos_1". A part without
// sub-layers leaves the toggles on layer 1 here, while a swatch moves them back. Only an empty
// second layer returns to the first: "sueter" emptied gives "sueter_0".
INSTANTIATE_TEST_SUITE_P(
    Parts, OpacityTargets,
    ::testing::Values(OpacityCase{"bodyIsOneLayer", "cuerpo", 1, {}, "cuerpo", false},
                      // "cabelloAtras" has no "_0" sub-layer: its own picture.
                      OpacityCase{"specialWithoutSub", "cabelloAtras", 1, {}, "cabelloAtras", false},
                      OpacityCase{"handsFirstIsSecondPicture", "manos", 0, {}, "manos/manos_1", false},
                      OpacityCase{"handsSecond", "manos", 1, {}, "manos", false},
                      OpacityCase{"otherFirst", "sueter", 0, {}, "sueter/sueter_0", false},
                      OpacityCase{"otherEmptySecond", "sueter", 1, {"sueter"}, "sueter/sueter_0", true},
                      OpacityCase{"skirtWithoutSub", "falda", 0, {}, "falda", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The percentage under the opacity button shows the alpha the slider would
// change: it follows the slider, another part, another layer and a colour
// that carries its own alpha, and keeps its text while no part is open.
TEST_F(ColouringTest, TheOpacityLabelFollowsTheChosenLayersAlpha) {
  Text* label = engine.createObject("TextoOpacidad")->addComponent<Text>();
  label->setText("100%");
  label->gameObject().addComponent<OpacityLabel>();
  engine.frame(0.02f);
  EXPECT_EQ(label->text, "100%") << "no part open: as it was";

  open("cabelloFrente", 0);
  opacity->slider_Opacidad->setValue(0.5f, false);
  opacity->cambiarOpacidad();
  // The label catches up during a frame, so each change below is followed by one before the text
  // is read.
  engine.frame(0.02f);
  EXPECT_EQ(label->text, "50%");

  // Written straight to the picture, without the slider: 0.204 * 100 = 20.4 is shown as 20%.
  image("falda")->color.a = 0.204f;
  open("falda", 0);
  engine.frame(0.02f);
  EXPECT_EQ(label->text, "20%") << "another part";

  // The sweater's second layer is its own picture, untouched so far, so its alpha is still 1.
  open("sueter", 1);
  engine.frame(0.02f);
  EXPECT_EQ(label->text, "100%") << "another layer";

  // 200 / 255 is 78.4%, shown as 78%.
  swatch->AplicarColor();  // kPaint's alpha is 200 of 255
  engine.frame(0.02f);
  EXPECT_EQ(label->text, "78%");

  // The panel keeps its tag, but without the "PANEL" prefix its name no longer gives a part, so
  // the label must hold its last text.
  panel->setName("Otro");
  engine.frame(0.02f);
  EXPECT_EQ(label->text, "78%");
}

// The colour-wheel receiver: a hue, saturation, brightness and alpha shown at
// once on the open part's picture and kept; applying it puts it on the open
// part, on the pupils for the eyes; with no part open nothing changes.
TEST_F(ColouringTest, AWheelColourGoesToTheOpenPart) {
  ExampleColorReceiver* wheel = engine.createObject("Rueda")->addComponent<ExampleColorReceiver>();
  // The pupils exist only in this test; the shared character has just "ojos".
  layer("pupila", character);
  engine.frame(0.02f);
  wheel->OnColorChange(0.2f, 1, 1, 1);
  EXPECT_TRUE(changed().empty()) << "no part open";

  open("cabelloFrente", 0);
  wheel->OnColorChange(0, 1, 1, 1);
  EXPECT_EQ(image("cabelloFrente")->color, (Color{1, 0, 0, 1}));
  // Hue 2/3 is blue. With value 0.8 and saturation 0.5 the other two channels are 0.8 * (1 - 0.5)
  // = 0.4.
  wheel->OnColorChange(2.0f / 3, 0.5f, 0.8f, 0.5f);
  EXPECT_EQ(changed(), std::vector<std::string>{"cabelloFrente"});
  const Color blue = image("cabelloFrente")->color;
  EXPECT_NEAR(blue.r, 0.4f, 1e-4f);
  EXPECT_NEAR(blue.g, 0.4f, 1e-4f);
  EXPECT_NEAR(blue.b, 0.8f, 1e-4f);
  EXPECT_FLOAT_EQ(blue.a, 0.5f);

  open("ojos", 0);
  // No new wheel colour is sent after the part changes, so this applies the one kept from the
  // hair.
  wheel->AplicarColor();
  EXPECT_EQ(image("pupila")->color, blue) << "the eyes' colour goes to the pupils";
  EXPECT_EQ(image("ojos")->color, kBefore);
}

TEST(OpacityLabelText, WholePercentagesWithinRange) {
  // Rounding is to the nearest whole: 0.4 gives 0 and 0.6 gives 1, and 99.9 gives 100. Alphas
  // outside 0 to 1 are clamped, so 1.5 reads 100% and -0.2 reads 0%.
  const std::pair<float, const char*> cases[] = {{0, "0%"},        {0.004f, "0%"}, {0.006f, "1%"}, {0.5f, "50%"},
                                                 {0.999f, "100%"}, {1, "100%"},    {1.5f, "100%"}, {-0.2f, "0%"}};
  for (auto [alpha, text] : cases) EXPECT_EQ(OpacityLabel::percentText(alpha), text) << alpha;
}

TEST(SeleccionadorCapaInstance, WithoutOneInTheSceneABareOneReadsTheFirstLayer) {
  Engine engine;
  log::setStderr(false);
  registerToolsBehaviours();
  SeleccionadorCapa& bare = SeleccionadorCapa::Instance();
  EXPECT_EQ(bare.obtenerNum(), 0);
  bare.seleccionarSegundaCapa();  // no toggles: nothing happens
  EXPECT_EQ(bare.obtenerNum(), 0);
  // Asking again must return the same object rather than make another one.
  EXPECT_EQ(&SeleccionadorCapa::Instance(), &bare);
}

}  // namespace
}  // namespace lf
