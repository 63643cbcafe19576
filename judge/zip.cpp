// The stored zip archive of zip.h: a local header and the bytes of each file, then the central
// directory (one entry per file) and its end record. Times are the format's earliest (1980-01-01),
// so the same files always make the same archive.
#include "zip.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <vector>

uint32_t crc32(const std::string& bytes) {
  // Built once, on the first call; each later call only does one lookup per byte.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      // Reflected form, so the low bit leaves first. For i = 128, seven plain shifts bring c to 1
      // and the eighth gives t[128] = 0xEDB88320.
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

namespace {

// Low byte first, as zip fields are stored: put32 of 0x04034b50 yields the bytes 50 4b 03 04.
void put16(std::string& s, uint32_t v) {
  s += char(v & 0xFF), s += char((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }

}  // namespace

bool write_zip(const fs::path& dir, const fs::path& zip) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file()) names.push_back(fs::relative(it->path(), dir).generic_string());
  if (ec || names.size() > 0xFFFF) return false;
  // Directory iteration has no specified order; sorting keeps the archive reproducible.
  std::sort(names.begin(), names.end());
  std::ofstream out(zip, std::ios::binary);
  if (!out) return false;
  const uint32_t DOS_DATE = (0 << 9) | (1 << 5) | 1;  // 1980-01-01, time 00:00
  std::string central;
  // Where the next local header starts, counted from the bytes handed to out.
  uint64_t offset = 0;
  for (const std::string& name : names) {
    std::ifstream in(dir / name, std::ios::binary);
    if (!in) return false;
    std::ostringstream data;
    data << in.rdbuf();
    const std::string bytes = data.str();
    // Checked before the casts below narrow both values to 32 bits.
    if (bytes.size() >= 0xFFFFFFFFu || offset >= 0xFFFFFFFFu) return false;
    const uint32_t crc = crc32(bytes), size = uint32_t(bytes.size());
    std::string local;
    put32(local, 0x04034b50), put16(local, 20), put16(local, 0), put16(local, 0);  // version, flags, stored
    // Time, date, CRC, then compressed and original size, which are equal because the data is
    // stored.
    put16(local, 0), put16(local, DOS_DATE), put32(local, crc), put32(local, size), put32(local, size);
    put16(local, uint32_t(name.size())), put16(local, 0);
    local += name;
    put32(central, 0x02014b50), put16(central, (3 << 8) | 20), put16(central, 20);  // made by Unix
    put16(central, 0), put16(central, 0), put16(central, 0), put16(central, DOS_DATE);
    put32(central, crc), put32(central, size), put32(central, size);
    put16(central, uint32_t(name.size())), put16(central, 0), put16(central, 0), put16(central, 0);
    // The Unix mode sits in the upper 16 bits of the external attributes. offset still points at
    // this file's local header, as it advances only after both headers are built.
    put16(central, 0), put32(central, 0100644u << 16), put32(central, uint32_t(offset));  // rw-r--r--
    central += name;
    out << local << bytes;
    offset += local.size() + bytes.size();
  }
  // The last file may have pushed offset past 32 bits, and the central directory starts there.
  if (offset >= 0xFFFFFFFFu) return false;
  std::string end;
  put32(end, 0x06054b50), put16(end, 0), put16(end, 0), put16(end, uint32_t(names.size()));
  put16(end, uint32_t(names.size())), put32(end, uint32_t(central.size())), put32(end, uint32_t(offset));
  put16(end, 0);
  out << central << end;
  // Brings out errors of still buffered writes before the stream state is returned.
  out.flush();
  return bool(out);
}
