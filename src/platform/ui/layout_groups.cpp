#include "platform/ui/layout_groups.h"

#include <algorithm>

#include "platform/core/controls.h"
#include "platform/core/game_object.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/layout.h"

namespace lf {

namespace {

std::vector<GameObject*> gridCells(GameObject& object) {
  std::vector<GameObject*> cells;
  for (GameObject* child : object.children())
    if (child->activeSelf() && child->hasRect()) cells.push_back(child);
  return cells;
}

// Where a block lies in free room, per axis: 0 left (top), 0.5 centre, 1 right (bottom).
Vector2 alignmentFractions(TextAlignment a) {
  int i = int(a);
  return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}

void placeGridChildren(GameObject& object, const GridLayoutGroup& grid, const Rect& local) {
  std::vector<GameObject*> cells = gridCells(object);
  GridSpec spec = gridSpecOf(grid, {local.width, local.height});
  GridPlacement placed = placeGrid(int(cells.size()), spec, local.width);
  Vector2 topLeft{local.x, local.y + local.height};
  // Cells that do not fill the grid's rectangle lie where its child
  // alignment says (a lone button of a row of two in the middle).
  Vector2 surplus{local.width - placed.contentSize.x, local.height - placed.contentSize.y};
  Vector2 align = alignmentFractions(grid.childAlignment);
  topLeft = topLeft + Vector2{surplus.x * align.x, -surplus.y * align.y};
  // A mirrored grid starts at its right edge (the rows read right to left).
  bool mirrored = layoutMirrored(object);
  for (size_t i = 0; i < cells.size(); ++i) {
    GameObject& cell = *cells[i];
    RectTransform& r = *cell.rect();
    if (!(r.anchorMin == Vector2{0, 1}) || !(r.anchorMax == Vector2{0, 1}) ||
        !(r.sizeDelta == spec.cellSize)) {
      r.anchorMin = r.anchorMax = {0, 1};
      r.sizeDelta = spec.cellSize;
      cell.markChanged();
    }
    Vector2 centre = topLeft + placed.centres[i];
    if (mirrored) centre.x = 2 * local.x + local.width - centre.x;
    Vector2 pivot = laidOutPivot(cell);
    Vector2 pivotAt{centre.x + (pivot.x - 0.5f) * spec.cellSize.x, centre.y + (pivot.y - 0.5f) * spec.cellSize.y};
    Vector3 lp = cell.localPosition();
    if (lp.x != pivotAt.x || lp.y != pivotAt.y) cell.setLocalPosition({pivotAt.x, pivotAt.y, lp.z});
  }
}

// A grid as a scroll view's content: the content takes the size its cells
// need along each direction the view scrolls.
void growContentToGrid(GameObject& content, const ScrollRect& scroll) {
  const GridLayoutGroup* grid = content.getComponent<GridLayoutGroup>();
  if (!grid || !grid->enabled() || !content.hasRect()) return;
  Rect current = localRect(content);
  GridPlacement placed =
      placeGrid(int(gridCells(content).size()), gridSpecOf(*grid, {current.width, current.height}), current.width);
  RectTransform& r = *content.rect();
  Rect parent = parentLocalRect(content);
  Vector2 delta = r.sizeDelta;
  if (scroll.horizontal) delta.x = placed.contentSize.x - (r.anchorMax.x - r.anchorMin.x) * parent.width;
  if (scroll.vertical) delta.y = placed.contentSize.y - (r.anchorMax.y - r.anchorMin.y) * parent.height;
  // Along a direction the view does not scroll, content stretched by its
  // anchors fills the view again (it may have grown while the view scrolled
  // that way, as the item panel does before a tablet turns it sideways).
  if (!scroll.horizontal && r.anchorMax.x > r.anchorMin.x) delta.x = 0;
  if (!scroll.vertical && r.anchorMax.y > r.anchorMin.y) delta.y = 0;
  if (!(delta == r.sizeDelta)) {
    r.sizeDelta = delta;
    content.markChanged();
  }
}

}  // namespace

GameObject* scrollViewport(const ScrollRect& scroll) {
  if (scroll.viewport) return scroll.viewport.get();
  // Without a viewport set, the content shows through its own parent inside
  // the scroll view (a "Viewport" child), else through the scroll view itself.
  GameObject* content = scroll.content.get();
  if (content && content->parent() && scroll.owner() && content->parent()->isChildOf(scroll.owner()) &&
      content->parent()->hasRect())
    return content->parent();
  return scroll.owner();
}

Vector2 scrollableExtent(const ScrollRect& scroll) {
  GameObject* content = scroll.content.get();
  GameObject* view = scrollViewport(scroll);
  if (!content || !view || !content->hasRect()) return {};
  Rect c = localRect(*content);
  Rect v = localRect(*view);
  return {std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
}

void positionScrollContent(const ScrollRect& scroll) {
  GameObject* content = scroll.content.get();
  GameObject* view = scrollViewport(scroll);
  if (!content || !view || !content->hasRect() || content->parent() != view) return;
  Rect c = localRect(*content);
  Rect v = localRect(*view);
  Vector2 extent = scrollableExtent(scroll);
  Vector2 n{std::clamp(scroll.normalizedPosition.x, 0.0f, 1.0f),
            std::clamp(scroll.normalizedPosition.y, 0.0f, 1.0f)};
  Vector3 lp = content->localPosition();
  Vector3 p = lp;
  // Mirrored content starts at the view's right edge: normalized 0 shows
  // its right end, where its first entries are.
  bool mirrored = layoutMirrored(*content);
  if (scroll.horizontal) p.x = mirrored ? v.x + v.width + n.x * extent.x - (c.x + c.width) : v.x - n.x * extent.x - c.x;
  if (scroll.vertical) p.y = v.y - n.y * extent.y - c.y;
  // Content shorter than the view, or along a direction the view does not
  // scroll, sits at the view's top (or starting) edge.
  if (!scroll.vertical || extent.y == 0) p.y = v.y + v.height - (c.y + c.height);
  if (!scroll.horizontal || extent.x == 0) p.x = mirrored ? v.x + v.width - (c.x + c.width) : v.x - c.x;
  if (!(p == lp)) content->setLocalPosition(p);
}

void placeLayoutChildren(GameObject& object, const Rect& local) {
  // A scroll view sizes and positions its content before the pass reaches it
  // (rectangles are computed on demand, so the viewport's is known already).
  for (const ScrollRect* scroll : object.getComponents<ScrollRect>()) {
    if (!scroll->enabled()) continue;
    if (GameObject* content = scroll->content.get()) growContentToGrid(*content, *scroll);
    positionScrollContent(*scroll);
  }
  const GridLayoutGroup* grid = object.getComponent<GridLayoutGroup>();
  if (grid && grid->enabled()) placeGridChildren(object, *grid, local);
}

}  // namespace lf
