#pragma once
// The keys a desktop player expects in the dress-up screen: Ctrl+S saves
// the edited character (the menu's save, with its name question), Print
// Screen saves a picture of the screen into the gallery (the menu's
// picture). Both go through the same operations as the menu's buttons.

#include "platform/core/core.h"
#include "platform/ui/event_handlers.h"

namespace lf {

class EditorShortcuts : public Behaviour, public KeyShortcutHandler {
  LF_BEHAVIOUR(EditorShortcuts)

 public:
  static void describe(TypeBuilder<EditorShortcuts>& t);

  bool onKeyShortcut(const KeyChord& key) override;
};

}  // namespace lf
