#pragma once
// Sound: the backend interface the engine plays clips through (SDL_mixer in
// the game, silent in tests) and the AudioSource component.

#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace lf {

using VoiceId = int;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Start `clip` (a name under Audio/, no extension) from its beginning.
  // Returns 0 when the clip cannot be played.
  virtual VoiceId play(const std::string& clip, bool loop, float volume) = 0;
  virtual void pause(VoiceId voice) = 0;
  virtual void resume(VoiceId voice) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
};

// Plays nothing; remembers what was asked so tests can read it back.
class SilentAudioBackend : public AudioBackend {
 public:
  VoiceId play(const std::string& clip, bool loop, float volume) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  bool isPlaying(VoiceId voice) const override;

  // A one-shot clip's end, as a test decides.
  void finish(VoiceId voice) { stop(voice); }
  // Every clip started, in order.
  const std::vector<std::string>& played() const { return played_; }
  int playingCount() const;
  // Volume of a voice that plays (0 when it does not).
  float volumeOf(VoiceId voice) const;

 private:
  struct Voice {
    std::string clip;
    bool loop = false;
    float volume = 1;
    bool paused = false;
  };
  std::map<VoiceId, Voice> voices_;
  std::vector<std::string> played_;
  VoiceId last_ = 0;
};

class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;
  // Start playing whenever the source becomes active (shown or enabled).
  bool playOnAwake = false;

  // From the start.
  void play();
  void playOneShot(const std::string& clip, float volumeScale = 1);
  void pause();
  void unPause();
  void stop();
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Apply mute / volume changes to the voice that plays.
  void setMute(bool m);
  void setVolume(float v);
  // The voice of the last play() (0 when none), for tests.
  VoiceId voice() const { return voice_; }

  // The settings only: a copy plays nothing until told to.
  std::unique_ptr<Component> clone() const override;
  void onEnable() override;
  void onDestroy() override;
  void onDisable() override;

 private:
  float effectiveVolume() const { return mute ? 0.0f : volume; }
  VoiceId voice_ = 0;
  bool paused_ = false;
};

}  // namespace lf
