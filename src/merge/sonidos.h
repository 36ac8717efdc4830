#pragma once
// The board's sounds go through the audio manager when there is one (a
// scene without it plays nothing).

#include "audio/audio_manager.h"

namespace lf::merge {

inline void play(void (AudioManager::*sound)()) {
  if (AudioManager* audio = AudioManager::Instance()) (audio->*sound)();
}

}  // namespace lf::merge
