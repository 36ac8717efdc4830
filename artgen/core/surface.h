#pragma once
// Small owning wrappers over cairo objects, and drawing a Picture into a context.

#include <cairo.h>

#include <stdexcept>

#include "core/art.h"
#include "core/png.h"

namespace artgen {

// An ARGB32 image surface, freed with its owner.
class Surface {
 public:
  Surface(int width, int height)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface_);
      throw std::runtime_error("cannot make a picture surface");
    }
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface() { cairo_surface_destroy(surface_); }
  operator cairo_surface_t*() const { return surface_; }

 private:
  cairo_surface_t* surface_;
};

// A surface reading a Picture's pixels in place (the picture must outlive it).
class SurfaceView {
 public:
  explicit SurfaceView(const Picture& picture)
      : surface_(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture.pixels.data())),
            CAIRO_FORMAT_ARGB32, picture.width, picture.height, picture.width * 4)) {}
  SurfaceView(const SurfaceView&) = delete;
  SurfaceView& operator=(const SurfaceView&) = delete;
  ~SurfaceView() { cairo_surface_destroy(surface_); }
  operator cairo_surface_t*() const { return surface_; }

 private:
  cairo_surface_t* surface_;
};

// A drawing context on a surface, with antialiasing set for soft art.
class Context {
 public:
  explicit Context(cairo_surface_t* surface) : cr_(cairo_create(surface)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() { cairo_destroy(cr_); }
  operator cairo_t*() const { return cr_; }

 private:
  cairo_t* cr_;
};

// Pixels of a box `units` long at `pixelsPerUnit` (at least 1).
int boxPixels(double units, double pixelsPerUnit);

// Paints `picture` where it belongs in its box; cr's user space must be in the
// picture's box units (as in a Draw callback of a same-sized box).
void paintPicture(cairo_t* cr, const Picture& picture, double alpha = 1);

// A copy of an image surface's pixels, row padding dropped.
Image imageOf(cairo_surface_t* surface);

}  // namespace artgen
