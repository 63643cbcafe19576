// check_j <input-file> <output-file>: is the output the true answer to the test?
// The answer is one token, "YES" or "NO", with any whitespace around it (CR LF, no final line feed).
// The truth comes from the task alone: every vertex starts with its source colour (none when it is
// no source); an operation serves one target t from any source s of t's final colour that still
// holds that colour (holds it now: a source painted over and painted back may serve), and paints
// the path from t to s, t included and s excluded; "YES" when some order of the operations, one
// per target, with some choice of sources, leaves every target its final colour.
// Method: depth-first search over every next operation and every source for it, on states (served
// targets, colours of the targets and of the sources that can serve), each state expanded once.
// Limits: at most 16 targets, 2,000,000 states (fewer when many sources can serve) and 400 million
// steps (a state stored or an operation tried, per vertex); beyond them the checker cannot decide
// and exits 2, after a few seconds at most. Exit 0 accepted, 1 rejected with the reason.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "test.h"
#include "tool_main.h"

using tools::reject, tools::undecided;

// The answer's whitespace: what formatted scanning skips in the C locale.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

const int MAX_TARGETS = 16;
const size_t MAX_STATES = 2000000, MAX_STATE_BYTES = 300000000, MAX_WORK = 400000000;
const uint8_t OTHER = 255;  // a colour no target asks for

struct Operation {
  int source;                // relevant index of the source
  std::vector<int> painted;  // relevant indices on the path, the target included, the source excluded
};

struct Search {
  int T = 0;                            // targets are relevant indices 0 .. T - 1
  std::vector<uint8_t> want;            // final colour of each target, compacted
  std::vector<uint8_t> colour;          // current colour of every relevant vertex
  std::vector<std::vector<Operation>> ops;  // per target, one per source of its colour
  std::unordered_set<std::string> seen;
  size_t max_states = MAX_STATES, work = 0;  // work: state bytes stored and vertices painted
  bool gave_up = false;
  std::vector<std::pair<int, int>> order;  // (target, operation), filled on success, last first

  bool run(uint32_t served) {
    if (served == (1u << T) - 1) {
      for (int t = 0; t < T; ++t)
        if (colour[t] != want[t]) return false;
      return true;
    }
    std::string key(reinterpret_cast<const char*>(&served), sizeof served);
    key.append(colour.begin(), colour.end());
    work += key.size();
    if (!seen.insert(std::move(key)).second) return false;
    if (seen.size() > max_states || work > MAX_WORK) {
      gave_up = true;
      return false;
    }
    std::vector<uint8_t> saved;
    for (int t = 0; t < T && !gave_up; ++t) {
      if (served >> t & 1) continue;
      for (size_t k = 0; k < ops[t].size() && !gave_up; ++k) {
        const Operation& op = ops[t][k];
        work += 1;
        if (colour[op.source] != want[t]) continue;
        work += op.painted.size();
        saved.clear();
        for (int x : op.painted) saved.push_back(colour[x]), colour[x] = want[t];
        const bool ok = run(served | 1u << t);
        for (size_t i = 0; i < op.painted.size(); ++i) colour[op.painted[i]] = saved[i];
        if (ok) {
          order.push_back({t, int(k)});
          return true;
        }
      }
    }
    return false;
  }
};

int main(int argc, char** argv) {
  const std::string input = tools::checker_input(argc, argv, "check_j");
  const auto output_file = tools::read_file(argv[2]);
  j::Test test;
  const std::string error = j::violation_of(input, *j::contract_of(""), test);
  if (!error.empty()) undecided("the input is not a valid test (" + error + ")");
  if (!output_file) reject(1, "no output file");
  const std::string& output = *output_file;

  // The answer token.
  std::vector<std::pair<std::string, int>> tokens;  // token, line
  int line = 1;
  for (size_t p = 0; p < output.size();) {
    if (is_blank(output[p])) {
      line += output[p++] == '\n';
      continue;
    }
    size_t end = p;
    while (end < output.size() && !is_blank(output[end])) ++end;
    tokens.push_back({output.substr(p, end - p), line});
    p = end;
  }
  if (tokens.empty()) reject(1, "the output is empty, YES or NO is required");
  const std::string& answer = tokens[0].first;
  if (answer != "YES" && answer != "NO")
    reject(tokens[0].second, "YES or NO is required (found \"" + answer.substr(0, 20) + "\")");
  if (tokens.size() > 1)
    reject(tokens[1].second, "only whitespace may follow the answer (found \"" + tokens[1].first.substr(0, 20) + "\")");

  const int T = int(test.targets.size());
  if (T > MAX_TARGETS)
    undecided(std::to_string(T) + " targets, the exhaustive search takes at most " + std::to_string(MAX_TARGETS));

  // Compacted colours: 1 .. k for the final colours, OTHER for any other, 0 for none.
  const int n = test.n;
  std::vector<uint8_t> code(size_t(n) + 1, OTHER);
  int k = 0;
  for (auto [v, c] : test.targets)
    if (code[c] == OTHER) code[c] = uint8_t(++k);

  // Relevant vertices: the targets (0 .. T - 1), then every source of a final colour.
  Search s;
  s.T = T;
  std::vector<int> index(size_t(n) + 1, -1), vertex_of;
  std::vector<uint8_t> initial(size_t(n) + 1, 0);
  for (auto [v, c] : test.sources) initial[v] = code[c];
  for (auto [v, c] : test.targets) {
    index[v] = int(vertex_of.size()), vertex_of.push_back(v);
    s.want.push_back(code[c]);
  }
  std::vector<std::pair<int, int>> serving;  // (vertex, colour code) of the sources that can serve
  for (auto [v, c] : test.sources)
    if (code[c] != OTHER) {
      if (index[v] < 0) index[v] = int(vertex_of.size()), vertex_of.push_back(v);
      serving.push_back({v, code[c]});
    }
  for (int v : vertex_of) s.colour.push_back(initial[v]);

  // Paths: the tree rooted at each serving source, walked up from each target of its colour.
  std::vector<std::vector<int>> adj(size_t(n) + 1);
  for (auto [a, b] : test.edges) adj[a].push_back(b), adj[b].push_back(a);
  s.ops.assign(size_t(T), {});
  std::vector<int> parent(size_t(n) + 1), queue;
  for (auto [src, c] : serving) {
    std::fill(parent.begin(), parent.end(), 0);
    parent[src] = src;
    queue.assign(1, src);
    for (size_t q = 0; q < queue.size(); ++q)
      for (int w : adj[queue[q]])
        if (!parent[w]) parent[w] = queue[q], queue.push_back(w);
    for (int t = 0; t < T; ++t) {
      if (s.want[t] != c) continue;
      Operation op{index[src], {}};
      for (int x = vertex_of[t]; x != src; x = parent[x])
        if (index[x] >= 0) op.painted.push_back(index[x]);
      s.ops[t].push_back(std::move(op));
    }
  }

  s.max_states = std::min(MAX_STATES, MAX_STATE_BYTES / (s.colour.size() + 64));
  const bool feasible = s.run(0);
  if (s.gave_up)
    undecided("the exhaustive search gave up after " + std::to_string(s.seen.size()) + " states (at most " +
              std::to_string(s.max_states) + " states and " + std::to_string(MAX_WORK) + " steps)");
  if (feasible && answer == "NO") {
    std::string witness;
    for (size_t i = s.order.size(); i-- > 0;) {
      const auto [t, op] = s.order[i];
      witness += (witness.empty() ? "" : ", ") + std::to_string(vertex_of[t]) + " from " +
                 std::to_string(vertex_of[s.ops[t][op].source]);
    }
    reject(tokens[0].second, "the answer is NO, but this order succeeds (target from source): " + witness);
  }
  if (!feasible && answer == "YES")
    reject(tokens[0].second, "the answer is YES, but no order of the " + std::to_string(T) +
                                 " operations, with any choice of sources, leaves every target its final colour");
  return 0;
}
