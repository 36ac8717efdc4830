#pragma once
// Reads the game's write trace (lanternfay --trace-writes) out of its log,
// over any number of runs appended to one log, and says what each key and
// file may hold now: the value of its last durable write, or one of the
// writes started after it (a run killed mid-write may have finished it).

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/save_store.h"
#include "platform/store/write_trace.h"

namespace lf::test {

class WriteLedger {
 public:
  // Every complete line of `log` in order (a last line cut by a kill is left out).
  void read(const std::string& log);

  // What is wrong with the store and the files under `data`: one line for
  // every key or file whose last durable write is not there (nor a later one).
  std::vector<std::string> problems(SaveStore& store, const std::filesystem::path& data) const;

  int durableWrites(writetrace::Target target) const;

 private:
  struct Traced {
    std::optional<std::string> durable;  // hash of the last durable write
    std::set<std::string> startedSince;  // hashes of writes started after it, not yet durable
  };
  std::map<std::pair<writetrace::Target, std::string>, Traced> traced_;
  std::map<writetrace::Target, int> counts_;
};

}  // namespace lf::test
