#pragma once
// One cat on the board. It stands in its home slot with its number on the
// slot's label; dragged, it rises above the board under the drag layer and,
// dropped, merges with an equal cat into the next level, goes into the bin,
// or flies home.

#include "platform/core/core.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/event_handlers.h"

namespace lf {

class MergeCat : public Behaviour, public DragHandler {
  LF_BEHAVIOUR(MergeCat)

 public:
  static void describe(TypeBuilder<MergeCat>& t);
  // The sparkle child, shown again at every merge.
  static constexpr ObjectName kSparkle = ObjectName::childOf("", "Brillo");

  // Scale of a cat while it is carried, so it seems lifted off the board.
  static constexpr float kLiftScale = 1.15f;
  // A cat's picture box against its slot's smaller side: the cats are drawn
  // with room around them in their box, so the box overlaps the slot's rim.
  static constexpr float kSizeInSlot = 1.1f;
  // The share of its slot a cat can be dropped on or picked up by.
  static constexpr float kTargetInSlot = 0.9f;

  Ref<GameObject> _originalParent;
  Ref<GameObject> _temporalParent;
  Ref<Image> _catImage;
  Ref<BoxCollider2D> _boxCollider2D;
  Ref<Text> _textoNumeroGato;

  // Puts the cat showing `picture` into `slot` as its home: takes the drag
  // layer, its image and collider, writes its number and anchors it.
  void Colocar(GameObject& slot, SpritePtr picture);
  GameObject* HomeSlot() const { return _originalParent.get(); }
  bool Arrastrado() const { return dragging_; }
  // The cat's picture's name ("" without one) and level (-1 without one).
  std::string NombreSprite() const;
  int Nivel() const;

  // Writes the number into the home slot's label, clearing the label it
  // wrote before.
  void CambiarTextoNumeroGato();
  void BorrarTextoNumeroGato();
  void VolverPosicionOriginal();
  void AnclarAlCentro();

  bool onBeginDrag(const PointerEventData& e) override;
  void onEndDrag(const PointerEventData& e) override;
  // While carried: the slot of a cat it would merge with lights up, and the
  // bin opens under it.
  void MostrarDestino();

  void start() override;

 private:
  void HacerMerge(MergeCat& other);
  void CambiarParent(GameObject& newHome);
  // The top-most collider under the cat's centre, other than its own.
  GameObject* objectUnder() const;
  // Whether a drop on `other` would merge the two.
  bool mergesWith(const MergeCat& other) const;
  void setHover(GameObject* slot, GameObject* bin);
  bool placed_ = false;
  bool dragging_ = false;
  Ref<GameObject> hoveredSlot_;
  Ref<GameObject> hoveredBin_;
};

// Moves a carried cat with the pointer.
class DragAndDrop : public Behaviour, public DragHandler {
  LF_BEHAVIOUR(DragAndDrop)

 public:
  void onDrag(const PointerEventData& e) override;
};

}  // namespace lf
