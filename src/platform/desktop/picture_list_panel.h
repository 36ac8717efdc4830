#pragma once
// The in-game picture list: when the desktop has no file dialog, the
// picker shows the Pictures folder as an overlay of its own on top of the
// game (a title, one row per folder or picture, pages, up, cancel). Choosing
// a picture or cancelling closes it and answers the picker.

#include "platform/desktop/desktop_devices.h"

namespace lf {
class Engine;
}

namespace lf::desktop {

// Rows shown a page.
constexpr int kPictureListRows = 8;

// A ListPicker that builds the overlay in the running scene of `engine`.
ListPicker inGamePictureList(Engine& engine);

}  // namespace lf::desktop
