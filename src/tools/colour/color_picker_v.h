#pragma once
// The colour picker and the player's own colours. The picker shows a
// preview of the colour the marker picks (darkened and more saturated as
// the sliders say, or typed as hexadecimal text); "add" makes it a swatch
// of the colour panel, stored so that it is there again on the next run,
// with a removal copy in the picker's list. Removing an own colour, from
// either place, takes its swatch, its copy, its list entry and one stored
// entry together.

#include <vector>

#include "platform/core/core.h"

namespace lf {

class DragColor;

class ColorPickerV : public Behaviour {
  LF_BEHAVIOUR(ColorPickerV)

 public:
  static void describe(TypeBuilder<ColorPickerV>& t);

  // The text shown for a colour text that is not hexadecimal.
  static constexpr std::string_view kIncorrectFormat = "INCORRECT FORMAT";

  Ref<Image> colorShow;
  // Template of the swatch made for each own colour.
  Ref<GameObject> prefab_color;
  // The strip of swatches (a one-row grid) of the colour panel.
  Ref<GameObject> panel_color;
  // The list of own colours that can be removed.
  Ref<GameObject> panelColores;
  // Template of the removal copy made for each own colour.
  Ref<GameObject> prefabBorrar_color;
  Ref<Slider> slider_sat;
  // Darkening factor of the picked colour (1 = unchanged).
  Ref<Slider> slider_Opacidad;
  // The picker, shown and hidden by showPanelColores.
  Ref<GameObject> panelColor;
  Vector3 opacidad{1, 1, 1};
  Ref<DragColor> dragColor;
  Ref<InputField> inputColor;
  Ref<Text> textformat;
  // The swatches of own colours, in the order made; removalCopies[i] is
  // the removal copy of btnColores[i].
  std::vector<Ref<Image>> btnColores;
  std::vector<Ref<GameObject>> removalCopies;

  // The preview becomes an own colour (at 8 bits per channel), stored.
  void addColor();
  // Removes the first own colour equal to `col` in all four channels.
  void borrarColor(Color col);
  void changeSaturation();
  void changeOpacidad();
  // The hexadecimal field was edited: a good colour becomes the preview.
  void tryTextColor();
  // Writes `newCol` into the hexadecimal field.
  void tryTextColor(Color newCol);
  void putColorText();
  void showPanelColores();

  // The preview (and the field) show `c`.
  void showColour(Color c);
  // Removal through a swatch or through its removal copy.
  void removeOwnSwatch(GameObject& swatch);
  void removeOwnCopy(GameObject& copy);
  // Makes the swatch and the removal copy of one own colour.
  void handleColor(Color c);

  void start() override;

 private:
  void removeOwnAt(std::size_t index);
  float boost() const;
};

}  // namespace lf
