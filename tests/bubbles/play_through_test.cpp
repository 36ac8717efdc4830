// A whole bubble game played as a player plays it, through the same input
// path as a mouse: from the main menu into the minigame, the first tap,
// then each target found the way a script finds it (the tree dump names
// every picture and where each bubble is) and tapped, until the time is up;
// the gifts are claimed, the player goes back and the editor lists the won
// items as unlocked.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "editor/control_juego.h"
#include "bubbles/support/bubbles_scene.h"

namespace lf {
namespace {

using testing::BubblesScene;

struct Bubble {
  Vector2 at;
  std::string picture;
};

// Reads the target's picture and every bubble with its picture from a dump.
void readDump(const std::string& dump, std::string& target, std::vector<Bubble>& bubbles) {
  static const std::regex bubble(R"(^\s*Burbuja\w+ @\(([-0-9.e]+), ([-0-9.e]+)\) Burbuja)");
  static const std::regex picture(R"(picture "([^"]+)\")");
  std::istringstream lines(dump);
  std::string line;
  bool inBubble = false;
  Bubble current;
  bubbles.clear();
  while (std::getline(lines, line)) {
    std::smatch m;
    if (line.find("ImagenObjetivo") != std::string::npos && std::regex_search(line, m, picture)) target = m[1];
    if (std::regex_search(line, m, bubble)) {
      current = {{std::stof(m[1]), std::stof(m[2])}, ""};
      inBubble = true;
    } else if (inBubble && line.find("Contenido") != std::string::npos) {
      if (std::regex_search(line, m, picture)) current.picture = m[1];
      bubbles.push_back(current);
      inBubble = false;
    }
  }
}

TEST(BubblesPlayThrough, AWholeGameByTappingTargetsEarnsItemsTheEditorThenLists) {
  BubblesScene s(2024);
  s.load("Start");
  s.run(2.6f);  // the intro
  s.tap("BotonGacha");
  s.run(0.5f);
  ASSERT_EQ(s.engine().scenes().activeName(), "Bubbles");
  ASSERT_TRUE(s.host.expectText("TapToStartTexto", "TAP TO START").ok);
  s.startGame();

  int taps = 0, misses = 0;
  while (s.juego().GameplayActivo() && taps < 400) {
    std::string target;
    std::vector<Bubble> bubbles;
    readDump(s.host.dump(), target, bubbles);
    ASSERT_FALSE(target.empty());
    auto hit = std::find_if(bubbles.begin(), bubbles.end(), [&](const Bubble& b) { return b.picture == target; });
    if (hit == bubbles.end()) {  // between cycles
      s.frames(2);
      continue;
    }
    const int before = s.spawner().CantidadObjetivosActuales();
    s.tapWorld(hit->at);
    ++taps;
    if (s.spawner().CantidadObjetivosActuales() >= before && s.juego().GameplayActivo()) ++misses;
    s.run(0.25f);  // the popped bubble goes
  }
  s.frames(3);
  ASSERT_FALSE(s.juego().GameplayActivo());
  EXPECT_LE(misses, taps / 10) << "taps at the dumped targets hit them";
  EXPECT_GE(s.spawner().CiclosSpawn(), 8) << "30 seconds of right taps reach the later cycles";
  const int gifts = s.juego().CantidadRewards();
  EXPECT_EQ(gifts, 5) << "a full game of right taps earns the most gifts";
  EXPECT_TRUE(s.host.expectText("TextoRegalos", "X 5").ok);

  // Claim, and see each item once.
  s.run(0.5f);
  std::set<std::string> shown;
  s.tap("BotonRegalos");
  for (int i = 0; i < gifts; ++i) {
    s.run(0.5f);
    std::string target;
    std::vector<Bubble> none;
    std::string dump = s.host.dump();
    std::smatch m;
    static const std::regex first(R"(RegaloImagen0 \[[^\]]*\] picture "([^"]+)\")");
    ASSERT_TRUE(std::regex_search(dump, m, first)) << dump;
    shown.insert(m[1]);
    if (i + 1 < gifts) s.tap("BotonRegalos");
  }
  EXPECT_EQ(shown.size(), 5u);
  EXPECT_TRUE(s.host.expectText("TextoBotonRegalos", "CLOSE").ok);
  EXPECT_EQ(s.datos->ObtenerMundo("PastelGoth")->ItemsDesbloqueados, 5);

  // Back to the main scene: the editor reads the catalogue again.
  s.tap("BotonVolverRegalos");
  s.run(0.5f);
  ASSERT_EQ(s.engine().scenes().activeIndex(), 0);
  s.tap("BotonDressUp");
  s.run(1.0f);
  ControlJuego* editor = ControlJuego::Instance();
  ASSERT_NE(editor, nullptr);
  for (const std::string& item : shown) {
    SCOPED_TRACE(item);
    auto named = [&](const ItemIndividual& it) { return it.Nombre == item; };
    EXPECT_TRUE(std::any_of(editor->itemsCompra.begin(), editor->itemsCompra.end(), named));
    EXPECT_FALSE(std::any_of(editor->itemNoComprados.begin(), editor->itemNoComprados.end(), named));
  }
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

}  // namespace
}  // namespace lf
