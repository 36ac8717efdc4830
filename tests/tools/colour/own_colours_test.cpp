// The player's own colours and the picker: adding and removing keeps the
// swatches, their removal copies, the picker's list and the store in step;
// fixed swatches cannot be removed; the picker's sliders, its hexadecimal
// field and the marker reading the gradient.

#include <gtest/gtest.h>

#include "data/manager/manejador_datos.h"
#include "platform/core/resources.h"
#include "platform/services/log.h"
#include "platform/store/memory_store.h"
#include "platform/ui/layout.h"
#include "tools/colour/borrar_color.h"
#include "tools/colour/color_controller.h"
#include "tools/colour/color_picker_v.h"
#include "tools/colour/colour_math.h"
#include "tools/colour/drag_color.h"
#include "tools/registro_tools.h"

namespace lf {
namespace {

// Both colours are whole 8-bit values, so rounding on the way into the store leaves them unchanged
// and they can be compared exactly.
const Color kPink = Color::fromBytes(255, 150, 244);
const Color kBlue = Color::fromBytes(150, 169, 255);

// A colour lives in five places: the store, the strip, the removal list and the picker's two
// lists. add() and the removal calls change them, and expectInStep() checks that they still agree.
class OwnColoursTest : public ::testing::Test {
 protected:
  MemoryStore store;
  // Built from the store, so it has to be declared after it. Both are outside the scene, which
  // lets a test rebuild the scene over the same stored colours.
  ManejadorDatos datos{store};
  Engine engine;
  log::Capture log;
  ColorPickerV* picker = nullptr;
  GameObject* strip = nullptr;
  GameObject* list = nullptr;
  GameObject* pickerPanel = nullptr;
  colorController* fixed = nullptr;

  void SetUp() override {
    log::setStderr(false);
    registerToolsBehaviours();
  }

  // The colour panel's strip (the picker's button, a marker and one fixed
  // swatch), the picker panel with its list, and the picker's controller.
  void build() {
    Engine::BuildScope scope(engine);
    GameObject* swatchTemplate = engine.createTemplate("MuestraColor");
    swatchTemplate->addComponent<Image>();
    swatchTemplate->addComponent<colorController>()->imgColor = swatchTemplate->getComponent<Image>();
    GameObject* copyTemplate = engine.createTemplate("BorrarMuestraColor");
    copyTemplate->addComponent<Image>();
    copyTemplate->addComponent<BorrarColor>();
    strip = engine.createObject("MuestrasColores");
    // Three columns for the strip's three permanent children: button, marker and fixed swatch.
    // Each own colour adds one.
    strip->addComponent<GridLayoutGroup>()->constraintCount = 3;
    engine.createObject("BotonSelectorColor", strip);
    engine.createObject("MisColores", strip);
    GameObject* f = engine.createObject("Color0", strip);
    f->addComponent<Image>()->color = kBlue;
    fixed = f->addComponent<colorController>();
    fixed->imgColor = f->getComponent<Image>();
    GameObject* canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
    pickerPanel = engine.createObject("SelectorColor", canvas);
    pickerPanel->setTag("ColorPicker");
    // The picker starts closed. Own swatches can be removed only while this panel is active, so
    // the removal tests that press them open it first.
    pickerPanel->setActive(false);
    list = engine.createObject("Propios", pickerPanel);
    picker = engine.createObject("colorPickerHandler")->addComponent<ColorPickerV>();
    picker->colorShow = engine.createObject("Muestra", pickerPanel)->addComponent<Image>();
    picker->prefab_color = swatchTemplate;
    picker->prefabBorrar_color = copyTemplate;
    picker->panel_color = strip;
    picker->panelColores = list;
    picker->panelColor = pickerPanel;
    picker->inputColor = engine.createObject("CampoColor", pickerPanel)->addComponent<InputField>();
    picker->textformat = engine.createObject("TextoFormato", pickerPanel)->addComponent<Text>();
    picker->slider_sat = engine.createObject("SliderSaturacion", pickerPanel)->addComponent<Slider>();
    // Despite its field name this slider darkens the colour; the marker test expects its effect on
    // red, green and blue, with alpha left at 1.
    picker->slider_Opacidad = engine.createObject("SliderBrillo", pickerPanel)->addComponent<Slider>();
  }
  void start() {
    build();
    engine.frame(0.02f);
  }
  // Adds by the player's route: addColor() takes what the preview shows. The frame then lets the
  // new objects settle before they are counted.
  void add(Color c) {
    picker->colorShow->setColor(c);
    picker->addColor();
    engine.frame(0.02f);
  }
  // Own swatches in strip order.
  std::vector<GameObject*> swatches() {
    std::vector<GameObject*> out;
    // The button and the marker have no colorController, and the fixed swatch is not propio, so
    // all three are skipped.
    for (GameObject* o : strip->children())
      if (auto* c = o->getComponent<colorController>(); c && c->propio) out.push_back(o);
    return out;
  }
  std::vector<Color> colours(const std::vector<GameObject*>& objects) {
    std::vector<Color> out;
    for (GameObject* o : objects) out.push_back(o->getComponent<Image>()->color);
    return out;
  }
  int gridCount() { return strip->getComponent<GridLayoutGroup>()->constraintCount; }
  // Takes the colours in stored order, oldest first, which is the reverse of the order in the
  // strip.
  void expectInStep(const std::vector<Color>& stored) {
    EXPECT_EQ(datos.ObtenerColores(), stored);
    EXPECT_EQ(swatches().size(), stored.size());
    EXPECT_EQ(list->childCount(), int(stored.size()));
    EXPECT_EQ(picker->btnColores.size(), stored.size());
    EXPECT_EQ(picker->removalCopies.size(), stored.size());
    for (const auto& ref : picker->btnColores) EXPECT_NE(ref.get(), nullptr) << "no swatch left dangling";
    EXPECT_EQ(gridCount(), 3 + int(stored.size())) << "the strip's grid holds one column a swatch";
  }
};

TEST_F(OwnColoursTest, AddedColoursAreStoredAtEightBitsAndComeBackOnTheNextRun) {
  start();
  add({0.5f, 0.25f, 1.2f, 1});
  add(kPink);
  // 0.5 * 255 = 127.5 is kept as 128 / 255, 0.25 * 255 = 63.75 as 64 / 255, and 1.2 is clamped to
  // 1.
  const Color rounded{colour::toByte(0.5f), colour::toByte(0.25f), 1, 1};
  expectInStep({rounded, kPink});
  // The newest swatch goes to the third place of the strip, before older ones.
  EXPECT_EQ(strip->child(2), swatches()[0]);
  EXPECT_EQ(colours(swatches()), (std::vector<Color>{kPink, rounded}));

  // A new run: the scene is built afresh from what is stored.
  engine.destroy(strip);
  engine.destroy(pickerPanel);
  engine.destroy(&picker->gameObject());
  // The frame completes the destruction before start() builds new objects and overwrites the
  // fixture's pointers. The store is untouched, so the swatches that return can come only from it.
  engine.frame(0.02f);
  start();
  expectInStep({rounded, kPink});
}

TEST_F(OwnColoursTest, AColourAddedTwiceMakesTwoSwatchesAndARemovalTakesOnlyOne) {
  start();
  add(kPink);
  add(kBlue);
  add(kPink);
  expectInStep({kPink, kBlue, kPink});
  // Of two equal pinks the one stored first goes: pink, blue, pink becomes blue, pink.
  picker->borrarColor(kPink);
  engine.frame(0.02f);
  expectInStep({kBlue, kPink});
  // A colour differing in one channel removes nothing.
  Color near = kBlue;
  // The difference is far below one 8-bit step, about 0.0039, so it would vanish on rounding. The
  // removal must compare the channels as they are.
  near.g += 1e-4f;
  picker->borrarColor(near);
  engine.frame(0.02f);
  expectInStep({kBlue, kPink});
}

TEST_F(OwnColoursTest, RemovingThroughTheCopyOrTheSwatchTakesTheWholeColour) {
  start();
  add(kPink);
  add(kPink);
  add(kBlue);
  // With the panel closed, pressing an own swatch would not remove it.
  pickerPanel->setActive(true);
  // The removal copy of the second pink.
  list->child(1)->getComponent<BorrarColor>()->borrarColor();
  engine.frame(0.02f);
  expectInStep({kPink, kBlue});
  // A swatch pressed while the picker is open removes its own colour.
  GameObject* blue = swatches()[0];
  // The newest swatch comes first in the strip, so index 0 is the blue added last.
  ASSERT_EQ(blue->getComponent<Image>()->color, kBlue);
  blue->getComponent<colorController>()->AplicarColor();
  engine.frame(0.02f);
  expectInStep({kPink});
  // The last copy still removes the last pink, and nothing after it.
  list->child(0)->getComponent<BorrarColor>()->borrarColor();
  engine.frame(0.02f);
  expectInStep({});
  // Removing a colour from empty lists must change nothing.
  picker->borrarColor(kPink);
  expectInStep({});
}

TEST_F(OwnColoursTest, AFixedSwatchIsNeverRemovedItOffersItsColourToThePicker) {
  start();
  add(kPink);
  pickerPanel->setActive(true);
  // With the picker open, pressing a fixed swatch copies its colour to the preview and the text
  // field; the explicit removal that follows must be refused.
  fixed->AplicarColor();
  fixed->BorrarColor();
  engine.frame(0.02f);
  EXPECT_FALSE(fixed->isDestroying());
  EXPECT_EQ(strip->findChild("Color0"), &fixed->gameObject());
  expectInStep({kPink});
  EXPECT_EQ(picker->colorShow->color, kBlue);
  // 150 is 96 and 169 is A9 in hexadecimal, followed by full blue and full alpha.
  EXPECT_EQ(picker->inputColor->text, "96A9FFFF");
  // With the picker closed a swatch never removes anything.
  pickerPanel->setActive(false);
  swatches()[0]->getComponent<colorController>()->BorrarColor();
  engine.frame(0.02f);
  expectInStep({kPink});
}

TEST_F(OwnColoursTest, TheHexadecimalFieldTakesGoodTextAndRefusesBadText) {
  start();
  picker->colorShow->setColor(kBlue);
  struct Case {
    const char* text;
    Color preview;
    const char* message;
  };
  // The rows depend on their order. Bad text must leave the preview of the row before, so "12345"
  // still expects red and "zz" still expects green, and a good text after a bad one must clear the
  // message.
  for (const Case& c :
       {Case{"F00", Color::fromBytes(255, 0, 0), ""}, Case{"12345", Color::fromBytes(255, 0, 0), "INCORRECT FORMAT"},
        Case{"F008", Color::fromBytes(255, 0, 0, 0x88), ""}, Case{"#00FF00", Color::fromBytes(0, 255, 0), ""},
        Case{"zz", Color::fromBytes(0, 255, 0), "INCORRECT FORMAT"}}) {
    picker->inputColor->setText(c.text, false);
    picker->tryTextColor();
    EXPECT_EQ(picker->colorShow->color, c.preview) << c.text;
    EXPECT_EQ(picker->textformat->text, c.message) << c.text;
  }
  // The field still holds "zz"; it is rewritten from the preview, with alpha written out.
  picker->putColorText();
  EXPECT_EQ(picker->inputColor->text, "00FF00FF");
}

// The marker over a two-by-two gradient: red, green on the bottom row, blue,
// white on top, laid out 100 x 100 units beside the marker as the scene does.
class MarkerTest : public OwnColoursTest {
 protected:
  DragColor* marker = nullptr;
  void makeMarker() {
    // No frame is run here, so a test that needs the start step runs one itself.
    build();
    Engine::BuildScope scope(engine);
    auto pixels = std::make_shared<PixelImage>();
    pixels->width = pixels->height = 2;
    // Four bytes a pixel, top row first: blue and white, then red and green. Marker positions
    // count upwards, so reading a pixel has to flip the row.
    pixels->rgba = {0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255};
    GameObject* holder = engine.createObject("Selector", pickerPanel);
    holder->ensureRect().sizeDelta = {0, 0};
    GameObject* g = engine.createObject("Gradiente", holder);
    g->ensureRect().sizeDelta = {100, 100};
    // The gradient's centre sits off the holder's origin. The marker shares that parent, so the
    // tests add this offset to their positions.
    g->setLocalPosition({-100 / 14.0f, -100 / 14.0f, 0});
    g->addComponent<Image>()->sprite = makeSprite("gradiente", pixels);
    GameObject* area = engine.createObject("AreaGradiente", holder);
    area->ensureRect().sizeDelta = {100, 100};
    area->rect()->pivot = {0, 0};
    GameObject* m = engine.createObject("Marcador", holder);
    m->ensureRect().sizeDelta = {30, 30};
    marker = m->addComponent<DragColor>();
    marker->panel = area;
    marker->gradient = g->getComponent<Image>();
    marker->colorShow = picker->colorShow;
    picker->dragColor = marker;
  }
  // Places the marker by its local position, has it read the gradient and returns the preview,
  // which includes any darkening and boost set by the sliders.
  Color at(float x, float y) {
    marker->gameObject().setLocalPosition({x, y, 0});
    marker->changeColor();
    return picker->colorShow->color;
  }
};

TEST_F(MarkerTest, ReadsThePixelUnderItClampedToThePicture) {
  makeMarker();
  const float o = -100 / 14.0f;  // the gradient's centre
  // Each pixel covers 50 x 50 units, so 25 units from the centre on both axes is the middle of a
  // pixel.
  EXPECT_EQ(at(o - 25, o - 25), Color::fromBytes(255, 0, 0));
  EXPECT_EQ(at(o + 25, o - 25), Color::fromBytes(0, 255, 0));
  EXPECT_EQ(at(o - 25, o + 25), Color::fromBytes(0, 0, 255));
  EXPECT_EQ(at(o + 25, o + 25), Color::fromBytes(255, 255, 255));
  EXPECT_EQ(at(o - 500, o + 500), Color::fromBytes(0, 0, 255)) << "far outside: the nearest corner";
  EXPECT_EQ(picker->inputColor->text, "0000FFFF");
}

TEST_F(MarkerTest, TheSlidersDarkenAndSaturateFromWhiteNotFromBlack) {
  makeMarker();
  // Runs the start step before the sliders are used.
  engine.frame(0.02f);
  const float o = -100 / 14.0f;
  at(o - 25, o - 25);  // red
  // The first saturation change keeps the colour (the darkening factor starts at white).
  picker->slider_sat->setValue(0.5f, false);
  picker->changeSaturation();
  // Red is already fully saturated, so the boost cannot change it, whereas a darkening factor
  // starting at black would turn it black.
  EXPECT_EQ(picker->colorShow->color, Color::fromBytes(255, 0, 0));
  picker->slider_Opacidad->setValue(0.5f, false);
  picker->changeOpacidad();
  EXPECT_EQ(picker->colorShow->color, Color::fromBytes(128, 0, 0));
  // The slider's value is kept as a grey factor with alpha 1, so multiplying by it darkens without
  // changing opacity.
  EXPECT_EQ(marker->colorOpaco, (Color{0.5f, 0.5f, 0.5f, 1}));
  // White times 0.5 is 0.5, or 128. A boost of 0.5 lowers the smaller channels to 0.5 * (1 - 0.5)
  // = 0.25, or 64, and a grey's hue of 0 is red, so red stays at 128.
  EXPECT_EQ(at(o + 25, o + 25), Color::fromBytes(128, 64, 64)) << "white darkened, then the boost tints it";
  picker->slider_sat->setValue(0, false);
  picker->changeSaturation();
  EXPECT_EQ(at(o + 25, o + 25), Color::fromBytes(128, 128, 128)) << "the marker darkens what it reads";
}

TEST_F(MarkerTest, StaysWithinTheGradientsLimits) {
  makeMarker();
  pickerPanel->setActive(true);
  // The panel is shown and laid out before the first frame, so the marker starts with final sizes
  // to take its limits from.
  layoutScene(engine);  // the front-end's settle step
  engine.frame(0.02f);
  EXPECT_FLOAT_EQ(marker->xLimMin, 0);
  EXPECT_FLOAT_EQ(marker->xLinMax, 100);
  // Across, the marker may use the area's whole width of 100; upwards it stays 10 units inside
  // each end.
  EXPECT_FLOAT_EQ(marker->yLimMin, 10);
  EXPECT_FLOAT_EQ(marker->yLimMax, 90);
}

}  // namespace
}  // namespace lf
