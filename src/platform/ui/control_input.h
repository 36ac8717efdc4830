#pragma once
// What the controls do when the event system hands them input: sliders
// follow the pointer, scroll views move their content, toggles flip, input
// fields edit their text, drop-downs show their option list. Also keeps each
// control's shown parts (labels, placeholders, check marks, slider fills) in
// step with its value.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/controls.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math.h"
#include "platform/ui/rect_layout.h"

namespace lf {

class Engine;
class GameObject;

// A control takes input when its own flag is set, it is active, and no
// canvas group above it (up to one that ignores its parents) forbids it.
bool controlInteractable(const GameObject& object, bool ownFlag);

// An interface control (button, toggle, field, drop-down, slider, scroll
// view) takes every press and drag that reaches it; only game handlers may
// let one through.
bool isControl(const GameObject& object);

// Sets the slider's value from a canvas point along its track (the parent
// of its fill or handle, else the slider's own rectangle).
void slideTo(Slider& slider, Vector2 canvas);

// Moves the content by `delta` canvas units along the directions the view
// scrolls, keeping it inside its range.
void scrollBy(ScrollRect& scroll, Vector2 delta);

// A click on a toggle: flips it (a group that may not be empty keeps its
// last toggle on).
void toggleClicked(Toggle& toggle);

enum class FieldEdit { Insert, Backspace, Delete, Left, Right, Home, End, Clear };

// Applies one edit at the field's caret. Inserted text is cleaned of control
// characters, filtered by the content type and cut to the character limit;
// onValueChanged runs when the text changed.
void editField(InputField& field, FieldEdit edit, std::string_view text = {});

// The input method's text being composed at the caret (not yet part of the text).
void composeField(InputField& field, std::string_view composition);

// How long a focused field's caret shows, then hides, in real seconds.
inline constexpr double kCaretBlinkSeconds = 0.5;
// Shows the caret at once and starts its blink again (on focus and edits).
void restartCaretBlink(InputField& field);

// Shows the drop-down's list: one copy of the list's "Item" descendant per
// option, in option order, stacked downwards from the template's place (or
// placed by a grid on its parent). A copy is named "Item N: text", its first
// text shows the option's text, a child "Item Image" its picture, and its
// toggle is on for the chosen option; one with neither toggle nor button gets
// a button. Returns the copies; the caller destroys them on close.
std::vector<Ref<GameObject>> showDropdownList(Dropdown& dropdown);

// The colour a button's target graphic is tinted by: disabled when it cannot
// be pressed, pressed while held down, else normal.
Color buttonTint(const Button& button, bool held);
// The picture a control other than a button darkens while held: a slider's
// handle, else the control's own picture (null when it has none).
Image* pressedLookPicture(GameObject& control);

// Where a lifted object came from, to put it back.
struct LiftedFrom {
  Ref<GameObject> parent;
  int siblingIndex = 0;
  RectSpec rect;
  bool lifted = false;
};

// Moves an object to the top of its canvas (the canvas root's last child)
// where it shows in the same place, so that it is drawn and hit over
// everything else; an open drop-down list does this.
LiftedFrom liftToTop(GameObject& object);
// Puts a lifted object back; destroys it when its old parent is gone.
void putBack(GameObject& object, const LiftedFrom& from);

// Brings every control's shown parts in line with its state: input-field
// labels show the text with its composition, placeholders show while the
// field is empty, toggle marks while on, slider fills and handles at the
// value, drop-down captions at the chosen option, each button's picture
// tinted by its state, and the picture of a held toggle, slider or drop-down
// darkened like a held button's (`pressed` is the control held down, if any).
void syncControlVisuals(Engine& engine, const InputField* focused, const GameObject* pressed = nullptr);

}  // namespace lf
