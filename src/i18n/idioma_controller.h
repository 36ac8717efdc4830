#pragma once
// Builds the language record for the stored language when the main scene
// starts, writes the scene's fixed labels in it, and rebuilds everything when
// the player picks another language from the drop-down.

#include <vector>

#include "i18n/idioma.h"
#include "platform/core/core.h"

namespace lf {

class IdiomaController : public SingleInstance<IdiomaController> {
  LF_BEHAVIOUR(IdiomaController)

 public:
  static void describe(TypeBuilder<IdiomaController>& t);

  // The registered controller, else the one on the scene object "IdiomaController".
  static IdiomaController* instance();

  // Language numbers (the drop-down's option indices).
  static constexpr int INGLES = lf::INGLES, ESPAÑOL = lf::ESPAÑOL, PORTUGUES = lf::PORTUGUES, ARABE = lf::ARABE,
                       CHINO = lf::CHINO, RUSO = lf::RUSO, JAPONES = lf::JAPONES;

  std::vector<Ref<Text>> textosBotones;        // DATOS_DE_LAYOUT_EDITOR by index (3 and 4 keep theirs)
  std::vector<Ref<Text>> textoSettings;        // DATOS_DE_CONFIGURACION
  std::vector<Ref<Text>> textoTermsorService;  // TERMS_OF_SERVICE 0 and 1
  std::vector<Ref<Text>> textosBotonesMain;    // DATOS_MENU
  std::vector<Ref<Text>> textosTienda;         // DATOS_TIENDA from entry 1 on
  IDIOMA idiomaActual;
  Ref<Dropdown> idiomaDropDown;
  // More language lists (the settings panel's), kept showing the same language.
  std::vector<Ref<Dropdown>> otrosIdiomaDropDown;
  // Told after every label took the language in use, so panels that write
  // their own texts (the tutorial) can follow a language switch.
  Signal<> languageApplied;

  // Stores `idioma`, rebuilds the record and applies the labels (bound to the drop-down).
  void cambiarIdioma(int idioma);
  const IDIOMA& obtenerIDIOMA() const { return idiomaActual; }
  void setIdioma(int) {}

  void awake() override;
  void start() override;

 private:
  void applyLabels();
};

// Mirrors the interface for a right-to-left language (Arabic) and puts it
// back for the others; every scene that shows a record's texts calls it.
void applyLayoutDirection(Engine& engine, const IDIOMA& record);

void registerI18nBehaviours();

}  // namespace lf
