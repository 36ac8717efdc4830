#pragma once
// Picks what shows the game: the window when asked for and available, else
// the headless front-end, with a note saying why.

#include <memory>
#include <string>

#include "platform/ui/frontend.h"

namespace lf {

struct FrontendChoice {
  std::unique_ptr<Frontend> frontend;
  // Empty when the front-end asked for is the one given.
  std::string note;
};

FrontendChoice openFrontend(const FrontendOptions& options, bool headless);

}  // namespace lf
