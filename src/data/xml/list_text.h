#pragma once
// A stored list's text together with where each entry's lines sit in it, so
// one changed entry can be written into the text in place of writing the
// whole list again: the text stays exactly what writing the whole list gives.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lf {

struct ListText {
  std::string text;
  // Entry i's lines (with the line break before them) are
  // text[start(i), ends[i]); empty when the places are not known.
  std::size_t firstStart = 0;
  std::vector<std::size_t> ends;

  // A text read from elsewhere: where its entries are is not known.
  static ListText withoutPlaces(std::string text) {
    ListText out;
    out.text = std::move(text);
    return out;
  }

  bool knowsPlaces() const { return !ends.empty(); }
  std::size_t start(std::size_t entry) const { return entry == 0 ? firstStart : ends[entry - 1]; }

  // Puts `lines` (the entry as written at its place in a list) in place of
  // entry `entry`'s lines. The places must be known and `entry` one of them.
  void replaceEntry(std::size_t entry, std::string_view lines) {
    const std::size_t from = start(entry);
    const std::size_t oldLength = ends[entry] - from;
    text.replace(from, oldLength, lines);
    for (std::size_t i = entry; i < ends.size(); ++i) ends[i] = ends[i] - oldLength + lines.size();
  }
};

}  // namespace lf
