/*
 * Keeps the merge game's progress in step between memory, the data manager and the screen. start
 * loads the pictures, finds the spawner, puts the stored cats back and then fills the collection
 * list. After that, a merge asks for the next picture, which records its level in _lastIndexUsed;
 * the unlock check compares that level with the highest one stored, and GuardarJuego writes the
 * board. A level is an index into _listaSpritesAnimales throughout, so the pictures have to be
 * loaded before anything else here can work.
 */
#include "merge/game_manager_merge.h"

#include <algorithm>

#include "data/manager/manejador_datos.h"
#include "merge/merge_cat.h"
#include "merge/merge_names.h"
#include "merge/niveles.h"
#include "merge/sonidos.h"
#include "merge/spawn_cat_manager.h"
#include "merge/ui_manager_merge.h"
#include "platform/core/random.h"
#include "platform/services/log.h"

namespace lf {
namespace {

// Colours of a collection entry: a level not reached yet shows a faint dark
// silhouette on a white card; a level reached lights up in mint.
constexpr Color kLockedCard{1, 1, 1, 1};
const Color kLockedCat = Color::fromBytes(20, 0, 0, 40);
const Color kUnlockedCard = Color::fromBytes(181, 255, 246, 255);
const Color kUnlockedCat = Color::fromBytes(255, 255, 255, 255);

void paintEntry(const UIManagerMerge& ui, GameObject& entry, Color card, Color cat) {
  if (Image* own = entry.getComponent<Image>()) own->setColor(card);
  if (Image* catImage = ui.EntryCatImage(entry)) catImage->setColor(cat);
}

}  // namespace

void GameManagerMerge::describe(TypeBuilder<GameManagerMerge>& t) {
  t.field("_lastIndexUsed", &GameManagerMerge::_lastIndexUsed)
      .field("_cargasDisponiblesParaSpawn", &GameManagerMerge::_cargasDisponiblesParaSpawn);
  t.operation("GuardarJuego", &GameManagerMerge::GuardarJuego)
      .operation("GuardarUltimoIndiceUsadoParaSpawnear", &GameManagerMerge::GuardarUltimoIndiceUsadoParaSpawnear)
      .operation("ActualizarCargasDisponiblesParaSpawn", &GameManagerMerge::ActualizarCargasDisponiblesParaSpawn);
  t.looksUp(kSpawnManager);
}

void GameManagerMerge::awake() { claimInstance(); }

void GameManagerMerge::start() {
  _listaSpritesAnimales = engine().resources().loadSheet(merge::kCatPictures);
  _cargasDisponiblesParaSpawn = ManejadorDatos::Instance().ObtenerCargasDisponiblesParaSpawn();
  if (UIManagerMerge* ui = UIManagerMerge::Instance())
    ui->ActualizarCargasDisponiblesParaSpawnText(_cargasDisponiblesParaSpawn);
  // Found before CargarJuegoGuardado, which needs the slots. Without a spawner no cat is put back
  // and GuardarJuego stores nothing, but the collection list is still filled.
  if (GameObject* o = lookUp(kSpawnManager)) _spawnCatManager = o->getComponent<SpawnCatManager>();
  if (!_spawnCatManager) log::error("GameManagerMerge: no object \"", kSpawnManager.path, "\" with a SpawnCatManager");
  CargarJuegoGuardado();
  colocarGatitosDesbloqueados();
}

SpritePtr GameManagerMerge::pictureOf(int level) const {
  if (level < 0 || level >= int(_listaSpritesAnimales.size())) return nullptr;
  return _listaSpritesAnimales[std::size_t(level)];
}

void GameManagerMerge::ActualizarCargasDisponiblesParaSpawn(int cantidad) {
  _cargasDisponiblesParaSpawn += cantidad;
  // The store is given the change, not the new total. With 5 charges and a cantidad of -1, memory
  // goes to 4 and the store receives -1, so the two agree only while each change passes through
  // here.
  ManejadorDatos::Instance().ActualizarCargasDisponiblesParaSpawn(cantidad);
  if (UIManagerMerge* ui = UIManagerMerge::Instance())
    ui->ActualizarCargasDisponiblesParaSpawnText(_cargasDisponiblesParaSpawn);
}

SpritePtr GameManagerMerge::ObtenerSpriteAlAzar() {
  const std::array<int, 5> candidates =
      merge::candidateLevels(ManejadorDatos::Instance().ObtenerMaximoNivelMergeDesbloqueado());
  int level = candidates[std::size_t(merge::candidateEntry(Random::global().value()))];
  // A stored highest level beyond the pictures (a damaged save) still gives a cat.
  int last = int(_listaSpritesAnimales.size()) - 1;
  // With 10 pictures, a drawn level of 12 becomes 9. The inner max keeps the upper bound from
  // falling below the lower one when no picture was loaded; pictureOf(0) then returns null.
  return pictureOf(std::clamp(level, 0, std::max(last, 0)));
}

bool GameManagerMerge::TieneSiguienteNivel(const std::string& nombreSpriteActual) const {
  auto level = merge::levelOfPicture(nombreSpriteActual);
  // With 10 pictures, level 8 still has a next level and level 9 has none. A name that gives no
  // level counts as having none.
  return level && *level + 1 < int(_listaSpritesAnimales.size());
}

SpritePtr GameManagerMerge::ObtenerSiguienteSprite(const std::string& nombreSpriteActual) {
  auto level = merge::levelOfPicture(nombreSpriteActual);
  // A name without a level is sent past the end of the list, so it takes the same error path as
  // the last level and leaves _lastIndexUsed as it was.
  int next = level ? *level + 1 : int(_listaSpritesAnimales.size());
  if (next >= int(_listaSpritesAnimales.size())) {
    log::error("Index es mayor a la cantidad de sprites disponibles");
    return nullptr;
  }
  _lastIndexUsed = next;
  return pictureOf(next);
}

void GameManagerMerge::GuardarUltimoIndiceUsadoParaSpawnear() {
  ManejadorDatos& datos = ManejadorDatos::Instance();
  int highest = datos.ObtenerMaximoNivelMergeDesbloqueado();
  // Merging up to a level already reached unlocks nothing. If the highest is 3, a merge into 4
  // goes on and a merge into 2 or 3 stops here.
  if (_lastIndexUsed <= highest) return;
  // This name is both the key of the catalogue item and the name searched for in the list.
  // colocarGatitosDesbloqueados names each entry after its picture, so the two must stay equal for
  // the entry to light up.
  const std::string name = merge::pictureName(_lastIndexUsed);
  if (UIManagerMerge* ui = UIManagerMerge::Instance()) {
    if (Image* picture = ui->ImagenRecompenza()) picture->setSprite(pictureOf(_lastIndexUsed));
    if (Text* message = ui->TextoRecompenza()) message->setText(ui->IdiomaActual().DATOS_MINIJUEGO_MERGE[1]);
    ui->AbrirRecompenzas();
    if (GameObject* list = ui->PanelGatitoPadre())
      if (GameObject* entry = list->findChild(name)) paintEntry(*ui, *entry, kUnlockedCard, kUnlockedCat);
  }
  // Outside the screen block, so the unlock is stored even when there is no UIManagerMerge.
  datos.actualizarItemCompra(name, true);
  datos.SumarUnoMaximoNivelMergeDesbloqueado();
  merge::play(&AudioManager::surprise);
}

// Walks the slots in order and leaves out what could not be put back: an empty slot, a slot whose
// name gives no number, or a cat whose picture gives no level.
std::vector<GatoMerge> GameManagerMerge::TableroActual() const {
  std::vector<GatoMerge> board;
  SpawnCatManager* spawner = _spawnCatManager.get();
  if (!spawner) return board;
  for (const Ref<GameObject>& slotRef : spawner->Espacios()) {
    GameObject* slot = slotRef.get();
    if (!slot) continue;
    MergeCat* cat = spawner->GatoEn(*slot);
    if (!cat) continue;
    auto number = merge::slotNumber(slot->name());
    int level = cat->Nivel();
    if (!number || level < 0) continue;
    board.emplace_back(level, *number);
  }
  return board;
}

void GameManagerMerge::GuardarJuego() {
  if (!_spawnCatManager) return;  // nothing was ever put back: keep what is stored
  // A board with no cats is stored as well, so a cat that was binned last does not return at the
  // next start.
  std::vector<GatoMerge> board = TableroActual();
  ManejadorDatos::Instance().GuardarJuego(board);
  // Logged once stored, so every cat the log names is in the store.
  for (const GatoMerge& g : board)
    log::info("Guardando gatoMerge -- NumeroGato ", g.NumeroGato, " :: PosicionGato ", g.PosicionGato);
}

void GameManagerMerge::CargarJuegoGuardado() {
  // A damaged stored board reads as empty; the data manager keeps its text.
  std::vector<GatoMerge> stored = ManejadorDatos::Instance().CargarJuegoMerge();
  if (stored.empty()) {
    log::warn("No hay datos guardados para cargar");
    return;
  }
  SpawnCatManager* spawner = _spawnCatManager.get();
  if (!spawner) return;
  // The stored cats are judged against the slots and pictures present now. Those turned down are
  // only logged; they drop out of the store when GuardarJuego next writes the board.
  merge::CheckedBoard checked =
      merge::checkStoredBoard(stored, int(spawner->Espacios().size()), int(_listaSpritesAnimales.size()));
  for (const merge::SkippedCat& s : checked.skipped)
    log::warn("GameManagerMerge: stored cat (NumeroGato ", s.record.NumeroGato, ", PosicionGato ",
              s.record.PosicionGato, ") skipped: ", s.reason);
  for (const GatoMerge& g : checked.cats)
    if (GameObject* slot = spawner->Espacio(g.PosicionGato)) spawner->CrearGato(*slot, pictureOf(g.NumeroGato));
}

// Adds one entry per picture without clearing the list first, so a second call would add the whole
// set again.
void GameManagerMerge::colocarGatitosDesbloqueados() {
  ManejadorDatos& datos = ManejadorDatos::Instance();
  int highest = datos.ObtenerMaximoNivelMergeDesbloqueado();
  // The unlock check acts only on levels above the highest, so it never covers level 0. Its item
  // is unlocked here instead.
  if (highest == 0) datos.actualizarItemCompra(merge::pictureName(0), true);
  UIManagerMerge* ui = UIManagerMerge::Instance();
  GameObject* entryTemplate = ui ? ui->PanelGatitoPrefab() : nullptr;
  GameObject* list = ui ? ui->PanelGatitoPadre() : nullptr;
  if (!entryTemplate || !list) {
    log::error("GameManagerMerge: the merge screen has no collection entry template or list");
    return;
  }
  int i = 0;
  for (const SpritePtr& picture : _listaSpritesAnimales) {
    ++i;
    GameObject* entry = engine().instantiate(*entryTemplate, list);
    entry->setActive(true);
    entry->setName(picture->name);
    if (Image* catImage = ui->EntryCatImage(*entry)) catImage->setSprite(picture);
    if (Text* number = entry->getComponentInChildren<Text>(true)) number->setText(std::to_string(i));
    // i counts from 1 while levels count from 0, so entry i shows level i - 1. With a highest
    // level of 2, entries 1 to 3 keep the template's colours and entry 4 onwards are painted as
    // locked.
    if (i > highest + 1) paintEntry(*ui, *entry, kLockedCard, kLockedCat);
  }
}

}  // namespace lf
