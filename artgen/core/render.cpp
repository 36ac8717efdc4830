// Rendering drawings into trimmed pictures, and panel thumbnails made from them.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/art.h"
#include "core/surface.h"

namespace artgen {
namespace {

constexpr int kTrimMargin = 2;  // transparent pixels kept around the visible part

// The smallest rectangle holding every pixel with alpha, grown by the margin.
// Empty (w = h = 0) when nothing is visible.
struct Bounds {
  int x = 0, y = 0, w = 0, h = 0;
};
// Scans each row inwards from both ends and stops at the first visible pixel, so the inside of a
// drawing is mostly not read. `stride` counts pixels, not bytes.
Bounds visibleBounds(const uint32_t* pixels, int width, int height, int stride) {
  int minX = width, minY = height, maxX = -1, maxY = -1;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels + static_cast<size_t>(y) * stride;
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x) {
      if (row[x] >> 24) {
        first = x;
        break;
      }
    }
    if (first < 0) continue;
    // This search is sure to succeed, because the pixel at `first` is itself visible.
    for (int x = width - 1; x >= first; --x) {
      if (row[x] >> 24) {
        last = x;
        break;
      }
    }
    minX = std::min(minX, first);
    maxX = std::max(maxX, last);
    minY = std::min(minY, y);
    // Rows are visited from top to bottom, so the latest visible row is the largest.
    maxY = y;
  }
  if (maxX < 0) return {};
  Bounds b;
  // The margin is cut at the surface's edges. Visible columns 1 to 5 of a 7 pixel row would grow
  // to -1..7, and become x = 0, w = 7.
  b.x = std::max(0, minX - kTrimMargin);
  b.y = std::max(0, minY - kTrimMargin);
  b.w = std::min(width, maxX + 1 + kTrimMargin) - b.x;
  b.h = std::min(height, maxY + 1 + kTrimMargin) - b.y;
  return b;
}

// Copies the visible part of a surface into a Picture. areaX and areaY say where the surface lies
// in the box, so the stored offsets count from the box's corner: an area starting at 120 with its
// first kept column at 5 gives 125.
Picture trimmed(std::string name, double boxWidth, double boxHeight, double pixelsPerUnit,
                cairo_surface_t* surface, int areaX, int areaY) {
  // Cairo may hold pending drawing, so it has to be flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // Cairo gives the stride in bytes; each pixel takes 4. Rows can be longer than the width, hence
  // the copy row by row below.
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  Picture picture;
  picture.name = std::move(name);
  picture.boxWidth = boxWidth;
  picture.boxHeight = boxHeight;
  picture.pixelsPerUnit = pixelsPerUnit;
  const Bounds b = visibleBounds(data, width, height, stride);
  picture.offsetX = b.w > 0 ? areaX + b.x : 0;
  picture.offsetY = b.h > 0 ? areaY + b.y : 0;
  picture.width = b.w;
  picture.height = b.h;
  picture.pixels.resize(static_cast<size_t>(b.w) * b.h);
  for (int y = 0; y < b.h; ++y) {
    std::memcpy(picture.pixels.data() + static_cast<size_t>(y) * b.w,
                data + static_cast<size_t>(b.y + y) * stride + b.x, static_cast<size_t>(b.w) * 4);
  }
  return picture;
}

// Scales the figure about the box's vertical centre line: a point at half the width W maps to W/2
// * (1 - s) + s * W/2 = W/2. The top edge moves to kFigureTop.
void placeFigure(cairo_t* cr) {
  cairo_translate(cr, kArtBoxWidth / 2 * (1 - kFigureScale), kFigureTop);
  cairo_scale(cr, kFigureScale, kFigureScale);
}

}  // namespace

// The small subtraction absorbs floating-point noise: 1.1 * 100 comes out slightly above 110, and
// a plain ceil would give 111. The result is at least 1, so a surface has a size.
int boxPixels(double units, double pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::ceil(units * pixelsPerUnit - 1e-9)));
}

Picture render(std::string name, double boxWidth, double boxHeight, double pixelsPerUnit,
               const Draw& draw, Region area) {
  // Written as a negated test so that NaN is refused as well.
  if (!(boxWidth > 0 && boxHeight > 0 && pixelsPerUnit > 0)) {
    throw std::invalid_argument("picture " + name + ": box and scale must be positive");
  }
  // The rendered area in whole pixels of the box, clamped to it.
  int x0 = 0, y0 = 0, x1 = boxPixels(boxWidth, pixelsPerUnit), y1 = boxPixels(boxHeight, pixelsPerUnit);
  // An area without size means the whole box. Starts round down and ends round up, so partly
  // covered pixels are included: x = 2.5, w = 4 at 3 pixels a unit spans 7 to 20.
  if (area.w > 0 && area.h > 0) {
    x0 = std::max(x0, static_cast<int>(std::floor(area.x * pixelsPerUnit)));
    y0 = std::max(y0, static_cast<int>(std::floor(area.y * pixelsPerUnit)));
    x1 = std::min(x1, static_cast<int>(std::ceil((area.x + area.w) * pixelsPerUnit)));
    y1 = std::min(y1, static_cast<int>(std::ceil((area.y + area.h) * pixelsPerUnit)));
    if (x1 <= x0 || y1 <= y0) throw std::invalid_argument("picture " + name + ": area outside the box");
  }
  Surface surface(x1 - x0, y1 - y0);
  {
    // The inner scope ends the context before trimmed reads the surface.
    Context cr(surface);
    // Set before the scale, so the shift is in pixels. `draw` still works in units from the box's
    // corner, whichever area is rendered.
    cairo_translate(cr, -x0, -y0);
    cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
    if (draw) draw(cr);
    // An error stays on a cairo context once it occurs, so one check after drawing also finds
    // failures from earlier calls.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("picture " + name + ": drawing failed: " +
                               cairo_status_to_string(cairo_status(cr)));
    }
  }
  return trimmed(std::move(name), boxWidth, boxHeight, pixelsPerUnit, surface, x0, y0);
}

Picture renderLayer(std::string name, const Draw& draw) {
  return render(std::move(name), kArtBoxWidth, kArtBoxHeight, kCharacterPixelsPerUnit, [&](cairo_t* cr) {
    placeFigure(cr);
    if (draw) draw(cr);
  });
}

// Places the figure as renderLayer does, so the same coordinates fit both. Only kFaceArea is
// rendered, at its own resolution, yet the picture keeps the full box size and its offsets, which
// lets the layers line up when painted together.
Picture renderFaceLayer(std::string name, const Draw& draw) {
  return render(
      std::move(name), kArtBoxWidth, kArtBoxHeight, kFacePixelsPerUnit,
      [&](cairo_t* cr) {
        placeFigure(cr);
        if (draw) draw(cr);
      },
      kFaceArea);
}

void paintPicture(cairo_t* cr, const Picture& picture, double alpha) {
  if (picture.width == 0 || picture.height == 0) return;
  SurfaceView view(picture);
  cairo_save(cr);
  // Work in the picture's box units: one unit = 1/ppu pixels of the picture.
  cairo_scale(cr, 1 / picture.pixelsPerUnit, 1 / picture.pixelsPerUnit);
  // Offsets are in the picture's own pixels, which is why the scale has to be set first. Pictures
  // of different resolutions then meet in the same box units.
  cairo_set_source_surface(cr, view, picture.offsetX, picture.offsetY);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// Frames the visible parts of an item together. A side shorter than `smallest` is widened about
// its centre: 10 to 14 with a minimum of 10 becomes 7 to 17. Null and empty pictures are skipped,
// and `fallback` is returned if none remain.
Region itemFrame(const std::vector<const Picture*>& item, Region fallback, double smallest) {
  double x1 = 1e18, y1 = 1e18, x2 = -1e18, y2 = -1e18;
  for (const Picture* p : item) {
    if (!p || p->width == 0) continue;
    x1 = std::min(x1, p->offsetX / p->pixelsPerUnit);
    y1 = std::min(y1, p->offsetY / p->pixelsPerUnit);
    x2 = std::max(x2, (p->offsetX + p->width) / p->pixelsPerUnit);
    y2 = std::max(y2, (p->offsetY + p->height) / p->pixelsPerUnit);
  }
  if (x2 <= x1 || y2 <= y1) return fallback;
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  const double w = std::max(x2 - x1, smallest), h = std::max(y2 - y1, smallest);
  return {cx - w / 2, cy - h / 2, w, h};
}

Picture thumbnail(std::string name, const std::vector<const Picture*>& layers, Region region) {
  if (!(region.w > 0 && region.h > 0)) {
    throw std::invalid_argument("thumbnail " + name + ": empty region");
  }
  const double margin = kThumbnailBox * 0.06;
  // The margins take 6% on each side, leaving 88% of the box for the region's longer side; the
  // shorter side keeps its proportion.
  const double scale = (kThumbnailBox - 2 * margin) / std::max(region.w, region.h);
  return render(std::move(name), kThumbnailBox, kThumbnailBox, kThumbnailPixelsPerUnit,
                [&](cairo_t* cr) {
                  // Read from the bottom up: the region's centre moves to the origin, is scaled,
                  // and lands in the middle of the box.
                  cairo_translate(cr, kThumbnailBox / 2, kThumbnailBox / 2);
                  cairo_scale(cr, scale, scale);
                  cairo_translate(cr, -(region.x + region.w / 2), -(region.y + region.h / 2));
                  // Clips in region units, so parts of a layer outside the region do not show in
                  // the margin or beside a narrow region.
                  cairo_rectangle(cr, region.x, region.y, region.w, region.h);
                  cairo_clip(cr);
                  for (const Picture* layer : layers) {
                    if (layer) paintPicture(cr, *layer, 1);
                  }
                });
}

Picture thumbnail(const Picture& layer, Region region) {
  return thumbnail(layer.name, {&layer}, region);
}

Image imageOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Image image;
  image.width = cairo_image_surface_get_width(surface);
  image.height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  // Drops any padding at the row ends, because straightRgba reads the pixels as one continuous
  // run.
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(data + static_cast<size_t>(y) * stride, image.width,
                image.pixels.begin() + static_cast<long>(y) * image.width);
  }
  return image;
}

}  // namespace artgen
