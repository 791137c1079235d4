// flow_graph.h - where the run may go from each statement of a lesson.
//
// The nodes are the model's statements, then two of the graph's own: the
// end of the run, and "anywhere", where a statement that only the run
// knows (an X of a variable set from an answer) may lead: every label,
// every return after a U, the end. A conditioned statement goes both
// ways; J and U go to their label (to one the lesson lacks, the run stops,
// and the next statement is taken as reached), and a U comes back after it through
// the E that ends each subroutine it can reach; X goes into the
// statements it may run, which go on after the X.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "check/model.h"

namespace orvane::check {

class FlowGraph {
 public:
  explicit FlowGraph(const Model& model);

  std::size_t end() const { return end_; }
  std::size_t anywhere() const { return end_ + 1; }
  std::size_t size() const { return end_ + 2; }

  std::span<const std::size_t> successors(std::size_t node) const {
    return {targets_.data() + first_[node], targets_.data() + first_[node + 1]};
  }
  bool reached(std::size_t node) const { return reached_[node]; }
  // Where the run goes when the statement falls through.
  std::size_t after(std::size_t statement) const { return after_[statement]; }
  // The statement a label of `model.labels` leads to, by its name; end()
  // for an undefined name.
  std::size_t label_target(const std::string& name) const;

 private:
  void find_after(const Model& model);
  void base_successors(const Model& model, std::size_t i,
                       std::vector<std::size_t>& out) const;
  std::vector<std::vector<std::size_t>> find_returns(const Model& model) const;
  void link(const Model& model);
  void mark_reached();

  std::size_t end_ = 0;
  std::vector<std::size_t> after_;
  std::vector<std::size_t> first_;    // CSR: node i's successors are
  std::vector<std::size_t> targets_;  // targets_[first_[i] .. first_[i+1])
  std::vector<bool> reached_;
  std::vector<std::pair<std::string, std::size_t>> labels_;  // sorted by name
};

// Whether the statement runs only when its conditioner holds.
bool is_conditioned(const Statement& statement);

// The normalised name of the label a J or U statement names.
std::string jump_target(const Statement& statement);

}  // namespace orvane::check
