/*
 * Turns the lifecycle callbacks and operations of the test behaviours into text lines in one
 * process-wide journal, and searches those lines afterwards. Recorder goes through note(), which
 * puts the owner's name in front, while Solo adds its lines directly. Lines from earlier engines
 * stay until clear() is called.
 */
#include "recorder.h"

namespace lf::test {

Journal& journal() {
  static Journal j;
  return j;
}

std::vector<std::string> Journal::whoDid(const std::string& what) const {
  std::vector<std::string> out;
  // The colon belongs to the suffix, so asking for "date" does not match "a:update".
  std::string suffix = ":" + what;
  for (const auto& l : lines)
    if (l.size() > suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(l.substr(0, l.size() - suffix.size()));
  return out;
}

std::vector<std::string> Journal::matching(const std::string& fragment) const {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.find(fragment) != std::string::npos) out.push_back(l);
  return out;
}

void Recorder::describe(TypeBuilder<Recorder>& t) {
  t.field("number", &Recorder::number);
  t.field("label", &Recorder::label);
  t.field("other", &Recorder::other);
  t.field("peer", &Recorder::peer);
  t.field("list", &Recorder::list);
  t.operation("ping", &Recorder::ping);
  t.operation("ocultar", &Recorder::ocultar);
  t.operation("setNumber", &Recorder::setNumber);
}

void Recorder::note(const std::string& what) {
  journal().add(owner() ? owner()->name() : std::string("?"), what);
}

void Recorder::ping() {
  ++pings;
  note("ping@" + std::to_string(int(time().time * 1000 + 0.5)));
}

void Recorder::ocultar() {
  // Noted before hiding, because setActive(false) runs onDisable at once and "ocultar" has to come
  // before "disable" in the journal.
  note("ocultar");
  gameObject().setActive(false);
}

void Solo::awake() {
  if (!claimInstance(survive ? Survive::Yes : Survive::No)) {
    journal().add(gameObject().name(), "solo-refused");
    return;
  }
  journal().add(gameObject().name(), "solo-claimed");
}

void Solo::onDestroy() { journal().add(gameObject().name(), "solo-destroy"); }

void registerTestBehaviours() {
  registerBehaviour<Recorder>();
  registerBehaviour<Solo>();
}

}  // namespace lf::test
