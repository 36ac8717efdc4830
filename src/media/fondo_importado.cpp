// A picture the player picks becoming the scene's background: read (PNG or
// JPEG, refused when damaged or too large), cut to the background's shape,
// scaled to fit, shown, and kept as "LoadedFondo.JPG" in the data folder.

#include <algorithm>
#include <filesystem>

#include "i18n/idioma.h"
#include "media/jpeg.h"
#include "media/picture_files.h"
#include "media/png.h"
#include "media/png_uploader.h"
#include "media/screen.h"
#include "platform/services/devices.h"
#include "platform/services/durable_file.h"
#include "platform/services/log.h"

namespace lf {

namespace {

// Empty when there is no data folder; callers must check before writing.
std::filesystem::path archivoFondo() {
  if (media::dataFolder().empty()) return {};
  return media::dataFolder() / (std::string(PNGUploader::kBackgroundFile) + ".JPG");
}

// The middle of `image` with the shape width / height = `aspect` (the
// background fills its area without being stretched).
PixelImage cutToShape(const PixelImage& image, float aspect) {
  // Only one side shrinks: 400 x 300 with aspect 1 becomes 300 x 300, starting at column 50. A
  // shape or picture without a positive size comes back unchanged.
  if (aspect <= 0 || image.width <= 0 || image.height <= 0) return image;
  int w = image.width, h = image.height;
  if (float(w) / float(h) > aspect) w = std::max(1, int(float(h) * aspect + 0.5f));
  else h = std::max(1, int(float(w) / aspect + 0.5f));
  if (w == image.width && h == image.height) return image;
  PixelImage out{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
  const int x0 = (image.width - w) / 2, y0 = (image.height - h) / 2;
  for (int row = 0; row < h; ++row)
    std::copy_n(image.rgba.begin() + ((std::ptrdiff_t(y0 + row) * image.width) + x0) * 4, std::size_t(w) * 4,
                out.rgba.begin() + std::ptrdiff_t(row) * w * 4);
  return out;
}

}  // namespace

void PNGUploader::PickImage(int maxSize) {
  std::weak_ptr<PNGUploader*> weak = self_;
  // The answer may come after this uploader is gone, so the callback holds only a weak handle and
  // does nothing once that has expired.
  devices().imagePicker().pickImage("Select a PNG image", [weak, maxSize](std::optional<std::filesystem::path> path) {
    auto self = weak.lock();
    if (!self) return;
    PNGUploader& u = **self;
    if (!path) {
      log::info("Image path: (none: the player cancelled)");
      return;
    }
    log::info("Image path: ", log::oneLine(path->string()));
    std::string why;
    std::optional<PixelImage> picture = media::readPictureFile(*path, &why);
    if (!picture) {
      log::warn("Couldn't load texture from ", log::oneLine(path->string()), " (", log::oneLine(why), ")");
      // A picture that cannot be read only brings up a message; the current background has not
      // been touched yet.
      u.mostrarMensaje(textos().MENU_EDITOR[15], textos().MENU_EDITOR[16]);
      return;
    }
    u.ponerFondo(media::scaledToFit(*picture, maxSize));
  });
}

// Shows the picture first and then stores it; if storing fails, both the sprite and fondoPixeles_
// go back, so the screen and the kept file agree.
void PNGUploader::ponerFondo(PixelImage picture) {
  GameObject* fondo = lookUp(kBackground);
  Image* image = fondo ? fondo->getComponent<Image>() : nullptr;
  if (!image) {
    log::error("PNGUploader: the scene has no background picture \"fondo\" to show the picked picture in");
    return;
  }
  // Without a computed layout the target shape is unknown, and the picture is used uncut; the
  // height check also prevents a division by zero.
  if (const RectTransform* r = fondo->rect(); r && r->computedValid && r->computed.height > 0) {
    PixelImage cut = cutToShape(picture, r->computed.width / r->computed.height);
    picture = std::move(cut);
  }
  SpritePtr antes = image->sprite;
  std::shared_ptr<const PixelImage> antesPixeles = fondoPixeles_;
  // Must be set before guardarFondoPersonaje, which encodes fondoPixeles_ and not the sprite.
  // `picture` is moved from here on.
  fondoPixeles_ = std::make_shared<const PixelImage>(std::move(picture));
  image->setSprite(makeSprite(kBackgroundFile, fondoPixeles_, 1, {0, 0}));
  // Listeners are told only once the file has been written.
  if (guardarFondoPersonaje()) {
    fondoImportado.emit(kBackgroundFile);
    return;
  }
  // Not kept: the screen goes back to the background that is stored.
  fondoPixeles_ = antesPixeles;
  image->setSprite(antes);
  mostrarMensaje(textos().MENU_EDITOR[15], textos().MENU_EDITOR[17]);
}

// Writes the pixels in fondoPixeles_ to the background file. Returns false, with a log line, if
// there is no folder or picture, or if encoding or writing fails; telling the player is left to
// the caller.
bool PNGUploader::guardarFondoPersonaje() {
  const std::filesystem::path file = archivoFondo();
  if (file.empty()) {
    log::error("PNGUploader: no data folder; the background is not kept");
    return false;
  }
  if (!fondoPixeles_) {
    log::warn("PNGUploader: the background shows no imported picture to keep");
    return false;
  }
  std::string error;
  auto bytes = media::encodeJpeg(*fondoPixeles_, media::kJpegQuality, &error);
  // The write is tried only after a successful encoding, and both steps report through the same
  // `error`.
  if (!bytes || !writeFileDurably(file, *bytes, &error)) {
    log::error("PNGUploader: the background was not kept: ", error);
    return false;
  }
  log::info("PNGUploader: background kept at ", file.string());
  return true;
}

// Also remembers the loaded pixels, so a later guardarFondoPersonaje has a picture to write. If
// nothing is loaded, the result is null and fondoPixeles_ keeps its value.
SpritePtr PNGUploader::cargarFondoPersonaje() {
  SpritePtr picture = media::readImportedBackground();
  if (picture) fondoPixeles_ = picture->pixels;
  return picture;
}

}  // namespace lf
