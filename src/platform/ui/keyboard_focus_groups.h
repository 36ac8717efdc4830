#pragma once
// The stops Tab moves between, as desktop toolkits have them: the controls
// of one list (a scroll view's content: item cells, the category buttons,
// the library's cards) are one stop, within which the arrows move; a
// control outside any list is a stop of its own. Controls that lie inside
// another control (the lock in a category button's corner) make a stop of
// their own right after the stop of the controls they lie in, so Tab goes
// from a category to its lock and on, instead of stopping at every lock.

#include <functional>
#include <vector>

namespace lf {

class GameObject;

struct FocusGroup {
  // The list around the controls, or the lone control itself.
  GameObject* key = nullptr;
  // Controls inside other controls of the group `key` names.
  bool nested = false;
  friend bool operator==(const FocusGroup&, const FocusGroup&) = default;
};

// The control `control` lies in (its nearest ancestor that is a button,
// toggle, field or drop-down), or null.
GameObject* focusOwnerOf(const GameObject& control);

// The stop `control` belongs to.
FocusGroup focusGroupOf(GameObject& control);

// The groups of `order` (controls in reading order) in Tab order: each one
// where its first `shown` control reads (a list's cells scrolled out of view
// are not), a nested group right after its outer one.
std::vector<FocusGroup> tabStops(const std::vector<GameObject*>& order, const std::function<bool(GameObject&)>& shown);

}  // namespace lf
