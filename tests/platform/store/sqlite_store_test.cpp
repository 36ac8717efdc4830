// The SQLite save store: values, kinds, durability across processes, and
// refusal of files that are not stores.

#include "platform/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/store/memory_store.h"
#include "support/temp_dir.h"

namespace lf {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

// The same behaviour is asked of the disk store and the memory store.
struct StoreMaker {
  const char* name;
  // Gets the test's folder so that the disk store has a file of its own in each test; the memory
  // maker ignores it.
  std::function<std::unique_ptr<SaveStore>(const TempDir&)> make;
};

class SaveStoreContract : public ::testing::TestWithParam<StoreMaker> {
 protected:
  TempDir dir{"contract"};
  // Declared after dir because members are built in that order and destroyed in reverse: the maker
  // needs the folder to exist, and the store is closed before the folder is removed.
  std::unique_ptr<SaveStore> store = GetParam().make(dir);
};

TEST_P(SaveStoreContract, AbsentKeyHasNothing) {
  EXPECT_FALSE(store->has("Monedas"));
  // These check that the optional is empty, not what it holds: a stored 0 or "" would count as
  // present and fail here.
  EXPECT_FALSE(store->get("Monedas"));
  EXPECT_FALSE(store->getText("Monedas"));
  EXPECT_FALSE(store->getInt("Monedas"));
}

TEST_P(SaveStoreContract, KeepsTextsAndIntsApart) {
  store->setInt("Monedas", 100);
  store->setText("NombreMundoActual", "PastelGoth");
  EXPECT_EQ(store->getInt("Monedas"), 100);
  EXPECT_EQ(store->getText("NombreMundoActual"), "PastelGoth");
  // Asking for the wrong kind throws, so a caller can tell it from a missing key, which gives an
  // empty optional.
  EXPECT_THROW(store->getText("Monedas"), StoreError);
  EXPECT_THROW(store->getInt("NombreMundoActual"), StoreError);
}

TEST_P(SaveStoreContract, OverwriteChangesKind) {
  store->setInt("k", 5);
  store->setText("k", "five");
  EXPECT_EQ(store->getText("k"), "five");
  store->setInt("k", -5);
  EXPECT_EQ(store->getInt("k"), -5);
}

TEST_P(SaveStoreContract, KeepsEveryByteOfKeysAndTexts) {
  const std::string awkward[] = {"", "'; DROP TABLE prefs; --", "a\0b", "ñandú 猫", "line\nfeed", "?1 ?2 :x @y"};
  for (const auto& text : awkward) {
    // The text serves as key and value alike, so SQL quotes and parameter marks such as ?1 are
    // tried in both places. The prefix keeps the key from being empty when the text is.
    std::string key = "key:" + text;
    store->setText(key, text);
    EXPECT_EQ(store->getText(key), text) << "key " << key;
  }
  EXPECT_EQ(store->keys().size(), std::size(awkward));
}

TEST_P(SaveStoreContract, IntegerLimits) {
  store->setInt("min", std::numeric_limits<std::int32_t>::min());
  store->setInt("max", std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store->getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->getInt("max"), std::numeric_limits<std::int32_t>::max());
}

TEST_P(SaveStoreContract, RemoveDeletesOnlyThatKey) {
  store->setInt("a", 1);
  store->setInt("b", 2);
  store->remove("a");
  // Removing a key that is not there must pass without an error.
  store->remove("never-there");
  EXPECT_FALSE(store->has("a"));
  EXPECT_EQ(store->getInt("b"), 2);
}

TEST_P(SaveStoreContract, KeysComeInOrderWithKinds) {
  // Written b first, so the order a, b below cannot come from the order of insertion.
  store->setText("b", "x");
  store->setInt("a", 1);
  auto keys = store->keys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].key, "a");
  EXPECT_EQ(keys[0].kind, StoreKind::Int);
  EXPECT_EQ(keys[1].key, "b");
  EXPECT_EQ(keys[1].kind, StoreKind::Text);
}

TEST_P(SaveStoreContract, ReplaceAllLeavesExactlyTheEntries) {
  store->setInt("old", 1);
  store->replaceAll({{"new", StoreValue(std::string("text"))}, {"n", StoreValue(7)}});
  EXPECT_FALSE(store->has("old"));
  EXPECT_EQ(store->getText("new"), "text");
  EXPECT_EQ(store->getInt("n"), 7);
}

TEST_P(SaveStoreContract, ATransactionKeepsAllOrNothing) {
  store->setInt("n_personajes_creados", 3);
  // The inner transaction returns normally, yet its 4 is undone together with the outer one, so
  // the count reads 3 afterwards. The error itself must still reach the caller.
  EXPECT_THROW(store->transaction([&] {
    store->setText("Mia", "<Personaje/>");
    store->transaction([&] { store->setInt("n_personajes_creados", 4); });  // joins the outer one
    throw StoreError("the disk is full", StoreFault::Full);
  }),
               StoreError);
  EXPECT_FALSE(store->has("Mia"));
  EXPECT_EQ(store->getInt("n_personajes_creados"), 3);

  // The batch mixes two values with an entry that has none, for a key this store does not hold;
  // both values must land all the same.
  store->write({{"Mia", StoreValue(std::string("<Personaje/>"))}, {"n_personajes_creados", StoreValue(4)},
                {"old", std::nullopt}});
  EXPECT_EQ(store->getText("Mia"), "<Personaje/>");
  EXPECT_EQ(store->getInt("n_personajes_creados"), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SaveStoreContract,
    ::testing::Values(
        StoreMaker{"Sqlite", [](const TempDir& d) { return std::make_unique<SqliteStore>(d / kStoreFileName); }},
        StoreMaker{"Memory", [](const TempDir&) { return std::make_unique<MemoryStore>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs `body` in a child process and returns its exit status (or -signal).
int inChild(const std::function<int()>& body) {
  // The body gets a process of its own, so a SIGKILL raised in it ends the child and not the test
  // run. gtest failures recorded in the child would be lost, so a body reports through its return
  // value.
  pid_t pid = ::fork();
  // The child leaves by _exit, which skips static destructors, exit handlers and the flush of
  // stdio buffers copied from the parent. Returning instead would run the rest of the tests a
  // second time.
  if (pid == 0) {
    // Stays 99 if the body throws, which sets an escaped exception apart from the 0 and 1 the
    // bodies return.
    int code = 99;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Negative, so it cannot be mistaken for an exit status, which runs from 0 to 255: SIGKILL is 9
  // and gives -9.
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WEXITSTATUS(status);
}

TEST(SqliteStoreDurability, WriteSurvivesAKilledProcess) {
  TempDir dir("durable");
  auto file = dir / kStoreFileName;
  // The writer is killed right after its writes return: no close, no flush.
  int writer = inChild([&] {
    SqliteStore store(file);
    store.setInt("Monedas", 250);
    store.setText("NombreMundoActual", "Asian");
    store.setInt("Monedas", 300);
    ::raise(SIGKILL);
    return 1;
  });
  // If the writer ended in another way, with 99 after an exception for instance, the read below
  // would prove nothing, so the test stops here.
  ASSERT_EQ(writer, -SIGKILL);
  // Read from a second process, so that nothing held in this one can stand in for what reached the
  // file.
  int reader = inChild([&] {
    SqliteStore store(file, SqliteStore::Access::ReadOnly);
    bool ok = store.getInt("Monedas") == 300 && store.getText("NombreMundoActual") == "Asian";
    return ok ? 0 : 1;
  });
  EXPECT_EQ(reader, 0);
}

TEST(SqliteStoreDurability, ReplaceAllIsDurableAndWhole) {
  TempDir dir("replace");
  auto file = dir / kStoreFileName;
  {
    // The braces close this store before the fork: an SQLite connection must not be carried over
    // into a child process.
    SqliteStore store(file);
    store.setInt("keep", 1);
  }
  int writer = inChild([&] {
    SqliteStore store(file);
    store.replaceAll({{"a", StoreValue(1)}, {"b", StoreValue(std::string("two"))}});
    ::raise(SIGKILL);
    return 1;
  });
  ASSERT_EQ(writer, -SIGKILL);
  SqliteStore store(file, SqliteStore::Access::ReadOnly);
  EXPECT_FALSE(store.has("keep"));
  EXPECT_EQ(store.getInt("a"), 1);
  EXPECT_EQ(store.getText("b"), "two");
}

// A writer killed in the middle of a transaction: the next opener, a reader
// included, rolls the unfinished part back and reads what was committed.
class SqliteStoreRecovery : public ::testing::TestWithParam<SqliteStore::JournalMode> {};

TEST_P(SqliteStoreRecovery, AReaderAfterAKilledWriterSeesTheLastCommit) {
  TempDir dir("recovery");
  auto file = dir / kStoreFileName;
  // A temporary, closed at the end of the statement, so 100 is committed and no connection is open
  // when the child is forked.
  SqliteStore(file, SqliteStore::Access::ReadWrite, GetParam()).setInt("Monedas", 100);
  int writer = inChild([&] {
    SqliteStore store(file, SqliteStore::Access::ReadWrite, GetParam());
    // The kill comes inside the body, before it can return, so the transaction never reaches its
    // commit.
    store.transaction([&] {
      // Enough to spill pages to the file before the commit.
      for (int i = 0; i < 400; ++i) store.setText("key" + std::to_string(i), std::string(4000, 'x'));
      store.setInt("Monedas", 999);
      ::raise(SIGKILL);
    });
    return 1;
  });
  ASSERT_EQ(writer, -SIGKILL);
  // The first round opens what the killed writer left behind; the second checks that this opening
  // and closing kept the same state.
  for (int round = 0; round < 2; ++round) {
    SqliteStore store(file, SqliteStore::Access::Read);
    EXPECT_EQ(store.getInt("Monedas"), 100);
    EXPECT_FALSE(store.has("key0"));
    // Monedas alone is left, so none of the 400 keys got through, not just key0.
    EXPECT_EQ(store.keys().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SqliteStoreRecovery,
                         ::testing::Values(SqliteStore::JournalMode::Wal, SqliteStore::JournalMode::Delete,
                                           SqliteStore::JournalMode::Truncate),
                         [](const auto& info) {
                           // Truncate is served by the default branch, so a fourth mode in the
                           // list would need a case of its own: gtest wants parameter names to be
                           // unique.
                           switch (info.param) {
                             case SqliteStore::JournalMode::Wal: return std::string("Wal");
                             case SqliteStore::JournalMode::Delete: return std::string("Delete");
                             default: return std::string("Truncate");
                           }
                         });

TEST(SqliteStoreAccess, ReadOnlyRefusesWritesAndKeepsValues) {
  TempDir dir("readonly");
  auto file = dir / kStoreFileName;
  SqliteStore(file).setInt("Monedas", 5);
  SqliteStore store(file, SqliteStore::Access::ReadOnly);
  EXPECT_THROW(store.setInt("Monedas", 6), StoreError);
  // Replacing with nothing would empty the store, so it has to be refused as a write although it
  // brings no entries.
  EXPECT_THROW(store.replaceAll({}), StoreError);
  EXPECT_EQ(store.getInt("Monedas"), 5);
}

TEST(SqliteStoreAccess, ReadOnlyDoesNotCreateAFile) {
  TempDir dir("nofile");
  auto file = dir / kStoreFileName;
  EXPECT_THROW(SqliteStore(file, SqliteStore::Access::ReadOnly), StoreError);
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Files that must be refused, each made by its own recipe.
struct BadFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  const char* problem;  // part of the message
};

void makeForeignDatabase(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // Made through the plain SQLite calls, so the file is a sound database and can be refused just
  // for what it contains.
  sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine');", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void makeForeignPrefsTable(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // This one has a table named prefs with a key column and even a familiar key, so the table's
  // name is not enough to accept a file.
  sqlite3_exec(db, "CREATE TABLE prefs (key TEXT, value); INSERT INTO prefs VALUES ('Monedas', 1);", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
}

void makeTruncatedStore(const std::filesystem::path& file) {
  {
    // The store must be closed before the bytes are read: with a write-ahead log, recent pages may
    // sit in a side file until the last connection closes.
    SqliteStore store(file);
    for (int i = 0; i < 200; ++i) store.setText("key" + std::to_string(i), std::string(100, 'x'));
  }
  std::string bytes = readBytes(file);
  bytes.resize(bytes.size() / 2);
  // An SQLite file starts with a 100-byte header. Bytes 100 to 299 are overwritten, so the file
  // still looks like a database while the start of its first page holds junk.
  bytes.replace(100, 200, std::string(200, '\x7f'));
  writeBytes(file, bytes);
}

void makeStoreShortByAFewBytes(const std::filesystem::path& file) {
  {
    SqliteStore store(file);
    for (int i = 0; i < 50; ++i) store.setText("key" + std::to_string(i), std::string(3000, 'x'));
  }
  std::string bytes = readBytes(file);
  // Cutting seven bytes leaves the last page incomplete, while the header and the pages before it
  // stay whole.
  bytes.resize(bytes.size() - 7);
  writeBytes(file, bytes);
}

class SqliteStoreRefusal : public ::testing::TestWithParam<BadFile> {};

TEST_P(SqliteStoreRefusal, NamesTheFileAndLeavesItsBytes) {
  TempDir dir(std::string("bad-") + GetParam().name);
  auto file = dir / kStoreFileName;
  GetParam().make(file);
  bool folder = std::filesystem::is_directory(file);
  std::string before = folder ? "" : readBytes(file);
  // Counting the entries catches a journal or other side file left by a refused opening, which
  // comparing the bytes would miss.
  auto entriesBefore = std::distance(std::filesystem::directory_iterator(dir.path()), {});

  for (auto access : {SqliteStore::Access::ReadWrite, SqliteStore::Access::ReadOnly}) {
    try {
      SqliteStore store(file, access);
      // ADD_FAILURE does not throw, so the second access is tried even if the first one opened the
      // file.
      ADD_FAILURE() << "opened " << GetParam().name;
    } catch (const StoreError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    }
  }
  if (!folder) {
    EXPECT_EQ(readBytes(file), before);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreRefusal,
    ::testing::Values(
        BadFile{"Garbage", [](const auto& f) { writeBytes(f, "this is not a database, just some bytes\n"); },
                "damaged or is not a SQLite database"},
        BadFile{"Folder", [](const auto& f) { std::filesystem::create_directory(f); }, "folder"},
        BadFile{"ForeignDatabase", makeForeignDatabase, "another program"},
        BadFile{"ForeignPrefsTable", makeForeignPrefsTable, "another program"},
        BadFile{"TruncatedStore", makeTruncatedStore, "damaged"},
        BadFile{"ShortByAFewBytes", makeStoreShortByAFewBytes, "damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStoreRefusalPermissions, UnreadableFileIsRefusedAndKept) {
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the super-user";
  TempDir dir("perm");
  auto file = dir / kStoreFileName;
  SqliteStore(file).setInt("Monedas", 7);
  // Read now, because the test itself cannot read the file once its permissions are gone. The
  // later owner_read makes the final comparison possible.
  std::string before = readBytes(file);
  std::filesystem::permissions(file, std::filesystem::perms::none);
  // The variable needs its name: the statement SqliteStore(file); would declare a variable called
  // file instead of opening the path.
  EXPECT_THROW(SqliteStore store(file), StoreError);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  try {
    SqliteStore store(file);
    ADD_FAILURE() << "opened a read-only file for writing";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find("cannot be written"), std::string::npos) << error.what();
  }
  EXPECT_EQ(readBytes(file), before);
}

TEST(SqliteStoreCreation, EmptyFileBecomesAStore) {
  TempDir dir("empty");
  auto file = dir / kStoreFileName;
  // A file of zero length counts as a new store, unlike the garbage file above, which is refused.
  writeBytes(file, "");
  SqliteStore(file).setInt("Monedas", 1);
  EXPECT_EQ(SqliteStore(file).getInt("Monedas"), 1);
}

}  // namespace
}  // namespace lf
