/*
 * Hands the merge board's behaviour types to the registry in one call, which has to come before
 * anything looks these types up by name.
 */
#include "merge/registro_merge.h"

#include "merge/game_manager_merge.h"
#include "merge/merge_cat.h"
#include "merge/progress_bar_cargas_spawn.h"
#include "merge/spawn_cat_manager.h"
#include "merge/ui_manager_merge.h"

namespace lf {

void registerMergeBehaviours() {
  registerBehaviour<GameManagerMerge>();
  registerBehaviour<SpawnCatManager>();
  registerBehaviour<MergeCat>();
  registerBehaviour<DragAndDrop>();
  registerBehaviour<ProgressBarCargasSpawn>();
  registerBehaviour<UIManagerMerge>();
}

}  // namespace lf
