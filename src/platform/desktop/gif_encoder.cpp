/*
 * Encodes a list of RGBA frames as a looping GIF in memory through giflib. encodeGif() picks the
 * usable frames, writes the header and loop block, then calls putFrame() for each and closes the
 * file. giflib hands its output to appendBytes(), which collects it in the result vector. Errors
 * travel back as text through fail(), and a partial picture is never returned.
 */
#include "platform/desktop/gif_encoder.h"

#include <gif_lib.h>

#include <memory>

namespace lf::desktop {
namespace {

int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  // UserData is the vector passed to EGifOpen(), which must outlive the GIF handle.
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + length);
  // giflib compares this with the length it asked for and treats a difference as a write error.
  return length;
}

// Closes the handle on the early returns, where the close result no longer matters.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    EGifCloseFile(gif, &ignored);
  }
};

struct MapFreer {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

bool fail(std::string* error, const std::string& what, int code) {
  if (error) *error = what + ": " + (GifErrorString(code) ? GifErrorString(code) : "unknown giflib error");
  return false;
}

// The application block that makes viewers loop the picture for ever.
bool putLoopForever(GifFileType* gif) {
  static const GifByteType kNetscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  // The two zero bytes are the repeat count, and zero means without end.
  static const GifByteType kLoop[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kNetscape, kNetscape) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const PixelImage& frame, int delay, std::string* error) {
  const std::size_t n = std::size_t(frame.width) * frame.height;
  // The quantizer wants separate colour planes and fills indices with one palette entry per pixel.
  // Alpha is dropped.
  std::vector<GifByteType> red(n), green(n), blue(n), indices(n);
  for (std::size_t i = 0; i < n; ++i) {
    red[i] = frame.rgba[i * 4];
    green[i] = frame.rgba[i * 4 + 1];
    blue[i] = frame.rgba[i * 4 + 2];
  }
  // Each frame has its own palette, written with its image descriptor; the screen descriptor
  // carries none.
  std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(256, nullptr));
  if (!map) return fail(error, "no memory for a palette", E_GIF_ERR_NOT_ENOUGH_MEM);
  int colours = 256;
  if (GifQuantizeBuffer(unsigned(frame.width), unsigned(frame.height), &colours, red.data(), green.data(), blue.data(),
                        indices.data(), map->Colors) != GIF_OK)
    return fail(error, "cannot reduce a frame to 256 colours", E_GIF_ERR_NOT_ENOUGH_MEM);

  GraphicsControlBlock control{};
  // Every frame is opaque and covers the whole canvas, so the one before can stay beneath it.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK)
    return fail(error, "cannot write a frame's timing", gif->Error);
  if (EGifPutImageDesc(gif, 0, 0, frame.width, frame.height, false, map.get()) != GIF_OK)
    return fail(error, "cannot start a frame", gif->Error);
  for (int row = 0; row < frame.height; ++row)
    if (EGifPutLine(gif, indices.data() + std::size_t(row) * frame.width, frame.width) != GIF_OK)
      return fail(error, "cannot write a frame", gif->Error);
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodeGif(const std::vector<PixelImage>& frames, const GifOptions& options,
                                                   std::string* error) {
  std::vector<const PixelImage*> kept;
  for (const PixelImage& f : frames) {
    // putFrame() reads width * height * 4 bytes unchecked, so shorter buffers are left out here.
    if (f.width <= 0 || f.height <= 0 || f.rgba.size() < std::size_t(f.width) * f.height * 4) continue;
    // The first usable frame sets the size, and frames of another size are skipped.
    if (!kept.empty() && (f.width != kept.front()->width || f.height != kept.front()->height)) continue;
    kept.push_back(&f);
  }
  if (kept.empty()) {
    if (error) *error = "no frames to encode";
    return std::nullopt;
  }
  // Declared before the handle so that it is destroyed after it: closing still writes through
  // appendBytes().
  std::vector<std::uint8_t> bytes;
  int code = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, appendBytes, &code));
  if (!gif) {
    fail(error, "cannot start a GIF", code);
    return std::nullopt;
  }
  // Must precede the screen descriptor, which writes the version; the loop and timing extensions
  // belong to GIF89.
  EGifSetGifVersion(gif.get(), true);
  const int width = kept.front()->width, height = kept.front()->height;
  if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, nullptr) != GIF_OK || !putLoopForever(gif.get())) {
    fail(error, "cannot write the GIF's header", gif->Error);
    return std::nullopt;
  }
  // Delays are in hundredths of a second, so 10 shows a frame for 0.1 s; zero and negative values
  // become 1.
  const int delay = std::max(1, options.frameDelayCentiseconds);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!putFrame(gif.get(), *kept[i], delay, error)) return std::nullopt;
    // Called after each written frame: with four frames it reports 0.25, 0.5, 0.75 and 1.
    // Returning false discards the result, even at 1.
    if (options.progress && !options.progress(float(i + 1) / float(kept.size()))) {
      if (error) *error = "the encoding was stopped";
      return std::nullopt;
    }
  }
  int closeError = 0;
  // release() takes the handle from GifCloser so that it is not closed twice. Closing writes the
  // end of the file, so bytes is complete only afterwards.
  if (EGifCloseFile(gif.release(), &closeError) != GIF_OK) {
    fail(error, "cannot finish the GIF", closeError);
    return std::nullopt;
  }
  return bytes;
}

}  // namespace lf::desktop
