/*
 * Keeps a mutex-guarded list of callbacks: post() appends to it, and runPending() swaps the list
 * out and runs it unlocked, so callbacks may post again.
 */
#include "platform/services/main_thread.h"

namespace lf {

void MainThreadQueue::post(std::function<void()> fn) {
  if (!fn) return;
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
    wake = wake_;
  }
  // Called from a copy after unlocking, so the hook may itself use the queue.
  if (wake) wake();
}

void MainThreadQueue::setWakeHook(std::function<void()> hook) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(hook);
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
