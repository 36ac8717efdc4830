#include "platform/ui/keyboard_focus_groups.h"

#include <algorithm>
#include <functional>

#include "platform/core/controls.h"
#include "platform/core/engine.h"

namespace lf {

namespace {

bool takesFocus(const GameObject& o) {
  return o.getComponent<Button>() || o.getComponent<Toggle>() || o.getComponent<InputField>() ||
         o.getComponent<Dropdown>();
}

// The innermost scroll view whose content holds `o`.
GameObject* listAround(const GameObject& o) {
  for (GameObject* p = o.parent(); p; p = p->parent())
    if (const ScrollRect* s = p->getComponent<ScrollRect>();
        s && s->enabled() && s->content && o.isChildOf(s->content.get()))
      return p;
  return nullptr;
}

}  // namespace

GameObject* focusOwnerOf(const GameObject& control) {
  for (GameObject* p = control.parent(); p; p = p->parent())
    if (takesFocus(*p)) return p;
  return nullptr;
}

FocusGroup focusGroupOf(GameObject& control) {
  GameObject* owner = focusOwnerOf(control);
  GameObject& outer = owner ? *owner : control;
  GameObject* list = listAround(outer);
  return {list ? list : &outer, owner != nullptr};
}

std::vector<FocusGroup> tabStops(const std::vector<GameObject*>& order, const std::function<bool(GameObject&)>& shown) {
  std::vector<FocusGroup> groups;
  std::vector<bool> seen;  // of each group: whether one of its controls is shown
  for (GameObject* o : order) {
    FocusGroup g = focusGroupOf(*o);
    auto at = std::find(groups.begin(), groups.end(), g);
    if (at == groups.end()) {
      groups.push_back(g);
      seen.push_back(false);
      at = groups.end() - 1;
    }
    if (shown(*o)) seen[std::size_t(at - groups.begin())] = true;
  }
  // A list reads where its shown cells are, not where its first cell
  // (scrolled away above) would be.
  std::vector<FocusGroup> outer, nested;
  for (GameObject* o : order) {
    FocusGroup g = focusGroupOf(*o);
    std::vector<FocusGroup>& into = g.nested ? nested : outer;
    if (std::find(into.begin(), into.end(), g) != into.end()) continue;
    if (shown(*o) || !seen[std::size_t(std::find(groups.begin(), groups.end(), g) - groups.begin())]) into.push_back(g);
  }
  std::vector<FocusGroup> out;
  for (const FocusGroup& g : outer) {
    out.push_back(g);
    FocusGroup inside{g.key, true};
    if (auto at = std::find(nested.begin(), nested.end(), inside); at != nested.end()) {
      out.push_back(inside);
      nested.erase(at);
    }
  }
  // Controls inside a control that is itself out of reach come last.
  out.insert(out.end(), nested.begin(), nested.end());
  return out;
}

}  // namespace lf
