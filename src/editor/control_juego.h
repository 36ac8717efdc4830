#pragma once
// The dress-up controller's composition of a character: puts named items on
// the layers of the edited character or of a scene copy, reads the edited
// character back into a Personaje record, applies a stored record, and gives
// the edited character the default or the example look.
//
// Its scene object is named "ControlJuego"; other controllers find it by
// that name or through instance().

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/item_individual.h"
#include "data/records/paquete.h"
#include "data/records/personaje.h"
#include "editor/categorias.h"
#include "platform/core/core.h"

namespace lf {

class ManejadorDatos;
class moverCapa;

class ControlJuego : public SingleInstance<ControlJuego> {
  LF_BEHAVIOUR(ControlJuego)

 public:
  static void describe(TypeBuilder<ControlJuego>& t);

  // The registered controller, else the one on the scene object "ControlJuego".
  static ControlJuego* instance();

  // The record being edited or placed.
  Personaje personaje = Personaje();
  // The editing categories, filled when the scene starts.
  std::vector<std::string> categorias;
  ManejadorDatos* manager = nullptr;
  ListaCategorias itemsColor{categorias::kItemsColor};
  ListaCategorias itemsPorComprar{categorias::kItemsPorComprar};
  // The stage of the scene of several characters. While it is shown, records
  // are applied to the scene copy named like the current record. Unset in
  // the scene: the scene object named "Personajes".
  Ref<GameObject> escenaPersonajes;

  // Each editing category's layer position as the scene started (for a
  // part whose position belongs to its parent, the parent's).
  static inline std::map<std::string, Vector3, std::less<>> pInicial;

  // One or two pictures of item `indice` of `tema` (which may carry
  // "Compra"); empty, with a logged line, when the picture does not exist.
  std::vector<SpritePtr> obtenerSprite(const std::string& tema, int indice);
  // Puts item `nombre` on layer `categoria` of the edited character, or of
  // the scene copy named like the current record when esPersonajeNoEditor.
  // A name outside the naming scheme, or one whose picture is missing,
  // empties the layer and is logged. True when the item (or nothing, for
  // "mascara") is shown as named.
  bool ponerItem(std::string categoria, std::string nombre, bool esPersonajeNoEditor);
  // Rewrites the current record's parts and layer order from the edited character.
  void construirPersonaje();
  // The edited character's parts and layer order as a record of their own
  // (no name or profile), leaving the current record as it is.
  Personaje aspectoActual();
  // Applies `p` to the edited character, or in scene mode to the scene copy
  // named like the current record (the caller makes `p` current first).
  void colocarPersonaje(const Personaje& p);
  // Mirrors the edited character's part `panelActivo` (never turns it back).
  void rotarObjetoActivo(std::string panelActivo);
  // The default look on the edited character.
  void reestablecerPersonaje();
  // The built-in example look on the edited character.
  void colocarLaila();
  Vector3 obtenerPosicionInicial(const std::string& categoria) const;

  // True while the scene of several characters is shown.
  bool modoEscena();

  // Scene of several characters: the operations others ask of this
  // controller by name, forwarded to the scene's own controller
  // (editor/scene/scene_controller.h).
  void cargarEscenaPersonajes();
  void CargarPersonajeMulti(std::string per);
  void ActualizarEscenaPersonajes(std::string nombre, std::string tipo);
  void CrearDragables(std::string categoria);
  void borrarEscenaPantalla();
  void borrarEscena();
  void guardarFondo(std::string nombre);
  void guardarPiso(std::string nombre);

  // Character library ----------------------------------------------------
  // Saving under a name (with the overwrite and bad-name questions), new,
  // example, reset and random looks, the list of saved characters, loading
  // and deleting, and the confirmation panel they ask through. Bodies in
  // editor/library/.
  static void describeLibrary(TypeBuilder<ControlJuego>& t);
  // The confirmation panel; its child "Panel" holds "texto1" and "texto2",
  // and somewhere inside it the button "btnConfirmar".
  Ref<GameObject> panelConfirmar;
  Ref<InputField> inputNombre;
  Ref<GameObject> btnRename;
  // The library panel; its child "PANELpersonaje" holds the list entries.
  Ref<GameObject> panelPersonajeCargar;
  // Template of one entry: "txtNombre", "btnCargar", "btnBorrar", "otro/icon".
  Ref<GameObject> prefabPersonajePanel;
  Ref<GameObject> pposicion;
  Ref<GameObject> ObjetosDrag;
  Ref<Behaviour> controlFondo;
  Ref<Behaviour> uploader;
  // The highlighted category button and the open panel's category (shared
  // with the item panels).
  Ref<GameObject> btnCategoriaActual;
  std::string ActivePanel;
  // Gives the icon of a category button (or of the library button, category
  // "personaje") its highlighted or its normal picture.
  void pintarBotonCategoria(GameObject* boton, const std::string& categoria, bool seleccionado);
  // The save request: asks for a name, asks before overwriting, or saves.
  void solicitudGuardar();
  void guardarPersonaje(bool overr);
  void renamePersonaje();
  // True when a character may not be called `input` (see data/names/nombres.h).
  static bool hasSpecialChar(std::string input);
  // Told when the editor takes up another character (loaded, new or the
  // example): what was done to the one before cannot be undone on it.
  Signal<> otherCharacter;
  void CrearNuevoPersonaje();
  void CrearPersonajeEjemplo();
  void RestRandomPersonaje(std::string tipo);
  void restrandom(std::string tipo);
  // The RANDOM look (see RandomLook).
  void generadorRandomDos();
  void cargarPersonajes();
  void cargarPersonaje(std::string nombrePersonaje);
  void borrarPersonajePantalla(std::string nombre);
  void borrarPersonaje(std::string nombre);
  // The close buttons of the library panel and of the confirmation panel
  // (which also shows the sticker layer again).
  void cerrarBiblioteca();
  void cerrarPanelConfirmar();
  // The library's "paste code" button and a card's "copy code" button (see CharacterCodes).
  void pegarCodigo();
  void copiarCodigo(std::string nombre);
  // Shows the confirmation panel with `titulo` (unchanged when null) and
  // `mensaje`, the name input and rename button as asked, and makes
  // `accion` the confirm button's one action.
  void preguntar(const std::string* titulo, const std::string& mensaje, bool conNombre, bool conRename,
                 std::function<void()> accion);
  // -------------------------------------------------------------------------

  // Item panels and unlocking ----------------------------------------------
  // The one item panel filled with a category's choices from the entry pool,
  // putting a pressed choice on, moving the open part, and unlocking items
  // and packs. Bodies in editor/panels/.
  static void describePanels(TypeBuilder<ControlJuego>& t);
  // The catalogue items that are unlocked and still locked, and the packs.
  std::vector<ItemIndividual> itemsCompra;
  std::vector<ItemIndividual> itemNoComprados;
  std::vector<Paquete> paquetes;
  // The one item panel, the colour panel and the store panel.
  Ref<GameObject> PrefabPanel;
  Ref<GameObject> panelColor;
  Ref<GameObject> tienda;
  // Splits the stored catalogue into itemsCompra and itemNoComprados.
  void leerCatalogo();
  void ConstruirPanelCategoria(std::string categoria);
  void cargarElementosTema(std::string categoria);
  // One entry of the open panel (from the pool).
  void ponerElementoTema(const std::string& categoria, int i, bool compra, SpritePtr sp);
  // The action of an entry: the pressed choice on the edited character.
  void CambiarItem(std::string categoria);
  void seDebeOcultarPanelColor(std::string nombreCategoria);
  // 0 down, 1 up, anything else back to the part's initial height.
  void moverItem(int arriba);
  void mostrarTienda();
  // Told the name of a locked item whose entry was pressed, before the store opens.
  Signal<const std::string&> lockedItemPressed;
  // One catalogue item (a name holding "Compra") or every locked item of a pack.
  void comprar(std::string id);
  // Tints the entry of what the character wears in `categoria`.
  void marcarElegido(const std::string& categoria);
  // The picture family of a category's free items, and its catalogue category.
  static std::string familiaLibre(const std::string& categoria);
  static std::string categoriaCatalogo(const std::string& categoria, bool conCuernos);
  // True while the single-character editor is shown.
  bool editorMostrado();
  // -------------------------------------------------------------------------

  void awake() override;
  void start() override;

 private:
  moverCapa* capas();
  SpritePtr mascara();
  GameObject* personajeEnEscena();
  void restablecerPosicionesYColores(bool conSubcapas);
  // Turns every layer found through `capa` back to its unmirrored state.
  void quitarEspejos(const std::function<GameObject*(std::string_view)>& capa);
  // Items of the loaded record the game cannot show (an older or newer item
  // name), by category: saved under their own name again until the player
  // puts something else on that part or the look is replaced.
  std::map<std::string, std::string, std::less<>> itemsDesconocidos_;
};

}  // namespace lf
