#pragma once
// The worlds of the minigame as the screen and the game loop both read
// them: which world is current, which may be played, and its bubble
// templates.

#include <string>
#include <vector>

#include "data/records/mundo.h"

namespace lf {

class Engine;
class GameObject;
class ManejadorDatos;

// The first world, always open, and the one a bad stored name falls back to.
inline constexpr const char* kMundoInicial = "PastelGoth";
// Items of the world before that open the next one.
inline constexpr int kItemsParaAbrirMundo = 50;

// The stored current world; when the stored name names no stored world,
// "PastelGoth" (or the first stored world). Empty when no world is stored.
Mundo mundoActualGuardado(ManejadorDatos& datos);

// The world is open when it is the first one, or when the world one place
// before it has at least 50 items unlocked. A name of no world is closed.
bool esMundoDesbloqueado(const std::vector<Mundo>& mundos, const std::string& nombreMundo);

// Every bubble template of the world: "Prefabs/Burbujas/<world>/*", in name order.
std::vector<GameObject*> plantillasDeMundo(Engine& engine, const std::string& nombreMundo);

}  // namespace lf
