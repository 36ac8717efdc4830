/*
 * Judges a list of steps by running the current executable again as a child process, with the same
 * seed and a script holding the steps. The child's output and exit code are then reduced to one
 * string. Failing to write the script or to start the child also gives non-empty text, so neither
 * reads as a pass.
 */
#include "app/monkey_replayer.h"

#include "platform/desktop/process.h"
#include "platform/driver/monkey.h"
#include "platform/services/durable_file.h"

namespace lf::app {

std::function<std::string(const std::vector<std::string>&)> replayer(const std::filesystem::path& work,
                                                                     std::uint64_t seed,
                                                                     std::vector<std::string> args) {
  return [work, seed, args](const std::vector<std::string>& steps) -> std::string {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path data = work / "data", script = work / "candidate.script";
    // Emptied before being recreated, so nothing a previous candidate saved can change how this
    // one runs.
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);
    std::string text;
    for (const std::string& s : steps) text += s + "\n";
    std::string why;
    if (!writeFileDurably(script, text, &why)) return "cannot write the replay: " + why;
    std::vector<std::string> argv = {fs::read_symlink("/proc/self/exe", ec).string(), "--headless", "--seed",
                                     std::to_string(seed)};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {"--data-dir", data.string(), "--monkey-replay", script.string()});
    desktop::ChildProcess child;
    if (!child.start(argv)) return "cannot start a replay";
    child.wait();
    const std::string& out = child.output();
    if (std::size_t at = out.find(kFailureKindLine); at != std::string::npos) {
      at += std::char_traits<char>::length(kFailureKindLine);
      // Without a newline after the marker, find gives npos and the count stays huge, so substr
      // takes everything to the end of the output.
      return out.substr(at, out.find('\n', at) - at);
    }
    if (child.exitCode() == 0) return {};
    return "exit " + std::to_string(child.exitCode());
  };
}

}  // namespace lf::app
