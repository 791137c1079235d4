// flow_graph.cpp - where the run may go from each statement of a lesson.
#include "check/flow_graph.h"

#include <algorithm>
#include <map>

#include "text/letter_case.h"

namespace orvane::check {
namespace {

// Following every subroutine from every U is quadratic at worst; past this
// many steps, each E returns after every U instead.
constexpr std::size_t kReturnSearchBudget = 20'000'000;

bool is_unknown(const Statement& statement) {
  return statement.letter == kUnknownLetter ||
         (statement.letter == 'X' && !statement.runs_known);
}

}  // namespace

bool is_conditioned(const Statement& statement) {
  return statement.letter != 'R' && !statement.conditioner.empty();
}

std::string jump_target(const Statement& statement) {
  std::string name;
  text::normalise_name(syntax::label_named_by(statement.text), name);
  return name;
}

FlowGraph::FlowGraph(const Model& model) : end_(model.statements.size()) {
  for (const LabelDefinition& label : model.labels) {
    labels_.emplace_back(label.name, label.next);
  }
  std::sort(labels_.begin(), labels_.end());
  find_after(model);
  link(model);
  mark_reached();
}

std::size_t FlowGraph::label_target(const std::string& name) const {
  const auto found = std::lower_bound(
      labels_.begin(), labels_.end(), name,
      [](const auto& label, const std::string& key) { return label.first < key; });
  return found != labels_.end() && found->first == name ? found->second : end_;
}

// A line of the file goes on to the next line of the file; a statement
// that X runs goes on after that X.
void FlowGraph::find_after(const Model& model) {
  after_.assign(end_, end_);
  std::size_t next_line = end_;
  for (std::size_t i = end_; i-- > 0;) {
    if (model.statements[i].depth != 0) continue;
    after_[i] = next_line;
    next_line = i;
  }
  for (std::size_t i = 0; i < end_; ++i) {
    const std::size_t parent = model.statements[i].parent;
    if (parent != kNone) after_[i] = after_[parent];
  }
}

// Where the statement leads, E's returns left out.
void FlowGraph::base_successors(const Model& model, std::size_t i,
                                std::vector<std::size_t>& out) const {
  const Statement& statement = model.statements[i];
  const bool conditioned = is_conditioned(statement);
  if (is_unknown(statement)) {
    out.push_back(anywhere());
    out.push_back(after_[i]);
    return;
  }
  switch (statement.kind == syntax::Kind::kUnknown ? 0 : statement.letter) {
    case 'J':
    case 'U': {
      // To a label the lesson lacks, the run stops; what follows is
      // taken as reached, so that the one mistake is reported once.
      const std::size_t target = label_target(jump_target(statement));
      if (target != end_) out.push_back(target);
      if (conditioned || target == end_) out.push_back(after_[i]);
      return;
    }
    case 'E':
      out.push_back(end_);
      if (conditioned) out.push_back(after_[i]);
      return;
    case 'X':
      out.insert(out.end(), statement.runs.begin(), statement.runs.end());
      if (conditioned || statement.runs.empty()) out.push_back(after_[i]);
      return;
    default:
      out.push_back(after_[i]);
      return;
  }
}

// For each statement, the places an E there returns to: after each U
// whose subroutine reaches it, a nested U taken as returning.
std::vector<std::vector<std::size_t>> FlowGraph::find_returns(
    const Model& model) const {
  std::map<std::size_t, std::vector<std::size_t>> callers;  // target: after U
  for (std::size_t i = 0; i < end_; ++i) {
    const Statement& statement = model.statements[i];
    if (statement.letter != 'U' || is_unknown(statement)) continue;
    const std::size_t target = label_target(jump_target(statement));
    if (target != end_) callers[target].push_back(after_[i]);
  }
  std::vector<std::vector<std::size_t>> returns(end_);
  std::vector<std::size_t> every_return;
  for (const auto& [target, afters] : callers) {
    every_return.insert(every_return.end(), afters.begin(), afters.end());
  }
  std::vector<std::size_t> seen(size(), static_cast<std::size_t>(-1));
  std::vector<std::size_t> stack;
  std::vector<std::size_t> next;
  std::size_t steps = 0;
  for (const auto& [target, afters] : callers) {
    bool reaches_any_end = false;
    stack.assign(1, target);
    seen[target] = target;
    while (!stack.empty() && steps < kReturnSearchBudget) {
      const std::size_t node = stack.back();
      stack.pop_back();
      ++steps;
      if (node >= end_) {
        reaches_any_end |= node == anywhere();
        continue;
      }
      const Statement& statement = model.statements[node];
      next.clear();
      if (statement.letter == 'E' && !is_unknown(statement)) {
        auto& to = returns[node];
        to.insert(to.end(), afters.begin(), afters.end());
        if (is_conditioned(statement)) next.push_back(after_[node]);
      } else if (statement.letter == 'U' && !is_unknown(statement)) {
        next.push_back(after_[node]);
      } else {
        base_successors(model, node, next);
      }
      for (const std::size_t to : next) {
        if (seen[to] == target) continue;
        seen[to] = target;
        stack.push_back(to);
      }
    }
    if (steps >= kReturnSearchBudget || reaches_any_end) {
      for (std::size_t i = 0; i < end_; ++i) {
        if (model.statements[i].letter != 'E') continue;
        returns[i] = steps >= kReturnSearchBudget ? every_return : returns[i];
        if (reaches_any_end) {
          returns[i].insert(returns[i].end(), afters.begin(), afters.end());
        }
      }
      if (steps >= kReturnSearchBudget) break;
    }
  }
  return returns;
}

void FlowGraph::link(const Model& model) {
  const std::vector<std::vector<std::size_t>> returns = find_returns(model);
  std::vector<std::size_t> out;
  first_.reserve(size() + 1);
  for (std::size_t i = 0; i < end_; ++i) {
    first_.push_back(targets_.size());
    out.clear();
    base_successors(model, i, out);
    if (model.statements[i].letter == 'E') {
      out.insert(out.end(), returns[i].begin(), returns[i].end());
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    targets_.insert(targets_.end(), out.begin(), out.end());
  }
  first_.push_back(targets_.size());  // the end leads nowhere
  first_.push_back(targets_.size());  // anywhere: every label, return, end
  out.clear();
  for (const auto& label : labels_) out.push_back(label.second);
  for (const auto& to : returns) out.insert(out.end(), to.begin(), to.end());
  for (std::size_t i = 0; i < end_; ++i) {
    if (model.statements[i].letter == 'U') out.push_back(after_[i]);
  }
  out.push_back(end_);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  targets_.insert(targets_.end(), out.begin(), out.end());
  first_.push_back(targets_.size());
}

void FlowGraph::mark_reached() {
  reached_.assign(size(), false);
  std::vector<std::size_t> stack{0};  // the first statement, or the end
  reached_[0] = true;
  while (!stack.empty()) {
    const std::size_t node = stack.back();
    stack.pop_back();
    for (const std::size_t to : successors(node)) {
      if (reached_[to]) continue;
      reached_[to] = true;
      stack.push_back(to);
    }
  }
}

}  // namespace orvane::check
