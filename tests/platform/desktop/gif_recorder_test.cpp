// The desktop screen recorder: the frames it keeps, the GIF it writes into
// the gallery (decoded back with giflib), its events and its one save at a
// time, and the encoder's handling of odd frames.

#include "platform/desktop/gif_recorder.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/desktop/gif_encoder.h"
#include "platform/services/log.h"
#include "platform/services/main_thread.h"
#include "platform/services/test_devices.h"

namespace lf::desktop {
namespace {

namespace fs = std::filesystem;

// A frame of one colour with a white square whose place moves with `step`.
PixelImage frameAt(int width, int height, int step, std::uint8_t red) {
  // Four bytes per pixel, red, green, blue and alpha, row after row without padding. The size is
  // worked out in size_t so that the product is not formed in int.
  PixelImage f{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &f.rgba[(std::size_t(y) * width + x) * 4];
      // The square is 8 by 8: columns step to step + 7 and rows 4 to 11. Row 0 is therefore always
      // background, and a frame needs at least 12 rows to hold the whole square.
      bool square = x >= step && x < step + 8 && y >= 4 && y < 12;
      p[0] = square ? 255 : red;
      p[1] = square ? 255 : 40;
      p[2] = square ? 255 : 90;
      p[3] = 255;
    }
  return f;
}

// What a test needs to know of a GIF file. The zeros stay when the file cannot be opened or read,
// so a bad file fails the test's comparisons instead of crashing it.
struct Decoded {
  int width = 0, height = 0, frames = 0;
  int delay = 0;               // of the first frame, hundredths of a second
  GifColorType firstPixel{};   // of the first frame
  GifColorType squarePixel{};  // of the last frame, where its square is
};

// Reads the file back with giflib, independently of the encoder. lastSquareX is the left edge of
// the square in the last frame, in the pixels of the file, and the point sampled from it must lie
// inside that frame.
Decoded decode(const fs::path& file, int lastSquareX) {
  Decoded d;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
  if (!gif) return d;
  if (DGifSlurp(gif) == GIF_OK) {
    d.width = gif->SWidth;
    d.height = gif->SHeight;
    d.frames = gif->ImageCount;
    GraphicsControlBlock control{};
    // A first frame without a graphics control block leaves the delay at 0.
    if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK) d.delay = control.DelayTime;
    auto colour = [&](int image, int x, int y) {
      const SavedImage& saved = gif->SavedImages[image];
      // A frame's own colour map takes precedence over the one shared by the whole file.
      const ColorMapObject* map = saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
      // The raster holds one palette index per pixel, so the colour takes two lookups. Rows are as
      // wide as the frame itself, which may be narrower than the GIF's screen.
      return map->Colors[saved.RasterBits[std::size_t(y) * saved.ImageDesc.Width + x]];
    };
    d.firstPixel = colour(0, 0, 0);
    // Two columns in and on row 6 is well inside the square: for lastSquareX 4 the point is (6,
    // 6), in a square over columns and rows 4 to 11.
    d.squarePixel = colour(d.frames - 1, lastSquareX + 2, 6);
  }
  // Closing frees the saved images and colour maps, so the colours are copied into the result
  // before this.
  DGifCloseFile(gif, &error);
  return d;
}

class GifRecorderTest : public ::testing::Test {
 protected:
  TestDeviceSet devices = installTestDevices();
  fs::path folder = fs::path(LF_TEST_TMP_ROOT) / "gif_recorder";
  std::vector<std::string> events;
  fs::path savedFile;
  // Starts below every valid fraction, so a first report of 0 counts as rising.
  float lastProgress = -1;
  bool progressRose = true;

  void SetUp() override {
    log::setStderr(false);
    // Files left by an earlier run would otherwise still lie in the gallery's folder.
    fs::remove_all(folder);
    devices.gallery->folder = folder;
  }
  // The callbacks write into the fixture through `this`. Each test's recorder is a local variable,
  // so it goes before the fields they write to.
  RecordingEvents listen() {
    RecordingEvents e;
    e.processingDone = [this] { events.push_back("processed"); };
    e.progress = [this](int, float f) {
      // Once a fraction falls below the one before it, the flag stays false for the rest of the
      // test. Equal fractions are accepted.
      progressRose = progressRose && f >= lastProgress;
      lastProgress = f;
    };
    e.saved = [this](int job, const fs::path& file) {
      events.push_back("saved " + std::to_string(job));
      savedFile = file;
    };
    e.failed = [this](int job, const std::string& why) {
      events.push_back("failed " + std::to_string(job) + ": " + why);
    };
    return e;
  }
  // Runs the main thread's queue until the recorder is done (at most 20 s).
  void waitFor(GifScreenRecorder& recorder) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Both conditions are needed: the recorder may be done while its last callbacks still wait in
    // the queue. On a timeout this simply returns, and the caller's expectations show what is
    // absent.
    while ((recorder.isSaving() || !mainThread().empty()) && std::chrono::steady_clock::now() < until) {
      mainThread().runPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Two seconds of 60 frames a second, offered as a window would.
  void play(GifScreenRecorder& recorder, int width, int height) {
    // Times run from 1.0 to about 2.98 s. The integer division moves the square one pixel every
    // six frames, from column 0 to column 19.
    for (int i = 0; i < 120; ++i) recorder.addFrame(frameAt(width, height, i / 6, 200), 1.0 + i / 60.0);
  }
};

TEST_F(GifRecorderTest, SavesTheLastSecondsAsALoopingGifInTheGallery) {
  GifScreenRecorder recorder("lanternfay");
  // Ten frames a second, 1.5 seconds kept, 40 pixels wide. Of the 120 frames offered over two
  // seconds, 15 remain.
  recorder.setOptions({10, 1.5f, 40});
  recorder.record();
  play(recorder, 80, 60);
  EXPECT_EQ(recorder.frameCount(), 15) << "1.5 s at 10 frames a second";
  int job = recorder.save(listen());
  EXPECT_EQ(job, 1);
  EXPECT_FALSE(recorder.isRecording());
  // Job numbers start at 1, so 0 can mean that no job was started. The refused listener hears
  // nothing either, as the exact list of events below shows.
  EXPECT_EQ(recorder.save(listen()), 0) << "a second save while one runs does nothing";
  waitFor(recorder);
  ASSERT_EQ(events, (std::vector<std::string>{"processed", "saved 1"}));
  EXPECT_TRUE(progressRose);
  EXPECT_FLOAT_EQ(lastProgress, 1.0f);
  ASSERT_EQ(devices.gallery->saved.size(), 1u) << "one file";
  EXPECT_EQ(devices.gallery->saved[0].album, "lanternfay");
  EXPECT_EQ(fs::path(savedFile).parent_path(), folder / "lanternfay");
  EXPECT_EQ(fs::path(savedFile).extension(), ".gif");

  Decoded gif = decode(savedFile, (119 / 6));
  EXPECT_EQ(gif.width, 40) << "scaled to the recorder's width";
  // The height follows the width: 60 * 40 / 80 = 30.
  EXPECT_EQ(gif.height, 30);
  EXPECT_EQ(gif.frames, 15);
  // GIF delays count hundredths of a second, so ten frames a second make 10.
  EXPECT_EQ(gif.delay, 10);
  // The corner pixel is background in every frame. The margin of 12 leaves room for the change a
  // palette of at most 256 colours can make.
  EXPECT_NEAR(gif.firstPixel.Red, 200, 12);
  EXPECT_NEAR(gif.firstPixel.Green, 40, 12);
  EXPECT_NEAR(gif.firstPixel.Blue, 90, 12);
}

TEST_F(GifRecorderTest, KeepsTheGameAreaOfTheWindowOnly) {
  // The area starts at (10, 5) and is 60 by 40, so it ends at (70, 45), inside the 80 by 60 frame.
  GifScreenRecorder recorder("lanternfay", [] { return std::optional<FrameArea>(FrameArea{10, 5, 60, 40}); });
  // A width of 0 means no scaling: the GIF comes out at the area's own size.
  recorder.setOptions({10, 1, 0});
  recorder.record();
  play(recorder, 80, 60);
  recorder.save(listen());
  waitFor(recorder);
  ASSERT_EQ(events.back(), "saved 1");
  Decoded gif = decode(savedFile, 0);
  EXPECT_EQ(gif.width, 60);
  EXPECT_EQ(gif.height, 40);
  EXPECT_EQ(gif.frames, 10);
}

TEST_F(GifRecorderTest, FailuresAreToldAndTheRecorderCanSaveAgain) {
  GifScreenRecorder recorder("lanternfay");
  recorder.setOptions({10, 1, 20});
  // Nothing recorded.
  recorder.save(listen());
  waitFor(recorder);
  // A failed save still uses up its job number, so the next one is 2. No "processed" comes, as
  // there was nothing to encode.
  EXPECT_EQ(events, (std::vector<std::string>{"failed 1: nothing was recorded"}));
  // The gallery refuses the picture.
  events.clear();
  // This holds for one save only: the third save below succeeds without resetting it. The frames
  // are encoded before the gallery refuses, hence "processed" ahead of the failure.
  devices.gallery->failNextSave = "the disk is full";
  recorder.record();
  play(recorder, 40, 20);
  recorder.save(listen());
  waitFor(recorder);
  EXPECT_EQ(events, (std::vector<std::string>{"processed", "failed 2: the disk is full"}));
  EXPECT_FALSE(recorder.isSaving());
  EXPECT_TRUE(devices.gallery->saved.empty()) << "nothing written";
  // And then saves as before.
  events.clear();
  // Saving ends the recording, so it has to be started again for each save.
  recorder.record();
  play(recorder, 40, 20);
  recorder.save(listen());
  waitFor(recorder);
  EXPECT_EQ(events, (std::vector<std::string>{"processed", "saved 3"}));
}

TEST_F(GifRecorderTest, ARecorderDestroyedWhileEncodingTellsNothing) {
  {
    // The inner scope destroys the recorder straight after save() returns. Twenty frames, 200
    // pixels wide, give the encoder enough work to be probably still busy then.
    GifScreenRecorder recorder("lanternfay");
    recorder.setOptions({10, 2, 200});
    recorder.record();
    play(recorder, 400, 300);
    recorder.save(listen());
  }
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  while (std::chrono::steady_clock::now() < until) mainThread().runPending();
  // "processed" may or may not have been heard before the recorder went, so an empty list passes
  // too. A saved or failed event does not.
  for (const std::string& e : events) EXPECT_EQ(e, "processed") << "nothing after the recorder went";
  EXPECT_TRUE(devices.gallery->saved.empty());
}

TEST_F(GifRecorderTest, NamesAreTimesAndNeverRepeatWithinARun) {
  GifScreenRecorder recorder;
  // Both names are taken at nearly the same moment, so the time alone could not tell them apart.
  std::string a = recorder.nextFileName(), b = recorder.nextFileName();
  EXPECT_EQ(a.rfind("recording-", 0), 0u) << a;
  EXPECT_EQ(fs::path(a).extension(), ".gif");
  EXPECT_NE(a, b);
}

TEST(GifEncoder, FramesOfAnotherSizeAreLeftOutAndNoFramesIsAnError) {
  // The first frame sets the size of the GIF. The 20 by 16 frame and the empty one do not match
  // it, which leaves two of the four.
  std::vector<PixelImage> frames = {frameAt(16, 16, 0, 10), frameAt(20, 16, 0, 10), frameAt(16, 16, 4, 10),
                                    PixelImage{}};
  std::string error;
  auto bytes = encodeGif(frames, {}, &error);
  ASSERT_TRUE(bytes) << error;
  fs::path file = fs::path(LF_TEST_TMP_ROOT) / "gif_encoder_sizes.gif";
  fs::create_directories(file.parent_path());
  {
    // The inner scope closes the stream, so all bytes are on disk before decode() opens the file.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
  }
  Decoded gif = decode(file, 4);
  EXPECT_EQ(gif.frames, 2);
  EXPECT_EQ(gif.width, 16);
  EXPECT_NEAR(gif.squarePixel.Red, 255, 8);
  EXPECT_NEAR(gif.squarePixel.Blue, 255, 8);

  // A list that holds only an empty frame counts as having none.
  EXPECT_FALSE(encodeGif({PixelImage{}}, {}, &error));
  EXPECT_EQ(error, "no frames to encode");
  // A progress listener that stops the work.
  GifOptions stop;
  // These frames were encoded without trouble above, so the failure comes from the listener's
  // false alone.
  stop.progress = [](float) { return false; };
  EXPECT_FALSE(encodeGif(frames, stop, &error));
  EXPECT_EQ(error, "the encoding was stopped");
}

}  // namespace
}  // namespace lf::desktop
