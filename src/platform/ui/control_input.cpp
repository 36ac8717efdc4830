/*
 * Carries out what input does to controls and keeps their pictures in step with their state. Input
 * handlers such as slideTo, scrollBy and editField change a control's values; syncControlVisuals
 * then compares those values with what is displayed and touches only what differs, so it can run
 * again and again cheaply. Lifting an object to the top of its tree and putting it back form a
 * pair joined by the LiftedFrom record. Whether a control reacts at all is settled by
 * controlInteractable, which the tints also use.
 */
#include "platform/ui/control_input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/services/log.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/text_editing.h"

namespace lf {

namespace {

// The rectangle a slider's value runs along.
GameObject& sliderTrack(Slider& slider) {
  // The fill's parent is tried before the handle's. A part sitting directly under the slider's own
  // object names no separate track, so the slider's own rectangle serves instead.
  for (GameObject* part : {slider.fillRect.get(), slider.handleRect.get()})
    if (part && part->parent() && part->parent()->hasRect() && part->parent() != slider.owner())
      return *part->parent();
  return slider.gameObject();
}

bool horizontal(SliderDirection d) {
  return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}

bool reversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

// Keeps the characters a field of this content type accepts, given the text
// already there (for signs and decimal points).
std::string filterForContent(InputContentType type, std::string_view add, const std::string& before,
                             int caret) {
  if (type == InputContentType::Standard) return std::string(add);
  std::string out;
  bool hasPoint = before.find('.') != std::string::npos;
  // Counts characters, not bytes, and moves on with each one kept, so a minus sign passes only at
  // the very start: "-1-2" typed into an empty number field becomes "-12".
  int at = caret;
  // The character before the insertion point, for where words start.
  size_t caretByte = byteOffset(before, caret);
  // A space stands in for the start of the field, so a name's first letter is made a capital and a
  // leading space is refused.
  char prev = caretByte > 0 ? before[caretByte - 1] : ' ';
  for (size_t i = 0; i < add.size();) {
    // The byte length of one whole character, so a multi-byte letter is kept or dropped as a unit
    // and never split.
    size_t n = byteOffset(add.substr(i), 1);
    std::string_view ch = add.substr(i, n);
    i += n;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    bool ascii = n == 1;
    bool keep = false;
    char upper = 0;
    switch (type) {
      case InputContentType::IntegerNumber:
      case InputContentType::DecimalNumber:
        if (ascii && std::isdigit(c)) keep = true;
        else if (ascii && c == '-' && at == 0 && (before.empty() || before[0] != '-')) keep = true;
        else if (type == InputContentType::DecimalNumber && ascii && c == '.' && !hasPoint) keep = hasPoint = true;
        break;
      case InputContentType::Alphanumeric:
        keep = ascii && std::isalnum(c);
        break;
      case InputContentType::Name:
        // Letters of any script, single spaces between words and
        // apostrophes; a Latin letter that starts a word is made a capital.
        if (!ascii) {
          keep = true;
        } else if (std::isalpha(c)) {
          keep = true;
          // Typing "mary  ann" into an empty field gives "Mary Ann": both first letters follow a
          // space, and the second space is dropped. In "o'neil" the n follows an apostrophe and
          // stays small.
          if (prev == ' ') {
            upper = char(std::toupper(c));
            // Points at a local of this loop pass, which is still alive when the text is appended
            // below.
            ch = std::string_view(&upper, 1);
          }
        } else if (c == ' ') {
          keep = prev != ' ' && prev != '\'';
        } else if (c == '\'') {
          keep = prev != ' ' && prev != '\'';
        }
        break;
      case InputContentType::Standard:
        keep = true;
        break;
    }
    if (keep) {
      out.append(ch);
      // Taken from the character as kept, so dropped characters do not affect the tests on the
      // next one.
      prev = ch.back();
      ++at;
    }
  }
  return out;
}

GameObject* findItemTemplate(GameObject& list) {
  if (GameObject* item = list.findDescendant("Item")) return item;
  return nullptr;
}

void setPartActive(GameObject* part, bool active) {
  // Acts only on a real change, as the sync calls this for its parts on each run.
  if (part && part->activeSelf() != active) part->setActive(active);
}

void placeSliderPart(GameObject* part, const Slider& s, bool isFill) {
  if (!part || !part->hasRect()) return;
  RectTransform& r = *part->rect();
  // At 0.25 from left to right the fill spans anchors 0 to 0.25 and the handle sits at 0.25; from
  // right to left the fill spans 0.75 to 1 and the handle sits at 0.75.
  float f = s.normalizedValue();
  bool h = horizontal(s.direction), rev = reversed(s.direction);
  Vector2 lo = r.anchorMin, hi = r.anchorMax;
  // References into lo and hi, so one set of formulas serves both axes and the other axis keeps
  // its anchors.
  float& a = h ? lo.x : lo.y;
  float& b = h ? hi.x : hi.y;
  if (isFill) {
    a = rev ? 1 - f : 0;
    b = rev ? 1 : f;
  } else {
    a = b = rev ? 1 - f : f;
  }
  // Skips the layout work when the value has not moved the part.
  if (!(lo == r.anchorMin) || !(hi == r.anchorMax)) {
    RectSpec spec = specOf(r);
    spec.anchorMin = lo;
    spec.anchorMax = hi;
    applyRectSpec(*part, spec);
    // Its computed rectangle follows at once, whenever the layout pass runs.
    layoutSubtree(*part);
  }
}

}  // namespace

bool controlInteractable(const GameObject& object, bool ownFlag) {
  if (!ownFlag || !object.activeInHierarchy()) return false;
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (!g || !g->enabled()) continue;
      // Tested before ignoreParentGroups, so a group that is switched off blocks its contents even
      // when it ignores the groups above. The walk starts at the object itself, and disabled
      // groups have no say.
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

bool isControl(const GameObject& o) {
  // A scroll area counts only while enabled; the other kinds count by being present, enabled or
  // not.
  for (ScrollRect* s : o.getComponents<ScrollRect>())
    if (s->enabled()) return true;
  return o.getComponent<Button>() || o.getComponent<Toggle>() || o.getComponent<InputField>() ||
         o.getComponent<Dropdown>() || o.getComponent<Slider>();
}

void slideTo(Slider& slider, Vector2 canvas) {
  GameObject& track = sliderTrack(slider);
  if (!track.hasRect()) return;
  // The point goes from canvas to the track's object space and then to its local space, because
  // localRect measures there.
  Vector2 w = canvasToObjectSpace(track, canvas);
  Vector3 local = track.inverseTransformPoint({w.x, w.y, 0});
  Rect r = localRect(track);
  bool h = horizontal(slider.direction);
  float span = h ? r.width : r.height;
  // A track without length would divide by zero, so the value is left alone.
  if (span <= 0) return;
  float f = h ? (local.x - r.x) / span : (local.y - r.y) / span;
  // A mirrored track runs from its right end (its parts' anchors are mirrored too).
  if (h && layoutMirrored(track)) f = 1 - f;
  // Applied after the mirroring, so the two flips cancel: a quarter of the way along a mirrored
  // right-to-left track gives 0.75 and then 0.25 again.
  if (reversed(slider.direction)) f = 1 - f;
  slider.setNormalizedValue(f);
}

void scrollBy(ScrollRect& scroll, Vector2 delta) {
  Vector2 extent = scrollableExtent(scroll);
  Vector2 n = scroll.normalizedPosition;
  // The content follows the pointer: moving it right or up shows what lies
  // to its left or below, towards normalized 0 (towards 1 for mirrored
  // content, whose start is its right end).
  GameObject* content = scroll.content.get();
  float towardsStart = content && layoutMirrored(*content) ? -1.0f : 1.0f;
  // The extent turns a distance into a share of the scrollable range: with 400 units to scroll,
  // dragging 100 to the right lowers the position by 0.25, or raises it by 0.25 for mirrored
  // content. An axis with nothing to scroll is skipped, which also avoids dividing by zero.
  if (scroll.horizontal && extent.x > 0) n.x -= towardsStart * delta.x / extent.x;
  if (scroll.vertical && extent.y > 0) n.y -= delta.y / extent.y;
  scroll.setNormalizedPosition(n);
  // Moves the content at once, so it follows the pointer without waiting for a later layout.
  positionScrollContent(scroll);
}

void restartCaretBlink(InputField& field) {
  // The blink phase is counted from this moment, so the caret shows right after a key press. A
  // field without an owner has no engine to take the time from.
  if (field.owner()) field.caretSince = field.gameObject().engine().time().unscaledTime;
}

void toggleClicked(Toggle& toggle) { toggle.setIsOn(!toggle.isOn); }

void editField(InputField& field, FieldEdit edit, std::string_view text) {
  // The edit runs on a working copy, and the text and caret are copied back below, so the field
  // holds its old contents until the edit is complete.
  TextEditing e(field.text, field.characterLimit);
  e.setCursor(field.caret);
  std::string before = field.text;
  switch (edit) {
    case FieldEdit::Insert:
      // Filtered against the text and caret as they are before the insertion, which the sign,
      // decimal point and capital rules depend on.
      e.insert(filterForContent(field.contentType, cleanTyped(text), field.text, e.cursor()));
      break;
    case FieldEdit::Backspace: e.backspace(); break;
    case FieldEdit::Delete: e.deleteForward(); break;
    case FieldEdit::Left: e.left(); break;
    case FieldEdit::Right: e.right(); break;
    case FieldEdit::Home: e.home(); break;
    case FieldEdit::End: e.end(); break;
    case FieldEdit::Clear: e.setText(""); break;
  }
  bool changed = e.text() != before;
  // Inserted text takes the place of the composition, and clearing discards it; moving or deleting
  // leaves it as it is.
  if (edit == FieldEdit::Insert || edit == FieldEdit::Clear) field.composition.clear();
  field.caret = e.cursor();
  restartCaretBlink(field);
  if (changed) field.text = e.text();
  // Marked even when the text is the same, because the caret may have moved.
  field.markChanged();
  // Called last, so a listener that reads the field finds the new text and caret already in place.
  if (changed) field.onValueChanged.invoke(field.text);
}

void composeField(InputField& field, std::string_view composition) {
  std::string clean = cleanTyped(composition);
  // A repeat of the same composition must not restart the blink or cause a redraw. The composition
  // stays apart from the field's text, so onValueChanged is not raised here.
  if (clean == field.composition) return;
  field.composition = std::move(clean);
  restartCaretBlink(field);
  field.markChanged();
}

std::vector<Ref<GameObject>> showDropdownList(Dropdown& dropdown) {
  std::vector<Ref<GameObject>> items;
  GameObject* list = dropdown.listTemplate.get();
  if (!list) {
    log::error("Drop-down \"", dropdown.gameObject().name(), "\" has no list to show");
    return items;
  }
  list->setActive(true);
  GameObject* item = findItemTemplate(*list);
  if (!item || !item->parent()) {
    log::error("Drop-down \"", dropdown.gameObject().name(), "\": its list has no \"Item\" template");
    return items;
  }
  // The template stays hidden and only serves to be copied; each copy is switched on once it has
  // been filled in.
  item->setActive(false);
  Engine& engine = list->engine();
  GameObject* holder = item->parent();
  // A grid group arranges the copies itself, so setting positions by hand is left out for it.
  bool gridPlaced = holder->getComponent<GridLayoutGroup>() != nullptr;
  float step = item->hasRect() ? localRect(*item).height : 0;
  for (size_t i = 0; i < dropdown.options.size(); ++i) {
    const DropdownOption& option = dropdown.options[i];
    GameObject* copy = engine.instantiate(*item, holder);
    copy->setName("Item " + std::to_string(i) + ": " + option.text);
    if (!gridPlaced) {
      Vector3 p = item->localPosition();
      // Stacks the copies downwards by the template's height: with a height of 60 and a template
      // at y -30, the third item lands at -150.
      copy->setLocalPosition({p.x, p.y - step * float(i), p.z});
    }
    if (Text* label = copy->getComponentInChildren<Text>(true)) label->setText(option.text);
    if (GameObject* pic = copy->findDescendant("Item Image"))
      if (Image* image = pic->getComponent<Image>()) image->setSprite(option.image);
    if (Toggle* t = copy->getComponent<Toggle>()) {
      // Taken out of its group before its state is set, so that group plays no part in marking the
      // current option.
      t->group = nullptr;
      t->setIsOn(int(i) == dropdown.value, false);
    } else if (!copy->getComponent<Button>()) {
      // An item with neither a toggle nor a button would not count as a control, so it is given a
      // button.
      copy->addComponent<Button>();
    }
    copy->setActive(true);
    items.emplace_back(copy);
  }
  // Laid out once, after the last copy has been added, rather than once per item.
  layoutSubtree(*list);
  return items;
}

LiftedFrom liftToTop(GameObject& object) {
  LiftedFrom from;
  GameObject* root = object.root();
  // Nothing to lift to, or no rectangle to restore: the returned record keeps its default state,
  // and putBack reads the lifted flag to do nothing.
  if (root == &object || !object.hasRect() || !root->hasRect()) return from;
  // The layout must be up to date before the rectangle is measured, and both the measuring and the
  // saving must come before the move to the new parent.
  layoutSubtree(*root);
  Rect shown = canvasRectOf(object);
  from.parent = object.parent();
  from.siblingIndex = object.siblingIndex();
  from.rect = specOf(*object.rect());
  from.lifted = true;
  object.setParent(root, false);
  object.setAsLastSibling();
  RectSpec top;
  // With both anchors at one point the size no longer depends on the parent, so sizeDelta is
  // simply the measured width and height.
  top.anchorMin = top.anchorMax = {0.5f, 0.5f};
  top.pivot = object.rect()->pivot;
  top.sizeDelta = {shown.width, shown.height};
  // Where it shows now, in the settings' own (unmirrored) terms.
  Vector2 at = pointIn(shown, laidOutPivot(object));
  top.anchoredPosition = layoutMirrored(object) ? Vector2{-at.x, at.y} : at;
  applyRectSpec(object, top);
  layoutSubtree(object);
  return from;
}

void putBack(GameObject& object, const LiftedFrom& from) {
  if (!from.lifted) return;
  GameObject* parent = from.parent.get();
  // The old parent may have gone while the object was lifted; with no place to return to, the
  // object is destroyed.
  if (!parent || parent->isDestroying()) {
    object.engine().destroy(&object);
    return;
  }
  object.setParent(parent, false);
  object.setSiblingIndex(from.siblingIndex);
  // Comes after the return to the old parent, since the saved anchors are relative to that
  // parent's rectangle.
  applyRectSpec(object, from.rect);
}

Color buttonTint(const Button& button, bool held) {
  // The owner is tested first because the next test needs its object. Being disabled outranks
  // being held, so a pressed button that is switched off shows its disabled colour.
  if (!button.owner() || !controlInteractable(button.gameObject(), button.interactable) || !button.enabled())
    return button.disabledColor;
  return held ? button.pressedColor : button.normalColor;
}

Image* pressedLookPicture(GameObject& control) {
  // A slider shows the press on its handle; one whose handle has no picture falls back to the
  // control's own, which may be null.
  if (const Slider* s = control.getComponent<Slider>(); s && s->handleRect)
    if (Image* knob = s->handleRect->getComponent<Image>()) return knob;
  return control.getComponent<Image>();
}

namespace {

void setStateTint(Image* picture, Color tint) {
  // A missing picture is accepted here so that callers need not check, and an unchanged tint
  // causes no redraw.
  if (!picture || picture->stateTint == tint) return;
  picture->stateTint = tint;
  picture->markChanged();
}

// Toggles, sliders and drop-downs darken their picture while held, as a
// button does (they have no colours of their own to set).
template <class Control>
void tintWhileHeld(Engine& engine, const GameObject* pressed) {
  for (Control* c : engine.findObjectsOfType<Control>(true)) {
    if (c->gameObject().template getComponent<Button>()) continue;  // the button tints it
    bool held = pressed == c->owner() && controlInteractable(c->gameObject(), c->interactable) && c->enabled();
    // Set on each run for held and released controls alike, so letting go brings back the default
    // tint with no separate release step.
    setStateTint(pressedLookPicture(c->gameObject()), held ? kPressedTint : Color{});
  }
}

}  // namespace

void syncControlVisuals(Engine& engine, const InputField* focused, const GameObject* pressed) {
  for (Button* b : engine.findObjectsOfType<Button>(true)) {
    // The button's chosen graphic comes first, then the picture on its own object.
    Image* picture = b->targetGraphic ? b->targetGraphic.get() : b->gameObject().getComponent<Image>();
    setStateTint(picture, buttonTint(*b, pressed && pressed == b->owner()));
  }
  tintWhileHeld<Toggle>(engine, pressed);
  tintWhileHeld<Slider>(engine, pressed);
  tintWhileHeld<Dropdown>(engine, pressed);
  for (InputField* f : engine.findObjectsOfType<InputField>(true)) {
    std::string shown = f->displayText();
    if (Text* label = f->textComponent.get(); label && label->text != shown) label->setText(shown);
    // The placeholder also hides while a composition is under way, although the field's text is
    // still empty.
    setPartActive(f->placeholder.get(), f->text.empty() && f->composition.empty());
    // Gaining or losing focus restarts the blink, so a newly focused field shows its caret at
    // once.
    if (f->focused != (f == focused)) {
      f->focused = f == focused;
      restartCaretBlink(*f);
      f->markChanged();
    }
    // Half a second shown, half hidden: the window redraws for the caret
    // only twice a second, and never without a focused field.
    double now = engine.time().unscaledTime;
    // With a half-second blink, 0.7 seconds after the restart falls in the second half of the
    // one-second cycle, so the caret is hidden. The max keeps a start time later than now from
    // giving a negative phase.
    bool blinkOn =
        f->focused && std::fmod(std::max(0.0, now - f->caretSince), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    if (blinkOn != f->caretShown) {
      f->caretShown = blinkOn;
      f->markChanged();
    }
    // The next blink wakes a window that rests in between.
    if (f->focused && f->isActiveAndEnabled()) {
      // Measured within a single half of the cycle: at 0.7 seconds it gives 0.2, so a frame is
      // asked for within the remaining 0.3.
      double into = std::fmod(std::max(0.0, now - f->caretSince), kCaretBlinkSeconds);
      engine.requestFrameWithin(kCaretBlinkSeconds - into);
    }
  }
  for (Toggle* t : engine.findObjectsOfType<Toggle>(true)) setPartActive(t->graphic.get(), t->isOn);
  for (Slider* s : engine.findObjectsOfType<Slider>(true)) {
    placeSliderPart(s->fillRect.get(), *s, true);
    placeSliderPart(s->handleRect.get(), *s, false);
  }
  // Captions follow a drop-down when its value or options change (also when
  // the scene data set them directly), and otherwise keep what code wrote.
  static std::unordered_map<const Dropdown*, std::pair<Ref<Dropdown>, std::uint64_t>> shown;
  // Entries of destroyed drop-downs go first, so a new one created at the same address is not
  // mistaken for one already shown.
  std::erase_if(shown, [](const auto& entry) { return !entry.second.first; });
  for (Dropdown* d : engine.findObjectsOfType<Dropdown>(true)) {
    std::uint64_t now = d->drawSignature();
    auto it = shown.find(d);
    // The same signature means that nothing the caption depends on has changed, so text written by
    // code is left in place.
    if (it != shown.end() && it->second.first.get() == d && it->second.second == now) continue;
    d->refreshShownValue();
    shown[d] = {Ref<Dropdown>(d), now};
  }
}

}  // namespace lf
