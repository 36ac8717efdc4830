#pragma once
// Switches the editor's view of the character between the face (close up)
// and the full body, with a toggle whose label and picture name the other
// view. The full-body view is the character as the layout places her; the
// face view enlarges her about her face, more on a tablet (whose body view
// is drawn smaller), and keeps her head between the top bar and the part
// panel: drawn smaller or moved when it would reach under either.

#include <vector>

#include "platform/core/core.h"

namespace lf {

class ZoomPersonaje : public SingleInstance<ZoomPersonaje> {
  LF_BEHAVIOUR(ZoomPersonaje)

 public:
  static void describe(TypeBuilder<ZoomPersonaje>& t);

  static constexpr ObjectName kEditedCharacter = ObjectName::inWholeScene("Personaje");
  // The bars the face view stays between.
  static constexpr ObjectName kTopBar = ObjectName::inWholeScene("PanelPrincipal/BarraSuperior");
  static constexpr ObjectName kPartPanel = ObjectName::inWholeScene("PanelPartesEditor");
  // The face view's scale, against the full-body scale of the screen shape.
  static constexpr float kEscalaCara = 1.8f;
  // The face's centre above the character's root, in the character's units.
  static constexpr float kAlturaCara = 700;
  // The head from the chin to the ear tips, above the root, in the same units.
  static constexpr float kBarbilla = 360;
  static constexpr float kCoronilla = 920;
  // Clear space kept between the head and each bar, in canvas units.
  static constexpr float kMargenCara = 16;

  // The registered controller, else the first in the scene.
  static ZoomPersonaje* instance();

  // The full-body scale for a screen of height / width `ratio`.
  static float escalaCuerpoPara(float ratio);

  Ref<GameObject> Personaje;
  // The face view was set last (the layout starts on the full body).
  bool esCuerpo = false;
  float ScalaCuerpo = 0.75f;
  // [0] shown in the full-body view, [1] in the face view.
  std::vector<SpritePtr> imagenes;
  Ref<Image> imagen;
  Ref<Text> textoImg;

  void PersonajeCara();
  void PersonajeCuerpo();
  void PersonajeCaraoCuerpo();
  // True while the face view is shown.
  bool vistaCara() const { return cara_; }

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void ponerCuerpo(bool cuerpo);
  void escribirEtiqueta();
  bool tomarReposo();
  // Moves (and if need be shrinks) the face view so the head lies between
  // the bars.
  void encajarCara(GameObject& p);
  bool cara_ = false;
  Vector2 reposo_{};
  Vector3 escalaReposo_{1, 1, 1};
  ListenerId escucha_ = 0;
};

}  // namespace lf
