/*
 * Reads and writes the game's saved values by key, grouping changes into store transactions.
 * Operations run a body inside transact; their changes collect in a batch that is written when the
 * outermost body ends. Reads go through lookup, which sees the running batch first, then changes
 * the store refused earlier, then the store itself. A value that cannot be used is marked by
 * damagedValue, and keepDamagedCopy puts it aside before the key is overwritten. This state lives
 * in Shared, which copies of a manager hold in common.
 */
#include "data/manager/manejador_datos.h"

#include <algorithm>
#include <ctime>

#include "data/manager/stored_values.h"
#include "data/names/file_safe.h"
#include "platform/services/durable_file.h"
#include "platform/services/log.h"

namespace lf {
namespace {

// Not owned: the constructor sets it when it is null, and the destructor of that same manager
// clears it.
ManejadorDatos* registered = nullptr;

using Changes = std::map<std::string, std::optional<StoreValue>, std::less<>>;

// A key as a file name: separators, control characters and a leading dot
// become "_" (character names are checked, but a stored list may hold anything).
std::string today() {
  // Gives the local date, for example "2024-03-09". The ten characters and the terminator fit the
  // buffer of 16.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::string printable(const StoreValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

}  // namespace

// State that must be common to copies of a manager: if each copy had its own waiting changes, one
// could read an old value from the store while another held the newer one.
struct ManejadorDatos::Shared {
  // Changes the store refused, newest per key, written again with the next change.
  Changes waiting;
  // The running transaction's changes, while one runs.
  Changes* batch = nullptr;
  // Keys read as damaged whose stored text has not been copied aside yet.
  std::set<std::string, std::less<>> damaged;
  // While this is empty, damaged values are written to the log instead of to files.
  std::filesystem::path dataFolder;
  WriteFailureListener onWriteFailure;
  // True from the first refused write that was kept in memory until a transaction succeeds; it
  // limits the listener to one call per run of failures.
  bool failing = false;
  ParsedMemo<std::vector<ItemIndividual>> catalog;
};

ManejadorDatos::ManejadorDatos(SaveStore& store)
    : keyRegalosDesbloqueados("RegalosDesbloqueados"),
      keyMundos("Mundos"),
      keyNombreMundoActual("NombreMundoActual"),
      keyMaximoNivelMerge("MaximoNivelMergeDesbloqueado"),
      keyCargasParaSpawn("CargasDisponiblesParaSpawn"),
      keyGuardarJuego("GuardarJuego"),
      store_(&store),
      shared_(std::make_shared<Shared>()) {
  // Only the first manager registers, so those made later leave Instance() as it is.
  if (registered == nullptr) registered = this;
}

// The delegated constructor makes a fresh Shared, which is then replaced by the other manager's,
// so both see the same batch, waiting changes and damaged keys.
ManejadorDatos::ManejadorDatos(const ManejadorDatos& other) : ManejadorDatos(*other.store_) {
  shared_ = other.shared_;
}

ManejadorDatos::~ManejadorDatos() {
  // The test keeps the end of an unregistered copy from clearing the registration of a manager
  // still in use.
  if (registered == this) registered = nullptr;
}

ManejadorDatos& ManejadorDatos::Instance() {
  if (registered == nullptr) throw std::logic_error("the data manager was used before the game made one");
  return *registered;
}

bool ManejadorDatos::HasInstance() { return registered != nullptr; }

void ManejadorDatos::setDataFolder(const std::filesystem::path& dir) { shared_->dataFolder = dir; }

void ManejadorDatos::setWriteFailureListener(WriteFailureListener listener) {
  shared_->onWriteFailure = std::move(listener);
}

ParsedMemo<std::vector<ItemIndividual>>& ManejadorDatos::catalogMemo() { return shared_->catalog; }

bool ManejadorDatos::hasUnsavedChanges() const { return !shared_->waiting.empty(); }

// Store transactions and faults.

void ManejadorDatos::transact(const std::function<void()>& body, OnFailure onFailure) {
  Shared& s = *shared_;
  // A nested call joins the running transaction: its changes land in the outer batch, and the
  // outermost call's onFailure decides what a refusal means. This is what lets guardar combine
  // three operations into one write.
  if (s.batch) {
    body();
    return;
  }
  Changes batch;
  s.batch = &batch;
  // Tells a store that would not start from one that failed later. Once the body has run, the
  // batch already holds its changes, and a second run would read them back and apply them twice: a
  // counter of 5 would become 7, not 6.
  bool ran = false;
  std::optional<StoreError> failure;
  try {
    store_->transaction([&] {
      ran = true;
      body();
      // This batch's changes, and those still waiting that it does not
      // replace (a value may be the whole catalogue: none is copied).
      auto write = [&](const std::string& key, const std::optional<StoreValue>& value) {
        // The old value is copied inside the transaction and before the overwrite. If the copy
        // fails, the StoreError ends the transaction, so the damaged text is not lost.
        if (s.damaged.count(key) != 0) keepDamagedCopy(key);
        if (value) {
          store_->set(key, *value);
        } else {
          store_->remove(key);
        }
      };
      // Earlier refused changes go along with this batch. A key present in both is skipped here,
      // since the batch holds the newer value.
      for (const auto& [key, value] : s.waiting) {
        if (batch.count(key) == 0) write(key, value);
      }
      for (const auto& [key, value] : batch) write(key, value);
    });
  } catch (const StoreError& error) {
    failure = error;
    // The store would not even start: the change is made in memory only.
    if (!ran && onFailure == OnFailure::KeepInMemory) {
      try {
        // The batch pointer is still set, so put works as usual; the changes collected here move
        // to the waiting ones below.
        body();
      } catch (...) {
        s.batch = nullptr;
        throw;
      }
    }
  } catch (...) {
    // Any other exception drops the batch and passes on. The pointer must be cleared first,
    // because it points at a local variable of this call.
    s.batch = nullptr;
    throw;
  }
  s.batch = nullptr;
  if (!failure) {
    if (s.failing) log::info("the save store takes writes again; every change is saved");
    // Cleared only after the transaction has succeeded; had it been done during the writes, a
    // refused transaction would lose these changes.
    s.waiting.clear();
    s.failing = false;
    return;
  }
  // The batch is dropped here, while changes waiting from earlier calls stay for the next attempt.
  if (onFailure == OnFailure::Throw) throw *failure;
  // Newer values replace older waiting ones, so each key waits with one value. An empty optional
  // waits too, as a removal.
  for (auto& [key, value] : batch) s.waiting.insert_or_assign(key, std::move(value));
  log::warn("cannot save: ", failure->what(), "; ", s.waiting.size(),
            " changed value(s) are kept in memory and written with the next change");
  bool first = !s.failing;
  s.failing = true;  // before the listener, which may itself read and write
  if (first && s.onWriteFailure) s.onWriteFailure(failure->fault(), failure->reason());
}

ManejadorDatos::Found ManejadorDatos::lookup(const std::string& key, std::optional<StoreValue>& out) {
  const Shared& s = *shared_;
  // The cast gives both list elements the same type, which the braced list needs. The batch comes
  // before the waiting changes because it is newer.
  for (const Changes* changes : {static_cast<const Changes*>(s.batch), &s.waiting}) {
    if (!changes) continue;
    if (auto found = changes->find(key); found != changes->end()) {
      // An entry without a value is a pending removal. It ends the search as Absent, so the
      // store's old value does not show through.
      out = found->second;
      return out ? Found::Value : Found::Absent;
    }
  }
  try {
    // A failed read gives Unusable, not Absent, so callers do not take the key for missing and
    // store a default over it.
    out = store_->get(key);
  } catch (const StoreError& error) {
    log::warn("cannot read the stored key \"", key, "\": ", error.what(), "; the game uses its default");
    return Found::Unusable;
  }
  return out ? Found::Value : Found::Absent;
}

const std::string* ManejadorDatos::storedXml(const std::string& key, std::optional<StoreValue>& value, Found& found,
                                             bool throwOnDamage) {
  // The returned pointer points into `value`, so the caller must keep that object alive and
  // unchanged while it uses the text.
  found = lookup(key, value);
  if (found != Found::Value) return nullptr;
  if (const auto* text = std::get_if<std::string>(&*value)) return text;
  damagedValue(key, "holds an integer, not an XML text");
  if (throwOnDamage) throw StoreError("key \"" + key + "\" holds an integer, not a text");
  found = Found::Unusable;
  return nullptr;
}

void ManejadorDatos::put(const std::string& key, std::optional<StoreValue> value) {
  // Outside a transaction this makes one of its own; inside, it adds to the running batch. Moving
  // the value is sound because transact runs the body once, in the store's transaction or in
  // memory if that never began.
  transact([&] { shared_->batch->insert_or_assign(key, std::move(value)); });
}

void ManejadorDatos::damagedValue(const std::string& key, const std::string& reason) {
  // insert reports whether the key is new to the set, so repeated reads of a damaged key log one
  // warning until its value has been put aside.
  if (shared_->damaged.insert(key).second) {
    log::warn("the stored key \"", key, "\" cannot be read: ", reason,
              "; the game uses its default and keeps the stored text");
  }
}

// Copies the damaged stored text of `key` aside before it is overwritten.
// Throws StoreError when the copy cannot be made, so the write waits.
void ManejadorDatos::keepDamagedCopy(const std::string& key) {
  Shared& s = *shared_;
  // Reads the store directly, because the batch and the waiting changes hold new values and the
  // one to keep is the old one.
  auto stored = store_->get(key);
  // With nothing stored there is nothing to keep, and the mark is removed.
  if (!stored) {
    s.damaged.erase(key);
    return;
  }
  if (s.dataFolder.empty()) {
    log::warn("the damaged stored key \"", key, "\" is overwritten; its old value was: ", printable(*stored));
    s.damaged.erase(key);
    return;
  }
  auto folder = s.dataFolder / "damaged";
  std::error_code ec;
  // The error is not tested here; without the folder, the write below fails and reports the
  // reason.
  std::filesystem::create_directories(folder, ec);
  std::string base = fileSafeName(key) + "-" + today();
  auto file = folder / (base + ".txt");
  // Earlier copies are not overwritten: a second copy of the same key on one day gets "-2" before
  // ".txt", a third "-3".
  for (int n = 2; std::filesystem::exists(file, ec); ++n) file = folder / (base + "-" + std::to_string(n) + ".txt");
  if (std::string why; !writeFileDurably(file, printable(*stored), &why))
    throw StoreError("the damaged value of \"" + key + "\" cannot be copied to " + file.string() + " (" + why + ")",
                     StoreFault::Other, "a copy of a damaged value cannot be made");
  log::warn("the damaged stored key \"", key, "\" is overwritten; its old text is kept in ", file.string());
  // Reached only once the copy is written, so after a failed copy the key stays marked and the
  // next write tries again.
  s.damaged.erase(key);
}

ManejadorDatos::Found ManejadorDatos::lookupOrStore(const std::string& key, const StoreValue& fallback,
                                                    std::optional<StoreValue>& out) {
  Found found = lookup(key, out);
  // An existing value returns at once, without opening a transaction.
  if (found != Found::Absent) return found;
  // Looked at again inside the write, so a value another writer stored
  // meanwhile is not replaced by the default.
  transact([&] {
    found = lookup(key, out);
    if (found == Found::Absent) put(key, fallback);
  });
  // Absent here means the default was just put, so `out` holds a value for both Absent and Value.
  // Callers therefore need to test only for Unusable before they read it.
  if (found == Found::Absent) out = fallback;
  return found;
}

int ManejadorDatos::readNativeInt(const std::string& key, int fallback) {
  std::optional<StoreValue> value;
  if (lookupOrStore(key, StoreValue(fallback), value) == Found::Unusable) return fallback;
  if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
  // The fallback is returned but not stored, so the unreadable value stays in place until
  // something writes the key.
  damagedValue(key, "holds a text, not an integer");
  return fallback;
}

std::string ManejadorDatos::readPlainText(const std::string& key, const std::string& fallback) {
  std::optional<StoreValue> value;
  if (lookupOrStore(key, StoreValue(fallback), value) == Found::Unusable) return fallback;
  if (auto* text = std::get_if<std::string>(&*value)) return std::move(*text);
  damagedValue(key, "holds an integer, not a text");
  return fallback;
}

// Coins and timers.

int ManejadorDatos::obtenerMondeas() { return readNativeInt("Monedas", 100); }

void ManejadorDatos::actualizarMondeas(int cantidad) {
  // A first write stores 0, not the amount: the coins start from the reader's default.
  transact([&] {
    std::optional<StoreValue> value;
    put("Monedas", StoreValue(lookup("Monedas", value) == Found::Absent ? 0 : cantidad));
  });
}

std::string ManejadorDatos::obtenerCofre() { return readPlainText("Chest_Controller", "0"); }
void ManejadorDatos::actualizarCofre(const std::string& tm) { put("Chest_Controller", StoreValue(tm)); }
std::string ManejadorDatos::obtenerTiempoEspera() { return readPlainText("Tiempo_Espera", "0"); }
void ManejadorDatos::actualizarTiempoEspera(const std::string& tm) { put("Tiempo_Espera", StoreValue(tm)); }
std::string ManejadorDatos::obtenerTiempoEsperaItemDiario() { return readPlainText("Tiempo_EsperaDiario", "0"); }
void ManejadorDatos::actualizarTiempoEsperaItemDiario(const std::string& tm) {
  put("Tiempo_EsperaDiario", StoreValue(tm));
}

int ManejadorDatos::obtenerAnuncios() { return readNativeInt("anuncios__disponibles", 0); }

void ManejadorDatos::actualizarAnuncios() {
  transact([&] {
    std::optional<StoreValue> value;
    Found found = lookup("anuncios__disponibles", value);
    // `watched` points into `value` and is null for an absent, unreadable or text value. Those
    // cases store 1, so the present call is counted; a stored 4 becomes 5.
    const auto* watched = found == Found::Value ? std::get_if<std::int32_t>(&*value) : nullptr;
    if (found == Found::Value && !watched) damagedValue("anuncios__disponibles", "holds a text, not an integer");
    put("anuncios__disponibles", StoreValue(watched ? addClamped(*watched, 1) : 1));
  });
}

void ManejadorDatos::resetearAnuncios() { put("anuncios__disponibles", StoreValue(0)); }

// Characters.

void ManejadorDatos::guardar(const Personaje& p, const std::string& nombre) {
  // The three steps join one transaction, so the record, list and counter are written together.
  // With OnFailure::Throw a refused save does not wait in memory, and the caller hears of it. The
  // counter rises on saves of an existing name too.
  transact(
      [&] {
        aumentarContador();
        writeXml(nombre, p);
        agregarpersonajes(nombre);
      },
      OnFailure::Throw);
}

void ManejadorDatos::agregarpersonajes(const std::string& nombre) {
  transact([&] {
    std::vector<std::string> names;
    if (readXmlInto("personajes", names) == Found::Unusable) {
      // A damaged list is not replaced by a list of one: the saved
      // characters it names would drop out of the library.
      log::warn("the character \"", nombre, "\" is not added to the damaged stored list \"personajes\"");
      return;
    }
    // Saving a known name again keeps its place in the list, so the list is in order of first
    // saving and holds no second entry from here.
    if (std::find(names.begin(), names.end(), nombre) == names.end()) names.push_back(nombre);
    writeXml("personajes", names);
  });
}

void ManejadorDatos::borrar(const std::string& nombre) {
  transact([&] {
    std::optional<StoreValue> value;
    if (lookup(nombre, value) == Found::Value) {
      // Done before the removal is queued: if the copy cannot be made, the exception leaves the
      // body and the record is not removed.
      if (shared_->damaged.count(nombre) != 0) keepDamagedCopy(nombre);
      put(nombre, std::nullopt);
    }
    // An absent or unreadable list gives no value and is left as it is.
    if (auto names = readXmlIfPresent<std::vector<std::string>>("personajes")) {
      auto found = std::find(names->begin(), names->end(), nombre);
      if (found != names->end()) names->erase(found);
      writeXml("personajes", *names);
    }
  });
}

std::optional<Personaje> ManejadorDatos::Cargar(const std::string& nombre) {
  Personaje record;
  // Passing true makes a damaged record throw instead of looking like a missing one, so a caller
  // can tell the two apart.
  if (readXmlInto(nombre, record, true) == Found::Value) return record;
  return std::nullopt;
}

std::vector<std::string> ManejadorDatos::ObtenerPersonajes() {
  return readXml("personajes", std::vector<std::string>{});
}

std::optional<Personaje> ManejadorDatos::ObtenerUltimoPersonaje() {
  auto names = readXmlIfPresent<std::vector<std::string>>("personajes");
  if (!names || names->empty()) return std::nullopt;
  // The last list entry is the character added most recently, not the one saved most recently,
  // because a repeated save does not move its name.
  return Cargar(names->back());
}

void ManejadorDatos::aumentarContador() {
  transact([&] {
    int count = 0;
    // A damaged counter starts again, as an absent one does.
    bool counted = readXmlInto("n_personajes_creados", count) == Found::Value;
    // An absent counter becomes 0, not 1, so five saves on a store without one leave 0, 1, 2, 3
    // and 4.
    writeXml("n_personajes_creados", counted ? addClamped(count, 1) : 0);
  });
}

int ManejadorDatos::obtenerContador() { return readXml("n_personajes_creados", 0); }

bool ManejadorDatos::mostrarParaEnviarReview() {
  // An absent or damaged flag counts as wanted, and it is read without storing a default. The
  // counter must then be at least 4.
  bool wanted = readXmlIfPresent<bool>("mostrarReview").value_or(true);
  return wanted && obtenerContador() > 3;
}

void ManejadorDatos::NpMostrarEnviarReview() { writeXml("mostrarReview", false); }

// Scene.

void ManejadorDatos::guardarPersonajes(const Personajes& personajes) {
  // Names and positions are stored as two parallel lists, so entry i of one belongs to entry i of
  // the other. Both are written in one transaction to keep them in step.
  std::vector<std::string> names;
  std::vector<Vector3> places;
  if (personajes.PersonajesLista) {
    for (const auto& [name, place] : *personajes.PersonajesLista) {
      names.push_back(name);
      places.push_back(place);
    }
  }
  transact([&] {
    writeXml("personajesString_escena", names);
    writeXml("personajesVector3_escena", places);
    // A scene without a background stores an empty text, so an older background does not remain.
    // The floor has its own key and is not written here.
    writeXml("fondo_escena", personajes.Fondo.value_or(std::string()));
  });
}

std::optional<Personajes> ManejadorDatos::CargarPersonajes() {
  auto names = readXmlIfPresent<std::vector<std::string>>("personajesString_escena");
  // Without a name list there is no scene at all, while an empty list still gives a scene with a
  // background and floor.
  if (!names) return std::nullopt;
  auto places = readXmlIfPresent<std::vector<Vector3>>("personajesVector3_escena").value_or(std::vector<Vector3>{});
  // Three names with two positions throw, as indexing would run past the end. Surplus positions
  // are accepted and ignored.
  if (places.size() < names->size()) {
    throw DataError("stored scene: " + std::to_string(names->size()) + " character names but " +
                    std::to_string(places.size()) + " positions");
  }
  Personajes scene;
  scene.PersonajesLista.emplace();
  for (std::size_t i = 0; i < names->size(); ++i) {
    const auto& name = (*names)[i];
    auto& placed = *scene.PersonajesLista;
    // The names are compared with those already placed, so a name stored twice is refused instead
    // of giving two entries for one character.
    bool seen = std::any_of(placed.begin(), placed.end(), [&](const auto& entry) { return entry.first == name; });
    if (seen) throw DataError("stored scene: the character \"" + name + "\" is placed twice");
    placed.emplace_back(name, places[i]);
  }
  scene.Fondo = readXmlIfPresent<std::string>("fondo_escena");
  scene.Piso = readXmlIfPresent<std::string>("PISO_escena_").value_or(std::string());
  return scene;
}

void ManejadorDatos::guardarPisoEscena(const std::string& nombre) { writeXml("PISO_escena_", nombre); }
void ManejadorDatos::guardarFondoEscena(const std::string& nombre) { writeXml("fondo_escena", nombre); }
std::optional<std::string> ManejadorDatos::fondoEscena() { return readXmlIfPresent<std::string>("fondo_escena"); }
void ManejadorDatos::guardarDrags(const std::vector<Sticker>& draglist) { writeXml("drags_escena", draglist); }

std::optional<std::vector<Sticker>> ManejadorDatos::cargarDraggables() {
  return readXmlIfPresent<std::vector<Sticker>>("drags_escena");
}

// Pictures and colours.

int ManejadorDatos::ObtenerIndiceFotos() { return readXml("fotosPersonajes", 0); }
void ManejadorDatos::aumentarIndiceFotos(int nuevo) { writeXml("fotosPersonajes", nuevo); }

std::vector<Color> ManejadorDatos::ObtenerColores() { return readXml("Colores_addded_new", std::vector<Color>{}); }

void ManejadorDatos::guardarColor(const Color& col) {
  // Reading inside the transaction keeps the read and the write together; a colour already in the
  // list is added again.
  transact([&] {
    auto colours = ObtenerColores();
    colours.push_back(col);
    writeXml("Colores_addded_new", colours);
  });
}

void ManejadorDatos::borrarColor(const Color& col) {
  transact([&] {
    auto colours = ObtenerColores();
    // All four components must be exactly equal. Only the first match goes, so a colour stored
    // twice remains once.
    auto found = std::find_if(colours.begin(), colours.end(), [&](const Color& c) {
      return c.r == col.r && c.g == col.g && c.b == col.b && c.a == col.a;
    });
    if (found != colours.end()) colours.erase(found);
    writeXml("Colores_addded_new", colours);
  });
}

std::vector<std::string> ManejadorDatos::randomLocks() { return readXml("random_locks", std::vector<std::string>{}); }

bool ManejadorDatos::switchRandomLock(const std::string& category) {
  bool locked = false;
  transact([&] {
    auto locks = randomLocks();
    // erase returns how many entries it removed: 0 means the category was not locked, so it is
    // added now. Otherwise all its entries are gone and it is unlocked.
    locked = std::erase(locks, category) == 0;
    if (locked) locks.push_back(category);
    writeXml("random_locks", locks);
  });
  // The body has run even if the store refused, and the change then waits in memory, so the result
  // agrees with what randomLocks returns next.
  return locked;
}

// Settings and first-run flags.

void ManejadorDatos::establecerIDIOMA(int idioma) { writeXml("ESTA_BLECER_IDIOMA", idioma); }
int ManejadorDatos::obtenerIdioma() { return readXml("ESTA_BLECER_IDIOMA", 0); }
void ManejadorDatos::establecersonido(int sonido) { put("ESTA_BLECER_SONIDO", StoreValue(sonido)); }
int ManejadorDatos::obtenerSonido() { return readNativeInt("ESTA_BLECER_SONIDO", 0); }
void ManejadorDatos::establecerMusica(int musica) { put("ESTA_BLECER_MUSICA", StoreValue(musica)); }
int ManejadorDatos::obtenerMusica() { return readNativeInt("ESTA_BLECER_MUSICA", 0); }
bool ManejadorDatos::mostrarTutorial() { return readXml("mostrarTutorial", true); }
void ManejadorDatos::noMostrarTutorial() { writeXml("mostrarTutorial", false); }

// Minigames.

std::string ManejadorDatos::ObtenerNombreMundoActual() { return readPlainText(keyNombreMundoActual, "PastelGoth"); }
void ManejadorDatos::EstablecerNombreMundoActual(const std::string& nombre) {
  put(keyNombreMundoActual, StoreValue(nombre));
}

int ManejadorDatos::ObtenerMaximoNivelMergeDesbloqueado() { return readNativeInt(keyMaximoNivelMerge, 0); }
void ManejadorDatos::SumarUnoMaximoNivelMergeDesbloqueado() {
  // The reader's own transaction joins this one. On a fresh store it puts 0 in the batch, and this
  // put replaces it with 1.
  transact([&] { put(keyMaximoNivelMerge, StoreValue(addClamped(ObtenerMaximoNivelMergeDesbloqueado(), 1))); });
}

int ManejadorDatos::ObtenerCargasDisponiblesParaSpawn() { return readNativeInt(keyCargasParaSpawn, 10); }
void ManejadorDatos::ActualizarCargasDisponiblesParaSpawn(int cantidad) {
  // `cantidad` is added to the stored charges, not stored in their place: with no key yet, -3
  // gives 10 - 3 = 7.
  transact([&] { put(keyCargasParaSpawn, StoreValue(addClamped(ObtenerCargasDisponiblesParaSpawn(), cantidad))); });
}

void ManejadorDatos::GuardarJuego(const std::vector<GatoMerge>& gatos) { writeXml(keyGuardarJuego, gatos); }
std::vector<GatoMerge> ManejadorDatos::CargarJuegoMerge() {
  // An absent or damaged game loads as an empty board, and no default is stored for it.
  return readXmlIfPresent<std::vector<GatoMerge>>(keyGuardarJuego).value_or(std::vector<GatoMerge>{});
}

}  // namespace lf
