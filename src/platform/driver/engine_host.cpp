/*
 * Turns the steps of a script into input for, or checks on, a running game loop. A tap or drag by
 * name settles the layout, finds the object, works out a canvas point, confirms that a press there
 * would reach it, then injects events and runs frames so the game reacts before the step returns.
 * The expectations inject nothing and run no frames, so a script has to wait for slow changes
 * itself. Failures come back as an Outcome with a message for the script's reader.
 */
#include "platform/driver/engine_host.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/core/behaviour_type.h"
#include "platform/core/controls.h"
#include "platform/core/graphics.h"
#include "platform/core/scene_manager.h"
#include "platform/core/text_measurer.h"
#include "platform/ui/key_names.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/text_fit.h"

#if LF_HAVE_STORE
#include "platform/store/save_store.h"
#endif

namespace lf {

using script::Outcome;

namespace {

std::string format(Vector2 p) {
  std::ostringstream s;
  s << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
  return s.str();
}

// The text an object shows: its own label, its input field's text, else the
// first shown label below it.
const std::string* shownText(GameObject& object) {
  // The object's own components come before its children, so an input field reports what was typed
  // and not a label beneath it. The pointer leads into the component, so use it before another
  // frame runs.
  if (Text* t = object.getComponent<Text>()) return &t->text;
  if (InputField* f = object.getComponent<InputField>()) return &f->text;
  if (Text* t = object.getComponentInChildren<Text>()) return &t->text;
  return nullptr;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// "Canvas/Panel/Label": where an object sits, for messages.
std::string pathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// Looks through hidden objects too, which the normal lookup leaves out. It serves to tell a hidden
// object from a misspelt name, not to find something to press.
GameObject* findAny(Engine& engine, const std::string& name) {
  for (GameObject* o : engine.allObjects(true))
    if (o->name() == name) return o;
  return nullptr;
}

}  // namespace

// A name with a '/' is a path, which findAny cannot match because it compares single names, so a
// missed path is reported as no such object. `why` is left alone on success.
GameObject* EngineScriptHost::findShown(const std::string& name, std::string& why) {
  Engine& engine = loop_.engine();
  if (GameObject* o = engine.find(name)) return o;
  GameObject* hidden = name.find('/') == std::string::npos ? findAny(engine, name) : nullptr;
  why = hidden ? inQuotes(name) + " exists but is hidden" : "no object named " + inQuotes(name);
  return nullptr;
}

Vector2 EngineScriptHost::centreOf(const GameObject& object) const {
  if (object.hasRect()) return lf::centreOf(canvasRectOf(object));
  Vector3 p = object.position();
  return loop_.events().canvas().worldToCanvas({p.x, p.y});
}

Vector2 EngineScriptHost::toWindow(Vector2 canvas) const { return loop_.events().canvas().canvasToWindow(canvas); }

bool EngineScriptHost::onScreen(Vector2 canvas) const { return loop_.events().canvas().canvasRect().contains(canvas); }

// Each phase gets a frame of its own, so the game handles the press before the release arrives.
void EngineScriptHost::pointer(TouchPhase phase, Vector2 canvas) {
  loop_.inject(InputEvent::pointer(phase, toWindow(canvas)));
  loop_.frame();
}

Outcome EngineScriptHost::tap(const std::string& name) {
  // The point to press comes from the placed rectangles, so they have to match the present tree
  // and window size first.
  loop_.layout();
  std::string why;
  GameObject* object = findShown(name, why);
  if (!object) return Outcome::fail(why);
  Vector2 at = centreOf(*object);
  if (!onScreen(at)) return Outcome::fail(inQuotes(name) + " is off the screen, at " + format(at));
  GameObject* hit = loop_.events().pick(at);
  if (!hit) return Outcome::fail("nothing at " + inQuotes(name) + "'s centre " + format(at) + " takes presses");
  // The hit may be a part of the named object or something above it: naming the label inside a
  // button is fine, since the press lands on the button. Only an unrelated object counts as a
  // cover.
  if (!hit->isChildOf(object) && !object->isChildOf(hit))
    return Outcome::fail(inQuotes(name) + " is covered by " + inQuotes(hit->name()) + " at " + format(at));
  pointer(TouchPhase::Began, at);
  pointer(TouchPhase::Ended, at);
  return Outcome::pass();
}

// Goes in without looking at what lies there, so a tap on empty space passes too.
Outcome EngineScriptHost::tapAt(Vector2 canvas) {
  pointer(TouchPhase::Began, canvas);
  pointer(TouchPhase::Ended, canvas);
  return Outcome::pass();
}

Outcome EngineScriptHost::drag(const std::string& from, const std::string& to) {
  loop_.layout();
  std::string why;
  GameObject* b = findShown(to, why);
  if (!b) return Outcome::fail(why);
  // The end is given as a function because the start is not known until dragFrom has found it.
  // dragFrom calls it before running a frame, so `b` has had no chance to go away.
  return dragFrom(
      from, [this, b](Vector2) { return centreOf(*b); }, inQuotes(to));
}

Outcome EngineScriptHost::dragBy(const std::string& from, Vector2 move) {
  loop_.layout();
  return dragFrom(
      from, [move](Vector2 start) { return start + move; }, "the end of the drag");
}

// Expects the caller to have settled the layout. Both points are fixed before the press, so a
// target that moves during the drag is not followed. The end need only be on the screen; what lies
// there is not checked.
Outcome EngineScriptHost::dragFrom(const std::string& from, const std::function<Vector2(Vector2)>& endOf,
                                   const std::string& toName) {
  std::string why;
  GameObject* a = findShown(from, why);
  if (!a) return Outcome::fail(why);
  Vector2 start = centreOf(*a), end = endOf(start);
  if (!onScreen(start)) return Outcome::fail(inQuotes(from) + " is off the screen, at " + format(start));
  if (!onScreen(end)) return Outcome::fail(toName + " is off the screen, at " + format(end));
  GameObject* hit = loop_.events().pick(start);
  if (!hit || (!hit->isChildOf(a) && !a->isChildOf(hit)))
    return Outcome::fail(inQuotes(from) + " cannot be pressed at " + format(start) +
                         (hit ? ": covered by " + inQuotes(hit->name()) : ": nothing there takes presses"));
  pointer(TouchPhase::Began, start);
  // At least one move is made even if dragSteps is zero or less. With 8 steps, a drag from x 100
  // to 180 moves through 110, 120 and so on to 180, so the release happens where the last move
  // ended. Press, moves and release take 10 frames.
  int steps = std::max(1, dragSteps);
  for (int i = 1; i <= steps; ++i) {
    float f = float(i) / float(steps);
    pointer(TouchPhase::Moved, start + (end - start) * f);
  }
  pointer(TouchPhase::Ended, end);
  return Outcome::pass();
}

// Checks that both ends are on the screen, but not what the press will meet, so a script can also
// drag across empty space.
Outcome EngineScriptHost::dragAt(Vector2 from, Vector2 to) {
  loop_.layout();
  if (!onScreen(from)) return Outcome::fail("the drag starts off the screen, at " + format(from));
  if (!onScreen(to)) return Outcome::fail("the drag ends off the screen, at " + format(to));
  pointer(TouchPhase::Began, from);
  int steps = std::max(1, dragSteps);
  for (int i = 1; i <= steps; ++i) pointer(TouchPhase::Moved, from + (to - from) * (float(i) / float(steps)));
  pointer(TouchPhase::Ended, to);
  return Outcome::pass();
}

Outcome EngineScriptHost::restart() {
  if (!loop_.quitRequested()) return Outcome::fail("the game did not ask to quit");
  // The request has to be cleared before the script goes on: while it stands, wait() and frames()
  // return without running a frame.
  loop_.events().cancelQuit();
  if (!loop_.engine().scenes().loadNow(0)) return Outcome::fail("the main scene cannot be loaded");
  // Gives the newly loaded scene one frame before the next step looks at it.
  loop_.frame();
  return Outcome::pass();
}

Outcome EngineScriptHost::type(const std::string& text) {
  // Fails here because typing with no field focused would otherwise pass unnoticed.
  if (!loop_.events().focused()) return Outcome::fail("no input field has the focus; tap one first");
  loop_.inject(InputEvent::typed(text));
  loop_.frame();
  return Outcome::pass();
}

Outcome EngineScriptHost::key(const std::string& name) {
  std::string why;
  std::optional<KeyChord> chord = parseKeyChord(name, why);
  if (!chord) return Outcome::fail(why);
  loop_.inject(InputEvent::pressKey(*chord));
  loop_.frame();
  return Outcome::pass();
}

void EngineScriptHost::wait(double seconds) {
  // Real time as the game counts it, so a paused game (time scale 0) still waits.
  const Time& t = loop_.engine().time();
  // The tiny allowance keeps rounding from costing an extra frame: ten frames of 0.1 that add up
  // to a hair under 1 still end a wait of 1 second. A request to quit ends the wait early.
  double until = t.unscaledTime + seconds - 1e-9;
  while (t.unscaledTime < until && !loop_.quitRequested()) loop_.frame();
}

void EngineScriptHost::frames(int count) {
  for (int i = 0; i < count && !loop_.quitRequested(); ++i) loop_.frame();
}

Outcome EngineScriptHost::screenshot(const std::string& file) {
  // Passes with a remark, so the same script can run with and without a window.
  if (!loop_.frontend().drawsPixels()) return Outcome::pass("no renderer (headless run): screenshot " + file + " skipped");
  std::filesystem::path path(file);
  std::error_code ec;
  // An error here is not reported on its own; if the folder is missing, writing the picture fails
  // below.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // Asks for drawing even when nothing has changed, so the picture shows the present state.
  loop_.engine().requestRedraw();
  loop_.frame();
  if (!loop_.frontend().screenshot(path)) return Outcome::fail("the screenshot could not be written to " + file);
  return Outcome::pass();
}

Outcome EngineScriptHost::expectText(const std::string& name, const std::string& text) {
  std::string why;
  GameObject* object = findShown(name, why);
  if (!object) return Outcome::fail(why);
  const std::string* found = shownText(*object);
  if (!found) return Outcome::fail(inQuotes(name) + " shows no text");
  if (*found != text) return Outcome::fail("found text " + inQuotes(*found));
  return Outcome::pass();
}

Outcome EngineScriptHost::expectTextsFit() {
  loop_.layout();
  Engine& engine = loop_.engine();
  const TextMeasurer& measurer = engine.textMeasurer();
  std::string misfits;
  int count = 0;
  for (GameObject* o : engine.allObjects(false)) {
    const Text* t = o->getComponent<Text>();
    // Labels that draw nothing cannot overflow, so they are passed over.
    if (!t || !t->enabled() || t->text.empty() || t->color.a <= 0 || !o->hasRect()) continue;
    Vector2 room = textRoom(*o, *t);
    if (room.x <= 0 || room.y <= 0) continue;
    int size = drawnTextSize(*o, *t, measurer);
    // A wrapped label is broken at the box's width and so tends to overflow in height; an
    // unwrapped one is measured with no width limit and can overflow sideways.
    Vector2 need = measurer.measure(t->text, float(size), t->wrap ? room.x : 0, t->lineSpacing);
    // Half a unit is allowed for rounding: a box 100 wide accepts text 100.4 wide but not 100.6.
    if (need.x <= room.x + 0.5f && need.y <= room.y + 0.5f) continue;
    ++count;
    misfits += "\n  " + pathOf(*o) + " " + inQuotes(t->text) + " at size " + std::to_string(size) + " needs " +
               std::to_string(std::lround(need.x)) + " x " + std::to_string(std::lround(need.y)) + ", its box is " +
               std::to_string(std::lround(room.x)) + " x " + std::to_string(std::lround(room.y));
  }
  if (count == 0) return Outcome::pass();
  return Outcome::fail(std::to_string(count) + " label(s) do not fit their box:" + misfits);
}

Outcome EngineScriptHost::expectVisibleCount(const std::string& prefix, int count) {
  loop_.layout();
  const Rect screen = loop_.events().canvas().canvasRect();
  auto inside = [](const Rect& r, const Rect& in) {
    constexpr float e = 0.5f;
    return r.x >= in.x - e && r.y >= in.y - e && r.x + r.width <= in.x + in.width + e &&
           r.y + r.height <= in.y + in.height + e;
  };
  int seen = 0;
  for (GameObject* o : loop_.engine().allObjects(false)) {
    if (o->name().rfind(prefix, 0) != 0 || !o->hasRect()) continue;
    Rect r = canvasRectOf(*o);
    bool inView = inside(r, screen);
    // Each enabled mask above the object must hold it wholly as well, so a list row scrolled
    // halfway out is not counted even though it is within the screen.
    for (const GameObject* p = o->parent(); p && inView; p = p->parent())
      if (const Mask* m = p->getComponent<Mask>(); m && m->enabled()) inView = inside(r, canvasRectOf(*p));
    if (inView) ++seen;
  }
  // The count is a minimum: five in view satisfy an expected three.
  if (seen >= count) return Outcome::pass();
  return Outcome::fail(std::to_string(seen) + " object(s) named " + inQuotes(prefix + "...") + " are wholly in view, not " +
                       std::to_string(count));
}

Outcome EngineScriptHost::expectLeftOf(const std::string& left, const std::string& right) {
  loop_.layout();
  std::string why;
  GameObject* a = findShown(left, why);
  if (!a) return Outcome::fail(why);
  GameObject* b = findShown(right, why);
  if (!b) return Outcome::fail(why);
  if (!a->hasRect() || !b->hasRect()) return Outcome::fail("expect-left-of compares interface objects");
  Rect ra = canvasRectOf(*a), rb = canvasRectOf(*b);
  // Centres are compared, so the two may overlap: one spanning 0 to 100 (centre 50) is left of one
  // spanning 40 to 80 (centre 60). Equal centres fail.
  float x1 = ra.x + ra.width / 2, x2 = rb.x + rb.width / 2;
  if (x1 < x2) return Outcome::pass();
  return Outcome::fail(inQuotes(left) + " (centre at x " + std::to_string(std::lround(x1)) + ") is not left of " +
                       inQuotes(right) + " (x " + std::to_string(std::lround(x2)) + ")");
}

Outcome EngineScriptHost::expectShown(const std::string& name, bool shown) {
  std::string why;
  GameObject* object = findShown(name, why);
  if (shown) return object ? Outcome::pass() : Outcome::fail(why);
  if (object) return Outcome::fail(inQuotes(name) + " is shown");
  // Keeps a misspelt plain name from passing as hidden. A path gets no such check and passes when
  // nothing shown matches it.
  if (name.find('/') == std::string::npos && !findAny(loop_.engine(), name))
    return Outcome::fail("no object named " + inQuotes(name));
  return Outcome::pass();
}

Outcome EngineScriptHost::expectKey(const std::string& key, const std::string& text) {
#if LF_HAVE_STORE
  if (!store_) return Outcome::fail("this run has no save store");
  std::optional<StoreValue> value = store_->get(key);
  if (!value) return Outcome::fail("no stored key " + inQuotes(key));
  // Whole numbers are compared as decimal text, so a stored 12 matches "12" whether it was saved
  // as a number or as a string.
  std::string found = std::holds_alternative<std::int32_t>(*value) ? std::to_string(std::get<std::int32_t>(*value))
                                                                    : std::get<std::string>(*value);
  if (found != text) return Outcome::fail("stored " + inQuotes(key) + " is " + inQuotes(found));
  return Outcome::pass();
#else
  (void)key;
  (void)text;
  return Outcome::fail("this build has no save store");
#endif
}

Outcome EngineScriptHost::expectFocus(const std::string& name) {
  const KeyboardFocus& focus = loop_.events().keyboardFocus();
  GameObject* f = focus.focused();
  // A focus whose ring is not showing counts as none, since the player could not see it.
  if (!focus.ringShown() || !f) return Outcome::fail("no keyboard focus shows (press tab first)");
  if (f->name() != name) return Outcome::fail("the keyboard focus is on " + inQuotes(pathOf(*f)));
  return Outcome::pass();
}

std::string EngineScriptHost::dump() {
  loop_.layout();
  std::ostringstream out;
  const KeyboardFocus& focus = loop_.events().keyboardFocus();
  const GameObject* focused = focus.ringShown() ? focus.focused() : nullptr;
  // Held in a std::function so that it can call itself for the children. A hidden object is left
  // out together with everything below it.
  std::function<void(GameObject&, int)> walk = [&](GameObject& o, int depth) {
    if (!o.activeInHierarchy()) return;
    out << std::string(depth * 2, ' ') << o.name();
    // A rectangle not yet placed prints no position, while an object without one prints its world
    // position.
    if (const RectTransform* r = o.rect(); r && r->computedValid) {
      out << " [" << std::lround(r->computed.x) << ", " << std::lround(r->computed.y) << ", "
          << std::lround(r->computed.width) << " x " << std::lround(r->computed.height) << "]";
    } else if (!o.hasRect()) {
      Vector3 p = o.position();
      out << " @(" << p.x << ", " << p.y << ")";
    }
    for (const auto& c : o.components()) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) out << " " << b->type().name();
      else if (dynamic_cast<Button*>(c.get())) out << " Button";
      else if (dynamic_cast<Toggle*>(c.get())) out << " Toggle";
      else if (dynamic_cast<Slider*>(c.get())) out << " Slider";
      else if (dynamic_cast<Dropdown*>(c.get())) out << " Dropdown";
      else if (auto* f = dynamic_cast<InputField*>(c.get())) out << " InputField " << inQuotes(f->text);
      else if (auto* t = dynamic_cast<Text*>(c.get())) out << " " << inQuotes(t->text);
    }
    // The picture an object shows, so a script can tell pictures apart.
    if (const Image* i = o.getComponent<Image>(); i && i->sprite) out << " picture " << inQuotes(i->sprite->name);
    else if (const SpriteRenderer* r = o.getComponent<SpriteRenderer>(); r && r->sprite)
      out << " picture " << inQuotes(r->sprite->name);
    if (&o == focused) out << " [keyboard focus]";
    out << "\n";
    for (GameObject* child : o.children()) walk(*child, depth + 1);
  };
  for (const auto& root : loop_.engine().roots()) walk(*root, 0);
  return out.str();
}

}  // namespace lf
