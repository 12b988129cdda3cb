/*
 * Reads zip archives held whole in memory and produces raw deflate streams. Opening an archive
 * keeps its bytes and copies the central directory into a list of entries; reading an entry goes
 * back to those bytes, so the entry must come from the archive currently open. File and archive
 * errors return false with a message that starts with the path, while compression failures throw
 * BuildError.
 */
#include "zip.h"

#include "classfile.h"
#include "kelvra_zip.h"

#include <cstdio>
#include <cstring>

namespace builder {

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
  // fread returns 0 both at the end of the file and on an error, so only ferror tells them apart,
  // and it must be asked before the file is closed.
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    error = path + ": read error";
    return false;
  }
  return true;
}

std::vector<uint8_t> deflateRaw(const uint8_t* data, size_t size) {
  z_stream z{};
  // Negative window bits make zlib leave out its own header and checksum trailer.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw BuildError("deflate initialisation failed");
  // deflateBound gives the largest possible output for this input, so a single Z_FINISH call can
  // complete the stream; the surplus is trimmed at the end.
  std::vector<uint8_t> out(deflateBound(&z, uLong(size)));
  z.next_in = const_cast<Bytef*>(data);
  z.avail_in = uInt(size);
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  const int rc = deflate(&z, Z_FINISH);
  const uLong produced = z.total_out;
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw BuildError("deflate failed");
  out.resize(produced);
  return out;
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
  auto fail = [&](const char* what, const std::string& name = std::string()) {
    error = path_ + ": malformed zip archive: " + what + (name.empty() ? "" : " " + name);
    return false;
  };
  ZipDirectory dir{};
  // The kelvraZip helpers return null on success and otherwise the text that goes into the error
  // message.
  if (const char* bad = kelvraZip_findDirectory(data_.data(), data_.size(), &dir)) return fail(bad);
  uint64_t pos = dir.offset;
  for (uint32_t i = 0; i < dir.count; i++) {
    ZipCentralEntry c{};
    // This call also moves pos on to the next entry.
    const char* bad = kelvraZip_readCentralEntry(data_.data(), dir, &pos, &c);
    // The name is taken before the result is tested so that the message can include it when it was
    // already found.
    std::string name = c.name != nullptr ? std::string(reinterpret_cast<const char*>(c.name), c.nameLength)
                                         : std::string();
    if (bad != nullptr) return fail(bad, name);
    ZipEntry entry;
    entry.name = std::move(name);
    entry.method = c.method;
    entry.crc = c.crc;
    entry.compressedSize = c.compressedSize;
    entry.size = c.size;
    entry.localHeaderOffset = c.localHeaderOffset;
    entries_.push_back(std::move(entry));
  }
  return true;
}

bool ZipArchive::read(const ZipEntry& entry, std::vector<uint8_t>& out, std::string& error) const {
  auto fail = [&](const char* what) {
    error = path_ + "(" + entry.name + "): malformed zip entry: " + what;
    return false;
  };
  ZipCentralEntry c{};
  c.method = entry.method;
  c.crc = entry.crc;
  c.compressedSize = entry.compressedSize;
  c.size = entry.size;
  c.localHeaderOffset = entry.localHeaderOffset;
  uint64_t start = 0;
  if (const char* bad = kelvraZip_locateData(data_.data(), data_.size(), c, &start)) return fail(bad);
  // The extraction receives only a pointer, so the buffer must have its full size beforehand.
  out.assign(entry.size, 0);
  if (const char* bad = kelvraZip_extract(data_.data() + start, c, out.data())) return fail(bad);
  return true;
}

}  // namespace builder
