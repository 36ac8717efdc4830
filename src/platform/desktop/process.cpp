/*
 * Starts helper programs by fork and exec, either left to themselves or with their output
 * collected through a pipe. Argument arrays and program checks are prepared before the fork,
 * leaving the child only simple system calls. A ChildProcess goes from start() through repeated
 * poll() calls to a result; pid_ above zero marks a child not yet reaped, and out_ is -1 once the
 * pipe is closed.
 */
#include "platform/desktop/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/services/log.h"

namespace lf::desktop {
namespace {

// The pointers borrow the strings' own storage, so `args` must stay alive and unchanged until
// exec. The closing null is how execvp finds the end.
std::vector<char*> argvOf(const std::vector<std::string>& args) {
  std::vector<char*> out;
  for (const std::string& a : args) out.push_back(const_cast<char*>(a.c_str()));
  out.push_back(nullptr);
  return out;
}

// In the child after fork: only async-signal-safe calls until exec.
[[noreturn]] void execOrExit(std::vector<char*>& argv, int devNullOut) {
  int in = open("/dev/null", O_RDONLY);
  if (in >= 0) dup2(in, STDIN_FILENO);
  // The copy made by dup2 lacks the close-on-exec flag, so standard output survives exec while the
  // original descriptor closes.
  if (devNullOut >= 0) dup2(devNullOut, STDOUT_FILENO);
  execvp(argv[0], argv.data());
  // _exit skips exit handlers and buffered output inherited from the game, which must not run
  // twice. 127 is the shell's code for a command not found.
  _exit(127);
}

}  // namespace

std::optional<std::filesystem::path> findProgram(const std::string& program, const char* path) {
  if (program.empty()) return std::nullopt;
  if (program.find('/') != std::string::npos) {
    if (access(program.c_str(), X_OK) == 0) return std::filesystem::path(program);
    return std::nullopt;
  }
  const char* p = path ? path : std::getenv("PATH");
  std::stringstream dirs(p ? p : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // By POSIX an empty entry means the current directory; it is skipped here.
    if (dir.empty()) continue;
    std::filesystem::path candidate = std::filesystem::path(dir) / program;
    std::error_code ec;
    // A directory can also pass the X_OK test, hence the check for a regular file.
    if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

bool launchDetached(const std::vector<std::string>& args) {
  if (args.empty() || !findProgram(args[0])) {
    log::warn("desktop: ", args.empty() ? std::string("(nothing)") : args[0], " is not installed");
    return false;
  }
  std::vector<char*> argv = argvOf(args);
  int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Fork twice: the middle process exits at once, so the program is
  // adopted by init and reaped there.
  pid_t middle = fork();
  if (middle < 0) {
    log::error("desktop: cannot start ", args[0], ": ", std::strerror(errno));
    if (devNull >= 0) close(devNull);
    return false;
  }
  if (middle == 0) {
    // A session of its own frees the program from the game's terminal and its signals.
    setsid();
    pid_t program = fork();
    if (program == 0) execOrExit(argv, devNull);
    // Passes a failed second fork on to the parent, which turns it into false.
    _exit(program < 0 ? 1 : 0);
  }
  if (devNull >= 0) close(devNull);
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ChildProcess::~ChildProcess() {
  if (running()) kill();
}

bool ChildProcess::start(const std::vector<std::string>& args) {
  if (running() || args.empty() || !findProgram(args[0])) return false;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  std::vector<char*> argv = argvOf(args);
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) execOrExit(argv, fds[1]);
  // While the parent kept its own write end open, reading would never reach the end of output.
  close(fds[1]);
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  pid_ = pid;
  out_ = fds[0];
  output_.clear();
  exitCode_ = -1;
  return true;
}

void ChildProcess::drain(bool block) {
  char buffer[4096];
  while (out_ >= 0) {
    if (block) {
      pollfd p{out_, POLLIN, 0};
      ::poll(&p, 1, -1);
    }
    ssize_t n = read(out_, buffer, sizeof buffer);
    if (n > 0) {
      output_.append(buffer, size_t(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Nothing more is ready for now. A blocking call instead goes back to waiting until the pipe
    // closes.
    if (n < 0 && errno == EAGAIN && !block) return;
    if (n < 0 && errno == EAGAIN) continue;
    close(out_);  // end of output
    out_ = -1;
  }
}

bool ChildProcess::poll() {
  if (!running()) return true;
  // Emptied at every check, since a child that fills the pipe would stall and never end.
  drain(false);
  int status = 0;
  pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == 0) return false;
  // Collects what the child wrote between the first drain and its end.
  drain(true);
  exitCode_ = done == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  pid_ = -1;
  return true;
}

void ChildProcess::wait() {
  while (running() && !poll()) {
    // Wakes on output, or after 50 ms to check whether the child has ended. With the pipe already
    // closed it sleeps 10 ms instead.
    pollfd p{out_, POLLIN, 0};
    if (out_ >= 0) ::poll(&p, 1, 50);
    else usleep(10000);
  }
}

void ChildProcess::kill() {
  if (!running()) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  // Reaps the child, so no zombie is left.
  waitpid(pid_, &status, 0);
  if (out_ >= 0) close(out_);
  out_ = -1;
  pid_ = -1;
  exitCode_ = -1;
}

}  // namespace lf::desktop
