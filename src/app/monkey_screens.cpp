/*
 * Builds the table that ties each screen's name to a sign that it was reached and to the ordered
 * object names that lead there. The sign is a check of the live scene, the name of a press, or a
 * piece of logged text. Building the table evaluates no check: each one is a stored function that
 * looks its objects up anew whenever it is called, so it follows scene changes. These functions
 * keep a pointer to the engine, which must therefore outlive the table.
 */
#include "app/monkey_screens.h"

#include <string>

#include "editor/scene/scene_panel.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

namespace lf::app {
namespace {

// An object that is missing, as when another scene is loaded, counts as not shown rather than as
// an error.
bool shown(Engine& engine, const char* name) {
  GameObject* o = engine.find(name);
  return o && o->activeInHierarchy();
}

bool inScene(Engine& engine, const char* scene) { return engine.scenes().activeName() == scene; }

// The editor's main bar, reached from the menu through the scene.
const std::vector<std::string> kToEditor = {"BotonDressUp", "BotonPersonajeNuevo"};

// Appends to a copy of the common way: editorThen({"BotonEditor1"}) gives BotonDressUp,
// BotonPersonajeNuevo, BotonEditor1.
std::vector<std::string> editorThen(std::initializer_list<std::string> more) {
  std::vector<std::string> way = kToEditor;
  way.insert(way.end(), more);
  return way;
}

}  // namespace

std::vector<MonkeyScreen> monkeyScreens(Engine& engine) {
  Engine* e = &engine;
  // Keeps the bare character pointer and not a copy of the text, so pass string literals, which
  // last as long as the program.
  auto object = [e](const char* name) { return [e, name] { return shown(*e, name); }; };
  // Stickers and backgrounds share one panel, so an active card is not enough to tell them apart:
  // the open group must match too. The null tests come first because the panel or its card may be
  // absent.
  auto scenePanel = [e](const char* group) {
    return [e, group] {
      ScenePanel* panel = e->findBehaviour<ScenePanel>();
      return panel && panel->tarjeta && panel->tarjeta->activeInHierarchy() && panel->grupoAbierto() == group;
    };
  };
  // A bubbles round, from the tap that starts it to its gifts: random play
  // stays for its end instead of walking home in the middle.
  auto bubblesRound = [e] {
    // Turns false as soon as the gifts or the world choice appear, or the scene changes, which
    // ends the hold.
    return inScene(*e, "Bubbles") && !shown(*e, "PanelRegalos") && !shown(*e, "PanelSeleccionarMundo");
  };

  const std::vector<std::string> toLibrary = {"BotonDressUp", "BotonBibliotecaEscena"};
  // Entries set only the fields they need and the others keep their defaults. Undo, redo and lock
  // are recognised by a press, the two code entries by logged text. Order within a way matters:
  // redo's way presses Undo first, so that there is something to redo. The bubbles gifts entry has
  // the same way as bubbles and relies on its hold to last until the gifts.
  std::vector<MonkeyScreen> screens = {
      {.name = "editor", .shown = object("PanelPrincipal"), .way = kToEditor},
      {.name = "library", .shown = object("panelPersonajeCargar"), .way = toLibrary},
      {.name = "scene", .shown = object("BotonesMulti"), .way = {"BotonDressUp"}},
      {.name = "stickers", .shown = scenePanel("sticker"), .way = {"BotonDressUp", "BotonStickers"}},
      {.name = "backgrounds", .shown = scenePanel("fondo"), .way = {"BotonDressUp", "BotonFondos"}},
      {.name = "text sticker",
       .shown =
           [e] {
             GameObject* stage = e->find("ObjetosDrag");
             if (!stage) return false;
             // rfind with position 0 tests for a prefix: "TextoDrag2" matches, "MiTextoDrag" does
             // not. One active match is enough.
             for (GameObject* c : stage->children())
               if (c->name().rfind("TextoDrag", 0) == 0 && c->activeInHierarchy()) return true;
             return false;
           },
       .way = {"BotonDressUp", "BotonTextos", "texto*"}},
      {.name = "capture", .shown = object("PanelParaCaptura"), .way = {"BotonDressUp", "BotonCaptura"}},
      {.name = "colour tool",
       .shown = object("SelectorColor"),
       .way = editorThen({"Btnojos", "Btnpelo", "BotonColor"})},
      {.name = "position tool", .shown = object("TextoTocaParaMover"), .way = editorThen({"BotonEditor1"})},
      {.name = "layer menu", .shown = object("MenuCapas"), .way = editorThen({"BotonEditor2"})},
      {.name = "editor menu", .shown = object("panelMenu"), .way = editorThen({"BotonEditor9"})},
      {.name = "undo", .pressed = "Undo", .way = editorThen({"BotonEditor7"})},
      {.name = "redo", .pressed = "Redo", .way = editorThen({"BotonEditor7", "Undo"})},
      {.name = "lock", .pressed = "Lock", .way = kToEditor},
      // A character saved under a name, then her card's copy button.
      {.name = "code copied",
       .logged = "is on the clipboard",
       .way = editorThen({"BotonEditor5", "inputNombre", "btnConfirmar", "btnCodigo"})},
      // A copied code pasted as a new character under a free name.
      {.name = "code pasted",
       .logged = "made from a code",
       .way = {"BotonDressUp", "BotonBibliotecaEscena", "btnCodigo", "btnPegarCodigo", "inputNombre", "btnConfirmar"}},
      {.name = "store", .shown = object("PanelTienda"), .way = editorThen({"BotonEditor11"})},
      {.name = "settings", .shown = object("PanelAjustes"), .way = {"BotonAjustes"}},
      {.name = "showcase", .shown = object("PanelVitrina"), .way = {"BotonVitrina"}},
      {.name = "daily gift", .shown = object("PanelRecompenzazDressup"), .way = {"BotonRegalos"}},
      {.name = "bubbles", .shown = [e] { return inScene(*e, "Bubbles"); }, .way = {"BotonGacha"}},
      {.name = "bubbles gifts",
       .shown = [e] { return inScene(*e, "Bubbles") && shown(*e, "PanelRegalos"); },
       .way = {"BotonGacha"},
       .hold = bubblesRound},
      {.name = "merge", .shown = [e] { return inScene(*e, "Merge"); }, .way = {"BotonMascotas"}},
      {.name = "merge reward",
       .shown = [e] { return inScene(*e, "Merge") && shown(*e, "PanelRecompenzas"); },
       .way = {"BotonMascotas", "BotonSpawn"}},
  };
  return screens;
}

}  // namespace lf::app
