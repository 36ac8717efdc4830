#pragma once
// The generator's core: render a drawing into a trimmed picture, pack pictures
// into sheets (PNG atlas + JSON index, see docs/resources.md), and a registry of
// every resource the game can ask for.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/region.h"

namespace artgen {

// A drawing callback paints in *units*: (0, 0) is the top-left corner of the
// picture's box, y grows downwards, the box is boxWidth x boxHeight units.
using Draw = std::function<void(cairo_t*)>;

// One rendered picture, already trimmed to its visible pixels.
struct Picture {
  std::string name;
  double boxWidth = 0, boxHeight = 0;    // untrimmed size, units
  double pixelsPerUnit = 1;
  int offsetX = 0, offsetY = 0;          // trimmed top-left inside the box, pixels
  int width = 0, height = 0;             // trimmed size, pixels
  std::vector<uint32_t> pixels;          // premultiplied ARGB32 rows, width x height
  std::vector<double> border;            // optional nine-slice border (l, t, r, b) in units
};

// Renders `draw` into a boxWidth x boxHeight unit box at pixelsPerUnit and trims it.
// Only `area` of the box (units; the whole box when empty) is rendered: a drawing
// known to lie inside it costs only its pixels.
Picture render(std::string name, double boxWidth, double boxHeight, double pixelsPerUnit,
               const Draw& draw, Region area = {});

// The common box of character layers (the 1000 x 1400 art box). Layers are stored at
// one pixel a unit, the face parts at two, so the editor's body view (0.75 pixels a
// unit on a 1080 x 1920 window) and its face zoom (1.8) draw them without enlarging.
inline constexpr double kArtBoxWidth = 1000;
inline constexpr double kArtBoxHeight = 1400;
inline constexpr double kCharacterPixelsPerUnit = 1;
inline constexpr double kFacePixelsPerUnit = 2;
// Where a face part may draw (eyes, brows, mouth, blush): the face with room to spare.
inline constexpr Region kFaceArea{150, 100, 700, 600};

// The figure is drawn in design units (1000 x 1400, feet standing on y = 1400) and
// placed in the art box a little smaller and lifted, so outlines, crowns, wing tips
// and soles keep a clear border and nothing is cut at the box's edge.
inline constexpr double kFigureScale = 0.96;
inline constexpr double kFigureTop = 30;

// Renders one character layer (design units) in the shared art box.
Picture renderLayer(std::string name, const Draw& draw);
// The same for a face part, at the face density and only inside kFaceArea.
Picture renderFaceLayer(std::string name, const Draw& draw);

// Item thumbnails for the panels: a square box of 256 units at one pixel a unit.
inline constexpr double kThumbnailBox = 256;
inline constexpr double kThumbnailPixelsPerUnit = 1;

// A panel thumbnail of `layer` (named like the layer): the part of its box inside
// `region` (units of the layer's box), scaled to fit the square thumbnail box with a
// small margin and centred.
Picture thumbnail(const Picture& layer, Region region);
// The same for several layers stacked in order (e.g. a sweater's two pictures).
Picture thumbnail(std::string name, const std::vector<const Picture*>& layers, Region region);
// The frame of an item's thumbnail: the bounds of what `item` shows (units of the
// art box), grown to at least `smallest` units a side so tiny parts are not blown
// up; `fallback` when nothing shows.
Region itemFrame(const std::vector<const Picture*>& item, Region fallback, double smallest = 200);

// How a sheet's atlas is stored: QOI, which the game decodes in a fraction
// of a PNG's time, or PNG for the few files read outside the game (the
// desktop's application icons).
enum class AtlasFormat { Qoi, Png };

// Writes <root>/<resourcePath>.qoi (or .png) and .json holding `pictures` in
// order, and removes the atlas of the other format left by an earlier run.
// A file whose bytes would not change is left untouched (keeps timestamps).
void writeSheet(const std::filesystem::path& root, const std::string& resourcePath,
                const std::vector<Picture>& pictures, AtlasFormat format = AtlasFormat::Qoi);

// Reads a sheet written by writeSheet back (pictures in sheet order, pixels
// premultiplied like render's). Throws std::runtime_error naming the file on failure.
std::vector<Picture> readSheet(const std::filesystem::path& root, const std::string& resourcePath);

// One resource the generator writes: a sheet path (or a sound) and how to make it.
struct Job {
  std::string resourcePath;                           // e.g. "Sprites/cejas/cejas_36"
  std::function<std::vector<Picture>()> make;         // the pictures of the sheet, in order
  AtlasFormat format = AtlasFormat::Qoi;
};

// Every family of art adds its jobs here; main runs them in parallel.
class Registry {
 public:
  void add(std::string resourcePath, std::function<std::vector<Picture>()> make, AtlasFormat format = AtlasFormat::Qoi);
  // Sounds are written by their own callback to the given file path.
  void addFile(std::string relativePath, std::function<void(const std::filesystem::path&)> write);
  const std::vector<Job>& jobs() const { return jobs_; }
  struct FileJob {
    std::string relativePath;
    std::function<void(const std::filesystem::path&)> write;
  };
  const std::vector<FileJob>& files() const { return files_; }

 private:
  std::vector<Job> jobs_;
  std::vector<FileJob> files_;
};

}  // namespace artgen

namespace artgen {

// A family of art adds its resources to the registry. Each family is defined
// once, at the start of a line, with
//   ARTGEN_FAMILY(clothes) { registry.add("Sprites/falda/falda_0", [] { ... }); }
// The build collects every such definition of the generator's sources into an
// explicit list that main() hands to run(), so adding a family is adding a file.
using Family = void (*)(Registry&);
struct FamilyEntry {
  const char* name;
  Family add;
};

}  // namespace artgen

// C linkage gives the function one name wherever (in whichever namespace) the
// family is defined, so the generated list can declare and call it.
#define ARTGEN_FAMILY(id) extern "C" void artgen_family_##id([[maybe_unused]] artgen::Registry& registry)
