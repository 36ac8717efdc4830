// The engine's components as scene data sets them: each setting lands in
// its own member, enum names map to their values, and references to
// components find them on the named object.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/animator.h"
#include "platform/core/audio.h"
#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/scenedata/component_kinds.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"

namespace lf::scenedata {
namespace {

// One row of the table below. The test pastes the component text into a small scene, loads it, and
// hands the loaded objects to check, so a new kind is covered by adding a row and leaving the test
// body alone.
struct KindCase {
  const char* label;
  // The text goes raw into a JSON array, so a row may hold several components separated by commas,
  // as the "canvas group and mask" row does.
  const char* component;  // one component, put on the object "Canvas/Subject"
  // Subject carries the component under test. Canvas is its parent, through which a check reaches
  // the siblings that references point to.
  std::function<void(GameObject& subject, GameObject& canvas)> check;
};

class ComponentKinds : public ::testing::TestWithParam<KindCase> {};

// Runs once per row with a fresh engine, so nothing set by one kind carries over to the next. The
// scene is built as text, loaded from memory, and must give no errors before the row's check looks
// at the objects.
TEST_P(ComponentKinds, SettingsLandInTheirMembers) {
  const KindCase& c = GetParam();
  // Logging to stderr is switched back on right after the load, ahead of the first assertion: a
  // failing ASSERT_TRUE returns from the test body at once and would skip a later restore.
  log::setStderr(false);
  Engine engine;
  SceneLoader loader({LF_TEST_ASSET_ROOT});
  // Label, Picture and Group are there as targets for references such as "Canvas/Picture"; a row
  // that refers to another object needs it added here. The first piece is wrapped in std::string
  // because two plain literals cannot be joined with +. The closing "]}]}]}" ends, in order, the
  // component list, Subject, the children, Canvas, the object list and the document.
  std::string text = std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [{"type": "Text"}]},
      {"name": "Picture", "components": [{"type": "Image"}]},
      {"name": "Group", "components": [{"type": "ToggleGroup", "allowSwitchOff": true}]},
      {"name": "Subject", "components": [)") + c.component + "]}]}]}";
  auto errors = loader.loadText(engine, text, "scenes/kinds.json");
  log::setStderr(true);
  std::string all;
  for (auto& e : errors) all += e.text() + "\n";
  // Stops here on a load error, so that check does not run on a half-loaded scene. The label is
  // printed because googletest names the rows by number only.
  ASSERT_TRUE(errors.empty()) << c.label << "\n" << all;
  // Canvas is the one top-level object in the text, hence index 0.
  GameObject* canvas = engine.roots()[0].get();
  c.check(*canvas->findChild("Subject"), *canvas);
}

// The checks dereference what getComponent returns without testing it, relying on the row's text
// having put that component on Subject.
INSTANTIATE_TEST_SUITE_P(
    Engine, ComponentKinds,
    ::testing::Values(
        KindCase{"image", R"({"type": "Image", "color": [0.5, 0.25, 1], "imageType": "Filled", "fillMethod": "Radial360",
                              "fillAmount": 0.3, "fillOrigin": 2, "fillClockwise": false, "preserveAspect": true,
                              "raycastTarget": false})",
                 [](GameObject& s, GameObject&) {
                   Image* i = s.getComponent<Image>();
                   // Three numbers are enough for a colour: the alpha left out becomes 1. The
                   // parts 0.5 and 0.25 are exact in binary, so plain equality works.
                   EXPECT_EQ(i->color, (Color{0.5f, 0.25f, 1, 1}));
                   EXPECT_EQ(i->type, ImageType::Filled);
                   EXPECT_EQ(i->fillMethod, FillMethod::Radial360);
                   // 0.3 has no exact binary form, so this comparison allows a few units in the
                   // last place.
                   EXPECT_FLOAT_EQ(i->fillAmount, 0.3f);
                   EXPECT_EQ(i->fillOrigin, 2);
                   EXPECT_FALSE(i->fillClockwise);
                   EXPECT_TRUE(i->preserveAspect);
                   EXPECT_FALSE(i->raycastTarget);
                 }},
        KindCase{"text", R"({"type": "Text", "text": "Hi", "fontSize": 30, "fontStyle": "BoldItalic",
                             "alignment": "LowerRight", "lineSpacing": 1.5, "wrap": false, "bestFit": true,
                             "bestFitMinSize": 12, "bestFitMaxSize": 50, "outline": true,
                             "outlineColor": "#00ff00", "outlineDistance": [2, -2], "shadow": true})",
                 [](GameObject& s, GameObject&) {
                   Text* t = s.getComponent<Text>();
                   EXPECT_EQ(t->text, "Hi");
                   EXPECT_EQ(t->fontSize, 30);
                   EXPECT_EQ(t->fontStyle, FontStyle::BoldItalic);
                   EXPECT_EQ(t->alignment, TextAlignment::LowerRight);
                   EXPECT_FLOAT_EQ(t->lineSpacing, 1.5f);
                   EXPECT_FALSE(t->wrap);
                   EXPECT_TRUE(t->bestFit);
                   EXPECT_EQ(t->bestFitMinSize, 12);
                   EXPECT_EQ(t->bestFitMaxSize, 50);
                   EXPECT_TRUE(t->outline);
                   // The text form has two hex digits per channel: 00 gives 0, ff gives 255/255 =
                   // 1, and the missing alpha again becomes 1.
                   EXPECT_EQ(t->outlineColor, (Color{0, 1, 0, 1}));
                   EXPECT_EQ(t->outlineDistance, (Vector2{2, -2}));
                   EXPECT_TRUE(t->shadow);
                 }},
        KindCase{"button", R"({"type": "Button", "interactable": false, "targetGraphic": "Canvas/Picture",
                               "pressedColor": "#808080"})",
                 [](GameObject& s, GameObject& canvas) {
                   Button* b = s.getComponent<Button>();
                   EXPECT_FALSE(b->interactable);
                   // The path names an object, but this member refers to the Image component on
                   // it.
                   EXPECT_EQ(b->targetGraphic.get(), canvas.findChild("Picture")->getComponent<Image>());
                   // Hex 80 is 128, and 128/255 is about 0.502, not one half, so the expected
                   // value is written as the division.
                   EXPECT_NEAR(b->pressedColor.r, 128 / 255.0f, 1e-6);
                 }},
        KindCase{"input field", R"({"type": "InputField", "text": "Luna", "characterLimit": 12,
                                    "contentType": "Name", "placeholder": "Canvas/Picture",
                                    "textComponent": "Canvas/Label"})",
                 [](GameObject& s, GameObject& canvas) {
                   InputField* f = s.getComponent<InputField>();
                   EXPECT_EQ(f->text, "Luna");
                   EXPECT_EQ(f->characterLimit, 12);
                   EXPECT_EQ(f->contentType, InputContentType::Name);
                   // Here the same kind of path yields the object itself, not one of its
                   // components.
                   EXPECT_EQ(f->placeholder.get(), canvas.findChild("Picture"));
                   // This one needs a Text, which is why it points to Label: Picture carries only
                   // an Image.
                   EXPECT_EQ(f->textComponent.get(), canvas.findChild("Label")->getComponent<Text>());
                 }},
        KindCase{"slider", R"({"type": "Slider", "minValue": 1, "maxValue": 5, "value": 3, "wholeNumbers": true,
                               "direction": "BottomToTop", "fillRect": "Canvas/Picture"})",
                 [](GameObject& s, GameObject& canvas) {
                   Slider* sl = s.getComponent<Slider>();
                   EXPECT_FLOAT_EQ(sl->minValue, 1);
                   EXPECT_FLOAT_EQ(sl->maxValue, 5);
                   // 3 is a whole number between 1 and 5, so neither the limits nor wholeNumbers
                   // give a reason to alter it.
                   EXPECT_FLOAT_EQ(sl->value, 3);
                   EXPECT_TRUE(sl->wholeNumbers);
                   EXPECT_EQ(sl->direction, SliderDirection::BottomToTop);
                   EXPECT_EQ(sl->fillRect.get(), canvas.findChild("Picture"));
                 }},
        KindCase{"toggle in a group", R"({"type": "Toggle", "isOn": true, "group": "Canvas/Group",
                                          "graphic": "Canvas/Picture"})",
                 [](GameObject& s, GameObject& canvas) {
                   Toggle* t = s.getComponent<Toggle>();
                   EXPECT_TRUE(t->isOn);
                   EXPECT_EQ(t->group.get(), canvas.findChild("Group")->getComponent<ToggleGroup>());
                   // Read through the reference: the flag was set on Group in the shared scene,
                   // not in this row.
                   EXPECT_TRUE(t->group->allowSwitchOff);
                   EXPECT_EQ(t->graphic.get(), canvas.findChild("Picture"));
                 }},
        KindCase{"dropdown", R"({"type": "Dropdown", "options": ["Español", {"text": "English"}], "value": 1,
                                 "captionText": "Canvas/Label"})",
                 [](GameObject& s, GameObject& canvas) {
                   Dropdown* d = s.getComponent<Dropdown>();
                   // The two options are written in both accepted forms, a bare string and an
                   // object with "text". The size is asserted first because a failure leaves the
                   // check before the indexing below.
                   ASSERT_EQ(d->options.size(), 2u);
                   EXPECT_EQ(d->options[0].text, "Español");
                   EXPECT_EQ(d->options[1].text, "English");
                   EXPECT_EQ(d->value, 1);
                   EXPECT_EQ(d->captionText.get(), canvas.findChild("Label")->getComponent<Text>());
                 }},
        KindCase{"scroll view", R"({"type": "ScrollRect", "content": "Canvas/Picture", "horizontal": false,
                                    "normalizedPosition": [0, 0.5], "scrollSensitivity": 2})",
                 [](GameObject& s, GameObject& canvas) {
                   ScrollRect* r = s.getComponent<ScrollRect>();
                   EXPECT_EQ(r->content.get(), canvas.findChild("Picture"));
                   EXPECT_FALSE(r->horizontal);
                   // The row does not mention vertical, so this shows that switching horizontal
                   // off leaves the other direction on.
                   EXPECT_TRUE(r->vertical);
                   EXPECT_EQ(r->normalizedPosition, (Vector2{0, 0.5f}));
                   EXPECT_FLOAT_EQ(r->scrollSensitivity, 2);
                 }},
        KindCase{"grid", R"({"type": "GridLayoutGroup", "cellSize": [150, 200], "spacing": [10, 20],
                             "paddingTop": 30, "startCorner": "LowerRight", "startAxis": "Vertical",
                             "childAlignment": "MiddleCenter", "constraint": "FixedColumnCount",
                             "constraintCount": 4})",
                 [](GameObject& s, GameObject&) {
                   GridLayoutGroup* g = s.getComponent<GridLayoutGroup>();
                   EXPECT_EQ(g->cellSize, (Vector2{150, 200}));
                   EXPECT_EQ(g->spacing, (Vector2{10, 20}));
                   EXPECT_FLOAT_EQ(g->paddingTop, 30);
                   // Only paddingTop is given; the left side must stay 0, so one side's padding
                   // does not spread to another.
                   EXPECT_FLOAT_EQ(g->paddingLeft, 0);
                   EXPECT_EQ(g->startCorner, GridCorner::LowerRight);
                   EXPECT_EQ(g->startAxis, GridAxis::Vertical);
                   // The grid shares the alignment enum with Text.
                   EXPECT_EQ(g->childAlignment, TextAlignment::MiddleCenter);
                   EXPECT_EQ(g->constraint, GridConstraint::FixedColumnCount);
                   EXPECT_EQ(g->constraintCount, 4);
                 }},
        KindCase{"canvas group and mask", R"({"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false},
                                              {"type": "Mask", "showMaskGraphic": false})",
                 [](GameObject& s, GameObject&) {
                   EXPECT_FLOAT_EQ(s.getComponent<CanvasGroup>()->alpha, 0.5f);
                   EXPECT_FALSE(s.getComponent<CanvasGroup>()->blocksRaycasts);
                   // Left out of the row, so it must still be true although blocksRaycasts beside
                   // it was turned off.
                   EXPECT_TRUE(s.getComponent<CanvasGroup>()->interactable);
                   EXPECT_FALSE(s.getComponent<Mask>()->showMaskGraphic);
                 }},
        KindCase{"audio source", R"({"type": "AudioSource", "clip": "music", "loop": true, "volume": 0.4,
                                     "mute": true, "enabled": false})",
                 [](GameObject& s, GameObject&) {
                   AudioSource* a = s.getComponent<AudioSource>();
                   EXPECT_EQ(a->clip, "music");
                   EXPECT_TRUE(a->loop);
                   EXPECT_FLOAT_EQ(a->volume, 0.4f);
                   EXPECT_TRUE(a->mute);
                   EXPECT_FALSE(a->enabled());
                 }},
        KindCase{"animator", R"({"type": "Animator", "entryState": "open", "unscaledTime": true,
                                 "states": [{"name": "open", "clip": "pop", "length": 0.3, "amount": 0.2},
                                            {"name": "close", "clip": "close", "next": "gone"},
                                            {"name": "gone", "clip": "slideOut", "offset": [0, -500], "loop": true}],
                                 "transitions": {"isClose": "close", "isOpen": "open"}})",
                 [](GameObject& s, GameObject&) {
                   Animator* a = s.getComponent<Animator>();
                   EXPECT_EQ(a->entryState, "open");
                   EXPECT_TRUE(a->unscaledTime);
                   ASSERT_EQ(a->states.size(), 3u);
                   // Clip names start with a small letter in the data, "pop" for Pop, unlike enum
                   // names such as "Filled".
                   EXPECT_EQ(a->states[0].clip, ClipKind::Pop);
                   EXPECT_FLOAT_EQ(a->states[0].length, 0.3f);
                   EXPECT_FLOAT_EQ(a->states[0].amount, 0.2f);
                   // The following state is kept by name, so "close" can point to "gone", which
                   // comes later in the list.
                   EXPECT_EQ(a->states[1].next, "gone");
                   EXPECT_EQ(a->states[2].offset, (Vector2{0, -500}));
                   EXPECT_TRUE(a->states[2].loop);
                   ASSERT_EQ(a->transitions.size(), 2u);
                   // The data maps trigger to state in an object, while the member is a list of
                   // pairs. Searching for the pair keeps the test independent of the order in
                   // which the entries arrive.
                   bool closes = false;
                   for (auto& t : a->transitions) closes |= t.trigger == "isClose" && t.state == "close";
                   EXPECT_TRUE(closes);
                 }}));

// One faulty component and a piece of the message it must cause. Matching a piece leaves the rest
// of the wording free to change.
struct BadCase {
  const char* component;
  const char* fragment;
};

class ComponentKindMistakes : public ::testing::TestWithParam<BadCase> {};

// Loads a scene with a single object, S, that carries the faulty component, then looks at the
// error list the loader returns.
TEST_P(ComponentKindMistakes, AreReported) {
  log::setStderr(false);
  Engine engine;
  SceneLoader loader({LF_TEST_ASSET_ROOT});
  auto errors = loader.loadText(
      engine, std::string(R"({"objects": [{"name": "S", "components": [)") + GetParam().component + "]}]}",
      "scenes/k.json");
  log::setStderr(true);
  // Exactly one error: a mistake must neither pass unnoticed nor set off follow-up reports. The
  // assertion also guards the errors[0] reads below.
  ASSERT_EQ(errors.size(), 1u);
  // A top-level object's path is its bare name, with no leading slash.
  EXPECT_EQ(errors[0].objectPath, "S");
  EXPECT_NE(errors[0].message.find(GetParam().fragment), std::string::npos) << errors[0].message;
}

// Each row goes wrong in its own way: an unknown name, a value of the wrong shape or type, or no
// "type" key. "#12345" fails with five digits where the six of "#00ff00" load, and "Tiled" must be
// answered with the list of accepted names, so extending that enum means updating the row.
INSTANTIATE_TEST_SUITE_P(
    Engine, ComponentKindMistakes,
    ::testing::Values(
        BadCase{R"({"type": "Animator", "states": [{"name": "a", "clip": "Spin"}]})", "unknown clip \"Spin\""},
        BadCase{R"({"type": "Animator", "states": [{"name": "a", "speed": 2}]})", "Animator.states"},
        BadCase{R"({"type": "Animator", "transitions": [["isClose", "close"]]})", "expected {\"trigger\""},
        BadCase{R"({"type": "Dropdown", "options": [3]})", "option 0"},
        BadCase{R"({"type": "Image", "imageType": "Tiled"})", "expected one of Simple, Sliced, Filled"},
        BadCase{R"({"type": "Image", "color": "#12345"})", "expected a colour"},
        BadCase{R"({"type": "Text", "enabled": "no"})", "Text.enabled: expected true or false"},
        BadCase{R"({"type": "Slider", "onValueChanged": "X.y"})", "expected a list of bindings"},
        BadCase{R"({"kind": "Image"})", "a component is {\"type\""}));

}  // namespace
}  // namespace lf::scenedata
