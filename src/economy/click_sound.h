#pragma once
// The click of the store's controllers: through the audio manager, which
// keeps quiet while the player has sounds switched off; the controller's
// own source only where the scene has no audio manager.

namespace lf {

class AudioSource;

void playClick(AudioSource* own);

}  // namespace lf
