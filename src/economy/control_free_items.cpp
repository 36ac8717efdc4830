/*
 * Hands out the daily gift and the magic-word pack through panels owned by the dress-up screen.
 * AbrirRegaloDiarioGratis() opens the reward panel and either wires its button to the claim or
 * starts a countdown that update() keeps current. The claim restarts the clock, draws a random
 * locked item, unlocks it and shows its pictures. The magic word has a panel of its own, and a
 * correct word closes it and reuses the reward panel. Both paths share one reward text, so the
 * countdown flag must be off whenever other text is written there.
 */
#include "economy/control_free_items.h"

#include <algorithm>
#include <cctype>

#include "data/catalog/catalog_defaults.h"
#include "data/manager/manejador_datos.h"
#include "economy/daily_gift_manager.h"
#include "economy/economy_texts.h"
#include "economy/item_pictures.h"
#include "economy/reward_clock.h"
#include "editor/control_juego.h"
#include "editor/partes_ref.h"
#include "platform/config/settings.h"
#include "platform/services/log.h"
#include "shell/shell_controllers.h"
#include "shell/ui_manager_dress_up.h"

namespace lf {
namespace {

UIManagerDressUp* screens() {
  // Logs the absence for the button handlers; update() asks for the instance directly, so that it
  // does not log on every frame.
  UIManagerDressUp* ui = UIManagerDressUp::Instance();
  if (!ui) log::error("ControlFreeItems: there is no UIManagerDressUp with the reward panels");
  return ui;
}

ManejadorDatos* datos() { return ManejadorDatos::HasInstance() ? &ManejadorDatos::Instance() : nullptr; }

void setText(Text* label, const std::string& text) {
  if (label) label->setText(text);
}

// Spaces around the word and letter case do not count.
std::string folded(const std::string& text) {
  // The character is taken as unsigned because std::isspace is undefined for negative values,
  // which bytes of accented UTF-8 letters can be.
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), space);
  // The backward search stops at begin, so text made of spaces alone gives an empty string. "
  // PurrFect " becomes "purrfect".
  auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), space).base();
  std::string out(begin, end);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void ControlFreeItems::describe(TypeBuilder<ControlFreeItems>& t) {
  t.field("_cj", &ControlFreeItems::_cj);
  t.operation("AbrirRegaloDiarioGratis", &ControlFreeItems::AbrirRegaloDiarioGratis)
      .operation("MostrarItemDesbloqueadoGratis", &ControlFreeItems::MostrarItemDesbloqueadoGratis)
      .operation("cerrarPanelFreeGift", &ControlFreeItems::cerrarPanelFreeGift)
      .operation("openinfoMagicWord", &ControlFreeItems::openinfoMagicWord)
      .operation("enterMagicWord", &ControlFreeItems::enterMagicWord)
      .operation("cerrar", &ControlFreeItems::cerrar);
}

std::string ControlFreeItems::realMagicWord() { return Settings::current().text(kMagicWordSetting, kMagicWordDefault); }

bool ControlFreeItems::isMagicWord(const std::string& typed) {
  const std::string word = folded(realMagicWord());
  // A setting left blank matches nothing; without this test, an empty field would open the pack.
  return !word.empty() && folded(typed) == word;
}

void ControlFreeItems::awake() { claimInstance(); }

void ControlFreeItems::start() {
  UIManagerDressUp* ui = screens();
  ManejadorDatos* d = datos();
  if (!ui || !d) return;
  // The pack button is offered only until the free pack is unlocked.
  if (GameObject* pack = ui->BtnFreePack()) pack->setActive(!d->paqueteFDesbloqueado());
  log::info(d->obtenerTiempoEsperaItemDiario(), " ultimo item obtenido");
  // DailyGiftManager reads its stamp when created, before any start.
  DailyGiftManager* clock = DailyGiftManager::Instance();
  // The gift button needs both a clock and a finished wait; without a clock it stays hidden.
  if (GameObject* item = ui->BtnFreeItem()) item->setActive(clock && clock->isChestReady());
}

void ControlFreeItems::giftLook(bool gift) {
  UIManagerDressUp* ui = UIManagerDressUp::Instance();
  if (!ui) return;
  PartesRef* refs = PartesRef::current();
  // The mask covers the item pictures until a gift is revealed. It is loaded from the resources
  // when the editor's references do not supply one.
  SpritePtr mask = refs && refs->mascara ? refs->mascara : engine().resources().load("Sprites/mascara");
  for (const Ref<Image>& image : ui->ImgRegalo())
    if (image) image->setSprite(mask);
  if (GameObject* cat = ui->Cat()) {
    // The cat is switched on before its trigger is set, since a claim may have left it hidden and
    // an inactive animator does not play.
    cat->setActive(true);
    if (Animator* a = cat->getComponentInChildren<Animator>(true)) a->setTrigger(gift ? "Gift" : "noGift");
  }
}

void ControlFreeItems::AbrirRegaloDiarioGratis() {
  UIManagerDressUp* ui = screens();
  if (!ui) return;
  // Stops a countdown left from an earlier opening, which would overwrite the claim text.
  showingTimeLeft_ = false;
  const IDIOMA& texts = economyTexts();
  ui->AbrirPanelRecompenzazDressup();
  if (InputField* field = ui->TxtMagicWord())
    if (GameObject* hint = field->placeholder.get()) setText(hint->getComponent<Text>(), texts.DATOS_REGALO[7]);
  giftLook(true);
  DailyGiftManager* clock = DailyGiftManager::Instance();
  if (clock && clock->isChestReady()) {
    setText(ui->PanelRecompenzasText(), texts.DATOS_REGALO[1]);
    if (Button* claim = ui->BtnClaimItem()) {
      // Each opening adds a listener, so the earlier ones are removed first; otherwise one press
      // could claim several times.
      claim->onClick.removeAllListeners();
      // The listener may outlive this controller, so it holds a reference that is tested at the
      // press rather than a bare this.
      Ref<ControlFreeItems> self(this);
      claim->onClick.addListener([self] {
        if (self) self->MostrarItemDesbloqueadoGratis();
      });
      setText(claim->gameObject().getComponentInChildren<Text>(true), texts.DATOS_REGALO[2]);
    }
    return;
  }
  // Replaces the gift look set above now that the clock is known to be still running.
  giftLook(false);
  setText(ui->PanelRecompenzasText(), timeLeftText());
  ui->SetButtonParaCerrar();
  showingTimeLeft_ = true;
}

std::string ControlFreeItems::timeLeftText() const {
  DailyGiftManager* clock = DailyGiftManager::Instance();
  // With no clock to ask, a full day is shown.
  return economyTexts().DATOS_REGALO[0] + "\n" + (clock ? clock->TimeLeft() : std::string("24H00m00s"));
}

void ControlFreeItems::update() {
  if (!showingTimeLeft_) return;
  UIManagerDressUp* ui = UIManagerDressUp::Instance();
  Text* label = ui ? ui->PanelRecompenzasText() : nullptr;
  // The countdown ends itself once its label is gone or hidden, so closing the panel needs no call
  // here. It starts again only from AbrirRegaloDiarioGratis().
  if (!label || !label->gameObject().activeInHierarchy()) {
    showingTimeLeft_ = false;
    return;
  }
  std::string text = timeLeftText();
  if (label->text != text) label->setText(std::move(text));
  // Without a clock the text is fixed, so no further frame is requested.
  if (DailyGiftManager* clock = DailyGiftManager::Instance())
    engine().requestFrameWithin(
        reward_clock::secondsToNextTick(reward_clock::secondsLeft(clock->lastChestOpen, reward_clock::now())));
}

void ControlFreeItems::MostrarItemDesbloqueadoGratis() {
  UIManagerDressUp* ui = screens();
  ManejadorDatos* d = datos();
  // Leaves before the clock is touched, so the day's gift is not spent when it could not be shown
  // or stored. Whether the gift is ready is not tested here; the claim button is wired only when
  // it is.
  if (!ui || !d) return;
  showingTimeLeft_ = false;
  const IDIOMA& texts = economyTexts();
  GameObject* shown = ui->PanelRegaloSeleccionado();
  // The panel is off while the masks and the cat are reset, and is then shown again in its new
  // state.
  if (shown) shown->setActive(false);
  giftLook(true);
  if (shown) shown->setActive(true);
  setText(ui->PanelRecompenzasText(), texts.DATOS_REGALO[1]);
  // The clock is updated before the packs are searched, so the wait restarts even when no locked
  // item is found.
  if (DailyGiftManager* clock = DailyGiftManager::Instance()) clock->ActualizarUltimoCofre();
  // Gathers the locked items of both packs into one list, so the draw is over items and not over
  // packs: with 1 locked in the first and 3 in the second, the second pack is more likely.
  std::vector<ItemIndividual> locked;
  for (const char* pack : kGiftPacks)
    for (ItemIndividual& item : d->ObtenerItemsCompra(pack))
      if (!item.Disponible) locked.push_back(std::move(item));
  if (locked.empty()) {
    giftLook(false);
    setText(ui->PanelRecompenzasText(), texts.DATOS_REGALO[3]);
  } else {
    const ItemIndividual& item = locked[std::size_t(Random::global().range(0, int(locked.size())))];
    // The editor makes the unlock when there is one, the assigned reference first; otherwise it is
    // written straight to the data. An item without a name passes an empty one.
    ControlJuego* cj = _cj ? _cj.get() : ControlJuego::instance();
    if (cj) cj->comprar(item.Nombre.value_or(""));
    else d->actualizarItemCompra(item.Nombre.value_or(""), true);
    if (GameObject* cat = ui->Cat()) cat->setActive(false);
    PartesRef* refs = PartesRef::current();
    SpritePtr mask = refs && refs->mascara ? refs->mascara : engine().resources().load("Sprites/mascara");
    std::array<SpritePtr, 2> pictures = itemPictures(engine().resources(), item, mask, "ControlFreeItems");
    const auto& images = ui->ImgRegalo();
    // Bounded by the two pictures and by the images the panel has, whichever is fewer.
    for (std::size_t i = 0; i < 2 && i < images.size(); ++i)
      if (images[i]) images[i]->setSprite(pictures[i]);
  }
  ui->SetButtonParaCerrar();
}

void ControlFreeItems::cerrarPanelFreeGift() {
  if (UIManagerDressUp* ui = screens()) ui->CerrarPanelRecompenzazDressup();
}

void ControlFreeItems::openinfoMagicWord() {
  UIManagerDressUp* ui = screens();
  if (!ui) return;
  const IDIOMA& texts = economyTexts();
  setText(ui->TxtInfoMagicWordTittle(), texts.DATOS_REGALO[5]);
  setText(ui->TxtInfoMagicWordSubtittle(), texts.DATOS_REGALO[6]);
  // The last attempt's error and typed word are cleared before the panel opens.
  setText(ui->TxtisWrong(), "");
  if (InputField* field = ui->TxtMagicWord()) field->setText("");
  ui->AbrirPanelFreePack();
}

void ControlFreeItems::enterMagicWord() {
  UIManagerDressUp* ui = screens();
  if (!ui) return;
  showingTimeLeft_ = false;
  InputField* field = ui->TxtMagicWord();
  const IDIOMA& texts = economyTexts();
  // A missing field counts as a wrong word. The panel stays open after a mistake, so the player
  // can try again.
  if (!field || !isMagicWord(field->text)) {
    if (Text* wrong = ui->TxtisWrong()) {
      wrong->gameObject().setActive(true);
      wrong->setText(texts.DATOS_REGALO[8]);
    }
    return;
  }
  setText(ui->TxtisWrong(), "");
  // The word panel is closed before the reward panel opens in its place.
  cerrar();
  // Like the daily gift, the pack is unlocked through the editor when there is one, else directly
  // in the data.
  if (ControlJuego* cj = ControlJuego::instance()) cj->comprar(kFreeDressPack);
  else if (ManejadorDatos* d = datos()) d->actualizarPaqueteComprado(kFreeDressPack, true);
  ui->AbrirPanelRecompenzazDressup();
  giftLook(true);
  setText(ui->PanelRecompenzasText(), texts.DATOS_TIENDA[0] + "\nMAGIC DRESS!");
  ui->SetButtonParaCerrar();
  if (loadingAnim* loading = loadingAnim::me())
    if (GameObject* picture = loading->animImg.get()) picture->setActive(false);
  // Hidden at once, because start() checks the unlocked pack only when the scene begins.
  if (GameObject* pack = ui->BtnFreePack()) pack->setActive(false);
}

void ControlFreeItems::cerrar() {
  if (UIManagerDressUp* ui = screens()) ui->CerrarPanelFreePack();
}

}  // namespace lf
