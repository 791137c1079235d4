// continued_commands.cpp - the command each continuation continues, from
// the paths that reach it.
#include "check/continued_commands.h"

#include <algorithm>
#include <vector>

#include "check/flow_graph.h"

namespace orvane::check {
namespace {

// The last command dispatched once `node` has run, given what it was
// before: a command sets it (an X whose statement only the run knows
// leaves what that statement is); a continuation, a line that is not a
// statement and the end leave it as it was; "anywhere" may leave anything.
CommandSet after_node(const Model& model, const FlowGraph& graph,
                      std::size_t node, CommandSet before) {
  CommandSet out;
  if (node == graph.anywhere()) {
    out.add(kUnknownLetter);
    return out;
  }
  if (node >= graph.end()) return before;
  const Statement& statement = model.statements[node];
  if (statement.kind != syntax::Kind::kCommand) return before;
  const bool unknown_execute = statement.letter == 'X' && !statement.runs_known;
  out.add(unknown_execute ? kUnknownLetter : statement.letter);
  return out;
}

// For every node, the commands that the paths reaching it dispatched
// last: a forward pass to a fixed point, which each set reaches after at
// most as many growths as it has members.
std::vector<CommandSet> arriving_commands(const Model& model, const FlowGraph& graph) {
  std::vector<CommandSet> in(graph.size());
  std::vector<bool> queued(graph.size(), false);
  in[0].add(0);  // the run starts with no command dispatched
  std::vector<std::size_t> work{0};
  queued[0] = true;
  while (!work.empty()) {
    const std::size_t node = work.back();
    work.pop_back();
    queued[node] = false;
    const CommandSet out = after_node(model, graph, node, in[node]);
    for (const std::size_t to : graph.successors(node)) {
      CommandSet merged = in[to];
      merged.merge(out);
      if (merged == in[to]) continue;
      in[to] = merged;
      if (!queued[to]) {
        queued[to] = true;
        work.push_back(to);
      }
    }
  }
  return in;
}

bool is_continuation_of_the_file(const Statement& statement) {
  return statement.kind == syntax::Kind::kContinuation && statement.depth == 0;
}

}  // namespace

void settle_continuations(Model& model) {
  // A lesson without continuations needs no graph for them.
  if (std::none_of(model.statements.begin(), model.statements.end(),
                   is_continuation_of_the_file)) {
    return;
  }
  const FlowGraph graph(model);
  const std::vector<CommandSet> in = arriving_commands(model, graph);
  for (std::size_t i = 0; i < model.statements.size(); ++i) {
    Statement& statement = model.statements[i];
    if (!is_continuation_of_the_file(statement)) continue;
    statement.continues = in[i];
    const char single = in[i].single();
    if (single != 0) statement.letter = single;
  }
}

}  // namespace orvane::check
