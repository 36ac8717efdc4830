#pragma once
// Where on the screen each kind of picture is taken from. Screen
// coordinates start at the lower-left corner, in drawing pixels.

#include <string_view>

namespace lf::media {

struct ScreenSize {
  int width = 0;
  int height = 0;
  // Height / width; 0 for an empty screen.
  float proporcion() const { return width > 0 ? float(height) / float(width) : 0.0f; }
};

// A picture `width` x `height` whose lower-left corner takes the screen pixel
// at (x, y); x and y may fall between pixels.
struct CaptureArea {
  int width = 0;
  int height = 0;
  double x = 0;
  double y = 0;
};

// Whole pixels to read: the area moved (never resized) to lie on the screen,
// cut only where the screen is smaller than the picture.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A character's icon: a square a quarter of the screen wide, a little right
// of centre, its top edge an eighth, seventh or fifteenth of the screen's
// height below the top, by the screen's shape (tall phones, phones, tablets).
CaptureArea iconArea(ScreenSize screen);
// A gallery or shared picture: the full width, from about a quarter of the
// height up to the top edge.
CaptureArea pictureArea(ScreenSize screen);
// The area for a request kind: "icon" or any other.
CaptureArea captureArea(std::string_view tipo, ScreenSize screen);

PixelArea pixelsToRead(const CaptureArea& area, ScreenSize screen);

}  // namespace lf::media
