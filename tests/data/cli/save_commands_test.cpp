// lanternfay-save's commands over a real store file in a fresh data folder.

#include "data/cli/save_commands.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/store/folder_lock.h"
#include "platform/store/sqlite_store.h"

namespace lf::savetool {
namespace {

namespace fs = std::filesystem;

// Ends without a line feed; a test that builds a whole text puts "\n" between this and the root
// element.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"utf-16\"?>";
// Begins with a space so that it can follow the root element's name directly. The roots <int> and
// <string> are written without it.
const std::string kNs =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

// Binary mode keeps each byte as it is, so two readings can be compared exactly. A file that
// cannot be opened reads as an empty string.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed when the
// statement ends and the next command sees all the bytes.
void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Each test gets an empty data folder named after it, and the commands write to the two string
// streams instead of the terminal. The store file does not exist until a command or the test
// creates it.
class SaveTool : public ::testing::Test {
 protected:
  fs::path dir = fs::path(LF_TEST_TMP_ROOT) / ("save-tool-" + std::string(
      ::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::ostringstream out, err;

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  Context ctx(const fs::path& dataDir) { return Context{dataDir, out, err, false}; }
  Context ctx() { return ctx(dir); }
  // Returns the output and clears both streams, so a later check sees only what came after. A test
  // has to look at err before calling this.
  std::string take() {
    std::string text = out.str();
    out.str("");
    err.str("");
    return text;
  }
  fs::path storePath() const { return dir / "prefs.sqlite3"; }
};

TEST_F(SaveTool, SetGetListDelete) {
  // The first flag stores the value as the store's integer, not as text; the second is the force
  // flag.
  ASSERT_EQ(set(ctx(), "Monedas", "250", true, false), 0);
  ASSERT_EQ(set(ctx(), "Mundo", kDecl + "\n<string>Asian</string>", false, false), 0);
  take();

  ASSERT_EQ(get(ctx(), "Monedas"), 0);
  // get prints the bare value with no line end, so its output is exactly what was stored.
  EXPECT_EQ(take(), "250");
  ASSERT_EQ(list(ctx()), 0);
  std::string listed = take();
  EXPECT_NE(listed.find("Monedas\tint"), std::string::npos) << listed;
  // For XML text the kind shown comes from the root element, here <string>.
  EXPECT_NE(listed.find("Mundo\txml string"), std::string::npos) << listed;

  ASSERT_EQ(remove(ctx(), "Monedas"), 0);
  EXPECT_EQ(get(ctx(), "Monedas"), 1);
  EXPECT_NE(err.str().find("no key \"Monedas\""), std::string::npos) << err.str();
  EXPECT_EQ(remove(ctx(), "Monedas"), 1) << "deleting an absent key says so";
}

// A missing store counts as an empty one: list and check succeed, and get fails only because the
// key is absent. None of them may create the file.
TEST_F(SaveTool, ReadingDoesNotCreateAStore) {
  EXPECT_EQ(list(ctx()), 0);
  EXPECT_EQ(get(ctx(), "Monedas"), 1);
  EXPECT_EQ(check(ctx()), 0);
  EXPECT_FALSE(fs::exists(storePath()));
}

TEST_F(SaveTool, SetRefusesWhatTheGameCouldNotRead) {
  struct Case {
    std::string key, value;
    bool asInt;
  };
  // A number with a letter behind it, a number too large for 32 bits, a list that breaks off, and
  // plain text under a key that must hold an integer.
  for (const Case& c : {Case{"Monedas", "12x", true}, Case{"Monedas", "99999999999", true},
                        Case{"personajes", "<ArrayOfString><string>Ana", false},
                        Case{"Monedas", "not an int", false}}) {
    SCOPED_TRACE(c.key + " = " + c.value);
    EXPECT_EQ(set(ctx(), c.key, c.value, c.asInt, false), 1);
    EXPECT_FALSE(err.str().empty());
    take();
  }
  EXPECT_FALSE(SqliteStore(storePath()).has("personajes"));

  // A listed character must stay a readable Personaje, unless forced.
  ASSERT_EQ(set(ctx(), "personajes", kDecl + "\n<ArrayOfString" + kNs + ">\n  <string>Mia</string>\n</ArrayOfString>",
                false, false), 0);
  // The same broken record twice, refused without force and accepted with it.
  EXPECT_EQ(set(ctx(), "Mia", "<Personaje><Name>Mia", false, false), 1);
  EXPECT_EQ(set(ctx(), "Mia", "<Personaje><Name>Mia", false, true), 0);
  // Force stores the text just as given; nothing is completed or tidied.
  EXPECT_EQ(SqliteStore(storePath()).getText("Mia"), "<Personaje><Name>Mia");
}

TEST_F(SaveTool, TheSavedListTakesOnlyNamesTheGameAccepts) {
  // Builds a list without declaration or indentation, which set accepts as long as it can be read.
  auto lista = [](std::initializer_list<std::string> nombres) {
    std::string xml = "<ArrayOfString>";
    for (const std::string& n : nombres) xml += "<string>" + n + "</string>";
    return xml + "</ArrayOfString>";
  };
  // A fixed key, a part category, a name showing nothing, a bidi override.
  for (const std::string& malo : {std::string("Monedas"), std::string("cuerpo"), std::string("\u200B\u3000"),
                                   std::string("Mia\u202E")}) {
    SCOPED_TRACE(malo);
    // Mia is a good name, so this also shows that one bad entry refuses the whole list.
    EXPECT_EQ(set(ctx(), "personajes", lista({"Mia", malo}), false, false), 1);
    EXPECT_NE(err.str().find("refused to set \"personajes\""), std::string::npos) << err.str();
    take();
  }
  EXPECT_FALSE(SqliteStore(storePath()).has("personajes"));
  // The rule is not limited to ASCII: accented letters and spaces inside a name are accepted.
  EXPECT_EQ(set(ctx(), "personajes", lista({"Mia", "Ana María"}), false, false), 0);
  // Forced, it is stored, and the check names the entry the game skips.
  EXPECT_EQ(set(ctx(), "personajes", lista({"Mia", "Monedas"}), false, true), 0);
  take();
  EXPECT_EQ(check(ctx()), 1);
  // The two streams are joined because the test does not care which of them carries the finding.
  const std::string report = out.str() + err.str();
  EXPECT_NE(report.find("lists \"Monedas\", the name of a fixed key, as a character"), std::string::npos) << report;
}

TEST_F(SaveTool, AnEmptyStoreFileReadsAsAnEmptyStore) {
  // What a first writer killed before its first commit leaves.
  writeBytes(storePath(), "");
  EXPECT_EQ(list(ctx()), 0) << err.str();
  EXPECT_EQ(check(ctx()), 0) << err.str();
  // Reading must not turn the empty file into a database: it still has no bytes afterwards.
  EXPECT_EQ(readBytes(storePath()), "");
}

// The same 7 is an "int" when kept as the store's integer and an "xml int" when kept as text with
// an <int> root. Text that is not XML is listed as "text".
TEST_F(SaveTool, ListTellsTheStoresIntegerFromAnXmlInt) {
  ASSERT_EQ(set(ctx(), "Monedas", "7", true, false), 0);
  ASSERT_EQ(set(ctx(), "n_personajes_creados", kDecl + "\n<int>7</int>", false, false), 0);
  ASSERT_EQ(set(ctx(), "NombreMundoActual", "Asian", false, false), 0);
  take();
  ASSERT_EQ(list(ctx()), 0);
  // The keys come in byte order, not in the order they were set: capitals sort before small
  // letters, so NombreMundoActual stands ahead of n_personajes_creados.
  EXPECT_EQ(take(), "Monedas\tint\nNombreMundoActual\ttext\nn_personajes_creados\txml int\n");
}

// A saved character's key is its name: set and import refuse names the game
// could not give a character, and lists that name one twice.
TEST_F(SaveTool, CharacterKeysFollowTheGamesNameRule) {
  // The record itself is readable, so a refusal below can only be about the key.
  const std::string record = kDecl + "\n<Personaje" + kNs + ">\n  <Name>x</Name>\n</Personaje>";
  // A path, no name at all, 300 letters, a name that ends in the middle of a UTF-8 character, a
  // fixed key and a part category.
  const std::string badNames[] = {"../x", "", std::string(300, 'a'), "Mi\xC3", "Monedas", "cuerpo"};
  for (const auto& name : badNames) {
    SCOPED_TRACE(name);
    EXPECT_EQ(set(ctx(), name, record, false, false), 1);
    // The refusal has to tell the user which option stores the value anyway.
    EXPECT_NE(err.str().find("--force"), std::string::npos) << err.str();
    take();
  }
  EXPECT_EQ(set(ctx(), "personajes", kDecl + "\n<ArrayOfString" + kNs +
                                          ">\n  <string>Mia</string>\n  <string>Mia</string>\n</ArrayOfString>",
                false, false),
            1);
  EXPECT_NE(err.str().find("lists \"Mia\" twice"), std::string::npos) << err.str();
  take();
  EXPECT_EQ(set(ctx(), "../x", record, false, true), 0) << "--force stores it anyway";
  EXPECT_EQ(set(ctx(), "Mia", record, false, false), 0);

  // The store now holds two records the list does not name.
  take();
  EXPECT_EQ(check(ctx()), 1) << "a record under a name the game refuses is damaged";
  std::string report = take();
  // The two findings differ: Mia has a good record that the list merely leaves out, while "../x"
  // is damaged because of its name.
  EXPECT_NE(report.find("\"Mia\" is stored but not listed"), std::string::npos) << report;
  EXPECT_NE(report.find("damaged \"../x\""), std::string::npos) << report;

  fs::path file = dir / "copy.json";
  // The export still works on a store that check complains about, so such a save can be copied
  // out.
  ASSERT_EQ(exportTo(ctx(), file), 0) << err.str();
  fs::path other = dir / "other";
  fs::create_directories(other);
  // One bad key refuses the whole file before a store is created; the last argument of the later
  // call is the force flag that lets it through.
  EXPECT_EQ(importFrom(ctx(other), file), 1);
  EXPECT_NE(err.str().find("\"../x\""), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(other / "prefs.sqlite3"));
  EXPECT_EQ(importFrom(ctx(other), file, true), 0) << err.str();
}

TEST_F(SaveTool, WritesWaitForTheGameButReadsDoNot) {
  ASSERT_EQ(set(ctx(), "Monedas", "7", true, false), 0);
  // The lock is held by the test itself, as a running game would hold it, until the test ends.
  auto game = FolderLock::acquire(dir);
  ASSERT_TRUE(game);
  take();
  // The value offered is 8, so the 7 read below proves that neither the refused set nor the
  // refused remove changed anything.
  EXPECT_EQ(set(ctx(), "Monedas", "8", true, false), 1);
  EXPECT_NE(err.str().find("lanternfay is running on the data folder \"" + dir.string() + "\""), std::string::npos)
      << err.str();
  EXPECT_EQ(remove(ctx(), "Monedas"), 1);
  EXPECT_EQ(get(ctx(), "Monedas"), 0);
  EXPECT_EQ(take(), "7");
  EXPECT_EQ(check(ctx()), 0);
  EXPECT_EQ(exportTo(ctx(), dir / "copy.json"), 0);
}

TEST_F(SaveTool, AnExportRemovesWhatAKilledExportLeft) {
  ASSERT_EQ(set(ctx(), "Monedas", "7", true, false), 0);
  // A process id that is surely gone: a child that has ended.
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  // A temporary export file carries the id of the process writing it. The child must have been
  // waited for by now, because an ended child that nobody has collected still occupies its id and
  // would look alive.
  fs::path stale = dir / (".copy.json.tmp" + std::to_string(gone) + "-1");
  // The parent process outlives this test, so this file belongs to a living process and must be
  // left alone.
  fs::path live = dir / (".copy.json.tmp" + std::to_string(::getppid()) + "-1");
  writeBytes(stale, "half an export");
  writeBytes(live, "another export still writing");
  ASSERT_EQ(exportTo(ctx(), dir / "copy.json"), 0) << err.str();
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live));
  // The export's own temporary file, marked with this process's id, must be gone as well once
  // copy.json is finished.
  for (const auto& entry : fs::directory_iterator(dir)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp" + std::to_string(::getpid())), std::string::npos)
        << entry.path();
  }
}

TEST_F(SaveTool, ExportThenImportCopiesEveryByte) {
  // The length is given explicitly and counts all 20 bytes. FF and FE never occur in UTF-8, so a
  // JSON string cannot hold this value as it stands, and the export has to carry it in some form
  // that import turns back into the same bytes.
  const std::string oddText = std::string("caf\xc3\xa9 \xff\xfe raw bytes\n\t", 20);
  {
    SqliteStore store(storePath());
    store.setInt("Monedas", -7);
    store.setText("Mundo", kDecl + "\n<string>Princess</string>");
    store.setText("unaClaveRara", oddText);
  }
  fs::path file = dir / "copy.json";
  ASSERT_EQ(exportTo(ctx(), file), 0) << err.str();

  fs::path other = dir / "other";
  fs::create_directories(other);
  ASSERT_EQ(importFrom(ctx(other), file), 0) << err.str();
  SqliteStore copy(other / "prefs.sqlite3");
  EXPECT_EQ(copy.getInt("Monedas"), -7);
  EXPECT_EQ(copy.getText("Mundo"), kDecl + "\n<string>Princess</string>");
  EXPECT_EQ(copy.getText("unaClaveRara"), oddText);
  // Three keys went in, so the import adds none of its own.
  EXPECT_EQ(copy.keys().size(), 3u);
}

TEST_F(SaveTool, ImportIsAllOrNothing) {
  {
    SqliteStore store(storePath());
    store.setInt("Monedas", 40);
  }
  const std::string before = readBytes(storePath());
  struct Case {
    std::string name, fileText, expectedMessage;
  };
  // The good entry comes first on purpose. An import that wrote entry by entry would set Monedas
  // to 5 before meeting the damaged catalogue, and the check for 40 would fail.
  const std::string damagedList =
      R"({"format":"lanternfay-save","version":1,"entries":[)"
      R"({"key":"Monedas","kind":"int","value":5},)"
      R"({"key":"itemsCompra","kind":"text","value":"<ArrayOfItemIndividual><ItemIndividual>"}]})";
  // 5e999 is correctly written JSON, but it is beyond the range of a double, which ends near
  // 1.8e308. The parser's failure must come out as an ordinary message naming the file.
  const std::string hugeNumber =
      R"({"format":"lanternfay-save","version":1,"entries":[{"key":"Monedas","kind":"int","value":5e999}]})";
  for (const Case& c :
       {Case{"not json", "{{{", "not JSON"}, Case{"number too large for JSON", hugeNumber, "in.json\": not JSON"},
        Case{"damaged value", damagedList, "itemsCompra"},
        Case{"wrong format", R"({"format":"other","entries":[]})", "format"}}) {
    SCOPED_TRACE(c.name);
    fs::path file = dir / "in.json";
    writeBytes(file, c.fileText);
    EXPECT_EQ(importFrom(ctx(), file), 1);
    EXPECT_NE(err.str().find(c.expectedMessage), std::string::npos) << err.str();
    take();
    // Opened read-only so that looking at the value cannot alter the file between two cases.
    EXPECT_EQ(SqliteStore(storePath(), SqliteStore::Access::ReadOnly).getInt("Monedas"), 40);
  }
  EXPECT_EQ(importFrom(ctx(), dir / "missing.json"), 1);
  EXPECT_EQ(readBytes(storePath()).size(), before.size());
}

TEST_F(SaveTool, CheckNamesEachDamagedValueAndChangesNothing) {
  {
    SqliteStore store(storePath());
    // Written through the store directly, because the set command would refuse this value.
    store.setText("Monedas", "many");  // an int key holding text
    store.setText("personajes", kDecl + "\n<ArrayOfString" + kNs +
                                    ">\n  <string>Mia</string>\n  <string>Zoe</string>\n</ArrayOfString>");
    store.setText("Mia", "<Personaje><Elementos><Elemento>");
  }
  const std::string before = readBytes(storePath());
  // All the damage is reported in one run: the check goes on after the first bad value, and a
  // listed name without a record is a finding too.
  EXPECT_EQ(check(ctx()), 1);
  std::string report = take();
  EXPECT_NE(report.find("damaged \"Monedas\""), std::string::npos) << report;
  EXPECT_NE(report.find("damaged \"Mia\""), std::string::npos) << report;
  EXPECT_NE(report.find("\"Zoe\" is listed but not stored"), std::string::npos) << report;
  EXPECT_EQ(readBytes(storePath()), before);
}

TEST_F(SaveTool, UnopenableStoreIsReportedAndKept) {
  const std::string garbage = "this is not a database, just some bytes \x01\x02";
  // The content is not a database at all, unlike the empty file, which reads as an empty store.
  writeBytes(storePath(), garbage);
  EXPECT_EQ(list(ctx()), 1);
  EXPECT_NE(err.str().find("prefs.sqlite3"), std::string::npos) << err.str();
  // A write must fail as well and may not start a new store over the old bytes, which could be all
  // that is left of someone's save.
  EXPECT_EQ(set(ctx(), "Monedas", "3", true, false), 1);
  EXPECT_EQ(readBytes(storePath()), garbage);
}

// The three stored-text examples, fed in loosely written and given back exactly.
TEST(SaveToolNormalize, WritesTheCanonicalText) {
  struct Case {
    std::string type, input, expected;
  };
  // The form the other inputs must reach: declaration, namespaces, two spaces per level, fixed
  // element order, and no line feed at the end.
  const std::string mia =
      kDecl + "\n<Personaje" + kNs + ">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Mia</Name>\n  <Elementos>\n"
      "    <Elemento>\n      <Nombre>boca_0</Nombre>\n      <Color>\n        <Color>\n          <r>1</r>\n"
      "          <g>0.5</g>\n          <b>0.25</b>\n          <a>1</a>\n        </Color>\n      </Color>\n"
      "      <Categoria>boca</Categoria>\n      <Rotado>false</Rotado>\n      <Posicion>\n        <x>12.5</x>\n"
      "        <y>-3</y>\n        <z>0</z>\n      </Posicion>\n    </Elemento>\n  </Elementos>\n"
      "  <OrdenPartes>\n    <string>cuerpo</string>\n    <string>boca</string>\n  </OrdenPartes>\n</Personaje>";
  // The same character without declaration or indentation and with its elements in another order.
  // 1.0 becomes 1, " 0.50 " becomes 0.5, 12.50 becomes 12.5, Rotado 0 becomes false, and the
  // missing X and Y are written as 0. The strings in OrdenPartes keep their order, since that is
  // data.
  const std::string loosePersonaje =
      "<Personaje><Name>Mia</Name><OrdenPartes><string>cuerpo</string><string>boca</string></OrdenPartes>"
      "<Elementos><Elemento><Categoria>boca</Categoria><Nombre>boca_0</Nombre><Rotado>0</Rotado>"
      "<Color><Color><r>1.0</r><g> 0.50 </g><b>0.25</b><a>1</a></Color></Color>"
      "<Posicion><x>12.50</x><y>-3</y><z>0</z></Posicion></Elemento></Elementos></Personaje>";
  for (const Case& c : {
           Case{"ArrayOfString", "<ArrayOfString><string>Ana</string><string>Bea</string></ArrayOfString>",
                kDecl + "\n<ArrayOfString" + kNs + ">\n  <string>Ana</string>\n  <string>Bea</string>\n</ArrayOfString>"},
           Case{"int", "<int> 4 </int>", kDecl + "\n<int>4</int>"},
           Case{"Personaje", loosePersonaje, mia},
           Case{"Personaje", mia, mia},
       }) {
    SCOPED_TRACE(c.type + ": " + c.input);
    std::istringstream in(c.input);
    std::ostringstream out, err;
    EXPECT_EQ(normalize(c.type, in, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), c.expected);
  }
}

TEST(SaveToolNormalize, UnreadableTextWritesNothing) {
  // A value that is not a number, a text that breaks off, a root element that does not fit the
  // type asked for, and a type that does not exist.
  for (const auto& [type, input] : std::vector<std::pair<std::string, std::string>>{
           {"int", "<int>four</int>"},
           {"Personaje", "<Personaje><Name>Mia"},
           {"ArrayOfString", "<int>4</int>"},
           {"NoSuchShape", "<NoSuchShape />"}}) {
    SCOPED_TRACE(type + ": " + input);
    std::istringstream in(input);
    std::ostringstream out, err;
    EXPECT_EQ(normalize(type, in, out, err), 1);
    // Nothing may be printed before the whole input has been read, or a redirected output would
    // hold half a record.
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(type), std::string::npos) << err.str();
  }
}

// The built program, as a maintainer runs it from a shell.
TEST(SaveToolProgram, NormalizeFromStandardInput) {
  fs::path program = fs::path(LF_TEST_BINARY_ROOT) / "lanternfay-save";
  // The program may be left out of a build, so its absence skips the test instead of failing it.
  if (!fs::exists(program)) GTEST_SKIP() << "lanternfay-save is not built";
  fs::path input = fs::path(LF_TEST_TMP_ROOT) / "normalize-input.xml";
  fs::create_directories(input.parent_path());
  writeBytes(input, "<int>4</int>");
  // The single quotes keep a path with spaces together as one word for the shell.
  std::string command = "'";
  command += program.string();
  command += "' normalize int < '";
  command += input.string();
  command += "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose waits for the program and returns its wait status; 0 means it ended normally with exit
  // code 0. The output has to be read to its end before this call, which closes the pipe.
  EXPECT_EQ(::pclose(pipe), 0);
  EXPECT_EQ(output, kDecl + "\n<int>4</int>");
}

}  // namespace
}  // namespace lf::savetool
