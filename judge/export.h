// judge export [LETTER...] --out DIR: every problem as a contest package, DIR/<letter>/ and
// DIR/<letter>.zip (export.cpp says what a package holds and how its submissions are sorted).
#pragma once
#include <string>
#include <vector>

int export_main(const std::vector<std::string>& args);
