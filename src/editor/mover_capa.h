#pragma once
// Knows the picture layers of the edited character: finds them by name for
// every other part of the editor, keeps their stacking order (which the
// player changes one step at a time and which is saved with a character),
// and holds the scene's background and floor objects.
//
// The instance survives scene loads, but the layers belong to the main
// scene. When the main scene is loaded again its own copy of this object
// hands the new character (and menus, background, floor) to the surviving
// instance before it goes, and the layers are registered anew.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/text.h"
#include "platform/core/core.h"

namespace lf {

class moverCapa : public Behaviour {
  LF_BEHAVIOUR(moverCapa)

 public:
  static void describe(TypeBuilder<moverCapa>& t);

  // The edited character, taken by name when the one it had went with its scene.
  static constexpr ObjectName kEditedCharacter = ObjectName::inWholeScene("Personaje");

  static moverCapa* Instance() { return instance_.get(); }

  // Layer names in the template's order: the default stacking order.
  std::vector<std::string> capasActuales;
  // The scene character placed most recently.
  Ref<GameObject> personajeActual;
  // Root of the edited character.
  Ref<GameObject> personaje;
  Ref<GameObject> menu;
  Ref<GameObject> menuPos;
  std::vector<Ref<GameObject>> layers;
  std::map<std::string, int, std::less<>> nombrelayer;
  // The scene's background and floor pictures; when the scene leaves them
  // unset, the scene objects named "fondo" and "piso".
  Ref<GameObject> fondo;
  Ref<GameObject> piso;

  // A layer or sub-layer of the edited character, or the background or
  // floor; null when there is none of that name.
  GameObject* obtenerItem(std::string_view temaReal);
  // The part `temaReal` of the character whose root is `personajeBase`, or
  // the background; null when there is none.
  GameObject* obtenerItem(std::string_view temaReal, GameObject* personajeBase);

  // The edited character's layers back in the default order.
  void ReestablecerCapas();
  // The edited character's layer names indexed by stacking position.
  TextArray ObtenerOrdenCapas();
  // Applies a saved order to the character whose root is named
  // `nombrePersonaje`. Entries past the shorter of the two lists, absent
  // entries and names the character lacks are skipped (and logged).
  void ordenarCapas(const TextArray& capas, const std::string& nombrePersonaje);

  // Move the layer of the open item panel one step up or down.
  void moverCapaArriba();
  void moverCapaAbajo();
  // Show the layer (position) menu when hidden, hide it when shown.
  void mostrarMenu();
  void mostrarMenuPos();

  // Builds the layer list from `personaje` (done on creation and whenever the
  // edited character was replaced).
  void registrarCapas();

  void awake() override;
  void start() override;

 private:
  void asegurarRegistro();
  GameObject* capa(std::string_view nombre);
  GameObject* fondoEscena();
  GameObject* pisoEscena();
  void moverPanelActivo(int paso);

  const GameObject* registradoPara_ = nullptr;
  static inline Ref<moverCapa> instance_;
};

// The first object named `name` among the scene's objects, hidden ones
// included (templates are not part of the scene).
GameObject* buscarEnEscena(Engine& engine, std::string_view name);

}  // namespace lf
