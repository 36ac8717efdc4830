/*
 * Pages through the tutorial with counter as the single record of the current page. Texts are
 * cached per page by EstablecerIdiomatutorial(), and showPage() writes them and the dots, while
 * the arrow handlers swap the picture frames themselves. The stored first-run flag decides whether
 * the close button is available, and moving right onto the last page clears it.
 */
#include "shell/tutorial.h"

#include "data/manager/manejador_datos.h"
#include "i18n/idioma_controller.h"
#include "platform/services/log.h"

namespace lf {

void tutorial::describe(TypeBuilder<tutorial>& t) {
  t.required("titulo", &tutorial::titulo)
      .required("texto1", &tutorial::texto1)
      .required("texto2", &tutorial::texto2)
      .field("cuadros", &tutorial::cuadros)
      .field("counter", &tutorial::counter)
      .required("btnCerrar", &tutorial::btnCerrar)
      .field("puntos", &tutorial::puntos)
      .required("panelTutorial", &tutorial::panelTutorial)
      .field("panelSettings", &tutorial::panelSettings);
  t.operation("EstablecerIdiomatutorial", &tutorial::EstablecerIdiomatutorial)
      .operation("moverDerecha", &tutorial::moverDerecha)
      .operation("moverIzquierda", &tutorial::moverIzquierda)
      .operation("cerrar", &tutorial::cerrar)
      .operation("abrir", &tutorial::abrir);
}

void tutorial::start() {
  if (ManejadorDatos::HasInstance() && ManejadorDatos::Instance().mostrarTutorial()) {
    // Hidden in the first run only; otherwise the button keeps the state given in the scene data.
    if (GameObject* b = btnCerrar.get()) b->setActive(false);
  }
  if (IdiomaController* idioma = IdiomaController::instance())
    languageListener_ = idioma->languageApplied.add([this] { EstablecerIdiomatutorial(); });
  // Called once directly, since the listener above reports only languages applied from now on.
  EstablecerIdiomatutorial();
  // Brings the frames in line with counter, whichever of them the scene data left visible.
  for (std::size_t i = 0; i < cuadros.size(); ++i)
    if (GameObject* frame = cuadros[i].get()) frame->setActive(int(i) == counter);
}

void tutorial::onDestroy() {
  // At teardown the controller may be gone before this object, and then there is nothing to
  // unregister.
  if (IdiomaController* idioma = IdiomaController::instance(); idioma && languageListener_)
    idioma->languageApplied.remove(languageListener_);
  languageListener_ = 0;
}

void tutorial::EstablecerIdiomatutorial() {
  static const IDIOMA english(INGLES);
  IdiomaController* controller = IdiomaController::instance();
  const IDIOMA& idioma = controller ? controller->obtenerIDIOMA() : english;
  log::info("tutorial: language ", idioma.idioma);
  if (Text* t = titulo.get()) t->setText(idioma.DATOS_DE_TUTORIAL[0]);
  // The list takes the size of the language table, which is why showPage() checks its range again.
  textos1.assign(idioma.DATOS_DE_TUTORIAL_SUB.begin(), idioma.DATOS_DE_TUTORIAL_SUB.end());
  // Guarantees slots 0 to 3 for the assignments below; the initial five elements already satisfy
  // this.
  if (textos2.size() <= std::size_t(kLastPage)) textos2.resize(kLastPage + 1);
  // Entry 0 is the heading, so page n takes entry n + 1: SAVE (0) reads entry 1 and DRAG (3) reads
  // entry 4.
  textos2[SAVE] = idioma.DATOS_DE_TUTORIAL[1];
  textos2[DELETE] = idioma.DATOS_DE_TUTORIAL[2];
  textos2[EDIT] = idioma.DATOS_DE_TUTORIAL[3];
  textos2[DRAG] = idioma.DATOS_DE_TUTORIAL[4];
  showPage();
}

void tutorial::showPage() {
  // A page without both texts leaves labels and dots unchanged.
  if (counter < 0 || std::size_t(counter) >= textos1.size() || std::size_t(counter) >= textos2.size()) return;
  if (Text* t = texto1.get()) t->setText(textos1[std::size_t(counter)]);
  if (Text* t = texto2.get()) t->setText(textos2[std::size_t(counter)]);
  // With counter at 2, the third dot gets alpha 1 and the others 0.35.
  for (std::size_t i = 0; i < puntos.size(); ++i)
    if (Image* dot = puntos[i].get()) dot->setColor(Color{1, 1, 1, int(i) == counter ? 1.0f : 0.35f});
}

namespace {
void showFrame(const std::vector<Ref<GameObject>>& frames, int page, bool shown) {
  if (page >= 0 && std::size_t(page) < frames.size())
    if (GameObject* frame = frames[std::size_t(page)].get()) frame->setActive(shown);
}
}  // namespace

void tutorial::moverDerecha() {
  // From page 2 the test is 3 > 3 and the move goes on; from page 3 it is 4 > 3 and nothing
  // happens.
  if (counter + 1 > kLastPage) return;
  ++counter;
  showPage();
  // counter has already moved, so the page being left is counter - 1 here and counter + 1 in
  // moverIzquierda().
  showFrame(cuadros, counter - 1, false);
  showFrame(cuadros, counter, true);
  if (counter == kLastPage) {
    // Paging back does not hide the button again, so the player can close from an earlier page
    // afterwards.
    if (GameObject* b = btnCerrar.get()) b->setActive(true);
    if (ManejadorDatos::HasInstance()) ManejadorDatos::Instance().noMostrarTutorial();
  }
}

void tutorial::moverIzquierda() {
  if (counter - 1 < 0) return;
  --counter;
  showPage();
  showFrame(cuadros, counter + 1, false);
  showFrame(cuadros, counter, true);
}

void tutorial::abrir() {
  // The old frame must be hidden before counter is reset, or its index would be lost: leaving from
  // page 3 would keep frame 3 visible beside frame 0.
  showFrame(cuadros, counter, false);
  counter = 0;
  showFrame(cuadros, counter, true);
  showPage();
  const bool firstRun = ManejadorDatos::HasInstance() && ManejadorDatos::Instance().mostrarTutorial();
  if (GameObject* b = btnCerrar.get()) b->setActive(!firstRun);
  if (GameObject* p = panelTutorial.get()) p->setActive(true);
}

void tutorial::cerrar() {
  // Leaves counter alone; abrir() is what returns to the first page.
  if (GameObject* p = panelTutorial.get()) p->setActive(false);
}

}  // namespace lf
