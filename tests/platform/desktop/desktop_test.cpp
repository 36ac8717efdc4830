// Desktop device services against real folders and stand-in programs: the
// Pictures folder lookup, checked names, the album, the in-game picture
// list, file dialogs, and programs started with argument vectors (an
// address full of shell characters must reach the opener as one argument).

#include <gtest/gtest.h>

#include "common/fresh_folder.h"
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/engine.h"
#include "platform/desktop/addresses.h"
#include "platform/desktop/album.h"
#include "platform/desktop/desktop_devices.h"
#include "platform/desktop/file_dialog.h"
#include "platform/desktop/picture_browser.h"
#include "platform/desktop/process.h"
#include "platform/desktop/xdg_dirs.h"
#include "platform/services/log.h"
#include "platform/services/main_thread.h"

namespace lf::desktop {
namespace {

namespace fs = std::filesystem;

fs::path freshDir(const std::string& name) { return test::freshFolder("desktop", name); }

void writeFile(const fs::path& file, const std::string& text) {
  // Creates missing parent folders, so tests can name nested paths directly. The temporary stream
  // closes at the end of its statement, so the text is on disk before the function returns.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A file that does not exist reads as an empty string, which lets tests poll for output that a
// program has not written yet.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An executable shell script standing in for a desktop program.
fs::path fakeProgram(const fs::path& dir, const std::string& name, const std::string& body) {
  fs::path file = dir / name;
  writeFile(file, "#!/bin/sh\n" + body + "\n");
  chmod(file.c_str(), 0755);
  return file;
}

// Sets an environment variable for one scope.
class EnvVar {
 public:
  // Passing nullopt removes the variable for the scope. The name is kept as a pointer, not copied,
  // so it must outlive this object; the tests pass literals.
  EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied into a string because setenv or unsetenv may invalidate what getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~EnvVar() {
    // A variable that was not set before is removed again rather than left empty. Nested EnvVars
    // for one name unwind in reverse order, so each restores what it found.
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Runs main-thread callbacks until `done` or a few seconds pass.
template <typename Pred>
bool pumpUntil(Pred done) {
  // At most 300 rounds with a 10 ms sleep, about three seconds. The second test of `done` avoids a
  // sleep when a callback has just satisfied it.
  for (int i = 0; i < 300 && !done(); ++i) {
    mainThread().runPending();
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Asked once more, so `done` runs several times and must give a true answer that lasts.
  return done();
}

// Lines a stand-in program wrote, one argument a line.
std::vector<std::string> lines(const std::string& text) {
  // A final newline adds no empty entry: "a\nb\n" gives two lines. An argument containing a
  // newline would count as more than one.
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

// --- Pictures folder ------------------------------------------------------

struct UserDirCase {
  // Used as the test's name as well, so it may hold only letters, digits and underscores.
  const char* name;
  const char* file;
  // nullopt means the file must give no folder at all.
  std::optional<std::string> expected;
};

class UserDirs : public ::testing::TestWithParam<UserDirCase> {};

TEST_P(UserDirs, ReadsThePicturesLine) {
  // The home folder is passed in, so $HOME in the file expands to /home/mio whatever the
  // environment of the test run says.
  auto got = userDirFromFile(GetParam().file, "XDG_PICTURES_DIR", "/home/mio");
  if (GetParam().expected) {
    ASSERT_TRUE(got) << GetParam().name;
    EXPECT_EQ(got->string(), *GetParam().expected) << GetParam().name;
  } else {
    EXPECT_FALSE(got) << GetParam().name << " gave " << got->string();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserDirs,
    ::testing::Values(UserDirCase{"home_relative", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/mio/Bilder"},
                      UserDirCase{"absolute", "XDG_PICTURES_DIR=\"/data/pics\"\n", "/data/pics"},
                      UserDirCase{"among_others",
                                  "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                  "XDG_PICTURES_DIR=\"$HOME/Imágenes\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
                                  "/home/mio/Imágenes"},
                      UserDirCase{"commented_out", "# XDG_PICTURES_DIR=\"$HOME/Pics\"\n", std::nullopt},
                      UserDirCase{"disabled_is_home", "XDG_PICTURES_DIR=\"$HOME\"\n", std::nullopt},
                      UserDirCase{"relative_is_ignored", "XDG_PICTURES_DIR=\"Pics\"\n", std::nullopt},
                      UserDirCase{"longer_key_is_another", "XDG_PICTURES_DIR_OLD=\"/old\"\n", std::nullopt},
                      UserDirCase{"last_line_wins", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\n", "/b"},
                      UserDirCase{"empty_file", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PicturesDir, EnvironmentThenUserDirsThenHome) {
  // Each step takes away the source that won before: first the variable, then the user-dirs file,
  // until the plain Pictures folder under HOME remains.
  fs::path root = freshDir("xdg");
  writeFile(root / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  EnvVar home("HOME", (root / "home").string());
  EnvVar config("XDG_CONFIG_HOME", (root / "config").string());
  {
    // The variable wins here although the user-dirs file names Fotos.
    EnvVar pics("XDG_PICTURES_DIR", (root / "env-pics").string());
    EXPECT_EQ(picturesDir(), root / "env-pics");
    EXPECT_EQ(albumDir(), root / "env-pics" / "lanternfay");
  }
  // Removed explicitly, because the end of the block above restored whatever value the test run
  // itself came with.
  EnvVar pics("XDG_PICTURES_DIR", std::nullopt);
  EXPECT_EQ(picturesDir(), root / "home" / "Fotos");
  // This folder is never created, so there is no user-dirs.dirs to read and the lookup falls
  // through to HOME.
  EnvVar noConfig("XDG_CONFIG_HOME", (root / "nothing").string());
  EXPECT_EQ(picturesDir(), root / "home" / "Pictures");
  EXPECT_EQ(albumDir(), root / "home" / "Pictures" / "lanternfay");
}

// --- Names and addresses --------------------------------------------------

struct NameCase {
  std::string name;
  // The expected answer. The address test reuses this struct, and there it means that the address
  // may be opened.
  bool plain;
};

TEST(PictureNames, OnlyPlainPictureFileNamesPass) {
  // Besides paths and hidden files, the refused names cover a missing or foreign extension, white
  // space, letters outside ASCII, and a name of 134 characters.
  const NameCase cases[] = {
      {"capture1.png", true},      {"capture12.JPG", true},   {"Mio_2-b.jpeg", true}, {"loop.gif", true},
      {"", false},                 {".png", false},           {".hidden.png", false}, {"../capture.png", false},
      {"a/b.png", false},          {"capture", false},        {"capture.txt", false}, {"with space.png", false},
      {"tab\t.png", false},        {"\xc3\xa9t\xc3\xa9.png", false}, {std::string(130, 'a') + ".png", false},
  };
  for (const NameCase& c : cases) EXPECT_EQ(plainPictureName(c.name), c.plain) << "\"" << c.name << "\"";
}

TEST(Addresses, OnlyWebAndMailAddressesOpen) {
  const NameCase cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c&d=e", true},
      {"mailto:hello@example.org", true},
      {"https://example.org/$(reboot);rm", true},  // harmless: it reaches the opener as one argument
      {"", false},
      {"example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"-h", false},
      {"--help https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nsecond", false},
      {"https:example.org", false},
      {"https:///path-only", false},
      {"mailto:", false},
  };
  for (const NameCase& c : cases) EXPECT_EQ(openableAddress(c.name), c.plain) << "\"" << c.name << "\"";
}

// --- Album ------------------------------------------------------------------

TEST(AlbumFolder, SavesReplacesAndRefuses) {
  // The lanternfay folder does not exist yet, so the first save has to create it.
  fs::path dir = freshDir("album") / "lanternfay";
  Album album(dir);
  std::string error;
  auto first = album.save("capture1.png", {1, 2, 3}, &error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(*first, dir / "capture1.png");
  EXPECT_EQ(readFile(*first), std::string("\x01\x02\x03", 3));
  // Saving under a taken name replaces the picture; choosing an unused name is left to freeName().
  ASSERT_TRUE(album.save("capture1.png", {9}, &error));
  EXPECT_EQ(readFile(dir / "capture1.png"), "\x09");
  // capture1.png is taken, so the next number is given.
  EXPECT_EQ(album.freeName("capture", ".png"), "capture2.png");

  // One name climbs out of the folder, one is absolute, one has a subfolder and one has a foreign
  // extension; each must be refused with a message.
  for (const char* bad : {"../escape.png", "/tmp/abs.png", "sub/x.png", "x.exe"}) {
    EXPECT_FALSE(album.save(bad, {1}, &error)) << bad;
    EXPECT_NE(error.find("refusing"), std::string::npos) << bad;
  }
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.png"));
  // No temporary files are left behind.
  EXPECT_EQ(album.pictures().size(), 1u);
  // Counts the raw folder entries as well, because a leftover temporary file might not show up in
  // pictures().
  int files = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);
}

TEST(AlbumFolder, UnwritableFolderGivesAMessageAndKeepsWhatWasThere) {
  fs::path root = freshDir("album-blocked");
  // A plain file blocks the folder's path, so creating the folder fails even when the tests run as
  // root, which permission bits would not ensure.
  writeFile(root / "lanternfay", "a file where the folder should be");
  Album album(root / "lanternfay");
  std::string error;
  EXPECT_FALSE(album.save("capture1.png", {1}, &error));
  EXPECT_NE(error.find("lanternfay"), std::string::npos) << error;
  EXPECT_EQ(readFile(root / "lanternfay"), "a file where the folder should be");
}

// --- In-game picture list -----------------------------------------------------

class PictureList : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root sits one level down so that "outside" can be its sibling, beyond what the browser
    // may show.
    root = freshDir("browser") / "Pictures";
    for (const char* f : {"b.png", "A.JPG", "c.gif", "notes.txt", ".secret.png", "Trips/beach.jpeg",
                          "Trips/sea.png", "Trips/Deep/fish.png", ".cache/thumb.png"})
      writeFile(root / f, "x");
    fs::create_directories(root.parent_path() / "outside");
    writeFile(root.parent_path() / "outside" / "stolen.png", "x");
    // A link inside the root that leads out of it; the listing test expects it to be missing
    // although it points to a folder.
    fs::create_symlink(root.parent_path() / "outside", root / "escape");
  }
  static std::vector<std::string> names(const PictureBrowser& b) {
    std::vector<std::string> out;
    // Folders get brackets, so one comparison checks order, names and kinds together.
    for (const auto& e : b.entries()) out.push_back((e.folder ? "[" : "") + e.name + (e.folder ? "]" : ""));
    return out;
  }
  fs::path root;
};

TEST_F(PictureList, FoldersFirstThenPicturesWithoutHiddenOrOtherFiles) {
  PictureBrowser b(root);
  EXPECT_EQ(names(b), (std::vector<std::string>{"[Trips]", "A.JPG", "b.png", "c.gif"}));
  EXPECT_TRUE(b.atRoot());
  EXPECT_EQ(b.where(), "");
}

TEST_F(PictureList, EntersFoldersChoosesPicturesAndGoesBackUp) {
  PictureBrowser b(root);
  // Opening a folder enters it and returns nothing; only a picture gives back a path.
  EXPECT_FALSE(b.open(0));  // Trips
  EXPECT_EQ(b.where(), "Trips");
  EXPECT_EQ(names(b), (std::vector<std::string>{"[Deep]", "beach.jpeg", "sea.png"}));
  // Indices count folders too: 0 is Deep, 1 is beach.jpeg and 2 is sea.png.
  auto chosen = b.open(2);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->filename(), "sea.png");
  // An index past the end chooses nothing and stays in Trips, as the single up() that follows
  // returns to the root.
  EXPECT_FALSE(b.open(99));
  EXPECT_TRUE(b.up());
  EXPECT_TRUE(b.atRoot());
  EXPECT_FALSE(b.up()) << "never above the root";
}

TEST_F(PictureList, PagesSplitTheEntries) {
  PictureBrowser b(root);
  // Four entries at three a page make two pages, holding three and one.
  EXPECT_EQ(b.pageCount(3), 2u);
  EXPECT_EQ(b.page(0, 3).size(), 3u);
  ASSERT_EQ(b.page(1, 3).size(), 1u);
  EXPECT_EQ(b.page(1, 3)[0].name, "c.gif");
  EXPECT_TRUE(b.page(2, 3).empty());
  EXPECT_EQ(PictureBrowser(root / "missing").pageCount(3), 1u) << "an empty list is one empty page";
  EXPECT_TRUE(PictureBrowser(root / "missing").entries().empty());
}

// --- File dialogs and programs ------------------------------------------------

TEST(FileDialog, FindsZenityBeforeKdialogAlongThePath) {
  // The search path is passed in, so dialog tools installed on the machine do not affect the
  // result.
  fs::path bin = freshDir("dialog-bin");
  EXPECT_EQ(findDialogTool(bin.c_str()), DialogTool::None);
  // kdialog is added first, so finding zenity later shows a preference and not merely the order of
  // creation.
  fakeProgram(bin, "kdialog", "exit 0");
  EXPECT_EQ(findDialogTool(bin.c_str()), DialogTool::Kdialog);
  fakeProgram(bin, "zenity", "exit 0");
  EXPECT_EQ(findDialogTool(bin.c_str()), DialogTool::Zenity);
  // Written without the execute bit, so the file exists on the path but does not count as a
  // program.
  writeFile(bin / "not-executable", "x");
  EXPECT_FALSE(findProgram("not-executable", bin.c_str()));
}

TEST(FileDialog, CommandsStartInThePicturesFolder) {
  auto zenity = pickPictureCommand(DialogTool::Zenity, "/home/mio/Pictures", "Choose a background");
  ASSERT_FALSE(zenity.empty());
  EXPECT_EQ(zenity[0], "zenity");
  // The slash at the end names the folder itself, rather than a file called Pictures inside
  // /home/mio.
  EXPECT_NE(std::find(zenity.begin(), zenity.end(), "--filename=/home/mio/Pictures/"), zenity.end());
  EXPECT_NE(std::find(zenity.begin(), zenity.end(), "--title=Choose a background"), zenity.end());
  auto kdialog = pickPictureCommand(DialogTool::Kdialog, "/home/mio/Pictures", "Choose");
  ASSERT_FALSE(kdialog.empty());
  EXPECT_EQ(kdialog[0], "kdialog");
  EXPECT_NE(std::find(kdialog.begin(), kdialog.end(), "/home/mio/Pictures/"), kdialog.end());
  EXPECT_TRUE(pickPictureCommand(DialogTool::None, "/x", "t").empty());
}

TEST(FileDialog, AnswerIsAnExistingPictureOrNothing) {
  fs::path dir = freshDir("dialog-answer");
  writeFile(dir / "cat.png", "x");
  writeFile(dir / "notes.txt", "x");
  struct Case {
    // A choice needs exit code 0 and an absolute path to an existing picture. The final newline is
    // optional, and a path printed along with exit code 1 is still a cancel.
    int exit;
    std::string output;
    bool chosen;
  };
  const Case cases[] = {{0, (dir / "cat.png").string() + "\n", true},
                        {0, (dir / "cat.png").string(), true},
                        {1, "", false},
                        {1, (dir / "cat.png").string() + "\n", false},
                        {0, "\n", false},
                        {0, (dir / "notes.txt").string() + "\n", false},
                        {0, (dir / "gone.png").string() + "\n", false},
                        {0, "cat.png\n", false}};
  for (const Case& c : cases) EXPECT_EQ(chosenPicture(c.exit, c.output).has_value(), c.chosen) << c.output;
}

TEST(Programs, ArgumentsArriveVerbatimWithoutAShell) {
  fs::path dir = freshDir("programs");
  // Writes each argument on a line of its own into "got" beside the script; "$@" in quotes keeps
  // arguments with spaces whole.
  fs::path opener = fakeProgram(dir, "opener", "for a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/got\"");
  // A shell reading this text would run the touch, split it at the semicolon and the bar, and drop
  // the quotes, so a changed line shows that one was involved.
  const std::string tricky = "https://example.org/?q=$(touch pwned);rm -rf x|y&z `id` 'q' \"d\"";
  ASSERT_TRUE(launchDetached({opener.string(), tricky, "second"}));
  // The redirection creates the file before the first echo, so waiting for its existence alone
  // could read it half written.
  ASSERT_TRUE(pumpUntil([&] { return fs::exists(dir / "got") && lines(readFile(dir / "got")).size() == 2; }));
  EXPECT_EQ(lines(readFile(dir / "got")), (std::vector<std::string>{tricky, "second"}));
  // A relative path, because a shell started from here would run the touch in the current folder.
  EXPECT_FALSE(fs::exists("pwned"));
  // A program that cannot be started is reported by the call itself, as is an empty argument
  // vector.
  EXPECT_FALSE(launchDetached({(dir / "missing-program").string()}));
  EXPECT_FALSE(launchDetached({}));
}

TEST(Programs, ChildOutputAndExitCodeAreCollected) {
  fs::path dir = freshDir("child");
  fs::path tool = fakeProgram(dir, "tool", "echo \"$1\"; echo more; exit 3");
  ChildProcess child;
  ASSERT_TRUE(child.start({tool.string(), "first line"}));
  EXPECT_TRUE(child.running());
  // After this the child has ended, and both its exit code and its complete output can be read.
  child.wait();
  EXPECT_FALSE(child.running());
  EXPECT_EQ(child.exitCode(), 3);
  EXPECT_EQ(child.output(), "first line\nmore\n");
  // The same ChildProcess is used again once its child has ended, here and for the slow program
  // below.
  EXPECT_FALSE(child.start({(dir / "missing").string()}));

  // Sleeps far longer than the test takes, so poll() has to find it running and only kill() can
  // end it in time.
  fs::path slow = fakeProgram(dir, "slow", "sleep 30");
  ASSERT_TRUE(child.start({slow.string()}));
  EXPECT_FALSE(child.poll()) << "still running";
  child.kill();
  EXPECT_FALSE(child.running());
}

// --- The services ---------------------------------------------------------------

class DesktopServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callback queue is shared by the whole process, so callbacks left over from an earlier
    // test run now instead of in the middle of this one.
    mainThread().runPending();
    // Named after the running test, so the "opened" files of different tests never mix.
    dir = freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Appends, so several openers started by one test add up in one file. Only the first argument
    // is recorded.
    opener = fakeProgram(dir, "opener", "echo \"$1\" >> \"$(dirname \"$0\")/opened\"");
  }
  std::vector<std::string> opened() { return lines(readFile(dir / "opened")); }
  fs::path dir, opener;
  log::Capture logged;
};

TEST_F(DesktopServices, GallerySavesIntoTheAlbumOnTheNextFrame) {
  DesktopGallery gallery(dir / "Pictures");
  // Stays empty until the callback runs, which tells "not answered yet" apart from a failed save.
  std::optional<SaveResult> result;
  gallery.saveImage({'P', 'N', 'G'}, "lanternfay", "capture3.png", [&](SaveResult r) { result = r; });
  EXPECT_FALSE(result) << "answers arrive on the main thread, not inside the call";
  mainThread().runPending();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok) << result->error;
  EXPECT_EQ(result->location, (dir / "Pictures" / "lanternfay" / "capture3.png").string());
  EXPECT_EQ(readFile(dir / "Pictures" / "lanternfay" / "capture3.png"), "PNG");

  // A strange album name falls back to the game's own album; a strange file name is refused.
  EXPECT_EQ(gallery.albumFolder("../elsewhere"), dir / "Pictures" / "lanternfay");
  // From Pictures/lanternfay this name would lead two levels up, to evil.png in the test's own
  // folder, which is the path checked below.
  gallery.saveImage({'x'}, "lanternfay", "../../evil.png", [&](SaveResult r) { result = r; });
  mainThread().runPending();
  EXPECT_FALSE(result->ok);
  EXPECT_FALSE(result->error.empty());
  EXPECT_FALSE(fs::exists(dir / "evil.png"));
  EXPECT_EQ(gallery.readPermission(), Permission::Granted);
}

TEST_F(DesktopServices, AddressOpenerStartsTheOpenerOnlyForWebAndMail) {
  DesktopAddressOpener addresses(opener.string());
  EXPECT_TRUE(addresses.open("https://example.org/privacy"));
  EXPECT_TRUE(addresses.open("mailto:hi@example.org"));
  EXPECT_FALSE(addresses.open("file:///etc/passwd"));
  EXPECT_FALSE(addresses.open("--version"));
  // open() returns once the opener has started, so its line may appear later.
  ASSERT_TRUE(pumpUntil([&] { return opened().size() == 2; }));
  // The two opener processes run side by side and may finish in either order.
  std::vector<std::string> got = opened();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{"https://example.org/privacy", "mailto:hi@example.org"}));
  EXPECT_TRUE(logged.contains("not opening"));
}

TEST_F(DesktopServices, ShareOpensThePictureOrCopiesItsPath) {
  writeFile(dir / "share.jpg", "jpeg");
  std::string clipboard, toast;
  auto setClipboard = [&](const std::string& t) { clipboard = t; };
  auto showToast = [&](const std::string& t) { toast = t; };
  // Starts without a value, so a callback that never ran is not mistaken for the answer false.
  std::optional<bool> handed;
  auto request = [](fs::path file) {
    ShareRequest r;
    r.file = std::move(file);
    r.subject = "My cat";
    r.text = "Look!";
    return r;
  };

  DesktopShareSheet withOpener(opener.string(), setClipboard, showToast);
  withOpener.share(request(dir / "share.jpg"), [&](bool ok) { handed = ok; });
  mainThread().runPending();
  // True means the opener was started; the line it writes is waited for separately.
  EXPECT_EQ(handed, true);
  ASSERT_TRUE(pumpUntil([&] { return opened().size() == 1; }));
  EXPECT_EQ(opened()[0], (dir / "share.jpg").string());
  EXPECT_TRUE(clipboard.empty());

  // With no opener to start, the path goes to the clipboard and a toast names the file. The answer
  // is still true, since the user has been given something to use.
  DesktopShareSheet noOpener((dir / "no-such-opener").string(), setClipboard, showToast);
  noOpener.share(request(dir / "share.jpg"), [&](bool ok) { handed = ok; });
  mainThread().runPending();
  EXPECT_EQ(handed, true);
  EXPECT_EQ(clipboard, (dir / "share.jpg").string());
  EXPECT_NE(toast.find("share.jpg"), std::string::npos);

  // No opener, no clipboard, no toast and no such file: nothing can be handed over, so the answer
  // is false.
  DesktopShareSheet nothing((dir / "no-such-opener").string(), nullptr, nullptr);
  nothing.share(request(dir / "missing.jpg"), [&](bool ok) { handed = ok; });
  mainThread().runPending();
  EXPECT_EQ(handed, false);
}

TEST_F(DesktopServices, PickerAsksTheDialogAndAnswersOnTheMainThread) {
  writeFile(dir / "Pictures" / "cat.png", "x");
  fs::path bin = dir / "bin";
  fs::create_directories(bin);
  // A stand-in zenity that "chooses" the picture after a moment.
  fakeProgram(bin, "zenity", "sleep 0.1; echo \"" + (dir / "Pictures" / "cat.png").string() + "\"");
  EnvVar path("PATH", bin.string() + ":/usr/bin:/bin");
  DesktopImagePicker picker(dir / "Pictures", DialogTool::Zenity, nullptr);
  // The outer optional says whether an answer has come, the inner one whether a picture was
  // chosen.
  std::optional<std::optional<fs::path>> answer;
  picker.pickImage("Choose a background", [&](std::optional<fs::path> p) { answer = p; });
  EXPECT_FALSE(answer);
  ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
  ASSERT_TRUE(*answer);
  EXPECT_EQ(**answer, dir / "Pictures" / "cat.png");

  // Cancelling (exit 1) answers nothing.
  fakeProgram(bin, "zenity", "exit 1");
  // Cleared first, or the wait below would end at once on the previous answer.
  answer.reset();
  picker.pickImage("Choose", [&](std::optional<fs::path> p) { answer = p; });
  ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
  EXPECT_FALSE(*answer);
}

TEST_F(DesktopServices, PickerWithoutADialogUsesTheInGameList) {
  writeFile(dir / "Pictures" / "cat.png", "x");
  std::shared_ptr<PictureBrowser> shown;
  DesktopImagePicker picker(dir / "Pictures", DialogTool::None,
                            [&](std::shared_ptr<PictureBrowser> list, auto done) {
                              // Plays the player's part: keeps the list for the check below and
                              // immediately chooses entry 0, the only picture in the folder.
                              shown = list;
                              done(list->open(0));
                            });
  std::optional<std::optional<fs::path>> answer;
  picker.pickImage("Choose", [&](std::optional<fs::path> p) { answer = p; });
  // Checked without running callbacks first, since the list is handed over inside pickImage(); the
  // answer is still waited for.
  ASSERT_TRUE(shown);
  ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
  ASSERT_TRUE(*answer);
  EXPECT_EQ((*answer)->filename(), "cat.png");

  // No list and no game running: nothing can be chosen, and the answer says so.
  ASSERT_EQ(Engine::currentOrNull(), nullptr);
  DesktopImagePicker bare(dir / "Pictures", DialogTool::None, nullptr);
  answer.reset();
  bare.pickImage("Choose", [&](std::optional<fs::path> p) { answer = p; });
  ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
  EXPECT_FALSE(*answer);
  // With a game running, its own overlay shows the list.
  Engine engine;
  answer.reset();
  bare.pickImage("Choose", [&](std::optional<fs::path> p) { answer = p; });
  // Nobody chooses from the overlay, so this checks that it appeared and does not wait for an
  // answer.
  EXPECT_NE(engine.find("PictureList"), nullptr);
}

TEST_F(DesktopServices, ReviewPermissionAndVibration) {
  DesktopStoreReview review("https://example.org/store", opener.string());
  std::optional<bool> shown;
  // Asking for a review opens the store address through the opener, and the callback tells whether
  // that could be done.
  review.requestReview([&](bool s) { shown = s; });
  mainThread().runPending();
  EXPECT_EQ(shown, true);
  ASSERT_TRUE(pumpUntil([&] { return opened().size() == 1; }));
  EXPECT_EQ(opened()[0], "https://example.org/store");

  // Without a store address there is nothing to open, so the answer is false.
  DesktopStoreReview unset("", opener.string());
  unset.requestReview([&](bool s) { shown = s; });
  mainThread().runPending();
  EXPECT_EQ(shown, false);

  // The desktop has no permission to ask for: the request is answered as granted, and state()
  // agrees.
  DesktopStoragePermission storage;
  std::optional<Permission> answer;
  storage.request([&](Permission p) { answer = p; });
  mainThread().runPending();
  EXPECT_EQ(answer, Permission::Granted);
  EXPECT_EQ(storage.state(), Permission::Granted);

  // Leaves a log line, which is what the test can observe.
  DesktopVibration().vibrate(40);
  EXPECT_TRUE(logged.contains("vibration: 40 ms"));
}

TEST_F(DesktopServices, InstallPutsTheDesktopServicesInPlace) {
  DesktopOptions options;
  options.pictures = dir / "Pictures";
  options.opener = opener.string();
  options.dialog = DialogTool::None;
  installDesktopDevices(options);
  // The casts check the concrete types, since the accessors return just the general interfaces.
  EXPECT_NE(dynamic_cast<DesktopGallery*>(&devices().gallery()), nullptr);
  EXPECT_NE(dynamic_cast<DesktopAddressOpener*>(&devices().addressOpener()), nullptr);
  EXPECT_NE(dynamic_cast<DesktopShareSheet*>(&devices().shareSheet()), nullptr);
  EXPECT_EQ(devices().storagePermission().state(), Permission::Granted);
  // devices() is shared by the whole process, so the services pointing at this test's folder are
  // removed again. The checks above use EXPECT, which lets a failing one still reach this line.
  devices().reset();
}

}  // namespace
}  // namespace lf::desktop
