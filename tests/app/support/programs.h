#pragma once
// Runs lanternfay and lanternfay-save as separate processes, as a player or
// a maintainer would, headless and on the dummy drivers.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace lf::test {

struct Finished {
  int code = -1;       // exit code, or -signal
  std::string output;  // stdout and stderr together
};

// A started program; its output goes to a file in `folder`.
class Started {
 public:
  Started(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& folder);
  ~Started();
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  pid_t pid() const { return pid_; }
  // Waits for the end (killing the program after `limit`).
  Finished wait(std::chrono::milliseconds limit = std::chrono::seconds(60));
  void kill();
  // True once the program has ended (without waiting for it).
  bool ended();

 private:
  pid_t pid_ = -1;
  std::filesystem::path outputFile_;
  bool done_ = false;
  bool reaped_ = false;  // ended() saw the end; status_ holds it
  int status_ = 0;
  Finished result_;
};

// Runs a program to its end.
Finished run(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& folder);

// Through the intro to the main menu and into the editor.
inline constexpr const char* kToTheEditor =
    "wait 2.5\n"
    "expect-shown PanelStart\n"
    "tap BotonDressUp\n"
    "wait 0.5\n"
    "expect-shown PanelPrincipal\n";

// The game, headless, on `data`, playing `script` (its text).
Finished playGame(const std::filesystem::path& data, const std::string& script);

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& text);

}  // namespace lf::test
