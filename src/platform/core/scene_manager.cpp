/*
 * Keeps the scene table and loads in two steps: load() checks the scene and stores its index in
 * pending_, then runPendingLoad() takes that index and hands the entry to perform(), which swaps
 * the objects. loadNow() runs the second step itself unless a frame is in progress. A later
 * request replaces one still waiting, so at most one scene is pending.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/engine.h"
#include "platform/services/log.h"

namespace lf {

void SceneManager::add(int index, std::string name, Builder builder) {
  for (auto& e : entries_) {
    // Either key alone is a clash: adding (3, "b") after (3, "a") replaces the entry, and "a" is
    // no longer found.
    if (e.index == index || e.name == name) {
      log::error("Scene ", index, " \"", name, "\" is registered twice; the later one wins");
      e = {index, std::move(name), std::move(builder)};
      return;
    }
  }
  entries_.push_back({index, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::findEntry(int index) const {
  for (auto& e : entries_)
    if (e.index == index) return &e;
  return nullptr;
}

const SceneManager::Entry* SceneManager::findEntry(std::string_view name) const {
  for (auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

bool SceneManager::has(int index) const { return findEntry(index) != nullptr; }
bool SceneManager::has(std::string_view name) const { return findEntry(name) != nullptr; }

bool SceneManager::load(int index) {
  if (!findEntry(index)) {
    log::error("No scene with index ", index);
    return false;
  }
  pending_ = index;
  return true;
}

bool SceneManager::load(std::string_view name) {
  const Entry* e = findEntry(name);
  if (!e) {
    log::error("No scene named \"", name, "\"");
    return false;
  }
  pending_ = e->index;
  return true;
}

bool SceneManager::loadNow(int index) {
  if (!load(index)) return false;
  if (!engine_.inFrame()) runPendingLoad();
  return true;
}

bool SceneManager::loadNow(std::string_view name) {
  if (!load(name)) return false;
  if (!engine_.inFrame()) runPendingLoad();
  return true;
}

void SceneManager::runPendingLoad() {
  if (!pending_) return;
  int index = *pending_;
  // Cleared before the load runs, so a load requested by the builder or a sceneLoaded listener
  // stays pending instead of being wiped.
  pending_.reset();
  if (const Entry* e = findEntry(index)) perform(*e);
}

void SceneManager::perform(const Entry& entry) {
  // Copy: a builder may register scenes while it runs.
  Entry scene = entry;
  engine_.destroySceneObjects();
  // Set before the builder runs, so it already reads the new scene's index and name.
  active_ = scene.index;
  activeName_ = scene.name;
  {
    Engine::BuildScope build(engine_);
    scene.builder(engine_);
  }
  // Copies that removed themselves on waking (single instances) go before anyone looks.
  engine_.flushDestroyed();
  engine_.requestRedraw();
  sceneLoaded.emit(scene.index, scene.name);
}

}  // namespace lf
