/*
 * Runs the gift panel as a chain of steps driven by a single button. The minigame screen's signal
 * calls AbrirRegalos(), which sets the button to claim; ReclamarRegalo() draws and stores the
 * items and shows the first. Each item shown leaves idItemDesbloqueados, and the button moves on
 * to the next until that list is empty, when it becomes the close button. Ownership is written
 * during the draw, so the list only holds what is still to be shown.
 */
#include "economy/regalos_manager.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "bubbles/gameplay_manager.h"
#include "bubbles/ui_manager_minijuego.h"
#include "data/manager/manejador_datos.h"
#include "economy/item_pictures.h"
#include "platform/services/log.h"

namespace lf {

namespace {

UIManagerMinijuego* pantalla() {
  UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
  if (!ui) log::error("RegalosManager: there is no UIManagerMinijuego with the gift panel");
  return ui;
}

void sorpresa() {
  if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
}

}  // namespace

void RegalosManager::describe(TypeBuilder<RegalosManager>& t) {
  t.field("_Mascara", &RegalosManager::_Mascara)
      .field("_placeHolder", &RegalosManager::_placeHolder)
      .field("_regaloImg", &RegalosManager::_regaloImg);
  t.operation("AbrirRegalos", &RegalosManager::AbrirRegalos)
      .operation("ReclamarRegalo", &RegalosManager::ReclamarRegalo)
      .operation("MostrarSiguiente", &RegalosManager::MostrarSiguiente);
}

void RegalosManager::awake() { claimInstance(); }

void RegalosManager::start() {
  idItemDesbloqueados.clear();
  if (UIManagerMinijuego* ui = pantalla()) {
    screen_ = ui;
    // The listener captures a bare this, so onDestroy() has to remove it before the object goes
    // away.
    giftsWon_ = ui->giftsWon.add([this] { AbrirRegalos(); });
  }
}

void RegalosManager::onDestroy() {
  if (UIManagerMinijuego* ui = screen_.get(); ui && giftsWon_) ui->giftsWon.remove(giftsWon_);
  giftsWon_ = 0;
}

void RegalosManager::AbrirRegalos() {
  UIManagerMinijuego* ui = pantalla();
  if (!ui) return;
  const auto& textos = ui->IdiomaActual().DATOS_REGALO;
  // The captions are copied at each opening, so they follow the language current at that moment;
  // until then the English defaults stand.
  _claim = textos[2];
  _noHayRegalos = textos[3];
  _cerrar = textos[4];
  ui->AbrirRecompenzas();
  GameplayManager* juego = GameplayManager::Instance();
  _totalRegalos = juego ? juego->CantidadRewards() : 0;
  // Clears pictures left on the panel by an earlier round.
  mascaraEnImagenes();
  if (_totalRegalos > 0) {
    sorpresa();
    mostrarGato(false);
    ui->ponerTextoRegalos("X " + std::to_string(_totalRegalos));
    ponerBoton(_claim, Accion::Reclamar);
    // The gifts exist only in this scene until they are claimed.
    ui->RetenerVolver(true);
  } else {
    mostrarGato(true);
    ui->ponerTextoRegalos(_noHayRegalos);
    ponerBotonCerrar();
    ui->RetenerVolver(false);
  }
}

void RegalosManager::ReclamarRegalo() {
  UIManagerMinijuego* ui = pantalla();
  if (!ui) return;
  if (GameObject* cat = ui->Cat()) cat->setActive(false);
  if (GameObject* panel = ui->PanelRegaloSeleccionado()) panel->setActive(false);
  ManejadorDatos& datos = ManejadorDatos::Instance();
  datos.ObtenerRegalosDesbloqueados();
  GameplayManager* juego = GameplayManager::Instance();
  const std::string mundo = juego ? juego->MundoJugado() : ui->MundoActual().Nombre.value_or("");
  // Without a GameplayManager the count is 0, nothing is drawn, and an empty list leads to the "no
  // gifts" ending below.
  DesbloquearItemsPorMundo(mundo, juego ? juego->CantidadRewards() : 0);
  // Counts the items in the list, not the gifts won: starting from an empty list, 5 gifts in a
  // world with 3 locked items give 3.
  const int k = int(idItemDesbloqueados.size());
  _totalRegalos = k;
  ui->CambiarRewardsGainedText(k);
  log::info("regalos desbloqueados: ", k);
  if (k > 0) {
    // The world's progress is recorded before the way back is released; the items themselves were
    // stored as they were drawn.
    datos.ModificarItemsDesbloqueadosMundo(mundo, k);
    ui->RetenerVolver(false);
    MostrarItemDesbloqueado(idItemDesbloqueados.front());
    return;
  }
  // Nothing was drawn, so there is nothing to lose by leaving: the hold is lifted and the panel
  // offers only the close button.
  ui->RetenerVolver(false);
  for (std::size_t i = 0; i < 2 && i < ui->RegalosTxt().size(); ++i)
    if (Text* text = ui->RegalosTxt()[i].get()) text->setText(kSinRegalosDisponibles);
  if (GameObject* panel = ui->PanelRegaloSeleccionado()) panel->setActive(true);
  mascaraEnImagenes();
  mostrarGato(true);
  ponerBotonCerrar();
}

void RegalosManager::DesbloquearItemsPorMundo(const std::string& mundo, int cantidadDesbloqueada) {
  ManejadorDatos& datos = ManejadorDatos::Instance();
  std::vector<ItemIndividual> bloqueados;
  for (ItemIndividual& item : datos.ObtenerItemsCompra(mundo))
    if (!item.Disponible) bloqueados.push_back(std::move(item));
  const int m = int(bloqueados.size());
  // The cap lets the redraw loop below end. With 5 gifts and 3 locked items there are 3 rounds,
  // and the last one repeats until it hits the one index not yet taken; a fourth would find none.
  const int veces = std::min(cantidadDesbloqueada, m);
  Random& random = Random::global();
  for (int i = 0; i < veces; ++i) {
    int indice = random.range(0, m);
    while (std::find(idItemDesbloqueados.begin(), idItemDesbloqueados.end(), bloqueados[std::size_t(indice)]) !=
           idItemDesbloqueados.end())
      indice = random.range(0, m);
    ItemIndividual& item = bloqueados[std::size_t(indice)];
    // Set on the entry in bloqueados before it is copied, so entry and copy stay equal and the
    // search above recognises an item already drawn.
    item.Disponible = true;
    idItemDesbloqueados.push_back(item);
    datos.actualizarItemCompra(item.Nombre.value_or(""), true);
  }
}

void RegalosManager::MostrarItemDesbloqueado(const ItemIndividual& shown) {
  UIManagerMinijuego* ui = pantalla();
  if (!ui) return;
  const ItemIndividual item = shown;  // `shown` may live in the list it leaves
  sorpresa();
  // Counts what remains after this item: a claim of 3 shows "X 2", "X 1" and "X 0".
  _totalRegalos -= 1;
  GameObject* panel = ui->PanelRegaloSeleccionado();
  // The panel is off while its pictures are exchanged, so it reappears with the new item already
  // in place.
  if (panel) panel->setActive(false);
  ColocarSprite(item);
  if (panel) panel->setActive(true);
  ui->ponerTextoRegalos("X " + std::to_string(_totalRegalos));
  auto at = std::find(idItemDesbloqueados.begin(), idItemDesbloqueados.end(), item);
  if (at != idItemDesbloqueados.end()) idItemDesbloqueados.erase(at);
  // Decided after the erase, so the last item brings up the close button instead of another "next"
  // step.
  if (idItemDesbloqueados.empty()) ponerBotonCerrar();
  else ponerBoton(_claim, Accion::Siguiente);
}

void RegalosManager::MostrarSiguiente() {
  if (!idItemDesbloqueados.empty()) MostrarItemDesbloqueado(idItemDesbloqueados.front());
}

void RegalosManager::ColocarSprite(const ItemIndividual& item) {
  UIManagerMinijuego* ui = pantalla();
  if (!ui) return;
  std::array<SpritePtr, 2> pictures = itemPictures(engine().resources(), item, _Mascara, "RegalosManager");
  const auto& images = ui->RegalosImg();
  for (std::size_t i = 0; i < 2; ++i)
    if (i < images.size() && images[i]) images[i]->setSprite(pictures[i] ? pictures[i] : _Mascara);
}

void RegalosManager::ponerBoton(const std::string& caption, Accion accion) {
  UIManagerMinijuego* ui = pantalla();
  Button* button = ui ? ui->RegalosBtn() : nullptr;
  if (!button) return;
  if (Text* text = button->gameObject().getComponentInChildren<Text>()) text->setText(caption);
  // The same button serves every step; without this, an earlier step's action would run again
  // along with the new one.
  button->onClick.removeAllListeners();
  Ref<RegalosManager> self(this);
  button->onClick.addListener([self, accion] {
    RegalosManager* me = self.get();
    if (!me) return;
    // An action may come back to ponerBoton() and remove this very listener while it is running,
    // so use nothing captured after the switch.
    switch (accion) {
      case Accion::Reclamar: me->ReclamarRegalo(); break;
      case Accion::Siguiente: me->MostrarSiguiente(); break;
      case Accion::Cerrar:
        if (UIManagerMinijuego* u = UIManagerMinijuego::Instance()) u->ReiniciarGameplayMinijuego();
        break;
    }
  });
}

void RegalosManager::mascaraEnImagenes() {
  // Asks for the screen directly instead of through pantalla(), so a missing screen is passed over
  // without an error in the log.
  if (UIManagerMinijuego* ui = UIManagerMinijuego::Instance())
    for (const Ref<Image>& image : ui->RegalosImg())
      if (image) image->setSprite(_Mascara);
}

void RegalosManager::mostrarGato(bool sinRegalo) {
  UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
  GameObject* cat = ui ? ui->Cat() : nullptr;
  if (!cat) return;
  // Switched on before the animator is looked for, so the "noGift" trigger reaches an active cat.
  cat->setActive(true);
  if (sinRegalo)
    if (Animator* a = cat->getComponentInChildren<Animator>()) a->setTrigger("noGift");
}

}  // namespace lf
