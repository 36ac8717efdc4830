/*
 * Moves driver-queued events out in order and builds a fresh measurer and audio backend per call.
 */
#include "platform/driver/headless_frontend.h"

#include "platform/core/audio.h"
#include "platform/core/text_measurer.h"

namespace lf {

void HeadlessFrontend::pollInput(std::vector<InputEvent>& out) {
  for (auto& e : queued_) out.push_back(std::move(e));
  // Without this the next poll would hand out the moved-from events again.
  queued_.clear();
}

std::unique_ptr<TextMeasurer> HeadlessFrontend::makeTextMeasurer() {
  return std::make_unique<ApproximateTextMeasurer>();
}

std::unique_ptr<AudioBackend> HeadlessFrontend::makeAudio() { return std::make_unique<SilentAudioBackend>(); }

}  // namespace lf
