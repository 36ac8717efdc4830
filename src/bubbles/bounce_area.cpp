/*
 * Turns marker rectangles from the canvas layout into world positions and sizes for the physics
 * walls. AjustarLimites, run at start, lays out the scene, matches markers to walls by name, moves
 * and resizes each match, and syncs physics before waking the spawner.
 */
#include "bubbles/bounce_area.h"

#include <cmath>

#include "platform/physics/physics.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

namespace lf {

namespace {

// The world point under a canvas point, through the running game's camera.
Vector2 canvasToWorld(Vector2 canvas) {
  if (EventSystem* events = EventSystem::current()) return events->screenToWorld(events->canvasToScreen(canvas));
  return CanvasTransform().canvasToWorld(canvas);
}

}  // namespace

void BounceArea::describe(TypeBuilder<BounceArea>& t) {
  t.required("_limiteArriba", &BounceArea::_limiteArriba)
      .field("_limiteAbajo", &BounceArea::_limiteAbajo)
      .field("_limiteIzquierda", &BounceArea::_limiteIzquierda)
      .field("_limiteDerecha", &BounceArea::_limiteDerecha)
      .required("_areaJuego", &BounceArea::_areaJuego)
      .required("_spawner", &BounceArea::_spawner);
  t.operation("AjustarLimites", &BounceArea::AjustarLimites);
}

void BounceArea::start() { AjustarLimites(); }

void BounceArea::AjustarLimites() {
  if (GameObject* area = _areaJuego.get()) {
    // The rectangles read below come from the layout, so it is brought up to date first.
    layoutScene(engine());
    _limitesAreaJuego.clear();
    for (GameObject* o : area->subtree(true))
      if (o->hasRect()) _limitesAreaJuego.emplace_back(o);
    const Ref<GameObject>* muros[] = {&_limiteArriba, &_limiteAbajo, &_limiteIzquierda, &_limiteDerecha};
    for (const Ref<GameObject>& marca : _limitesAreaJuego) {
      if (!marca || marca->name() == kAreaJuego) continue;
      GameObject* muro = nullptr;
      for (const Ref<GameObject>* m : muros)
        if (GameObject* w = m->get(); w && w->name() == marca->name()) {
          muro = w;
          break;
        }
      // A marker with no wall of its name is skipped, so a wall may be left unset.
      if (!muro) continue;
      Rect r = canvasRectOf(*marca);
      Vector2 a = canvasToWorld({r.x, r.y}), b = canvasToWorld({r.x + r.width, r.y + r.height});
      Vector2 centro = (a + b) * 0.5f;
      muro->setPosition({centro.x, centro.y, muro->position().z});
      if (BoxCollider2D* box = muro->getComponent<BoxCollider2D>()) {
        Vector3 s = muro->lossyScale();
        // The box size is local, so the world size is divided by the wall's scale: a width of 6
        // units at scale 2 gives 3. A zero scale counts as 1 to avoid dividing by zero.
        box->size = {std::fabs(b.x - a.x) / (s.x != 0 ? std::fabs(s.x) : 1),
                     std::fabs(b.y - a.y) / (s.y != 0 ? std::fabs(s.y) : 1)};
        box->offset = {0, 0};
      }
    }
    Physics2D::syncTransforms(engine());
  }
  // This runs even without a play area, so the spawner is still woken.
  if (GameObject* spawner = _spawner.get(); spawner && !spawner->activeSelf()) spawner->setActive(true);
}

}  // namespace lf
