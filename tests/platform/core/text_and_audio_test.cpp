// Headless text measuring (wrapping, best fit, damaged UTF-8) and the audio
// source over the silent backend.

#include <gtest/gtest.h>

#include "platform/core/core.h"

namespace lf {
namespace {

using Lines = std::vector<std::string>;

struct WrapCase {
  const char* label;
  const char* text;
  float width;  // in font sizes of 10 units: a Latin letter is 5.5 units
  Lines lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksBetweenWordsOrInsideTooLongOnes) {
  const WrapCase& c = GetParam();
  ApproximateTextMeasurer m;
  EXPECT_EQ(m.wrap(c.text, 10, c.width), c.lines) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    ::testing::Values(
        WrapCase{"fits", "hola gato", 100, {"hola gato"}},
        WrapCase{"two words", "hola gato", 30, {"hola", "gato"}},
        WrapCase{"spaces at the break go", "uno   dos", 20, {"uno", "dos"}},
        WrapCase{"line breaks kept", "a\nb\n\nc", 100, {"a", "b", "", "c"}},
        WrapCase{"no width: only line breaks", "a long line\nnext", 0, {"a long line", "next"}},
        WrapCase{"long word broken", "abcdefghij", 22, {"abcd", "efgh", "ij"}},
        WrapCase{"wide script breaks anywhere", "\xe7\x8c\xab\xe7\x8c\xab\xe7\x8c\xab", 20,
                 {"\xe7\x8c\xab\xe7\x8c\xab", "\xe7\x8c\xab"}},
        WrapCase{"empty", "", 50, {""}}),
    [](const auto& info) {
      std::string n = info.param.label;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(TextMeasure, BestFitPicksTheLargestSizeThatFits) {
  ApproximateTextMeasurer m;
  // "Guardar" is 7 letters: 3.85 units per size point wide, 1.2 high.
  EXPECT_EQ(m.bestFit("Guardar", {385, 1000}, 10, 200, false), 100);
  EXPECT_EQ(m.bestFit("Guardar", {1000, 60}, 10, 200, false), 50);
  EXPECT_EQ(m.bestFit("Guardar", {1, 1}, 10, 200, false), 10) << "the minimum when nothing fits";
  EXPECT_EQ(m.bestFit("Guardar", {10000, 10000}, 10, 40, false), 40);
  // Wrapping lets a long text grow taller instead of shrinking as much.
  std::string longText = "uno dos tres cuatro cinco seis";
  EXPECT_GT(m.bestFit(longText, {300, 300}, 5, 100, true), m.bestFit(longText, {300, 300}, 5, 100, false));
  Vector2 size = m.measure("ab\nabcd", 10, 0);
  EXPECT_FLOAT_EQ(size.x, 22);
  EXPECT_FLOAT_EQ(size.y, 24);
}

TEST(TextMeasure, Utf8RoundTripsAndDamagedBytesBecomeReplacements) {
  std::string mixed = "gato \xe7\x8c\xab \xd9\x82\xd8\xb7 \xf0\x9f\x90\xb1";
  auto cps = decodeUtf8(mixed);
  EXPECT_EQ(cps.size(), 11u);
  EXPECT_EQ(encodeUtf8(cps), mixed);
  EXPECT_EQ(utf8Length(mixed), 11u);
  auto damaged = decodeUtf8("a\xff" "b\xe7\x8c");
  EXPECT_EQ(damaged, (std::vector<char32_t>{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
}

TEST(Audio, SourcesPlayPauseMuteAndStopWithTheirObject) {
  Engine engine;
  auto* backend = new SilentAudioBackend();
  engine.setAudio(std::unique_ptr<AudioBackend>(backend));

  GameObject* music = engine.createObject("BgMusic");
  AudioSource* src = nullptr;
  {
    Engine::BuildScope build(engine);
    src = music->addComponent<AudioSource>();
    src->clip = "music";
    src->loop = true;
    src->playOnAwake = true;
  }
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(backend->played(), (std::vector<std::string>{"music"}));
  src->setMute(true);
  EXPECT_EQ(backend->volumeOf(src->voice()), 0);
  src->setMute(false);
  src->setVolume(0.5f);
  EXPECT_EQ(backend->volumeOf(src->voice()), 0.5f);
  src->pause();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(src->isPaused());
  src->unPause();
  EXPECT_TRUE(src->isPlaying());
  // play() starts over from the beginning on a fresh voice.
  VoiceId first = src->voice();
  src->play();
  EXPECT_NE(src->voice(), first);
  EXPECT_FALSE(backend->isPlaying(first));
  EXPECT_EQ(backend->playingCount(), 1);

  // One-shots do not disturb the source's own voice; a muted source plays them silently.
  src->playOneShot("click");
  EXPECT_EQ(backend->playingCount(), 2);
  EXPECT_TRUE(src->isPlaying());

  // A copy gets its own voice when it wakes; hiding stops it.
  GameObject* copy = engine.instantiate(*music);
  auto* copySource = copy->getComponent<AudioSource>();
  EXPECT_NE(copySource->voice(), src->voice());
  copy->setActive(false);
  EXPECT_FALSE(copySource->isPlaying());
  copy->setActive(true);
  EXPECT_TRUE(copySource->isPlaying()) << "shown again, it starts again";
  copy->setActive(false);

  engine.destroy(music);
  engine.frame(0.01f);
  EXPECT_EQ(backend->playingCount(), 1) << "only the one-shot is left";
}

}  // namespace
}  // namespace lf
