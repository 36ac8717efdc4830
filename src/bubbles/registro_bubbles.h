#pragma once
// Registers every behaviour of the bubble minigame with the scene-data reader.

namespace lf {

void registerBubblesBehaviours();

}  // namespace lf
