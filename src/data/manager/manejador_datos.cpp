#include "data/manager/manejador_datos.h"

#include <algorithm>

#include "data/manager/stored_values.h"

namespace lf {
namespace {

ManejadorDatos* registered = nullptr;

}  // namespace

ManejadorDatos::ManejadorDatos(SaveStore& store)
    : keyRegalosDesbloqueados("RegalosDesbloqueados"),
      keyMundos("Mundos"),
      keyNombreMundoActual("NombreMundoActual"),
      keyMaximoNivelMerge("MaximoNivelMergeDesbloqueado"),
      keyCargasParaSpawn("CargasDisponiblesParaSpawn"),
      keyGuardarJuego("GuardarJuego"),
      store_(&store) {
  if (registered == nullptr) registered = this;
}

ManejadorDatos::ManejadorDatos(const ManejadorDatos& other) : ManejadorDatos(*other.store_) {}

ManejadorDatos::~ManejadorDatos() {
  if (registered == this) registered = nullptr;
}

ManejadorDatos& ManejadorDatos::Instance() {
  if (registered == nullptr) throw std::logic_error("the data manager was used before the game made one");
  return *registered;
}

bool ManejadorDatos::HasInstance() { return registered != nullptr; }

int ManejadorDatos::readNativeInt(const std::string& key, int fallback) {
  if (auto value = store_->getInt(key)) return *value;
  store_->setInt(key, fallback);
  return fallback;
}

std::string ManejadorDatos::readPlainText(const std::string& key, const std::string& fallback) {
  if (auto value = store_->getText(key)) return std::move(*value);
  store_->setText(key, fallback);
  return fallback;
}

// Coins and timers.

int ManejadorDatos::obtenerMondeas() { return readNativeInt("Monedas", 100); }

void ManejadorDatos::actualizarMondeas(int cantidad) {
  // A first write stores 0, not the amount: the coins start from the reader's default.
  store_->setInt("Monedas", store_->has("Monedas") ? cantidad : 0);
}

std::string ManejadorDatos::obtenerCofre() { return readPlainText("Chest_Controller", "0"); }
void ManejadorDatos::actualizarCofre(const std::string& tm) { store_->setText("Chest_Controller", tm); }
std::string ManejadorDatos::obtenerTiempoEspera() { return readPlainText("Tiempo_Espera", "0"); }
void ManejadorDatos::actualizarTiempoEspera(const std::string& tm) { store_->setText("Tiempo_Espera", tm); }
std::string ManejadorDatos::obtenerTiempoEsperaItemDiario() { return readPlainText("Tiempo_EsperaDiario", "0"); }
void ManejadorDatos::actualizarTiempoEsperaItemDiario(const std::string& tm) {
  store_->setText("Tiempo_EsperaDiario", tm);
}

int ManejadorDatos::obtenerAnuncios() { return readNativeInt("anuncios__disponibles", 0); }

void ManejadorDatos::actualizarAnuncios() {
  auto watched = store_->getInt("anuncios__disponibles");
  store_->setInt("anuncios__disponibles", watched ? addClamped(*watched, 1) : 1);
}

void ManejadorDatos::resetearAnuncios() { store_->setInt("anuncios__disponibles", 0); }

// Characters.

void ManejadorDatos::guardar(const Personaje& p, const std::string& nombre) {
  aumentarContador();
  writeXml(nombre, p);
  agregarpersonajes(nombre);
}

void ManejadorDatos::agregarpersonajes(const std::string& nombre) {
  auto names = readXmlIfPresent<std::vector<std::string>>("personajes").value_or(std::vector<std::string>{});
  if (std::find(names.begin(), names.end(), nombre) == names.end()) names.push_back(nombre);
  writeXml("personajes", names);
}

void ManejadorDatos::borrar(const std::string& nombre) {
  if (store_->has(nombre)) store_->remove(nombre);
  if (auto names = readXmlIfPresent<std::vector<std::string>>("personajes")) {
    auto found = std::find(names->begin(), names->end(), nombre);
    if (found != names->end()) names->erase(found);
    writeXml("personajes", *names);
  }
}

std::optional<Personaje> ManejadorDatos::Cargar(const std::string& nombre) {
  return readXmlIfPresent<Personaje>(nombre);
}

std::vector<std::string> ManejadorDatos::ObtenerPersonajes() {
  return readXml("personajes", std::vector<std::string>{});
}

std::optional<Personaje> ManejadorDatos::ObtenerUltimoPersonaje() {
  auto names = readXmlIfPresent<std::vector<std::string>>("personajes");
  if (!names || names->empty()) return std::nullopt;
  return Cargar(names->back());
}

void ManejadorDatos::aumentarContador() {
  auto count = readXmlIfPresent<int>("n_personajes_creados");
  writeXml("n_personajes_creados", count ? addClamped(*count, 1) : 0);
}

int ManejadorDatos::obtenerContador() { return readXml("n_personajes_creados", 0); }

bool ManejadorDatos::mostrarParaEnviarReview() {
  bool wanted = readXmlIfPresent<bool>("mostrarReview").value_or(true);
  return wanted && obtenerContador() > 3;
}

void ManejadorDatos::NpMostrarEnviarReview() { writeXml("mostrarReview", false); }

// Scene.

void ManejadorDatos::guardarPersonajes(const Personajes& personajes) {
  std::vector<std::string> names;
  std::vector<Vector3> places;
  if (personajes.PersonajesLista) {
    for (const auto& [name, place] : *personajes.PersonajesLista) {
      names.push_back(name);
      places.push_back(place);
    }
  }
  writeXml("personajesString_escena", names);
  writeXml("personajesVector3_escena", places);
  writeXml("fondo_escena", personajes.Fondo.value_or(std::string()));
}

std::optional<Personajes> ManejadorDatos::CargarPersonajes() {
  auto names = readXmlIfPresent<std::vector<std::string>>("personajesString_escena");
  if (!names) return std::nullopt;
  auto places = readXmlIfPresent<std::vector<Vector3>>("personajesVector3_escena").value_or(std::vector<Vector3>{});
  if (places.size() < names->size()) {
    throw DataError("stored scene: " + std::to_string(names->size()) + " character names but " +
                    std::to_string(places.size()) + " positions");
  }
  Personajes scene;
  scene.PersonajesLista.emplace();
  for (std::size_t i = 0; i < names->size(); ++i) {
    const auto& name = (*names)[i];
    auto& placed = *scene.PersonajesLista;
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
void ManejadorDatos::guardarDrags(const std::vector<Sticker>& draglist) { writeXml("drags_escena", draglist); }

std::optional<std::vector<Sticker>> ManejadorDatos::cargarDraggables() {
  return readXmlIfPresent<std::vector<Sticker>>("drags_escena");
}

// Pictures and colours.

int ManejadorDatos::ObtenerIndiceFotos() { return readXml("fotosPersonajes", 0); }
void ManejadorDatos::aumentarIndiceFotos(int nuevo) { writeXml("fotosPersonajes", nuevo); }

std::vector<Color> ManejadorDatos::ObtenerColores() { return readXml("Colores_addded_new", std::vector<Color>{}); }

void ManejadorDatos::guardarColor(const Color& col) {
  auto colours = ObtenerColores();
  colours.push_back(col);
  writeXml("Colores_addded_new", colours);
}

void ManejadorDatos::borrarColor(const Color& col) {
  auto colours = ObtenerColores();
  auto found = std::find_if(colours.begin(), colours.end(), [&](const Color& c) {
    return c.r == col.r && c.g == col.g && c.b == col.b && c.a == col.a;
  });
  if (found != colours.end()) colours.erase(found);
  writeXml("Colores_addded_new", colours);
}

// Settings and first-run flags.

void ManejadorDatos::establecerIDIOMA(int idioma) { writeXml("ESTA_BLECER_IDIOMA", idioma); }
int ManejadorDatos::obtenerIdioma() { return readXml("ESTA_BLECER_IDIOMA", 0); }
void ManejadorDatos::establecersonido(int sonido) { store_->setInt("ESTA_BLECER_SONIDO", sonido); }
int ManejadorDatos::obtenerSonido() { return readNativeInt("ESTA_BLECER_SONIDO", 0); }
void ManejadorDatos::establecerMusica(int musica) { store_->setInt("ESTA_BLECER_MUSICA", musica); }
int ManejadorDatos::obtenerMusica() { return readNativeInt("ESTA_BLECER_MUSICA", 0); }
bool ManejadorDatos::mostrarTutorial() { return readXml("mostrarTutorial", true); }
void ManejadorDatos::noMostrarTutorial() { writeXml("mostrarTutorial", false); }

// Minigames.

std::string ManejadorDatos::ObtenerNombreMundoActual() { return readPlainText(keyNombreMundoActual, "PastelGoth"); }
void ManejadorDatos::EstablecerNombreMundoActual(const std::string& nombre) {
  store_->setText(keyNombreMundoActual, nombre);
}

int ManejadorDatos::ObtenerMaximoNivelMergeDesbloqueado() { return readNativeInt(keyMaximoNivelMerge, 0); }
void ManejadorDatos::SumarUnoMaximoNivelMergeDesbloqueado() {
  store_->setInt(keyMaximoNivelMerge, addClamped(ObtenerMaximoNivelMergeDesbloqueado(), 1));
}

int ManejadorDatos::ObtenerCargasDisponiblesParaSpawn() { return readNativeInt(keyCargasParaSpawn, 10); }
void ManejadorDatos::ActualizarCargasDisponiblesParaSpawn(int cantidad) {
  store_->setInt(keyCargasParaSpawn, addClamped(ObtenerCargasDisponiblesParaSpawn(), cantidad));
}

void ManejadorDatos::GuardarJuego(const std::vector<GatoMerge>& gatos) { writeXml(keyGuardarJuego, gatos); }
std::vector<GatoMerge> ManejadorDatos::CargarJuegoMerge() {
  return readXmlIfPresent<std::vector<GatoMerge>>(keyGuardarJuego).value_or(std::vector<GatoMerge>{});
}

}  // namespace lf
