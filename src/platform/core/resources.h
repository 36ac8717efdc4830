#pragma once
// The resource root and the picture sheets loaded from it. Loading reads only
// the JSON index (names, rectangles, trim offsets, sizes); atlas pixels are
// decoded on demand by the renderer or through the installed pixel loader.
// A missing or damaged resource logs an error naming the path and yields a
// placeholder.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/sprite.h"

namespace lf {

class Resources {
 public:
  // Root: <directory of the executable>/assets until set.
  Resources();

  const std::filesystem::path& root() const { return root_; }
  void setRoot(std::filesystem::path root) { root_ = std::move(root); }
  // Absolute path of a resource file under the root.
  std::filesystem::path pathOf(std::string_view relative) const;

  // The first picture of the sheet at `path` (a placeholder when missing).
  SpritePtr load(std::string_view path);
  // Every picture of the sheet in order (one placeholder when missing).
  std::vector<SpritePtr> loadSheet(std::string_view path);
  // "PATH" (first picture) or "PATH#NAME" (the picture named NAME).
  SpritePtr loadReference(std::string_view reference);
  // True when the sheet's index file exists (nothing is loaded or logged).
  bool exists(std::string_view path) const;

  // Free every sheet no picture handle refers to any more.
  void unloadUnused();
  std::size_t loadedSheetCount() const { return sheets_.size(); }
  // Every sheet loaded now (its index read), in path order.
  std::vector<std::shared_ptr<const Sheet>> loadedSheets() const;
  // Says the sheet at `path` will be drawn soon, so that a window can decode
  // its atlas ahead (nothing is loaded; a missing sheet is ignored). The
  // window takes the atlas files so named, in the order they were named.
  void expectSoon(std::string_view path);
  std::vector<std::string> takeExpectedFiles() { return std::exchange(expectedFiles_, {}); }
  bool isLoaded(std::string_view path) const;

  // The stand-in for a missing picture: a 64 x 64 magenta and black checker
  // with its pixels, so any renderer shows it.
  static SpritePtr placeholder(std::string name = "missing");

  // Decoding atlases is the window layer's business: it installs a loader
  // that reads a PNG file. Without one (headless) pixels are unavailable and
  // only the index and sizes are known.
  using PixelLoader = std::function<std::shared_ptr<const PixelImage>(const std::string& file, std::string& error)>;
  void setPixelLoader(PixelLoader loader) { pixelLoader_ = std::move(loader); }
  bool canLoadPixels() const { return bool(pixelLoader_); }
  // The decoded pixels of one picture (cut out of its atlas, which is decoded
  // once and kept with the sheet). Null, with a logged error, when the atlas
  // cannot be read or no loader is installed; a fully transparent picture
  // gives an empty image.
  std::shared_ptr<const PixelImage> pixelsOf(const Sprite& sprite);

 private:
  std::shared_ptr<const Sheet> sheet(std::string_view path);
  std::shared_ptr<Sheet> readSheet(const std::string& path) const;

  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<const Sheet>, std::less<>> sheets_;
  PixelLoader pixelLoader_;
  std::vector<std::string> expectedFiles_;
};

// Reads a sheet index (the JSON beside the atlas). Throws std::runtime_error
// with a readable message when the text is not a valid index.
Sheet parseSheetIndex(const std::string& jsonText, const std::string& path);

// The directory holding the running program.
std::filesystem::path executableDirectory();

}  // namespace lf
