#pragma once
// The frames a screen recorder keeps: one every 1/rate seconds of the frames
// it is offered, scaled down to the recorder's width, and only the last
// `bufferSeconds` of them (a ring: the oldest frame drops out).

#include <cstddef>
#include <deque>

#include "platform/services/devices.h"
#include "platform/services/pixel_image.h"

namespace lf {

class FrameRing {
 public:
  void setOptions(const RecordingOptions& options);
  // Whether a frame at `seconds` would be kept (so a caller can skip the
  // work of preparing one that would not).
  bool wants(double seconds) const;
  // Offers a drawn frame at `seconds`; kept when the rate wants one then.
  void offer(const PixelImage& frame, double seconds);
  // Forgets the frame times, so a paused recording resumes at the next frame.
  void resume() { lastKept_ = -1; }
  void clear();
  std::size_t size() const { return frames_.size(); }
  std::size_t capacity() const { return capacity_; }
  // The kept frames, oldest first; the ring is left empty.
  std::deque<PixelImage> take();
  const std::deque<PixelImage>& frames() const { return frames_; }

 private:
  RecordingOptions options_;
  std::size_t capacity_ = 40;
  double lastKept_ = -1;
  std::deque<PixelImage> frames_;
};

// `frame` scaled down (box filter) so that it is at most `maxWidth` wide;
// a frame that is narrow enough comes back as it is.
PixelImage scaledToWidth(const PixelImage& frame, int maxWidth);

}  // namespace lf
