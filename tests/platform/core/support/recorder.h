#pragma once
// Behaviours for engine tests: each writes what happens to it into a shared
// journal, as "name:event" lines, so a test can compare whole sequences.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf::test {

struct Journal {
  std::vector<std::string> lines;
  void add(const std::string& who, const std::string& what) { lines.push_back(who + ":" + what); }
  // The lines that end with ":what", in order, as their names.
  std::vector<std::string> whoDid(const std::string& what) const;
  // Lines containing `fragment`.
  std::vector<std::string> matching(const std::string& fragment) const;
  void clear() { lines.clear(); }
};

// The journal every Recorder writes into (cleared by the tests' fixtures).
Journal& journal();

class Recorder : public Behaviour {
  LF_BEHAVIOUR(Recorder)
 public:
  static void describe(TypeBuilder<Recorder>& t);

  int number = 0;
  std::string label;
  Ref<GameObject> other;
  Ref<Recorder> peer;
  std::vector<Ref<GameObject>> list;
  // Counted calls of the named operations.
  int pings = 0;
  bool logUpdates = true;

  void ping();
  void ocultar();
  void setNumber(int n) { number = n; }

  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override {
    if (logUpdates) note("update");
  }
  void fixedUpdate() override { note("fixed"); }
  void lateUpdate() override {
    if (logUpdates) note("late");
  }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const std::string& what);
};

// The game's single-instance controllers, in miniature.
class Solo : public SingleInstance<Solo> {
  LF_BEHAVIOUR(Solo)
 public:
  bool survive = false;
  static void describe(TypeBuilder<Solo>& t) { t.field("survive", &Solo::survive); }
  void awake() override;
  void onDestroy() override;
};

// Registers the test behaviour types (idempotent).
void registerTestBehaviours();

}  // namespace lf::test
