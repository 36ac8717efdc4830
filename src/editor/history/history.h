#pragma once
// An undo history of whole records: each step keeps the record as it was
// before and as it was after, so undoing puts back exactly what was there
// and redoing exactly what the step made. Recording a new step after undoing
// drops the steps that were undone; beyond `limit` steps the oldest go.
//
//   History<Personaje> h(100);
//   h.record(before, after);
//   if (auto back = h.undo()) show(*back);   // `before`
//   if (auto again = h.redo()) show(*again); // `after`

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace lf {

template <typename Record>
class History {
 public:
  explicit History(std::size_t limit) : limit_(limit < 1 ? 1 : limit) {}

  // One step from `before` to `after`; nothing when they are equal.
  void record(Record before, Record after) {
    if (before == after) return;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back({std::move(before), std::move(after)});
    if (steps_.size() > limit_) steps_.pop_front();
    done_ = steps_.size();
  }

  // The record before the last step done, which is then undone; nothing
  // when there is no step to undo.
  std::optional<Record> undo() {
    if (!canUndo()) return std::nullopt;
    return steps_[--done_].before;
  }
  // The record after the next undone step, which is then done again.
  std::optional<Record> redo() {
    if (!canRedo()) return std::nullopt;
    return steps_[done_++].after;
  }

  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < steps_.size(); }
  std::size_t undoable() const { return done_; }
  std::size_t redoable() const { return steps_.size() - done_; }
  std::size_t limit() const { return limit_; }
  void clear() {
    steps_.clear();
    done_ = 0;
  }

 private:
  struct Step {
    Record before;
    Record after;
  };
  std::deque<Step> steps_;
  // Steps [0, done_) are done; the rest were undone and can be redone.
  std::size_t done_ = 0;
  std::size_t limit_;
};

}  // namespace lf
