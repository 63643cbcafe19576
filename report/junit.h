// STUB until the report branch lands
#pragma once
#include <filesystem>
#include <string>
#include <vector>
namespace report {
struct TestCase { std::string classname, name; double seconds = 0; std::string failure_type, failure_message, system_out; bool skipped = false; std::string skipped_message; };
struct TestSuite { std::string name; std::vector<TestCase> cases; };
inline bool write_junit(const std::filesystem::path&, const std::vector<TestSuite>&) { return true; }
}
