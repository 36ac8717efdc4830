#pragma once
// A tiny deterministic synthesiser for the game's sounds: oscillators, envelopes,
// a state-variable filter, seeded noise, loudness normalising and an Ogg Vorbis
// writer. Effects are mono, the music stereo, all at 44.1 kHz.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen::sound {

inline constexpr int kRate = 44100;
using Buffer = std::vector<float>;

inline constexpr double kTwoPi = 6.283185307179586;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);

// Attack-decay-sustain-release envelope at time t (seconds) of a note held for `hold`
// seconds; zero after hold + release.
double adsr(double t, double attack, double decay, double sustain, double hold, double release);

// Seeded white noise in [-1, 1] (xorshift; the same sequence on every run).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1.0;
  }

 private:
  uint32_t state_;
};

// Chamberlin state-variable filter; `process` returns the band-pass output and keeps
// the low-pass one in `low`.
struct Svf {
  double low = 0, band = 0;
  double process(double in, double cutoffHz, double q);
};

// One-pole low-pass.
struct OnePole {
  double y = 0;
  double process(double in, double cutoffHz);
};

// Adds `other` into `into` starting at sample `at`; with `wrap` the tail that runs past the
// end comes back at the start (for loops that must join without a click).
void mixInto(Buffer& into, const Buffer& other, size_t at, double gain, bool wrap = false);

// Scales towards an RMS of `targetRms` but never above a peak of `maxPeak`; also
// removes any DC offset. A silent buffer is left alone.
void normalise(Buffer& samples, double targetRms, double maxPeak);

// The same for several channels of one sound, all by one gain (keeps the stereo picture).
void normalise(std::vector<Buffer>& channels, double targetRms, double maxPeak);

// Short fades at both ends so a one-shot sound starts and stops without a click.
void fadeEnds(Buffer& samples, double fadeInSeconds, double fadeOutSeconds);

// Writes Ogg Vorbis of one channel, or of several of the same length (left, right).
// Throws std::runtime_error naming the file on failure.
void writeOgg(const std::filesystem::path& file, const Buffer& samples, float quality = 0.4f);
void writeOgg(const std::filesystem::path& file, const std::vector<Buffer>& channels, float quality = 0.4f);

}  // namespace artgen::sound
