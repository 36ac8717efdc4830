/*
 * Plays effects and music through SDL_mixer, loading files when first needed. Effects are cached
 * by name until destruction, while music holds one loaded piece at a time. Volumes are remembered
 * apart from the mute flags, so a muted sound gets its volume back on unmuting. When no device
 * opens, open_ stays false and the methods skip the mixer calls.
 */
#include "platform/sdl/mixer_audio.h"

#include <algorithm>

#include "platform/services/log.h"

namespace lf::sdl {
namespace {
// When all 16 channels are busy, a further effect finds none free and playEffect returns -1.
constexpr int kChannels = 16;
// The clamp matters because SDL_mixer treats a negative volume as a query, not a setting. With its
// maximum of 128, 0.5 gives 64 and 1.5 gives 128.
int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
}  // namespace

MixerAudio::MixerAudio(std::filesystem::path audioDir) : dir_(std::move(audioDir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info("audio: no sound device (", SDL_GetError(), "); playing silently");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::info("audio: cannot open a sound device (", Mix_GetError(), "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Playback stops and the sounds are freed before the device closes.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path MixerAudio::fileOf(const std::string& name) const {
  // "click" becomes click.ogg in the sound folder; a name with an extension is kept as it is.
  std::filesystem::path file = dir_ / name;
  if (!file.has_extension()) file += ".ogg";
  return file;
}

Mix_Chunk* MixerAudio::chunk(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(fileOf(name).string().c_str());
  if (!c) log::warn("audio: cannot load sound ", fileOf(name).string(), ": ", Mix_GetError());
  chunks_.emplace(name, c);  // a missing sound is reported once
  return c;
}

int MixerAudio::playEffect(const std::string& name, float volume, bool loop) {
  if (!open_) return -1;
  Mix_Chunk* c = chunk(name);
  if (!c) return -1;
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0) return -1;
  channelVolume_[channel] = volume;
  // A channel keeps the volume of its previous sound, so it is set for each new effect, once the
  // channel is known.
  Mix_Volume(channel, effectsMuted_ ? 0 : mixVolume(volume));
  return channel;
}

void MixerAudio::stopChannel(int channel) {
  // The check on the sign is needed: -1 is what a failed playEffect returns, and to SDL_mixer it
  // means every channel.
  if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudio::pauseChannel(int channel, bool paused) {
  if (!open_ || channel < 0) return;
  if (paused) Mix_Pause(channel);
  else Mix_Resume(channel);
}

bool MixerAudio::channelPlaying(int channel) const {
  // Mix_Playing also counts paused channels, hence the second test.
  return open_ && channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

void MixerAudio::setChannelVolume(int channel, float volume) {
  if (channel < 0) return;
  channelVolume_[channel] = volume;
  if (open_) Mix_Volume(channel, effectsMuted_ ? 0 : mixVolume(volume));
}

void MixerAudio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  if (open_) Mix_VolumeMusic(musicMuted_ ? 0 : mixVolume(volume));
}

bool MixerAudio::playMusic(const std::string& name, bool loop, float volume) {
  musicVolume_ = volume;
  if (!open_) return false;
  // The same piece is not loaded again but does restart. After a failed load music_ is null, so
  // asking for that name again retries.
  if (name != musicName_ || !music_) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(fileOf(name).string().c_str());
    musicName_ = name;
    if (!music_) {
      log::warn("audio: cannot load music ", fileOf(name).string(), ": ", Mix_GetError());
      return false;
    }
  }
  Mix_VolumeMusic(musicMuted_ ? 0 : mixVolume(volume));
  musicPaused_ = false;
  // Here 1 means play once, whereas for effects the number counts extra repeats, so 0 plays once.
  return Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
}

void MixerAudio::stopMusic() {
  if (open_) Mix_HaltMusic();
  musicPaused_ = false;
}

void MixerAudio::pauseMusic(bool paused) {
  musicPaused_ = paused;
  if (!open_) return;
  if (paused) Mix_PauseMusic();
  else Mix_ResumeMusic();
}

bool MixerAudio::musicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void MixerAudio::setEffectsMuted(bool muted) {
  effectsMuted_ = muted;
  if (!open_) return;
  for (auto& [channel, volume] : channelVolume_) Mix_Volume(channel, muted ? 0 : mixVolume(volume));
}

void MixerAudio::setMusicMuted(bool muted) {
  musicMuted_ = muted;
  if (open_) Mix_VolumeMusic(muted ? 0 : mixVolume(musicVolume_));
}

}  // namespace lf::sdl
