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

#include "platform/sdl/picture_file.h"

namespace lf::sdl {

class DecodeAhead {
 public:
  using Decoder = std::function<RgbaImage(const std::filesystem::path& file, std::string* error)>;
  // 16 MB of finished pixels: the sheets of the next item panel or two; each
  // one taken makes room for the next. Held pixels cost the editor's memory
  // one for one (with 24 MB it peaked 27 MB higher with every panel visited
  // than with 8 MB, with 40 MB 45 MB higher).
  static constexpr std::size_t kDefaultBudget = std::size_t(16) << 20;

  explicit DecodeAhead(Decoder decode = readPicture, std::size_t budgetBytes = kDefaultBudget);
  ~DecodeAhead();
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;

  // Decode `file` ahead. A file queued before (taken or not) is not queued again.
  void queue(const std::string& file);
  // Decode `file` before everything queued with `queue`, and even while the
  // budget is full: a picture loaded already that will show in a moment,
  // whose pixels are taken as soon as they are ready. A file still waiting
  // in the queue moves to the front; one taken before is decoded again.
  void queueFirst(const std::string& file);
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
  std::deque<std::string> first_;  // from queueFirst, decoded before queue_
  std::unordered_map<std::string, State> states_;
  std::deque<std::pair<std::string, RgbaImage>> done_;
  std::size_t doneBytes_ = 0;
  std::function<void()> finished_;
  bool stop_ = false;
  std::thread worker_;  // last: started when everything else is ready
};

}  // namespace lf::sdl
