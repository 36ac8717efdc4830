#pragma once
// The last stored text of a key beside the value it reads as, so a large
// value (the 484-item catalogue) is parsed once and not at every operation.
// It is keyed by the text itself: whatever the store or the waiting changes
// hold is what a read compares, so the memo can never answer with a value
// the store does not hold — a write that failed, a change made outside the
// manager or a different text all miss it and are read afresh.

#include <optional>
#include <string>
#include <utility>

namespace lf {

template <typename T>
class ParsedMemo {
 public:
  // The value `text` reads as, when it is the text remembered.
  const T* find(const std::string& text) const {
    return memo_ && memo_->first.size() == text.size() && memo_->first == text ? &memo_->second : nullptr;
  }
  void remember(std::string text, T value) { memo_.emplace(std::move(text), std::move(value)); }
  void forget() { memo_.reset(); }

 private:
  std::optional<std::pair<std::string, T>> memo_;
};

}  // namespace lf
