/*
 * Maps numbered voices onto the mixer's music stream and effect channels, so an old number cannot
 * disturb the sound that took its place. play records each new owner of the stream or a channel.
 * The other voice calls look the number up and check that ownership before they touch the mixer; a
 * replaced voice is ignored and reads as not playing.
 */
#include "platform/sdl/mixer_backend.h"

#include "platform/services/log.h"

namespace lf::sdl {

MixerBackend::MixerBackend(std::unique_ptr<MixerAudio> mixer) : mixer_(std::move(mixer)) {}

VoiceId MixerBackend::play(const std::string& clip, bool loop, float volume) {
  if (loop) {
    if (!mixer_->playMusic(clip, true, volume)) return 0;
    // The new piece has taken the stream, so the old music voice is over.
    if (musicVoice_) voices_.erase(musicVoice_);
    musicVoice_ = ++last_;
    voices_[musicVoice_] = {-1, volume, false};
    return musicVoice_;
  }
  int channel = mixer_->playEffect(clip, volume, false);
  if (channel < 0) return 0;
  // Numbers start at 1, which leaves 0 to mean failure. If voice 1 played on channel 3 and voice 2
  // now gets that channel, voice 1 is dropped, and a later stop(1) leaves voice 2 alone.
  VoiceId id = ++last_;
  if (auto it = channelOwner_.find(channel); it != channelOwner_.end()) voices_.erase(it->second);
  channelOwner_[channel] = id;
  voices_[id] = {channel, volume, false};
  return id;
}

bool MixerBackend::current(VoiceId id, const Voice& v) const {
  if (v.channel < 0) return id == musicVoice_;
  auto it = channelOwner_.find(v.channel);
  return it != channelOwner_.end() && it->second == id;
}

void MixerBackend::pause(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !current(voice, it->second)) return;
  it->second.paused = true;
  if (it->second.channel < 0) mixer_->pauseMusic(true);
  else mixer_->pauseChannel(it->second.channel, true);
}

void MixerBackend::resume(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !current(voice, it->second)) return;
  it->second.paused = false;
  if (it->second.channel < 0) mixer_->pauseMusic(false);
  else mixer_->pauseChannel(it->second.channel, false);
}

void MixerBackend::stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Ownership is released along with the sound, so the channel or stream has no owner until the
  // next play.
  if (current(voice, it->second)) {
    if (it->second.channel < 0) {
      mixer_->stopMusic();
      musicVoice_ = 0;
    } else {
      mixer_->stopChannel(it->second.channel);
      channelOwner_.erase(it->second.channel);
    }
  }
  voices_.erase(it);
}

void MixerBackend::setVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !current(voice, it->second)) return;
  it->second.volume = volume;
  if (it->second.channel < 0) mixer_->setMusicVolume(volume);
  else mixer_->setChannelVolume(it->second.channel, volume);
}

bool MixerBackend::isPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !current(voice, it->second)) return false;
  if (it->second.paused) return false;
  return it->second.channel < 0 ? mixer_->musicPlaying() : mixer_->channelPlaying(it->second.channel);
}

// The mixer tries the device in its constructor, so audible() can be asked at once; an unopened
// mixer is discarded here.
std::unique_ptr<AudioBackend> makeAudioBackend(const std::filesystem::path& audioDir) {
  auto mixer = std::make_unique<MixerAudio>(audioDir);
  if (!mixer->audible()) {
    log::info("audio: no sound device; sounds and music stay silent");
    return std::make_unique<SilentAudioBackend>();
  }
  return std::make_unique<MixerBackend>(std::move(mixer));
}

}  // namespace lf::sdl
