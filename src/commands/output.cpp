// output.cpp - T, Y and N: text output with variables put in.
#include <cstdint>

#include "commands/commands.h"
#include "core/output.h"
#include "symbols/reserved_names.h"
#include "text/parse.h"
#include "text/reference.h"

namespace orvane::commands {
namespace {

// Prints `text` with each reference (text/reference.h) replaced by its
// variable's value, then a newline. Values are printed as they are, never
// scanned again. Output before a failing reference stays.
void interpolate(State& state, std::string_view text) {
  Host& out = state.host;
  std::size_t plain_start = 0;
  for (std::size_t i = text::find_sigil(text, 0); i < text.size();
       i = text::find_sigil(text, plain_start)) {
    out.write(text.substr(plain_start, i - plain_start));
    const std::size_t end = text::reference_end(text, i);
    const std::string_view name = text.substr(i, end - i);
    if (text[i] == '$') {
      out.write(state.variables.get_string(name));
    } else {
      write_number(out, state.variables.get_number(name));
    }
    plain_start = end;
  }
  out.write(text.substr(plain_start));
  out.write("\n");
}

// Y and N: print when "#MATCHED" is exactly `wanted`. A blank text is
// printed as it stands, blanks and all.
void print_if_matched(State& state, const syntax::Statement& statement,
                      std::int32_t wanted) {
  if (state.variables.get_number(symbols::kMatched) != wanted) return;
  interpolate(state, statement.view(statement.body));
}

}  // namespace

void type(State& state, syntax::Statement& statement) {
  const std::string_view body = statement.view(statement.body);
  if (text::is_all_blanks(body)) {
    state.host.write("\n");
    return;
  }
  interpolate(state, body);
}

void yes(State& state, syntax::Statement& statement) {
  print_if_matched(state, statement, 1);
}

void no(State& state, syntax::Statement& statement) {
  print_if_matched(state, statement, 0);
}

}  // namespace orvane::commands
