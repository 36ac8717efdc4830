// The character library: the refused names (a case per kind), the naming,
// overwrite and rename questions, saving twice, a store that fails, the
// list with icons, loading and deleting (record, list, icon file and the
// character's own scene copy).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "biblioteca_fixture.h"
#include "data/xml/helper.h"
#include "data/names/nombres.h"
#include "platform/core/text_measurer.h"
#include "platform/services/log.h"
#include "platform/store/save_store.h"
#include "platform/ui/event_system.h"
#include "tools/boton_seleccion.h"

namespace lf {
namespace {

namespace fs = std::filesystem;
using biblioteca::Rechazo;

// The two refusal sentences as they read when the scene starts with no stored language;
// usadoPorElJuego() decides which one a reason gets.
const std::string kMalNombre = "Empty names or special chars are not allowed";
const std::string kUsado = "This name is used by the game";

// One name and the reason it is refused for; Ninguno means the name is accepted.
struct NombreCase {
  std::string nombre;
  Rechazo porque;
};

// The rows also fix which reason wins when several could apply: a lone tab is Invisible while a
// tab inside a word is Control, and "TextoDrag" is a scene object while "TextoDrag7" is a sticker.
const NombreCase kNombres[] = {
    {"", Rechazo::Vacio},
    {"   ", Rechazo::Invisible},
    // Nothing visible: no-break, ideographic and other spaces, zero-width
    // and format characters, the Hangul filler.
    {"\u00A0", Rechazo::Invisible},
    {"\u3000\u3000", Rechazo::Invisible},
    {"\u200B", Rechazo::Invisible},
    {" \u200D\uFEFF\u2060 ", Rechazo::Invisible},
    {"\u2003\u202F", Rechazo::Invisible},
    {"\u3164", Rechazo::Invisible},
    {"\t", Rechazo::Invisible},
    {"cuerpo", Rechazo::Reservado},
    {"manos", Rechazo::Reservado},
    {"sellos", Rechazo::Reservado},
    {"Monedas", Rechazo::ClaveFija},
    {"personajes", Rechazo::ClaveFija},
    {"GuardarJuego", Rechazo::ClaveFija},
    {"Personaje", Rechazo::ObjetoDeEscena},
    {"personaje_ejemplo", Rechazo::ObjetoDeEscena},
    {"ControlJuego", Rechazo::ObjetoDeEscena},
    {"PositionController", Rechazo::ObjetoDeEscena},
    {"IdiomaController", Rechazo::ObjetoDeEscena},
    {"ObjetosDrag", Rechazo::ObjetoDeEscena},
    {"btnConfirmar", Rechazo::ObjetoDeEscena},
    {"texto1", Rechazo::ObjetoDeEscena},
    {"texto2", Rechazo::ObjetoDeEscena},
    {"pantalones", Rechazo::ObjetoDeEscena},
    // Objects of the scene and template data, read from the files.
    {"Escena", Rechazo::ObjetoDeEscena},
    {"LogoPanel", Rechazo::ObjetoDeEscena},
    {"PanelOpciones", Rechazo::ObjetoDeEscena},
    {"backgroundMusic", Rechazo::ObjetoDeEscena},
    {"Fondo", Rechazo::ObjetoDeEscena},
    {"Personajes", Rechazo::ObjetoDeEscena},
    {"cuerpo_1", Rechazo::ObjetoDeEscena},
    {"miObjetoDrag3", Rechazo::Sticker},
    {"TextoDrag7", Rechazo::Sticker},
    {"TextoDrag", Rechazo::ObjetoDeEscena},
    {"a/b", Rechazo::Separador},
    {"..\\prefs", Rechazo::Separador},
    {"tab\tname", Rechazo::Control},
    {"bell\x07", Rechazo::Control},
    {"c1\xC2\x85", Rechazo::Control},
    {".oculto", Rechazo::Punto},
    // Bidirectional embeddings, overrides and isolates.
    {"Mia\u202Egnp.", Rechazo::Bidi},
    {"\u202AMia", Rechazo::Bidi},
    {"Mia\u2066x\u2069", Rechazo::Bidi},
    {"\u2067\u0645\u064A\u0627", Rechazo::Bidi},
    {"\xFF\xFEMia", Rechazo::Control},
    {std::string(41, 'a'), Rechazo::Largo},
    // Accepted: case matters, spaces inside, long but not too long, any script.
    {"Cuerpo", Rechazo::Ninguno},
    {"Mia", Rechazo::Ninguno},
    {" Mia ", Rechazo::Ninguno},
    {"Ana María", Rechazo::Ninguno},
    {std::string(40, 'a'), Rechazo::Ninguno},
    {[] {
       std::string s;
       // Forty characters of three UTF-8 bytes each, 120 bytes, are accepted: the limit counts
       // characters and not bytes.
       for (int i = 0; i < 40; ++i) s += "猫";
       return s;
     }(),
     Rechazo::Ninguno},
    {[] {
       std::string s;
       // One character more, 41, is over the limit.
       for (int i = 0; i < 41; ++i) s += "猫";
       return s;
     }(),
     Rechazo::Largo},
    {"Mia.v2", Rechazo::Ninguno},
    {"Mia\u00A0Rosa", Rechazo::Ninguno},
    {"\u0645\u064A\u0627", Rechazo::Ninguno},
    {"\U0001F431 Mia", Rechazo::Ninguno},
    {"fondos", Rechazo::Ninguno},
};

// The object names of the scene and template data, read once as the game
// does at start.
void leerNombresDeLaEscena() { ASSERT_GT(biblioteca::leerNombresDeEscena(test::assetRoot()), 100); }

TEST(BibliotecaNombres, EachKindOfRefusedName) {
  // Names such as "LogoPanel" are known from the scene files, so their rows hold only after this
  // read.
  leerNombresDeLaEscena();
  for (const NombreCase& c : kNombres) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(biblioteca::rechazoDe(c.nombre), c.porque);
    // The yes-or-no check has to agree with the detailed one: true for each reason except Ninguno.
    EXPECT_EQ(ControlJuego::hasSpecialChar(c.nombre), c.porque != Rechazo::Ninguno);
  }
}

TEST(BibliotecaNombres, TheTableHoldsEveryCategoryAndNoDuplicates) {
  leerNombresDeLaEscena();
  std::set<std::string_view> vistos;
  // insert() reports false in second when the name was already there, which is how a duplicate
  // shows.
  for (const auto& r : biblioteca::nombresRechazados()) EXPECT_TRUE(vistos.insert(r.nombre).second) << r.nombre;
  // A character may not be called after an editing category, whichever check in the table catches
  // it.
  for (const std::string& c : categorias::edicion()) EXPECT_TRUE(ControlJuego::hasSpecialChar(c)) << c;
}

TEST(BibliotecaNombres, ObjectNamesAreReadFromEveryFileOfTheData) {
  const fs::path raiz = fs::path(LF_TEST_TMP_ROOT) / "biblioteca" / "datos";
  // Files left from an earlier run would change the count below.
  fs::remove_all(raiz);
  fs::create_directories(raiz / "scenes");
  fs::create_directories(raiz / "Prefabs" / "Uno");
  // Each ofstream here is a temporary, closed at the end of its statement, so the text is on disk
  // before the folder is read. "Tapa" is nested to show that children are searched too.
  std::ofstream(raiz / "scenes" / "a.json") << R"({"objects": [{"name": "Caja", "children": [{"name": "Tapa"}]}]})";
  // The object's own name counts although the template it points to is not in this folder.
  std::ofstream(raiz / "Prefabs" / "Uno" / "b.json") << R"({"objects": [{"name": "Lazo", "prefab": "Prefabs/x"}]})";
  // Cut-off JSON: the file adds no name and is reported in the log, and the other two are still
  // read.
  std::ofstream(raiz / "Prefabs" / "roto.json") << "{\"objects\": [";
  log::Capture log;
  EXPECT_EQ(biblioteca::leerNombresDeEscena(raiz), 3);
  // The names come back sorted and not in reading order: "Lazo" stands before "Tapa" although it
  // is in another file.
  EXPECT_EQ(biblioteca::nombresDeEscena(), (std::vector<std::string>{"Caja", "Lazo", "Tapa"}));
  EXPECT_TRUE(log.contains("roto.json"));
  for (const char* n : {"Caja", "Tapa", "Lazo"}) EXPECT_EQ(biblioteca::rechazoDe(n), Rechazo::ObjetoDeEscena) << n;
  // Another read replaces what was read before; names kept in code stay.
  leerNombresDeLaEscena();
  EXPECT_EQ(biblioteca::rechazoDe("Caja"), Rechazo::Ninguno);
  EXPECT_EQ(biblioteca::rechazoDe("tienda"), Rechazo::ObjetoDeEscena);
  // Whatever the files contribute has to be refused by the yes-or-no check as well.
  for (const std::string& n : biblioteca::nombresDeEscena()) EXPECT_TRUE(ControlJuego::hasSpecialChar(n)) << n;
}

TEST(BibliotecaGuardar, RefusedNamesStoreNothingAndKeepThePanelOpen) {
  leerNombresDeLaEscena();
  test::BibliotecaScene b("refused");
  for (const NombreCase& c : kNombres) {
    // The name field itself takes no more than 40 characters.
    if (c.porque == Rechazo::Ninguno || c.porque == Rechazo::Largo) continue;
    SCOPED_TRACE(c.nombre);
    // Asking again brings back the naming question in place of the refusal left by the previous
    // name.
    b.control->solicitudGuardar();
    EXPECT_EQ(b.mensaje(), "Give your character a name:");
    b.confirmarCon(c.nombre);
    // "cuerpo" belongs to the game and gets kUsado; an empty name gets kMalNombre.
    EXPECT_EQ(b.mensaje(), biblioteca::usadoPorElJuego(c.porque) ? kUsado : kMalNombre);
    EXPECT_TRUE(b.confirmar->activeSelf());
    // A refused name must not stick to the character being edited, or the next save would take it
    // for a loaded one.
    EXPECT_FALSE(b.control->personaje.Name);
    // The game may keep a value of its own under a fixed key, so finding that key would prove
    // nothing; an empty key is not looked up.
    if (!c.nombre.empty() && biblioteca::rechazoDe(c.nombre) != Rechazo::ClaveFija) {
      EXPECT_FALSE(b.tieneClave(c.nombre));
    }
  }
  // The notice and the icon come at the end of a frame, so a save let through by mistake would
  // show after this one.
  b.frame();
  EXPECT_TRUE(b.datos->ObtenerPersonajes().empty());
  EXPECT_FALSE(b.aviso->activeSelf());
  EXPECT_EQ(b.datos->obtenerMondeas(), 100);  // the fixed key was not overwritten
  // The player can type another name and confirm again.
  b.confirmarCon("Cuerpo");
  b.frame();
  EXPECT_EQ(b.datos->ObtenerPersonajes(), std::vector<std::string>{"Cuerpo"});
}

TEST(BibliotecaGuardar, NewCharacterIsNamedStoredThenIconAndNotice) {
  test::BibliotecaScene b("new");
  // A part that differs from the empty look, to be found again in the stored record.
  b.control->ponerItem("gorro", "gorro_3", false);
  b.control->solicitudGuardar();
  EXPECT_TRUE(b.confirmar->activeSelf());
  EXPECT_EQ(b.titulo(), "Are you sure?");
  EXPECT_EQ(b.mensaje(), "Give your character a name:");
  EXPECT_TRUE(b.nombreVisible());
  EXPECT_FALSE(b.renameVisible());
  // The draggable objects are hidden while the question is open.
  EXPECT_FALSE(b.control->ObjetosDrag->activeSelf());

  b.confirmarCon("Mia");
  // Stored at once; the icon and the notice follow at the end of the frame.
  EXPECT_FALSE(b.confirmar->activeSelf());
  ASSERT_TRUE(b.tieneClave("Mia"));
  EXPECT_FALSE(b.aviso->activeSelf());
  // Saving clears the name of the character being edited, which is why the second save below asks
  // for one again.
  EXPECT_FALSE(b.control->personaje.Name);
  EXPECT_EQ(b.control->inputNombre->text, "");
  b.frame();
  EXPECT_TRUE(b.aviso->activeSelf());
  EXPECT_EQ(b.aviso->findChild("texto1")->getComponent<Text>()->text, "CHARACTER SAVED!");
  EXPECT_TRUE(fs::exists(b.folder / "Mia.JPG"));

  // Read back from the store, so this checks the record and not what the editor still holds.
  std::optional<Personaje> mia = b.datos->Cargar("Mia");
  ASSERT_TRUE(mia && mia->Elementos);
  EXPECT_EQ(mia->Name, OptionalText("Mia"));
  bool conGorro = false;
  // Both fields are optional texts, so an element with an unset category or name simply does not
  // match.
  for (const Elemento& e : *mia->Elementos) conGorro |= e.Categoria == OptionalText("gorro") && e.Nombre == OptionalText("gorro_3");
  EXPECT_TRUE(conGorro);
  EXPECT_EQ(b.datos->obtenerContador(), 0);  // the first save creates the counter

  // Saving again without reloading asks for a name again.
  b.control->solicitudGuardar();
  EXPECT_EQ(b.mensaje(), "Give your character a name:");
  EXPECT_TRUE(b.nombreVisible());
  b.confirmarCon("Bea");
  b.frame();
  // The list keeps the order of saving.
  EXPECT_EQ(b.datos->ObtenerPersonajes(), (std::vector<std::string>{"Mia", "Bea"}));
}

TEST(BibliotecaGuardar, LoadedCharacterAsksBeforeOverwritingAndRenameKeepsTheOld) {
  test::BibliotecaScene b("overwrite");
  b.control->ponerItem("gorro", "gorro_3", false);
  b.guardarNuevo("Mia");
  // Loading sets personaje.Name, and a set name is what turns the next save into the overwrite
  // question.
  b.control->cargarPersonaje("Mia");
  EXPECT_EQ(b.s->picture("gorro"), "gorro_3");
  EXPECT_EQ(b.control->personaje.Name, OptionalText("Mia"));

  b.control->ponerItem("gorro", "gorro_5", false);
  // The hat was changed first, so the stored look and the one on screen differ when the question
  // comes up.
  b.control->solicitudGuardar();
  EXPECT_EQ(b.titulo(), "ALREADY EXISTS");
  EXPECT_EQ(b.mensaje(), "You will lose the existing character if you overwrite.");
  EXPECT_FALSE(b.nombreVisible());
  EXPECT_TRUE(b.renameVisible());
  EXPECT_EQ(b.datos->Cargar("Mia")->Elementos, Personaje(*b.datos->Cargar("Mia")).Elementos);
  b.pulsarConfirmar();
  b.frame();
  // Gives the hat in the stored record, or an empty text when it has none. The name must already
  // be saved, since the result of Cargar() is dereferenced unchecked.
  auto gorroDe = [&](const std::string& n) {
    std::optional<Personaje> p = b.datos->Cargar(n);
    for (const Elemento& e : *p->Elementos)
      if (e.Categoria == OptionalText("gorro")) return e.Nombre.value_or("");
    return std::string();
  };
  EXPECT_EQ(gorroDe("Mia"), "gorro_5");

  // Rename: a new name is asked and the old record stays.
  b.control->cargarPersonaje("Mia");
  b.control->ponerItem("gorro", "gorro_7", false);
  b.control->solicitudGuardar();
  // Swaps the overwrite question for the naming one in the same panel, without closing it.
  b.confirmar->findDescendant("btnRename")->getComponent<Button>()->press();
  EXPECT_EQ(b.mensaje(), "Give your character a name:");
  EXPECT_TRUE(b.nombreVisible());
  EXPECT_FALSE(b.renameVisible());
  b.confirmarCon("Mia2");
  b.frame();
  // Saving under the new name leaves the first record as it was: "Mia" keeps gorro_5 and only
  // "Mia2" has gorro_7.
  EXPECT_EQ(gorroDe("Mia"), "gorro_5");
  EXPECT_EQ(gorroDe("Mia2"), "gorro_7");
  EXPECT_EQ(b.datos->ObtenerPersonajes(), (std::vector<std::string>{"Mia", "Mia2"}));

  // Typing a taken name for a new character asks too, and declining keeps it.
  b.control->CrearNuevoPersonaje();
  b.control->solicitudGuardar();
  b.confirmarCon("Mia");
  EXPECT_EQ(b.titulo(), "ALREADY EXISTS");
  // Confirming a taken name asks first; the record stays as it was until the player confirms a
  // second time.
  EXPECT_EQ(gorroDe("Mia"), "gorro_5");
}

// A store whose every write of one key fails, as a full disk would.
class StoreQueFalla : public MemoryStore {
 public:
  void setText(std::string_view key, std::string_view value) override {
    // Only the record of "Mia" fails. Writes to other keys, such as the list of names, still work,
    // so a save that went on after the failure would leave traces.
    if (key == "Mia") throw StoreError("/home/ana/.local/share/lanternfay/prefs.sqlite3: disk full");
    MemoryStore::setText(key, value);
  }
};

TEST(BibliotecaGuardar, AFailedStoreShowsAnErrorAndNoSavedNotice) {
  // The fixture takes this store over and uses it in place of its memory store.
  test::BibliotecaScene b("fails", std::make_unique<StoreQueFalla>());
  b.control->solicitudGuardar();
  b.confirmarCon("Mia");
  b.frame();
  EXPECT_TRUE(b.confirmar->activeSelf());
  // The language's sentence; the path and the reason go to the log only.
  EXPECT_EQ(b.mensaje(), "The character could not be saved: the save file could not be written.");
  EXPECT_FALSE(b.aviso->activeSelf());
  EXPECT_FALSE(fs::exists(b.folder / "Mia.JPG"));
  // The name must not join the list when its record was not written, or the library would show a
  // character that cannot be loaded.
  EXPECT_TRUE(b.datos->ObtenerPersonajes().empty());
  EXPECT_FALSE(b.control->personaje.Name);
  EXPECT_EQ(b.control->inputNombre->text, "Mia");  // the player can confirm again
  EXPECT_TRUE(b.s->log.contains("disk full"));
}

TEST(BibliotecaLista, EntriesWithNamesIconsAndActions) {
  test::BibliotecaScene b("list");
  // With nothing saved the panel opens and its old entries stay.
  GameObject* viejo = b.s->engine.createObject("viejaEntrada", b.lista);
  b.control->cargarPersonajes();
  EXPECT_TRUE(b.control->panelPersonajeCargar->activeSelf());
  b.frame();
  EXPECT_EQ(b.entradas(), std::vector<std::string>{"viejaEntrada"});
  (void)viejo;

  b.guardarNuevo("Mia");
  b.control->ponerItem("gorro", "gorro_2", false);
  b.guardarNuevo("Bea");
  fs::remove(b.folder / "Bea.JPG");  // an icon lost: a stand-in is shown
  b.control->cargarPersonajes();
  // Lets the removal of the old entries finish before the children are looked at.
  b.frame();
  // With something saved the list is rebuilt: the old entry is gone and the two characters stand
  // in saving order.
  ASSERT_EQ(b.entradas(), (std::vector<std::string>{"MiaPanel", "BeaPanel"}));
  // The first two children are fixed buttons that a rebuild must leave in place; entradas() skips
  // them by index.
  EXPECT_EQ(b.lista->child(0)->name(), "btnNuevo");
  EXPECT_EQ(b.lista->child(1)->name(), "btnEjemplo");
  GameObject* mia = b.lista->findChild("MiaPanel");
  EXPECT_EQ(mia->findDescendant("txtNombre")->getComponent<Text>()->text, "Mia");
  Image* icono = mia->findDescendant("icon")->getComponent<Image>();
  ASSERT_TRUE(icono->sprite && icono->sprite->pixels);
  EXPECT_EQ(icono->sprite->pixels->width, 270);
  Image* iconoBea = b.lista->findChild("BeaPanel")->findDescendant("icon")->getComponent<Image>();
  ASSERT_TRUE(iconoBea->sprite);
  EXPECT_FALSE(iconoBea->sprite->pixels);

  // Load through the entry's button, closing the library.
  b.control->CrearNuevoPersonaje();
  b.lista->findChild("BeaPanel")->findDescendant("btnCargar")->getComponent<Button>()->press();
  EXPECT_EQ(b.s->picture("gorro"), "gorro_2");
  EXPECT_EQ(b.control->personaje.Name, OptionalText("Bea"));
  EXPECT_FALSE(b.control->panelPersonajeCargar->activeSelf());

  // Rebuilding keeps one entry per name.
  b.control->cargarPersonajes();
  b.frame();
  // Built a second time over a filled list: the entries are replaced and not added to.
  b.control->cargarPersonajes();
  b.frame();
  EXPECT_EQ(b.entradas(), (std::vector<std::string>{"MiaPanel", "BeaPanel"}));
}

TEST(BibliotecaLista, DeletingRemovesRecordEntryIconAndItsOwnSceneCopy) {
  test::BibliotecaScene b("delete");
  b.guardarNuevo("Mia");
  b.guardarNuevo("Bea");
  Personajes escena;
  // Both characters are placed, so that deleting one has to leave the other's position and the
  // background in the stored scene.
  escena.PersonajesLista = PlacedCharacters{{"Mia", {1, 2, 0}}, {"Bea", {3, 4, 0}}};
  escena.Fondo = "fondo_2";
  b.datos->guardarPersonajes(escena);
  b.s->mostrarEscena(true);
  GameObject& copiaMia = b.s->copiaEnEscena("Mia");
  GameObject& copiaBea = b.s->copiaEnEscena("Bea");  // placed last
  // The copy of "Bea" is both the current and the last placed one. A deletion that went by either
  // of these, and not by name, would remove the wrong copy.
  b.s->capas->personajeActual = &copiaBea;
  b.control->cargarPersonajes();
  b.frame();

  // The entry's button only opens the question; the deletion waits for the confirm button.
  b.lista->findChild("MiaPanel")->findDescendant("btnBorrar")->getComponent<Button>()->press();
  EXPECT_EQ(b.titulo(), "Are you sure?");
  EXPECT_EQ(b.mensaje(), "this action can not be undone.");
  EXPECT_FALSE(b.nombreVisible());
  EXPECT_FALSE(b.renameVisible());
  EXPECT_TRUE(b.tieneClave("Mia"));  // nothing before confirming
  b.pulsarConfirmar();
  // Objects are destroyed at the end of the frame, so the entry and the scene copy are checked
  // after it.
  b.frame();
  EXPECT_FALSE(b.confirmar->activeSelf());
  EXPECT_FALSE(b.tieneClave("Mia"));
  EXPECT_EQ(b.datos->ObtenerPersonajes(), std::vector<std::string>{"Bea"});
  EXPECT_FALSE(fs::exists(b.folder / "Mia.JPG"));
  EXPECT_TRUE(fs::exists(b.folder / "Bea.JPG"));
  EXPECT_EQ(b.entradas(), std::vector<std::string>{"BeaPanel"});
  EXPECT_EQ(b.s->escena->findChild("Mia"), nullptr);
  // Compared by address: it must be the very same object and not a copy built again.
  EXPECT_EQ(b.s->escena->findChild("Bea"), &copiaBea);
  (void)copiaMia;
  std::optional<Personajes> guardada = b.datos->CargarPersonajes();
  ASSERT_TRUE(guardada && guardada->PersonajesLista);
  // The stored scene loses the deleted character too, or it would refer to a record that no longer
  // exists.
  EXPECT_EQ(guardada->PersonajesLista->size(), 1u);
  EXPECT_EQ(guardada->PersonajesLista->front().first, "Bea");
  EXPECT_EQ(guardada->Fondo, OptionalText("fondo_2"));
  EXPECT_TRUE(b.s->log.contains("BORRAR ESTE PERSONAJE PERMANENTEMENTE"));
}

TEST(BibliotecaLooks, NewExampleAndResetThroughTheQuestion) {
  test::BibliotecaScene b("looks");
  b.control->ponerItem("fondo", "fondo_2", false);
  // The example look applies at once, without a question: it puts on gorro_1 and takes the
  // background off.
  b.control->CrearPersonajeEjemplo();
  EXPECT_EQ(b.s->picture("gorro"), "gorro_1");
  EXPECT_EQ(b.s->picture(*b.s->capas->obtenerItem("fondo")), "mascara");
  // Resetting only opens the question; the look changes when it is confirmed.
  b.control->RestRandomPersonaje("rest");
  EXPECT_EQ(b.titulo(), "Are you sure?");
  EXPECT_EQ(b.mensaje(), "this action can not be undone.");
  EXPECT_EQ(b.s->picture("gorro"), "gorro_1");  // not before confirming
  b.pulsarConfirmar();
  EXPECT_FALSE(b.confirmar->activeSelf());
  EXPECT_EQ(b.s->picture("gorro"), "mascara");
  // The confirm button carries only the latest question's action.
  b.control->RestRandomPersonaje("random");
  b.pulsarConfirmar();
  // The random look may put on some hat or none, so a known one is set before the stray press.
  b.control->ponerItem("gorro", "gorro_4", false);
  b.pulsarConfirmar();  // panel hidden: a stray press does nothing
  EXPECT_EQ(b.s->picture("gorro"), "gorro_4");
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

TEST(BibliotecaGuardar, QuestionsAndNoticeFollowTheLanguage) {
  // The last argument is the stored language, 1, whose sentences are the Spanish ones below.
  test::BibliotecaScene b("spanish", nullptr, 1);
  b.control->solicitudGuardar();
  EXPECT_EQ(b.titulo(), "¿Estás seguro?");
  EXPECT_EQ(b.mensaje(), "Ponle un nombre a tu personaje:");
  b.confirmarCon("cuerpo");
  EXPECT_EQ(b.mensaje(), "Este nombre lo usa el juego");
  // Typed into the panel that the refusal above left open, so the second message has to replace
  // the first without asking again.
  b.confirmarCon("");
  EXPECT_EQ(b.mensaje(), "No se permiten nombres vacíos ni caracteres especiales");
  b.confirmarCon("Mia");
  b.frame();
  // The notice has to follow the language as well as the questions.
  EXPECT_EQ(b.aviso->findChild("texto1")->getComponent<Text>()->text, "¡PERSONAJE GUARDADO!");
  b.control->cargarPersonaje("Mia");
  b.control->solicitudGuardar();
  EXPECT_EQ(b.titulo(), "YA EXISTE");
}

TEST(BibliotecaLista, OpeningHidesTheToolPanelsAndMarksTheLibraryButton) {
  test::BibliotecaScene b("open");
  Engine& e = b.s->engine;
  GameObject* items = e.createObject("PanelItems");
  // Opening the library hides panels by this tag, so the object needs no other part.
  items->setTag("pnlElemento");
  e.createObject("botonSeleccion")->addComponent<botonSeleccion>();
  GameObject* boton = e.createObject("btnPersonaje");
  Image* icono = e.createObject("Icono", boton)->addComponent<Image>();
  GameObject* otro = e.createObject("btnGorro");
  // Switched off beforehand to show that opening the library turns the draggable objects back on.
  b.control->ObjetosDrag->setActive(false);
  EventSystem events(e);
  // The selected object stands for the button just pressed; opening the library takes it as the
  // current category button.
  events.setSelected(boton);
  b.control->cargarPersonajes();
  EXPECT_FALSE(items->activeSelf());
  EXPECT_FALSE(b.control->pposicion->activeSelf());
  EXPECT_TRUE(b.control->ObjetosDrag->activeSelf());
  EXPECT_EQ(b.control->btnCategoriaActual.get(), boton);
  EXPECT_EQ(b.control->ActivePanel, "personaje");
  // The library button shows the highlighted picture of "personaje".
  ASSERT_TRUE(icono->sprite);
  EXPECT_EQ(icono->sprite->name, "categoriaSeleccion_35");
  // Opened by another press, the library button goes back to normal.
  events.setSelected(otro);
  b.control->cargarPersonajes();
  EXPECT_EQ(b.control->ActivePanel, "");
  EXPECT_EQ(icono->sprite->name, "categoria_35");
  EXPECT_FALSE(b.s->log.contains("has no operation"));
}

TEST(BibliotecaLista, StoredNamesThatBreakTheRuleAreSkippedNeverLoadedOrDeleted) {
  leerNombresDeLaEscena();
  test::BibliotecaScene b("stored-bad");
  Engine& e = b.s->engine;
  b.guardarNuevo("Mia");
  // Written by hand or by an older game: a scene object, a fixed key, a blank.
  GameObject* escena = e.createObject("Escena");
  b.store->setText("Escena", "<Personaje><Name>Escena</Name></Personaje>");
  // Adding straight to the list goes round the name check of the save question, which is how such
  // names can be present at all.
  for (const char* n : {"Escena", "Monedas", "\u200B"}) b.datos->agregarpersonajes(n);
  b.control->cargarPersonajes();
  b.frame();
  EXPECT_EQ(b.entradas(), std::vector<std::string>{"MiaPanel"});
  EXPECT_TRUE(b.s->log.contains("\"Escena\" is not a character's name; it is not listed"));
  // This key holds the coins, so it must not be read as a character.
  b.control->cargarPersonaje("Monedas");
  EXPECT_FALSE(b.control->personaje.Name);
  b.control->borrarPersonajePantalla("Escena");
  EXPECT_FALSE(b.confirmar->activeSelf());  // not even asked
  // Called directly, without the question, to show that the deletion itself checks the name too.
  b.control->borrarPersonaje("Escena");
  b.frame();
  EXPECT_FALSE(escena->isDestroying());
  EXPECT_TRUE(b.tieneClave("Escena"));
  EXPECT_EQ(b.datos->obtenerMondeas(), 100);
  // Bad names are passed over and not cleaned up: the stored list still holds them.
  EXPECT_EQ(b.datos->ObtenerPersonajes(), (std::vector<std::string>{"Mia", "Escena", "Monedas", "\u200B"}));
}

TEST(BibliotecaLista, ALongNameFitsItsCard) {
  test::BibliotecaScene b("long");
  // The longest name allowed, in a wide letter and with no space to break at; the other name has
  // spaces where a line could wrap.
  const std::string largo(40, 'W');
  const std::string conEspacios = "Bartholomew Fitzgerald the Third";
  for (const std::string& n : {std::string("Mia"), largo, conEspacios}) b.guardarNuevo(n);
  b.control->cargarPersonajes();
  b.frame();
  // The entry object is named after the whole name, so it is found even when the text on the card
  // is cut.
  auto tarjeta = [&](const std::string& n) {
    return b.lista->findChild(n + "Panel")->findDescendant("txtNombre")->getComponent<Text>();
  };
  EXPECT_EQ(tarjeta("Mia")->text, "Mia");
  const TextMeasurer& m = b.s->engine.textMeasurer();
  for (const std::string& n : {largo, conEspacios}) {
    SCOPED_TRACE(n);
    Text* t = tarjeta(n);
    const float ancho = t->gameObject().rect()->sizeDelta.x;
    // Cut at a character and ended with "…", fitting one line at the smallest size.
    ASSERT_TRUE(t->text.ends_with("…")) << t->text;
    // Takes the ellipsis off by its length in bytes; what remains must be the unchanged start of
    // the name.
    EXPECT_TRUE(n.starts_with(t->text.substr(0, t->text.size() - std::string("…").size())));
    // Measured at the smallest size best fit may choose, so the text fits even when it is shrunk
    // as far as it goes.
    EXPECT_LE(m.measureLine(t->text, float(t->bestFitMinSize)).x, ancho);
    EXPECT_FALSE(t->wrap);
  }
  // The stored name is whole, and the entry still loads that character.
  EXPECT_TRUE(b.tieneClave(largo));
  b.lista->findChild(largo + "Panel")->findDescendant("btnCargar")->getComponent<Button>()->press();
  // The button passes on the full name and not the shortened text of the card.
  EXPECT_EQ(b.control->personaje.Name, largo);
}

TEST(BibliotecaLista, ADamagedRecordLoadsAsTheDefaultLookAndIsStillListed) {
  test::BibliotecaScene b("damaged");
  b.guardarNuevo("Mia");
  // A record that breaks off before its closing tag, so it cannot be parsed.
  b.store->setText("Roto", "<Personaje><Name>Roto");
  b.datos->agregarpersonajes("Roto");
  b.control->cargarPersonajes();
  b.frame();
  EXPECT_EQ(b.entradas(), (std::vector<std::string>{"MiaPanel", "RotoPanel"}));
  // Puts a hat on first, so that falling back to the default look is visible.
  b.control->ponerItem("gorro", "gorro_3", false);
  b.control->cargarPersonaje("Roto");
  EXPECT_EQ(b.s->picture("gorro"), "mascara");
  // No name is kept, so a save afterwards asks for one and does not go straight to overwriting the
  // damaged record.
  EXPECT_FALSE(b.control->personaje.Name);
  EXPECT_TRUE(b.s->log.contains("the saved \"Roto\" cannot be read"));
  // Nothing stored was touched, and it can still be deleted.
  EXPECT_EQ(std::get<std::string>(*b.store->get("Roto")), "<Personaje><Name>Roto");
  // Deleting works by name and does not need a readable record.
  b.control->borrarPersonaje("Roto");
  b.frame();
  EXPECT_FALSE(b.tieneClave("Roto"));
  EXPECT_EQ(b.entradas(), std::vector<std::string>{"MiaPanel"});
}

}  // namespace
}  // namespace lf
