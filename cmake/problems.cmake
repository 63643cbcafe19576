# The problems of the package, each found from its folder problems/<letter>/ and described by the one
# manifest problems/<letter>/problem.cmake:
#
#   problem(<letter> NAME <text> LARGEST_COUNT <n> TIME_LIMIT_MS <ms> MEMORY_MIB <MiB> OUTPUT_MIB <MiB>
#           STRESS <judge stress arguments...> [CAPACITIES <key>=<value>...])
#   program(<name> SOURCE <file in solvers/> EXPECT <expectation> [DEFINES <macro>...]
#           [IO files|console] [LINE_END lf|crlf] [ASSERTS] [BUDGET_MS <ms>] [MISS_PERCENT <percent>]
#           [SLOW] [COST <text>] [CAPACITIES <key>=<value>...])
#
# Every fact of a problem is written there once. From the manifests the build makes every program's
# target, the judge's registry (generated/registry_rows.h) and one header of plain constants per
# problem (generated/<letter>/facts.h), which the problem's solvers and tools both include.
# problems/README.md explains the fields.

set(PROBLEMS_ROOT ${CMAKE_SOURCE_DIR}/problems)
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(EXPECT_WORDS reference reference_may_miss identical correct by_design)
set(EXPECT_ENUMS Reference ReferenceMayMiss Identical Correct ByDesign)
# The allocation hook linked into every program: a failed allocation becomes a message and status 1
# (lib/solver/alloc_failure.cpp). Not on the sanitizer build, whose own allocator reports a block freed
# by the wrong function (new[] by delete, malloc by delete, a sized delete of the wrong size): replaced
# allocation functions would take those calls from it and hide the fault.
if(SANITIZE)
  set(ALLOC_HOOK "")
else()
  set(ALLOC_HOOK ${CMAKE_SOURCE_DIR}/lib/solver/alloc_failure.cpp)
endif()

function(manifest_error message)
  message(FATAL_ERROR "${CURRENT_MANIFEST}: ${message}")
endfunction()

function(require_number field value)
  if(NOT value MATCHES "^[0-9]+$")
    manifest_error("${field} must be a whole number, not '${value}'")
  endif()
endfunction()

# Splits <key>=<value> words: sets <prefix>_KEYS and, per key, <prefix>_<key> to its value (C++ text).
macro(parse_capacities prefix words)
  set(${prefix}_KEYS "")
  foreach(word IN LISTS ${words})
    if(NOT word MATCHES "^([a-z][a-z0-9_]*)=(.+)$")
      manifest_error("a capacity is written key=value, not '${word}'")
    endif()
    list(APPEND ${prefix}_KEYS ${CMAKE_MATCH_1})
    set(${prefix}_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endforeach()
endmacro()

function(problem letter)
  cmake_parse_arguments(P "" "NAME;LARGEST_COUNT;TIME_LIMIT_MS;MEMORY_MIB;OUTPUT_MIB;ANSWER" "STRESS;CAPACITIES" ${ARGN})
  if(P_UNPARSED_ARGUMENTS)
    list(JOIN P_UNPARSED_ARGUMENTS " " words)
    manifest_error("problem() does not know '${words}'")
  endif()
  if(NOT letter STREQUAL CURRENT_FOLDER)
    manifest_error("problem(${letter}) in the folder of problem ${CURRENT_FOLDER}: the letter is the folder's name")
  endif()
  foreach(field NAME LARGEST_COUNT TIME_LIMIT_MS MEMORY_MIB OUTPUT_MIB STRESS)
    if(NOT DEFINED P_${field})
      manifest_error("problem(${letter}) needs ${field}")
    endif()
  endforeach()
  foreach(field LARGEST_COUNT TIME_LIMIT_MS MEMORY_MIB OUTPUT_MIB)
    require_number(${field} "${P_${field}}")
  endforeach()
  if(NOT DEFINED P_ANSWER)
    set(P_ANSWER checker)
  endif()
  if(NOT P_ANSWER MATCHES "^(bytes|checker)$")
    manifest_error("problem(${letter}): ANSWER is bytes or checker, not '${P_ANSWER}'")
  endif()
  get_property(seen GLOBAL PROPERTY PROBLEM_LETTERS)
  if(letter IN_LIST seen)
    manifest_error("problem ${letter} is declared twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY PROBLEM_LETTERS ${letter})
  parse_capacities(C P_CAPACITIES)
  set(prefix PROBLEM_${letter})
  foreach(field NAME LARGEST_COUNT TIME_LIMIT_MS MEMORY_MIB OUTPUT_MIB STRESS ANSWER)
    set_property(GLOBAL PROPERTY ${prefix}_${field} "${P_${field}}")
  endforeach()
  set_property(GLOBAL PROPERTY ${prefix}_DIR ${CMAKE_CURRENT_LIST_DIR})
  set_property(GLOBAL PROPERTY ${prefix}_CAPACITY_KEYS "${C_KEYS}")
  foreach(key IN LISTS C_KEYS)
    set_property(GLOBAL PROPERTY ${prefix}_CAPACITY_${key} "${C_${key}}")
  endforeach()
  set(CURRENT_PROBLEM ${letter} PARENT_SCOPE)
endfunction()

function(program name)
  cmake_parse_arguments(D "ASSERTS;SLOW" "SOURCE;EXPECT;IO;LINE_END;BUDGET_MS;MISS_PERCENT;COST" "DEFINES;CAPACITIES" ${ARGN})
  if(NOT CURRENT_PROBLEM)
    manifest_error("program(${name}) before problem()")
  endif()
  if(D_UNPARSED_ARGUMENTS)
    list(JOIN D_UNPARSED_ARGUMENTS " " words)
    manifest_error("program(${name}) does not know '${words}'")
  endif()
  if(NOT name MATCHES "^[a-z][a-z0-9_]*$")
    manifest_error("a program's name is lower-case letters, digits and _, not '${name}'")
  endif()
  foreach(field SOURCE EXPECT)
    if(NOT DEFINED D_${field})
      manifest_error("program(${name}) needs ${field}")
    endif()
  endforeach()
  set(dir ${CMAKE_CURRENT_LIST_DIR}/solvers)
  if(NOT EXISTS ${dir}/${D_SOURCE})
    manifest_error("program(${name}): no source ${dir}/${D_SOURCE}")
  endif()
  list(FIND EXPECT_WORDS "${D_EXPECT}" at)
  if(at EQUAL -1)
    list(JOIN EXPECT_WORDS ", " words)
    manifest_error("program(${name}): EXPECT is one of ${words}, not '${D_EXPECT}'")
  endif()
  list(GET EXPECT_ENUMS ${at} expect)
  if(NOT DEFINED D_IO)
    set(D_IO files)
  endif()
  if(NOT D_IO MATCHES "^(files|console)$")
    manifest_error("program(${name}): IO is files or console, not '${D_IO}'")
  endif()
  if(NOT DEFINED D_LINE_END)
    set(D_LINE_END lf)
  endif()
  if(NOT D_LINE_END MATCHES "^(lf|crlf)$")
    manifest_error("program(${name}): LINE_END is lf or crlf, not '${D_LINE_END}'")
  endif()
  foreach(field BUDGET_MS MISS_PERCENT)
    if(NOT DEFINED D_${field})
      set(D_${field} 0)
    endif()
    require_number(${field} "${D_${field}}")
  endforeach()
  get_property(all GLOBAL PROPERTY PROGRAM_NAMES)
  if(name IN_LIST all)
    manifest_error("program ${name} is declared twice")
  endif()
  get_property(keys GLOBAL PROPERTY PROBLEM_${CURRENT_PROBLEM}_CAPACITY_KEYS)
  parse_capacities(C D_CAPACITIES)
  foreach(key IN LISTS C_KEYS)
    if(NOT key IN_LIST keys)
      list(JOIN keys ", " known)
      manifest_error("program(${name}): capacity ${key} is not one of problem ${CURRENT_PROBLEM}'s (${known})")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY PROGRAM_NAMES ${name})
  set_property(GLOBAL APPEND PROPERTY PROBLEM_${CURRENT_PROBLEM}_PROGRAMS ${name})
  set(prefix PROGRAM_${name})
  set_property(GLOBAL PROPERTY ${prefix}_PROBLEM ${CURRENT_PROBLEM})
  set_property(GLOBAL PROPERTY ${prefix}_EXPECT ${expect})
  foreach(field IO LINE_END BUDGET_MS MISS_PERCENT COST ASSERTS SLOW)
    set_property(GLOBAL PROPERTY ${prefix}_${field} "${D_${field}}")
  endforeach()
  list(JOIN D_DEFINES " " defines)
  set_property(GLOBAL PROPERTY ${prefix}_SOURCE "${dir}/${D_SOURCE}")
  set_property(GLOBAL PROPERTY ${prefix}_DEFINES "${defines}")
  foreach(key IN LISTS C_KEYS)
    set_property(GLOBAL PROPERTY ${prefix}_CAPACITY_${key} "${C_${key}}")
  endforeach()

  # The target, where the problem is built. DELIVERABLE names the program inside its own messages;
  # ALLOC_HOOK turns a failed allocation into a message and status 1.
  if(CURRENT_PROBLEM IN_LIST PROBLEMS)
    add_executable(${name} ${dir}/${D_SOURCE} ${ALLOC_HOOK})
    target_compile_definitions(${name} PRIVATE DELIVERABLE="${name}" ${D_DEFINES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/lib/solver ${GENERATED_DIR}/${CURRENT_PROBLEM})
    set_property(GLOBAL APPEND PROPERTY DELIVERABLES ${name})
    # The standard-stream build of the same program, bin/stdio/<name> (DELIVERABLE_STDIO, deliverable.h).
    add_executable(${name}_stdio ${dir}/${D_SOURCE} ${ALLOC_HOOK})
    target_compile_definitions(${name}_stdio PRIVATE DELIVERABLE="${name}" DELIVERABLE_STDIO=1 ${D_DEFINES})
    target_include_directories(${name}_stdio PRIVATE ${CMAKE_SOURCE_DIR}/lib/solver ${GENERATED_DIR}/${CURRENT_PROBLEM})
    set_target_properties(${name}_stdio PROPERTIES OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/stdio)
  endif()
endfunction()

# Writes file only when its text changes, so that a new configure run rebuilds nothing needlessly.
function(write_if_changed file text)
  file(WRITE ${file}.new "${text}")
  configure_file(${file}.new ${file} COPYONLY)
  file(REMOVE ${file}.new)
endfunction()

function(cpp_bool out flag)
  if(flag)
    set(${out} true PARENT_SCOPE)
  else()
    set(${out} false PARENT_SCOPE)
  endif()
endfunction()

# generated/<letter>/facts.h: the problem's limits and each program's budget and capacities, as
# constants. A capacity a program does not state is the problem's own.
function(write_problem_facts letter)
  set(prefix PROBLEM_${letter})
  foreach(field NAME LARGEST_COUNT TIME_LIMIT_MS MEMORY_MIB OUTPUT_MIB CAPACITY_KEYS PROGRAMS)
    get_property(${field} GLOBAL PROPERTY ${prefix}_${field})
  endforeach()
  string(TOUPPER ${letter} upper)
  set(fields "  std::string_view name;\n  int budget_ms;  // > 0: it searches until this many milliseconds of the clock have passed\n")
  set(problem_row "\"\", 0")
  foreach(key IN LISTS CAPACITY_KEYS)
    get_property(value GLOBAL PROPERTY ${prefix}_CAPACITY_${key})
    set(${key}_default "${value}")
    if(value MATCHES "^(true|false)$")
      string(APPEND fields "  bool ${key};\n")
    else()
      string(APPEND fields "  int64_t ${key};\n")
    endif()
    string(APPEND problem_row ", ${value}")
  endforeach()
  set(rows "")
  foreach(name IN LISTS PROGRAMS)
    get_property(budget GLOBAL PROPERTY PROGRAM_${name}_BUDGET_MS)
    set(row "\"${name}\", ${budget}")
    foreach(key IN LISTS CAPACITY_KEYS)
      get_property(value GLOBAL PROPERTY PROGRAM_${name}_CAPACITY_${key})
      if("${value}" STREQUAL "")
        set(value "${${key}_default}")
      endif()
      string(APPEND row ", ${value}")
    endforeach()
    string(APPEND rows "    {${row}},\n")
  endforeach()
  # capacities.txt: "<program or (problem)> <key> <value>" for every capacity the manifest states, each
  # value with LARGEST_COUNT resolved; the problem's README gives the same (tests/judge/readme.sh).
  set(listing "")
  foreach(key IN LISTS CAPACITY_KEYS)
    string(REPLACE "LARGEST_COUNT" "${LARGEST_COUNT}" value "${${key}_default}")
    string(APPEND listing "(problem) ${key} ${value}\n")
  endforeach()
  foreach(name IN LISTS PROGRAMS)
    foreach(key IN LISTS CAPACITY_KEYS)
      get_property(value GLOBAL PROPERTY PROGRAM_${name}_CAPACITY_${key})
      if(NOT "${value}" STREQUAL "")
        string(REPLACE "LARGEST_COUNT" "${LARGEST_COUNT}" value "${value}")
        string(APPEND listing "${name} ${key} ${value}\n")
      endif()
    endforeach()
  endforeach()
  write_if_changed(${GENERATED_DIR}/${letter}/capacities.txt "${listing}")
  file(RELATIVE_PATH manifest ${CMAKE_SOURCE_DIR} ${PROBLEMS_ROOT}/${letter}/problem.cmake)
  write_if_changed(${GENERATED_DIR}/${letter}/facts.h
"// Problem ${upper}'s facts, generated from ${manifest} by the build: edit the manifest, not this file.
#pragma once
#include <cstdint>
#include <string_view>

namespace facts {

inline constexpr char LETTER = '${letter}';
inline constexpr int64_t LARGEST_COUNT = ${LARGEST_COUNT};
inline constexpr int TIME_LIMIT_MS = ${TIME_LIMIT_MS};
inline constexpr int MEMORY_MIB = ${MEMORY_MIB};
inline constexpr int OUTPUT_MIB = ${OUTPUT_MIB};

// A program's contract: its capacities (what its method takes), the problem's where it states none.
struct Program {
${fields}};

// The problem's own contract, the name empty.
inline constexpr Program PROBLEM = {${problem_row}};

inline constexpr Program PROGRAMS[] = {
${rows}};

// The named program's row; a name that is not one of the problem's programs does not compile.
consteval const Program& program(std::string_view name) {
  for (const Program& p : PROGRAMS)
    if (p.name == name) return p;
  throw \"not a program of problem ${upper}\";
}

}  // namespace facts
")
endfunction()

# generated/registry_rows.h: the judge's tables of every problem and program, in letter and
# manifest order, whether this build holds them or not.
function(write_registry)
  get_property(letters GLOBAL PROPERTY PROBLEM_LETTERS)
  set(problems "")
  set(programs "")
  foreach(letter IN LISTS letters)
    set(prefix PROBLEM_${letter})
    foreach(field NAME LARGEST_COUNT TIME_LIMIT_MS MEMORY_MIB OUTPUT_MIB DIR PROGRAMS ANSWER)
      get_property(${field} GLOBAL PROPERTY ${prefix}_${field})
    endforeach()
    if(ANSWER STREQUAL "checker")
      set(checker_judges true)
    else()
      set(checker_judges false)
    endif()
    # A contract's text: its capacities' values in the manifest's key order, the problem's own where a
    # program states none (equal texts: the validator holds a test to both alike).
    get_property(keys GLOBAL PROPERTY ${prefix}_CAPACITY_KEYS)
    set(problem_contract "")
    foreach(key IN LISTS keys)
      get_property(value GLOBAL PROPERTY ${prefix}_CAPACITY_${key})
      set(${key}_default "${value}")
      string(APPEND problem_contract " ${key}=${value}")
    endforeach()
    string(STRIP "${problem_contract}" problem_contract)
    string(REPLACE "\"" "\\\"" problem_contract "${problem_contract}")
    string(REPLACE "\"" "\\\"" NAME "${NAME}")
    string(APPEND problems "    {.letter = '${letter}', .name = \"${NAME}\", .largest_count = ${LARGEST_COUNT}, "
                           ".time_limit_ms = ${TIME_LIMIT_MS}, .memory_mib = ${MEMORY_MIB}, .output_mib = ${OUTPUT_MIB},\n"
                           "     .cases = \"${DIR}/cases\", .checker_judges = ${checker_judges}, "
                           ".facts = \"${GENERATED_DIR}/${letter}/facts.h\", .contract = \"${problem_contract}\"},\n")
    foreach(name IN LISTS PROGRAMS)
      set(contract "")
      foreach(key IN LISTS keys)
        get_property(value GLOBAL PROPERTY PROGRAM_${name}_CAPACITY_${key})
        if("${value}" STREQUAL "")
          set(value "${${key}_default}")
        endif()
        string(APPEND contract " ${key}=${value}")
      endforeach()
      string(STRIP "${contract}" contract)
      string(REPLACE "\"" "\\\"" contract "${contract}")
      foreach(field EXPECT IO LINE_END BUDGET_MS MISS_PERCENT COST ASSERTS SLOW SOURCE DEFINES)
        get_property(${field} GLOBAL PROPERTY PROGRAM_${name}_${field})
      endforeach()
      string(REPLACE "\"" "\\\"" DEFINES "${DEFINES}")
      cpp_bool(asserts "${ASSERTS}")
      cpp_bool(slow "${SLOW}")
      if(IO STREQUAL "console")
        set(io Console)
      else()
        set(io Files)
      endif()
      string(TOUPPER ${LINE_END} line_end)
      string(APPEND programs "    {.name = \"${name}\", .problem = '${letter}', .io = Io::${io}, .line_end = LineEnd::${line_end}, "
                             ".expect = Expect::${EXPECT},\n     .asserts = ${asserts}, .budget_ms = ${BUDGET_MS}, "
                             ".miss_percent = ${MISS_PERCENT}, .slow = ${slow}, .cost = \"${COST}\",\n"
                             "     .source = \"${SOURCE}\", .defines = \"${DEFINES}\", .contract = \"${contract}\"},\n")
    endforeach()
  endforeach()
  write_if_changed(${GENERATED_DIR}/registry_rows.h
"// The registry's rows, generated by the build from every problems/<letter>/problem.cmake: edit those.
inline constexpr Deliverable DELIVERABLES[] = {
${programs}};

inline constexpr Problem PROBLEMS[] = {
${problems}};
")
endfunction()

# After a problem's manifest: its facts header; where the problem is built, its tools (generator,
# validator, checker and shrinker from tools/{gen,validate,check,shrink}.cpp), the tests every
# problem has, and the problem's own tests (tests/CMakeLists.txt in its folder, if it has one).
function(end_problem letter)
  write_problem_facts(${letter})
  if(NOT letter IN_LIST PROBLEMS)
    return()
  endif()
  set(prefix PROBLEM_${letter})
  foreach(field DIR STRESS)
    get_property(${field} GLOBAL PROPERTY ${prefix}_${field})
  endforeach()
  set(TOOLS ${DIR}/tools)
  foreach(tool gen validate check shrink)
    if(NOT EXISTS ${TOOLS}/${tool}.cpp)
      message(FATAL_ERROR "${DIR}: no ${TOOLS}/${tool}.cpp (every problem has a generator, validator, checker and shrinker)")
    endif()
    add_executable(${tool}_${letter} ${TOOLS}/${tool}.cpp)
    target_include_directories(${tool}_${letter} PRIVATE ${TOOLS} ${CMAKE_SOURCE_DIR}/lib/tools
                               ${CMAKE_SOURCE_DIR}/lib/protocol ${GENERATED_DIR}/${letter})
  endforeach()
  add_test(NAME cases_${letter} COMMAND judge --problem ${letter})
  # A seeded sample of the bad-input corpus, without a memory limit; `judge robust <letter>` runs all
  # of it within the problem's limits.
  add_test(NAME robust_${letter} COMMAND judge robust ${letter} --sample 40 --memory 0)
  # The same sample under a 1 GiB address-space limit: a program short of memory must still end
  # with a message. (The sanitizers reserve far more address space than that, so not on their build.)
  if(NOT SANITIZE)
    add_test(NAME robust_memory_${letter} COMMAND judge robust ${letter} --sample 40 --memory 1024)
  endif()
  add_test(NAME output_unwritable_${letter}
           COMMAND sh ${CMAKE_SOURCE_DIR}/tests/output_unwritable.sh ${CMAKE_BINARY_DIR}/bin ${letter})
  add_test(NAME tools_${letter}
           COMMAND sh ${CMAKE_SOURCE_DIR}/lib/tools/test_tools.sh ${letter} ${CMAKE_BINARY_DIR}/bin ${TOOLS}/fixtures)
  # One seeded stress run with the manifest's arguments.
  add_test(NAME stress_${letter} COMMAND judge stress ${letter} ${STRESS} --require-checked)
  if(EXISTS ${DIR}/tests/CMakeLists.txt)
    add_subdirectory(${DIR}/tests ${CMAKE_BINARY_DIR}/problems/${letter}/tests)
  endif()
endfunction()
