/*
 * Runs a program as a child process with its output sent to a file, and hands back its exit code
 * and text. The constructor forks and starts the program at once; ended() polls, kill() signals,
 * and wait() collects the result, which later calls return again. The status and the reaped and
 * done flags keep these calls from waiting twice on one pid.
 */
#include "programs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

namespace lf::test {
namespace {

// Numbers the output files, so that lanes starting programs from several threads share a folder
// without sharing a file.
std::atomic<int> runs{0};

// A signal's death becomes a negative code: SIGKILL gives -9, while exit(3) gives 3.
Finished statusOf(int status) {
  Finished f;
  f.code = WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
  return f;
}

}  // namespace

Started::Started(const std::string& program, const std::vector<std::string>& args,
                 const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  outputFile_ = folder / ("output-" + std::to_string(::getpid()) + "-" + std::to_string(runs++) + ".txt");
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = ::fork();
  // A child that cannot start the program exits with 127, which wait() reports as its code.
  if (pid_ == 0) {
    int fd = ::open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, STDOUT_FILENO);
      ::dup2(fd, STDERR_FILENO);
      ::close(fd);
    }
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
}

Started::~Started() {
  if (!done_ && pid_ > 0) {
    kill();
    wait();
  }
}

void Started::kill() {
  // Once reaped, the pid may belong to another process, so no signal is sent.
  if (pid_ > 0 && !done_ && !reaped_) ::kill(pid_, SIGKILL);
}

bool Started::ended() {
  if (done_ || reaped_) return true;
  if (::waitpid(pid_, &status_, WNOHANG) == 0) return false;
  reaped_ = true;
  return true;
}

Finished Started::wait(std::chrono::milliseconds limit) {
  if (done_) return result_;
  auto until = std::chrono::steady_clock::now() + limit;
  // If ended() already reaped the child, its status is used and the loop is skipped.
  int status = status_;
  while (!reaped_ && ::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  result_ = statusOf(status);
  result_.output = readFile(outputFile_);
  std::error_code ignored;
  std::filesystem::remove(outputFile_, ignored);
  done_ = true;
  return result_;
}

Finished run(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& folder) {
  return Started(program, args, folder).wait();
}

Finished playGame(const std::filesystem::path& data, const std::string& script) {
  // The script lies beside the data folder, not in it: "data" gives "data.play".
  auto file = data.parent_path() / (data.filename().string() + ".play");
  writeFile(file, script);
  return run(LF_TEST_GAME, {"--headless", "--data-dir", data.string(), "--script", file.string()}, data.parent_path());
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace lf::test
