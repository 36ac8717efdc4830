#pragma once
// The cat-girl's body: head, neck, torso, arms and legs in the art box, drawn
// around the landmarks of anatomy.h. Used by the bodies and the hands, and
// handy to other families for silhouettes (a hat follows headPath).

#include <cairo.h>

#include "core/style.h"

namespace artgen::character {

// Small changes of build that keep every garment fitting.
struct BodyShape {
  double softness = 0;   // 0 slim .. 1 soft (rounder cheeks, hips, thighs)
  double petite = 0;     // 0 .. 1 slimmer arms and legs
};

// Closed path of the face and skull.
void headPath(cairo_t* cr, const BodyShape& shape = {});
// Closed path of neck, torso and legs with the feet (one outline).
void torsoAndLegsPath(cairo_t* cr, const BodyShape& shape = {});
// Closed path of one arm from shoulder to wrist; side -1 is the viewer's left, +1 right.
void armPath(cairo_t* cr, double side, const BodyShape& shape = {});

// The whole bare body in `skin` with cel shading, outlines and a few soft details.
void drawBody(cairo_t* cr, const BodyShape& shape, style::Rgb skin);

// One hand (side -1 left, +1 right): a soft mitten with a thumb and finger lines.
// `peek` 0 is a whole hand, up to 1 only the fingers below a sleeve cuff.
void drawHand(cairo_t* cr, double side, style::Rgb skin, double peek = 0);

}  // namespace artgen::character
