/*
 * Plays one click, or nothing when neither source is available.
 */
#include "economy/click_sound.h"

#include "audio/audio_manager.h"

namespace lf {

void playClick(AudioSource* own) {
  if (AudioManager* audio = AudioManager::Instance()) audio->sonidoClick();
  else if (own) own->play();
}

}  // namespace lf
