/*
 * Shows a long list with a small pool of grid cells that are rebound as the view scrolls. Each
 * refresh asks wanted for a window of positions and the padding that stands in for rows outside
 * it, then apply brings the grid and the pool to that window. Positions count the leading children
 * first and the entries after them, so apply subtracts the leading count to get entries. Until
 * attach has run, refresh does nothing.
 */
#include "platform/ui/recycled_list.h"

#include <algorithm>
#include <cmath>

#include "platform/core/controls.h"
#include "platform/core/game_object.h"
#include "platform/services/log.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_groups.h"

namespace lf {

void RecycledList::attach(int leading) {
  GameObject* content = owner();
  if (!content) return;
  leading_.clear();
  for (GameObject* child : content->children()) {
    if (int(leading_.size()) >= leading) break;
    leading_.emplace_back(child);
  }
  // The authored padding is saved here because apply later overwrites the grid's own values with
  // enlarged ones.
  if (const GridLayoutGroup* grid = content->getComponent<GridLayoutGroup>()) {
    basePadTop_ = grid->paddingTop;
    basePadBottom_ = grid->paddingBottom;
  }
  attached_ = true;
  stale_ = true;
}

void RecycledList::setCount(int count) {
  count_ = std::max(count, 0);
  rebindAll();
}

void RecycledList::rebindAll() {
  stale_ = true;
  refresh();
}

// Takes the nearest scroll view above that has this very object as its content, so an outer view
// around another list is passed over.
ScrollRect* RecycledList::findScroll() {
  GameObject* content = owner();
  for (GameObject* o = content ? content->parent() : nullptr; o; o = o->parent())
    for (ScrollRect* s : o->getComponents<ScrollRect>())
      if (s->content.get() == content) return s;
  return nullptr;
}

RecycledList::Window RecycledList::wanted(const GridLayoutGroup& grid) const {
  const int total = int(leading_.size()) + count_;
  Window all{0, total, basePadTop_, basePadBottom_};
  const ScrollRect* scroll = scroll_.get();
  // Only a grid filled row by row from the top, in a view that scrolls up
  // and down alone, is recycled.
  if (!scroll || !scroll->vertical || scroll->horizontal || grid.startAxis != GridAxis::Horizontal ||
      grid.constraint == GridConstraint::FixedRowCount || grid.startCorner == GridCorner::LowerLeft ||
      grid.startCorner == GridCorner::LowerRight)
    return all;
  GameObject* view = scrollViewport(*scroll);
  if (!view || !view->hasRect()) return all;
  Rect content = localRect(*owner());
  GridSpec spec = gridSpecOf(grid, {content.width, content.height});
  // The live padding may already include rows that are not built, so the saved values replace it;
  // otherwise the offsets would drift with each refresh.
  spec.padTop = basePadTop_;
  spec.padBottom = basePadBottom_;
  // Placing zero cells is done just to learn the column count; the floor of 1 keeps the division
  // below valid.
  const int columns = std::max(placeGrid(0, spec, content.width).columns, 1);
  // Rounds up, so 10 positions in 3 columns make 4 rows.
  const int rows = (total + columns - 1) / columns;
  const float pitch = spec.cellSize.y + spec.spacing.y;
  if (pitch <= 0 || rows == 0) return all;
  const float contentHeight =
      spec.padTop + spec.padBottom + float(rows) * spec.cellSize.y + float(rows - 1) * spec.spacing.y;
  const float viewHeight = localRect(*view).height;
  // Normalized 1 is the top of the list, hence the inversion: offset is the distance scrolled down
  // from the top.
  const float offset =
      (1 - std::clamp(scroll->normalizedPosition.y, 0.0f, 1.0f)) * std::max(0.0f, contentHeight - viewHeight);
  // One row more either side, so a row is ready before it shows.
  int firstRow = std::clamp(int(std::floor((offset - spec.padTop) / pitch)) - 1, 0, rows);
  // With pitch 100, no top padding, offset 250 and a view 300 high, firstRow is 2 - 1 = 1 and
  // endRow is 6 + 1 = 7, given at least 7 rows.
  int endRow = std::clamp(int(std::ceil((offset + viewHeight - spec.padTop) / pitch)) + 1, 0, rows);
  // At least two rows, so a last row of one cell never stands alone (the
  // grid would centre it).
  if (endRow - firstRow < 2) {
    endRow = std::min(rows, firstRow + 2);
    // At the list's end the window grows upward instead: of 5 rows, a lone row 4 becomes rows 3
    // and 4.
    firstRow = std::max(0, endRow - 2);
  }
  return {firstRow * columns, std::min(total, endRow * columns), basePadTop_ + float(firstRow) * pitch,
          basePadBottom_ + float(rows - endRow) * pitch};
}

void RecycledList::refresh() {
  GameObject* content = owner();
  if (!attached_ || !content) return;
  GridLayoutGroup* grid = content->getComponent<GridLayoutGroup>();
  if (!grid) return;
  // The search repeats on each refresh until a scroll view is found; meanwhile wanted returns the
  // whole list.
  if (!scroll_) {
    scroll_ = findScroll();
    if (ScrollRect* s = scroll_.get()) {
      // The listener holds a Ref and checks it, so a scroll event that arrives after the list is
      // gone does nothing.
      listener_ = s->onValueChanged.addListener([self = Ref<RecycledList>(this)](Vector2) {
        if (RecycledList* list = self.get()) list->refresh();
      });
      hasListener_ = true;
    }
  }
  apply(wanted(*grid), *grid);
}

void RecycledList::apply(const Window& w, GridLayoutGroup& grid) {
  // A cell destroyed by someone else is forgotten.
  std::erase_if(cells_, [](const Cell& c) { return !c.object || c.object->isDestroying(); });
  if (w == shown_ && !stale_) return;
  GameObject& content = *owner();
  if (grid.paddingTop != w.padTop || grid.paddingBottom != w.padBottom) {
    grid.paddingTop = w.padTop;
    grid.paddingBottom = w.padBottom;
    content.markChanged();
  }
  const int lead = int(leading_.size());
  for (int i = 0; i < lead; ++i)
    if (GameObject* o = leading_[i].get()) {
      bool in = i >= w.first && i < w.end;
      if (o->activeSelf() != in) o->setActive(in);
    }

  // With 2 leading children, window 0 to 6 becomes entries 0 to 4; a window holding leading
  // children alone becomes an empty range.
  const int first = std::max(0, w.first - lead);
  const int end = std::max(first, w.end - lead);
  // Cells leaving the window are released before any are assigned, so the loop below can reuse
  // them. When stale_ is set all are released, which sends every visible entry through bindCell
  // again.
  for (Cell& c : cells_)
    if (stale_ || c.entry < first || c.entry >= end) c.entry = -1;
  std::vector<GameObject*> byEntry(std::size_t(end - first), nullptr);
  for (const Cell& c : cells_)
    if (c.entry >= 0) byEntry[std::size_t(c.entry - first)] = c.object.get();

  // This index only moves forward: cells behind it are already bound and none is released during
  // the loop.
  std::size_t spare = 0;
  for (int e = first; e < end; ++e) {
    GameObject*& slot = byEntry[std::size_t(e - first)];
    if (slot) continue;
    while (spare < cells_.size() && cells_[spare].entry >= 0) ++spare;
    if (spare == cells_.size()) {
      GameObject* made = makeCell ? makeCell(content) : nullptr;
      if (!made) {
        log::error("RecycledList on \"", content.name(), "\": no cell could be made");
        break;
      }
      cells_.push_back({made, -1});
    }
    // The reference is taken after the push_back above, which may move the vector's storage.
    Cell& c = cells_[spare];
    c.entry = e;
    slot = c.object.get();
    if (!slot->activeSelf()) slot->setActive(true);
    if (bindCell) bindCell(*slot, e);
  }
  for (Cell& c : cells_)
    if (c.entry < 0 && c.object->activeSelf()) c.object->setActive(false);
  // The grid places active children in sibling order: the leading ones,
  // then the entries in order.
  for (int e = first; e < end; ++e)
    if (GameObject* o = byEntry[std::size_t(e - first)]; o && o->siblingIndex() != lead + (e - first))
      o->setSiblingIndex(lead + (e - first));
  firstEntry_ = first;
  endEntry_ = end;
  shown_ = w;
  stale_ = false;
}

int RecycledList::entryOf(const GameObject& cell) const {
  for (const Cell& c : cells_)
    if (c.object.get() == &cell) return c.entry;
  return -1;
}

bool RecycledList::owns(const GameObject& child) const {
  for (const Ref<GameObject>& o : leading_)
    if (o.get() == &child) return true;
  for (const Cell& c : cells_)
    if (c.object.get() == &child) return true;
  return false;
}

GameObject* RecycledList::cellOf(int entry) const {
  // Spare cells carry entry -1, so a negative argument would otherwise match one of them.
  if (entry < 0) return nullptr;
  for (const Cell& c : cells_)
    if (c.entry == entry) return c.object.get();
  return nullptr;
}

void RecycledList::onDestroy() {
  if (ScrollRect* s = scroll_.get(); s && hasListener_) s->onValueChanged.removeListener(listener_);
  hasListener_ = false;
}

}  // namespace lf
