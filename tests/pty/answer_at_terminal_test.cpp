// answer_at_terminal_test.cpp - answers typed at a real terminal.
//
// Runs the interpreter on the slave side of a pseudo-terminal and plays the
// user on the master side, the way a person at a console does: an answer is
// typed only once its prompt has been seen. What no redirected run can show:
// the prompt "> " reaches the screen before the interpreter waits for the
// answer; after "42 apples" at a numeric A the next text A drops " apples"
// and waits for a new line, while a line typed ahead of its prompt is kept;
// Ctrl-D ends one answer and the next A waits again, and a line typed after
// it starts the count of answers that met the end of input again; --echo
// writes nothing more at a console, which shows what is typed itself;
// --record writes the session down as the learner saw it, whole typed lines
// included, and marks a Ctrl-D at its answer's place, and the session
// replays as passing.
//
//   orvane_pty_test PATH_TO_ORVANE
//
// Every wait has a deadline, so a fault shows up as a failure and never as a
// hang. The terminal's echo and its output newline translation are switched
// off, so what the master reads is exactly what the interpreter wrote.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_descriptor.h"
#include "support/temporary_file.h"

namespace {

using orvane::FileDescriptor;
using orvane::testing::TemporaryFile;

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kStepTimeout{10000};
// How long the interpreter must stay silent to count as waiting for input.
constexpr milliseconds kQuietPeriod{500};

// Shows control characters, so that a difference in line ends is visible.
std::string visible(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else {
      shown += c;
    }
  }
  return shown;
}

// One run of the interpreter at a pseudo-terminal: the master side, the
// child's process id and everything the child has written so far.
class TerminalSession {
 public:
  // Starts `binary` on `program`, `option` (if not empty) before it; on
  // failure the reason is in error().
  TerminalSession(const std::string& binary,
                  const std::filesystem::path& program,
                  const std::string& option = {}) {
    if (!master_.is_open() || ::grantpt(master_.get()) != 0 ||
        ::unlockpt(master_.get()) != 0) {
      error_ = "cannot create a pseudo-terminal";
      return;
    }
    const char* slave_name = ::ptsname(master_.get());
    if (slave_name == nullptr) {
      error_ = "cannot name the pseudo-terminal";
      return;
    }
    const std::string slave(slave_name);
    const std::string directory = program.parent_path().string();
    const std::string file = program.filename().string();
    child_ = ::fork();
    if (child_ < 0) {
      error_ = "cannot fork";
      return;
    }
    if (child_ == 0) {
      run_child(master_.get(), binary, slave, directory, file, option);
    }
  }

  ~TerminalSession() {
    if (child_ > 0 && !exit_status_) {
      ::kill(child_, SIGKILL);  // only the child this session started
      ::waitpid(child_, nullptr, 0);
    }
  }

  const std::string& error() const { return error_; }
  const std::string& transcript() const { return transcript_; }

  // Reads until `text` has appeared in the transcript. False when the
  // deadline passes or the child closes the terminal first.
  bool read_until_seen(std::string_view text) {
    const auto deadline = Clock::now() + kStepTimeout;
    while (transcript_.find(text) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
      if (left.count() <= 0 || !read_some(left)) return false;
    }
    return true;
  }

  // True when nothing at all arrives for `period`.
  bool stays_quiet(milliseconds period) {
    const std::size_t before = transcript_.size();
    const auto deadline = Clock::now() + period;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) break;
      if (!read_some(left)) break;
    }
    return transcript_.size() == before;
  }

  // Reads until the transcript holds `count` prompts.
  bool read_until_prompts(std::size_t count) {
    const auto deadline = Clock::now() + kStepTimeout;
    while (prompts() < count) {
      const auto left =
          std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
      if (left.count() <= 0 || !read_some(left)) return false;
    }
    return true;
  }

  std::size_t prompts() const {
    std::size_t count = 0;
    for (std::size_t at = transcript_.find("> "); at != std::string::npos;
         at = transcript_.find("> ", at + 2)) {
      ++count;
    }
    return count;
  }

  bool type(std::string_view keys) {
    while (!keys.empty()) {
      const ssize_t done = ::write(master_.get(), keys.data(), keys.size());
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return false;
      keys.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
  }

  // Waits for the child to end, reading whatever it still writes, and
  // returns its exit status; nothing when it did not end by the deadline
  // or ended by a signal.
  std::optional<int> wait_for_exit() {
    const auto deadline = Clock::now() + kStepTimeout;
    while (Clock::now() < deadline) {
      read_some(milliseconds{50});
      int status = 0;
      const pid_t done = ::waitpid(child_, &status, WNOHANG);
      if (done == child_) {
        while (read_some(milliseconds{50})) {
        }
        exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status))
                                 : std::nullopt;
      }
    }
    return std::nullopt;
  }

 private:
  [[noreturn]] static void run_child(int master, const std::string& binary,
                                     const std::string& slave,
                                     const std::string& directory,
                                     const std::string& file,
                                     const std::string& option) {
    ::close(master);
    ::setsid();
    const int fd = ::open(slave.c_str(), O_RDWR);
    if (fd < 0) ::_exit(126);
    ::ioctl(fd, TIOCSCTTY, 0);
    termios settings{};
    if (::tcgetattr(fd, &settings) == 0) {
      settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      settings.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
      ::tcsetattr(fd, TCSANOW, &settings);
    }
    ::dup2(fd, STDIN_FILENO);
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    if (fd > STDERR_FILENO) ::close(fd);
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    if (option.empty()) {
      ::execl(binary.c_str(), "orvane", file.c_str(),
              static_cast<char*>(nullptr));
    } else {
      ::execl(binary.c_str(), "orvane", option.c_str(), file.c_str(),
              static_cast<char*>(nullptr));
    }
    ::_exit(127);
  }

  // Waits up to `timeout` for output and appends what comes. False on
  // timeout, and when the child has closed its side (the master then
  // reports an error or the end).
  bool read_some(milliseconds timeout) {
    pollfd watched{master_.get(), POLLIN, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(timeout.count()));
    if (ready <= 0) return false;
    char buffer[256];
    const ssize_t got = ::read(master_.get(), buffer, sizeof buffer);
    if (got <= 0) return false;
    transcript_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  FileDescriptor master_{::posix_openpt(O_RDWR | O_NOCTTY)};
  pid_t child_ = -1;
  std::optional<int> exit_status_;
  std::string error_;
  std::string transcript_;
};

constexpr std::string_view kLesson =
    "A:#N\n"
    "A:$S\n"
    "T:got #N [$S ]\n";

int failures = 0;

void fail(std::string_view scenario, std::string_view what,
          const TerminalSession& session) {
  ++failures;
  std::cout << "FAIL " << scenario << ": " << what << "\n  output so far: \""
            << visible(session.transcript()) << "\"\n";
}

void expect_end(std::string_view scenario, TerminalSession& session,
                std::string_view expected_output, int expected_status = 0) {
  const std::optional<int> status = session.wait_for_exit();
  if (!status) {
    fail(scenario, "the interpreter did not exit normally in time", session);
  } else if (*status != expected_status) {
    fail(scenario,
         "exit status " + std::to_string(*status) + ", expected " +
             std::to_string(expected_status),
         session);
  }
  if (session.transcript() != expected_output) {
    fail(scenario,
         "output differs; expected \"" + visible(expected_output) + "\"",
         session);
  }
}

// The user answers each question after its prompt has appeared; the text A
// after "42 apples" must wait for a line of its own.
void prompt_shown_and_rest_of_line_dropped(const std::string& binary) {
  constexpr std::string_view kScenario =
      "prompt_shown_and_rest_of_line_dropped";
  const TemporaryFile lesson(kLesson);
  TerminalSession session(binary, lesson.path());
  if (!session.error().empty())
    return fail(kScenario, session.error(), session);

  if (!session.read_until_seen("> ")) {
    return fail(kScenario, "no prompt before the first answer", session);
  }
  if (session.transcript() != "\n> ") {
    return fail(kScenario, "expected exactly \"\\n> \" before the first answer",
                session);
  }
  if (!session.type("42 apples\n"))
    return fail(kScenario, "cannot type", session);
  if (!session.read_until_seen("\n> > ")) {
    return fail(kScenario, "no prompt for the text answer", session);
  }
  if (session.transcript() != "\n> > " || !session.stays_quiet(kQuietPeriod)) {
    return fail(kScenario,
                "the text A did not wait for a new line (it took the rest "
                "of \"42 apples\")",
                session);
  }
  if (!session.type("cat\n")) return fail(kScenario, "cannot type", session);
  expect_end(kScenario, session, "\n> > got 42 [cat ]\n");
}

// Both lines are typed before the second prompt: the discard drops only
// " apples", never the whole line typed ahead.
void line_typed_ahead_is_kept(const std::string& binary) {
  constexpr std::string_view kScenario = "line_typed_ahead_is_kept";
  const TemporaryFile lesson(kLesson);
  TerminalSession session(binary, lesson.path());
  if (!session.error().empty())
    return fail(kScenario, session.error(), session);

  if (!session.read_until_seen("\n> ")) {
    return fail(kScenario, "no prompt before the first answer", session);
  }
  if (!session.type("42 apples\ncat\n")) {
    return fail(kScenario, "cannot type", session);
  }
  expect_end(kScenario, session, "\n> > got 42 [cat ]\n");
}

// The end-of-file character of the terminal (VEOF), typed at the start of a
// line: the read that waits for the line returns nothing.
constexpr std::string_view kCtrlD = "\x04";

// Ctrl-D ends the answer being read, which is empty; the next A waits for
// the console again instead of finding the input at its end for good.
void ctrl_d_ends_one_answer(const std::string& binary) {
  constexpr std::string_view kScenario = "ctrl_d_ends_one_answer";
  const TemporaryFile lesson("A:$X\nT:[$X ]\nA:$Y\nT:[$Y ]\n");
  TerminalSession session(binary, lesson.path());
  if (!session.error().empty())
    return fail(kScenario, session.error(), session);

  if (!session.read_until_seen("\n> ") || !session.type(kCtrlD)) {
    return fail(kScenario, "no prompt, or cannot type", session);
  }
  if (!session.read_until_seen("[ ]\n> ")) {
    return fail(kScenario, "Ctrl-D did not end the first answer", session);
  }
  if (!session.stays_quiet(kQuietPeriod)) {
    return fail(kScenario, "the second A did not wait for the console",
                session);
  }
  if (!session.type("hi\n")) return fail(kScenario, "cannot type", session);
  expect_end(kScenario, session, "\n> [ ]\n> [hi ]\n");
}

// A lesson that asks until it gets "yes". 99 times Ctrl-D, then a line:
// the count starts again, so 100 more Ctrl-D are still answers (without
// the new start, the second would end the run), and the A after them is
// fatal error 13.
void count_starts_again_after_a_line(const std::string& binary) {
  constexpr std::string_view kScenario = "count_starts_again_after_a_line";
  const TemporaryFile lesson("*ASK\nA:\nM:yes\nJN:*ASK\nT:done\n");
  TerminalSession session(binary, lesson.path());
  if (!session.error().empty())
    return fail(kScenario, session.error(), session);

  std::size_t prompts = 0;
  const auto answer = [&](std::string_view keys) {
    return session.read_until_prompts(++prompts) && session.type(keys);
  };
  for (int i = 0; i < 99; ++i) {
    if (!answer(kCtrlD)) return fail(kScenario, "no prompt for Ctrl-D", session);
  }
  if (!answer("no\n")) return fail(kScenario, "no prompt for a line", session);
  for (int i = 0; i < 100; ++i) {
    if (!answer(kCtrlD)) {
      return fail(kScenario,
                  "no prompt for Ctrl-D " + std::to_string(i + 1) +
                      " after the line",
                  session);
    }
  }
  std::string expected = "\n";
  for (std::size_t i = 0; i < prompts; ++i) expected += "> ";
  expected += "orvane(602): Fatal Error - Input has ended\n";
  expect_end(kScenario, session, expected, 13);
}

// At a console the terminal shows what is typed; --echo adds nothing.
void echo_adds_nothing_at_a_console(const std::string& binary) {
  constexpr std::string_view kScenario = "echo_adds_nothing_at_a_console";
  const TemporaryFile lesson("A:$X\nT:[$X ]\n");
  TerminalSession session(binary, lesson.path(), "--echo");
  if (!session.error().empty())
    return fail(kScenario, session.error(), session);

  if (!session.read_until_seen("\n> ") || !session.type("hi\n")) {
    return fail(kScenario, "no prompt, or cannot type", session);
  }
  expect_end(kScenario, session, "\n> [hi ]\n");
}

// Reads a whole file; empty when it cannot.
std::string contents_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The session file recorded at `session_path` holds `expected`, and
// replays against `lesson_path` as passing.
void expect_recorded(std::string_view scenario, const std::string& binary,
                     const std::string& lesson_path, const std::string& session_path,
                     const std::string& expected) {
  const std::string recorded = contents_of(session_path);
  if (recorded != expected) {
    ++failures;
    std::cout << "FAIL " << scenario << ": the session holds \""
              << visible(recorded) << "\", expected \"" << visible(expected)
              << "\"\n";
  }
  const std::string replay =
      binary + " --test " + lesson_path + " " + session_path + " > /dev/null";
  if (std::system(replay.c_str()) != 0) {
    ++failures;
    std::cout << "FAIL " << scenario << ": the recorded session does not "
              << "replay as passing\n";
  }
}

// The learner plays the lesson once at the terminal with --record: the
// screen is what a plain run shows, the session holds each typed line
// after its prompt (" apples" too, which the run dropped), and --test
// replays it as passing.
void record_at_a_console(const std::string& binary) {
  constexpr std::string_view kScenario = "record_at_a_console";
  const TemporaryFile lesson(std::string(kLesson) + "A:\nT:[$ANSWER ]\n");
  const TemporaryFile session_file("");
  TerminalSession session(binary, lesson.path(),
                          "--record=" + session_file.path());
  if (!session.error().empty())
    return fail(kScenario, session.error(), session);

  std::size_t prompts = 0;
  for (const std::string_view line : {"42 apples\n", " cat \n", "\n"}) {
    if (!session.read_until_prompts(++prompts) || !session.type(line)) {
      return fail(kScenario, "no prompt, or cannot type", session);
    }
  }
  expect_end(kScenario, session, "\n> > got 42 [ cat  ]\n> [ ]\n");
  const std::string expected_session =
      "\n> 42 apples\n>  cat \ngot 42 [ cat  ]\n> \n[ ]\n";
  expect_recorded(kScenario, binary, lesson.path(), session_file.path(),
                  expected_session);
}

// Ctrl-D at the console while recording: the session marks the end of
// input at that A, the next A waits for a line again, and the replay gives
// the end of input at the first A only.
void record_ctrl_d_at_a_console(const std::string& binary) {
  constexpr std::string_view kScenario = "record_ctrl_d_at_a_console";
  const TemporaryFile lesson("A:$X\nT:[$X ]\nA:$Y\nT:[$Y ]\n");
  const TemporaryFile session_file("");
  TerminalSession session(binary, lesson.path(),
                          "--record=" + session_file.path());
  if (!session.error().empty())
    return fail(kScenario, session.error(), session);

  if (!session.read_until_seen("\n> ") || !session.type(kCtrlD)) {
    return fail(kScenario, "no prompt, or cannot type", session);
  }
  if (!session.read_until_seen("[ ]\n> ") || !session.type("hi\n")) {
    return fail(kScenario, "Ctrl-D did not end the first answer", session);
  }
  expect_end(kScenario, session, "\n> [ ]\n> [hi ]\n");
  const std::string expected_session =
      "end-of-input ^D\n\n> ^D\n[ ]\n> hi\n[hi ]\n";
  expect_recorded(kScenario, binary, lesson.path(), session_file.path(),
                  expected_session);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " PATH_TO_ORVANE\n";
    return 2;
  }
  const std::string binary = argv[1];
  prompt_shown_and_rest_of_line_dropped(binary);
  line_typed_ahead_is_kept(binary);
  ctrl_d_ends_one_answer(binary);
  count_starts_again_after_a_line(binary);
  echo_adds_nothing_at_a_console(binary);
  record_at_a_console(binary);
  record_ctrl_d_at_a_console(binary);
  if (failures == 0) std::cout << "all pseudo-terminal scenarios pass\n";
  return failures == 0 ? 0 : 1;
}
