/*
 * Decides which pictures of a part receive a colour or an opacity, then writes it to them. Both
 * target functions test the category against the special groups first and fall through to the
 * general rule, where layer 1 is the part's own picture and layer 0 its "_0" child. They only read
 * the scene: toFirstLayer is a request that the caller has to carry out on the toggles. The apply
 * functions then set the colour on each picture of the target.
 */
#include "tools/colour/part_colouring.h"

#include "platform/core/game_object.h"
#include "platform/core/graphics.h"
#include "tools/colour/part_lookup.h"

namespace lf {

namespace {

// Matches any substring, so a piece of an entry counts as well: "cuerno" is found inside
// "cuernos". An empty category would match every list.
bool listed(std::string_view list, std::string_view category) { return list.find(category) != std::string_view::npos; }

bool isHands(std::string_view c) { return c == "manos" || c == "manoD" || c == "manoI"; }

Image* imageOf(GameObject* o) { return o ? o->getComponent<Image>() : nullptr; }

Image* own(const std::string& category) { return imageOf(tools::findPart(category)); }

// The sub-layer category + suffix, a child of the part; null when the part has none.
Image* sub(const std::string& category, std::string_view suffix) {
  GameObject* part = tools::findPart(category);
  return part ? imageOf(part->findChild(category + std::string(suffix))) : nullptr;
}

// A part drawn in one picture has no "_0" child: its own picture is its first layer.
Image* firstLayer(const std::string& category) {
  Image* c0 = sub(category, "_0");
  return c0 ? c0 : own(category);
}

// A null picture gives an empty target, so the lists built here hold no null and the apply
// functions can dereference freely. toFirst is kept even then.
LayerTarget only(Image* image, bool toFirst = false) {
  LayerTarget t;
  if (image) t.images.push_back(image);
  t.toFirstLayer = toFirst;
  return t;
}

// The skin spans four parts that are coloured together; those that are missing are left out.
LayerTarget skin() {
  LayerTarget t;
  for (const char* layer : {"cuerpo", "manos", "sueter", "orejas"})
    if (Image* i = own(layer)) t.images.push_back(i);
  return t;
}

}  // namespace

bool showsNothing(const Image* image) { return !image || !image->sprite || image->sprite->name == "mascara"; }

LayerTarget colourTarget(const std::string& category, int layer) {
  if (category == "cuerpo") {
    if (layer == 0) return skin();
    Image* body = own("cuerpo");
    // With nothing on the body's own picture, layer 1 has nothing to colour, so the change goes to
    // the whole skin, as for layer 0.
    if (showsNothing(body)) {
      LayerTarget t = skin();
      t.toFirstLayer = true;
      return t;
    }
    return only(body);
  }
  if (listed(kColourSingleLayer, category)) return only(own(category), true);
  if (isHands(category)) {
    Image* second = sub(category, "_1");
    // With an empty second layer, the first takes the colour whichever toggle is on. If that is
    // empty too, the target is empty and the toggles stay put.
    if (showsNothing(second)) {
      Image* first = firstLayer(category);
      if (showsNothing(first)) return {};
      return only(first, true);
    }
    return only(layer == 1 ? second : firstLayer(category));
  }
  if (layer == 1) {
    Image* image = own(category);
    if (showsNothing(image)) return only(firstLayer(category), true);
    return only(image);
  }
  return only(firstLayer(category));
}

LayerTarget opacityTarget(const std::string& category, int layer) {
  if (listed(kOpacitySingleLayer, category)) return only(own(category));
  if (listed(kOpacitySpecial, category)) {
    // The layers run the other way round from the general rule: 0 is the own picture and 1 the
    // "_0" one, which is looked up by its full name and not as a child. If it is missing, the own
    // picture is used.
    if (layer == 0) return only(own(category));
    Image* second = imageOf(tools::findPart(category + "_0"));
    return only(second ? second : own(category));
  }
  if (isHands(category)) {
    if (layer == 1) return only(own(category));
    Image* second = sub(category, "_1");
    return only(second ? second : own(category));
  }
  if (layer == 1) {
    // An empty own picture sends the change to the first layer, for example from layer 1 of a part
    // whose sprite is "mascara" to its "_0" child.
    Image* image = own(category);
    if (showsNothing(image)) return only(firstLayer(category), true);
    return only(image);
  }
  return only(firstLayer(category));
}

void applyColour(const LayerTarget& target, Color colour) {
  for (Image* image : target.images) image->setColor(colour);
}

void applyOpacity(const LayerTarget& target, float alpha) {
  for (Image* image : target.images) {
    Color c = image->color;
    c.a = alpha;
    image->setColor(c);
  }
}

}  // namespace lf
