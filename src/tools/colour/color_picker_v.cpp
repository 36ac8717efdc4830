/*
 * Keeps the preview colour, its hexadecimal text and the list of own colours in step. The sliders
 * recompute the preview from the marker's colour, while typed text and showColour set it directly.
 * Own colours live in two parallel lists, swatches and removal copies, filled by handleColor and
 * shortened by removeOwnAt. Storage is read at start and changed only when a colour is added or
 * removed.
 */
#include "tools/colour/color_picker_v.h"

#include "data/manager/manejador_datos.h"
#include "platform/services/log.h"
#include "tools/colour/color_controller.h"
#include "tools/colour/colour_math.h"
#include "tools/colour/drag_color.h"

namespace lf {

namespace {

ManejadorDatos* datos() { return ManejadorDatos::HasInstance() ? &ManejadorDatos::Instance() : nullptr; }

Image* swatchImage(GameObject& swatch) {
  if (colorController* c = swatch.getComponent<colorController>(); c && c->imgColor) return c->imgColor.get();
  return swatch.getComponent<Image>();
}

// `by` is +1 for a new swatch and -1 for a removed one, so the grid's count follows the number of
// swatches; it does not drop below 1.
void growStrip(GameObject* strip, int by) {
  if (GridLayoutGroup* grid = strip ? strip->getComponent<GridLayoutGroup>() : nullptr) {
    grid->constraintCount = std::max(1, grid->constraintCount + by);
    strip->markChanged();
  }
}

}  // namespace

// The three required fields are used without a null check in addColor and handleColor, unlike the
// optional ones.
void ColorPickerV::describe(TypeBuilder<ColorPickerV>& t) {
  t.required("colorShow", &ColorPickerV::colorShow);
  t.required("prefab_color", &ColorPickerV::prefab_color);
  t.required("panel_color", &ColorPickerV::panel_color);
  t.field("panelColores", &ColorPickerV::panelColores);
  t.field("prefabBorrar_color", &ColorPickerV::prefabBorrar_color);
  t.field("slider_sat", &ColorPickerV::slider_sat);
  t.field("slider_Opacidad", &ColorPickerV::slider_Opacidad);
  t.field("panelColor", &ColorPickerV::panelColor);
  t.field("dragColor", &ColorPickerV::dragColor);
  t.field("inputColor", &ColorPickerV::inputColor);
  t.field("textformat", &ColorPickerV::textformat);
  t.operation("addColor", &ColorPickerV::addColor);
  t.operation("changeSaturation", &ColorPickerV::changeSaturation);
  t.operation("changeOpacidad", &ColorPickerV::changeOpacidad);
  // tryTextColor is overloaded; the cast picks the version without arguments, which reads the
  // field.
  t.operation("tryTextColor", static_cast<void (ColorPickerV::*)()>(&ColorPickerV::tryTextColor));
  t.operation("putColorText", &ColorPickerV::putColorText);
  t.operation("showPanelColores", &ColorPickerV::showPanelColores);
}

void ColorPickerV::start() {
  btnColores.clear();
  removalCopies.clear();
  if (Slider* s = slider_Opacidad.get()) s->setValue(1, false);
  // handleColor does not write to storage, so loading the stored colours does not store them a
  // second time.
  if (ManejadorDatos* d = datos())
    for (const Color& c : d->ObtenerColores()) handleColor(c);
  putColorText();
}

void ColorPickerV::handleColor(Color c) {
  GameObject* strip = panel_color.get();
  GameObject* swatch = engine().instantiate(*prefab_color, strip);
  if (colorController* cc = swatch->getComponent<colorController>()) cc->propio = true;
  if (Image* image = swatchImage(*swatch)) {
    image->setColor(c);
    btnColores.push_back(image);
  } else {
    log::error("ColorPickerV: the swatch template \"", prefab_color->name(), "\" has no image to colour");
    // A null entry still takes its place, so that both lists keep the same length and index i
    // means the same colour in each.
    btnColores.push_back(nullptr);
  }
  // The new swatch becomes the strip's third child: two children stay in front of it, and newer
  // own colours come before older ones.
  swatch->setSiblingIndex(2);
  growStrip(strip, 1);
  GameObject* copy = nullptr;
  if (prefabBorrar_color && panelColores) {
    copy = engine().instantiate(*prefabBorrar_color, panelColores.get());
    if (Image* image = swatchImage(*copy)) image->setColor(c);
  }
  removalCopies.push_back(copy);
}

void ColorPickerV::addColor() {
  // Rounded first, so the swatch and the stored entry get the same value: 0.5 becomes 128/255.
  // Removal later reads the swatch's colour to find the stored entry.
  const Color c = colour::toBytes(colorShow->color);
  handleColor(c);
  if (ManejadorDatos* d = datos()) d->guardarColor(c);
}

void ColorPickerV::removeOwnAt(std::size_t index) {
  Image* image = btnColores[index].get();
  GameObject* copy = removalCopies[index].get();
  Image* copyImage = copy ? swatchImage(*copy) : nullptr;
  // The colour is read before the objects are destroyed, since storage is searched by it at the
  // end. The copy's colour serves when the swatch has no image.
  Color c = image ? image->color : copyImage ? copyImage->color : Color{};
  if (image) engine().destroy(&image->gameObject());
  if (copy) engine().destroy(copy);
  btnColores.erase(btnColores.begin() + std::ptrdiff_t(index));
  removalCopies.erase(removalCopies.begin() + std::ptrdiff_t(index));
  growStrip(panel_color.get(), -1);
  if (ManejadorDatos* d = datos()) d->borrarColor(c);
}

// The loop must end with the removal, because removeOwnAt erases from the list being walked.
void ColorPickerV::borrarColor(Color col) {
  for (std::size_t i = 0; i < btnColores.size(); ++i)
    if (Image* image = btnColores[i].get(); image && image->color == col) return removeOwnAt(i);
}

// Compares the object and not its colour, so of two equal swatches the pressed one goes.
void ColorPickerV::removeOwnSwatch(GameObject& swatch) {
  for (std::size_t i = 0; i < btnColores.size(); ++i)
    if (btnColores[i] && &btnColores[i]->gameObject() == &swatch) return removeOwnAt(i);
}

void ColorPickerV::removeOwnCopy(GameObject& copy) {
  for (std::size_t i = 0; i < removalCopies.size(); ++i)
    if (removalCopies[i].get() == &copy) return removeOwnAt(i);
}

float ColorPickerV::boost() const { return slider_sat ? slider_sat->value : 0; }

void ColorPickerV::changeSaturation() {
  DragColor* marker = dragColor.get();
  if (!marker) return;
  const float b = boost();
  marker->saturacion = b;
  // Starts from the marker's colour and not from the preview; otherwise each slider movement would
  // add its boost to the last one. A saturation of 0.5 with a boost of 0.25 gives 0.75.
  colour::Hsv hsv = colour::toHsv(marker->colorActual);
  hsv.s += b;
  Color factor = marker->colorOpaco;
  // An unset factor (all zero) darkens nothing rather than turning the colour black.
  if (factor == Color{0, 0, 0, 0}) factor = {1, 1, 1, 1};
  Color preview = colour::multiply(colour::toBytes(colour::fromHsv(hsv)), factor);
  preview.a = 1;
  colorShow->setColor(preview);
  putColorText();
}

void ColorPickerV::changeOpacidad() {
  const float v = slider_Opacidad ? slider_Opacidad->value : 1;
  opacidad = {v, v, v};
  DragColor* marker = dragColor.get();
  const Color actual = marker ? marker->colorActual : colorShow->color;
  // Alpha stays 1, so the slider darkens and does not make transparent. With the slider at 0.5 and
  // no boost, white becomes 808080FF in the text field.
  const Color factor{v, v, v, 1};
  // Kept on the marker so that changeSaturation darkens by the same factor.
  if (marker) marker->colorOpaco = factor;
  colorShow->setColor(colour::boostSaturation(colour::toBytes(colour::multiply(factor, actual)), boost()));
  putColorText();
}

void ColorPickerV::putColorText() {
  if (colorShow) tryTextColor(colorShow->color);
}

void ColorPickerV::tryTextColor(Color newCol) {
  if (InputField* field = inputColor.get()) field->setText(colour::toHex(newCol), false);
}

void ColorPickerV::tryTextColor() {
  InputField* field = inputColor.get();
  if (!field) return;
  // For a typed "#F00" this attempt reads "##F00" and fails, as only one "#" is stripped; the next
  // line then accepts it.
  std::optional<Color> c = colour::parseHex("#" + field->text);
  if (!c) c = colour::parseHex(field->text);  // a "#" the player typed
  if (!c) {
    if (Text* t = textformat.get()) t->setText(std::string(kIncorrectFormat));
    return;
  }
  // The field is not rewritten, so a typed "F00" stays as it is instead of turning into
  // "FF0000FF".
  colorShow->setColor(*c);
  if (Text* t = textformat.get()) t->setText("");
}

void ColorPickerV::showColour(Color c) {
  colorShow->setColor(c);
  if (Text* t = textformat.get()) t->setText("");
  putColorText();
}

void ColorPickerV::showPanelColores() {
  if (GameObject* p = panelColor.get()) p->setActive(!p->activeSelf());
}

}  // namespace lf
