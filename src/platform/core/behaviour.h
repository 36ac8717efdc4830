#pragma once
// Base of the game's controllers. The engine calls awake on creation
// (instantiate, scene load or addComponent on a live object), onEnable /
// onDisable, start before the first frame, update / fixedUpdate / lateUpdate
// and onDestroy. Delayed and repeating calls go by operation name through
// the class's BehaviourType table.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/args.h"
#include "platform/core/component.h"

namespace lf {

class BehaviourType;
class GameObject;
struct ObjectName;
struct Time;

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}
  ~Behaviour() override = default;

  // The table of this class (LF_BEHAVIOUR gives it).
  virtual const BehaviourType& type() const = 0;
  // A fresh instance of the same type with the registered fields copied.
  std::unique_ptr<Component> clone() const override;
  // Remaps the registered reference fields.
  void visitRefs(RefVisitor& visitor) override;

  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}

  // Call operation `name` after `delay` seconds of game time.
  void invoke(const std::string& name, float delay);
  // Call `name` after `delay`, then every `repeatRate` seconds.
  void invokeRepeating(const std::string& name, float delay, float repeatRate);
  void cancelInvoke(const std::string& name);
  void cancelInvoke();  // every pending call of this behaviour
  bool isInvoking(const std::string& name) const;
  bool isInvoking() const;

  // Run `fn` after this frame has been drawn (skipped if this is destroyed).
  void waitForEndOfFrame(std::function<void()> fn);

  // Run a named operation now. False (and a logged error) when unknown or
  // when the arguments do not fit.
  bool call(std::string_view operation, const Args& args = {});

  // The object a declared name stands for (see ObjectName), or null when the
  // tree lacks it. A name the type's table does not declare is refused with
  // a logged error: every look-up must be one --check-scenes can check.
  // `base` is the copy of the template for inTemplate names, and overrides
  // the field's object for childOf / below names.
  GameObject* lookUp(const ObjectName& name, GameObject* base = nullptr) const;
  // The same for a declared built name (`.plus(set)`): its last step with
  // `suffix` added; a suffix outside the set is refused with a logged error.
  GameObject* lookUpBuilt(const ObjectName& name, std::string_view suffix, GameObject* base = nullptr) const;
  // Every object a declared tag name stands for, in tree order (one object
  // at most for the other kinds of name).
  std::vector<GameObject*> lookUpAll(const ObjectName& name) const;

  bool started() const { return started_; }
  // A behaviour whose required references were unset when its scene
  // started: it is never started, updated or called.
  bool inert() const { return inert_; }
  const Time& time() const;

 private:
  friend class Engine;
  bool started_ = false;
  bool inert_ = false;
};

}  // namespace lf
