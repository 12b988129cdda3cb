// Zip archives (jar files): the bounds-checked reading of the format, shared by the runtime and
// the builder (inline, no allocation: every offset and length read from the archive is checked
// against the archive's size before it is used), and the runtime's archive handles that serve the
// boot class path.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstring>

// ---------------------------------------------------------------------------------------------
// The format. Each step returns null on success or a short text naming what is malformed.
// ---------------------------------------------------------------------------------------------

constexpr uint32_t KELVRA_ZIP_END_SIGNATURE = 0x06054b50;
constexpr uint32_t KELVRA_ZIP_CENTRAL_SIGNATURE = 0x02014b50;
constexpr uint32_t KELVRA_ZIP_LOCAL_SIGNATURE = 0x04034b50;
constexpr uint32_t KELVRA_ZIP_END_SIZE = 22;
constexpr uint32_t KELVRA_ZIP_CENTRAL_SIZE = 46;
constexpr uint32_t KELVRA_ZIP_LOCAL_SIZE = 30;
constexpr uint32_t KELVRA_ZIP_MAX_ENTRY_SIZE = 1u << 30;
constexpr uint16_t KELVRA_ZIP_STORED = 0;
constexpr uint16_t KELVRA_ZIP_DEFLATED = 8;

struct ZipDirectory {
  uint32_t count;           // entries of the central directory
  uint64_t offset;          // first byte of the central directory
  uint64_t end;             // just past its last byte
};

struct ZipCentralEntry {
  const uint8_t* name;      // not NUL-terminated
  uint16_t nameLength;
  uint16_t flags;
  uint16_t method;          // KELVRA_ZIP_STORED or KELVRA_ZIP_DEFLATED (others are refused on read)
  uint32_t crc;
  uint32_t compressedSize;
  uint32_t size;
  uint32_t localHeaderOffset;
};

inline uint16_t kelvraZip_le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t kelvraZip_le32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
// True when [offset, offset + length) lies inside [0, total).
inline bool kelvraZip_inside(uint64_t offset, uint64_t length, uint64_t total) {
  return offset <= total && length <= total - offset;
}

// Finds the end-of-central-directory record (at most 22 + 65535 bytes from the end, its comment
// reaching exactly to the end) and checks that the directory lies before it.
inline const char* kelvraZip_findDirectory(const uint8_t* data, uint64_t total, ZipDirectory* dir) {
  if (total < KELVRA_ZIP_END_SIZE) return "too short for an end-of-central-directory record";
  const uint64_t lowest = total > KELVRA_ZIP_END_SIZE + 65535 ? total - KELVRA_ZIP_END_SIZE - 65535 : 0;
  for (uint64_t pos = total - KELVRA_ZIP_END_SIZE + 1; pos-- > lowest;) {
    const uint8_t* e = data + pos;
    if (kelvraZip_le32(e) != KELVRA_ZIP_END_SIGNATURE ||
        pos + KELVRA_ZIP_END_SIZE + kelvraZip_le16(e + 20) != total) {
      continue;
    }
    if (kelvraZip_le16(e + 4) != 0 || kelvraZip_le16(e + 6) != 0) return "multi-disk archives are not supported";
    const uint32_t count = kelvraZip_le16(e + 10);
    const uint32_t size = kelvraZip_le32(e + 12);
    const uint32_t offset = kelvraZip_le32(e + 16);
    if (count == 0xFFFF || offset == 0xFFFFFFFF) return "zip64 archives are not supported";
    if (!kelvraZip_inside(offset, size, pos)) return "central directory out of bounds";
    dir->count = count;
    dir->offset = offset;
    dir->end = uint64_t(offset) + size;
    return nullptr;
  }
  return "no end-of-central-directory record";
}

// Reads the central-directory entry at *pos (inside dir) and advances *pos past it.
inline const char* kelvraZip_readCentralEntry(const uint8_t* data, const ZipDirectory& dir, uint64_t* pos,
                                              ZipCentralEntry* entry) {
  if (!kelvraZip_inside(*pos, KELVRA_ZIP_CENTRAL_SIZE, dir.end)) return "central directory entry out of bounds";
  const uint8_t* c = data + *pos;
  if (kelvraZip_le32(c) != KELVRA_ZIP_CENTRAL_SIGNATURE) return "bad central directory signature";
  entry->flags = kelvraZip_le16(c + 8);
  entry->method = kelvraZip_le16(c + 10);
  entry->crc = kelvraZip_le32(c + 16);
  entry->compressedSize = kelvraZip_le32(c + 20);
  entry->size = kelvraZip_le32(c + 24);
  const uint16_t nameLength = kelvraZip_le16(c + 28);
  const uint16_t extraLength = kelvraZip_le16(c + 30);
  const uint16_t commentLength = kelvraZip_le16(c + 32);
  entry->localHeaderOffset = kelvraZip_le32(c + 42);
  const uint64_t rest = uint64_t(nameLength) + extraLength + commentLength;
  if (!kelvraZip_inside(*pos + KELVRA_ZIP_CENTRAL_SIZE, rest, dir.end)) {
    return "central directory entry name out of bounds";
  }
  entry->name = c + KELVRA_ZIP_CENTRAL_SIZE;
  entry->nameLength = nameLength;
  *pos += KELVRA_ZIP_CENTRAL_SIZE + rest;
  if (entry->flags & 1) return "encrypted entry";
  return nullptr;
}

// Locates an entry's data through its local header: *start is the first data byte.
inline const char* kelvraZip_locateData(const uint8_t* data, uint64_t total, const ZipCentralEntry& entry,
                                        uint64_t* start) {
  if (!kelvraZip_inside(entry.localHeaderOffset, KELVRA_ZIP_LOCAL_SIZE, total)) return "local header out of bounds";
  const uint8_t* l = data + entry.localHeaderOffset;
  if (kelvraZip_le32(l) != KELVRA_ZIP_LOCAL_SIGNATURE) return "bad local header signature";
  const uint64_t s = uint64_t(entry.localHeaderOffset) + KELVRA_ZIP_LOCAL_SIZE + kelvraZip_le16(l + 26) +
                     kelvraZip_le16(l + 28);
  if (!kelvraZip_inside(s, entry.compressedSize, total)) return "data out of bounds";
  // Deflate expands at most about 1032:1; a larger claim is a damaged or hostile header.
  if (entry.size > KELVRA_ZIP_MAX_ENTRY_SIZE ||
      (entry.method == KELVRA_ZIP_DEFLATED && uint64_t(entry.size) > 1032ull * entry.compressedSize + 64)) {
    return "uncompressed size out of proportion";
  }
  *start = s;
  return nullptr;
}

// The entry form of a raw deflate stream known by its deflated size, size and CRC-32 (such as a
// class file the builder stored), for kelvraZip_extract.
inline ZipCentralEntry kelvraZip_deflatedEntry(uint32_t compressedSize, uint32_t size, uint32_t crc) {
  ZipCentralEntry entry{};
  entry.method = KELVRA_ZIP_DEFLATED;
  entry.compressedSize = compressedSize;
  entry.size = size;
  entry.crc = crc;
  return entry;
}

// Extracts an entry whose data start at src into out (entry.size bytes) and checks its CRC.
inline const char* kelvraZip_extract(const uint8_t* src, const ZipCentralEntry& entry, uint8_t* out) {
  if (entry.method == KELVRA_ZIP_STORED) {
    if (entry.compressedSize != entry.size) return "stored entry with differing sizes";
    if (entry.size != 0) std::memcpy(out, src, entry.size);
  } else if (entry.method == KELVRA_ZIP_DEFLATED) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return "inflate initialisation failed";
    z.next_in = const_cast<Bytef*>(src);
    z.avail_in = entry.compressedSize;
    uint8_t probe = 0;
    z.next_out = entry.size != 0 ? out : &probe;
    z.avail_out = entry.size;
    const int rc = inflate(&z, Z_FINISH);
    const bool ok = rc == Z_STREAM_END && z.total_out == entry.size;
    inflateEnd(&z);
    if (!ok) return "inflated data does not match the recorded size";
  } else {
    return "unsupported compression method";
  }
  if (uint32_t(crc32(0L, out, uInt(entry.size))) != entry.crc) return "CRC mismatch";
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Archive handles of the runtime (kelvra_zip.cpp). Every call is made outside the VM. An archive
// is mapped read-only once per path and shared: each open takes one reference, each close drops
// one. Entries are looked up through a table of name hashes built at open.
// ---------------------------------------------------------------------------------------------

struct ZipArchiveHandle;
struct ZipEntryHandle;

// -> the archive, or null with *error set to "Zip file open error" (error may be null).
ZipArchiveHandle* kelvraZip_open(const char* path, const char** error);
// -> the entry named `name` (NUL-terminated) with its uncompressed size and name length, or null.
ZipEntryHandle* kelvraZip_findEntry(ZipArchiveHandle* archive, const char* name, int32_t* size,
                                    int32_t* nameLength);
// Reads the whole entry into buffer (its size) and its name, NUL-terminated, into nameBuffer (its
// name length + 1, or null). -> 1 and the entry released, or 0 (the caller releases the entry);
// a null entry prints "jzentry was invalid" on standard error.
int32_t ZIP_ReadEntry(ZipArchiveHandle* archive, ZipEntryHandle* entry, uint8_t* buffer, char* nameBuffer);
void kelvraZip_freeEntry(ZipArchiveHandle* archive, ZipEntryHandle* entry);
void kelvraZip_close(ZipArchiveHandle* archive);
// Number of archives open (shared ones once); for the tests.
int32_t kelvraZip_openCount();
