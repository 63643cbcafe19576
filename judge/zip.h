// A zip archive of stored (uncompressed) files, each with its CRC-32: what contest systems import a
// problem package as. Small enough to write here rather than to depend on a zip program.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// The CRC-32 of the zip format (polynomial 0xEDB88320, reflected, initial and final xor ~0).
uint32_t crc32(const std::string& bytes);

// Writes every regular file under `dir`, named by its path relative to `dir` ('/' separated, in name
// order), into the archive `zip`. False when a file cannot be read or the archive written, or when
// a file or the archive outgrows the format without its 64-bit extension (4 GiB, 65535 entries).
bool write_zip(const fs::path& dir, const fs::path& zip);
