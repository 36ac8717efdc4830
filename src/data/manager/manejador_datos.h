#pragma once
// The only door to the save store: owns every stored key, its value form and
// its default. It caches nothing: every operation reads the key, changes the
// value and writes it back at once. A reader of an absent key stores and
// returns the key's default (the table in key_table.cpp lists every key).
//
// Stored XML that cannot be read throws XmlError and a value of the wrong
// kind throws StoreError; nothing is repaired or deleted.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/records/records.h"
#include "platform/math.h"
#include "platform/store/save_store.h"

namespace lf {

// Stored values that read well one by one but do not fit together.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Group labels with their item counts, in build order.
using CatalogGroups = std::vector<std::pair<std::string, int>>;

class ManejadorDatos {
 public:
  // Works over `store`, which must outlive it. The first manager made while
  // none is registered becomes Instance() until it is destroyed.
  explicit ManejadorDatos(SaveStore& store);
  ~ManejadorDatos();
  // A copy works over the same store (controllers that keep their own
  // manager behave the same) but does not replace the registered one.
  ManejadorDatos(const ManejadorDatos& other);
  ManejadorDatos& operator=(const ManejadorDatos&) = delete;

  // The registered manager; throws std::logic_error before the game made one.
  static ManejadorDatos& Instance();
  static bool HasInstance();

  SaveStore& store() const { return *store_; }

  // Coins and timers (time stamps are unsigned decimal tick texts).
  int obtenerMondeas();
  void actualizarMondeas(int cantidad);
  std::string obtenerCofre();
  void actualizarCofre(const std::string& tm);
  std::string obtenerTiempoEspera();
  void actualizarTiempoEspera(const std::string& tm);
  std::string obtenerTiempoEsperaItemDiario();
  void actualizarTiempoEsperaItemDiario(const std::string& tm);
  int obtenerAnuncios();
  void actualizarAnuncios();
  void resetearAnuncios();

  // Characters, each stored under a key equal to its name.
  void guardar(const Personaje& p, const std::string& nombre);
  void agregarpersonajes(const std::string& nombre);
  void borrar(const std::string& nombre);
  std::optional<Personaje> Cargar(const std::string& nombre);
  std::vector<std::string> ObtenerPersonajes();
  std::optional<Personaje> ObtenerUltimoPersonaje();
  void aumentarContador();
  int obtenerContador();
  bool mostrarParaEnviarReview();
  void NpMostrarEnviarReview();

  // Scene.
  void guardarPersonajes(const Personajes& personajes);
  // Nothing when no scene is stored; DataError when fewer positions than names.
  std::optional<Personajes> CargarPersonajes();
  void guardarPisoEscena(const std::string& nombre);
  void guardarFondoEscena(const std::string& nombre);
  void guardarDrags(const std::vector<Sticker>& draglist);
  std::optional<std::vector<Sticker>> cargarDraggables();

  // Pictures and colours.
  int ObtenerIndiceFotos();
  void aumentarIndiceFotos(int nuevo);
  std::vector<Color> ObtenerColores();
  void guardarColor(const Color& col);
  void borrarColor(const Color& col);

  // Settings and first-run flags.
  void establecerIDIOMA(int idioma);
  int obtenerIdioma();
  void establecersonido(int sonido);
  int obtenerSonido();
  void establecerMusica(int musica);
  int obtenerMusica();
  bool mostrarTutorial();
  void noMostrarTutorial();

  // Minigames.
  std::string ObtenerNombreMundoActual();
  void EstablecerNombreMundoActual(const std::string& nombre);
  int ObtenerMaximoNivelMergeDesbloqueado();
  void SumarUnoMaximoNivelMergeDesbloqueado();
  int ObtenerCargasDisponiblesParaSpawn();
  void ActualizarCargasDisponiblesParaSpawn(int cantidad);
  void GuardarJuego(const std::vector<GatoMerge>& gatos);
  std::vector<GatoMerge> CargarJuegoMerge();

  // Catalogue (built and stored on first use).
  std::vector<ItemIndividual> obtenerItemsCompra();
  static std::vector<ItemIndividual>& construirlistaPaquete(const std::string& temaAconstruir,
                                                            const CatalogGroups& indices,
                                                            std::vector<ItemIndividual>& listaAux);
  std::vector<ItemIndividual> ObtenerItemsCompra(const std::string& mundo);
  void actualizarItemCompra(const std::string& id, bool comprar);

  // Packs.
  std::vector<Paquete> obtenerPaquetes();
  void actualizarPaqueteComprado(const std::string& id, bool comprar);
  bool paqueteFDesbloqueado();

  // Worlds.
  std::vector<Mundo> ObtenerMundos();
  std::optional<Mundo> ObtenerMundo(const std::string& nombreMundo);
  void ModificarItemsDesbloqueadosMundo(const std::string& nombreMundo, int cantidadDesbloqueada);
  void DesbloquearMundo(const std::string& nombreMundo);

  // Gift counters, one per world.
  std::vector<RegalosDesbloqueados> ObtenerRegalosDesbloqueados();
  void SumarRegalosDesbloqueados(const std::string& nombreMundoPerteneciente, int cantidadRegalosDesbloqueados);
  void RestarRegalosDesbloqueados(const std::string& nombreMundoPerteneciente, int cantidadRegalosDesbloqueados);
  void QuitarRegalosDesbloqueados();

  // The six key names the manager keeps in fields.
  const std::string keyRegalosDesbloqueados;
  const std::string keyMundos;
  const std::string keyNombreMundoActual;
  const std::string keyMaximoNivelMerge;
  const std::string keyCargasParaSpawn;
  const std::string keyGuardarJuego;

 private:
  // Reader pattern helpers: the stored value, or the default stored first.
  int readNativeInt(const std::string& key, int fallback);
  std::string readPlainText(const std::string& key, const std::string& fallback);
  template <typename T>
  T readXml(const std::string& key, const T& fallback);
  template <typename T>
  std::optional<T> readXmlIfPresent(const std::string& key);
  template <typename T>
  void writeXml(const std::string& key, const T& value);

  SaveStore* store_;
};

}  // namespace lf
