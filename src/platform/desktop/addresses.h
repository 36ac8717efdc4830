#pragma once
// Which addresses the game hands to the desktop to open: web pages and
// mail only (http, https, mailto), one line of printable text, never
// something that could be read as an option of the opener.

#include <string_view>

namespace lf::desktop {

bool openableAddress(std::string_view address);

}  // namespace lf::desktop
