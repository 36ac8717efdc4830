#pragma once
// Makes the editor's behaviours known to scene data (and the scene-data kind
// of a character drawn as one picture). Call once from the program's setup.

namespace lf {

void registerEditorBehaviours();

}  // namespace lf
