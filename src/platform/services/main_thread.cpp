#include "platform/services/main_thread.h"

namespace lf {

void MainThreadQueue::post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(fn));
}

int MainThreadQueue::runPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  for (auto& fn : batch) fn();
  return int(batch.size());
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

MainThreadQueue& mainThread() {
  static MainThreadQueue queue;
  return queue;
}

}  // namespace lf
