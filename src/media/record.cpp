/*
 * Takes one recording from the press to its final message. empezaraCapturar starts the recorder
 * and schedules CapturarGif, which hands the recording to save. The recorder's events leave their
 * results in fields, and update reads those on the next frame to write the text, pause the
 * recorder and free the button. busy holds first through contando and then through saving_, so a
 * second press is ignored during both phases. start has to run first, because it fetches the
 * recorder.
 */
#include "media/record.h"

#include <algorithm>
#include <cmath>

#include "media/screen.h"
#include "platform/services/devices.h"
#include "platform/services/log.h"

namespace lf {

void Record::describe(TypeBuilder<Record>& t) {
  t.required("textoaMostrar", &Record::textoaMostrar)
      .field("panelTapar", &Record::panelTapar)
      .field("estado", &Record::estado)
      .field("segundosMensaje", &Record::segundosMensaje)
      .field("botonGrabar", &Record::botonGrabar);
  t.operation("empezaraCapturar", &Record::empezaraCapturar)
      .operation("CapturarGif", &Record::CapturarGif)
      .operation("ocultarEstado", &Record::ocultarEstado);
}

// Works in whole hundredths so that rounding happens once: 57.25 becomes 5725, then 57 and 25. A
// value of 5 becomes 500, and its lone 0 is padded to give "5.00%".
std::string Record::progressText(float percent) {
  // clamp lets NaN through, and lround has no dependable result for it.
  if (!std::isfinite(percent)) percent = 0;
  long hundredths = std::lround(std::clamp(percent, 0.0f, 100.0f) * 100.0);
  std::string fraction = std::to_string(hundredths % 100);
  if (fraction.size() < 2) fraction.insert(0, "0");
  return std::to_string(hundredths / 100) + "." + fraction + "%";
}

void Record::start() {
  contando = false;
  timer = 0;
  log::info("Record: the data folder is ", media::dataFolder().string());
  m_Recorder = &devices().screenRecorder();
  if (GameObject* pill = estado.get()) pill->setActive(false);
}

void Record::say(const std::string& text) {
  // update calls this every frame, so an unchanged text is not set again.
  if (Text* t = textoaMostrar.get(); t && t->text != text) t->setText(text);
}

void Record::showBusy() {
  if (Button* b = botonGrabar.get()) b->interactable = !busy();
  if (GameObject* pill = estado.get()) pill->setActive(true);
  // A hide still pending from the previous message would otherwise remove the pill in the middle
  // of this recording.
  cancelInvoke("ocultarEstado");
}

void Record::empezaraCapturar() {
  if (busy() || !m_Recorder) return;
  if (m_Recorder->isSaving()) return;
  m_Recorder->record();
  say(kRecording);
  timer = 0;
  contando = true;
  showBusy();
  invoke("CapturarGif", kSeconds);
}

void Record::CapturarGif() {
  log::info("Empezar a capturar");
  contando = false;
  m_Progress = 0;
  if (!m_Recorder) return;
  // The events may come after this scene is gone: each checks it is still there.
  Ref<Record> self(this);
  RecordingEvents events;
  events.processingDone = [self] {
    if (self) self->OnProcessingDone();
  };
  events.progress = [self](int id, float fraction) {
    if (self) self->OnFileSaveProgress(id, fraction);
  };
  events.saved = [self](int id, const std::filesystem::path& file) {
    if (self) self->OnFileSaved(id, file.string());
  };
  events.failed = [self](int id, const std::string& error) {
    if (self) self->OnFileFailed(id, error);
  };
  saving_ = m_Recorder->save(std::move(events)) != 0;
  // update only tests whether failure_ is empty, so any text here makes it show kFailed and enable
  // the button again.
  if (!saving_) failure_ = "the recorder is saving another recording";
  showBusy();
}

void Record::onDestroy() {
  if (contando && m_Recorder) m_Recorder->pause();
}

void Record::OnProcessingDone() { m_IsSaving = true; }

void Record::OnFileSaveProgress(int, float fraction) { m_Progress = fraction * 100; }

void Record::OnFileSaved(int, const std::string& filepath) {
  // update takes a non-empty m_LastFile as the sign of success, so an empty path must still leave
  // some text.
  m_LastFile = filepath.empty() ? std::string("(unnamed)") : filepath;
  m_IsSaving = false;
  saving_ = false;
  m_Recorder->record();
}

void Record::OnFileFailed(int, const std::string& error) {
  log::warn("Record: the GIF was not saved: ", error);
  m_IsSaving = false;
  saving_ = false;
  failure_ = error.empty() ? "?" : error;
  m_Recorder->pause();
}

void Record::ocultarEstado() {
  if (GameObject* pill = estado.get()) pill->setActive(false);
}

void Record::update() {
  // The counter and the saving progress move on their own.
  if (contando || m_IsSaving) engine().keepAwake();
  if (contando) {
    timer += time().deltaTime;
    // Rounds to the nearest second, with halves going to the even number: 2.5 shows 2 and 3.5
    // shows 4.
    say(std::to_string(int(std::nearbyint(std::fmod(timer, 60.0f)))));
  }
  if (m_IsSaving) say(progressText(m_Progress));
  if (!m_LastFile.empty() || !failure_.empty()) {
    say(m_LastFile.empty() ? kFailed : kSaved);
    m_Recorder->pause();
    m_LastFile.clear();
    failure_.clear();
    if (Button* b = botonGrabar.get()) b->interactable = true;
    invoke("ocultarEstado", segundosMensaje);
  }
}

}  // namespace lf
