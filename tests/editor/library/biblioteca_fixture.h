#pragma once
// The editor scene with the library's own panels (the real templates), a
// picture controller over a fake screen, a memory save store and a data
// folder of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../support/editor_scene.h"
#include "data/manager/manejador_datos.h"
#include "i18n/idioma.h"
#include "i18n/idioma_controller.h"
#include "media/png_uploader.h"
#include "media/screen.h"
#include "platform/store/memory_store.h"
#include "shell/scene_widgets.h"

namespace lf::test {

class BibliotecaScene {
 public:
  // `store` replaces the memory store (for stores that fail).
  // `idioma` is the stored language the scene starts in (with its language
  // controller), or -1 for none.
  explicit BibliotecaScene(const std::string& carpeta, std::unique_ptr<SaveStore> store = nullptr, int idioma = -1);
  ~BibliotecaScene();

  std::unique_ptr<SaveStore> store;
  std::unique_ptr<ManejadorDatos> datos;
  std::filesystem::path folder;
  // Reads the panels; it stays the engine's template loader.
  std::unique_ptr<scenedata::SceneLoader> paneles;
  std::unique_ptr<EditorScene> s;
  ControlJuego* control = nullptr;
  PNGUploader* uploader = nullptr;
  GameObject* confirmar = nullptr;  // the confirmation panel
  GameObject* lista = nullptr;      // PANELpersonaje
  GameObject* aviso = nullptr;      // the saved notice

  std::string titulo();
  std::string mensaje();
  bool nombreVisible();
  bool renameVisible();
  // Types into the name field and presses the confirm button.
  void confirmarCon(const std::string& nombre);
  void pulsarConfirmar();
  // A whole save of a new character under `nombre`, through to the icon.
  void guardarNuevo(const std::string& nombre);
  void frame() { s->engine.frame(0.02f); }
  // Names of the list entries shown after the first two children.
  std::vector<std::string> entradas();
  bool tieneClave(const std::string& key) { return store->has(key); }
};



namespace biblioteca_detail {

// The click sound the panels' buttons play; the sound controller itself is
// not part of the editor.
class AudioManager : public Behaviour {
  LF_BEHAVIOUR(AudioManager)
 public:
  static void describe(TypeBuilder<AudioManager>& t) { t.operation("sonidoClick", &AudioManager::sonidoClick); }
  void sonidoClick() { ++clicks; }
  int clicks = 0;
};

inline constexpr const char* kPaneles = R"({"objects": [
  {"name": "Biblioteca", "components": [{"type": "Canvas"}], "children": [
    {"name": "ObjetosDrag"},
    {"name": "pposicion"},
    {"name": "panelPersonajeCargar", "prefab": "Prefabs/Library/PanelPersonajes"},
    {"name": "panelConfirmar", "prefab": "Prefabs/Library/PanelConfirmar"},
    {"name": "panelConfirmacion", "active": false, "children": [
      {"name": "texto1", "components": [{"type": "Text"}]},
      {"name": "texto2", "components": [{"type": "Text"}]},
      {"name": "btnCerrar", "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
  {"name": "AudioManager", "components": [{"type": "AudioManager"}]},
  {"name": "PNGUploader", "components": [{"type": "PNGUploader", "infoGuardado": "Biblioteca/panelConfirmacion"}]}]})";

// A screen of one flat lilac colour.
inline PixelImage pantalla(const media::PixelArea& a) {
  PixelImage img{a.width, a.height, {}};
  img.rgba.resize(std::size_t(a.width) * a.height * 4);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = 200;
    img.rgba[i + 1] = 160;
    img.rgba[i + 2] = 230;
    img.rgba[i + 3] = 255;
  }
  return img;
}

}  // namespace biblioteca_detail

inline BibliotecaScene::BibliotecaScene(const std::string& carpeta, std::unique_ptr<SaveStore> custom, int idioma) {
  IDIOMA::setFolder(std::filesystem::path(assetRoot()) / "lang");
  store = custom ? std::move(custom) : std::make_unique<MemoryStore>();
  datos = std::make_unique<ManejadorDatos>(*store);
  if (idioma >= 0) {
    datos->establecerIDIOMA(idioma);
    registerI18nBehaviours();
  }
  folder = std::filesystem::path(LF_TEST_TMP_ROOT) / "biblioteca" / carpeta;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  media::setDataFolder(folder);
  media::setScreenSource({[] { return media::ScreenSize{1080, 1920}; }, biblioteca_detail::pantalla});
  registerMediaBehaviours();
  if (!BehaviourRegistry::find("AudioManager")) registerBehaviour<biblioteca_detail::AudioManager>();
  // The panels' fixed words follow the language on their own.
  if (!BehaviourRegistry::find("TextoIdioma")) registerBehaviour<TextoIdioma>();
  paneles = std::make_unique<scenedata::SceneLoader>(scenedata::LoaderOptions{assetRoot()});
  s = std::make_unique<EditorScene>([this, idioma](Engine& engine) {
    for (const auto& e : paneles->loadText(engine, biblioteca_detail::kPaneles, "biblioteca-test.json"))
      ADD_FAILURE() << e.text();
    if (idioma >= 0) engine.createObject("IdiomaController")->addComponent<IdiomaController>();
  });
  control = s->control;
  Engine& e = s->engine;
  // The templates must load whole: a dropped binding would go unnoticed.
  for (const std::string& line : s->log.lines())
    if (line.find("Prefabs/Library") != std::string::npos) ADD_FAILURE() << line;
  confirmar = buscarEnEscena(e, "panelConfirmar");
  GameObject* panelLista = buscarEnEscena(e, "panelPersonajeCargar");
  aviso = buscarEnEscena(e, "panelConfirmacion");
  uploader = PNGUploader::instance();
  if (!confirmar || !panelLista || !aviso || !uploader || !control) {
    ADD_FAILURE() << "the library scene is incomplete";
    return;
  }
  lista = panelLista->findDescendant("PANELpersonaje");
  control->panelConfirmar = confirmar;
  control->inputNombre = confirmar->findDescendant("inputNombre")->getComponent<InputField>();
  control->btnRename = confirmar->findDescendant("btnRename");
  control->panelPersonajeCargar = panelLista;
  control->prefabPersonajePanel = e.loadTemplate("Prefabs/Library/EntradaPersonaje");
  control->ObjetosDrag = buscarEnEscena(e, "ObjetosDrag");
  control->pposicion = buscarEnEscena(e, "pposicion");
  control->uploader = uploader;
  if (!control->prefabPersonajePanel || !lista) ADD_FAILURE() << "the library templates are incomplete";
}

inline BibliotecaScene::~BibliotecaScene() {
  s.reset();
  paneles.reset();
  media::setScreenSource({});
  media::setDataFolder({});
}

inline std::string BibliotecaScene::titulo() {
  return confirmar->findDescendant("texto1")->getComponent<Text>()->text;
}
inline std::string BibliotecaScene::mensaje() {
  return confirmar->findDescendant("texto2")->getComponent<Text>()->text;
}
inline bool BibliotecaScene::nombreVisible() { return confirmar->findDescendant("inputNombre")->activeSelf(); }
inline bool BibliotecaScene::renameVisible() { return confirmar->findDescendant("btnRename")->activeSelf(); }

inline void BibliotecaScene::pulsarConfirmar() { confirmar->findDescendant("btnConfirmar")->getComponent<Button>()->press(); }

inline void BibliotecaScene::confirmarCon(const std::string& nombre) {
  control->inputNombre->setText(nombre);
  pulsarConfirmar();
}

inline void BibliotecaScene::guardarNuevo(const std::string& nombre) {
  control->solicitudGuardar();
  confirmarCon(nombre);
  frame();
}

inline std::vector<std::string> BibliotecaScene::entradas() {
  std::vector<std::string> out;
  for (GameObject* c : lista->children())
    if (c->siblingIndex() > 1 && !c->isDestroying() && c->activeSelf()) out.push_back(c->name());
  return out;
}

}  // namespace lf::test
