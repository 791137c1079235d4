// flow_rules.cpp - what the flow of a lesson shows: variables read before
// anything sets them, M before any answer, Y and N before any M,
// statements that no path reaches and labels that nothing jumps to.
//
// Two sets of names are followed along every path, block by block: those
// that some path has set (a name outside it is unset on every path: the
// run stops there) and those that every path has set (a name outside it
// is unset on some path).
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/flow_graph.h"
#include "check/rules.h"
#include "check/statement_effects.h"
#include "symbols/reserved_names.h"

namespace orvane::check {
namespace {

using Word = std::uint64_t;

// Numbers names 0, 1, 2 and so on in the order they are first asked for, so that a number can
// serve as a bit position. Asking for an unknown name adds it, so the tables may be sized only
// once find_setters() has asked for every name the statements read or set.
class Names {
 public:
  std::uint32_t id(const std::string& name) {
    return ids_.emplace(name, static_cast<std::uint32_t>(ids_.size())).first->second;
  }
  std::size_t size() const { return ids_.size(); }

 private:
  std::unordered_map<std::string, std::uint32_t> ids_;
};

// One bit per name, for each block.
class BitTable {
 public:
  // Rounds up to whole words: 65 bits take two words a row. With `value` true the padding bits are
  // set as well.
  BitTable(std::size_t rows, std::size_t bits, bool value)
      : words_((bits + 63) / 64), bits_(rows * words_, value ? ~Word{0} : 0) {}
  Word* row(std::size_t r) { return bits_.data() + r * words_; }
  std::size_t words() const { return words_; }

 private:
  std::size_t words_;
  std::vector<Word> bits_;
};

// Bit 70 is bit 6 of word 1. Neither this nor mark() checks the range, so `bit` must be below the
// width the table was made with.
bool test(const Word* row, std::uint32_t bit) { return (row[bit / 64] >> (bit % 64)) & 1U; }
void mark(Word* row, std::uint32_t bit) { row[bit / 64] |= Word{1} << (bit % 64); }

// Stretches of nodes that can only run one after another, so that the sets need merging only where
// a block begins. Starts ascend, and a block runs up to the next one's start.
struct Blocks {
  std::vector<std::size_t> start;     // first node of each block
  std::vector<std::size_t> block_of;  // by node
};

// A node starts a block unless it has one predecessor, the node before it,
// which leads to it alone.
Blocks find_blocks(const FlowGraph& graph) {
  std::vector<std::uint32_t> predecessors(graph.size(), 0);
  for (std::size_t node = 0; node < graph.size(); ++node) {
    for (const std::size_t to : graph.successors(node)) ++predecessors[to];
  }
  Blocks blocks;
  blocks.block_of.resize(graph.size());
  for (std::size_t node = 0; node < graph.size(); ++node) {
    // With 0 leading to 1, 1 to 2 and 4, and 2 to 3, the nodes 0 and 1 share a block and 2 starts
    // another, since 1 leads to two places. Node 0 starts a block because the run enters there,
    // and the graph's two own nodes each get a block of their own.
    const bool continues =
        node != 0 && node < graph.end() && predecessors[node] == 1 &&
        graph.successors(node - 1).size() == 1 &&
        graph.successors(node - 1)[0] == node;
    if (!continues) blocks.start.push_back(node);
    blocks.block_of[node] = blocks.start.size() - 1;
  }
  return blocks;
}

// Carries the whole analysis for one model: the graph and its blocks are built on construction,
// and run() then fills the name sets and reports from them. The model, facts and report are held
// by reference and must outlive it.
class FlowChecker {
 public:
  FlowChecker(const Model& model, const Facts& facts, Report& report)
      : model_(model), facts_(facts), report_(report), graph_(model),
        blocks_(find_blocks(graph_)) {}

  // The order matters: find_setters() fixes the numbering that sizes the tables, summarise() gives
  // what each block adds, solve() spreads that over the graph, and only then can the reads be
  // judged.
  void run() {
    find_setters();
    const std::size_t count = blocks_.start.size();
    // The extra bit belongs to no name, so nothing marks it in a `must` row. It is clear at the
    // start of the lesson, and the first merge into any other block therefore clears it there,
    // which counts as a change. Without it, a block reached with all names already set could look
    // unchanged and never be queued.
    const std::size_t bits = names_.size() + 1;
    BitTable may_gen(count, bits, false), must_gen(count, bits, false);
    summarise(may_gen, must_gen);
    // `must_in` begins full because paths are merged into it with AND: a block not yet visited
    // must not take names away. `may_in` is merged with OR and begins empty.
    BitTable may_in(count, bits, false), must_in(count, bits, true);
    solve(may_gen, must_gen, may_in, must_in);
    report_reads(may_in, must_in);
    report_unreached();
    report_unused_labels();
  }

 private:
  // The last block ends at graph_.size(), beyond the statements, so loops that look statements up
  // also stop at graph_.end().
  std::size_t block_end(std::size_t block) const {
    return block + 1 < blocks_.start.size() ? blocks_.start[block + 1] : graph_.size();
  }

  // Names every statement sets; and which names are set only by
  // statements that read them first, so are never set at all.
  void find_setters() {
    Effects effects;
    // Names that at least one statement sets without reading them itself.
    std::unordered_set<std::uint32_t> grounded;
    for (const Statement& statement : model_.statements) {
      effects_of(statement, effects);
      any_unknown_ |= effects.sets_anything;
      for (const Read& read : effects.reads) names_.id(read.name);
      for (const std::string& name : effects.sets) {
        const std::uint32_t id = names_.id(name);
        const auto reads_it = [&](const Read& read) { return read.name == name; };
        if (std::none_of(effects.reads.begin(), effects.reads.end(), reads_it)) {
          grounded.insert(id);
        }
        set_somewhere_.insert(id);
      }
    }
    never_set_.assign(names_.size(), false);
    // A statement that may set anything could give such a name its first value, so none can be
    // called never set.
    if (any_unknown_) return;
    for (const std::uint32_t id : set_somewhere_) {
      // If the only statement that sets a name also reads it, the read stops the run before the
      // name gets a value. The name is in `set_somewhere_` but not in `grounded`.
      if (!grounded.contains(id)) never_set_[id] = true;
    }
  }

  // Adds what one statement sets to both sets. A statement that may set anything fills `may` but
  // adds nothing to `must` by that, since it may equally set nothing. Names that are never set are
  // passed over, as the run stops before they get a value.
  void apply(const Effects& effects, Word* may, Word* must, std::size_t words) {
    if (effects.sets_anything) std::fill(may, may + words, ~Word{0});
    for (const std::string& name : effects.sets) {
      const std::uint32_t id = names_.id(name);
      if (never_set_[id]) continue;
      mark(may, id);
      if (effects.sets_surely) mark(must, id);
    }
  }

  // No statement removes a name from either set, so what a block adds is simply the union over its
  // statements, whatever names are set on entry.
  void summarise(BitTable& may_gen, BitTable& must_gen) {
    Effects effects;
    for (std::size_t block = 0; block < blocks_.start.size(); ++block) {
      for (std::size_t node = blocks_.start[block];
           node < block_end(block) && node < graph_.end(); ++node) {
        effects_of(model_.statements[node], effects);
        apply(effects, may_gen.row(block), must_gen.row(block), may_gen.words());
      }
    }
  }

  // Works forward from the first block until nothing changes. It ends because bits are only ever
  // added to `may_in` and only ever removed from `must_in`.
  void solve(BitTable& may_gen, BitTable& must_gen, BitTable& may_in,
             BitTable& must_in) {
    const std::size_t words = may_in.words();
    std::vector<Word> may_out(words), must_out(words);
    std::vector<bool> queued(blocks_.start.size(), false);
    std::vector<std::size_t> work{0};
    // Nothing is set when the lesson starts. Later merges from a jump back to the first block can
    // only remove bits, so this row stays empty.
    std::fill(must_in.row(0), must_in.row(0) + words, Word{0});
    queued[0] = true;
    while (!work.empty()) {
      const std::size_t block = work.back();
      work.pop_back();
      queued[block] = false;
      // The results go to separate rows because a block may lead to itself, and the merge below
      // would then write to the rows being read.
      for (std::size_t w = 0; w < words; ++w) {
        may_out[w] = may_in.row(block)[w] | may_gen.row(block)[w];
        must_out[w] = must_in.row(block)[w] | must_gen.row(block)[w];
      }
      // Only the last node of a block leads out of it, and each place it leads to is the first
      // node of some block, so merging into that block's entry rows is enough.
      const std::size_t last = block_end(block) - 1;
      for (const std::size_t to : graph_.successors(last)) {
        const std::size_t next = blocks_.block_of[to];
        Word* may = may_in.row(next);
        Word* must = must_in.row(next);
        bool changed = false;
        for (std::size_t w = 0; w < words; ++w) {
          // If one branch sets a name and the other does not, OR keeps it in `may` and AND drops
          // it from `must`: where they meet, the name may be unset.
          const Word merged_may = may[w] | may_out[w];
          const Word merged_must = must[w] & must_out[w];
          changed |= merged_may != may[w] || merged_must != must[w];
          may[w] = merged_may;
          must[w] = merged_must;
        }
        if ((changed || !graph_.reached(to)) && !queued[next]) {
          queued[next] = true;
          work.push_back(next);
        }
      }
    }
  }

  // Walks each block again from its entry sets, statement by statement, because the tables hold
  // only the state at block starts.
  void report_reads(BitTable& may_in, BitTable& must_in) {
    const std::size_t words = may_in.words();
    std::vector<Word> may(words), must(words);
    Effects effects;
    for (std::size_t block = 0; block < blocks_.start.size(); ++block) {
      // An unreached block still has its initial rows, with `may` empty, so its reads would look
      // unset on every path. Testing the first node is enough: the rest of a block is reached
      // exactly when that is.
      if (blocks_.start[block] >= graph_.end() || !graph_.reached(blocks_.start[block])) continue;
      std::copy(may_in.row(block), may_in.row(block) + words, may.begin());
      std::copy(must_in.row(block), must_in.row(block) + words, must.begin());
      for (std::size_t node = blocks_.start[block];
           node < block_end(block) && node < graph_.end(); ++node) {
        const Statement& statement = model_.statements[node];
        effects_of(statement, effects);
        for (const Read& read : effects.reads) {
          const std::uint32_t id = names_.id(read.name);
          // Outside `may`, no path has set the name, and the read is reported only if it is
          // certain to happen. Inside `may` but outside `must`, some path lacks it, which gives a
          // warning.
          if (!test(may.data(), id)) {
            if (read.certain) report_never_set(statement, effects, read, id);
          } else if (!test(must.data(), id)) {
            report_maybe_unset(statement, read);
          }
        }
        // Applied after the reads are judged, so a statement that sets a name does not excuse its
        // own read of it.
        apply(effects, may.data(), must.data(), words);
      }
    }
  }

  std::string unknown_execute_clause() const {
    if (model_.computed_execute == kNone) return "";
    return " (unless the statement that the X on line " +
           line_of(model_.statements[model_.computed_execute]) +
           " takes from a variable does so first)";
  }

  // Picks the wording for a read that no path has prepared. `in_lesson` separates a name that is
  // set somewhere, but not on a way to here, from one that no statement sets.
  void report_never_set(const Statement& statement, const Effects& effects,
                        const Read& read, std::uint32_t id) {
    const Place place = place_of(statement, read.written);
    const std::string stops = " (the run stops with error 6 here)";
    const bool in_lesson = set_somewhere_.contains(id);
    switch (read.purpose) {
      case ReadFor::kMatch:
        report_stop(report_, statement, read.where, place, kind::kNoMatch,
                      match_subject(statement, read) +
                          (in_lesson ? ", and no M comes before it on any path"
                                     : ", and this lesson has no M") + stops);
        return;
      case ReadFor::kAnswer:
        report_stop(report_, statement, read.where, place, kind::kNoAnswer,
                      std::string("M compares the last answer, and ") +
                          (in_lesson ? "no A before it on any path reads one"
                                     : "no A of this lesson reads one") + stops);
        return;
      case ReadFor::kValue:
        break;
    }
    const std::string name = quoted(read.name);
    // Tested before `in_lesson`, since these names count as set somewhere too and would otherwise
    // get the message about paths. `self` tells whether this very statement is one of the setters,
    // which decides the kind of finding.
    if (never_set_[id]) {
      const auto sets_it = [&](const std::string& set) { return set == read.name; };
      const bool self = std::any_of(effects.sets.begin(), effects.sets.end(), sets_it);
      report_stop(report_, statement, read.where, place,
                  self ? kind::kSetFromItself : kind::kUnsetVariable,
                  name + " is never set: every statement that sets it reads "
                  "it first" + stops + "; set it before, as in " +
                      quoted(first_setting(read.name)));
      return;
    }
    if (!in_lesson && is_set_by_match(read.name)) {
      report_stop(report_, statement, read.where, place, kind::kNoMatch,
                    name + " is set by M, and this lesson has no M" + stops);
      return;
    }
    if (in_lesson) {
      report_stop(report_, statement, read.where, place, kind::kUnsetVariable,
                    name + " is read before anything sets it: no path to this "
                    "line sets it first" + stops);
      return;
    }
    report_stop(report_, statement, read.where, place, kind::kUnsetVariable,
                  "no statement of this lesson sets " + name +
                      suggestion(read.name) + stops);
  }

  // A name that no statement sets gets here only because a statement that may set anything filled
  // `may`, hence the cases with `in_lesson` false.
  void report_maybe_unset(const Statement& statement, const Read& read) {
    const Place place = place_of(statement, read.written);
    const std::uint32_t id = names_.id(read.name);
    const bool in_lesson = set_somewhere_.contains(id);
    switch (read.purpose) {
      case ReadFor::kMatch:
        report_.warning(place, kind::kNoMatch,
                        match_subject(statement, read) +
                            (in_lesson ? ", and a path reaches it before any M"
                                       : ", and this lesson has no M") +
                            unknown_execute_clause());
        return;
      case ReadFor::kAnswer:
        report_.warning(place, kind::kNoAnswer,
                        "M compares the last answer, and a path reaches it "
                        "before any A reads one" + unknown_execute_clause());
        return;
      case ReadFor::kValue:
        break;
    }
    if (!in_lesson && is_set_by_match(read.name)) {
      report_.warning(place, kind::kNoMatch,
                      quoted(read.name) + " is set by M, and this lesson has no M" +
                          unknown_execute_clause());
      return;
    }
    if (!in_lesson) {
      report_.warning(place, kind::kUnsetVariable,
                      quoted(read.name) + " may be unset: no statement of this "
                      "lesson sets it" + suggestion(read.name) +
                          unknown_execute_clause());
      return;
    }
    report_.warning(place, kind::kUnsetVariable,
                    quoted(read.name) + " may be unset here: a path reaches "
                    "this line without setting it (the run stops with error 6 "
                    "on that path)");
  }

  static bool is_set_by_match(const std::string& name) {
    return name == symbols::kMatched || name == symbols::kWhich;
  }

  static std::string match_subject(const Statement& statement, const Read& read) {
    if (statement.letter == kUnknownLetter) {
      return "if it continues a Y or N, this continuation types only after an M";
    }
    // Compares addresses, not text: a read written where the statement itself begins is that of
    // its own letter, while one written elsewhere in it is the conditioner's.
    if (read.written.data() == statement.written.data()) {
      return std::string(1, statement.letter) + " types only after an M";
    }
    return "the " + quoted(read.written) + " conditioner tests the last M";
  }

  // Offers only set names with the same first character, so a name that begins with `$` is never
  // answered with one that does not. Sorting hands them to nearest_name() in name order, whatever
  // the order of `set_names`.
  std::string suggestion(const std::string& name) const {
    std::vector<std::string> same_kind;
    for (const std::string& set : facts_.set_names) {
      if (!set.empty() && !name.empty() && set.front() == name.front()) {
        same_kind.push_back(set);
      }
    }
    std::sort(same_kind.begin(), same_kind.end());
    const std::string nearest = nearest_name(name, same_kind);
    return nearest.empty() ? "" : "; did you mean " + quoted(nearest) + "?";
  }

  static std::string first_setting(const std::string& name) {
    // `$NAME` gives `C:$NAME=`, and `COUNT` gives `C:COUNT=0`.
    return "C:" + name + (name.starts_with('$') ? "=" : "=0");
  }

  // Once for each run of statements of the file that no path reaches, at
  // its first that is not a remark.
  void report_unreached() {
    bool in_run = false;
    for (std::size_t node = 0; node < graph_.end(); ++node) {
      const Statement& statement = model_.statements[node];
      // Statements that an X runs are left out and do not break a run; the X's own line speaks for
      // them.
      if (statement.depth > 0) continue;
      if (graph_.reached(node)) {
        in_run = false;
        continue;
      }
      // A remark neither starts a run nor ends one, so with a remark and then two commands
      // unreached, the first command gets the one warning.
      if (in_run || statement.letter == 'R') continue;
      in_run = true;
      report_.warning(place_of(statement, statement.written), kind::kUnreachable,
                      "this statement never runs: " + why_unreached(node));
    }
  }

  std::string why_unreached(std::size_t node) const {
    // Steps back over statements run by an X to the one that stands on a line of the file. If that
    // is an X, the general wording is used, even when what it runs jumps away.
    std::size_t before = node;
    while (before > 0 && model_.statements[before - 1].depth > 0) --before;
    if (before > 0) {
      const Statement& cause = model_.statements[before - 1];
      const std::size_t cause_index = before - 1;
      const bool jumps_away = !is_conditioned(cause) &&
                              (cause.letter == 'J' || cause.letter == 'E');
      if (jumps_away && graph_.after(cause_index) == node) {
        const std::string what = cause.letter == 'J'
                                     ? "always jumps away"
                                     : "always returns or ends the lesson";
        return "the " + std::string(1, cause.letter) + " on line " +
               line_of(cause) + " " + what + labels_before(node);
      }
    }
    return "no path from the start of the lesson reaches it";
  }

  // ", and nothing jumps to label `X` before it", or that none is there.
  std::string labels_before(std::size_t node) const {
    std::string names;
    for (const LabelDefinition& label : model_.labels) {
      // Several labels may lead to the same statement; they are joined as in "`A` or `B`".
      if (label.next != node) continue;
      names += names.empty() ? "" : " or ";
      names += quoted(label.name);
    }
    return names.empty() ? ", and no label comes between"
                         : ", and nothing jumps to label " + names + " before it";
  }

  void report_unused_labels() {
    std::unordered_set<std::string> jumped_to;
    for (const Statement& statement : model_.statements) {
      // A continuation of unknown letter may continue a J or U, so its text counts as naming a
      // label. Jumps in statements that are never reached count too.
      if (statement.letter == 'J' || statement.letter == 'U' ||
          statement.letter == kUnknownLetter) {
        jumped_to.insert(jump_target(statement));
      }
    }
    if (model_.computed_execute != kNone) return;  // it may jump anywhere
    for (const LabelDefinition& label : model_.labels) {
      if (jumped_to.contains(label.name)) continue;
      const std::string_view line = label.piece->text;
      const std::size_t star = line.find('*');
      // The place is that of the star, so it must be a pointer into the piece's own text, not into
      // a copy.
      report_.note(Lesson::place_in(*label.piece, line.data() + star),
                   kind::kUnusedLabel,
                   "nothing jumps to label " + quoted(label.name));
    }
  }

  const Model& model_;
  const Facts& facts_;
  Report& report_;
  // Must stay declared before `blocks_`, which is computed from it: members are initialised in the
  // order of their declaration.
  const FlowGraph graph_;
  const Blocks blocks_;
  Names names_;
  // Also holds the names marked in `never_set_`; only the latter are kept out of the sets by
  // apply().
  std::unordered_set<std::uint32_t> set_somewhere_;
  std::vector<bool> never_set_;
  bool any_unknown_ = false;
};

}  // namespace

void check_flow(const Model& model, const Facts& facts, Report& report) {
  FlowChecker(model, facts, report).run();
}

}  // namespace orvane::check
