/*
 * Converts a hue, saturation, value and alpha reading into a Color, keeps it in `color`, and
 * paints it on the scene object named after the open category. OnColorChange stores the colour
 * before looking for a category, so AplicarColor can use it later even if no panel was open.
 */
#include "tools/colour/example_color_receiver.h"

#include "tools/colour/colour_math.h"
#include "tools/colour/part_lookup.h"

namespace lf {

namespace {

// A missing object, or one without an Image, is passed over silently.
void paint(Engine& engine, const std::string& name, Color c) {
  GameObject* o = engine.find(name);
  if (Image* image = o ? o->getComponent<Image>() : nullptr) image->setColor(c);
}

}  // namespace

void ExampleColorReceiver::describe(TypeBuilder<ExampleColorReceiver>& t) {
  t.operation("OnColorChange", &ExampleColorReceiver::OnColorChange);
  t.operation("AplicarColor", &ExampleColorReceiver::AplicarColor);
}

void ExampleColorReceiver::OnColorChange(float h, float s, float v, float a) {
  color = colour::fromHsv(h, s, v, a);
  if (std::optional<std::string> category = tools::activeCategory(engine())) paint(engine(), *category, color);
}

void ExampleColorReceiver::AplicarColor() {
  std::optional<std::string> category = tools::activeCategory(engine());
  if (!category) return;
  // The category "ojos" is painted on the object "pupila"; other categories name their object
  // directly.
  paint(engine(), *category == "ojos" ? "pupila" : *category, color);
}

}  // namespace lf
