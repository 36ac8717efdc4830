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

// Sound effects sit at one loudness, the click (heard on every button) a little
// below them and the music below that.
constexpr double kEffectRms = 0.16, kClickRms = 0.11, kMusicRms = 0.1, kPeak = 0.89;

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

// A value gliding through `points` (time fraction, value) with smooth steps.
double glide(double x, std::initializer_list<std::pair<double, double>> points) {
  const auto* p = points.begin();
  if (x <= p->first) return p->second;
  for (const auto* q = p + 1; q != points.end(); ++p, ++q) {
    if (x <= q->first) {
      const double u = (x - p->first) / (q->first - p->first);
      return p->second + (q->second - p->second) * u * u * (3 - 2 * u);
    }
  }
  return (points.end() - 1)->second;
}

Buffer meow() {
  // A small voice saying "mi-a-ow": a breathy glottal source shaped by three
  // vocal-tract formants that move from a closed "m" through "i" and an open
  // "a" to a rounded "ow", while the pitch rises and falls like a question.
  const double length = 0.78;
  double phase = 0;
  Svf f1, f2, f3, breathFilter;
  Noise breath(41), jitter(43);
  return make(length, [&](double t) {
    const double x = t / length;
    double hz = glide(x, {{0, 560}, {0.3, 880}, {0.55, 780}, {1, 470}});
    hz *= 1 + 0.018 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.2) + 0.004 * jitter.next();
    phase += kTwoPi * hz / kRate;
    // Glottal pulses: harmonics falling off a little faster than a sawtooth's.
    double source = 0;
    for (int n = 1; n * hz < 6000; ++n) source += std::sin(n * phase) / std::pow(n, 1.25);
    const double air = breathFilter.process(breath.next(), 3000, 1.5);
    const double excitation = source + 0.35 * air;
    const double formant1 = glide(x, {{0, 300}, {0.12, 380}, {0.4, 950}, {0.7, 720}, {1, 420}});
    const double formant2 = glide(x, {{0, 1700}, {0.12, 2300}, {0.4, 1500}, {0.75, 1000}, {1, 800}});
    const double formant3 = glide(x, {{0, 2700}, {0.4, 2600}, {1, 2400}});
    const double voice = f1.process(excitation, formant1, 6) + 0.55 * f2.process(excitation, formant2, 9) +
                         0.25 * f3.process(excitation, formant3, 12);
    // The closed lips of the "m" hum quietly before the mouth opens.
    const double opening = 0.35 + 0.65 * glide(x, {{0, 0}, {0.14, 1}});
    return voice * opening * adsr(t, 0.03, 0.12, 0.8, length - 0.22, 0.22);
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

// ---- Music: 52 bars at 80 beats a minute (156 s), stereo, looping seamlessly ----
//
// Sections: an intro, a verse, a brighter chorus with an arpeggio and a soft
// beat, the verse again with a new tune, a quiet bridge in other chords, the
// chorus again, and an outro that settles back into the intro. Every note's
// tail that runs past the end comes back at the start, so the loop has no seam.

struct Stereo {
  Buffer left, right;
};

// Adds `sound` at sample `at`, panned (-1 left, 0 centre, 1 right) at equal power.
void place(Stereo& song, const Buffer& sound, size_t at, double gain, double pan) {
  const double angle = (pan + 1) * M_PI / 4;
  mixInto(song.left, sound, at, gain * std::cos(angle), true);
  mixInto(song.right, sound, at, gain * std::sin(angle), true);
}

struct Section {
  int bars;
  int progression;  // which chord cycle
  int energy;       // 0 quiet (pad and bells), 1 verse, 2 chorus
  uint32_t tune;    // seed of the melody
};

std::vector<Buffer> music() {
  const double bpm = 80, beat = 60 / bpm, bar = 4 * beat;
  const std::vector<Section> sections = {{4, 0, 0, 11}, {8, 0, 1, 21}, {8, 1, 2, 31}, {8, 0, 1, 41},
                                         {8, 2, 0, 51}, {8, 1, 2, 61}, {8, 0, 0, 71}};
  int bars = 0;
  for (const Section& s : sections) bars += s.bars;
  Stereo song;
  song.left.assign(static_cast<size_t>(bars * bar * kRate), 0);
  song.right = song.left;
  // Chord cycles (root, then chord tones as MIDI notes):
  // Cmaj7 G6 Am7 Fmaj7 / Fmaj7 G6 Em7 Am7 / Dm7 Em7 Fmaj7 G6.
  const std::vector<std::vector<std::vector<int>>> progressions = {
      {{48, 55, 59, 64}, {43, 55, 59, 64}, {45, 55, 60, 64}, {41, 57, 60, 64}},
      {{41, 57, 60, 64}, {43, 55, 59, 64}, {40, 55, 59, 62}, {45, 55, 60, 64}},
      {{50, 57, 60, 65}, {52, 55, 59, 62}, {41, 57, 60, 64}, {43, 55, 59, 62}}};
  const int pentatonic[] = {72, 74, 76, 79, 81, 84, 86, 88};
  const auto note = [](double seconds, const std::function<double(double)>& f) { return make(seconds, f); };

  int b = 0;
  for (const Section& section : sections) {
    Noise rng(section.tune);
    int step = 3;
    for (int k = 0; k < section.bars; ++k, ++b) {
      const auto& chord = progressions[static_cast<size_t>(section.progression)][static_cast<size_t>(k % 4)];
      const size_t barStart = static_cast<size_t>(b * bar * kRate);
      const auto at = [&](double beats) { return barStart + static_cast<size_t>(beats * beat * kRate); };
      // Pad: chord tones swelling into the next bar, a slightly detuned voice on each side.
      for (size_t t = 1; t < chord.size(); ++t) {
        for (double side : {-1.0, 1.0}) {
          const double hz = noteHz(chord[t]) * (1 + side * 0.0025);
          Buffer pad = note(bar + 1.2, [&](double x) {
            const double env = adsr(x, 0.9, 0.6, 0.7, bar, 1.2);
            return env * (std::sin(kTwoPi * hz * x) + 0.3 * std::sin(kTwoPi * 2 * hz * x + 0.5));
          });
          place(song, pad, barStart, section.energy == 0 ? 0.075 : 0.06, side * 0.7);
        }
      }
      // Bass: the root on beats one and three (and a pick-up in the chorus).
      if (section.energy > 0) {
        for (double beatAt : section.energy == 2 ? std::vector<double>{0, 2, 3.5} : std::vector<double>{0, 2}) {
          const double hz = noteHz(chord[0] + (beatAt == 3.5 ? 7 : 0));
          Buffer bass = note(beat * 1.8, [&](double x) {
            const double env = std::min(1.0, x / 0.01) * std::exp(-x / 0.6);
            return env * (std::sin(kTwoPi * hz * x) + 0.2 * std::sin(kTwoPi * 2 * hz * x));
          });
          place(song, bass, at(beatAt), 0.3, 0);
        }
        // Shaker on the off-beats, left and right in turn.
        for (int e = 1; e < 8; e += 2) {
          Noise n(static_cast<uint32_t>(b * 8 + e + 1));
          Svf svf;
          Buffer shake = note(0.08, [&](double x) { return svf.process(n.next(), 7000, 1.2) * std::exp(-x / 0.02); });
          place(song, shake, at(e / 2.0), 0.05, e % 4 == 1 ? -0.5 : 0.5);
        }
      }
      if (section.energy == 2) {
        // A soft kick on one and three and a finger snap on two and four.
        for (double beatAt : {0.0, 2.0}) {
          Buffer kick = note(0.3, [&](double x) {
            return std::sin(kTwoPi * (55 + 90 * std::exp(-x / 0.03)) * x) * std::exp(-x / 0.12);
          });
          place(song, kick, at(beatAt), 0.22, 0);
        }
        for (double beatAt : {1.0, 3.0}) {
          Noise n(static_cast<uint32_t>(b * 4 + int(beatAt) + 900));
          Svf svf;
          Buffer snap = note(0.12, [&](double x) { return svf.process(n.next(), 2200, 2.5) * std::exp(-x / 0.03); });
          place(song, snap, at(beatAt), 0.1, 0.15);
        }
        // An arpeggio of the chord an octave up, on the left.
        for (int e = 0; e < 8; ++e) {
          const double hz = noteHz(chord[1 + static_cast<size_t>(e % 3)] + 12);
          Buffer arp = note(beat, [&](double x) { return bell(x, hz, 0.25, 1.0, 0.6); });
          place(song, arp, at(e / 2.0), 0.07, -0.6);
        }
      }
      // Melody: a music-box walk over the pentatonic scale, a little to the right;
      // each four-bar phrase ends on a long note. The chorus sits higher, the
      // quiet sections play only the long notes and a few bells.
      const bool phraseEnd = k % 4 == 3;
      const int lift = section.energy == 2 ? 2 : 0;
      for (int e = 0; e < (phraseEnd ? 1 : 8); ++e) {
        const double rest = section.energy == 0 ? 0.3 : -0.35;
        if (!phraseEnd && rng.next() < rest) continue;
        step = std::clamp(step + static_cast<int>(std::lround(rng.next() * 2)), 0, 7 - lift);
        const double hz = noteHz(phraseEnd ? chord[3] + 12 : pentatonic[step + lift]);
        const double length = phraseEnd ? bar : beat / 2;
        Buffer tone = note(length + 1.0, [&](double x) { return bell(x, hz, phraseEnd ? 0.9 : 0.45, 2.0, 1.0); });
        place(song, tone, at(e / 2.0), 0.2, 0.3);
      }
    }
  }
  // A gentle low-pass takes the edge off; run it twice round so it starts settled
  // and the loop point matches.
  for (Buffer* channel : {&song.left, &song.right}) {
    OnePole lp;
    for (int pass = 0; pass < 2; ++pass)
      for (float& s : *channel) {
        const double y = lp.process(s, 5000);
        if (pass == 1) s = static_cast<float>(y);
      }
  }
  return {std::move(song.left), std::move(song.right)};
}

// A one-shot effect, faded at both ends and brought to `rms`.
void addSound(Registry& registry, const std::string& name, Buffer (*make)(), double rms) {
  registry.addFile("Audio/" + name + ".ogg", [make, rms](const std::filesystem::path& file) {
    Buffer samples = make();
    fadeEnds(samples, 0.002, 0.02);
    normalise(samples, rms, kPeak);
    writeOgg(file, samples, 0.4f);
  });
}

}  // namespace

const std::vector<std::string>& soundNames() {
  static const std::vector<std::string> names = {"click", "surprise", "bubble_right", "bubble_wrong",
                                                 "bin",   "meow",     "merge",        "music"};
  return names;
}

void addSounds(Registry& registry) {
  addSound(registry, "click", click, kClickRms);
  addSound(registry, "surprise", surprise, kEffectRms);
  addSound(registry, "bubble_right", bubbleRight, kEffectRms);
  addSound(registry, "bubble_wrong", bubbleWrong, kEffectRms);
  addSound(registry, "bin", bin, kEffectRms);
  addSound(registry, "meow", meow, kEffectRms);
  addSound(registry, "merge", merge, kEffectRms);
  registry.addFile("Audio/music.ogg", [](const std::filesystem::path& file) {
    std::vector<Buffer> channels = music();
    normalise(channels, kMusicRms, kPeak);
    writeOgg(file, channels, 0.3f);
  });
}

}  // namespace artgen::sound

ARTGEN_FAMILY(sounds) { artgen::sound::addSounds(registry); }
