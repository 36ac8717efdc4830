#pragma once
// Makes the editor tools' behaviours known to scene data. Call once from
// the program's setup.

namespace lf {

void registerToolsBehaviours();

}  // namespace lf
