// A small reader of zip archives (jar files): the central directory, stored and deflated
// entries. Every offset and length read from the archive is checked against the archive's size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace builder {

struct ZipEntry {
  std::string name;
  uint16_t method = 0;            // 0 stored, 8 deflated
  uint32_t compressedSize = 0;
  uint32_t size = 0;
  uint32_t crc = 0;
  uint32_t localHeaderOffset = 0;
};

class ZipArchive {
 public:
  // Reads the archive's bytes and its central directory. On failure returns false with a
  // message in error.
  bool open(const std::string& path, std::string& error);
  bool openBytes(std::vector<uint8_t> bytes, const std::string& path, std::string& error);
  const std::vector<ZipEntry>& entries() const { return entries_; }
  // Extracts one entry's bytes, checking size and CRC.
  bool read(const ZipEntry& entry, std::vector<uint8_t>& out, std::string& error) const;

 private:
  std::string path_;
  std::vector<uint8_t> data_;
  std::vector<ZipEntry> entries_;
};

// The bytes deflated as a raw deflate stream (no header), as a zip entry of method 8 holds them.
std::vector<uint8_t> deflateRaw(const uint8_t* data, size_t size);

bool readFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string& error);

}  // namespace builder
