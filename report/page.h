// STUB until the report branch lands
#pragma once
#include <filesystem>
namespace report { inline bool write_page(const std::filesystem::path&) { return true; } }
