// A recycled list must look and behave like the same list with every cell
// built: each entry in view at the same place, the same content size and
// scroll range, taps reaching the entry shown, while only the rows in view
// have cells.

#include "platform/ui/recycled_list.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/control_input.h"
#include "support/ui_scene.h"

namespace lf::test {
namespace {

class Recycled : public UiScene {
 protected:
  static constexpr int kEntries = 101;  // an odd count: the last row holds one cell

  // A view 600 x 700 at `centre` whose content is a grid of 2 columns of
  // 200 x 150 cells; two leading "card" cells come first.
  struct View {
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
  };
  View makeView(Vector2 centre) {
    GameObject* view = box("View", centre, {600, 700});
    view->addComponent<Mask>();
    View v;
    v.scroll = view->addComponent<ScrollRect>();
    v.scroll->horizontal = false;
    v.content = box("Content", {0, 0}, {600, 100}, view, false);
    RectSpec spec = specOf(*v.content->rect());
    spec.anchorMin = {0, 1};
    spec.anchorMax = {1, 1};
    spec.pivot = {0.5f, 1};
    spec.sizeDelta = {0, 100};
    spec.anchoredPosition = {};
    applyRectSpec(*v.content, spec);
    auto* grid = v.content->addComponent<GridLayoutGroup>();
    grid->cellSize = {200, 150};
    grid->spacing = {20, 30};
    grid->paddingTop = 10;
    grid->paddingBottom = 5;
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAlignment::UpperCenter;
    v.scroll->content = v.content;
    for (const char* name : {"new", "example"}) button(name, {0, 0}, {200, 150}, leadingClicks, v.content);
    return v;
  }

  Recycled() {
    full = makeView({-300, 0});
    for (int i = 0; i < kEntries; ++i) box("entry" + std::to_string(i), {0, 0}, {200, 150}, full.content);
    recycled = makeView({300, 0});
    list = recycled.content->addComponent<RecycledList>();
    list->makeCell = [this](GameObject& content) {
      GameObject* cell = box("cell", {0, 0}, {200, 150}, &content);
      cell->addComponent<Button>()->onClick.addListener([this, cell] { pressed.push_back(list->entryOf(*cell)); });
      ++made;
      return cell;
    };
    list->bindCell = [this](GameObject& cell, int entry) {
      cell.setName("entry" + std::to_string(entry));
      ++binds;
    };
    list->attach(2);
    list->setCount(kEntries);
    layoutScene(engine);
  }

  void scrollBoth(float normalized) {
    full.scroll->setNormalizedPosition({0, normalized});
    recycled.scroll->setNormalizedPosition({0, normalized});
    layoutScene(engine);
  }

  // Every position the recycled list shows sits where the full list has it.
  void expectSameAsFull() {
    Rect fc = canvasRectOf(*full.content), rc = canvasRectOf(*recycled.content);
    EXPECT_NEAR(fc.height, rc.height, 1e-3);
    EXPECT_NEAR(fc.y, rc.y, 1e-3);
    // The recycled view stands 600 to the right, to the left where mirrored.
    const float shift = layoutMirrored(*recycled.content) ? -600 : 600;
    int shown = 0;
    for (GameObject* child : recycled.content->children()) {
      if (!child->activeSelf()) continue;
      ++shown;
      GameObject* twin = full.content->findChild(child->name());
      ASSERT_NE(twin, nullptr) << child->name();
      Rect a = canvasRectOf(*child), b = canvasRectOf(*twin);
      EXPECT_NEAR(a.x - shift, b.x, 1e-3) << child->name();
      EXPECT_NEAR(a.y, b.y, 1e-3) << child->name();
    }
    // The rows in view: 700 / 180 is under 5 rows, one more either side.
    EXPECT_LE(shown, 2 * 7);
    EXPECT_GE(shown, 2 * 4);
    // Whatever can be seen through the view has its cell.
    Rect view = canvasRectOf(*recycled.scroll->owner());
    for (int i = 0; i + 2 < full.content->childCount(); ++i) {
      Rect b = canvasRectOf(*full.content->child(2 + i));
      bool visible = b.y < view.y + view.height && b.y + b.height > view.y;
      if (visible) EXPECT_NE(list->cellOf(i), nullptr) << "entry " << i;
    }
  }

  View full, recycled;
  RecycledList* list = nullptr;
  int leadingClicks = 0, made = 0, binds = 0;
  std::vector<int> pressed;
};

TEST_F(Recycled, EveryScrollPositionMatchesTheFullList) {
  for (float n : {1.0f, 0.97f, 0.731f, 0.5f, 0.2f, 0.013f, 0.0f}) {
    SCOPED_TRACE(n);
    scrollBoth(n);
    expectSameAsFull();
  }
  // Cells are reused: a whole trip down made no more than a screenful or two.
  EXPECT_LE(made, 16);
  EXPECT_FALSE(recycled.content->findChild("new")->activeSelf());
  scrollBoth(1);
  EXPECT_TRUE(recycled.content->findChild("new")->activeSelf());
  EXPECT_TRUE(recycled.content->findChild("example")->activeSelf());
}

TEST_F(Recycled, MirroredLayoutMatchesTheFullList) {
  engine.setLayoutMirrored(true);
  for (float n : {1.0f, 0.4f, 0.0f}) {
    SCOPED_TRACE(n);
    scrollBoth(n);
    expectSameAsFull();
  }
}

TEST_F(Recycled, DragsAndTheWheelBringInTheRowsTheyShow) {
  // Dragged up by 1200 (six and a half rows): the cells follow the scroll
  // as it happens, not one frame later.
  press({300, -200});
  for (int y = -150; y <= 1000; y += 50) moveTo({300, float(y)});
  release({300, 1000});
  full.scroll->setNormalizedPosition(recycled.scroll->normalizedPosition);
  layoutScene(engine);
  expectSameAsFull();
  EXPECT_TRUE(pressed.empty());
  // A tap reaches the entry shown under it.
  GameObject* target = list->cellOf(list->firstBuilt() + 4);
  ASSERT_NE(target, nullptr);
  Rect r = canvasRectOf(*target);
  tap({r.x + r.width / 2, r.y + r.height / 2});
  EXPECT_EQ(pressed, std::vector<int>{list->firstBuilt() + 4});
  for (int i = 0; i < 6; ++i) events.handle(InputEvent::scroll({0, -1}, window({300, 0})));
  full.scroll->setNormalizedPosition(recycled.scroll->normalizedPosition);
  layoutScene(engine);
  expectSameAsFull();
}

TEST_F(Recycled, ACountChangeBindsAgainAndKeepsTheScrollRange) {
  scrollBoth(0);
  // Nine entries fewer, as after deletes: the full list loses its last nine.
  std::vector<GameObject*> cells = full.content->children();
  for (int i = 1; i <= 9; ++i) engine.destroy(cells[cells.size() - std::size_t(i)]);
  engine.frame(0);
  int before = binds;
  list->setCount(kEntries - 9);
  EXPECT_GT(binds, before);
  scrollBoth(0);
  expectSameAsFull();
  // Down to none: only the leading cards are left, at the top.
  list->setCount(0);
  scrollBoth(1);
  int shown = 0;
  for (GameObject* child : recycled.content->children()) shown += child->activeSelf();
  EXPECT_EQ(shown, 2);
  EXPECT_NEAR(canvasRectOf(*recycled.content).height, 10 + 150 + 5, 1e-3);
}

}  // namespace
}  // namespace lf::test
