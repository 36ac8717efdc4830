#pragma once
// Decoding pictures before they are drawn, on a worker thread of its own.
// The main thread queues the atlas files it expects to draw soon. When it
// needs one, `take` hands over the finished pixels, or tells it they are not
// ready: a file still waiting is dropped from the queue, a file the worker
// is decoding has its result thrown away. Either way the caller decodes the
// file at once itself: the main thread never waits for the worker.
// Finished pictures not yet asked for are held up to a memory budget; the
// worker pauses while the budget is full.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/sdl/png_io.h"

namespace lf::sdl {

class DecodeAhead {
 public:
  using Decoder = std::function<RgbaImage(const std::filesystem::path& file, std::string* error)>;
  // 8 MB of finished pixels: the sheets of the next item panel or two; each
  // one taken makes room for the next. (With 16 MB the editor peaked 38 MB
  // higher with every panel visited, with 32 MB 60 MB higher.)
  static constexpr std::size_t kDefaultBudget = std::size_t(8) << 20;

  explicit DecodeAhead(Decoder decode = readPng, std::size_t budgetBytes = kDefaultBudget);
  ~DecodeAhead();
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;

  // Decode `file` ahead. A file queued before (taken or not) is not queued again.
  void queue(const std::string& file);
  // The finished pixels of `file`, handed over once; nothing when they are
  // not ready (or the decode failed): the caller decodes the file itself.
  std::optional<RgbaImage> take(const std::string& file);
  // The finished pixels of `file` if the worker is done with it; a file not
  // finished yet stays queued (unlike `take`).
  std::optional<RgbaImage> takeIfReady(const std::string& file);

  // Files queued or being decoded.
  std::size_t waiting() const;
  // Finished pictures held.
  std::size_t ready() const;
  // Called on the worker's thread after each picture it finishes, so a
  // window resting until input wakes to make its texture.
  void setFinishedHook(std::function<void()> hook);

 private:
  enum class State { Queued, Decoding, Abandoned, Done, Taken };
  void run();

  Decoder decode_;
  std::size_t budget_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  std::unordered_map<std::string, State> states_;
  std::deque<std::pair<std::string, RgbaImage>> done_;
  std::size_t doneBytes_ = 0;
  std::function<void()> finished_;
  bool stop_ = false;
  std::thread worker_;  // last: started when everything else is ready
};

}  // namespace lf::sdl
