// The game's sounds "Audio/<name>.ogg": click, surprise, bubble_right, bubble_wrong,
// bin, meow, merge and the looping background music.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/art.h"
#include "sound/sounds.h"
#include "sound/synth.h"

namespace artgen::sound {
namespace {

// Sound effects sit at one loudness; the music a little below them.
constexpr double kEffectRms = 0.16, kMusicRms = 0.1, kPeak = 0.89;

Buffer make(double seconds, const std::function<double(double)>& f) {
  Buffer b(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(f(double(i) / kRate));
  return b;
}

// A bell: FM with a ratio that gives inharmonic partials and an index that fades.
double bell(double t, double hz, double decay, double ratio = 3.5, double index = 2.2) {
  if (t < 0) return 0;
  double env = std::exp(-t / decay) * std::min(1.0, t / 0.003);
  double mod = index * std::exp(-t / (decay * 0.5)) * std::sin(kTwoPi * hz * ratio * t);
  return env * std::sin(kTwoPi * hz * t + mod);
}

Buffer click() {
  Noise noise(7);
  Svf svf;
  return make(0.08, [&](double t) {
    double tone = std::sin(kTwoPi * (1500 - 3000 * t) * t) * std::exp(-t / 0.012);
    double tick = svf.process(noise.next(), 3500, 2) * std::exp(-t / 0.003);
    return 0.8 * tone + 0.4 * tick;
  });
}

Buffer bubbleRight() {
  double phase = 0;
  return make(0.2, [&](double t) {
    // The pitch jumps up quickly, the "bloop" of a bursting bubble.
    double hz = 380 + 1100 * (1 - std::exp(-t / 0.02));
    phase += kTwoPi * hz / kRate;
    double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.045);
    return env * (std::sin(phase) + 0.25 * std::sin(2 * phase));
  });
}

Buffer bubbleWrong() {
  OnePole lp;
  return make(0.38, [&](double t) {
    double s = 0;
    for (double hz : {155.0, 161.0})
      for (int n = 1; n <= 6; ++n) s += std::sin(kTwoPi * hz * n * t) / n;
    double wobble = 0.75 + 0.25 * std::sin(kTwoPi * 16 * t);
    double env = adsr(t, 0.015, 0.08, 0.6, 0.22, 0.14);
    return lp.process(s * wobble * env, 1400);
  });
}

Buffer bin() {
  Noise noise(31);
  Svf svf;
  const double length = 0.55;
  return make(length, [&](double t) {
    double x = t / length;
    double cutoff = 350 + 2600 * std::sin(M_PI * std::pow(x, 0.7));
    double env = std::pow(std::sin(M_PI * x), 1.5);
    return svf.process(noise.next(), cutoff, 1.6) * env;
  });
}

Buffer meow() {
  const double length = 0.7;
  double phase = 0;
  Svf f1, f2;
  return make(length, [&](double t) {
    double x = t / length;
    // "mi-a-ow": the pitch rises then falls, the vowel opens then rounds.
    double hz = 520 + 300 * std::sin(M_PI * std::min(1.0, x * 1.4)) - 120 * x;
    hz *= 1 + 0.012 * std::sin(kTwoPi * 6 * t);
    phase += kTwoPi * hz / kRate;
    double source = 0;
    for (int n = 1; n <= 12; ++n) source += std::sin(n * phase) / n;
    double formant1 = 450 + 500 * std::sin(M_PI * std::min(1.0, x * 1.3));
    double formant2 = 2300 - 1300 * x;
    double voice = f1.process(source, formant1, 5) + 0.6 * f2.process(source, formant2, 6);
    return voice * adsr(t, 0.04, 0.1, 0.85, length - 0.18, 0.18);
  });
}

Buffer merge() {
  return make(1.0, [&](double t) {
    // Two soft bell strokes a fifth apart, with a quiet octave shimmer.
    double a = bell(t, noteHz(76), 0.35, 2.0, 1.4), b = bell(t - 0.09, noteHz(83), 0.45, 2.0, 1.4);
    double shimmer = bell(t - 0.09, noteHz(95), 0.2, 2.0, 0.6);
    return 0.6 * a + 0.6 * b + 0.25 * shimmer;
  });
}

Buffer surprise() {
  Noise noise(11);
  std::vector<std::pair<double, double>> sparkles;
  for (int i = 0; i < 14; ++i) sparkles.push_back({0.25 + 0.05 * i + 0.02 * noise.next(), 2600 + 900 * noise.next()});
  const double notes[] = {84, 88, 91, 96};
  return make(1.3, [&](double t) {
    double s = 0;
    for (int i = 0; i < 4; ++i) s += 0.5 * bell(t - i * 0.075, noteHz(notes[i]), 0.3 + 0.1 * i, 2.0, 1.2);
    for (auto [at, hz] : sparkles) s += 0.12 * bell(t - at, hz, 0.08, 1.5, 0.5);
    return s;
  });
}

// ---- Music: 20 bars at 80 beats a minute, 60 seconds that loop seamlessly ----
Buffer music() {
  const double bpm = 80, beat = 60 / bpm, bar = 4 * beat;
  const int bars = 20;
  Buffer song(static_cast<size_t>(bars * bar * kRate));
  // Cmaj7 - G6 - Am7 - Fmaj7 (roots and chord tones as MIDI notes).
  const std::vector<std::vector<int>> chords = {{48, 55, 59, 64}, {43, 55, 59, 64}, {45, 55, 60, 64}, {41, 57, 60, 64}};
  const int pentatonic[] = {72, 74, 76, 79, 81, 84, 86, 88};

  auto note = [&](double seconds, const std::function<double(double)>& f) { return make(seconds, f); };
  Noise rng(2024);
  int step = 3;
  for (int b = 0; b < bars; ++b) {
    const auto& chord = chords[b % 4];
    size_t barStart = static_cast<size_t>(b * bar * kRate);
    // Pad: soft chord tones with a slow swell that overlaps into the next bar.
    for (size_t k = 1; k < chord.size(); ++k) {
      double hz = noteHz(chord[k]);
      Buffer pad = note(bar + 1.2, [&](double t) {
        double env = adsr(t, 0.9, 0.6, 0.7, bar, 1.2);
        return env * (std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2 * hz * t + 0.5) +
                      0.15 * std::sin(kTwoPi * hz * 1.003 * t));
      });
      mixInto(song, pad, barStart, 0.09, true);
    }
    // Bass: the root on beats one and three.
    for (int beatIndex : {0, 2}) {
      double hz = noteHz(chord[0]);
      Buffer bass = note(beat * 1.8, [&](double t) {
        double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.6);
        return env * (std::sin(kTwoPi * hz * t) + 0.2 * std::sin(kTwoPi * 2 * hz * t));
      });
      mixInto(song, bass, barStart + static_cast<size_t>(beatIndex * beat * kRate), 0.32, true);
    }
    // Shaker on the off-beats, very soft.
    for (int e = 0; e < 8; ++e) {
      if (e % 2 == 0) continue;
      Noise n(static_cast<uint32_t>(b * 8 + e + 1));
      Svf svf;
      Buffer shake = note(0.08, [&](double t) { return svf.process(n.next(), 7000, 1.2) * std::exp(-t / 0.02); });
      mixInto(song, shake, barStart + static_cast<size_t>(e * beat / 2 * kRate), 0.05, true);
    }
    // Melody: a music-box random walk over the pentatonic scale, resting now and then;
    // the last bar of each four-bar phrase lands on a long note.
    bool phraseEnd = b % 4 == 3;
    for (int e = 0; e < (phraseEnd ? 1 : 8); ++e) {
      if (!phraseEnd && rng.next() < -0.35) continue;
      step = std::clamp(step + static_cast<int>(std::lround(rng.next() * 2)), 0, 7);
      double hz = noteHz(phraseEnd ? 76 + (b % 8 == 7 ? -4 : 0) : pentatonic[step]);
      double length = phraseEnd ? bar : beat / 2;
      Buffer tone = note(length + 1.0, [&](double t) { return bell(t, hz, phraseEnd ? 0.9 : 0.45, 2.0, 1.0); });
      mixInto(song, tone, barStart + static_cast<size_t>(e * beat / 2 * kRate), 0.22, true);
    }
  }
  // A gentle low-pass takes the edge off; run it twice round so it starts settled
  // and the loop point matches.
  OnePole lp;
  for (int pass = 0; pass < 2; ++pass)
    for (float& s : song) {
      double y = lp.process(s, 5000);
      if (pass == 1) s = static_cast<float>(y);
    }
  return song;
}

void addSound(Registry& registry, const std::string& name, Buffer (*make)(), double rms, bool oneShot) {
  registry.addFile("Audio/" + name + ".ogg", [make, rms, oneShot](const std::filesystem::path& file) {
    Buffer samples = make();
    if (oneShot) fadeEnds(samples, 0.002, 0.02);
    normalise(samples, rms, kPeak);
    writeOgg(file, samples, oneShot ? 0.4f : 0.3f);
  });
}

}  // namespace

const std::vector<std::string>& soundNames() {
  static const std::vector<std::string> names = {"click", "surprise", "bubble_right", "bubble_wrong",
                                                 "bin",   "meow",     "merge",        "music"};
  return names;
}

void addSounds(Registry& registry) {
  addSound(registry, "click", click, kEffectRms, true);
  addSound(registry, "surprise", surprise, kEffectRms, true);
  addSound(registry, "bubble_right", bubbleRight, kEffectRms, true);
  addSound(registry, "bubble_wrong", bubbleWrong, kEffectRms, true);
  addSound(registry, "bin", bin, kEffectRms, true);
  addSound(registry, "meow", meow, kEffectRms, true);
  addSound(registry, "merge", merge, kEffectRms, true);
  addSound(registry, "music", music, kMusicRms, false);
}

}  // namespace artgen::sound

ARTGEN_FAMILY(sounds) { artgen::sound::addSounds(registry); }
