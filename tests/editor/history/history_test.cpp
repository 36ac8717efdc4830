// Undo and redo: the history of records against a plain timeline, presses
// held over several frames making one step, and the editor's character
// edited, undone and redone at random against the list of looks it showed.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "../support/editor_scene.h"
#include "editor/categorias.h"
#include "editor/history/history.h"
#include "editor/history/look_snapshot.h"
#include "editor/history/screen_history.h"
#include "editor/history/step_recorder.h"
#include "platform/core/random.h"

namespace lf {
namespace {

// The plain model: every state the screen went through and where it is now.
struct Timeline {
  std::vector<int> states{0};
  std::size_t at = 0;
  std::size_t limit;
  void record(int after) {
    states.resize(at + 1);
    states.push_back(after);
    ++at;
    if (states.size() > limit + 1) {
      states.erase(states.begin());
      --at;
    }
  }
};

class HistoryModel : public ::testing::TestWithParam<std::size_t> {};

TEST_P(HistoryModel, SeededStepsUndosAndRedosFollowATimeline) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 gen(seed);
    History<int> history(GetParam());
    Timeline model{.limit = GetParam()};
    int now = 0;
    for (int step = 0; step < 400; ++step) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step);
      const int op = int(gen() % 10);
      if (op < 5) {
        // Now and then a "change" to the same value: never a step.
        const int next = op == 0 ? now : int(gen() % 1000) + 1;
        history.record(now, next);
        if (next != now) model.record(next);
        now = next;
      } else if (op < 8) {
        std::optional<int> back = history.undo();
        ASSERT_EQ(back.has_value(), model.at > 0);
        if (back) {
          now = model.states[--model.at];
          ASSERT_EQ(*back, now);
        }
      } else {
        std::optional<int> again = history.redo();
        ASSERT_EQ(again.has_value(), model.at + 1 < model.states.size());
        if (again) {
          now = model.states[++model.at];
          ASSERT_EQ(*again, now);
        }
      }
      ASSERT_EQ(history.canUndo(), model.at > 0);
      ASSERT_EQ(history.canRedo(), model.at + 1 < model.states.size());
      ASSERT_EQ(history.undoable(), model.at);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, HistoryModel, ::testing::Values(1, 3, 100));

struct Look {
  int value;
  bool held;
};
struct RecorderCase {
  const char* what;
  std::vector<Look> looks;
  // The records undo brings back, newest first.
  std::vector<int> undoes;
};

TEST(StepRecorder, PressesHeldOverFramesAreOneStep) {
  const RecorderCase cases[] = {
      {"nothing changes", {{0, false}, {0, false}, {0, true}}, {}},
      {"two taps", {{0, false}, {1, false}, {2, false}}, {1, 0}},
      {"a drag through three places is one step", {{0, false}, {1, true}, {2, true}, {3, true}, {3, false}}, {0}},
      {"a slider let go where it started is no step", {{5, false}, {6, true}, {7, true}, {5, false}}, {}},
      {"the first look is where it starts", {{4, true}, {4, false}, {9, false}}, {4}},
  };
  for (const RecorderCase& c : cases) {
    SCOPED_TRACE(c.what);
    StepRecorder<int> steps(10);
    for (const Look& l : c.looks) steps.look(l.value, l.held);
    std::vector<int> undone;
    int now = c.looks.back().value;
    while (std::optional<int> back = steps.undo(now)) {
      undone.push_back(*back);
      now = *back;
      steps.shown(now);
    }
    EXPECT_EQ(undone, c.undoes);
  }
}

TEST(StepRecorder, AChangeNotYetLookedAtIsUndoneFirstAndDropsTheUndoneSteps) {
  StepRecorder<int> steps(10);
  steps.look(0, false);
  steps.look(1, false);
  ASSERT_EQ(steps.undo(1), 0);
  steps.shown(0);
  ASSERT_TRUE(steps.history().canRedo());
  // The player changed it again before the next frame looked: that change
  // is the step undone, and the undone 1 can no longer come back.
  EXPECT_EQ(steps.undo(7), 0);
  steps.shown(0);
  EXPECT_EQ(steps.redo(0), 7);
  EXPECT_FALSE(steps.history().canRedo());
}

// The editor ------------------------------------------------------------------

class EditorHistoryTest : public ::testing::Test {
 protected:
  test::EditorScene s{[](Engine& e) { e.createObject("Historia")->addComponent<EditorHistory>(); }};
  EditorHistory& history() { return *s.engine.findBehaviour<EditorHistory>(); }
  Personaje look() { return readLook(*s.control); }
  void frame() { s.engine.frame(0.02f); }

  // One change a player could make to the character, drawn at random.
  void edit(Random& random) {
    const auto& categories = categorias::edicion();
    const std::string c = categories[std::size_t(random.range(0, int(categories.size())))];
    GameObject& layer = s.capa(c);
    Image* image = layer.getComponent<Image>();
    switch (random.range(0, 8)) {
      case 0:  // an item put on (a number past the sheet empties the layer)
        s.control->ponerItem(c, c + "_" + std::to_string(random.range(0, 12)), false);
        break;
      case 1:  // a colour from the palette
        image->setColor({random.value(), random.value(), random.value(), image->color.a});
        break;
      case 2: {  // opacity
        Color k = image->color;
        k.a = random.range(0.1f, 1.0f);
        image->setColor(k);
        break;
      }
      case 3:  // moved up or down with the position tool
        layer.setLocalPosition({0, random.range(-200.0f, 200.0f), 0});
        break;
      case 4:  // mirrored, or turned back
        if (layer.localRotation().y == -1) layer.setLocalRotation(Quaternion::identity());
        else s.control->rotarObjetoActivo(c);
        break;
      case 5: {  // a layer one step up
        TextArray order = s.capas->ObtenerOrdenCapas();
        const std::size_t i = std::size_t(random.range(0, int(order.size()) - 1));
        std::swap(order[i], order[i + 1]);
        s.capas->ordenarCapas(order, "Personaje");
        break;
      }
      case 6: s.control->reestablecerPersonaje(); break;
      default: s.control->generadorRandomDos(); break;
    }
  }
};

TEST_F(EditorHistoryTest, SeededEditsUndosAndRedosShowExactlyTheLooksOfTheTimeline) {
  for (int seed : {3, 17, 2024}) {
    Random random(seed);
    ScopedRandom scoped(random);
    s.control->CrearNuevoPersonaje();
    frame();
    std::vector<Personaje> timeline{look()};
    std::size_t at = 0;
    for (int step = 0; step < 160; ++step) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step);
      const int op = random.range(0, 9);
      if (op < 6) {
        edit(random);
        frame();
        if (Personaje now = look(); now != timeline[at]) {
          timeline.resize(at + 1);
          timeline.push_back(std::move(now));
          ++at;
        }
      } else if (op < 8) {
        history().undo();
        if (at > 0) --at;
        frame();
        ASSERT_EQ(look(), timeline[at]);
      } else {
        history().redo();
        if (at + 1 < timeline.size()) ++at;
        frame();
        ASSERT_EQ(look(), timeline[at]);
      }
      ASSERT_EQ(history().history().canUndo(), at > 0);
      ASSERT_EQ(history().history().canRedo(), at + 1 < timeline.size());
    }
  }
}

TEST_F(EditorHistoryTest, KeepsAtLeastAHundredStepsAndForgetsThemForAnotherCharacter) {
  Random random(5);
  ScopedRandom scoped(random);
  s.control->CrearNuevoPersonaje();
  frame();
  const Personaje first = look();
  for (int i = 0; i < 120; ++i) {
    s.capa("ojos").getComponent<Image>()->setColor({float(i) / 120, 0.5f, 0.5f, 1});
    frame();
  }
  int undone = 0;
  while (history().history().canUndo()) {
    history().undo();
    ++undone;
  }
  EXPECT_EQ(undone, 120);
  EXPECT_EQ(look(), first);
  // Shortcut keys go to the same history.
  EXPECT_TRUE(history().onKeyShortcut(KeyChord{Key::Character, 'y', KeyModifier::Ctrl}));
  EXPECT_TRUE(history().history().canUndo());

  s.control->CrearPersonajeEjemplo();
  frame();
  EXPECT_FALSE(history().history().canUndo());
  EXPECT_FALSE(history().history().canRedo());
  // What the example shows is where the next history starts.
  const Personaje example = look();
  s.control->ponerItem("gorro", "gorro_3", false);
  frame();
  history().undo();
  EXPECT_EQ(look(), example);
}

}  // namespace
}  // namespace lf
