#pragma once
// Replays of random play's steps in a fresh run of this same program, for
// shortening a failure: each candidate runs on an empty data folder of its
// own, as the written script would for a player replaying it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lf::app {

// A replay function for MonkeyOptions::replay: runs `lanternfay --headless
// --seed SEED ARGS --monkey-replay` on the steps in a data folder under
// `work` (emptied for each replay) and returns the failure's kind, empty
// when the replay passed, or "exit N" / "signal N" when it ended otherwise.
std::function<std::string(const std::vector<std::string>&)> replayer(const std::filesystem::path& work,
                                                                     std::uint64_t seed, std::vector<std::string> args);

}  // namespace lf::app
