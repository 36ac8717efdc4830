#pragma once
// The engine's audio backend over SDL_mixer. Looping clips are music and
// take the single music stream (a new one replaces the old); one-shot clips
// are effects on mixing channels. Voice numbers stay valid after a channel
// is reused: a voice whose channel went to another sound is simply over.

#include <map>
#include <memory>

#include "platform/core/audio.h"
#include "platform/sdl/mixer_audio.h"

namespace lf::sdl {

class MixerBackend : public AudioBackend {
 public:
  explicit MixerBackend(std::unique_ptr<MixerAudio> mixer);

  VoiceId play(const std::string& clip, bool loop, float volume) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  bool isPlaying(VoiceId voice) const override;

  MixerAudio& mixer() { return *mixer_; }

 private:
  struct Voice {
    int channel = -1;  // -1: the music stream
    float volume = 1;
    bool paused = false;
  };
  // The voice that owns its channel (or the music stream) right now.
  bool current(VoiceId id, const Voice& v) const;

  std::unique_ptr<MixerAudio> mixer_;
  std::map<VoiceId, Voice> voices_;
  std::map<int, VoiceId> channelOwner_;
  VoiceId musicVoice_ = 0;
  VoiceId last_ = 0;
};

// The backend the window plays through: SDL_mixer when a sound device opens,
// else the silent backend (the game behaves the same, nothing is heard).
std::unique_ptr<AudioBackend> makeAudioBackend(const std::filesystem::path& audioDir);

}  // namespace lf::sdl
