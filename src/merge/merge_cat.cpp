/*
 * Moves a cat between its slot, the drag layer and the place where it is dropped. Colocar ties the
 * cat to a slot; a drag lifts it two parents up, and each move lights the slot or bin that would
 * take it. onEndDrag then sends it home, bins it or merges it. _originalParent is the cat's home
 * throughout, even while it hangs from the drag layer, so returning home needs no other record.
 * The level is not stored: it is read from the picture's name, so the picture must be set before
 * the label is written.
 */
#include "merge/merge_cat.h"

#include "merge/game_manager_merge.h"
#include "merge/merge_names.h"
#include "merge/niveles.h"
#include "merge/sonidos.h"
#include "merge/spawn_cat_manager.h"
#include "platform/physics/physics2d.h"
#include "platform/services/log.h"
#include "platform/ui/layout.h"

namespace lf {

void MergeCat::describe(TypeBuilder<MergeCat>& t) {
  t.field("_catImage", &MergeCat::_catImage).field("_boxCollider2D", &MergeCat::_boxCollider2D);
  t.looksUp(kSparkle);
}

void MergeCat::start() {
  // A cat put into a slot by the scene data itself, not by the board.
  if (!placed_ && gameObject().parent()) Colocar(*gameObject().parent(), _catImage ? _catImage->sprite : nullptr);
}

void MergeCat::Colocar(GameObject& slot, SpritePtr picture) {
  placed_ = true;
  _originalParent = &slot;
  // The drag layer is the parent of the slot's parent. It is null when the hierarchy is too
  // shallow, and onBeginDrag then refuses the drag.
  _temporalParent = slot.parent() ? slot.parent()->parent() : nullptr;
  if (!_catImage) _catImage = gameObject().getComponent<Image>();
  if (!_boxCollider2D) _boxCollider2D = gameObject().getComponent<BoxCollider2D>();
  if (Image* image = _catImage.get(); image && picture) image->setSprite(std::move(picture));
  CambiarTextoNumeroGato();
  VolverPosicionOriginal();
}

std::string MergeCat::NombreSprite() const {
  const Image* image = _catImage.get();
  return image && image->sprite ? image->sprite->name : std::string();
}

// A cat with no picture, or with a name that gives no level, reports -1, which TableroActual
// leaves out of the stored board.
int MergeCat::Nivel() const { return merge::levelOfPicture(NombreSprite()).value_or(-1); }

void MergeCat::BorrarTextoNumeroGato() {
  if (Text* label = _textoNumeroGato.get()) label->setText("");
  _textoNumeroGato = nullptr;
}

void MergeCat::CambiarTextoNumeroGato() {
  BorrarTextoNumeroGato();
  GameObject* home = _originalParent.get();
  if (!home || home->childCount() == 0) return;
  // The slot's first child has to be the one with the Text; the label belongs to the slot, not to
  // the cat. Levels count from 0 but are shown from 1, so level 0 reads "1".
  _textoNumeroGato = home->child(0)->getComponent<Text>();
  if (Text* label = _textoNumeroGato.get()) {
    int level = Nivel();
    label->setText(level >= 0 ? std::to_string(level + 1) : "");
  }
}

void MergeCat::VolverPosicionOriginal() {
  GameObject* home = _originalParent.get();
  if (!home) return;
  GameObject& self = gameObject();
  self.setParent(home, false);
  // Undoes the enlargement from onBeginDrag.
  self.setLocalScale({1, 1, 1});
  // Named after its slot, so a player's script can say which cat it means.
  if (auto number = merge::slotNumber(home->name())) self.setName("Gato_" + std::to_string(*number));
  AnclarAlCentro();
}

void MergeCat::AnclarAlCentro() {
  GameObject& self = gameObject();
  RectTransform& r = self.ensureRect();
  r.anchorMin = r.anchorMax = {0.5f, 0.65f};
  r.pivot = {0.5f, 0.5f};
  // Sized from the slot, so phone and tablet boards both look full; the
  // collider covers the slot itself, whatever the picture's margins.
  if (GameObject* home = _originalParent.get(); home && home->hasRect()) {
    Rect slot = localRect(*home);
    // The shorter side keeps the cat square in a slot that is not.
    float side = std::min(slot.width, slot.height);
    if (side > 0) {
      r.sizeDelta = {side * kSizeInSlot, side * kSizeInSlot};
      if (BoxCollider2D* box = _boxCollider2D.get()) {
        box->size = {side * kTargetInSlot, side * kTargetInSlot};
        // The cat is anchored at 65% of the slot's height, so its collider is shifted back to the
        // middle: in a slot 200 high the offset is 200 * (0.5 - 0.65) = -30.
        box->offset = {0, slot.height * (0.5f - r.anchorMin.y)};
      }
    }
  }
  setAnchoredPosition(self, {0.5f, 0.5f});
  self.markChanged();
}

bool MergeCat::onBeginDrag(const PointerEventData&) {
  GameObject* layer = _temporalParent.get();
  if (!_originalParent || !layer || isDestroying()) return false;
  dragging_ = true;
  GameObject& self = gameObject();
  // Keeps the world position, so the cat does not jump when it changes parent; being the last
  // sibling then draws it over the others.
  self.setParent(layer, true);
  self.setAsLastSibling();
  self.setLocalScale({kLiftScale, kLiftScale, 1});
  return true;
}

// Asks the colliders first and falls back on the slot rectangles. The carried cat hangs from the
// drag layer, so its own empty slot yields null and a drop there sends it home.
GameObject* MergeCat::objectUnder() const {
  Vector3 p = gameObject().position();
  // The carried cat's own collider stays in the world, so the query passes over it.
  for (Collider2D* c : Physics2D::overlapPointAll(engine(), {p.x, p.y}))
    if (&c->gameObject() != &gameObject()) return &c->gameObject();
  // A cat still popping in is smaller than its slot: the slot under the point says whose place it is.
  Vector2 canvas = objectSpaceToCanvas(gameObject(), {p.x, p.y});
  SpawnCatManager* board = engine().findBehaviour<SpawnCatManager>();
  for (const Ref<GameObject>& slotRef : board ? board->Espacios() : std::vector<Ref<GameObject>>{}) {
    GameObject* slot = slotRef.get();
    if (!slot || !rectContainsCanvasPoint(*slot, canvas)) continue;
    for (GameObject* child : slot->children())
      if (child != &gameObject() && child->getComponent<MergeCat>() && !child->isDestroying()) return child;
  }
  return nullptr;
}

bool MergeCat::mergesWith(const MergeCat& other) const {
  GameManagerMerge* board = GameManagerMerge::Instance();
  // Cats with the same picture name have the same level. The check for a next level keeps two cats
  // of the last level from merging.
  return &other != this && !other.isDestroying() && other.NombreSprite() == NombreSprite() && board &&
         board->TieneSiguienteNivel(NombreSprite());
}

void MergeCat::setHover(GameObject* slot, GameObject* bin) {
  auto show = [this](Ref<GameObject>& held, GameObject* now, const char* idle, const char* lit) {
    // A drag calls this on every move, so pictures are loaded only when the target changes. A null
    // target just puts the idle picture back.
    if (held.get() == now) return;
    Resources& pictures = engine().resources();
    if (GameObject* before = held.get())
      if (Image* image = before->getComponent<Image>()) image->setSprite(pictures.loadReference(idle));
    held = now;
    if (now)
      if (Image* image = now->getComponent<Image>()) image->setSprite(pictures.loadReference(lit));
  };
  show(hoveredSlot_, slot, merge::kSlotPicture, merge::kSlotHighlighted);
  show(hoveredBin_, bin, merge::kBinClosed, merge::kBinOpen);
}

void MergeCat::MostrarDestino() {
  GameObject* under = objectUnder();
  MergeCat* other = under && under->compareTag(merge::kCatTag) ? under->getComponent<MergeCat>() : nullptr;
  setHover(other && mergesWith(*other) ? other->HomeSlot() : nullptr,
           under && under->compareTag(merge::kBinTag) ? under : nullptr);
}

void MergeCat::onEndDrag(const PointerEventData&) {
  if (!dragging_) return;
  // Clears the highlights before the drop is settled, since the cat or its target may be destroyed
  // below.
  setHover(nullptr, nullptr);
  GameObject* under = objectUnder();
  dragging_ = false;
  MergeCat* other = under && under->compareTag(merge::kCatTag) ? under->getComponent<MergeCat>() : nullptr;
  GameManagerMerge* board = GameManagerMerge::Instance();
  if (other && other != this && !other->isDestroying()) {
    if (other->NombreSprite() != NombreSprite()) {
      VolverPosicionOriginal();
    } else if (!mergesWith(*other)) {
      // Two cats of the last level: there is nothing to merge into, so both stay.
      merge::play(&AudioManager::sonidoBurbujaErronea);
      VolverPosicionOriginal();
    } else {
      HacerMerge(*other);
    }
  } else if (under && under->compareTag(merge::kBinTag)) {
    merge::play(&AudioManager::sonidoaudioAlBasurero);
    // The label stays behind in the slot when the cat is destroyed, so its number has to be
    // cleared first.
    BorrarTextoNumeroGato();
    GameObject& self = gameObject();
    engine().destroy(&self);
    if (board) board->GuardarJuego();
  } else {
    VolverPosicionOriginal();
  }
}

// Call only after mergesWith has returned true: that guarantees the board instance used here and a
// next picture. Two cats of level 3 become one of level 4, labelled "5".
void MergeCat::HacerMerge(MergeCat& other) {
  GameManagerMerge& board = *GameManagerMerge::Instance();
  SpritePtr next = board.ObtenerSiguienteSprite(NombreSprite());
  merge::play(&AudioManager::sonidoMerge);
  if (Image* image = _catImage.get()) image->setSprite(next);
  // Read before the other cat is destroyed, because the merged cat takes over this slot.
  GameObject* newHome = other.HomeSlot();
  // The cat dropped on goes first, so its slot holds only the merged cat.
  other._textoNumeroGato = nullptr;
  engine().destroy(&other.gameObject());
  if (newHome) CambiarParent(*newHome);
  else VolverPosicionOriginal();
  // Fired once the cat is back at rest in its slot, so the pop scales its rest pose.
  for (Animator* a : gameObject().getComponentsInChildren<Animator>(true)) a->setTrigger(merge::kMergeTrigger);
  if (GameObject* sparkle = lookUp(kSparkle)) {
    // Switching it off first makes it start again even if the last merge left it active.
    sparkle->setActive(false);
    sparkle->setActive(true);
  }
  // Relies on _lastIndexUsed, which ObtenerSiguienteSprite set above.
  board.GuardarUltimoIndiceUsadoParaSpawnear();
  board.GuardarJuego();
}

void MergeCat::CambiarParent(GameObject& newHome) {
  // Set first, because both calls below read it. _textoNumeroGato still points to the old slot's
  // label, so CambiarTextoNumeroGato empties that one before writing the new one.
  _originalParent = &newHome;
  CambiarTextoNumeroGato();
  VolverPosicionOriginal();
}

void DragAndDrop::onDrag(const PointerEventData& e) {
  GameObject& self = gameObject();
  MergeCat* cat = self.getComponent<MergeCat>();
  // A cat whose drag was refused stays where it is; an object without a MergeCat follows the
  // pointer freely.
  if (cat && !cat->Arrastrado()) return;
  Vector2 p = canvasToObjectSpace(self, e.position);
  self.setPosition({p.x, p.y, 0});
  // Comes after the move, because objectUnder looks at the cat's own position and not at the
  // pointer.
  if (cat) cat->MostrarDestino();
}

}  // namespace lf
