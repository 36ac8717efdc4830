// The board's rules without a scene: numbers out of names, the candidate
// levels of a new cat, which candidate a draw picks, and the check of a
// stored board.

#include "merge/niveles.h"

#include <gtest/gtest.h>

namespace lf::merge {
namespace {

TEST(MergeNames, NumbersAfterTheFixedPrefix) {
  // A name counts only if the whole rest after the prefix is a number. The bad names cover an
  // empty rest, a letter, a minus sign, a trailing letter, a foreign name and a number too big for
  // an int.
  EXPECT_EQ(levelOfPicture("animalCompra_0"), 0);
  EXPECT_EQ(levelOfPicture("animalCompra_49"), 49);
  EXPECT_EQ(slotNumber("Espacio_1"), 1);
  EXPECT_EQ(slotNumber("Espacio_20"), 20);
  for (const char* bad : {"animalCompra_", "animalCompra_x", "animalCompra_-1", "animalCompra_1a", "mascara",
                          "animalCompra_99999999999"})
    EXPECT_EQ(levelOfPicture(bad), std::nullopt) << bad;
  EXPECT_EQ(pictureName(7), "animalCompra_7");
}

TEST(MergeCandidates, TablesOfTheHighestLevel) {
  struct Case {
    int highest;
    std::array<int, 5> levels;
  };
  // The rows straddle two steps: 4 still gives zeros, 5 to 9 start three levels below the highest,
  // and from 10 on they start five below. Each further entry is one lower, stopping at 0.
  const Case cases[] = {
      {0, {0, 0, 0, 0, 0}},      {4, {0, 0, 0, 0, 0}},     {5, {2, 1, 0, 0, 0}},
      {7, {4, 3, 2, 1, 0}},      {9, {6, 5, 4, 3, 2}},     {10, {5, 4, 3, 2, 1}},
      {12, {7, 6, 5, 4, 3}},     {49, {44, 43, 42, 41, 40}}, {-3, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(candidateLevels(c.highest), c.levels) << c.highest;
}

TEST(MergeCandidates, DrawBoundariesBelongToTheLowerEntry) {
  struct Case {
    float v;
    int entry;
  };
  // Pairs such as 0.05 and 0.0501 pin both sides of each bound.
  const Case cases[] = {{0, 0},    {0.05f, 0}, {0.0501f, 1}, {0.30f, 1}, {0.3001f, 2}, {0.70f, 2},
                        {0.7001f, 3}, {0.95f, 3}, {0.9501f, 4}, {1, 4}};
  for (const Case& c : cases) EXPECT_EQ(candidateEntry(c.v), c.entry) << c.v;
}

TEST(MergeStoredBoard, KeepsOnlyRecordsThatFit) {
  // Records are level, then slot. With 20 slots and 50 levels, four fall out of range, and {4, 1}
  // loses to the earlier record on slot 1.
  CheckedBoard checked = checkStoredBoard({{3, 1}, {0, 0}, {1, 21}, {50, 2}, {-1, 3}, {4, 1}, {49, 20}}, 20, 50);
  EXPECT_EQ(checked.cats, (std::vector<GatoMerge>{{3, 1}, {49, 20}}));
  ASSERT_EQ(checked.skipped.size(), 5u);
  EXPECT_EQ(checked.skipped.back().reason, "slot 1 already holds a cat");
  EXPECT_TRUE(checkStoredBoard({{0, 1}}, 0, 50).cats.empty());
}

}  // namespace
}  // namespace lf::merge
