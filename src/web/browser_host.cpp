// browser_host.cpp - the outside world of a lesson run in a web page.
#include "web/browser_host.h"

#include "core/errors.h"
#include "web/page_bridge.h"

namespace orvane::web {

void BrowserHost::write(std::string_view text) {
  output_.append(text);
  // A line goes out when it is complete, as on a console where the learner
  // reads each line as it is typed; a prompt goes out when the run waits.
  if (text.find('\n') != std::string_view::npos ||
      output_.size() >= kOutputCapacity) {
    flush();
  }
}

void BrowserHost::flush() {
  if (output_.empty()) return;
  const bool behind = page::write(output_.data(), output_.size());
  output_.clear();
  if (behind) page::wait_for_transcript();
}

void BrowserHost::write_trace(std::string_view text) {
  flush();
  page::write_trace(text.data(), text.size());
}

bool BrowserHost::fetch_line() {
  if (input_ended_) return false;
  flush();
  const int length = page::wait_for_line();
  if (length < 0) {
    input_ended_ = true;
    return false;
  }
  input_.assign(static_cast<std::size_t>(length), '\0');
  input_next_ = 0;
  page::take_line(input_.data());
  // Reading nothing is the end of input, as it is from a console.
  if (input_.empty()) input_ended_ = true;
  return !input_.empty();
}

int BrowserHost::peek_input() {
  if (input_next_ == input_.size() && !fetch_line()) return kEndOfInput;
  return static_cast<unsigned char>(input_[input_next_]);
}

int BrowserHost::read_input() {
  const int byte = peek_input();
  if (byte != kEndOfInput) ++input_next_;
  return byte;
}

void BrowserHost::discard_pending_input() {
  input_.clear();
  input_next_ = 0;
  if (input_kind_ == Input::kTyped) input_ended_ = false;
}

void BrowserHost::run_command(const std::string& /*command_line*/) {
  flush();
  fail(ErrorCode::kShellDisabled);
}

bool BrowserHost::input_is_console() const {
  return input_kind_ == Input::kTyped;
}

std::uint32_t BrowserHost::random_seed() { return page::random_seed(); }

}  // namespace orvane::web
