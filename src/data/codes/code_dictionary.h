#pragma once
// The deflate dictionary of version 1 codes: the text a stored character
// repeats most (the declaration, the root with its namespaces, the part and
// colour elements, the category names). Inflating a code needs exactly the
// dictionary it was made with, so this text never changes: a new dictionary
// is a new code version.

#include <string_view>

namespace lf::codes {

std::string_view codeDictionaryV1();

}  // namespace lf::codes
