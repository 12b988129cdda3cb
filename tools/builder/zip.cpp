#include "zip.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace builder {
namespace {

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// True when [offset, offset + length) lies inside a buffer of size total.
bool inside(uint64_t offset, uint64_t length, uint64_t total) {
  return offset <= total && length <= total - offset;
}

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr uint32_t kMaxEntrySize = 1u << 30;

}  // namespace

bool readFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    error = path + ": cannot open: " + std::strerror(errno);
    return false;
  }
  out.clear();
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    error = path + ": read error";
    return false;
  }
  return true;
}

bool ZipArchive::open(const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  return openBytes(std::move(bytes), path, error);
}

bool ZipArchive::openBytes(std::vector<uint8_t> bytes, const std::string& path, std::string& error) {
  path_ = path;
  data_ = std::move(bytes);
  entries_.clear();
  const uint64_t total = data_.size();
  auto fail = [&](const char* what) {
    error = path_ + ": malformed zip archive: " + what;
    return false;
  };
  if (total < 22) return fail("too short for an end-of-central-directory record");
  // The end record is at most 22 + 65535 bytes (comment) from the end.
  int64_t end = -1;
  uint64_t lowest = total > 22 + 65535 ? total - 22 - 65535 : 0;
  for (uint64_t pos = total - 22 + 1; pos-- > lowest;) {
    if (le32(&data_[pos]) == kEndSignature && pos + 22 + le16(&data_[pos + 20]) == total) {
      end = static_cast<int64_t>(pos);
      break;
    }
  }
  if (end < 0) return fail("no end-of-central-directory record");
  const uint8_t* e = &data_[static_cast<size_t>(end)];
  if (le16(e + 4) != 0 || le16(e + 6) != 0) return fail("multi-disk archives are not supported");
  uint32_t count = le16(e + 10);
  uint32_t dirSize = le32(e + 12);
  uint32_t dirOffset = le32(e + 16);
  if (count == 0xFFFF || dirOffset == 0xFFFFFFFF) return fail("zip64 archives are not supported");
  if (!inside(dirOffset, dirSize, static_cast<uint64_t>(end))) return fail("central directory out of bounds");
  uint64_t pos = dirOffset;
  const uint64_t dirEnd = static_cast<uint64_t>(dirOffset) + dirSize;
  for (uint32_t i = 0; i < count; i++) {
    if (!inside(pos, 46, dirEnd)) return fail("central directory entry out of bounds");
    const uint8_t* c = &data_[pos];
    if (le32(c) != kCentralSignature) return fail("bad central directory signature");
    ZipEntry entry;
    uint16_t flags = le16(c + 8);
    entry.method = le16(c + 10);
    entry.crc = le32(c + 16);
    entry.compressedSize = le32(c + 20);
    entry.size = le32(c + 24);
    uint16_t nameLength = le16(c + 28), extraLength = le16(c + 30), commentLength = le16(c + 32);
    entry.localHeaderOffset = le32(c + 42);
    if (!inside(pos + 46, static_cast<uint64_t>(nameLength) + extraLength + commentLength, dirEnd))
      return fail("central directory entry name out of bounds");
    entry.name.assign(reinterpret_cast<const char*>(c + 46), nameLength);
    if (flags & 1) return fail(("encrypted entry " + entry.name).c_str());
    pos += 46ull + nameLength + extraLength + commentLength;
    entries_.push_back(std::move(entry));
  }
  return true;
}

bool ZipArchive::read(const ZipEntry& entry, std::vector<uint8_t>& out, std::string& error) const {
  const uint64_t total = data_.size();
  auto fail = [&](const char* what) {
    error = path_ + "(" + entry.name + "): malformed zip entry: " + what;
    return false;
  };
  if (!inside(entry.localHeaderOffset, 30, total)) return fail("local header out of bounds");
  const uint8_t* l = &data_[entry.localHeaderOffset];
  if (le32(l) != kLocalSignature) return fail("bad local header signature");
  uint64_t start = static_cast<uint64_t>(entry.localHeaderOffset) + 30 + le16(l + 26) + le16(l + 28);
  if (!inside(start, entry.compressedSize, total)) return fail("data out of bounds");
  // Deflate expands at most about 1032:1; a larger claim is a damaged or hostile header.
  if (entry.size > kMaxEntrySize || (entry.method == 8 && uint64_t(entry.size) > 1032ull * entry.compressedSize + 64))
    return fail("uncompressed size out of proportion");
  const uint8_t* src = data_.data() + start;
  out.assign(entry.size, 0);
  if (entry.method == 0) {
    if (entry.compressedSize != entry.size) return fail("stored entry with differing sizes");
    if (entry.size != 0) std::memcpy(out.data(), src, entry.size);
  } else if (entry.method == 8) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return fail("inflate initialisation failed");
    z.next_in = const_cast<Bytef*>(src);
    z.avail_in = entry.compressedSize;
    uint8_t probe = 0;
    z.next_out = entry.size != 0 ? out.data() : &probe;
    z.avail_out = entry.size;
    int rc = inflate(&z, Z_FINISH);
    bool ok = rc == Z_STREAM_END && z.total_out == entry.size;
    inflateEnd(&z);
    if (!ok) return fail("inflated data does not match the recorded size");
  } else {
    return fail("unsupported compression method");
  }
  uint32_t crc = static_cast<uint32_t>(crc32(0L, out.data(), static_cast<uInt>(out.size())));
  if (crc != entry.crc) return fail("CRC mismatch");
  return true;
}

}  // namespace builder
