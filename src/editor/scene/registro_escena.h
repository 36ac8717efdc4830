#pragma once

namespace lf {

// The scene of several characters, the position tool and the zoom, and the
// physics layer of the scene's bin.
void registerSceneBehaviours();

}  // namespace lf
