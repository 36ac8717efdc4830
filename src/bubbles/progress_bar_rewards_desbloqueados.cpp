/*
 * Shows how much of a world is unlocked, as a fill and a caption. Both ActualizarProgressBar forms
 * go through leerMundo, which asks the stored data for the world on each call, and they differ
 * only in the caption. The minigame screen has to switch its current world before it calls them,
 * since the name is taken from there.
 */
#include "bubbles/progress_bar_rewards_desbloqueados.h"

#include <cmath>

#include "bubbles/progress_bar.h"
#include "bubbles/ui_manager_minijuego.h"
#include "data/manager/manejador_datos.h"
#include "platform/services/log.h"

namespace lf {

void ProgressBarRewardsDesbloqueados::describe(TypeBuilder<ProgressBarRewardsDesbloqueados>& t) {
  t.required("_mascara", &ProgressBarRewardsDesbloqueados::_mascara)
      .required("_rewardsDesbloqueadosText", &ProgressBarRewardsDesbloqueados::_rewardsDesbloqueadosText);
}

void ProgressBarRewardsDesbloqueados::start() {
  _nombreMundoActual = ManejadorDatos::Instance().ObtenerNombreMundoActual();
  ActualizarProgressBar();
}

bool ProgressBarRewardsDesbloqueados::leerMundo() {
  UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
  // The screen's world wins over the stored name; the one read in start serves as long as the
  // screen has no world with a name.
  if (ui && ui->MundoActual().Nombre) _nombreMundoActual = *ui->MundoActual().Nombre;
  std::optional<Mundo> mundo = ManejadorDatos::Instance().ObtenerMundo(_nombreMundoActual);
  if (!mundo) {
    log::warn("ProgressBarRewardsDesbloqueados: no stored world is named ", _nombreMundoActual);
    // Zeroes make fillOf return an empty bar and give the caption 0/0 instead of the previous
    // world's numbers.
    _valorMaximo = _valorActual = 0;
  } else {
    _valorMaximo = float(mundo->TotalItems);
    _valorActual = float(mundo->ItemsDesbloqueados);
  }
  if (Image* image = _mascara.get()) image->setFillAmount(fillOf(_valorActual, _valorMaximo));
  return mundo.has_value();
}

void ProgressBarRewardsDesbloqueados::ActualizarProgressBar() {
  leerMundo();
  if (Text* text = _rewardsDesbloqueadosText.get())
    text->setText(std::to_string(std::lround(_valorActual)) + "/" + std::to_string(std::lround(_valorMaximo)));
}

void ProgressBarRewardsDesbloqueados::ActualizarProgressBar(const std::string& txt) {
  leerMundo();
  if (Text* text = _rewardsDesbloqueadosText.get()) text->setText(txt);
}

}  // namespace lf
