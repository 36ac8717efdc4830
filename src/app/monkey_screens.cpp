#include "app/monkey_screens.h"

#include <string>

#include "editor/scene/scene_panel.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

namespace lf::app {
namespace {

bool shown(Engine& engine, const char* name) {
  GameObject* o = engine.find(name);
  return o && o->activeInHierarchy();
}

bool inScene(Engine& engine, const char* scene) { return engine.scenes().activeName() == scene; }

// The editor's main bar, reached from the menu through the scene.
const std::vector<std::string> kToEditor = {"BotonDressUp", "BotonPersonajeNuevo"};

std::vector<std::string> editorThen(std::initializer_list<std::string> more) {
  std::vector<std::string> way = kToEditor;
  way.insert(way.end(), more);
  return way;
}

}  // namespace

std::vector<MonkeyScreen> monkeyScreens(Engine& engine) {
  Engine* e = &engine;
  auto object = [e](const char* name) { return [e, name] { return shown(*e, name); }; };
  auto scenePanel = [e](const char* group) {
    return [e, group] {
      ScenePanel* panel = e->findBehaviour<ScenePanel>();
      return panel && panel->tarjeta && panel->tarjeta->activeInHierarchy() && panel->grupoAbierto() == group;
    };
  };
  // A bubbles round, from the tap that starts it to its gifts: random play
  // stays for its end instead of walking home in the middle.
  auto bubblesRound = [e] {
    return inScene(*e, "Bubbles") && !shown(*e, "PanelRegalos") && !shown(*e, "PanelSeleccionarMundo");
  };

  std::vector<MonkeyScreen> screens = {
      {"editor", object("PanelPrincipal"), "", kToEditor, {}},
      {"library", object("panelPersonajeCargar"), "", {"BotonDressUp", "BotonBibliotecaEscena"}, {}},
      {"scene", object("BotonesMulti"), "", {"BotonDressUp"}, {}},
      {"stickers", scenePanel("sticker"), "", {"BotonDressUp", "BotonStickers"}, {}},
      {"backgrounds", scenePanel("fondo"), "", {"BotonDressUp", "BotonFondos"}, {}},
      {"text sticker",
       [e] {
         GameObject* stage = e->find("ObjetosDrag");
         if (!stage) return false;
         for (GameObject* c : stage->children())
           if (c->name().rfind("TextoDrag", 0) == 0 && c->activeInHierarchy()) return true;
         return false;
       },
       "",
       {"BotonDressUp", "BotonTextos", "texto*"},
       {}},
      {"capture", object("PanelParaCaptura"), "", {"BotonDressUp", "BotonCaptura"}, {}},
      {"colour tool", object("SelectorColor"), "", editorThen({"Btnojos", "Btnpelo", "BotonColor"}), {}},
      {"position tool", object("TextoTocaParaMover"), "", editorThen({"BotonEditor1"}), {}},
      {"layer menu", object("MenuCapas"), "", editorThen({"BotonEditor2"}), {}},
      {"editor menu", object("panelMenu"), "", editorThen({"BotonEditor9"}), {}},
      {"undo", {}, "Undo", editorThen({"BotonEditor7"}), {}},
      {"redo", {}, "Redo", editorThen({"BotonEditor7", "Undo"}), {}},
      {"lock", {}, "Lock", kToEditor, {}},
      {"code copied", {}, "btnCodigo", editorThen({"BotonEditor5", "inputNombre", "btnConfirmar"}), {}},
      {"code pasted", {}, "btnPegarCodigo", {"BotonDressUp", "BotonBibliotecaEscena"}, {}},
      {"store", object("PanelTienda"), "", editorThen({"BotonEditor11"}), {}},
      {"settings", object("PanelAjustes"), "", {"BotonAjustes"}, {}},
      {"showcase", object("PanelVitrina"), "", {"BotonVitrina"}, {}},
      {"daily gift", object("PanelRecompenzazDressup"), "", {"BotonRegalos"}, {}},
      {"bubbles", [e] { return inScene(*e, "Bubbles"); }, "", {"BotonGacha"}, {}},
      {"bubbles gifts",
       [e] { return inScene(*e, "Bubbles") && shown(*e, "PanelRegalos"); },
       "",
       {"BotonGacha"},
       bubblesRound},
      {"merge", [e] { return inScene(*e, "Merge"); }, "", {"BotonMascotas"}, {}},
      {"merge reward",
       [e] { return inScene(*e, "Merge") && shown(*e, "PanelRecompenzas"); },
       "",
       {"BotonMascotas", "BotonSpawn"},
       {}},
  };
  return screens;
}

}  // namespace lf::app
