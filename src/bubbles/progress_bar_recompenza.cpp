/*
 * Turns points into gifts in two stages. SumarProgresoRecompenza only adds points and redraws the
 * fill; the next physics step trades full bars for gifts, rewrites the count and sets off the
 * celebration. That step does not redraw the fill, so the value can already be lower than the
 * picture suggests. The celebration borrows its widgets from the minigame screen and hides them
 * again after a delay.
 */
#include "bubbles/progress_bar_recompenza.h"

#include <string>

#include "audio/audio_manager.h"
#include "bubbles/progress_bar.h"
#include "bubbles/ui_manager_minijuego.h"
#include "platform/services/log.h"

namespace lf {

void ProgressBarRecompenza::describe(TypeBuilder<ProgressBarRecompenza>& t) {
  t.required("_cantidadRecompenzas", &ProgressBarRecompenza::_cantidadRecompenzas)
      .required("_mascara", &ProgressBarRecompenza::_mascara)
      .required("_relleno", &ProgressBarRecompenza::_relleno)
      .field("_cantidadRecompenzasMaximas", &ProgressBarRecompenza::_cantidadRecompenzasMaximas)
      .field("_valorMinimo", &ProgressBarRecompenza::_valorMinimo)
      .field("_valorMaximo", &ProgressBarRecompenza::_valorMaximo);
  // celebrarRegalo refers to this operation by its name as a string, so the two have to change
  // together.
  t.operation("ocultarImgRegalo", &ProgressBarRecompenza::ocultarImgRegalo);
}

void ProgressBarRecompenza::start() {
  _valorActual = 0;
  cantidad_ = 0;
  mostrarCantidad();
  CalcularPorcentajeRelleno();
}

void ProgressBarRecompenza::CalcularPorcentajeRelleno() {
  porcentaje_ = fillOf(_valorActual - float(_valorMinimo), float(_valorMaximo - _valorMinimo));
  if (Image* image = _mascara.get()) image->setFillAmount(porcentaje_);
}

void ProgressBarRecompenza::SumarProgresoRecompenza(int cantidad) {
  _valorActual += float(cantidad);
  CalcularPorcentajeRelleno();
}

void ProgressBarRecompenza::fixedUpdate() {
  // Several points may arrive between two steps: every full bar counts.
  // The bar keeps its full look until the next point is added.
  bool gano = false;
  // With a full bar of 5, 12 points at once give 2 gifts and leave 2 points. Without the test on
  // _valorMaximo, a maximum of 0 would hand out gifts up to the limit for no points.
  while (_valorMaximo > 0 && _valorActual >= float(_valorMaximo) && cantidad_ < _cantidadRecompenzasMaximas) {
    _valorActual -= float(_valorMaximo);
    ++cantidad_;
    gano = true;
  }
  // Points past the last gift are cut off: 8 with a maximum of 5 becomes 5.
  if (cantidad_ >= _cantidadRecompenzasMaximas && _valorActual > float(_valorMaximo))
    _valorActual = float(_valorMaximo);  // the last bar stays full
  if (!gano) return;
  mostrarCantidad();
  celebrarRegalo();
}

void ProgressBarRecompenza::mostrarCantidad() {
  if (Text* text = _cantidadRecompenzas.get()) text->setText(std::to_string(cantidad_));
}

void ProgressBarRecompenza::celebrarRegalo() {
  AudioManager* audio = AudioManager::Instance();
  if (audio) audio->surprise();
  UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
  if (!ui) return;
  for (GameObject* shown : {ui->AnimRegalo(), ui->TxtRegalo()})
    if (shown) {
      shown->setActive(false);  // shown again, so its pop plays from the start
      shown->setActive(true);
    }
  if (GameObject* regalo = ui->AnimRegalo())
    if (AudioSource* sound = regalo->getComponent<AudioSource>(); sound && audio && audio->playSound) sound->play();
  // A second gift within the 0.6 seconds drops the pending hide, so the picture stays up for its
  // full time counted from the latest gift.
  cancelInvoke("ocultarImgRegalo");
  invoke("ocultarImgRegalo", kRegaloVisible);
}

void ProgressBarRecompenza::ocultarImgRegalo() {
  if (UIManagerMinijuego* ui = UIManagerMinijuego::Instance())
    for (GameObject* shown : {ui->AnimRegalo(), ui->TxtRegalo()})
      if (shown) shown->setActive(false);
}

}  // namespace lf
