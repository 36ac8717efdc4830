#pragma once
// The engine: owns the scene's object tree, runs the behaviours' lifecycle
// each frame, keeps delayed calls, the destroy queue and scene loading, and
// holds the services the tree needs (resources, audio, text measuring).
//
// One frame (frame(dt)):
//   input -> device service answers -> start pending behaviours -> fixed steps
//   -> update -> lateUpdate -> delayed calls -> destroy queue -> settle (layout,
//   controls' shown parts) -> draw (front-end; reads the tree, changes nothing)
//   -> end-of-frame callbacks -> destroy queue -> pending scene load

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/invoke_queue.h"
#include "platform/core/signal.h"
#include "platform/core/time.h"

namespace lf {

class SceneManager;
class Resources;
class AudioBackend;
class TextMeasurer;
class BehaviourType;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the game runs on (the most recently made one still alive).
  static Engine& current();
  static Engine* currentOrNull();

  // --- Frame --------------------------------------------------------------
  // Advance by `dt` real seconds and run one whole frame. `rested` is real
  // time the front-end spent waiting because nothing needed a frame: it
  // counts wholly as time passed (timers and animations catch up), but runs
  // no fixed steps and is not capped like a long frame.
  void frame(float dt, double rested = 0);
  bool inFrame() const { return inFrame_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }

  // Front-end hooks. Input runs first in the frame; draw between the delayed
  // calls and the end-of-frame callbacks; fixed-step listeners after each
  // fixed step's fixedUpdate (physics steps here).
  void setInputHandler(std::function<void()> fn) { inputHandler_ = std::move(fn); }
  // Runs right before drawing: the last moment the tree may change.
  void setSettleHandler(std::function<void()> fn) { settleHandler_ = std::move(fn); }
  // Draws the tree. Nothing may be shown, hidden, moved or laid out while it
  // runs: a change is logged as an error.
  void setDrawHandler(std::function<void()> fn) { drawHandler_ = std::move(fn); }
  bool drawing() const { return drawing_; }
  ListenerId addFixedStepListener(std::function<void(float)> fn);
  void removeFixedStepListener(ListenerId id);
  // Asked after every frame for real seconds until it needs the next one
  // (as secondsToNextFrame): for state that moves on its own, such as bodies
  // under physics that are still awake.
  ListenerId addWakeSource(std::function<double()> fn);
  void removeWakeSource(ListenerId id);

  // --- Objects ------------------------------------------------------------
  // A new object under `parent` (a scene root when null), last among siblings.
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  // A template root outside the scene (never found, updated or drawn).
  GameObject* createTemplate(std::string name);
  // A copy of `original`'s whole subtree with every component, under
  // `parent` (a root when null). Names and local transforms are kept;
  // references inside the subtree point to the copies. The copy is awake
  // when this returns.
  GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject* instantiate(const GameObject& original, GameObject* parent, Vector3 position,
                          Quaternion rotation);
  // Destroy once the frame's updates and delayed calls are over, before it is
  // drawn (children too); `delay` seconds later when given.
  void destroy(GameObject* object, float delay = 0);
  void destroy(Component* component);
  // Run the destroy queue now (outside a frame; the frame does it itself).
  void flushDestroyed();
  // Keep this object (made a root if it is not one) across scene loads.
  void dontDestroyOnLoad(GameObject* object);

  // Templates loaded by path ("Prefabs/Burbujas/PastelGoth"), through the
  // loader the scene-data reader installs; cached for the engine's life.
  void setTemplateLoader(std::function<GameObject*(Engine&, const std::string& path)> loader);
  GameObject* loadTemplate(const std::string& path);

  // --- Building -----------------------------------------------------------
  // While a build is open, new objects and components wait; closing the
  // outermost build wakes them (awake, onEnable) in scene order.
  void beginBuild();
  void endBuild();
  struct BuildScope {
    explicit BuildScope(Engine& e) : engine(e) { engine.beginBuild(); }
    ~BuildScope() { engine.endBuild(); }
    Engine& engine;
  };
  bool building() const { return buildDepth_ > 0; }

  // --- Finding ------------------------------------------------------------
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Every scene object, parent before children, roots in order.
  std::vector<GameObject*> allObjects(bool includeInactive = true) const;
  // The first active object of that name. A path walks down from an active
  // object: "a/b" is a child b of any object named a, "/a/b" of a root named a.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <typename T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (GameObject* o : allObjects(includeInactive))
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* o : allObjects(includeInactive))
      for (T* t : o->getComponents<T>()) out.push_back(t);
    return out;
  }
  // The first awake behaviour of a registered type not being destroyed.
  Behaviour* findBehaviour(const BehaviourType& type) const;
  // The same, typed: how one controller reaches another (never by the
  // names of types or operations in code).
  template <typename T>
  T* findBehaviour() const {
    return static_cast<T*>(findBehaviour(T::staticType()));
  }

  // --- Delayed calls and end of frame ------------------------------------
  InvokeQueue& invokes() { return invokes_; }
  void atEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

  // --- Resting -------------------------------------------------------------
  // The game rests while nothing changes: the front-end waits for input or
  // for the next deadline instead of running frames. After a frame, real
  // seconds until the next frame is needed: 0 when something changed or
  // something asked to stay awake (follow at full rate), kDecorativeFrame
  // when only decorative loops move, the nearest delayed call, delayed
  // destroy or requested wake else, and infinity when only input can
  // change anything.
  double secondsToNextFrame() const;
  // A frame is wanted within `seconds` of real time (a countdown's next
  // tick, the end of a still pause); asked again each frame it is needed.
  void requestFrameWithin(double seconds);
  // Frames at full rate are wanted (something moves without the tree saying
  // so every frame: physics, a timer summing frame times, a held press).
  void keepAwake() { requestFrameWithin(0); }
  // Changes made inside a decorative scope (a looping flourish such as a
  // floating logo) ask for frames at the decorative rate only.
  static constexpr double kDecorativeFrame = 1.0 / 30;
  struct DecorativeScope {
    explicit DecorativeScope(Engine& e) : engine(e) { ++engine.decorativeDepth_; }
    ~DecorativeScope() { --engine.decorativeDepth_; }
    Engine& engine;
  };
  // The revision counter when the current (or last) frame began: objects
  // whose revision is above it changed during that frame.
  std::uint64_t frameStartRevision() const { return frameStartRevision_; }
  std::uint64_t lastRevision() const { return revisionCounter_; }

  // --- Drawing state ------------------------------------------------------
  bool needsRedraw() const { return needsRedraw_; }
  void clearNeedsRedraw() { needsRedraw_ = false; }
  void requestRedraw() { needsRedraw_ = true; }
  // Compare every object's look with the last check and mark changed ones
  // (catches fields written directly). The frame runs it before drawing.
  void refreshRevisions();

  // --- Interface canvas ---------------------------------------------------
  // The canvas's size in reference units: 1080 x 1920 unless the game loop
  // gives it the window's shape (set before each layout pass).
  Vector2 canvasSize() const { return canvasSize_; }
  void setCanvasSize(Vector2 size) { canvasSize_ = size; }
  // Right-to-left languages mirror the whole interface: every rectangle's
  // anchors, pivot and anchored position are read mirrored left to right,
  // rows and grids start at the right, horizontal scrolling, sliders and
  // fills run from the right and texts align the other way; pictures and
  // texts themselves are not flipped (see RectTransform::keepsLeftToRight
  // and Image::mirrorsWithLayout for the exceptions). The scene data stays
  // as written, so switching back and forth at run time is exact.
  bool layoutMirrored() const { return layoutMirrored_; }
  void setLayoutMirrored(bool mirrored);

  // --- Services -----------------------------------------------------------
  SceneManager& scenes() { return *scenes_; }
  Resources& resources() { return *resources_; }
  AudioBackend& audio() { return *audio_; }
  void setAudio(std::unique_ptr<AudioBackend> backend);
  TextMeasurer& textMeasurer() { return *textMeasurer_; }
  void setTextMeasurer(std::unique_ptr<TextMeasurer> measurer);

  // Destroy every scene object not marked to survive (used by scene loading).
  void destroySceneObjects();

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;
  friend class SceneManager;

  void wakePending();
  void queueWake(GameObject& object);
  std::vector<std::unique_ptr<GameObject>>& siblingsOfRoot(const GameObject& root);
  std::unique_ptr<GameObject> takeOut(GameObject& object);
  std::unique_ptr<GameObject> cloneTree(const GameObject& original, std::vector<std::pair<const Object*, Object*>>& map);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void componentAdded(Component& c);
  void hierarchyActiveChanged(GameObject& object, bool nowActive);
  void markDestroy(GameObject* object);
  void destroyNow(GameObject* object);
  void runStarts();
  void runFixedSteps();
  void runDestroys();
  template <typename Fn>
  void forEachRunnable(std::string_view what, Fn fn);
  std::uint64_t nextRevision() { return ++revisionCounter_; }
  void noteChange() {
    if (decorativeDepth_ > 0) decorativeChange_ = true;
    else realChange_ = true;
  }
  GameObject* adoptRoot(std::unique_ptr<GameObject> object, bool asTemplate);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::vector<std::pair<std::string, GameObject*>> templateCache_;
  std::function<GameObject*(Engine&, const std::string&)> templateLoader_;
  std::vector<Behaviour*> behaviours_;  // awake order; null once destroyed
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<std::function<void()>> endOfFrame_;
  InvokeQueue invokes_;
  Time time_;
  double fixedAccumulator_ = 0;
  float fixedFrameDelta_ = 0;  // the frame's game time that fixed steps catch up
  int buildDepth_ = 0;
  std::vector<Ref<Component>> pendingWake_;
  std::vector<std::pair<Ref<GameObject>, double>> delayedDestroys_;
  bool inFrame_ = false;
  bool needsRedraw_ = true;
  Vector2 canvasSize_{1080, 1920};
  bool layoutMirrored_ = false;
  std::uint64_t revisionCounter_ = 0;
  std::uint64_t frameStartRevision_ = 0;
  int decorativeDepth_ = 0;
  bool realChange_ = false;
  bool decorativeChange_ = false;
  double wakeWithin_ = 0;  // real seconds, asked during the last frame
  std::function<void()> inputHandler_;
  std::function<void()> settleHandler_;
  std::function<void()> drawHandler_;
  bool drawing_ = false;
  bool reportedDrawChange_ = false;
  std::vector<std::pair<ListenerId, std::function<void(float)>>> fixedListeners_;
  std::vector<std::pair<ListenerId, std::function<double()>>> wakeSources_;
  ListenerId lastListener_ = 0;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<TextMeasurer> textMeasurer_;
  Engine* previousCurrent_ = nullptr;
};

// Shorthands on the current engine.
inline GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr) {
  return Engine::current().instantiate(original, parent);
}
inline void destroy(GameObject* object, float delay = 0) { Engine::current().destroy(object, delay); }

}  // namespace lf
