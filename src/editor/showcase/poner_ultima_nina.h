#pragma once
// The showcase: a character object of its own that shows the character the
// player saved last, dressed as saved. Without a saved character it keeps
// its template look. It looks again each time its panel opens, so a
// character saved meanwhile comes to the showcase too.

#include <optional>
#include <string>
#include <vector>

#include "data/records/personaje.h"
#include "platform/core/core.h"

namespace lf {

class PonerUltimaNina : public Behaviour {
  LF_BEHAVIOUR(PonerUltimaNina)

 public:
  static void describe(TypeBuilder<PonerUltimaNina>& t);

  // Root of the showcase character (a copy of the character template).
  Ref<GameObject> _personajeBase;
  // The record shown (set when the scene starts).
  std::optional<Personaje> _personaje;
  SpritePtr _ManosSimples;
  SpritePtr _ManosMedias;
  SpritePtr _Mascara;
  // Shows the saved character's name, when set (its parent, the name's
  // ribbon, is hidden while there is no name).
  Ref<Text> nombreMostrado;
  // The panel that holds the showcase's stage.
  Ref<GameObject> panel;

  // Applies _personaje to the showcase.
  void PonerUltimaNinaPantalla();
  // A part of the showcase by name.
  GameObject* obtenerItem(std::string temaReal);
  // Opens the showcase's panel (looking again for the last saved character)
  // or closes it.
  void MostrarVitrina();

  void start() override;

 private:
  // Reads the last saved character and shows it when it is not the one shown.
  void mirarUltima();
  // The stored record of the one shown, as stored (a change shows again).
  std::optional<Personaje> mostrado_;
  // The template look, put back before another record is shown, so nothing
  // of the one before (a mirror, a colour, a place) stays.
  struct Pose {
    Ref<GameObject> object;
    Vector3 position;
    Quaternion rotation;
    int sibling = 0;
    SpritePtr sprite;
    Color color;
  };
  std::vector<Pose> plantilla_;
};

void registerShowcaseBehaviours();

}  // namespace lf
