#pragma once
// Starting desktop helper programs (xdg-open, zenity, kdialog) the safe
// way: fork and exec with an argument vector, never through a shell, so an
// address or a file name is always one argument, whatever it contains.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lf::desktop {

// The full path of `program` found along $PATH (or `path` when given).
std::optional<std::filesystem::path> findProgram(const std::string& program, const char* path = nullptr);

// Starts argv[0] (looked up along $PATH) and lets it run on its own; the
// game never waits for it and leaves no zombie behind. False when it could
// not be started.
bool launchDetached(const std::vector<std::string>& argv);

// A child whose standard output is collected, checked each frame without
// blocking (a file dialog runs while the game keeps drawing).
class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // False (and nothing running) when it cannot start.
  bool start(const std::vector<std::string>& argv);
  bool running() const { return pid_ > 0; }
  // Reads what is ready; true once the child has ended (then exitCode()
  // and output() hold its result).
  bool poll();
  // Blocks until the child ends.
  void wait();
  // Ends the child early.
  void kill();
  int exitCode() const { return exitCode_; }
  const std::string& output() const { return output_; }

 private:
  void drain(bool block);
  pid_t pid_ = -1;
  int out_ = -1;
  int exitCode_ = -1;
  std::string output_;
};

}  // namespace lf::desktop
