#pragma once
// The scene of several characters: saved characters placed on a stage with
// a background and a floor, picture and text stickers over them, and the
// record of it all that comes back at the next start. Every change is
// stored at once (a first-run scene only with its first change). Each
// operation is one whole step a player takes: place, move, throw away,
// drop a sticker, clear.
//
// ControlJuego forwards the operations other code asks of it by name.

#include <optional>
#include <string>
#include <vector>

#include "data/records/objeto_dragable.h"
#include "data/records/personaje.h"
#include "data/records/personajes.h"
#include "editor/history/scene_look.h"
#include "editor/scene/scene_names.h"
#include "platform/core/core.h"

namespace lf {

class ControlFondo;
class ManejadorDatos;

class SceneController : public SingleInstance<SceneController> {
  LF_BEHAVIOUR(SceneController)

 public:
  static void describe(TypeBuilder<SceneController>& t);

  // A placed character's uniform scale, and its box (size, offset from its
  // root) that a finger takes it by.
  static constexpr float kEscalaPersonaje = 0.6f;
  static constexpr Vector2 kCajaPersonaje{500, 1300};
  static constexpr Vector2 kCajaDesplazamiento{0, 240};
  // A picture sticker is drawn at this many units per picture unit; its box
  // is a little smaller, so the art's margins do not take a finger.
  static constexpr float kTamSticker = 1.5f;
  static constexpr float kCajaSticker = 1.1f;
  // Where a new sticker appears in the sticker layer.
  static constexpr Vector3 kNuevoSticker{300, 500, -1};
  static constexpr Vector3 kNuevoTexto{200, 500, -1};
  static constexpr float kPasoCascada = 70;

  // The scene record and the stickers.
  Personajes personajeslista;
  std::optional<std::vector<Sticker>> ObjetosD;

  Ref<GameObject> prefabPersonaje;
  Ref<GameObject> prefabEjemploPer;
  Ref<GameObject> DragablePrefab;
  Ref<GameObject> TextoDrag;
  Ref<GameObject> ObjetosDrag;
  Ref<ControlFondo> controlFondo;

  // The stored scene, or the first-run scene with the example character.
  void mostrarEscenaGuardada();
  // Rebuilds the scene from the scene record.
  void cargarEscenaPersonajes();
  // The example character at the stage's centre or at `v` (once).
  void cargarPersonajeEjemploEscena();
  void cargarPersonajeEjemploEscena(Vector3 v);
  // Puts saved character `per` into the scene and stores it there.
  void CargarPersonajeMulti(std::string per);
  void AgregarEscenaPersonajes(Personaje p);
  // A character or sticker `nombre` moved (`tipo` "guardar") or was thrown
  // away (any other `tipo`).
  void ActualizarEscenaPersonajes(std::string nombre, std::string tipo);
  // Drops a sticker of the pressed item of `categoria`.
  void CrearDragables(std::string categoria);
  // Drops a sticker of item `nombre` ("sticker_3", "animalCompra_5",
  // "texto_2" for a text box) and stores it; the new sticker, or null.
  GameObject* soltarSticker(const std::string& categoria, const std::string& nombre);
  // Shows and stores item `nombre` as the background or floor
  // (`familia` "fondo" or "piso"; a name holding "none" takes it away).
  void ponerFondoPiso(const std::string& familia, const std::string& nombre);
  // The sticker list rebuilt from the stickers on screen.
  void agregarObjetoDragrable(bool borrar);
  // The stickers on screen replaced by `objetosDragables` (not stored).
  void colocarObjetoDragrable(const std::vector<Sticker>& objetosDragables);
  // Every sticker removed, on screen and stored.
  void borrarObjetosDrag();
  // Asks, then clears background, floor and stickers (characters stay).
  void borrarEscenaPantalla();
  void borrarEscena();
  // Background or floor name set and stored.
  void guardarFondo(std::string nombre);
  void guardarPiso(std::string nombre);

  // The stored background and floor on screen again (the editor clears
  // them when it starts a character).
  void mostrarFondoPiso();

  // What the scene shows, as one record (the first-run example counted as
  // placed, stickers whose picture is missing included).
  SceneLook vistaActual();
  // Shows `look` and stores it: characters leave or come back, take their
  // places, the background, floor and stickers follow.
  void restaurar(const SceneLook& look);

  // The stage, and its character named `nombre` (shown), or null.
  GameObject* escenario();
  GameObject* personajeEnEscena(const std::string& nombre);

  void awake() override;

 private:
  ManejadorDatos* datos();
  // A copy of `plantilla` under the stage named `nombre`, made draggable.
  GameObject* colocarCopia(const GameObject& plantilla, const std::string& nombre, Vector3 posicion);
  void mostrarEscena();
  // A picture sticker showing `sp` at local `posicion`, named like the template.
  GameObject* nuevoSticker(SpritePtr sp, Vector3 posicion);
  GameObject* nuevoTexto(const std::string& cuadro, const std::string& texto);
  SpritePtr imagenDeSticker(const std::string& nombre);
  Vector3 cascada();
  GameObject* capaStickers();
  void guardarEscena();
  void guardarStickers();
  // The scene made at first run is stored with its first change.
  bool sinGuardar_ = false;
  // A stored scene or sticker list that could not be read is never replaced.
  bool escenaIlegible_ = false;
  bool stickersIlegibles_ = false;
  // Stored stickers whose picture the game cannot show: kept in the list.
  std::vector<Sticker> sinImagen_;
  int numerador_ = 0;
};

// On the stage: whenever the stage is shown again, the scene's own
// background and floor come back with it.
class EscenaMostrada : public Behaviour {
  LF_BEHAVIOUR(EscenaMostrada)

 public:
  static void describe(TypeBuilder<EscenaMostrada>&) {}
  void onEnable() override;
};

}  // namespace lf
