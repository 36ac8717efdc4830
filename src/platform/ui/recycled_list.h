#pragma once
// A long list shown through a vertical scroll view whose content is a grid
// filled row by row: only the cells of the rows in view (and one row either
// side) exist. As the view scrolls, cells of rows that leave it are bound to
// the entries of rows that come in. The grid's top and bottom padding stand
// in for the rows not built, so the content keeps the size of the whole list
// and dragging, the wheel, coasting and mirrored layouts work as they do with
// every cell built.
//
// The children the content already holds when the list is attached (up to
// `leading` of them, such as a "new" card) come first, as positions before
// the list's own entries; they are shown and hidden with their rows.
//
// Attach one to the grid object with addComponent, then set `makeCell`,
// `bindCell` and the count. Grids that scroll sideways or fill by columns
// are not recycled: every entry gets a cell there.

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/behaviour_type.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace lf {

class GameObject;
class GridLayoutGroup;
class ScrollRect;

class RecycledList : public Behaviour {
  LF_BEHAVIOUR(RecycledList)

 public:
  // A new cell under the content (the list shows and names it).
  std::function<GameObject*(GameObject& content)> makeCell;
  // Fills `cell` for entry `entry` (0 is the first after the leading children).
  std::function<void(GameObject& cell, int entry)> bindCell;

  // Takes the content's first `leading` children as the fixed positions
  // before the entries; later children are left alone (and hidden by the
  // grid only if the caller hides them).
  void attach(int leading);

  // The number of entries; every cell in view is bound again.
  void setCount(int count);
  int count() const { return count_; }
  // Binds the cells in view again (an entry's data changed).
  void rebindAll();
  // Brings the cells in line with the scroll position and the view's size.
  // Cheap when neither moved; called on every scroll and once a frame.
  void refresh();

  // The entry a cell shows, or -1 (a spare cell, or not one of the list's).
  int entryOf(const GameObject& cell) const;
  // True for the leading children and every cell the list made.
  bool owns(const GameObject& child) const;
  // The cell showing `entry`, or null when it is out of view.
  GameObject* cellOf(int entry) const;
  // Entries with a cell, [first, end).
  int firstBuilt() const { return firstEntry_; }
  int endBuilt() const { return endEntry_; }
  // Cells made so far (built and spare).
  std::size_t cellCount() const { return cells_.size(); }

  void lateUpdate() override { refresh(); }
  void onDestroy() override;

 private:
  struct Cell {
    Ref<GameObject> object;
    int entry = -1;
  };
  struct Window {
    int first = 0, end = 0;  // positions (leading children included)
    float padTop = 0, padBottom = 0;
    bool operator==(const Window&) const = default;
  };
  Window wanted(const GridLayoutGroup& grid) const;
  void apply(const Window& w, GridLayoutGroup& grid);
  ScrollRect* findScroll();

  std::vector<Ref<GameObject>> leading_;
  std::vector<Cell> cells_;
  Ref<ScrollRect> scroll_;
  ListenerId listener_ = 0;
  bool hasListener_ = false;
  float basePadTop_ = 0, basePadBottom_ = 0;
  bool attached_ = false;
  int count_ = 0;
  int firstEntry_ = 0, endEntry_ = 0;
  Window shown_{-1, -1, 0, 0};
  bool stale_ = true;
};

}  // namespace lf
