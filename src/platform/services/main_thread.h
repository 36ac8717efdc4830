#pragma once
// Everything the game does runs on the main thread. Device services that
// finish work elsewhere (an advert closing, a file dialog answering, a
// recording encoded) post their callbacks here; the engine runs them at the
// start of the next frame, right after input.

#include <functional>
#include <mutex>
#include <vector>

namespace lf {

class MainThreadQueue {
 public:
  // Safe from any thread.
  void post(std::function<void()> fn);
  // Run what was posted before this call, in order; callbacks posted while
  // running wait for the next call. Returns how many ran.
  int runPending();
  bool empty() const;
  // Called after every post (from the posting thread): a front-end asleep
  // waiting for input wakes for the answer.
  void setWakeHook(std::function<void()> hook);

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::function<void()> wake_;
};

// The queue the engine drains every frame.
MainThreadQueue& mainThread();

}  // namespace lf
