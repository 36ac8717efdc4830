#pragma once
// The picture controller of the main scene. Takes a character's icon from
// the screen when the character is saved (hiding the button bar and the
// main panel for that frame), keeps it as name + ".JPG" in the data folder,
// shows the "saved" notice, and reads icons back for the library list.
//
// Icons live in the game's own folder, so they never wait for the gallery's
// permission. Other kinds of request (gallery pictures, shared pictures)
// come through the same capture step; until they are handled they only log.

#include <optional>
#include <string>

#include "media/capture_area.h"
#include "platform/core/core.h"
#include "platform/services/pixel_image.h"

namespace lf {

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

  // Height / width of the screen when the scene started.
  float proporcion = 0;
  bool esTablet = false;
  // The last request.
  std::string tipo;
  std::string nombre;
  std::string nombreArchivo;

  // Takes an icon (`tipo` "icon") named `nombre`, or another kind of picture.
  void capturarImagen(std::string tipo, std::string nombre);
  // Takes a picture again with the last kind and file name.
  void metodoPngUpload();
  void cerrarInfoGuardado();
  // The icon of character `nombre` (pivot at its lower-left corner), or the
  // missing-icon picture when there is no readable file.
  SpritePtr colocarIcono(const std::string& nombre);
  // Removes the icon file of `nombre`, if there is one.
  void borrarIcono(const std::string& nombre);

  // The picture the capture of kind `tipo` makes from the current screen:
  // `area`'s size, the screen's pixels laid from its lower-left corner.
  static PixelImage tomarPixeles(std::string_view tipo);

  // True between a request and the end of the frame that takes it.
  bool capturando() const { return pendientes_ > 0; }

  void awake() override;
  void start() override;

 private:
  void UploadPNG(std::string tipo);
  void mostrarAviso(bool icono, bool guardado);
  void ponerTexto(const ObjectName& part, const std::string& texto);

  int pendientes_ = 0;
};

void registerMediaBehaviours();

}  // namespace lf
