// system_host.cpp - the real outside world.
#include "console/system_host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace orvane {

namespace {

// A standard stream that the caller left closed is opened on /dev/null, so
// that the program file cannot take its descriptor: reading answers from it
// or writing output into it would be wrong in a way nobody could see.
void open_missing_standard_streams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != fd) ::close(opened);
  }
}

// Writes all of `bytes` to `fd`, again after an interrupted write; false
// when the descriptor is closed or broken, and the rest is not written.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(done));
    } else if (done >= 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace

SystemHost::SystemHost() {
  open_missing_standard_streams();
  output_is_console_ = ::isatty(STDOUT_FILENO) == 1;
  output_.reserve(kOutputCapacity);
  struct stat info {};
  input_is_file_ =
      ::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode);
  input_is_console_ = ::isatty(STDIN_FILENO) == 1;
}

SystemHost::~SystemHost() { flush(); }

void SystemHost::write_out(std::string_view bytes) {
  // Once closed or broken, standard output takes nothing more.
  if (!output_broken_) output_broken_ = !write_all(STDOUT_FILENO, bytes);
}

void SystemHost::write(std::string_view text) {
  if (output_is_console_) {
    write_out(text);
    return;
  }
  if (output_.size() + text.size() > kOutputCapacity) {
    flush();
    if (text.size() > kOutputCapacity) {
      write_out(text);
      return;
    }
  }
  output_.append(text);
}

void SystemHost::flush() {
  write_out(output_);
  output_.clear();
}

void SystemHost::write_trace(std::string_view text) {
  flush();
  write_all(STDERR_FILENO, text);  // a closed standard error drops the trace
}

bool SystemHost::fetch_line() {
  // One byte per read, so that nothing past the line end leaves the system.
  for (;;) {
    char byte = 0;
    const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    if (got == 1) {
      input_.push_back(byte);
      if (byte == '\n') return true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    input_ended_ = true;
    return input_next_ < input_.size();
  }
}

bool SystemHost::fetch_input() {
  if (input_ended_) return false;
  flush();
  if (input_next_ == input_.size()) {
    input_.clear();
    input_next_ = 0;
  }
  if (!input_is_file_) return fetch_line();
  const std::size_t old_size = input_.size();
  input_.resize(old_size + kFileInputBlock);
  for (;;) {
    const ssize_t got =
        ::read(STDIN_FILENO, input_.data() + old_size, kFileInputBlock);
    if (got < 0 && errno == EINTR) continue;
    input_.resize(old_size + (got > 0 ? static_cast<std::size_t>(got) : 0));
    if (got <= 0) input_ended_ = true;
    return got > 0;
  }
}

int SystemHost::peek_input() {
  if (input_next_ == input_.size() && !fetch_input()) return kEndOfInput;
  return static_cast<unsigned char>(input_[input_next_]);
}

int SystemHost::read_input() {
  const int byte = peek_input();
  if (byte != kEndOfInput) ++input_next_;
  return byte;
}

void SystemHost::discard_pending_input() {
  if (input_is_file_) return;
  input_.clear();
  input_next_ = 0;
  if (input_is_console_) input_ended_ = false;  // Ctrl-D ended one answer
}

void SystemHost::run_command(const std::string& command_line) {
  flush();
  // The command's own success or failure is not the run's business.
  [[maybe_unused]] const int ignored = std::system(command_line.c_str());
}

// The clock in nanoseconds and the process id, mixed so that every bit of
// either moves about half the bits of the seed (the finaliser of
// SplitMix64): two runs started in the same second, or at the same moment
// in two processes, draw different numbers.
std::uint32_t SystemHost::random_seed() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::uint64_t mixed = static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000U +
                        static_cast<std::uint64_t>(now.tv_nsec);
  mixed ^= static_cast<std::uint64_t>(::getpid()) << 40;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9U;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebU;
  mixed ^= mixed >> 31;
  return static_cast<std::uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace orvane
