#pragma once
// The position tool of the editor: the open part shown in a frame and moved
// up and down by touch, mirrored, or put back where it started. Parts whose
// place belongs to the body (the body, head, hands, sleeves) cannot move:
// the tool's button is greyed for them.

#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/ui/event_handlers.h"

namespace lf {

class ControlJuego;
class OrdenBotonesController;

class PositionController : public SingleInstance<PositionController> {
  LF_BEHAVIOUR(PositionController)

 public:
  static void describe(TypeBuilder<PositionController>& t);

  // Categories that cannot be moved (a substring test).
  static constexpr std::string_view categoriasSinP = "cuerpo_cabeza_manos_manoI_manoD_mangaI_mangaD";
  // The frame's size against the part's visible picture.
  static constexpr float kMarco = 1.2f;
  // Found by name when unset.
  static constexpr ObjectName kHint = ObjectName::inWholeScene("TextoTocaParaMover");

  // The registered controller, else the one on the scene object "PositionController".
  static PositionController* instance();

  // The open options panel ("PANEL" + category).
  Ref<GameObject> pn;
  bool activo = false;
  Ref<GameObject> prefabRecuadro;
  Ref<OrdenBotonesController> ordenB;
  std::string panelActivo;
  Ref<GameObject> btnPanel;
  // The button's icon; the button's own picture when unset.
  Ref<Image> iconoBoton;
  std::vector<SpritePtr> moveIcon;
  // Shown while a part can be moved by touch: the hint and the tool's
  // mirror and reset buttons.
  Ref<GameObject> textoMover;
  Ref<GameObject> acciones;

  // The category of the open options panel ("" when none).
  std::string categoriaActiva() const;
  static bool puedeMoverse(std::string_view categoria);

  void cerrarPanelSiEstaAbierto();
  void moverLibreCategoria();
  void girarPosicion();
  void resetearPosicion();
  void quitarRecuadro();

  void awake() override;
  void start() override;

 private:
  void ponerLibreCategoria(const std::string& categoria);
  void quitarLibreCategoria(const std::string& categoria);
  void ponerBoton(bool puede);
  GameObject* parte(const std::string& categoria) const;
  // Where the frame waits while no part is held.
  Ref<GameObject> casaMarco_;
};

// Drags a part of the edited character up and down while the position tool
// holds it: it keeps its x and follows the finger's height.
class DragScriptEditor : public Behaviour, public PointerHandler, public DragHandler {
  LF_BEHAVIOUR(DragScriptEditor)

 public:
  static void describe(TypeBuilder<DragScriptEditor>& t);

  float deltaX = 0;
  float deltaY = 0;
  bool moveAllowed = false;

  // Nothing: the part's place is read when the character is saved.
  void Actualizar() {}
  bool dentro(Vector2 canvas) const;

  bool onPointerDown(const PointerEventData& e) override;
  void onPointerUp(const PointerEventData& e) override;
  bool onBeginDrag(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;
  void onEndDrag(const PointerEventData& e) override;
};

// A button the player can drag around (developer stages).
class DragButton : public Behaviour, public DragHandler {
  LF_BEHAVIOUR(DragButton)

 public:
  static void describe(TypeBuilder<DragButton>& t);

  static constexpr ObjectName kDeleteToggle = ObjectName::inWholeScene("tgDelete");

  float deltaX = 0;
  float deltaY = 0;
  bool moveAllowed = false;

  // Removes this button when the "tgDelete" toggle is on.
  void Delete();
  bool onBeginDrag(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;
  void onEndDrag(const PointerEventData& e) override;
};

// The first object named `name` among `parent` and its descendants, hidden
// ones included, depth first with `parent` itself first; null when none.
namespace EncontrarObjetoInactivo {
GameObject* EncontrarObjeto(GameObject* parent, std::string_view name);
}

}  // namespace lf
