// Writers killed at random moments, a few hundred times: the game's save of
// a character (the data manager, as the game calls it) and lanternfay-save's
// set. Afterwards every write that returned is there, the tool reads and
// checks the store, and no record is stored without being listed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>
#include <set>
#include <thread>

#include "common/fresh_folder.h"
#include "data/manager/manejador_datos.h"
#include "platform/store/sqlite_store.h"
#include "support/programs.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// A child that saves characters until killed, telling each saved name on
// `pipe` once the save returned.
pid_t startSaving(const fs::path& file, int round, int pipe) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  try {
    SqliteStore store(file);
    ManejadorDatos datos(store);
    Personaje look;
    for (int n = 0;; ++n) {
      std::string name = "C" + std::to_string(round) + "_" + std::to_string(n);
      look.Name = name;
      datos.guardar(look, name);
      name += "\n";
      if (::write(pipe, name.data(), name.size()) < 0) ::_exit(3);
    }
  } catch (...) {
    ::_exit(2);
  }
}

std::vector<std::string> readNames(int pipe) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(pipe, buffer, sizeof buffer)) > 0) text.append(buffer, std::size_t(n));
  std::vector<std::string> names;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    names.push_back(text.substr(start, end - start));
  }
  return names;
}

TEST(StoreUnderKills, EveryAcknowledgedWriteSurvivesAndTheToolReadsAtOnce) {
  auto data = freshFolder("store-crash", "kills");
  auto file = data / kStoreFileName;
  const std::string tool = LF_TEST_SAVE_TOOL;
  std::mt19937 random(12);  // the seed fixes the kill moments' spread, not the machine's timing
  std::set<std::string> saved;
  std::map<std::string, std::string> setByTool;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 12000)(random));
    if (round % 3 != 2) {
      int fds[2];
      ASSERT_EQ(::pipe(fds), 0);
      pid_t child = startSaving(file, round, fds[1]);
      ::close(fds[1]);
      std::this_thread::sleep_for(delay);
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      for (auto& name : readNames(fds[0])) saved.insert(name);
      ::close(fds[0]);
    } else {
      std::string key = "tool" + std::to_string(round);
      Started set(tool, {"--data-dir", data.string(), "set", key, "value " + key}, data.parent_path());
      // The tool needs longer to start than a save takes; every tenth one
      // runs to its end, so some tool writes are acknowledged however slow
      // the build (a sanitizer build starts slowly).
      if (round % 30 != 29) {
        std::this_thread::sleep_for(delay * 5);
        set.kill();
      }
      if (set.wait().code == 0) setByTool[key] = "value " + key;
    }
    // Right after a kill, the tool reads (finishing the store's recovery).
    if (round % 25 == 24) {
      Finished listed = run(tool, {"--data-dir", data.string(), "list"}, data.parent_path());
      ASSERT_EQ(listed.code, 0) << listed.output;
    }
  }
  Finished check = run(tool, {"--data-dir", data.string(), "check"}, data.parent_path());
  EXPECT_EQ(check.code, 0) << check.output;
  EXPECT_EQ(check.output.find("not listed"), std::string::npos) << check.output;
  EXPECT_EQ(check.output.find("not stored"), std::string::npos) << check.output;

  SqliteStore store(file, SqliteStore::Access::Read);
  ManejadorDatos datos(store);
  auto listed = datos.ObtenerPersonajes();
  std::set<std::string> inList(listed.begin(), listed.end());
  for (const auto& name : saved) {
    EXPECT_TRUE(store.has(name)) << name;
    EXPECT_EQ(inList.count(name), 1u) << name;
  }
  for (const auto& [key, value] : setByTool) EXPECT_EQ(store.getText(key), value) << key;
  EXPECT_GE(datos.obtenerContador() + 1, static_cast<int>(listed.size())) << "the counter moved with every save";
  EXPECT_FALSE(saved.empty()) << "no save ever returned: the kills came too early to test anything";
  EXPECT_FALSE(setByTool.empty()) << "no tool write ever returned";
  RecordProperty("acknowledged saves", static_cast<int>(saved.size()));
  RecordProperty("acknowledged tool writes", static_cast<int>(setByTool.size()));
}

}  // namespace
}  // namespace lf::test
