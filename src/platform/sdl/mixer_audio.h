#pragma once
// Sound through SDL2_mixer: effects on mixing channels, one music stream.
// Without an audio device (a server, CI) it stays silent: every call still
// succeeds and is remembered, so the game runs the same either way.

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

namespace lf::sdl {

class MixerAudio {
 public:
  // Sounds are read from `audioDir`/<name>.ogg on first use.
  explicit MixerAudio(std::filesystem::path audioDir);
  ~MixerAudio();
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // True when a device was opened and sounds are really heard.
  bool audible() const { return open_; }

  // Plays an effect once (or looping); returns its channel, -1 when silent
  // or the sound is missing.
  int playEffect(const std::string& name, float volume = 1.0f, bool loop = false);
  void stopChannel(int channel);
  void pauseChannel(int channel, bool paused);
  bool channelPlaying(int channel) const;
  void setChannelVolume(int channel, float volume);

  // The music stream: one piece at a time, from the start.
  bool playMusic(const std::string& name, bool loop = true, float volume = 1.0f);
  void stopMusic();
  void pauseMusic(bool paused);
  bool musicPlaying() const;
  void setMusicVolume(float volume);

  // Mute keeps everything playing at volume 0, so unmuting resumes in place.
  void setEffectsMuted(bool muted);
  void setMusicMuted(bool muted);
  bool effectsMuted() const { return effectsMuted_; }
  bool musicMuted() const { return musicMuted_; }

 private:
  Mix_Chunk* chunk(const std::string& name);
  std::filesystem::path fileOf(const std::string& name) const;

  std::filesystem::path dir_;
  bool open_ = false;
  bool effectsMuted_ = false;
  bool musicMuted_ = false;
  float musicVolume_ = 1.0f;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<int, float> channelVolume_;
  Mix_Music* music_ = nullptr;
  std::string musicName_;
  bool musicPaused_ = false;
};

}  // namespace lf::sdl
