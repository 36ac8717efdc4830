// Which names may be a character's key.

#include <gtest/gtest.h>

#include "data/manager/key_table.h"

namespace lf {
namespace {

struct NameCase {
  std::string name;
  NameProblem problem;
};

class CharacterNames : public ::testing::TestWithParam<NameCase> {};

// Both functions are asked about one name, so the yes-or-no answer cannot drift away from the
// reported reason.
TEST_P(CharacterNames, ProblemIsFound) {
  EXPECT_EQ(characterNameProblem(GetParam().name), GetParam().problem) << GetParam().name;
  EXPECT_EQ(isUsableCharacterName(GetParam().name), GetParam().problem == NameProblem::None);
}

// Fixed keys match exactly: monedas in small letters and Monedas with a trailing blank are both
// usable. The explicit length 5 keeps the characters after the NUL, which a plain literal would
// lose. The bytes C2 85 are the UTF-8 form of U+0085, a control character beyond ASCII.
INSTANTIATE_TEST_SUITE_P(
    Names, CharacterNames,
    ::testing::Values(NameCase{"Ana", NameProblem::None}, NameCase{"Mia la gata", NameProblem::None},
                      NameCase{"猫娘", NameProblem::None}, NameCase{"monedas", NameProblem::None},
                      NameCase{"Monedas ", NameProblem::None}, NameCase{"", NameProblem::Empty},
                      NameCase{"Monedas", NameProblem::FixedKey}, NameCase{"personajes", NameProblem::FixedKey},
                      NameCase{"itemsCompra", NameProblem::FixedKey}, NameCase{"PISO_escena_", NameProblem::FixedKey},
                      NameCase{"GuardarJuego", NameProblem::FixedKey},
                      NameCase{"Ana\nBea", NameProblem::ControlCharacter},
                      NameCase{"tab\there", NameProblem::ControlCharacter},
                      NameCase{std::string("nul\0x", 5), NameProblem::ControlCharacter},
                      NameCase{"del\x7f", NameProblem::ControlCharacter},
                      NameCase{"c1\xc2\x85", NameProblem::ControlCharacter}));

TEST(CharacterNamesTable, EveryFixedKeyIsRefused) {
  // The count is pinned, so adding or removing a fixed key fails here until this number is changed
  // as well.
  ASSERT_EQ(fixedKeys().size(), 28u);
  for (const auto& spec : fixedKeys()) {
    EXPECT_EQ(characterNameProblem(spec.key), NameProblem::FixedKey) << spec.key;
  }
}

}  // namespace
}  // namespace lf
