#pragma once
// The picture controller of the main scene. Takes pictures of the screen
// (hiding the button bar, the main panel and the capture overlay for that
// frame): a character's icon kept as name + ".JPG" in the data folder, a
// scene picture saved into the gallery's album, and a picture handed to
// the share sheet. It reads icons back for the library list, and turns a
// picture the player picks into the scene's background, kept as
// "LoadedFondo.JPG" in the data folder.
//
// Icons live in the game's own folder, so they never wait for the gallery's
// permission. The notice after a picture says "saved" only when the file
// was really written; a failure shows what went wrong and the screen comes
// back as it was. One picture at a time: a request while one is being taken
// or saved is ignored.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/capture_area.h"
#include "platform/core/core.h"
#include "platform/services/pixel_image.h"

namespace lf {

class IDIOMA;

class PNGUploader : public SingleInstance<PNGUploader> {
  LF_BEHAVIOUR(PNGUploader)

 public:
  static void describe(TypeBuilder<PNGUploader>& t);

  // The parts of the notice (infoGuardado) the code fills in.
  static constexpr ObjectName kNoticeTitle = ObjectName::below("infoGuardado", "texto1");
  static constexpr ObjectName kNoticeMessage = ObjectName::below("infoGuardado", "texto2");
  static constexpr ObjectName kNoticeClose = ObjectName::below("infoGuardado", "btnCerrar");

  // The registered controller, else the first one in the scene.
  static PNGUploader* instance();

  // Hidden while a picture is taken.
  Ref<GameObject> botones;
  Ref<GameObject> opciones;  // not used
  Ref<GameObject> principal;
  // The notice shown after a picture is taken.
  Ref<GameObject> infoGuardado;
  // Told when the notice after saving a character is closed (the editor's
  // menu leaves the editor then).
  Signal<> characterNoticeClosed;
  Ref<GameObject> tamañoIcono;  // not used
  // Shown only while a gallery picture or an icon is taken.
  Ref<GameObject> objetosItems;
  Ref<Text> textomostrar;
  Ref<Text> textomostrarPersonaje;
  // Shown for a character whose icon file is missing or unreadable; unset:
  // the character button picture.
  SpritePtr iconoFaltante;
  // Hidden too while a picture is taken (the capture overlay, the part
  // panels), and shown again after when they were shown.
  std::vector<Ref<GameObject>> ocultosAlCapturar;
  // Told the background name to store after a picked picture became the
  // scene's background and was kept ("LoadedFondo").
  Signal<std::string> fondoImportado;

  // Height / width of the screen when the scene started.
  float proporcion = 0;
  bool esTablet = false;
  // The last request.
  std::string tipo;
  std::string nombre;
  std::string nombreArchivo;

  // The album of the gallery pictures and the files of the data folder.
  static constexpr const char* kAlbum = "lanternfay";
  static constexpr const char* kShareFile = "sendFile";
  static constexpr const char* kBackgroundFile = "LoadedFondo";
  // The edited character, whose transparent picture the menu exports.
  static constexpr ObjectName kEditedCharacter = ObjectName::inWholeScene("EditorStage/Personaje");
  // The scene's background picture, which an imported picture replaces.
  static constexpr ObjectName kBackground = ObjectName::inWholeScene("Personajes/fondo");

  // Takes an icon (`tipo` "icon") or a gallery picture ("capture") named `nombre`.
  void capturarImagen(std::string tipo, std::string nombre);
  // Takes a picture and hands it to the share sheet.
  void enviarImagen();
  // The edited character alone, on a transparent picture cut to her, saved
  // into the gallery as `nombre` + ".png".
  void exportarPersonaje(std::string nombre);
  // Takes a picture again with the last kind and file name.
  void metodoPngUpload();
  void cerrarInfoGuardado();
  // Drops the close action the notice got after a character was saved.
  void quitarAccionAviso();
  // True stops the looping animations of the eyes, wings and pupils; false
  // resumes them (the animators' flag kFlagCiclo, which their loops wait on).
  void administrarAnimaciones(bool si);
  static constexpr std::string_view kFlagCiclo = "Cicloo";
  // Lets the player pick a picture, scaled to at most `maxSize` on a side,
  // as the scene's background.
  void PickImage(int maxSize);
  // The largest side of a picked background the editor asks for.
  static constexpr int kFondoMaximo = 1080;
  // The kept imported background, or null (logged) when there is none to read.
  SpritePtr cargarFondoPersonaje();
  // Keeps the picture the background shows as "LoadedFondo.JPG"; false
  // (logged) when it could not be written.
  bool guardarFondoPersonaje();
  // The icon of character `nombre` (pivot at its lower-left corner), or the
  // missing-icon picture when there is no readable file. Given `ilegible`,
  // a file that is not a picture the game can read is not replaced by the
  // stand-in: null is returned, with the reason in `ilegible`.
  SpritePtr colocarIcono(const std::string& nombre, std::string* ilegible = nullptr);
  // Removes the icon file of `nombre`, if there is one.
  void borrarIcono(const std::string& nombre);

  // The picture the capture of kind `tipo` makes from the current screen:
  // `area`'s size, the screen's pixels laid from its lower-left corner.
  static PixelImage tomarPixeles(std::string_view tipo);

  // True between a request and the end of the frame that takes it.
  bool capturando() const { return pendientes_ > 0; }
  // True from a request until its notice shows (the picture taken and saved
  // or shared, or failed).
  bool ocupado() const { return pendientes_ > 0 || esperando_; }

  void awake() override;
  void start() override;

 private:
  // The texts of the language in use (English before its controller starts).
  static const IDIOMA& textos();
  void UploadPNG(std::string tipo);
  void empezarCaptura(const std::string& kind);
  void guardarEnGaleria(PixelImage picture);
  void guardarBytesEnGaleria(std::vector<std::uint8_t> encoded, std::string fileName);
  void compartir(PixelImage picture);
  // The screen as it was before the capture hid its panels.
  void restaurarPantalla();
  void mostrarAviso(bool icono, bool guardado);
  // The notice with its two texts (a failure or a permission refused).
  void mostrarMensaje(const std::string& titulo, const std::string& mensaje);
  void ponerTexto(const ObjectName& part, const std::string& texto);
  void ponerFondo(PixelImage picture);

  int pendientes_ = 0;
  // A picture taken and handed to the gallery or the share sheet, not yet answered.
  bool esperando_ = false;
  // The objects the capture hid, to show again.
  std::vector<Ref<GameObject>> ocultados_;
  // The decoded pixels the background shows after an import.
  std::shared_ptr<const PixelImage> fondoPixeles_;
  // Where the last gallery picture went, for the notice.
  std::string ultimoGuardado_;
  // Lives as long as the controller; answers that come after it are dropped.
  std::shared_ptr<PNGUploader*> self_ = std::make_shared<PNGUploader*>(this);
};

void registerMediaBehaviours();

}  // namespace lf
