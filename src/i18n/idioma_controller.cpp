#include "i18n/idioma_controller.h"

#include <algorithm>

#include "data/manager/manejador_datos.h"
#include "platform/services/log.h"

namespace lf {
namespace {

// Writes table[j + first] into texts[j] for every j both have, skipping `keep`.
template <std::size_t N>
void write(const std::vector<Ref<Text>>& texts, const std::array<std::string, N>& table, std::size_t first = 0,
           std::initializer_list<std::size_t> keep = {}) {
  for (std::size_t j = 0; j < texts.size() && j + first < N; ++j) {
    if (std::find(keep.begin(), keep.end(), j) != keep.end()) continue;
    if (Text* text = texts[j].get()) text->setText(table[j + first]);
  }
}

// The language a stored number shows: English for a number the game never
// stores (a damaged save); the stored value itself is left as it is.
int shownLanguage(int stored) { return stored >= 0 && stored < kLanguageCount ? stored : INGLES; }

}  // namespace

void IdiomaController::describe(TypeBuilder<IdiomaController>& t) {
  t.field("textosBotones", &IdiomaController::textosBotones)
      .field("textoSettings", &IdiomaController::textoSettings)
      .field("textoTermsorService", &IdiomaController::textoTermsorService)
      .field("textosBotonesMain", &IdiomaController::textosBotonesMain)
      .field("textosTienda", &IdiomaController::textosTienda)
      .required("idiomaDropDown", &IdiomaController::idiomaDropDown)
      .field("otrosIdiomaDropDown", &IdiomaController::otrosIdiomaDropDown);
  t.operation("cambiarIdioma", &IdiomaController::cambiarIdioma).operation("setIdioma", &IdiomaController::setIdioma);
}

IdiomaController* IdiomaController::instance() {
  if (IdiomaController* registered = Instance()) return registered;
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findBehaviour<IdiomaController>() : nullptr;
}

// The record is built as soon as the controller exists, so controllers that
// start before it already read texts of the right language.
void IdiomaController::awake() {
  if (!claimInstance()) return;
  idiomaActual = IDIOMA(shownLanguage(ManejadorDatos::Instance().obtenerIdioma()));
  applyLayoutDirection(engine(), idiomaActual);
}

void IdiomaController::start() {
  std::vector<Ref<Dropdown>> lists = otrosIdiomaDropDown;
  lists.insert(lists.begin(), idiomaDropDown);
  for (const Ref<Dropdown>& list : lists) {
    Dropdown* dropdown = list.get();
    if (!dropdown) continue;
    if (dropdown->options.empty()) {
      for (const auto& language : languages()) dropdown->options.push_back({std::string(language.name), nullptr});
    }
    dropdown->setValue(idiomaActual.idioma, false);
  }
  applyLabels();
}

void IdiomaController::cambiarIdioma(int idioma) {
  if (idioma < 0 || idioma >= kLanguageCount) {
    log::error("cambiarIdioma: ", idioma, " is not a language number (0-6); nothing changes");
    return;
  }
  ManejadorDatos::Instance().establecerIDIOMA(idioma);
  idiomaActual = IDIOMA(idioma);
  applyLayoutDirection(engine(), idiomaActual);
  // Every list shows the language picked in any of them.
  for (const Ref<Dropdown>& list : otrosIdiomaDropDown)
    if (Dropdown* dropdown = list.get(); dropdown && dropdown->value != idioma) dropdown->setValue(idioma, false);
  if (Dropdown* dropdown = idiomaDropDown.get(); dropdown && dropdown->value != idioma)
    dropdown->setValue(idioma, false);
  applyLabels();
}

void IdiomaController::applyLabels() {
  write(textosBotones, idiomaActual.DATOS_DE_LAYOUT_EDITOR, 0, {3, 4});
  write(textoSettings, idiomaActual.DATOS_DE_CONFIGURACION);
  write(textosBotonesMain, idiomaActual.DATOS_MENU);
  write(textosTienda, idiomaActual.DATOS_TIENDA, 1);
  write(textoTermsorService, idiomaActual.TERMS_OF_SERVICE);
  languageApplied.emit();
}

void applyLayoutDirection(Engine& engine, const IDIOMA& record) {
  int shown = shownLanguage(record.idioma);
  engine.setLayoutMirrored(languages()[shown].rightToLeft);
}

void registerI18nBehaviours() { registerBehaviour<IdiomaController>(); }

}  // namespace lf
