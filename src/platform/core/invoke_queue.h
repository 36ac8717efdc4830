#pragma once
// Delayed and repeating calls of behaviour operations by name, on game time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace lf {

class Behaviour;

class InvokeQueue {
 public:
  void schedule(Behaviour& target, std::string operation, double due, float repeatRate);
  void cancel(const Behaviour& target, const std::string& operation);
  void cancelAll(const Behaviour& target);
  bool pending(const Behaviour& target, const std::string& operation) const;
  bool pending(const Behaviour& target) const;
  // Run every call due at `now` that was scheduled before this run began,
  // earliest first. Calls whose behaviour is gone are dropped.
  void runDue(double now);
  std::size_t size() const { return entries_.size(); }
  // When the earliest call whose behaviour still lives is due (none: empty).
  std::optional<double> nextDue() const;
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    Ref<Behaviour> target;
    const Behaviour* key;  // identity for cancelling, valid while target lives
    std::string operation;
    double due;
    float repeatRate;  // <= 0: once
    std::uint64_t sequence;
  };
  std::vector<Entry> entries_;
  std::uint64_t sequence_ = 0;
};

}  // namespace lf
