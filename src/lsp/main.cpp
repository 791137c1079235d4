// main.cpp - orvane-lsp: the language server for lessons, speaking the
// Language Server Protocol on standard input and output.
//
// Reads messages as they come and answers each in turn; sends the
// diagnostics of changed lessons once no message is waiting. Ends on
// "exit" (status 0 after "shutdown", else 1), and with status 1 when
// standard input ends or standard output can no longer be written: a
// client that has gone. What cannot be read as a message is told on
// standard error, which clients show in their log.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/version.h"
#include "lsp/framing.h"
#include "lsp/scratch_file.h"
#include "lsp/server.h"

namespace {

constexpr std::string_view kUsage =
    "usage: orvane-lsp\n"
    "The language server for lessons of Orvane's dialect of PILOT: an editor starts\n"
    "it and speaks the Language Server Protocol with it on standard input and\n"
    "output. It checks lessons as they are edited (as orvane --check does), goes\n"
    "to labels and finds their uses, renames them, completes names and commands,\n"
    "describes statements and offers the checker's fixes.\n";

// Messages handled in a row, while more keep coming, before the
// diagnostics of changed lessons are sent all the same.
constexpr int kMessagesBeforeDiagnostics = 64;

bool write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (done <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

bool send(std::vector<std::string>& bodies) {
  for (const std::string& body : bodies) {
    if (!write_all(orvane::lsp::framed(body))) return false;
  }
  bodies.clear();
  return true;
}

bool input_waiting() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return ::poll(&input, 1, 0) > 0;
}

int serve(orvane::lsp::Server& server) {
  orvane::lsp::MessageReader reader;
  std::vector<std::string> out;
  std::array<char, 64 * 1024> buffer{};
  int handled = 0;
  while (true) {
    while (std::optional<orvane::lsp::Frame> frame = reader.next()) {
      if (!frame->ok()) {
        std::cerr << "orvane-lsp: dropped " << frame->error << '\n';
        continue;
      }
      server.handle(frame->body, out);
      ++handled;
      if (!send(out)) return 1;
      if (server.exited()) return server.exit_status();
    }
    if (server.has_pending() && (!input_waiting() || handled >= kMessagesBeforeDiagnostics)) {
      server.publish_pending(out);
      handled = 0;
      if (!send(out)) return 1;
    }
    const ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return 1;
    reader.feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  for (const std::string_view argument : arguments) {
    if (argument == "--version" || argument == "-V") {
      std::cout << "orvane-lsp " << orvane::kVersion << '\n';
      return 0;
    }
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Clients pass --stdio; standard input and output are the only way.
    if (argument != "--stdio") {
      std::cerr << "orvane-lsp: unknown option " << argument << '\n' << kUsage;
      return 64;
    }
  }
  // A client that has gone is seen as a failed write, not a signal.
  ::signal(SIGPIPE, SIG_IGN);
  std::optional<orvane::lsp::ScratchFile> scratch = orvane::lsp::ScratchFile::create();
  if (!scratch) {
    std::cerr << "orvane-lsp: cannot make a private folder under $TMPDIR or /tmp\n";
    return 1;
  }
  orvane::lsp::Server server(std::move(*scratch));
  return serve(server);
}
