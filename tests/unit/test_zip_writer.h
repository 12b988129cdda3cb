// A small zip writer for the tests: stored and deflated entries, the byte offsets of every part
// kept so that a test can damage exactly one of them.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace ziptest {

using Bytes = std::vector<uint8_t>;

struct Entry {
  std::string name;
  Bytes data;
  // True stores the data as raw deflate under method 8, false stores it unchanged under method 0.
  bool deflate = false;
};

struct Archive {
  Bytes bytes;
  std::vector<size_t> localOffsets;     // of each local header
  std::vector<size_t> centralOffsets;   // of each central-directory entry
  size_t endOffset = 0;                 // of the end record
};

// Zip numbers are little-endian. Bits above the low 16 are dropped, so a larger value is cut
// without notice.
inline void put16(Bytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
// The low half goes first: 0x04034b50 is appended as 50 4b 03 04.
inline void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
// Overwrites four bytes in place, so the offsets kept in Archive stay valid; at + 4 must not
// exceed the size of b.
inline void set32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

inline Bytes deflateRaw(const Bytes& in) {
  z_stream z{};
  // Negative window bits make zlib emit bare deflate data without its own header and checksum,
  // which is the form a zip entry holds.
  deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // Room for the worst case lets the single Z_FINISH call below complete the stream.
  Bytes out(deflateBound(&z, uLong(in.size())) + 16);
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = uInt(in.size());
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

inline Archive makeArchive(const std::vector<Entry>& entries) {
  Archive a;
  struct Meta {
    uint32_t crc, csize, size, method;
  };
  std::vector<Meta> meta;
  for (const Entry& e : entries) {
    const Bytes body = e.deflate ? deflateRaw(e.data) : e.data;
    // The checksum covers the uncompressed data, not body, because a reader checks it after
    // inflating.
    const uint32_t crc = uint32_t(crc32(0L, e.data.data(), uInt(e.data.size())));
    meta.push_back({crc, uint32_t(body.size()), uint32_t(e.data.size()), e.deflate ? 8u : 0u});
    // Taken before the signature is appended, so the offset points at the header's first byte.
    a.localOffsets.push_back(a.bytes.size());
    put32(a.bytes, 0x04034b50);
    put16(a.bytes, 20);
    put16(a.bytes, 0);
    put16(a.bytes, meta.back().method);
    put32(a.bytes, 0);   // time, date
    put32(a.bytes, crc);
    put32(a.bytes, meta.back().csize);
    put32(a.bytes, meta.back().size);
    put16(a.bytes, uint32_t(e.name.size()));
    put16(a.bytes, 0);
    a.bytes.insert(a.bytes.end(), e.name.begin(), e.name.end());
    a.bytes.insert(a.bytes.end(), body.begin(), body.end());
  }
  const size_t dirStart = a.bytes.size();
  // Same order as the first loop, so index i finds the matching meta and localOffsets element.
  for (size_t i = 0; i < entries.size(); i++) {
    a.centralOffsets.push_back(a.bytes.size());
    put32(a.bytes, 0x02014b50);
    put16(a.bytes, 20);
    put16(a.bytes, 20);
    put16(a.bytes, 0);
    put16(a.bytes, meta[i].method);
    put32(a.bytes, 0);
    put32(a.bytes, meta[i].crc);
    put32(a.bytes, meta[i].csize);
    put32(a.bytes, meta[i].size);
    put16(a.bytes, uint32_t(entries[i].name.size()));
    put16(a.bytes, 0);
    put16(a.bytes, 0);
    put16(a.bytes, 0);
    put16(a.bytes, 0);
    put32(a.bytes, 0);
    put32(a.bytes, uint32_t(a.localOffsets[i]));
    a.bytes.insert(a.bytes.end(), entries[i].name.begin(), entries[i].name.end());
  }
  // Measured before the end record is appended, so the size covers the central entries alone.
  const size_t dirSize = a.bytes.size() - dirStart;
  a.endOffset = a.bytes.size();
  put32(a.bytes, 0x06054b50);
  put16(a.bytes, 0);
  put16(a.bytes, 0);
  put16(a.bytes, uint32_t(entries.size()));
  put16(a.bytes, uint32_t(entries.size()));
  put32(a.bytes, uint32_t(dirSize));
  put32(a.bytes, uint32_t(dirStart));
  put16(a.bytes, 0);
  return a;
}

inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline void writeFile(const std::string& path, const Bytes& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return;
  // An empty vector may have a null data pointer, so the write is skipped; the file is still
  // created, with length 0.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace ziptest
