// Closed-form level plan, laid out recursively. The level of a listing position is the access time
// used before it; with access time T, every position below a boundary level holds a folder, K
// positions at the boundary level hold file-only folders (the last one placed gets its own file
// count) and every other position holds a file. The boundary level and K follow from level sums over
// the Fibonacci counts of positions per level; a recursive layout creates exactly those folders.
// Cost: O(n + K) time and memory, recursion depth at most T + 1.
// Capacity: n <= F(25) = 121393, the end of the level table; refused beyond.
// Differs: the reference's T and K; folders are numbered along each listing before descending, the
// deeper listing of a later subfolder first, so the folder lines come in another order, and every
// folder line, n = 1 included, ends with a blank.
// Tested by: every case of problems/k/cases (one_file, two_folders, collapsed_folder_keeps_place,
// level_later_listing_first, level_table_limit, n_beyond_every_limit, missing_input); k_tree_check,
// stress_k, output_unwritable_k.
#include <cstdint>
#include <vector>

#include "deliverable.h"
#include "streams.h"
#include "facts.h"

static const int32_t LEVELS = 26;
static int32_t level_positions[LEVELS];  // positions of level i over the whole tree: F(i), with F(0) = 1
static int32_t access_time;              // T, the budget of the root's listing
static int32_t boundary_level;           // levels below it hold folders only
static int32_t boundary_left;            // file-only folders still to place at the boundary level
static int32_t last_boundary_files;      // files of the boundary folder placed last
static int32_t folder_counter = 0;       // the last folder number given; the root is 0
static std::vector<std::vector<int32_t>> subfolders;  // per folder: its subfolders' numbers, in listing order
static std::vector<int32_t> files_in;                 // per folder: the files at the end of its listing

// Files that `folder` gets at the end of its listing, from the position of the given level on.
static int32_t layout(int32_t level, int32_t folder) {
  if (level > boundary_level) return access_time - level;
  if (level == boundary_level) {
    if (boundary_left == 0) return access_time - level;
    if (boundary_left == 1) {
      boundary_left = 0;
      int32_t last = ++folder_counter;
      subfolders[folder].push_back(last);
      files_in[last] = last_boundary_files;
      return access_time - level - 1;
    }
    boundary_left--;
  }
  int32_t sub = ++folder_counter;
  subfolders[folder].push_back(sub);
  int32_t rest = layout(level + 1, folder);  // the rest of this listing first, then the subfolder's own
  files_in[sub] = layout(level + 2, sub);
  return rest;
}

int main() {
  deliverable::Streams files("k.in", "k.out");
  std::istream& in = files.in();
  std::ostream& out = files.out();
  int32_t n = 0;
  in >> n;
  // F(25), the last entry of the level table: its capacity, in the manifest
  const int32_t limit = facts::program(DELIVERABLE).max_n;
  if (n > limit) deliverable::refuse("n", n, limit);
  if (n <= 4) {
    out << n << " " << 0 << std::endl;
    out << n << " ";
    for (int32_t i = 1; i <= n; i++) out << "FILE_" << i << " ";
    out << std::endl;
    return 0;
  }
  level_positions[0] = level_positions[1] = 1;
  for (int i = 2; i < LEVELS; i++) level_positions[i] = level_positions[i - 1] + level_positions[i - 2];
  for (int i = 2; i < LEVELS; i++)
    if (level_positions[i - 1] < n && n <= level_positions[i]) access_time = i;

  // G(i): the files when every position above level i holds a folder and every level-i position a
  // file-only folder, each of which adds access_time - 3 - i files; G(-1) = access_time.
  int32_t files_through = access_time, files_above = access_time;  // G(boundary_level), G(boundary_level - 1)
  for (boundary_level = 0;; boundary_level++) {
    files_above = files_through;
    files_through += level_positions[boundary_level] * (access_time - 3 - boundary_level);
    if (files_through >= n) break;
  }
  int32_t gain = access_time - 3 - boundary_level, folder_count = 0;  // files each boundary folder adds
  for (int32_t i = 0; i < boundary_level; i++) folder_count += level_positions[i];
  int32_t full = (n - files_above) / gain, extra = (n - files_above) % gain;
  if (extra != 0) {
    boundary_left = full + 1;
    last_boundary_files = extra + 1;
  } else {
    boundary_left = full;
    last_boundary_files = access_time - boundary_level - 2;
  }
  folder_count += boundary_left;

  subfolders.assign(folder_count + 1, {});
  files_in.assign(folder_count + 1, 0);
  files_in[0] = layout(0, 0);

  out << access_time << " " << folder_count << std::endl;
  int32_t file_no = 0;
  for (int32_t i = 0; i <= folder_count; i++) {
    out << int32_t(subfolders[i].size()) + files_in[i] << " ";
    for (int32_t s : subfolders[i]) out << "FOLDER_" << s << " ";
    for (int32_t j = 0; j < files_in[i]; j++) out << "FILE_" << ++file_no << " ";
    out << std::endl;
  }
  return 0;
}
