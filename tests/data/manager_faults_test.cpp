// The data manager when the store refuses writes (full disk, read-only
// folder, a store held by another program) and when several writers share
// one store file.

#include <sys/wait.h>
#include <unistd.h>

#include "common/failing_store.h"
#include "common/fresh_folder.h"
#include "manager_fixture.h"
#include "platform/services/log.h"
#include "platform/store/sqlite_store.h"

namespace lf::test {
namespace {

// One way for a write to fail, with the words the player and the log must get for it.
struct FaultCase {
  const char* name;
  StoreFault fault;
  const char* reason;
};

class ManagerWriteFaults : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    // Records only the reason, so the length of the list is the number of messages a player would
    // have seen.
    datos.setWriteFailureListener([this](StoreFault, const std::string& reason) { heard.push_back(reason); });
  }
  // Declared before the manager because members are built in order and the manager takes the store
  // in its constructor.
  FailingStore store;
  ManejadorDatos datos{store};
  std::vector<std::string> heard;
  log::Capture logged;
};

TEST_P(ManagerWriteFaults, TheChangeIsKeptInMemoryAndWrittenWithTheNextChange) {
  // Stored before the faults begin, so there is an old value that can be seen to stay.
  store.setInt("Monedas", 100);
  store.failWrites(GetParam().fault);
  EXPECT_NO_THROW(datos.actualizarMondeas(60));
  EXPECT_NO_THROW(datos.establecersonido(1));
  EXPECT_EQ(store.getInt("Monedas"), 100) << "nothing stored changes";
  EXPECT_FALSE(store.has("ESTA_BLECER_SONIDO"));
  // The manager answers with the unsaved value while the store still holds 100.
  EXPECT_EQ(datos.obtenerMondeas(), 60) << "the game goes on with what it has";
  EXPECT_EQ(datos.obtenerSonido(), 1);
  EXPECT_TRUE(datos.hasUnsavedChanges());
  EXPECT_EQ(heard, std::vector<std::string>{GetParam().reason}) << "one message for a run of failures";
  EXPECT_TRUE(logged.contains(GetParam().reason));

  store.heal();
  // This change to a third setting is what brings the two held ones to the store; heal alone
  // writes nothing that the test relies on.
  datos.establecerMusica(1);
  EXPECT_EQ(store.getInt("Monedas"), 60);
  EXPECT_EQ(store.getInt("ESTA_BLECER_SONIDO"), 1);
  EXPECT_EQ(store.getInt("ESTA_BLECER_MUSICA"), 1);
  EXPECT_FALSE(datos.hasUnsavedChanges());

  store.failWrites(GetParam().fault);
  datos.actualizarMondeas(10);
  // The successful write in between ended the first run of failures, so this one is reported and
  // the count goes from one to two.
  EXPECT_EQ(heard.size(), 2u) << "a new run of failures is told again";
}

TEST_P(ManagerWriteFaults, ASaveIsAllOrNothing) {
  datos.aumentarContador();  // the counter exists, at 0
  // Only the last of the three writes fails.
  store.failWrites(GetParam().fault, {"personajes"});
  // Unlike the setters above, a save throws, so the caller learns at once that nothing was kept.
  EXPECT_THROW(datos.guardar(Personaje(), "Mia"), StoreError);
  EXPECT_FALSE(store.has("Mia"));
  EXPECT_FALSE(store.has("personajes"));
  // The counter is back at 0, so the writes that did not fail were undone together with the one
  // that did.
  EXPECT_EQ(datos.obtenerContador(), 0);
  EXPECT_FALSE(datos.hasUnsavedChanges()) << "a refused save is not kept to be written later";
  EXPECT_TRUE(heard.empty()) << "the library tells the player itself";
  store.heal();
  datos.guardar(Personaje(), "Mia");
  EXPECT_EQ(datos.ObtenerPersonajes(), std::vector<std::string>{"Mia"});
  // One and not two: the refused attempt was not counted.
  EXPECT_EQ(datos.obtenerContador(), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, ManagerWriteFaults,
                         ::testing::Values(FaultCase{"Full", StoreFault::Full, "the disk is full"},
                                           FaultCase{"ReadOnly", StoreFault::ReadOnly, "the folder is read-only"},
                                           FaultCase{"Busy", StoreFault::Busy, "another program is using the store"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two processes counting on one store file lose nothing: every
// read-change-write is one transaction.
TEST(ManagerSharedStore, ConcurrentCountersLoseNoUpdate) {
  auto dir = freshFolder("manager-shared", "counters");
  auto file = dir / kStoreFileName;
  { ManejadorDatos(*std::make_unique<SqliteStore>(file)).ObtenerCargasDisponiblesParaSpawn(); }
  // Large enough for the two processes to overlap many times, so that an unprotected read and
  // write would be likely to lose a change.
  constexpr int kEach = 60;
  std::vector<pid_t> children;
  for (int c = 0; c < 2; ++c) {
    // The store opened above is a temporary and is already closed here. An SQLite connection must
    // not be carried across a fork, so each child opens its own.
    pid_t pid = ::fork();
    if (pid == 0) {
      // A child cannot report through the parent's test, so it answers with its exit code: 0 for
      // success, 1 for an exception.
      int code = 0;
      try {
        SqliteStore store(file);
        ManejadorDatos datos(store);
        for (int i = 0; i < kEach; ++i) {
          datos.ActualizarCargasDisponiblesParaSpawn(1);
          datos.SumarUnoMaximoNivelMergeDesbloqueado();
        }
        // A failed setter does not throw but keeps its change in memory, so leftover changes need
        // a code of their own, 2.
        code = datos.hasUnsavedChanges() ? 2 : 0;
      } catch (...) {
        code = 1;
      }
      ::_exit(code);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WIFEXITED is tested first because the exit code means nothing for a child ended by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  SqliteStore store(file, SqliteStore::Access::Read);
  // The parent's first read stored the default of 10, and each child adds 60, which makes 130.
  EXPECT_EQ(store.getInt("CargasDisponiblesParaSpawn"), 10 + 2 * kEach);
  // This key did not exist before the fork, so both children count up from 0 and must reach 120.
  EXPECT_EQ(store.getInt("MaximoNivelMergeDesbloqueado"), 2 * kEach);
}

}  // namespace
}  // namespace lf::test
