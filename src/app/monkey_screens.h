#pragma once
// The screens random play must reach in this game, how to tell each is
// shown, and the presses that lead there (its tour follows them).

#include <vector>

#include "platform/driver/monkey.h"

namespace lf {
class Engine;
}

namespace lf::app {

std::vector<MonkeyScreen> monkeyScreens(Engine& engine);

}  // namespace lf::app
