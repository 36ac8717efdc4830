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

#include "bubbles/progress_bar_tiempo.h"
#include "editor/control_juego.h"
#include "i18n/idioma.h"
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

struct Play {
  const char* name;
  WindowSize size;
  int language;
  bool window;
  // Seconds of a game (the scene's own length when 0).
  float seconds;
};

class BubblesPlayThrough : public ::testing::TestWithParam<Play> {};

// Headless as the scene stands; in a window on a phone, a tall phone and a
// tablet, in three scripts, and on a phone in the other languages, with a
// shorter game so the result screens come quickly.
INSTANTIATE_TEST_SUITE_P(Runs, BubblesPlayThrough,
                         ::testing::Values(Play{"headless", {540, 960}, INGLES, false, 0},
                                           Play{"phone_en", {540, 960}, INGLES, true, 9},
                                           Play{"tall_ja", {1080, 2340}, JAPONES, true, 9},
                                           Play{"tablet_ar", {768, 1024}, ARABE, true, 9},
                                           Play{"phone_es", {540, 960}, ESPAÑOL, true, 9},
                                           Play{"phone_pt", {540, 960}, PORTUGUES, true, 9},
                                           Play{"phone_ru", {540, 960}, RUSO, true, 9},
                                           Play{"phone_zh", {540, 960}, CHINO, true, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BubblesPlayThrough, AWholeGameByTappingTargetsEarnsItemsTheEditorThenLists) {
  const Play play = GetParam();
  BubblesScene s(2024, play.size, play.window);
  const IDIOMA texts(play.language);
  // A picture of each screen on the way; the result screens' texts must fit
  // their boxes in every language.
  auto shot = [&](const std::string& what) {
    if (!play.window) return;
    s.screenshot(std::string("bubbles_play_") + what + "_" + play.name);
    const script::Outcome fit = s.host.expectTextsFit();
    EXPECT_TRUE(fit.ok) << what << ": " << fit.message;
  };
  s.datos->establecerIDIOMA(play.language);
  s.load("Start");
  s.run(2.6f);  // the intro
  s.tap("BotonGacha");
  s.run(0.5f);
  ASSERT_EQ(s.engine().scenes().activeName(), "Bubbles");
  ASSERT_TRUE(s.host.expectText("TapToStartTexto", texts.DATOS_MINIJUEGO_BURBUJAS[0]).ok);
  shot("0_menu");
  if (play.seconds > 0) {
    auto& clock = *s.juego()._progressBarTiempoDeJuego;
    clock._valorMaximo = clock._valorActual = play.seconds;
  }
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
    if (taps == 12) shot("1_game");
    if (taps == 20) {
      // One wrong bubble on the way: it shakes under its mark and scores nothing.
      readDump(s.host.dump(), target, bubbles);
      auto wrong = std::find_if(bubbles.begin(), bubbles.end(), [&](const Bubble& b) { return b.picture != target; });
      if (wrong != bubbles.end()) {
        const int left = s.spawner().CantidadObjetivosActuales();
        s.tapWorld(wrong->at);
        s.frames(4);
        EXPECT_EQ(s.spawner().CantidadObjetivosActuales(), left);
        EXPECT_NE(s.host.dump().find("Error @("), std::string::npos) << "the wrong-bubble mark shows";
        shot("1_wrong");
      }
    }
    s.run(0.25f);  // the popped bubble goes
  }
  s.frames(3);
  ASSERT_FALSE(s.juego().GameplayActivo());
  EXPECT_LE(misses, taps / 10) << "taps at the dumped targets hit them";
  EXPECT_GE(s.spawner().CiclosSpawn(), play.seconds > 0 ? 6 : 8) << "right taps all game long reach the later cycles";
  const int gifts = s.juego().CantidadRewards();
  EXPECT_EQ(gifts, 5) << "a full game of right taps earns the most gifts";
  EXPECT_TRUE(s.host.expectText("TextoRegalos", "X 5").ok);

  // Claim, and see each item once.
  s.run(0.5f);
  shot("2_gifts");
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
    if (i == 0) shot("3_item");
    if (i + 1 < gifts) s.tap("BotonRegalos");
  }
  EXPECT_EQ(shown.size(), 5u);
  EXPECT_TRUE(s.host.expectText("TextoBotonRegalos", texts.DATOS_REGALO[4]).ok);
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
