#pragma once
// The scene's background and floor pictures: cleared, set from a stored
// background or floor name, or set from any picture (an imported photo).
// The scene sets its picture objects; left unset, they are the scene
// objects named "fondo" and "piso".

#include <string>

#include "platform/core/core.h"

namespace lf {

class ControlFondo : public Behaviour {
  LF_BEHAVIOUR(ControlFondo)

 public:
  static void describe(TypeBuilder<ControlFondo>& t);

  static constexpr ObjectName kFondo = ObjectName::inWholeScene("fondo");
  static constexpr ObjectName kPiso = ObjectName::inWholeScene("piso");

  // The registered controller, else the first one in the scene.
  static ControlFondo* instance();

  Ref<GameObject> fondo;
  Ref<GameObject> piso;
  // The empty picture ("mascara").
  SpritePtr mascara;
  // The picture of the background panel's entry that imports a photo.
  SpritePtr subirFondo;

  // Background and floor show nothing.
  void QuitarFondo();
  // The floor of the stored name "piso_N"; empty or "mascara" shows none.
  void ponerPiso(std::string nombrePiso);
  // Background and floor of stored names; the background name is not empty.
  void ponerPisoFondo(std::string nombreFondo, std::string nombrePiso);
  // The background shows `sp` (an imported photo, for instance); null shows none.
  void ponerFondo(SpritePtr sp);

  // The imported background kept in the data folder ("LoadedFondo.JPG"),
  // or null (logged) when there is none or it cannot be read.
  SpritePtr cargarFondoImportado();

  // The resource path of a stored background or floor name ("" for none).
  static std::string rutaFondo(const std::string& nombreFondo);
  static std::string rutaPiso(const std::string& nombrePiso);

  void awake() override;
  void onDestroy() override;
  // Keeps the background and floor covering the stage at their own shape.
  void lateUpdate() override;

 private:
  void mostrar(Ref<GameObject>& holder, const ObjectName& name, SpritePtr sp);
  // Sizes `o` to cover its parent's rectangle at its picture's shape
  // (cropping the overflow), instead of stretching the picture.
  static void cubrir(GameObject* o);
  SpritePtr vacia();
  static inline Ref<ControlFondo> instance_;
};

}  // namespace lf
