#pragma once
// The only door to the save store: owns every stored key, its value form and
// its default. It keeps no value of its own: every operation reads the key,
// changes the value and writes it back at once, in one store transaction
// (only the parsed catalogue is kept beside the exact text it was read from
// or written as, so an unlock parses nothing; see parsed_memo.h) (a save of a
// character, its list entry and the counter go together or not at all). A
// reader of an absent key stores and returns the key's default (the table in
// key_table.cpp lists every key).
//
// Faults never stop the game:
// - a stored value that cannot be read (XML that is not its shape, the other
//   kind of value) is logged with the key and the reason, the operation goes
//   on with the key's default, and the stored text stays. When an operation
//   later writes that key, the old text is first copied to
//   "damaged/KEY-DATE.txt" in the data folder. A saved character that cannot
//   be read still throws XmlError from Cargar (the library shows it as
//   damaged), and is copied aside in the same way before it is overwritten.
// - a write the store refuses (full disk, read-only folder, a store held by
//   another program) is kept in memory, where later reads see it, and written
//   again with the next change; the write-failure listener hears the reason.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/manager/parsed_memo.h"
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

  // Where copies of damaged values go (DIR/damaged); without a folder the
  // damaged text is written into the log instead.
  void setDataFolder(const std::filesystem::path& dir);
  // Hears the fault and its short reason (no file name) when the store
  // refuses a write; once per run of failures, again after a write went
  // through.
  using WriteFailureListener = std::function<void(StoreFault fault, const std::string& reason)>;
  void setWriteFailureListener(WriteFailureListener listener);
  // True while changes wait in memory for the store to take them.
  bool hasUnsavedChanges() const;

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

  // Characters, each stored under a key equal to its name. A save stores the
  // record, its list entry and the counter together, or throws StoreError
  // and changes nothing.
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
  // The stored background name alone (also when no character is placed).
  std::optional<std::string> fondoEscena();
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

  // The editor's categories that keep their item and colour when a random
  // look is rolled.
  std::vector<std::string> randomLocks();
  // Locks `category` or lets it go again; true when it is locked now.
  bool switchRandomLock(const std::string& category);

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
  // What a key holds: nothing, a value, or a value the reader cannot use.
  enum class Found { Absent, Value, Unusable };
  struct Shared;

  // Runs `body` as one store transaction; its writes go to the store at its
  // end, with any changes still waiting from failed writes. When the store
  // refuses, the changes wait in memory, or are dropped and the StoreError
  // thrown (a save the player asked for, which says so itself).
  enum class OnFailure { KeepInMemory, Throw };
  void transact(const std::function<void()>& body, OnFailure onFailure = OnFailure::KeepInMemory);
  // The key's newest value: this transaction's, a waiting one, or the store's.
  Found lookup(const std::string& key, std::optional<StoreValue>& out);
  void put(const std::string& key, std::optional<StoreValue> value);
  // lookup(), storing `fallback` first when the key is absent.
  Found lookupOrStore(const std::string& key, const StoreValue& fallback, std::optional<StoreValue>& out);
  // Logs a stored value that cannot be used and remembers the key.
  void damagedValue(const std::string& key, const std::string& reason);
  void keepDamagedCopy(const std::string& key);
  // The stored text of an XML key in `value`; null, with `found` saying why,
  // when the key is absent or holds an integer (damage).
  const std::string* storedXml(const std::string& key, std::optional<StoreValue>& value, Found& found,
                               bool throwOnDamage);
  // With a memo, a text read before is not parsed again, and one parsed is
  // remembered.
  template <typename T>
  Found readXmlInto(const std::string& key, T& out, bool throwOnDamage = false, ParsedMemo<T>* memo = nullptr);
  template <typename T>
  Found parseXml(const std::string& key, const std::string& text, T& out, bool throwOnDamage);
  // The key's value as the memo holds it, read afresh first unless the memo
  // holds the stored text; null when the key is absent or damaged.
  template <typename T>
  typename ParsedMemo<T>::Held* readRemembered(const std::string& key, ParsedMemo<T>& memo);

  // Reader pattern helpers: the stored value, or the default stored first.
  int readNativeInt(const std::string& key, int fallback);
  std::string readPlainText(const std::string& key, const std::string& fallback);
  template <typename T>
  T readXml(const std::string& key, const T& fallback);
  template <typename T>
  std::optional<T> readXmlIfPresent(const std::string& key);
  // With a memo, the text written is remembered with the value.
  template <typename T>
  void writeXml(const std::string& key, const T& value, ParsedMemo<T>* memo = nullptr);
  ParsedMemo<std::vector<ItemIndividual>>& catalogMemo();
  void writeCatalog(const std::vector<ItemIndividual>& items);
  void writeRememberedCatalog(const ParsedMemo<std::vector<ItemIndividual>>::Held& held);

  SaveStore* store_;
  // Shared by copies of this manager.
  std::shared_ptr<Shared> shared_;
};

}  // namespace lf
