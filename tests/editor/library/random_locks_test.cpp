// Locks on the random look: locked categories keep item, colours, mirror and
// place through a thousand rolls while the others change; the locks are
// stored, and a stored list that cannot be read counts as none and is kept.

#include <gtest/gtest.h>

#include <map>

#include "../support/editor_scene.h"
#include "data/manager/manejador_datos.h"
#include "editor/history/look_snapshot.h"
#include "editor/library/random_locks.h"
#include "platform/core/random.h"
#include "platform/store/memory_store.h"

namespace lf {
namespace {

std::map<std::string, Elemento> byCategory(const Personaje& p) {
  std::map<std::string, Elemento> out;
  for (const Elemento& e : p.Elementos.value_or(std::vector<Elemento>{})) out[e.Categoria.value_or("")] = e;
  return out;
}

class RandomLocksTest : public ::testing::Test {
 protected:
  MemoryStore store;
  ManejadorDatos datos{store};
  test::EditorScene s;
};

TEST_F(RandomLocksTest, LockedCategoriesKeepTheirLookThroughAThousandRolls) {
  s.control->ponerItem("ojos", "ojos_12", false);
  s.capa("ojos").getComponent<Image>()->setColor({0.2f, 0.4f, 0.9f, 0.8f});
  s.control->ponerItem("falda", "falda_5", false);
  s.control->rotarObjetoActivo("falda");
  s.capa("cabelloFrente").setLocalPosition({0, 35, 0});
  s.capa("cuerpo").getComponent<Image>()->setColor({0.6f, 0.4f, 0.3f, 1});
  for (const char* c : {"ojos", "falda", "cabelloFrente", "cuerpo"}) ASSERT_TRUE(datos.switchRandomLock(c));
  const std::map<std::string, Elemento> before = byCategory(readLook(*s.control));

  Random random(99);
  ScopedRandom scoped(random);
  std::map<std::string, int> changed;
  for (int roll = 0; roll < 1000; ++roll) {
    s.control->generadorRandomDos();
    const std::map<std::string, Elemento> now = byCategory(readLook(*s.control));
    for (const char* c : {"ojos", "falda", "cabelloFrente", "cuerpo"})
      ASSERT_EQ(now.at(c), before.at(c)) << c << " at roll " << roll;
    // A locked skin is the skin of the hands and ears too.
    ASSERT_EQ(s.color("manos"), s.color("cuerpo"));
    ASSERT_EQ(s.color("orejas"), s.color("cuerpo"));
    for (const auto& [c, e] : now) changed[c] += !(e == before.at(c));
  }
  for (const char* c : {"boca", "cejas", "camiseta", "zapatos", "cabelloAtras"}) EXPECT_GT(changed[c], 500) << c;
}

TEST_F(RandomLocksTest, LocksAreStoredAndADamagedListCountsAsNoneAndIsKept) {
  EXPECT_TRUE(randomLocks(&datos).empty());
  EXPECT_TRUE(datos.switchRandomLock("ojos"));
  EXPECT_TRUE(datos.switchRandomLock("gorro"));
  EXPECT_FALSE(datos.switchRandomLock("ojos"));
  EXPECT_EQ(randomLocks(&datos), std::vector<std::string>{"gorro"});
  // Another manager on the same store (the next start) finds them.
  ManejadorDatos again(store);
  EXPECT_EQ(again.randomLocks(), std::vector<std::string>{"gorro"});

  const std::string damaged = "<ArrayOfString><string>gorro</str";
  store.setText("random_locks", damaged);
  log::Capture captured;
  EXPECT_TRUE(randomLocks(&datos).empty());
  EXPECT_EQ(store.getText("random_locks"), damaged);
  bool told = false;
  for (const std::string& line : captured.lines()) told = told || line.find("random_locks") != std::string::npos;
  EXPECT_TRUE(told);
  // A roll with a damaged list locks nothing and changes nothing stored.
  s.control->generadorRandomDos();
  EXPECT_EQ(store.getText("random_locks"), damaged);
  // The next lock starts a new list.
  EXPECT_TRUE(datos.switchRandomLock("boca"));
  EXPECT_EQ(datos.randomLocks(), std::vector<std::string>{"boca"});
}

}  // namespace
}  // namespace lf
