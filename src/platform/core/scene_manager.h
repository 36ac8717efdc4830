#pragma once
// Scenes by index and name. A load asked for during a frame happens at the
// end of that frame: every object not marked to survive is destroyed, the
// scene's builder makes the new objects, they wake, then sceneLoaded fires.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"

namespace lf {

class Engine;

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;

  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void add(int index, std::string name, Builder builder);
  bool has(int index) const;
  bool has(std::string_view name) const;

  // Ask for a load; false (and a logged error) for an unknown scene.
  // Outside a frame the load waits for the end of the next frame too.
  bool load(int index);
  bool load(std::string_view name);
  // Load at once (program start, tests); inside a frame it waits like load().
  bool loadNow(int index);
  bool loadNow(std::string_view name);

  bool loadPending() const { return pending_.has_value(); }
  // -1 / empty before the first load.
  int activeIndex() const { return active_; }
  const std::string& activeName() const { return activeName_; }

  // Fires after a scene was built and woken: (index, name).
  Signal<int, const std::string&> sceneLoaded;

  // Called by the engine at the end of a frame.
  void runPendingLoad();

 private:
  struct Entry {
    int index;
    std::string name;
    Builder builder;
  };
  const Entry* findEntry(int index) const;
  const Entry* findEntry(std::string_view name) const;
  void perform(const Entry& entry);

  Engine& engine_;
  std::vector<Entry> entries_;
  std::optional<int> pending_;
  int active_ = -1;
  std::string activeName_;
};

}  // namespace lf
