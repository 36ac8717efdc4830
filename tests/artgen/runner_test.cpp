// The generator's run over a list of families: listing, writing, filtering,
// and the failures it reports (two families making one path, a picture that
// cannot be drawn, nowhere to write).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "core/art.h"
#include "core/runner.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// The fill reaches all four edges of the 40 by 20 box at scale 1, so trimming has nothing to take
// off and a sheet of one square lists as exactly 40x20 px.
artgen::Picture square(const std::string& name) {
  return artgen::render(name, 40, 20, 1, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 40, 20);
    cairo_set_source_rgb(cr, 1, 0.5, 0.5);
    cairo_fill(cr);
  });
}

// One sheet of one picture and one of two, so a listing has to show both the singular and the
// plural wording.
void pinkSquares(artgen::Registry& registry) {
  registry.add("Sprites/test/a", [] { return std::vector{square("a")}; });
  registry.add("Sprites/test/b", [] { return std::vector{square("b_0"), square("b_1")}; });
}
void otherSquares(artgen::Registry& registry) {
  registry.add("Sprites/other/c", [] { return std::vector{square("c")}; });
}
// Claims a path pinkSquares also adds; run together, the two must be reported as a clash.
void clashing(artgen::Registry& registry) {
  registry.add("Sprites/test/a", [] { return std::vector{square("a")}; });
}
// Adding the entry succeeds; the throw comes only when the runner calls the function to make the
// pictures.
void broken(artgen::Registry& registry) {
  registry.add("Sprites/broken/x", []() -> std::vector<artgen::Picture> { throw std::runtime_error("no ink"); });
}

struct Outcome {
  int code;
  std::string out, err;
};
// Catches both streams as text, so a test can match the listing and the errors separately.
Outcome runWith(const artgen::RunOptions& options, const std::vector<artgen::FamilyEntry>& families) {
  std::ostringstream out, err;
  const int code = artgen::run(options, families, out, err);
  return {code, out.str(), err.str()};
}

// Deletes what an earlier run left, so a stale file can't satisfy or spoil an existence check. The
// folder itself is not created again.
fs::path freshRoot(const std::string& name) {
  const fs::path root = fs::path(LF_TEST_TMP_ROOT) / "artgen-runner" / name;
  fs::remove_all(root);
  return root;
}

// No output folder is set, since listing must work without one. Two threads and families passed
// out of name order check that the listing's order depends on neither.
TEST(Runner, ListsEveryResourceWithItsSizeAndWritesNothing) {
  artgen::RunOptions options;
  options.list = true;
  options.threads = 2;
  const Outcome run = runWith(options, {{"squares", pinkSquares}, {"other", otherSquares}});
  EXPECT_EQ(run.code, 0) << run.err;
  // Families run in name order; each line names the sheet, its pictures and atlas size.
  EXPECT_THAT(run.out, testing::MatchesRegex("Sprites/other/c  1 picture, 40x20 px\n"
                                             "Sprites/test/a  1 picture, 40x20 px\n"
                                             "Sprites/test/b  2 pictures, [0-9]+x[0-9]+ px\n"));
}

TEST(Runner, WritesOnlyWhatTheFilterNames) {
  const fs::path root = freshRoot("only");
  artgen::RunOptions options;
  options.out = root;
  options.only = "Sprites/test/";
  const Outcome run = runWith(options, {{"squares", pinkSquares}, {"other", otherSquares}});
  EXPECT_EQ(run.code, 0) << run.err;
  // One sheet's atlas and the other's index are checked, so both sheets under the filter must have
  // been written.
  EXPECT_TRUE(fs::exists(root / "Sprites/test/a.qoi"));
  EXPECT_TRUE(fs::exists(root / "Sprites/test/b.json"));
  EXPECT_FALSE(fs::exists(root / "Sprites/other"));
}

// The first two cases only list, so they fail without an output folder being involved; the last
// one writes with none set and must name the missing option. The broken family runs beside a good
// one, which must not hide its failure.
TEST(Runner, ReportsFailuresByResourceAndExitsWithOne) {
  struct Case {
    std::string what;
    std::vector<artgen::FamilyEntry> families;
    bool list;
    std::string expected;  // in the error text
  };
  const std::vector<Case> cases = {
      {"two families make one path", {{"squares", pinkSquares}, {"clash", clashing}}, true,
       "two families make Sprites/test/a"},
      {"a picture cannot be drawn", {{"broken", broken}, {"squares", pinkSquares}}, true,
       "Sprites/broken/x: no ink"},
      {"nowhere to write", {{"squares", pinkSquares}}, false, "--out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    artgen::RunOptions options;
    options.list = c.list;
    const Outcome run = runWith(options, c.families);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace lf::test
