/*
 * Drives a bubble's body by random pushes until it pops, and plays frame animations. awake gives
 * the first push and update repeats it when speed drops, until Reventar sets the flag that ends
 * this. Reventar also switches the burst object off and on, which restarts an AnimacionCuadros on
 * it from frame 0.
 */
#include "bubbles/burbuja.h"

#include <algorithm>

#include "platform/services/log.h"

namespace lf {

void Burbuja::describe(TypeBuilder<Burbuja>& t) {
  t.field("_marcaError", &Burbuja::_marcaError).field("_estallido", &Burbuja::_estallido);
  t.operation("OcultarError", &Burbuja::OcultarError);
}

void Burbuja::awake() {
  _rigidbody2D = gameObject().getComponent<Rigidbody2D>();
  if (!_rigidbody2D) {
    log::error("Burbuja: _rigidbody2D, the bubble ", gameObject().name(), " has no physics body");
    return;
  }
  empujar();
}

void Burbuja::update() {
  Rigidbody2D* body = _rigidbody2D.get();
  // Reventar zeroes the velocity, so without the flag check a popped bubble would be pushed off
  // again.
  if (!body || reventada_) return;
  if (body->speed() < kVelocidadMinima) empujar();
}

// Callers must check _rigidbody2D first, as it is used here unchecked. Each axis gets its own
// draw, and a push too weak to matter is repeated by a later update.
void Burbuja::empujar() {
  Random& random = Random::global();
  float x = random.range(fuerzaMinima, fuerzaMaxima);
  float y = random.range(fuerzaMinima, fuerzaMaxima);
  _rigidbody2D->addForce({x, y}, ForceMode2D::Force);
}

const Sprite* Burbuja::Contenido() const {
  GameObject* picture = gameObject().child(0);
  if (!picture) return nullptr;
  if (const SpriteRenderer* r = picture->getComponent<SpriteRenderer>()) return r->sprite.get();
  if (const Image* i = picture->getComponent<Image>()) return i->sprite.get();
  return nullptr;
}

void Burbuja::disparar(std::string_view trigger) {
  if (Animator* a = gameObject().getComponentInChildren<Animator>()) a->setTrigger(trigger);
}

bool Burbuja::Reventar() {
  if (reventada_) return false;
  reventada_ = true;
  for (Collider2D* c : gameObject().getComponents<Collider2D>()) c->setEnabled(false);
  if (Rigidbody2D* body = _rigidbody2D.get()) {
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
  }
  disparar("reventar");
  OcultarError();
  if (GameObject* burst = _estallido.get()) {
    // Switching off first makes onEnable run even when the burst was already shown.
    burst->setActive(false);
    burst->setActive(true);
  }
  return true;
}

void Burbuja::Erronea() {
  if (reventada_) return;
  disparar("erronea");
  if (GameObject* mark = _marcaError.get()) {
    mark->setActive(true);
    // Restarts the timer: a second wrong tap 0.3 s after the first keeps the mark up until 0.75 s,
    // not 0.45 s.
    cancelInvoke("OcultarError");
    invoke("OcultarError", kErrorVisible);
  }
}

void Burbuja::OcultarError() {
  if (GameObject* mark = _marcaError.get()) mark->setActive(false);
}

void AnimacionCuadros::describe(TypeBuilder<AnimacionCuadros>& t) {
  t.field("_cuadros", &AnimacionCuadros::_cuadros).field("_duracion", &AnimacionCuadros::_duracion);
}

void AnimacionCuadros::onEnable() {
  transcurrido_ = 0;
  // No frame has index -1, so mostrar(0) draws even if frame 0 was the last one shown.
  cuadro_ = -1;
  mostrar(0);
}

void AnimacionCuadros::update() {
  if (_cuadros.empty()) return;
  engine().keepAwake();  // frames follow each other on their own
  transcurrido_ += time().deltaTime;
  // With 0.3 s and 6 frames each lasts 0.05 s, so 0.12 s gives frame 2. The 0.01 floor keeps the
  // next division from having a zero divisor.
  float porCuadro = std::max(_duracion, 0.01f) / float(_cuadros.size());
  int cuadro = int(transcurrido_ / porCuadro);
  if (cuadro >= int(_cuadros.size())) {
    gameObject().setActive(false);
    return;
  }
  mostrar(cuadro);
}

void AnimacionCuadros::mostrar(int cuadro) {
  if (cuadro == cuadro_ || cuadro >= int(_cuadros.size())) return;
  cuadro_ = cuadro;
  if (SpriteRenderer* r = gameObject().getComponent<SpriteRenderer>()) {
    r->sprite = _cuadros[std::size_t(cuadro)];
    r->markChanged();
  } else if (Image* i = gameObject().getComponent<Image>()) {
    i->setSprite(_cuadros[std::size_t(cuadro)]);
  }
}

}  // namespace lf
