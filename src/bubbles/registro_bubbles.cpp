/*
 * Makes the minigame's behaviour types known to the platform one by one, through a separate
 * registerBehaviour call for each type. A base type and the one derived from it are registered
 * apart, as with ProgressBar and ProgressBarTiempoDeJuego, so a new behaviour class needs a line
 * of its own here as well.
 */
#include "bubbles/registro_bubbles.h"

#include "bubbles/bounce_area.h"
#include "bubbles/burbuja.h"
#include "bubbles/gameplay_manager.h"
#include "bubbles/objetivo_juego.h"
#include "bubbles/progress_bar.h"
#include "bubbles/progress_bar_tiempo.h"
#include "bubbles/progress_bar_recompenza.h"
#include "bubbles/progress_bar_rewards_desbloqueados.h"
#include "bubbles/spawner.h"
#include "bubbles/ui_manager_minijuego.h"

namespace lf {

void registerBubblesBehaviours() {
  registerBehaviour<GameplayManager>();
  registerBehaviour<Spawner>();
  registerBehaviour<Burbuja>();
  registerBehaviour<AnimacionCuadros>();
  registerBehaviour<BounceArea>();
  registerBehaviour<ObjetivoJuego>();
  registerBehaviour<ProgressBar>();
  registerBehaviour<ProgressBarTiempoDeJuego>();
  registerBehaviour<SegundosJuego>();
  registerBehaviour<ProgressBarRecompenza>();
  registerBehaviour<ProgressBarRewardsDesbloqueados>();
  registerBehaviour<UIManagerMinijuego>();
}

}  // namespace lf
