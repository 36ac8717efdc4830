#pragma once
// Text values of the stored records. A text may be absent (never set), which
// is stored differently from an empty text, so both are kept apart.

#include <optional>
#include <string>
#include <vector>

namespace lf {

// A text property that may be absent.
using OptionalText = std::optional<std::string>;

// An array of texts as stored: an entry may itself be absent.
using TextArray = std::vector<OptionalText>;

}  // namespace lf
