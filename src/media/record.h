#pragma once
// The record button: records four seconds of the screen, then has the
// screen recorder encode and save them as an animated GIF into the gallery.
// The status text counts the seconds, then shows the saving progress
// ("57.25%") and the final message. One recording at a time: presses while
// recording or saving are ignored, and a save that fails says so and
// returns to idle.

#include <string>

#include "platform/core/core.h"

namespace lf {

class ScreenRecorder;

class Record : public Behaviour {
  LF_BEHAVIOUR(Record)

 public:
  static void describe(TypeBuilder<Record>& t);

  static constexpr float kSeconds = 4;
  static constexpr const char* kRecording = "Processing GIF, do not touch any button";
  static constexpr const char* kSaved = "File saved on Gallery, it might take a few minutes to show";
  static constexpr const char* kFailed = "The GIF could not be saved";

  ScreenRecorder* m_Recorder = nullptr;
  float m_Progress = 0;
  std::string m_LastFile;
  bool m_IsSaving = false;
  Ref<Text> textoaMostrar;
  Ref<GameObject> panelTapar;  // not used
  bool contando = false;
  float timer = 0;
  // The status pill around the text: shown while something is told, hidden
  // `segundosMensaje` after the last message.
  Ref<GameObject> estado;
  float segundosMensaje = 5;
  // Dimmed while a recording is under way.
  Ref<Button> botonGrabar;

  void empezaraCapturar();
  void CapturarGif();
  void ocultarEstado();

  // True from the press until the file is saved or the save failed.
  bool busy() const { return contando || saving_; }

  // "57.25%": two decimals, always "." as the decimal point.
  static std::string progressText(float percent);

  void start() override;
  void update() override;
  // A recording cut short by leaving the scene stops (the window would
  // otherwise hand the recorder every frame from then on).
  void onDestroy() override;

 private:
  void OnProcessingDone();
  void OnFileSaveProgress(int id, float fraction);
  void OnFileSaved(int id, const std::string& filepath);
  void OnFileFailed(int id, const std::string& error);
  void say(const std::string& text);
  void showBusy();

  bool saving_ = false;  // from CapturarGif until saved or failed
  std::string failure_;
};

}  // namespace lf
