// The generated sounds decode as the game's player reads them (Ogg Vorbis),
// are neither silent nor clipped, and the music loops without a step.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test decodes sound files from the Audio folder of the asset root into interleaved float
// samples and measures those. A file that cannot be opened comes back as an empty result with zero
// channels, so the channel count also tells whether decoding worked, and the loop test asserts it
// before dividing by it. Length, peak and level are judged for each sound, then the music's stereo
// balance, the click's level against the other effects, and the join between the music's end and
// its start.
struct Decoded {
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;  // interleaved
  // A frame holds one sample per channel, so 88200 stereo samples at 44100 Hz are 44100 frames, or
  // one second. An empty result gives 0 instead of dividing by zero.
  double seconds() const { return channels ? double(samples.size()) / channels / rate : 0; }
};

Decoded decode(const fs::path& file) {
  Decoded out;
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return out;
  vorbis_info* info = ov_info(&vf, -1);
  out.channels = info->channels;
  out.rate = info->rate;
  float** pcm = nullptr;
  int section = 0;
  long frames;
  // The decoder returns the frames read per channel, 0 at the end and a negative number on an
  // error, and both stop the loop. Its buffers are laid out channel by channel and only last until
  // the next read, so they are copied here, frame by frame.
  while ((frames = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
  }
  ov_clear(&vf);
  return out;
}

// Root of the mean square over the samples of all channels together: {0.5, -0.5} gives 0.5, where
// a plain mean would give 0.
double rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

TEST(GeneratedSounds, DecodeWithSensibleLengthAndLevel) {
  struct Case {
    std::string name;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {
      {"click", 0.02, 0.5},   {"surprise", 0.3, 3},   {"bubble_right", 0.05, 1}, {"bubble_wrong", 0.1, 1.5},
      {"bin", 0.15, 2},       {"meow", 0.2, 2},       {"merge", 0.2, 3},         {"music", 150, 300},
  };
  for (const Case& c : cases) {
    fs::path file = fs::path(LF_TEST_ASSET_ROOT) / "Audio" / (c.name + ".ogg");
    SCOPED_TRACE(file.string());
    ASSERT_TRUE(fs::exists(file));
    Decoded d = decode(file);
    ASSERT_GT(d.channels, 0) << "not an Ogg Vorbis file";
    EXPECT_GE(d.seconds(), c.minSeconds);
    EXPECT_LE(d.seconds(), c.maxSeconds);
    float peak = 0;
    for (float v : d.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, 1.0f) << "clipped";
    EXPECT_GT(rms(d.samples), 0.01) << "nearly silent";
  }
}

TEST(GeneratedSounds, MusicIsStereoAndTheClickSitsBelowTheOtherEffects) {
  Decoded music = decode(fs::path(LF_TEST_ASSET_ROOT) / "Audio" / "music.ogg");
  ASSERT_EQ(music.channels, 2);
  // The two sides differ (instruments are panned), yet neither is silent.
  double difference = 0, left = 0, right = 0;
  // One step is one stereo frame. If both sides sum to 100, their differences must add up to more
  // than 10; two identical channels give 0 and fail.
  for (std::size_t i = 0; i + 1 < music.samples.size(); i += 2) {
    difference += std::fabs(music.samples[i] - music.samples[i + 1]);
    left += std::fabs(music.samples[i]);
    right += std::fabs(music.samples[i + 1]);
  }
  EXPECT_GT(difference, 0.1 * (left + right) / 2) << "the two channels are nearly the same";
  EXPECT_GT(std::min(left, right), 0.5 * std::max(left, right)) << "one side is much quieter";

  const double click = rms(decode(fs::path(LF_TEST_ASSET_ROOT) / "Audio" / "click.ogg").samples);
  for (const char* effect : {"surprise", "bubble_right", "bubble_wrong", "bin", "meow", "merge"}) {
    SCOPED_TRACE(effect);
    const double level = rms(decode(fs::path(LF_TEST_ASSET_ROOT) / "Audio" / (std::string(effect) + ".ogg")).samples);
    EXPECT_LT(click, 0.85 * level);
  }
}

TEST(GeneratedSounds, MusicLoopsWithoutAStep) {
  Decoded d = decode(fs::path(LF_TEST_ASSET_ROOT) / "Audio" / "music.ogg");
  ASSERT_GT(d.channels, 0);
  // More than two whole frames, so that there are neighbouring frames to measure an ordinary step
  // from.
  ASSERT_GT(d.samples.size(), static_cast<std::size_t>(d.channels * 2));
  // The jump from the last frame to the first, per channel, against the
  // largest ordinary step between neighbouring frames.
  double typicalStep = 0;
  std::size_t frames = d.samples.size() / d.channels;
  for (std::size_t i = 1; i < frames; ++i)
    for (int c = 0; c < d.channels; ++c)
      typicalStep = std::max(typicalStep, double(std::fabs(d.samples[i * d.channels + c] -
                                                           d.samples[(i - 1) * d.channels + c])));
  for (int c = 0; c < d.channels; ++c) {
    double seam = std::fabs(d.samples[c] - d.samples[(frames - 1) * d.channels + c]);
    EXPECT_LE(seam, typicalStep) << "channel " << c;
    EXPECT_LT(seam, 0.05) << "channel " << c;
  }
}

}  // namespace
