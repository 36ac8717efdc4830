#include "media/png_uploader.h"

#include <algorithm>
#include <filesystem>

#include "i18n/idioma.h"
#include "i18n/idioma_controller.h"
#include "media/jpeg.h"
#include "media/picture_files.h"
#include "media/record.h"
#include "media/screen.h"
#include "platform/core/resources.h"
#include "platform/services/durable_file.h"
#include "platform/services/log.h"

namespace lf {

namespace {

// The picture a library entry shows for a character without a readable icon.
constexpr std::string_view kIconoFaltante = "Sprites/botones/botones#botones_43";

void mostrar(const Ref<GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

const IDIOMA& textos() {
  if (IdiomaController* c = IdiomaController::instance()) return c->obtenerIDIOMA();
  static const IDIOMA ingles(INGLES);
  return ingles;
}

}  // namespace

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
  t.operation("capturarImagen", &PNGUploader::capturarImagen);
  t.operation("metodoPngUpload", &PNGUploader::metodoPngUpload);
  t.operation("cerrarInfoGuardado", &PNGUploader::cerrarInfoGuardado);
  t.operation("UploadPNG", &PNGUploader::UploadPNG);
  t.looksUp(kNoticeTitle).looksUp(kNoticeMessage).looksUp(kNoticeClose);
}

PNGUploader* PNGUploader::instance() {
  if (PNGUploader* u = Instance()) return u;
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findObjectOfType<PNGUploader>(true) : nullptr;
}

void PNGUploader::awake() { claimInstance(); }

void PNGUploader::start() {
  media::ScreenSize s = media::screenSize();
  proporcion = s.proporcion();
  esTablet = proporcion <= 2.0f;
}

void PNGUploader::capturarImagen(std::string tipoPedido, std::string nombrePedido) {
  nombreArchivo = nombrePedido;
  mostrar(botones, false);
  mostrar(principal, false);
  tipo = tipoPedido;
  nombre = nombrePedido;
  mostrar(objetosItems, true);
  ++pendientes_;
  // The hidden panels must be gone from the frame the picture is taken of.
  waitForEndOfFrame([this, tipoPedido] { UploadPNG(tipoPedido); });
}

void PNGUploader::metodoPngUpload() {
  ++pendientes_;
  std::string kind = tipo;
  waitForEndOfFrame([this, kind] { UploadPNG(kind); });
}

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
  picture.rgba.assign(std::size_t(picture.width) * picture.height * 4, 0);
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  // The screen's pixels fill the picture from its lower-left corner.
  const int w = std::min(shot.width, picture.width), h = std::min(shot.height, picture.height);
  for (int row = 0; row < h; ++row) {
    int from = shot.height - h + row, to = picture.height - h + row;
    std::copy_n(shot.rgba.begin() + (std::ptrdiff_t(from) * shot.width) * 4, std::size_t(w) * 4,
                picture.rgba.begin() + (std::ptrdiff_t(to) * picture.width) * 4);
  }
  return picture;
}

void PNGUploader::UploadPNG(std::string kind) {
  pendientes_ = std::max(pendientes_ - 1, 0);
  const bool icono = kind == "icon";
  bool guardado = false;
  if (icono) {
    PixelImage picture = tomarPixeles(kind);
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
  } else {
    log::warn("PNGUploader: pictures of kind \"", kind, "\" are not taken here");
  }
  if (textomostrar) textomostrar->text = "Done";
  mostrar(botones, true);
  mostrar(principal, true);
  if (textomostrarPersonaje) textomostrarPersonaje->text.clear();
  mostrar(objetosItems, false);
  mostrarAviso(icono, guardado);
}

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

void PNGUploader::mostrarAviso(bool icono, bool /*guardado*/) {
  if (!infoGuardado) return;
  infoGuardado->setActive(true);
  const IDIOMA& idioma = textos();
  if (icono) {
    // The character itself is stored before its icon is asked for, so the
    // notice is true even when the icon could not be kept.
    ponerTexto(kNoticeTitle, idioma.CONFIRMATION_PANEL_SAVED_CHARACTER[0]);
    ponerTexto(kNoticeMessage, idioma.CONFIRMATION_PANEL_SAVED_CHARACTER[1]);
    GameObject* cerrar = lookUp(kNoticeClose);
    if (Button* b = cerrar ? cerrar->getComponent<Button>() : nullptr) {
      b->onClick.removeAllListeners();
      b->onClick.addListener([this] { characterNoticeClosed.emit(); });
    }
  } else {
    ponerTexto(kNoticeTitle, idioma.SAVED_PICTURE[0]);
    ponerTexto(kNoticeMessage, idioma.SAVED_PICTURE[1]);
  }
}

void PNGUploader::cerrarInfoGuardado() { mostrar(infoGuardado, false); }

SpritePtr PNGUploader::colocarIcono(const std::string& personaje) {
  std::string why;
  if (auto file = media::iconFile(media::dataFolder(), personaje); file && !media::dataFolder().empty()) {
    if (std::filesystem::exists(*file)) {
      if (auto bytes = media::readWholeFile(*file, &why)) {
        if (auto pixels = media::decodeJpeg(*bytes, &why))
          return makeSprite(personaje, std::make_shared<PixelImage>(std::move(*pixels)), 1, {0, 0});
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
  if (!file || media::dataFolder().empty()) return;
  std::error_code ec;
  std::filesystem::remove(*file, ec);
  if (ec) log::warn("PNGUploader: cannot remove ", file->string(), ": ", ec.message());
}

void registerMediaBehaviours() {
  registerBehaviour<PNGUploader>();
  registerBehaviour<Record>();
}

}  // namespace lf
