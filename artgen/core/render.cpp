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
    for (int x = width - 1; x >= first; --x) {
      if (row[x] >> 24) {
        last = x;
        break;
      }
    }
    minX = std::min(minX, first);
    maxX = std::max(maxX, last);
    minY = std::min(minY, y);
    maxY = y;
  }
  if (maxX < 0) return {};
  Bounds b;
  b.x = std::max(0, minX - kTrimMargin);
  b.y = std::max(0, minY - kTrimMargin);
  b.w = std::min(width, maxX + 1 + kTrimMargin) - b.x;
  b.h = std::min(height, maxY + 1 + kTrimMargin) - b.y;
  return b;
}

Picture trimmed(std::string name, double boxWidth, double boxHeight, double pixelsPerUnit,
                cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  Picture picture;
  picture.name = std::move(name);
  picture.boxWidth = boxWidth;
  picture.boxHeight = boxHeight;
  picture.pixelsPerUnit = pixelsPerUnit;
  const Bounds b = visibleBounds(data, width, height, stride);
  picture.offsetX = b.x;
  picture.offsetY = b.y;
  picture.width = b.w;
  picture.height = b.h;
  picture.pixels.resize(static_cast<size_t>(b.w) * b.h);
  for (int y = 0; y < b.h; ++y) {
    std::memcpy(picture.pixels.data() + static_cast<size_t>(y) * b.w,
                data + static_cast<size_t>(b.y + y) * stride + b.x, static_cast<size_t>(b.w) * 4);
  }
  return picture;
}

}  // namespace

int boxPixels(double units, double pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::ceil(units * pixelsPerUnit - 1e-9)));
}

Picture render(std::string name, double boxWidth, double boxHeight, double pixelsPerUnit,
               const Draw& draw) {
  if (!(boxWidth > 0 && boxHeight > 0 && pixelsPerUnit > 0)) {
    throw std::invalid_argument("picture " + name + ": box and scale must be positive");
  }
  Surface surface(boxPixels(boxWidth, pixelsPerUnit), boxPixels(boxHeight, pixelsPerUnit));
  {
    Context cr(surface);
    cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
    if (draw) draw(cr);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("picture " + name + ": drawing failed: " +
                               cairo_status_to_string(cairo_status(cr)));
    }
  }
  return trimmed(std::move(name), boxWidth, boxHeight, pixelsPerUnit, surface);
}

Picture renderLayer(std::string name, const Draw& draw) {
  return render(std::move(name), kArtBoxWidth, kArtBoxHeight, kCharacterPixelsPerUnit, draw);
}

void paintPicture(cairo_t* cr, const Picture& picture, double alpha) {
  if (picture.width == 0 || picture.height == 0) return;
  SurfaceView view(picture);
  cairo_save(cr);
  // Work in the picture's box units: one unit = 1/ppu pixels of the picture.
  cairo_scale(cr, 1 / picture.pixelsPerUnit, 1 / picture.pixelsPerUnit);
  cairo_set_source_surface(cr, view, picture.offsetX, picture.offsetY);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

Picture thumbnail(std::string name, const std::vector<const Picture*>& layers, Region region) {
  if (!(region.w > 0 && region.h > 0)) {
    throw std::invalid_argument("thumbnail " + name + ": empty region");
  }
  const double margin = kThumbnailBox * 0.06;
  const double scale = (kThumbnailBox - 2 * margin) / std::max(region.w, region.h);
  return render(std::move(name), kThumbnailBox, kThumbnailBox, kThumbnailPixelsPerUnit,
                [&](cairo_t* cr) {
                  cairo_translate(cr, kThumbnailBox / 2, kThumbnailBox / 2);
                  cairo_scale(cr, scale, scale);
                  cairo_translate(cr, -(region.x + region.w / 2), -(region.y + region.h / 2));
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
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(data + static_cast<size_t>(y) * stride, image.width,
                image.pixels.begin() + static_cast<long>(y) * image.width);
  }
  return image;
}

}  // namespace artgen
