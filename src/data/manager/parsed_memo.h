#pragma once
// The last stored text of a key beside the value it reads as, so a large
// value (the 484-item catalogue) is parsed once and not at every operation.
// It is keyed by the text itself: whatever the store or the waiting changes
// hold is what a read compares, so the memo can never answer with a value
// the store does not hold — a write that failed, a change made outside the
// manager or a different text all miss it and are read afresh.
//
// A text the manager wrote also knows where each entry sits in it, so a
// change to one entry can write just that entry's lines into the text.

#include <optional>
#include <string>
#include <utility>

#include "data/xml/list_text.h"

namespace lf {

template <typename T>
class ParsedMemo {
 public:
  // A text and its value; whoever changes one changes the other to match.
  struct Held {
    ListText text;
    T value;
  };

  // What `text` reads as, when it is the text remembered.
  Held* find(const std::string& text) {
    return held_ && held_->text.text.size() == text.size() && held_->text.text == text ? &*held_ : nullptr;
  }
  Held& remember(ListText text, T value) { return held_.emplace(Held{std::move(text), std::move(value)}); }
  void forget() { held_.reset(); }

 private:
  std::optional<Held> held_;
};

}  // namespace lf
