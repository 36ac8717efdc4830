#pragma once
// Turns what a screen shows into undo steps. The screen's history looks at
// its record once a frame; a change becomes one step when the player lets
// go, so a drag or a slider move from press to release is one step however
// many frames it took, and a tap that changes the record is one step. Each
// step holds the record before and after it.

#include <cstddef>
#include <optional>
#include <utility>

#include "editor/history/history.h"

namespace lf {

template <typename Record>
class StepRecorder {
 public:
  explicit StepRecorder(std::size_t limit) : history_(limit) {}

  // The record the screen shows now; `held` while a press is still down.
  void look(Record now, bool held) {
    if (held) return;
    if (!seen_) {
      seen_ = std::move(now);
      return;
    }
    if (now == *seen_) return;
    Record before = std::exchange(*seen_, now);
    history_.record(std::move(before), std::move(now));
  }

  // The record to show for an undo (`now` is what shows, so a change not
  // yet looked at is a step of its own first); nothing when there is none.
  std::optional<Record> undo(Record now) {
    look(std::move(now), false);
    return history_.undo();
  }
  std::optional<Record> redo(Record now) {
    look(std::move(now), false);
    return history_.redo();
  }
  // What the screen shows after an undo or redo was put on it.
  void shown(Record now) { seen_ = std::move(now); }

  // Every step goes; the next look starts afresh.
  void forget() {
    history_.clear();
    seen_.reset();
  }

  const History<Record>& history() const { return history_; }

 private:
  History<Record> history_;
  std::optional<Record> seen_;
};

}  // namespace lf
