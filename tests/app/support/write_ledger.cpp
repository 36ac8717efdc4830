/*
 * Folds trace events into one record per key or file, then compares those records with what the
 * store and data folder hold now. Records and counts build up across read() calls, so logs go in
 * oldest first, each once, before problems() is asked.
 */
#include "write_ledger.h"

#include "programs.h"

namespace lf::test {

void WriteLedger::read(const std::string& log) {
  for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
    std::optional<writetrace::Event> e = writetrace::parse(std::string_view(log).substr(start, end - start));
    if (!e) continue;
    Traced& t = traced_[{e->target, e->name}];
    if (e->durable) {
      t.durable = e->hash;
      t.startedSince.erase(e->hash);
      ++counts_[e->target];
    } else {
      t.startedSince.insert(e->hash);
    }
  }
}

std::vector<std::string> WriteLedger::problems(SaveStore& store, const std::filesystem::path& data) const {
  std::vector<std::string> found;
  for (const auto& [what, t] : traced_) {
    // Without a durable write nothing was promised, so whatever is held passes.
    if (!t.durable) continue;
    const auto& [target, name] = what;
    std::string now;
    if (target == writetrace::Target::Key) {
      now = writetrace::hashOf(store.get(name));
    } else if (!std::filesystem::exists(data / name)) {
      // Compared like a hash: a missing file is a problem unless the trace recorded this very
      // word.
      now = "absent";
    } else {
      std::string bytes = readFile(data / name);
      now = writetrace::hashOf(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    // With h1 durable and h2 started since, h1 or h2 passes and h3 is reported.
    if (now == *t.durable || t.startedSince.count(now)) continue;
    found.push_back(std::string(target == writetrace::Target::Key ? "key \"" : "file \"") + name +
                    "\": its last durable write was " + *t.durable + ", it holds " + now +
                    (t.startedSince.empty() ? "" : " (and no later write started with that)"));
  }
  return found;
}

int WriteLedger::durableWrites(writetrace::Target target) const {
  auto it = counts_.find(target);
  return it == counts_.end() ? 0 : it->second;
}

}  // namespace lf::test
