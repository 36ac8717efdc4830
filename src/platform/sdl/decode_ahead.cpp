/*
 * Runs a decoder on one worker thread and tracks each file by a state, with mutex_ guarding the
 * states, both queues and the finished pictures. A file goes from Queued to Decoding to Done to
 * Taken; taking it during a decode marks it Abandoned, which tells the worker to drop the result.
 * Entries stay in states_ after Taken, which is how queue knows not to decode a file twice, while
 * queueFirst may start it over. The worker sleeps on wake_ until work arrives, room is freed or
 * the object is destroyed.
 */
#include "platform/sdl/decode_ahead.h"

#include <algorithm>

namespace lf::sdl {

DecodeAhead::DecodeAhead(Decoder decode, std::size_t budgetBytes)
    : decode_(std::move(decode)), budget_(budgetBytes), worker_([this] { run(); }) {}

DecodeAhead::~DecodeAhead() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // A decode in progress is finished first, so destruction can take that long; files still queued
  // are not decoded.
  worker_.join();
}

void DecodeAhead::queue(const std::string& file) {
  {
    std::lock_guard lock(mutex_);
    if (!states_.try_emplace(file, State::Queued).second) return;
    queue_.push_back(file);
  }
  wake_.notify_all();
}

void DecodeAhead::queueFirst(const std::string& file) {
  {
    std::lock_guard lock(mutex_);
    auto [it, added] = states_.try_emplace(file, State::Queued);
    if (!added) {
      // Taken before and needed again (its sheet was freed meanwhile): decoded again.
      if (it->second == State::Taken) it->second = State::Queued;
      else if (it->second != State::Queued || std::find(first_.begin(), first_.end(), file) != first_.end()) return;
      std::erase(queue_, file);
    }
    first_.push_back(file);
  }
  wake_.notify_all();
}

std::optional<RgbaImage> DecodeAhead::take(const std::string& file) {
  std::optional<RgbaImage> out;
  {
    std::lock_guard lock(mutex_);
    auto it = states_.find(file);
    if (it == states_.end()) return std::nullopt;
    switch (it->second) {
      case State::Queued:
        std::erase(queue_, file);
        std::erase(first_, file);
        it->second = State::Taken;
        break;
      case State::Decoding: it->second = State::Abandoned; break;
      case State::Done: {
        auto d = std::find_if(done_.begin(), done_.end(), [&](const auto& e) { return e.first == file; });
        if (d != done_.end()) {
          // The size is subtracted before the move, which may leave pixels empty.
          doneBytes_ -= d->second.pixels.size();
          out = std::move(d->second);
          done_.erase(d);
        }
        it->second = State::Taken;
        break;
      }
      case State::Abandoned:
      case State::Taken: break;
    }
  }
  wake_.notify_all();  // room in the budget again
  return out;
}

std::optional<RgbaImage> DecodeAhead::takeIfReady(const std::string& file) {
  {
    std::lock_guard lock(mutex_);
    auto it = states_.find(file);
    if (it == states_.end() || it->second != State::Done) return std::nullopt;
  }
  // The lock is released first because take locks the same mutex, which is not recursive.
  return take(file);
}

std::size_t DecodeAhead::waiting() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + first_.size() + std::size_t(std::count_if(states_.begin(), states_.end(), [](const auto& s) {
           return s.second == State::Decoding || s.second == State::Abandoned;
         }));
}

std::size_t DecodeAhead::ready() const {
  std::lock_guard lock(mutex_);
  return done_.size();
}

void DecodeAhead::setFinishedHook(std::function<void()> hook) {
  std::lock_guard lock(mutex_);
  finished_ = std::move(hook);
}

void DecodeAhead::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // The budget is tested before a decode, not after, so a picture from queue_ can carry the
    // total past it: with 15 MB held of 16, a 4 MB picture still makes 19. Files in first_ skip
    // the test.
    wake_.wait(lock, [&] { return stop_ || !first_.empty() || (!queue_.empty() && doneBytes_ < budget_); });
    if (stop_) return;
    std::deque<std::string>& from = first_.empty() ? queue_ : first_;
    std::string file = std::move(from.front());
    from.pop_front();
    states_[file] = State::Decoding;
    lock.unlock();
    std::string error;
    RgbaImage image = decode_(file, &error);
    lock.lock();
    State& state = states_[file];
    if (state == State::Abandoned || image.empty()) {
      // Asked for while decoding (the caller decoded it too), or unreadable
      // (the caller decodes it again and reports why).
      state = State::Taken;
      continue;
    }
    state = State::Done;
    doneBytes_ += image.pixels.size();
    done_.emplace_back(std::move(file), std::move(image));
    // The hook is copied under the lock and called without it, so it may itself call takeIfReady
    // or replace the hook.
    if (std::function<void()> hook = finished_) {
      lock.unlock();
      hook();
      lock.lock();
    }
  }
}

}  // namespace lf::sdl
