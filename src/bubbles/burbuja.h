#pragma once
// One bubble: it pushes itself in a random direction when it is made and
// again whenever it has nearly stopped, so it drifts and bounces for ever.
// Its first child is its picture, whose name is the bubble's kind; the
// picture's animation takes "reventar" (pop) and "erronea" (wrong bubble).

#include <vector>

#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace lf {

class Burbuja : public Behaviour {
  LF_BEHAVIOUR(Burbuja)

 public:
  static void describe(TypeBuilder<Burbuja>& t);

  static constexpr float fuerzaMinima = -5.0f;
  static constexpr float fuerzaMaxima = 5.0f;
  // Below this speed (world units a second) the bubble pushes itself again.
  static constexpr float kVelocidadMinima = 0.1f;
  // Seconds the wrong-bubble mark stays up.
  static constexpr float kErrorVisible = 0.45f;

  // The mark shown over the bubble after a wrong tap (optional).
  Ref<GameObject> _marcaError;
  // The burst shown when the bubble pops (optional).
  Ref<GameObject> _estallido;

  // The picture that tells the bubble's kind (the first child's), or null.
  const Sprite* Contenido() const;
  // Pops: plays the pop and takes the bubble out of the physics world, so a
  // second tap finds nothing. It counts once: false when already popping.
  bool Reventar();
  bool Reventada() const { return reventada_; }
  // The wrong-bubble reaction: a shake and a short mark.
  void Erronea();
  void OcultarError();

  Rigidbody2D* Cuerpo() const { return _rigidbody2D.get(); }

  void awake() override;
  void update() override;

 private:
  void empujar();
  void disparar(std::string_view trigger);

  Ref<Rigidbody2D> _rigidbody2D;
  bool reventada_ = false;
};

// Plays a picture sheet frame by frame while its object is shown, then hides
// the object (the pop burst of a bubble).
class AnimacionCuadros : public Behaviour {
  LF_BEHAVIOUR(AnimacionCuadros)

 public:
  static void describe(TypeBuilder<AnimacionCuadros>& t);

  std::vector<SpritePtr> _cuadros;
  // Seconds for the whole sheet.
  float _duracion = 0.3f;

  void onEnable() override;
  void update() override;

 private:
  void mostrar(int cuadro);
  float transcurrido_ = 0;
  int cuadro_ = -1;
};

}  // namespace lf
