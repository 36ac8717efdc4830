#pragma once
// The dress-up screen's menu: its entries (settings, terms, the tutorial,
// share, save, leave the editor, the character list, back to the start), the question
// before leaving, the one routine that closes the top pop-up panel, the
// numbered gallery picture and quitting. Buttons of the scene data call its
// operations by name; the library and the picture controller are reached
// by type.

#include <string>

#include "platform/core/core.h"

namespace lf {

class EditorMenu : public SingleInstance<EditorMenu> {
  LF_BEHAVIOUR(EditorMenu)

 public:
  static void describe(TypeBuilder<EditorMenu>& t);

  // Seconds between a pop-up panel's closing animation and its hiding.
  static constexpr float kPanelHideDelay = 0.7f;

  // The scene's background picture, which shows an imported picture.
  static constexpr ObjectName kBackground = ObjectName::inWholeScene("Personajes/fondo");

  static EditorMenu* instance();

  // The menu panel itself.
  Ref<GameObject> panelMenu;
  Ref<GameObject> panelSettings;
  Ref<GameObject> paneltermsOfService;
  Ref<GameObject> tutorial;
  Ref<GameObject> tienda;
  // The notice the picture controller shows after a picture.
  Ref<GameObject> panelConfirmacion;
  // The character area, shown again when neither it nor the scene is.
  Ref<GameObject> campoPersonaje;
  // The editor's button bar, shown again when the pop-ups close.
  Ref<GameObject> botones;

  // Told just before "exit2" loads the start scene: the advertising
  // controller, which outlives scenes, removes itself then.
  Signal<> leavingForStart;

  // One menu entry by its value; any other value does nothing. The menu
  // panel is hidden after every value.
  void cambioMenu(std::string valorReal);
  void MostrarMenu();
  // Closes the top pop-up panel with its closing animation.
  void cerrar();
  // Hides the pop-up panels at once.
  void cerrarPanel();
  // A picture of the screen into the gallery, named "capture" + a running number.
  void capturarImagen();
  void CerrarApplicacion();
  // Asks before quitting (the game's quit question), else quits.
  void preguntarCerrar();
  // The edited character alone, transparent, into the gallery as
  // "character" + the same running number.
  void exportarPersonaje();

  // The stored scene background, when it is an imported picture, on the
  // background object (at start and when the editor is left).
  void mostrarFondoImportado();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void preguntarSalir();
  // The tutorial from its first page, over the editor.
  void abrirTutorial();
  void salirDelEditor();
  void volverAlInicio();
  // Keeps an imported background as the scene's stored background.
  void guardarFondo(const std::string& nombre);
  // The next number of the pictures' counter (stored at once).
  int siguienteFoto();

  // The panel whose closing animation cerrar() started, until it hides.
  Ref<GameObject> cerrando_;
  // The picture controller listened to, and what was added to it.
  Ref<GameObject> fotos_;
  ListenerId alImportar_ = 0;
  ListenerId alCerrarAviso_ = 0;
};

void registerEditorMenuBehaviours();

}  // namespace lf
