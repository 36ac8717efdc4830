/*
 * Runs a picture request from the button press to the notice. A capture hides panels, waits for
 * the end of the frame, copies the screen, then writes an icon, saves to the gallery or opens the
 * share sheet; exporting a character draws it directly and joins at the gallery step. Two members
 * hold the busy state: pendientes_ until the frame is taken, esperando_ until the gallery or share
 * sheet answers. Each answer must clear esperando_, or later requests stay refused. Icons are also
 * read back and deleted here.
 */
#include "media/png_uploader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "i18n/idioma.h"
#include "i18n/idioma_controller.h"
#include "media/character_picture.h"
#include "media/jpeg.h"
#include "media/picture_files.h"
#include "media/png.h"
#include "media/record.h"
#include "media/screen.h"
#include "platform/core/resources.h"
#include "platform/services/devices.h"
#include "platform/services/durable_file.h"
#include "platform/services/file_bytes.h"
#include "platform/services/log.h"

namespace lf {

namespace {

// The picture a library entry shows for a character without a readable icon.
constexpr std::string_view kIconoFaltante = "Sprites/botones/botones#botones_43";

void mostrar(const Ref<GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

// The controller is looked up on each call, and the English set, built once, serves only while
// there is none.
const IDIOMA& PNGUploader::textos() {
  if (IdiomaController* c = IdiomaController::instance()) return c->obtenerIDIOMA();
  static const IDIOMA ingles(INGLES);
  return ingles;
}

// The names this code passes to lookUp are also listed with looksUp, so a new lookup belongs in
// that list too.
void PNGUploader::describe(TypeBuilder<PNGUploader>& t) {
  t.field("botones", &PNGUploader::botones);
  t.field("opciones", &PNGUploader::opciones);
  t.field("principal", &PNGUploader::principal);
  t.field("infoGuardado", &PNGUploader::infoGuardado);
  t.field("tamañoIcono", &PNGUploader::tamañoIcono);
  t.field("objetosItems", &PNGUploader::objetosItems);
  t.field("textomostrar", &PNGUploader::textomostrar);
  t.field("textomostrarPersonaje", &PNGUploader::textomostrarPersonaje);
  t.field("iconoFaltante", &PNGUploader::iconoFaltante);
  t.field("ocultosAlCapturar", &PNGUploader::ocultosAlCapturar);
  t.operation("capturarImagen", &PNGUploader::capturarImagen);
  t.operation("enviarImagen", &PNGUploader::enviarImagen);
  t.operation("metodoPngUpload", &PNGUploader::metodoPngUpload);
  t.operation("cerrarInfoGuardado", &PNGUploader::cerrarInfoGuardado);
  t.operation("UploadPNG", &PNGUploader::UploadPNG);
  t.operation("administrarAnimaciones", &PNGUploader::administrarAnimaciones);
  t.operation("PickImage", &PNGUploader::PickImage);
  t.looksUp(kNoticeTitle).looksUp(kNoticeMessage).looksUp(kNoticeClose).looksUp(kBackground).looksUp(kEditedCharacter);
}

// The result is null when nothing is registered and there is no engine or its search finds none,
// so callers have to test it.
PNGUploader* PNGUploader::instance() {
  if (PNGUploader* u = Instance()) return u;
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findObjectOfType<PNGUploader>(true) : nullptr;
}

void PNGUploader::awake() { claimInstance(); }

void PNGUploader::start() {
  media::ScreenSize s = media::screenSize();
  proporcion = s.proporcion();
  // The limit is inclusive: a 4:3 screen (1.33) counts as a tablet, one of 2.17 does not. It is
  // measured once, so a later change of screen size is not seen.
  esTablet = proporcion <= 2.0f;
}

void PNGUploader::capturarImagen(std::string tipoPedido, std::string nombrePedido) {
  if (ocupado()) {
    log::info("PNGUploader: a picture is still being taken; \"", nombrePedido, "\" is not asked for");
    return;
  }
  nombreArchivo = nombrePedido;
  tipo = tipoPedido;
  nombre = nombrePedido;
  // Shown before the capture starts so that it is part of the frame; restaurarPantalla hides it
  // again.
  mostrar(objetosItems, true);
  empezarCaptura(tipoPedido);
}

void PNGUploader::enviarImagen() {
  if (ocupado()) {
    log::info("PNGUploader: a picture is still being taken; the share is not asked for");
    return;
  }
  // The fixed name is stored with the kind, so metodoPngUpload can repeat a share as well.
  nombreArchivo = kShareFile;
  tipo = "send";
  empezarCaptura("send");
}

void PNGUploader::empezarCaptura(const std::string& kind) {
  // What is hidden for the picture comes back after it, and only that: the
  // editor's bar stays away from a picture of the scene.
  ocultados_.clear();
  // Only active objects are hidden and remembered. One that is listed twice is recorded once,
  // because it is already inactive the second time.
  auto ocultar = [this](const Ref<GameObject>& o) {
    if (o && o->activeSelf()) {
      o->setActive(false);
      ocultados_.push_back(o);
    }
  };
  ocultar(botones);
  ocultar(principal);
  for (const Ref<GameObject>& o : ocultosAlCapturar) ocultar(o);
  // Raised before the wait, so ocupado() refuses a second request in the same frame; UploadPNG
  // lowers it.
  ++pendientes_;
  // The hidden panels must be gone from the frame the picture is taken of.
  waitForEndOfFrame([this, kind] { UploadPNG(kind); });
}

void PNGUploader::metodoPngUpload() {
  if (ocupado()) return;
  // Reuses `tipo` and `nombreArchivo` as they stand. exportarPersonaje changes the file name but
  // not the kind, so a repeat after an export takes the last kind under the exported name.
  empezarCaptura(tipo);
}

// Builds a picture of the capture area's size whatever the screen delivers. If there is no area or
// no pixels it returns the empty picture, which UploadPNG recognises by its width.
PixelImage PNGUploader::tomarPixeles(std::string_view kind) {
  media::ScreenSize screen = media::screenSize();
  media::CaptureArea area = media::captureArea(kind, screen);
  PixelImage picture;
  if (area.width <= 0 || area.height <= 0) return picture;
  media::PixelArea read = media::pixelsToRead(area, screen);
  PixelImage shot = media::readScreen(read);
  if (shot.width <= 0 || shot.height <= 0) return picture;
  picture.width = area.width;
  picture.height = area.height;
  // Starts as opaque black, so any part the screen does not cover is black rather than
  // transparent.
  picture.rgba.assign(std::size_t(picture.width) * picture.height * 4, 0);
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  // The screen's pixels fill the picture from its lower-left corner.
  const int w = std::min(shot.width, picture.width), h = std::min(shot.height, picture.height);
  // Rows are stored top first, so aligning the lower edges means skipping rows at the top of the
  // taller image. A shot of 1000 rows in a picture of 1200 starts at row 200 and leaves 200 black
  // rows above; a shot of 1200 in a picture of 1000 loses its first 200.
  for (int row = 0; row < h; ++row) {
    int from = shot.height - h + row, to = picture.height - h + row;
    std::copy_n(shot.rgba.begin() + (std::ptrdiff_t(from) * shot.width) * 4, std::size_t(w) * 4,
                picture.rgba.begin() + (std::ptrdiff_t(to) * picture.width) * 4);
  }
  return picture;
}

void PNGUploader::UploadPNG(std::string kind) {
  // The clamp keeps the counter from going negative if this operation runs without a request
  // before it.
  pendientes_ = std::max(pendientes_ - 1, 0);
  const bool icono = kind == "icon";
  PixelImage picture = tomarPixeles(kind);
  if (!icono) {
    // The picture is taken; the screen comes back while it is saved or shared.
    restaurarPantalla();
    if (picture.width <= 0) {
      log::warn("PNGUploader: nothing on screen to take a picture of; the player is told");
      mostrarMensaje(textos().MENU_EDITOR[11], textos().MENU_EDITOR[12]);
      return;
    }
    if (kind == "send") compartir(std::move(picture));
    else guardarEnGaleria(std::move(picture));
    return;
  }
  // Each branch tests one condition and the next is reached only if it held, so encoding waits for
  // a usable path and `guardado` turns true only after the write succeeded. An icon is finished
  // within this call, so esperando_ is not used.
  bool guardado = false;
  std::string error;
  std::optional<std::filesystem::path> file = media::iconFile(media::dataFolder(), nombreArchivo);
  if (media::dataFolder().empty()) {
    log::error("PNGUploader: no data folder; the icon of \"", nombreArchivo, "\" is not kept");
  } else if (!file) {
    log::error("PNGUploader: \"", nombreArchivo, "\" cannot name a file; no icon is kept");
  } else if (picture.width <= 0) {
    log::warn("PNGUploader: nothing on screen to take the icon of \"", nombreArchivo, "\" from");
  } else if (auto bytes = media::encodeJpeg(picture, media::kJpegQuality, &error); !bytes) {
    log::error("PNGUploader: ", error);
  } else if (!writeFileDurably(*file, *bytes, &error)) {
    log::error("PNGUploader: ", error);
  } else {
    guardado = true;
  }
  restaurarPantalla();
  // Runs after a failure too: `guardado` then only withholds the "Done" text, and the reason is in
  // the log.
  mostrarAviso(true, guardado);
}

// Shows exactly what empezarCaptura recorded, then empties the list so that a second call cannot
// reopen panels closed since.
void PNGUploader::restaurarPantalla() {
  for (const Ref<GameObject>& o : ocultados_) mostrar(o, true);
  ocultados_.clear();
  if (textomostrarPersonaje) textomostrarPersonaje->text.clear();
  mostrar(objetosItems, false);
}

// Encodes before esperando_ is set, so a failure here has no busy state to undo.
void PNGUploader::guardarEnGaleria(PixelImage picture) {
  std::string error;
  auto bytes = media::encodeJpeg(picture, media::kJpegQuality, &error);
  if (!bytes) {
    log::error("PNGUploader: ", error);
    mostrarMensaje(textos().MENU_EDITOR[11], textos().MENU_EDITOR[12]);
    return;
  }
  guardarBytesEnGaleria(std::move(*bytes), nombreArchivo + ".JPG");
}

// The character is drawn from its object and not from the screen, so nothing is hidden and no
// frame is awaited. PNG is used because JPEG would lose the transparency.
void PNGUploader::exportarPersonaje(std::string nombre) {
  if (ocupado()) {
    log::info("PNGUploader: a picture is still being taken; \"", nombre, "\" is not exported");
    return;
  }
  GameObject* personaje = lookUp(kEditedCharacter);
  std::string error;
  PixelImage picture =
      personaje ? media::drawCharacter(*personaje, engine().resources(), 1.0f, 2, &error) : PixelImage{};
  std::optional<std::vector<std::uint8_t>> bytes;
  if (picture.width > 0) bytes = media::encodePng(picture, &error);
  if (!bytes) {
    log::error("PNGUploader: the character's picture was not made: ", personaje ? error : "no edited character");
    mostrarMensaje(textos().MENU_EDITOR[11], textos().MENU_EDITOR[12]);
    return;
  }
  nombreArchivo = nombre;
  guardarBytesEnGaleria(std::move(*bytes), nombre + ".png");
}

void PNGUploader::guardarBytesEnGaleria(std::vector<std::uint8_t> encoded, std::string fileName) {
  // The permission and gallery answers may arrive after the controller is gone. The weak pointer
  // does not keep it alive; once self_ is destroyed, lock() fails and the answer is dropped.
  std::weak_ptr<PNGUploader*> weak = self_;
  // The encoded bytes are moved into the lambda and out again to the gallery, which is why it is
  // mutable and good for one call only.
  auto save = [weak, bytes = std::move(encoded), fileName](Permission answer) mutable {
    auto self = weak.lock();
    if (!self) return;
    PNGUploader& u = **self;
    if (answer != Permission::Granted) {
      // Cleared before the message, as on the other ways out, so the player can try again at once.
      u.esperando_ = false;
      log::warn("PNGUploader: no permission to write pictures; \"", u.nombreArchivo, "\" is not saved");
      u.mostrarMensaje("NOT PERMISSION FOR THIS", "Go to your settings to set up storage permission");
      return;
    }
    devices().gallery().saveImage(std::move(bytes), kAlbum, fileName, [weak](SaveResult result) {
      auto self = weak.lock();
      if (!self) return;
      PNGUploader& u = **self;
      u.esperando_ = false;
      if (!result.ok) {
        log::error("PNGUploader: the picture \"", u.nombreArchivo, "\" was not saved: ", result.error);
        u.mostrarMensaje(textos().MENU_EDITOR[11], textos().MENU_EDITOR[12]);
        return;
      }
      log::info("PNGUploader: picture saved at ", result.location);
      u.ultimoGuardado_ = result.location;
      u.mostrarAviso(false, true);
    });
  };
  // Set before asking, because `save` may run inside this call and clear it; set afterwards, it
  // could stay true with no answer left to come.
  esperando_ = true;
  StoragePermission& permission = devices().storagePermission();
  // The system is asked only when it never was. An earlier refusal goes straight to `save`, which
  // shows the settings message.
  if (permission.state() == Permission::NotAsked) permission.request(std::move(save));
  else save(permission.state());
}

void PNGUploader::compartir(PixelImage picture) {
  std::string error;
  const std::filesystem::path& folder = media::dataFolder();
  // The name is the same for every share, so each one replaces the file of the last.
  std::filesystem::path file = folder / (std::string(kShareFile) + ".JPG");
  auto bytes = media::encodeJpeg(picture, media::kJpegQuality, &error);
  // Assigned after encoding so that a missing folder is the reason logged, whatever the encoder
  // reported.
  if (folder.empty()) error = "no data folder to keep the shared picture in";
  if (folder.empty() || !bytes || !writeFileDurably(file, *bytes, &error)) {
    log::error("PNGUploader: the picture to share was not written: ", error);
    mostrarMensaje(textos().MENU_EDITOR[13], textos().MENU_EDITOR[12]);
    return;
  }
  ShareRequest request;
  request.file = file;
  request.subject = "share";
  request.text = "Here is my anime oc i made with: lanternfay";
  request.title = "Dress up your anime oc!";
  // Set before the call for the same reason as in the gallery path: the answer may come before
  // share() returns.
  esperando_ = true;
  std::weak_ptr<PNGUploader*> weak = self_;
  devices().shareSheet().share(std::move(request), [weak, file](bool handed) {
    auto self = weak.lock();
    if (!self) return;
    PNGUploader& u = **self;
    u.esperando_ = false;
    if (!handed) {
      log::error("PNGUploader: nothing took the shared picture ", file.string());
      u.mostrarMensaje(textos().MENU_EDITOR[13], textos().MENU_EDITOR[14]);
      return;
    }
    u.ultimoGuardado_ = file.string();
    u.mostrarAviso(false, true);
  });
}

// A missing part is logged and skipped, so the notice still opens with whatever texts it does
// have.
void PNGUploader::ponerTexto(const ObjectName& part, const std::string& texto) {
  GameObject* o = lookUp(part);
  Text* t = o ? o->getComponent<Text>() : nullptr;
  if (!t) {
    log::warn("PNGUploader: the notice has no text \"", part.describe(), "\"");
    return;
  }
  t->text = texto;
  t->markChanged();
}

void PNGUploader::mostrarMensaje(const std::string& titulo, const std::string& mensaje) {
  if (!infoGuardado) return;
  // Only the notice after a character's save leaves the editor when closed.
  quitarAccionAviso();
  infoGuardado->setActive(true);
  ponerTexto(kNoticeTitle, titulo);
  ponerTexto(kNoticeMessage, mensaje);
}

void PNGUploader::mostrarAviso(bool icono, bool guardado) {
  if (guardado && textomostrar) textomostrar->text = "Done";
  if (!infoGuardado) return;
  const IDIOMA& idioma = textos();
  // mostrarMensaje has to run before the listener is added, since it clears the close button's
  // listeners; in the other order, closing the notice would no longer emit characterNoticeClosed.
  if (icono) {
    // The character itself is stored before its icon is asked for, so the
    // notice is true even when the icon could not be kept.
    mostrarMensaje(idioma.CONFIRMATION_PANEL_SAVED_CHARACTER[0], idioma.CONFIRMATION_PANEL_SAVED_CHARACTER[1]);
    GameObject* cerrar = lookUp(kNoticeClose);
    if (Button* b = cerrar ? cerrar->getComponent<Button>() : nullptr) {
      b->onClick.addListener([this] {
        quitarAccionAviso();
        characterNoticeClosed.emit();
      });
    }
  } else {
    // Where the picture went, the way the player's file manager shows it.
    std::string donde = ultimoGuardado_;
    if (const char* home = std::getenv("HOME"); home && *home && donde.rfind(home, 0) == 0)
      donde = "~" + donde.substr(std::strlen(home));
    // With no known location the language's text stands alone, without an empty second line.
    mostrarMensaje(idioma.SAVED_PICTURE[0],
                   donde.empty() ? idioma.SAVED_PICTURE[1] : idioma.SAVED_PICTURE[1] + "\n" + donde);
  }
}

// Clears all listeners of the close button, not just the one mostrarAviso added, so other code
// cannot keep its own there across notices.
void PNGUploader::quitarAccionAviso() {
  GameObject* cerrar = lookUp(kNoticeClose);
  if (Button* b = cerrar ? cerrar->getComponent<Button>() : nullptr) b->onClick.removeAllListeners();
}

// Objects are matched by exact name afresh on each call, so those created since the last one are
// included. `si` is inverted for the flag: true stores false.
void PNGUploader::administrarAnimaciones(bool si) {
  // Their loops run while the animator's flag is on; held, they rest.
  for (GameObject* o : engine().allObjects(true)) {
    const std::string& n = o->name();
    if (n != "ojos" && n != "alas" && n != "pupila") continue;
    if (Animator* a = o->getComponent<Animator>()) a->setFlag(kFlagCiclo, !si);
  }
}

void PNGUploader::cerrarInfoGuardado() { mostrar(infoGuardado, false); }

SpritePtr PNGUploader::colocarIcono(const std::string& personaje, std::string* ilegible) {
  std::string why;
  if (auto file = media::iconFile(media::dataFolder(), personaje); file && !media::dataFolder().empty()) {
    if (std::filesystem::exists(*file)) {
      if (auto bytes = readWholeFile(*file, &why)) {
        if (auto pixels = media::decodeJpeg(*bytes, &why))
          return makeSprite(personaje, std::make_shared<PixelImage>(std::move(*pixels)), 1, {0, 0});
      }
      if (ilegible) {
        *ilegible = why;
        return nullptr;
      }
      log::warn("PNGUploader: the icon of \"", personaje, "\" cannot be read (", why, "); a stand-in is shown");
    }
  }
  if (iconoFaltante) return iconoFaltante;
  Resources& resources = engine().resources();
  if (SpritePtr s = resources.exists("Sprites/botones/botones") ? resources.loadReference(kIconoFaltante) : nullptr)
    return s;
  return Resources::placeholder("icono");
}

void PNGUploader::borrarIcono(const std::string& personaje) {
  auto file = media::iconFile(media::dataFolder(), personaje);
  // With an empty folder the path would be relative to the working directory, so nothing is
  // removed then.
  if (!file || media::dataFolder().empty()) return;
  if (std::string why; !removeFileDurably(*file, &why)) log::warn("PNGUploader: ", why);
}

// Registers both behaviours of the media code, so one call at startup covers them.
void registerMediaBehaviours() {
  registerBehaviour<PNGUploader>();
  registerBehaviour<Record>();
}

}  // namespace lf
