#pragma once
// Where the parts of the standing, front-facing chibi cat-girl sit in the
// 1000 x 1400 unit art box (y down, feet on the bottom edge). Every character
// layer is drawn against these landmarks so clothes, hair and face line up.
//
// Left/right are as seen by the viewer: "left" has the smaller x. Each paired
// landmark has a left value; the right one is its mirror about kCenterX
// (use mirrorX()).

#include "core/region.h"

namespace artgen::anatomy {

struct Point {
  double x, y;
};

inline constexpr double kCenterX = 500;
inline constexpr double mirrorX(double x) { return 2 * kCenterX - x; }
inline constexpr Point mirror(Point p) { return {mirrorX(p.x), p.y}; }

// ---- Head: a wide soft circle with a gentle chin ------------------------------
inline constexpr Point kHeadCenter{500, 330};
inline constexpr double kHeadRadiusX = 235;   // half the skull width
inline constexpr double kHeadRadiusY = 220;
inline constexpr double kHeadTopY = 110;      // crown (ears rise above it)
inline constexpr double kCheekY = 400;        // widest point of the face
inline constexpr double kCheekHalfWidth = 225;
inline constexpr double kChinY = 560;         // bottom of the face
inline constexpr double kJawHalfWidth = 120;  // jaw width just above the chin curve
inline constexpr double kJawY = 505;

// ---- Face (centres) ----------------------------------------------------------
inline constexpr double kBrowY = 312;         // eyebrows, tucked just under a fringe
inline constexpr Point kBrowLeft{398, 312};
inline constexpr double kBrowHalfLength = 55;
inline constexpr double kEyeY = 410;          // eye centre line
inline constexpr Point kEyeLeft{398, 410};
inline constexpr double kEyeHalfWidth = 60;   // a big anime eye
inline constexpr double kEyeHalfHeight = 72;
inline constexpr Point kNose{500, 470};
inline constexpr Point kMouth{500, 507};
inline constexpr double kMouthHalfWidth = 40;
inline constexpr Point kCheekLeft{362, 480};  // blush centre
inline constexpr double kBlushRadius = 46;
inline constexpr Point kEarringLeft{278, 455}; // where an earring hangs (side of head)
inline constexpr double kFringeBottomY = 300; // a fringe usually ends above the eyes
inline constexpr double kGlassesY = 410;      // glasses sit on the eye line
inline constexpr double kHatBrimY = 190;      // a hat's brim rests here on the head

// ---- Cat ears (on the crown, left ear; the right one mirrors it) -------------
inline constexpr Point kEarBaseOuterLeft{282, 215};
inline constexpr Point kEarBaseInnerLeft{420, 122};
inline constexpr Point kEarTipLeft{270, 30};

// ---- Horns (grow from the crown, inside the ears) ----------------------------
inline constexpr Point kHornRootLeft{395, 140};

// ---- Neck and torso ----------------------------------------------------------
inline constexpr double kNeckTopY = 530;
inline constexpr double kNeckBottomY = 605;
inline constexpr double kNeckHalfWidth = 34;
inline constexpr Point kCollarCenter{500, 610}; // a necklace hangs from here
inline constexpr double kShoulderY = 615;
inline constexpr Point kShoulderLeft{408, 618};   // outer shoulder point
inline constexpr double kChestY = 690;
inline constexpr double kChestHalfWidth = 86;
inline constexpr double kWaistY = 790;
inline constexpr double kWaistHalfWidth = 76;
inline constexpr double kHipY = 870;
inline constexpr double kHipHalfWidth = 96;
inline constexpr double kCrotchY = 935;

// ---- Arms (hanging beside the body, slightly apart) --------------------------
inline constexpr Point kElbowLeft{362, 765};
inline constexpr Point kWristLeft{345, 880};
inline constexpr Point kHandLeft{340, 915};       // centre of the hand
inline constexpr double kHandRadius = 38;
inline constexpr double kUpperArmHalfWidth = 30;
inline constexpr double kForearmHalfWidth = 26;
inline constexpr double kSleeveShortEndY = 700;   // where a short sleeve ends
inline constexpr double kSleeveElbowY = 765;

// ---- Legs --------------------------------------------------------------------
inline constexpr double kThighTopY = 880;
inline constexpr double kLegGap = 8;              // space between the thighs at the top
inline constexpr Point kThighLeft{452, 940};      // centre line of the left thigh
inline constexpr double kThighHalfWidth = 48;
inline constexpr Point kKneeLeft{455, 1130};
inline constexpr double kKneeHalfWidth = 38;
inline constexpr Point kCalfLeft{452, 1215};
inline constexpr double kCalfHalfWidth = 40;
inline constexpr Point kAnkleLeft{458, 1330};
inline constexpr double kAnkleHalfWidth = 26;
inline constexpr double kFloorY = 1400;           // feet touch the bottom edge
inline constexpr Point kFootLeft{450, 1372};      // centre of the left foot
inline constexpr double kFootHalfWidth = 42;
inline constexpr double kFootHalfHeight = 28;

// ---- Tail (behind the body, curling up on the viewer's right) ----------------
inline constexpr Point kTailRoot{560, 900};

// ---- Garment reference lines -------------------------------------------------
inline constexpr double kShortSkirtHemY = 1000;
inline constexpr double kKneeSkirtHemY = 1110;
inline constexpr double kLongSkirtHemY = 1290;
inline constexpr double kCropTopHemY = 760;
inline constexpr double kShirtHemY = 880;
inline constexpr double kSockKneeY = 1120;        // knee socks end here
inline constexpr double kSockAnkleY = 1300;       // ankle socks end here
inline constexpr double kShoeTopY = 1320;         // top edge of ordinary shoes

// Regions (x, y, w, h in units) a thumbnail frames for each kind of item.
using Region = artgen::Region;
inline constexpr Region kFaceRegion{250, 140, 500, 500};
inline constexpr Region kEyesRegion{300, 290, 400, 220};
inline constexpr Region kMouthRegion{400, 420, 200, 150};
inline constexpr Region kHeadRegion{180, 0, 640, 640};       // hair, ears, hats, horns
inline constexpr Region kUpperBodyRegion{250, 560, 500, 420}; // tops, collars
inline constexpr Region kLowerBodyRegion{250, 820, 500, 560}; // skirts, trousers
inline constexpr Region kLegsRegion{300, 1000, 400, 400};     // socks
inline constexpr Region kFeetRegion{350, 1230, 300, 170};     // shoes
inline constexpr Region kFullBodyRegion{0, 0, 1000, 1400};

}  // namespace artgen::anatomy
