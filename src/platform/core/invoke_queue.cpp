/*
 * Keeps delayed calls in an unsorted list and picks out the due ones by scanning it. Each entry
 * holds a weak Ref, which tells whether the behaviour still lives, and its plain address, which is
 * only compared. The rising sequence number breaks ties and separates old entries from those added
 * during a run.
 */
#include "platform/core/invoke_queue.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/behaviour_type.h"

namespace lf {

void InvokeQueue::schedule(Behaviour& target, std::string operation, double due, float repeatRate) {
  entries_.push_back({Ref<Behaviour>(&target), &target, std::move(operation), due, repeatRate, ++sequence_});
}

void InvokeQueue::cancel(const Behaviour& target, const std::string& operation) {
  std::erase_if(entries_, [&](const Entry& e) { return e.key == &target && e.operation == operation; });
}

void InvokeQueue::cancelAll(const Behaviour& target) {
  std::erase_if(entries_, [&](const Entry& e) { return e.key == &target; });
}

bool InvokeQueue::pending(const Behaviour& target, const std::string& operation) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    // The Ref is checked too: an entry of a destroyed behaviour stays listed until the next
    // runDue, and a new object may get the same address.
    return e.key == &target && e.target && e.operation == operation;
  });
}

std::optional<double> InvokeQueue::nextDue() const {
  std::optional<double> next;
  for (const Entry& e : entries_)
    if (e.target && (!next || e.due < *next)) next = e.due;
  return next;
}

bool InvokeQueue::pending(const Behaviour& target) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.key == &target && e.target; });
}

void InvokeQueue::runDue(double now) {
  std::erase_if(entries_, [](const Entry& e) { return !e.target; });
  // Entries numbered above this wait for the next run, so an operation that schedules itself with
  // no delay cannot loop here forever.
  const std::uint64_t startedAt = sequence_;
  for (;;) {
    auto next = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->sequence > startedAt || it->due > now || !it->target) continue;
      if (next == entries_.end() || it->due < next->due || (it->due == next->due && it->sequence < next->sequence))
        next = it;
    }
    if (next == entries_.end()) break;
    // Copied out and erased before the call, because the operation may schedule or cancel and so
    // move the entries.
    Entry entry = *next;
    entries_.erase(next);
    Behaviour* b = entry.target.get();
    if (!b || b->isDestroying()) continue;
    // Queued before the call so that the operation can cancel its own repeat. The next time counts
    // from `due`, not `now`: due 1.0 with rate 0.5 run at 2.2 is queued for 1.5, and runs in the
    // next pass.
    if (entry.repeatRate > 0)
      entries_.push_back({entry.target, entry.key, entry.operation, entry.due + entry.repeatRate, entry.repeatRate,
                          ++sequence_});
    b->call(entry.operation);
  }
}

}  // namespace lf
