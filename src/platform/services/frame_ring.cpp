/*
 * Thins a stream of drawn frames to a fixed rate, shrinks them and keeps the latest in a deque.
 * offer() asks wants() whether a frame is due by comparing its time with lastKept_, then stores a
 * scaled copy and drops the oldest above capacity_. A negative lastKept_ means no time is set, so
 * the next valid frame is taken whatever its time.
 */
#include "platform/services/frame_ring.h"

#include <algorithm>
#include <cmath>

namespace lf {

void FrameRing::setOptions(const RecordingOptions& options) {
  options_ = options;
  if (options_.framesPerSecond <= 0) options_.framesPerSecond = 10;
  if (!(options_.bufferSeconds > 0)) options_.bufferSeconds = 4;
  // 4 seconds at 10 frames a second make 40 frames; the ring holds at least one.
  capacity_ = std::max<std::size_t>(1, std::size_t(std::lround(options_.bufferSeconds * options_.framesPerSecond)));
  while (frames_.size() > capacity_) frames_.pop_front();
}

bool FrameRing::wants(double seconds) const {
  // A small tolerance: frames that come a hair early still count.
  return lastKept_ < 0 || seconds - lastKept_ >= 1.0 / options_.framesPerSecond - 1e-6;
}

void FrameRing::offer(const PixelImage& frame, double seconds) {
  if (frame.width <= 0 || frame.height <= 0 || frame.rgba.size() < std::size_t(frame.width) * frame.height * 4) return;
  if (!wants(seconds)) return;
  // At 10 frames a second with the last slot at 1.0, a frame at 1.27 sets the slot to 1.2, so the
  // next is due from 1.3.
  const double interval = 1.0 / options_.framesPerSecond;
  // The next slot stays on the rate's grid, so a slow frame does not shift it.
  lastKept_ = lastKept_ < 0 ? seconds : lastKept_ + interval * std::floor((seconds - lastKept_) / interval + 1e-6);
  frames_.push_back(scaledToWidth(frame, options_.maxWidth));
  while (frames_.size() > capacity_) frames_.pop_front();
}

void FrameRing::clear() {
  frames_.clear();
  lastKept_ = -1;
}

std::deque<PixelImage> FrameRing::take() {
  std::deque<PixelImage> out;
  out.swap(frames_);
  lastKept_ = -1;
  return out;
}

PixelImage scaledToWidth(const PixelImage& frame, int maxWidth) {
  if (maxWidth <= 0 || frame.width <= maxWidth) return frame;
  PixelImage out;
  out.width = maxWidth;
  out.height = std::max(1, int(std::lround(double(frame.height) * maxWidth / frame.width)));
  out.rgba.resize(std::size_t(out.width) * out.height * 4);
  const double sx = double(frame.width) / out.width, sy = double(frame.height) / out.height;
  for (int y = 0; y < out.height; ++y) {
    // An output row averages source rows y0 up to but not including y1; y1 is at least y0 + 1, so
    // n below is never zero.
    const int y0 = int(y * sy), y1 = std::max(y0 + 1, std::min(frame.height, int((y + 1) * sy)));
    for (int x = 0; x < out.width; ++x) {
      const int x0 = int(x * sx), x1 = std::max(x0 + 1, std::min(frame.width, int((x + 1) * sx)));
      unsigned sum[4] = {0, 0, 0, 0};
      for (int yy = y0; yy < y1; ++yy) {
        const std::uint8_t* p = &frame.rgba[(std::size_t(yy) * frame.width + x0) * 4];
        for (int xx = x0; xx < x1; ++xx, p += 4)
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
      }
      const unsigned n = unsigned((y1 - y0) * (x1 - x0));
      std::uint8_t* q = &out.rgba[(std::size_t(y) * out.width + x) * 4];
      // Adding n / 2 rounds to nearest: a sum of 11 over 4 pixels gives 3, not 2.
      for (int c = 0; c < 4; ++c) q[c] = std::uint8_t((sum[c] + n / 2) / n);
    }
  }
  return out;
}

}  // namespace lf
