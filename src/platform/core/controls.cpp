/*
 * Carries out state changes for the interface controls and hashes what their pictures depend on.
 * The value setters bring the input into range, return early when nothing would change, store the
 * value, call markChanged and run the listeners last, so a listener reads the finished state. The
 * fields are public and can be written without a setter, so methods that index or cut with one
 * clamp or test it first. The drawSignature methods fold fields into one number, which differs
 * after such a direct write as well. Toggles find each other through their group, and a dropdown
 * pushes its choice into the caption label and image.
 */
#include "platform/core/controls.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/utf8.h"

namespace lf {

namespace {

// Cuts between code points, so a character of several bytes is never split. With limit 3, "añbc"
// (5 bytes, 4 code points) keeps "añb", which is 4 bytes. A limit of 0 or less leaves the string
// whole.
std::string cutTo(std::string s, int limit) {
  if (limit > 0 && codePointCount(s) > limit) s.resize(byteOffset(s, limit));
  return s;
}

// std::hash promises equal results only within one run of the program, so these values serve for
// comparing but not for saving.
std::uint64_t hashText(std::uint64_t h, const std::string& s) {
  return hashMix(h, std::hash<std::string>{}(s));
}

}  // namespace

// --- Button -----------------------------------------------------------------

void Button::press() {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.invoke();
}

// --- InputField -------------------------------------------------------------

void InputField::setText(std::string value, bool notify) {
  value = cutTo(std::move(value), characterLimit);
  // An unfinished composition is dropped even when the new text equals the old one.
  composition.clear();
  // When the text turns out equal, the caret stays where it was, only brought into range; when it
  // differs, the caret moves to the end below.
  caret = std::clamp(caret, 0, codePointCount(value));
  if (value == text) return;
  text = std::move(value);
  caret = codePointCount(text);
  markChanged();
  if (notify) onValueChanged.invoke(text);
}

void InputField::insert(std::string_view typed) {
  composition.clear();
  std::string add(typed);
  if (characterLimit > 0) add = cutTo(std::move(add), std::max(0, characterLimit - codePointCount(text)));
  if (add.empty()) return;
  caret = std::clamp(caret, 0, codePointCount(text));
  // The caret counts code points while std::string counts bytes, so each edit converts through
  // byteOffset. Afterwards the caret advances by code points too: adding "é" moves it by 1, not 2.
  text.insert(byteOffset(text, caret), add);
  caret += codePointCount(add);
  markChanged();
  onValueChanged.invoke(text);
}

void InputField::backspace() {
  caret = std::clamp(caret, 0, codePointCount(text));
  if (caret == 0) return;
  // Erases the whole code point before the caret. In "aé" with the caret at 2, that is from byte 1
  // to byte 3.
  size_t from = byteOffset(text, caret - 1);
  text.erase(from, byteOffset(text, caret) - from);
  --caret;
  markChanged();
  onValueChanged.invoke(text);
}

std::string InputField::displayText() const {
  if (composition.empty()) return text;
  std::string s = text;
  // Works on a copy: the composition is only shown, and `text` stays as it was until insert is
  // called.
  s.insert(byteOffset(s, std::clamp(caret, 0, codePointCount(s))), composition);
  return s;
}

std::uint64_t InputField::drawSignature() const {
  // Text and composition are hashed one after the other, so "ab" with no composition differs from
  // "a" with "b" being composed.
  std::uint64_t h = hashText(hashText(0, text), composition);
  h = hashMix(h, std::uint64_t(caret));
  return hashMix(h, (focused ? 1u : 0u) | (interactable ? 2u : 0u) | (caretShown ? 4u : 0u));
}

// --- Slider -----------------------------------------------------------------

void Slider::setValue(float v, bool notify) {
  // minValue may be above maxValue for a reversed range, and std::clamp is undefined when its low
  // end exceeds its high end.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN would pass through the clamp and never equal the old value, so every call would count as a
  // change.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value) return;
  value = v;
  markChanged();
  if (notify) onValueChanged.invoke(value);
}

float Slider::normalizedValue() const {
  // A range without width would divide by zero.
  if (maxValue == minValue) return 0;
  // Also works for a reversed range: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float f, bool notify) {
  f = std::clamp(f, 0.0f, 1.0f);
  setValue(minValue + (maxValue - minValue) * f, notify);
}

std::uint64_t Slider::drawSignature() const {
  return hashMix(hashFloat(hashFloat(hashFloat(0, value), minValue), maxValue), std::uint64_t(direction));
}

// --- Toggle and ToggleGroup --------------------------------------------------

void Toggle::setIsOn(bool on, bool notify) {
  ToggleGroup* g = group.get();
  if (!on && isOn && g && !g->allowSwitchOff) {
    // A group that may not be empty keeps its last toggle on.
    bool another = false;
    for (Toggle* t : g->toggles())
      if (t != this && t->isOn) another = true;
    if (!another) return;
  }
  if (on == isOn) return;
  isOn = on;
  markChanged();
  if (on && g) {
    for (Toggle* t : g->toggles())
      if (t != this && t->isOn) {
        // Written directly, as setIsOn would search the group again for each toggle. Listeners of
        // the toggles going off hear false before this one's listeners hear true, and by then isOn
        // is already set here.
        t->isOn = false;
        t->markChanged();
        if (notify) t->onValueChanged.invoke(false);
      }
  }
  if (notify) onValueChanged.invoke(isOn);
}

std::uint64_t Toggle::drawSignature() const {
  return hashMix(0, (isOn ? 1u : 0u) | (interactable ? 2u : 0u));
}

// The group keeps no list; membership is stored in each toggle's `group`. Every call searches the
// engine's objects again, so take the result once rather than calling this in a loop.
std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  GameObject* o = owner();
  if (!o) return out;
  for (Toggle* t : o->engine().findObjectsOfType<Toggle>(true))
    if (t->group.get() == this && !t->isDestroying()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::activeToggle() const {
  for (Toggle* t : toggles())
    if (t->isOn) return t;
  return nullptr;
}

// --- Dropdown -----------------------------------------------------------------

void Dropdown::setValue(int v, bool notify) {
  // Without options the value becomes 0 although no option 0 exists; refreshShownValue then
  // empties the caption.
  v = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
  if (v == value) {
    // The option at this index may have been given another text or image, so the caption is
    // refreshed even when the index stays.
    refreshShownValue();
    return;
  }
  value = v;
  refreshShownValue();
  markChanged();
  if (notify) onValueChanged.invoke(value);
}

void Dropdown::refreshShownValue() {
  bool has = value >= 0 && value < int(options.size());
  if (Text* caption = captionText.get()) {
    std::string shown = has ? options[size_t(value)].text : std::string();
    if (caption->text != shown) caption->setText(shown);
  }
  if (Image* image = captionImage.get()) {
    SpritePtr shown = has ? options[size_t(value)].image : nullptr;
    if (image->sprite != shown) image->setSprite(shown);
  }
}

std::uint64_t Dropdown::drawSignature() const {
  std::uint64_t h = hashMix(0, std::uint64_t(value));
  h = hashMix(h, expanded ? 1 : 0);
  for (const auto& o : options) h = hashText(h, o.text);
  return h;
}

// --- ScrollRect ---------------------------------------------------------------

void ScrollRect::setNormalizedPosition(Vector2 p, bool notify) {
  p = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
  if (p == normalizedPosition) return;
  normalizedPosition = p;
  markChanged();
  if (notify) onValueChanged.invoke(normalizedPosition);
}

std::uint64_t ScrollRect::drawSignature() const {
  return hashFloat(hashFloat(hashMix(0, (horizontal ? 1u : 0u) | (vertical ? 2u : 0u)),
                             normalizedPosition.x),
                   normalizedPosition.y);
}

// --- GridLayoutGroup ------------------------------------------------------------

std::uint64_t GridLayoutGroup::drawSignature() const {
  std::uint64_t h = hashFloat(hashFloat(0, cellSize.x), cellSize.y);
  h = hashFloat(hashFloat(h, spacing.x), spacing.y);
  for (float p : {paddingLeft, paddingRight, paddingTop, paddingBottom}) h = hashFloat(h, p);
  // The axis is 0 or 1, so steps of 16 keep every pair apart: LowerLeft (2) with Vertical (1)
  // gives 33.
  h = hashMix(h, std::uint64_t(startCorner) * 16 + std::uint64_t(startAxis));
  return hashMix(hashMix(h, std::uint64_t(constraint)), std::uint64_t(constraintCount));
}

}  // namespace lf
