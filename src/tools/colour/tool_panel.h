#pragma once
// A tool panel that fades in and out in place (its animator's open and
// closed states) takes presses only while open: faded out it lets them
// through to what lies beneath.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class ToolPanel : public Behaviour {
  LF_BEHAVIOUR(ToolPanel)

 public:
  static void describe(TypeBuilder<ToolPanel>& t);

  // The animator state in which the panel is open.
  std::string openState = "abierto";

  bool isOpen() const { return open_; }
  // Told when the panel opens (true) or closes (false).
  Signal<bool> openChanged;

  void awake() override;
  void onDestroy() override;

 private:
  void setOpen(bool open);
  Ref<Animator> animator_;
  ListenerId listener_ = 0;
  bool open_ = false;
};

// Makes room for a tool panel: while it is open, the objects drawn over it
// that overlap it (the editor's button bar, on a tablet, under the colour
// tool) are hidden, and shown again when the panel closes.
class ToolRoom : public Behaviour {
  LF_BEHAVIOUR(ToolRoom)

 public:
  static void describe(TypeBuilder<ToolRoom>& t);

  // The tool panel that needs the room.
  Ref<ToolPanel> panel;
  // What may be in its way.
  std::vector<Ref<GameObject>> tapados;

  void start() override;
  void onDestroy() override;

 private:
  void panelOpened(bool open);
  ListenerId listener_ = 0;
  std::vector<Ref<GameObject>> hidden_;
};

// Makes room for a panel that is shown and hidden rather than faded (the
// layer menu at the editor's left edge): while `panel` is shown, the listed
// objects that overlap it (the library column, the zoom toggle) are hidden,
// and shown again when it hides. It looks once a frame, as the panel is
// shown by whoever opens it.
class RoomWhileShown : public Behaviour {
  LF_BEHAVIOUR(RoomWhileShown)

 public:
  static void describe(TypeBuilder<RoomWhileShown>& t);

  Ref<GameObject> panel;
  std::vector<Ref<GameObject>> tapados;

  void update() override;
  void onDisable() override;

 private:
  bool shown_ = false;
  std::vector<Ref<GameObject>> hidden_;
};

}  // namespace lf
