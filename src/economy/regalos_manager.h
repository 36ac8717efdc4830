#pragma once
// Turns the gifts won in a bubble game into wardrobe items of the world
// played: a claim draws that many distinct locked items of the world, stores
// each as owned at once and adds their number to the world's progress, then
// the gift panel shows them one by one. Closing early loses nothing.

#include <string>
#include <vector>

#include "data/records/item_individual.h"
#include "platform/core/core.h"

namespace lf {

class UIManagerMinijuego;

class RegalosManager : public SingleInstance<RegalosManager> {
  LF_BEHAVIOUR(RegalosManager)

 public:
  static void describe(TypeBuilder<RegalosManager>& t);
  // Shown when the world has nothing left to give (no language table holds it).
  static constexpr const char* kSinRegalosDisponibles = "NO GIFTS AVAILABLE";

  SpritePtr _Mascara;
  SpritePtr _placeHolder;
  SpritePtr _regaloImg;

  // Opens the gift panel for the game that just ended.
  void AbrirRegalos();
  // Draws, stores and starts showing the items won.
  void ReclamarRegalo();
  // Draws up to `cantidadDesbloqueada` distinct locked items of the world and stores them as owned.
  void DesbloquearItemsPorMundo(const std::string& mundo, int cantidadDesbloqueada);
  void MostrarItemDesbloqueado(const ItemIndividual& item);
  void ColocarSprite(const ItemIndividual& item);
  // Shows the next item still waiting (the button's action while items wait).
  void MostrarSiguiente();

  const std::vector<ItemIndividual>& ItemsPorMostrar() const { return idItemDesbloqueados; }
  int TotalRegalos() const { return _totalRegalos; }
  const std::string& TextoReclamar() const { return _claim; }
  const std::string& TextoCerrar() const { return _cerrar; }

  void awake() override;
  // Listens for the minigame screen's gifts won.
  void start() override;
  void onDestroy() override;

 private:
  enum class Accion { Reclamar, Siguiente, Cerrar };
  void ponerBoton(const std::string& caption, Accion accion);
  void ponerBotonCerrar() { ponerBoton(_cerrar, Accion::Cerrar); }
  void mascaraEnImagenes();
  void mostrarGato(bool sinRegalo);

  std::string _claim = "CLAIM";
  std::string _noHayRegalos = "NO GIFTS :C";
  std::string _cerrar = "CLOSE";
  std::vector<ItemIndividual> idItemDesbloqueados;
  int _totalRegalos = 0;
  Ref<UIManagerMinijuego> screen_;
  ListenerId giftsWon_ = 0;
};

void registerEconomyBehaviours();

}  // namespace lf
