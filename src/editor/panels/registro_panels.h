#pragma once
// Makes the item panels' entry pool known to scene data.

namespace lf {

void registerPanelsBehaviours();

}  // namespace lf
