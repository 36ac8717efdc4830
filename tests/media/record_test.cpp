// The record button's controller: the seconds it counts, the progress and
// final texts it shows, one recording at a time, and a failed save that
// returns it to idle.

#include "media/record.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/services/log.h"
#include "platform/services/test_devices.h"

namespace lf {
namespace {

// Steps a recording controller through game time in 0.02 s frames and checks its texts, button and
// recorder. A press starts a count of about four seconds, after which the recording goes to the
// recorder and its answer brings the controller back to idle. The helper run() moves the engine
// and the recorder's clock together, so game time and frame times agree. Waits are a little longer
// than the time they cover, to leave frames for the answer.
constexpr float kStep = 0.02f;

// SetUp wires the controller to its text, pill and button and then runs one frame, so that a test
// starts from the idle state, with the pill hidden.
class RecordTest : public ::testing::Test {
 protected:
  Engine engine;
  log::Capture log;
  TestDeviceSet devices = installTestDevices();
  Record* record = nullptr;
  Text* status = nullptr;
  GameObject* pill = nullptr;
  Button* button = nullptr;
  double clock = 0;

  void SetUp() override {
    log::setStderr(false);
    registerBehaviour<Record>();
    pill = engine.createObject("EstadoGrabacion");
    status = pill->addComponent<Text>();
    button = engine.createObject("BotonGrabar")->addComponent<Button>();
    record = engine.createObject("Record")->addComponent<Record>();
    record->textoaMostrar = status;
    record->estado = pill;
    record->botonGrabar = button;
    engine.frame(kStep);
  }
  // Frames of game time; while it records the window hands it a frame each.
  void run(float seconds) {
    // Four by four pixels of four bytes give the 64. The recorder is offered a frame on every
    // step, recording or not, and decides itself what to keep.
    PixelImage frame{4, 4, std::vector<std::uint8_t>(64, 128)};
    for (float t = 0; t < seconds; t += kStep) {
      engine.frame(kStep);
      clock += kStep;
      devices.recorder->addFrame(frame, clock);
    }
  }
};

TEST_F(RecordTest, CountsFourSecondsThenShowsTheProgressAndTheSavedMessage) {
  EXPECT_FALSE(pill->activeSelf());
  record->empezaraCapturar();
  EXPECT_TRUE(devices.recorder->isRecording());
  EXPECT_TRUE(pill->activeSelf());
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(status->text, Record::kRecording);
  std::set<std::string> seconds;
  // 199 steps make 3.98 s, just short of the save. The set must already hold "4" by then, so the
  // shown count is not simply cut down to whole seconds.
  for (int i = 0; i < 199; ++i) {
    run(kStep);
    seconds.insert(status->text);
  }
  EXPECT_EQ(seconds, (std::set<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_TRUE(devices.recorder->saves.empty());
  // Four seconds on: the recording goes to the recorder and its answers
  // come on the next frame; the saved message then stands, the recorder paused.
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    run(kStep);
    shown.push_back(status->text);
  }
  ASSERT_EQ(devices.recorder->saves.size(), 1u);
  // Fifty frames a second are offered and ten are kept, so four seconds of about 200 frames leave
  // 40.
  EXPECT_EQ(devices.recorder->savedFrames[0], 40) << "four seconds at ten frames a second";
  EXPECT_EQ(shown.back(), Record::kSaved);
  EXPECT_FALSE(devices.recorder->isRecording());
  EXPECT_FALSE(record->busy());
  EXPECT_TRUE(button->interactable);
  run(Record().segundosMensaje + 0.1f);
  EXPECT_FALSE(pill->activeSelf()) << "the message leaves after a while";
}

TEST_F(RecordTest, PressesWhileRecordingOrSavingAreIgnored) {
  record->empezaraCapturar();
  run(2);
  record->empezaraCapturar();
  EXPECT_EQ(status->text, "2") << "the count goes on";
  // Held before the four seconds are up, so that the save hangs and a press can be tried in the
  // middle of it.
  devices.recorder->holdSaves = true;
  run(2.05f);
  EXPECT_TRUE(devices.recorder->isSaving());
  record->empezaraCapturar();  // while the save is under way
  run(0.2f);
  EXPECT_FALSE(devices.recorder->isRecording());
  devices.recorder->holdSaves = false;
  devices.recorder->finishSaves();
  run(0.1f);
  EXPECT_EQ(devices.recorder->saves.size(), 1u) << "a double press gives one file";
  EXPECT_EQ(status->text, Record::kSaved);
  // Longer than a whole recording: a press that was remembered instead of ignored would have made
  // a second file by now.
  run(5);
  EXPECT_EQ(devices.recorder->saves.size(), 1u);
  record->empezaraCapturar();  // idle again: a new recording
  run(4.2f);
  EXPECT_EQ(devices.recorder->saves.size(), 2u);
}

TEST_F(RecordTest, AFailedSaveSaysSoAndReturnsToIdle) {
  // The failure is used up by one save, so the second recording below succeeds without any reset.
  devices.recorder->failNextSave = "the disk is full";
  record->empezaraCapturar();
  run(4.2f);
  EXPECT_EQ(status->text, Record::kFailed);
  EXPECT_FALSE(record->busy());
  EXPECT_FALSE(record->m_IsSaving);
  EXPECT_TRUE(button->interactable);
  EXPECT_TRUE(devices.recorder->saves.empty());
  record->empezaraCapturar();
  EXPECT_EQ(status->text, Record::kRecording);
  run(4.2f);
  EXPECT_EQ(status->text, Record::kSaved);
}

TEST_F(RecordTest, LeavingTheSceneWhileRecordingStopsTheRecorder) {
  record->empezaraCapturar();
  run(1);
  // The record pointer must not be used after this. The run that follows passes the four-second
  // mark, where a count still going would have saved.
  engine.destroy(&record->gameObject());
  run(4);
  EXPECT_FALSE(devices.recorder->isRecording());
  EXPECT_TRUE(devices.recorder->saves.empty());
}

// The input is a percentage, not a share of one, and is held to 0 to 100: -3 gives 0.00% and 140
// gives 100.00%.
TEST(RecordProgress, TwoDecimalsAndAPointWhateverTheShare) {
  const std::pair<float, const char*> cases[] = {{50.0f, "50.00%"},   {57.25f, "57.25%"},   {0.0f, "0.00%"},
                                                 {100.0f, "100.00%"}, {33.3333f, "33.33%"}, {0.05f, "0.05%"},
                                                 {-3.0f, "0.00%"},    {140.0f, "100.00%"}};
  for (auto [percent, text] : cases) EXPECT_EQ(Record::progressText(percent), text) << percent;
  EXPECT_EQ(Record::progressText(0.5f * 100), "50.00%");
}

}  // namespace
}  // namespace lf
