/*
 * Plays clips through the engine's audio backend and provides a backend that only records what it
 * was asked. An AudioSource keeps the id of one voice, and pausing, stopping and volume changes go
 * to the backend under that id. The silent backend keeps a map of live voices, from which stopping
 * removes an entry, and a separate log of started clips that stopping leaves alone.
 */
#include "platform/core/audio.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace lf {

VoiceId SilentAudioBackend::play(const std::string& clip, bool loop, float volume) {
  played_.push_back(clip);
  // Counting up before use makes the first id 1, so 0 stays free to mean no voice.
  voices_[++last_] = {clip, loop, volume, false};
  return last_;
}

void SilentAudioBackend::pause(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudioBackend::resume(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentAudioBackend::stop(VoiceId voice) { voices_.erase(voice); }

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool SilentAudioBackend::isPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused;
}

int SilentAudioBackend::playingCount() const {
  int n = 0;
  for (auto& [id, v] : voices_)
    if (!v.paused) ++n;
  return n;
}

float SilentAudioBackend::volumeOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

std::unique_ptr<Component> AudioSource::clone() const {
  auto copy = std::make_unique<AudioSource>();
  copy->clip = clip;
  copy->loop = loop;
  copy->volume = volume;
  copy->mute = mute;
  copy->playOnAwake = playOnAwake;
  copy->setEnabled(enabled());
  return copy;
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::play() {
  if (!owner()) return;
  AudioBackend& audio = engine().audio();
  // voice_ holds one id, so the old voice must stop before the id is replaced; otherwise nothing
  // here could reach it again.
  if (voice_) audio.stop(voice_);
  voice_ = clip.empty() ? 0 : audio.play(clip, loop, effectiveVolume());
  paused_ = false;
}

void AudioSource::playOneShot(const std::string& oneShot, float volumeScale) {
  if (!owner() || oneShot.empty()) return;
  // The returned id is dropped, so later pause, stop, mute and volume calls do not affect a
  // one-shot. Volume 0.5 with scale 0.5 starts it at 0.25.
  engine().audio().play(oneShot, false, mute ? 0.0f : volume * volumeScale);
}

void AudioSource::pause() {
  if (!owner() || !voice_) return;
  engine().audio().pause(voice_);
  paused_ = true;
}

void AudioSource::unPause() {
  if (!owner() || !voice_ || !paused_) return;
  engine().audio().resume(voice_);
  paused_ = false;
}

void AudioSource::stop() {
  if (!owner() || !voice_) return;
  engine().audio().stop(voice_);
  voice_ = 0;
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  // voice_ stays set when a clip ends by itself, so the backend has the last word.
  return owner() && voice_ && !paused_ && engine().audio().isPlaying(voice_);
}

void AudioSource::setMute(bool m) {
  mute = m;
  if (owner() && voice_) engine().audio().setVolume(voice_, effectiveVolume());
}

void AudioSource::setVolume(float v) {
  volume = v;
  if (owner() && voice_) engine().audio().setVolume(voice_, effectiveVolume());
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace lf
