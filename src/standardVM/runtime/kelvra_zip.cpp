// Archive handles for the boot class path: an archive is mapped read-only, its central directory
// checked once and indexed by name hash; entries are extracted with the shared format functions of
// kelvra_zip.h.
#include "kelvra_zip.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "kelvra_resources.h"

namespace {

// Opens zip archives by path, shares one mapping among the callers that name the same path, and
// serves entries from it. Opening searches a mutex-guarded list first and otherwise maps the file,
// walks its central directory and builds a table sorted by name hash. Lookup binary-searches that
// table, re-reads the matching directory entry and hands out a small handle, which reading turns
// into extracted, CRC-checked bytes. Entry handles hold no reference, so they must be used before
// the archive's last close.
constexpr const char* ZIP_TAG = "ZIP";
constexpr const char* OPEN_ERROR = "Zip file open error";

struct NameSlot {
  uint32_t hash;
  uint32_t unused;
  uint64_t position;      // of the central-directory entry
};

}  // namespace

// Everything from data onward stays unchanged once load returns, which is why lookups and reads
// take no lock.
struct ZipArchiveHandle {
  ZipArchiveHandle* next;   // list of open archives
  char* path;
  int32_t references;
  const uint8_t* data;
  uint64_t size;
  ZipDirectory directory;
  NameSlot* slots;          // sorted by hash
  uint32_t slotCount;
};

// The name in entry points into the archive's mapping, so it dangles once the archive is released.
struct ZipEntryHandle {
  ZipArchiveHandle* archive;
  ZipCentralEntry entry;
};

namespace {

// Guards the list, its next links and every reference count.
pthread_mutex_t archivesMutex = PTHREAD_MUTEX_INITIALIZER;
ZipArchiveHandle* openArchives = nullptr;

// 32-bit FNV-1a; the product wraps modulo 2^32. An empty name gives 2166136261, and "a" gives
// 0xE40C292C.
uint32_t nameHash(const uint8_t* name, uint32_t length) {
  uint32_t h = 2166136261u;
  for (uint32_t i = 0; i < length; i++) h = (h ^ name[i]) * 16777619u;
  return h;
}

// Compares instead of subtracting: 0xFFFFFFFF minus 0 converted to int would be -1 and sort the
// largest hash first.
int compareSlots(const void* a, const void* b) {
  const uint32_t x = static_cast<const NameSlot*>(a)->hash;
  const uint32_t y = static_cast<const NameSlot*>(b)->hash;
  return x < y ? -1 : x > y ? 1 : 0;
}

// Also frees a half-built archive, whose unset fields are null. A listed archive must be unlinked
// first.
void release(ZipArchiveHandle* a) {
  if (a->data != nullptr) munmap(const_cast<uint8_t*>(a->data), a->size);
  if (a->slots != nullptr) kelvraResources_freeBasic(a->slots);
  if (a->path != nullptr) kelvraResources_freeBasic(a->path);
  kelvraResources_freeBasic(a);
}

// Maps the file and indexes its central directory; null when the file or its directory is bad.
ZipArchiveHandle* load(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  void* map = MAP_FAILED;
  // mmap rejects a zero length, so an empty file fails here.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    map = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  }
  ::close(fd);
  if (map == MAP_FAILED) return nullptr;
  // Zeroed memory is what lets release run at any later failure, and it starts slotCount at 0.
  auto* a = static_cast<ZipArchiveHandle*>(kelvraResources_callocBasic(1, sizeof(ZipArchiveHandle), ZIP_TAG, __LINE__));
  if (a == nullptr) {
    munmap(map, size_t(st.st_size));
    return nullptr;
  }
  a->data = static_cast<const uint8_t*>(map);
  a->size = uint64_t(st.st_size);
  const size_t pathLength = std::strlen(path);
  a->path = static_cast<char*>(kelvraResources_mallocBasic(pathLength + 1, ZIP_TAG, __LINE__));
  if (a->path == nullptr || kelvraZip_findDirectory(a->data, a->size, &a->directory) != nullptr) {
    release(a);
    return nullptr;
  }
  std::memcpy(a->path, path, pathLength + 1);
  // The extra slot keeps the request non-zero for an empty directory.
  a->slots = static_cast<NameSlot*>(
      kelvraResources_mallocBasic(sizeof(NameSlot) * (a->directory.count + 1), ZIP_TAG, __LINE__));
  if (a->slots == nullptr) {
    release(a);
    return nullptr;
  }
  uint64_t pos = a->directory.offset;
  for (uint32_t i = 0; i < a->directory.count; i++) {
    const uint64_t at = pos;
    ZipCentralEntry e{};
    const char* bad = kelvraZip_readCentralEntry(a->data, a->directory, &pos, &e);
    // The reader advances pos before reporting encryption but leaves it alone on other errors, so
    // an unmoved pos tells the two apart.
    if (bad != nullptr && pos == at) {   // a malformed entry: the archive is refused
      release(a);
      return nullptr;
    }
    if (bad != nullptr) continue;        // an encrypted entry is skipped, never found
    a->slots[a->slotCount++] = NameSlot{nameHash(e.name, e.nameLength), 0, at};
  }
  qsort(a->slots, a->slotCount, sizeof(NameSlot), compareSlots);
  a->references = 1;
  return a;
}

}  // namespace

ZipArchiveHandle* kelvraZip_open(const char* path, const char** error) {
  if (error != nullptr) *error = nullptr;
  if (path == nullptr) {
    if (error != nullptr) *error = OPEN_ERROR;
    return nullptr;
  }
  // Held across load, so two threads opening the same new path cannot both map it.
  pthread_mutex_lock(&archivesMutex);
  for (ZipArchiveHandle* a = openArchives; a != nullptr; a = a->next) {
    // Paths are compared as text; two spellings of one file get separate archives.
    if (std::strcmp(a->path, path) == 0) {
      a->references++;
      pthread_mutex_unlock(&archivesMutex);
      return a;
    }
  }
  ZipArchiveHandle* a = load(path);
  if (a != nullptr) {
    a->next = openArchives;
    openArchives = a;
  } else if (error != nullptr) {
    *error = OPEN_ERROR;
  }
  pthread_mutex_unlock(&archivesMutex);
  return a;
}

ZipEntryHandle* kelvraZip_findEntry(ZipArchiveHandle* a, const char* name, int32_t* size,
                                    int32_t* nameLength) {
  if (a == nullptr || name == nullptr) return nullptr;
  const uint32_t length = uint32_t(std::strlen(name));
  const uint32_t hash = nameHash(reinterpret_cast<const uint8_t*>(name), length);
  // Finds the first slot whose hash is not below the wanted one. With hashes 5, 9, 9, 12 and 9
  // wanted, hi goes 4, 2, 1, then lo becomes 1.
  uint32_t lo = 0, hi = a->slotCount;
  while (lo < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    if (a->slots[mid].hash < hash) lo = mid + 1; else hi = mid;
  }
  // Different names can share a hash, so each slot of the run is checked by its actual name.
  for (uint32_t i = lo; i < a->slotCount && a->slots[i].hash == hash; i++) {
    uint64_t pos = a->slots[i].position;
    ZipCentralEntry e;
    if (kelvraZip_readCentralEntry(a->data, a->directory, &pos, &e) != nullptr) continue;
    if (e.nameLength != length || std::memcmp(e.name, name, length) != 0) continue;
    // The 2^30 limit also keeps the int32_t conversion below from going negative.
    if (e.size > KELVRA_ZIP_MAX_ENTRY_SIZE) return nullptr;
    auto* h = static_cast<ZipEntryHandle*>(kelvraResources_mallocBasic(sizeof(ZipEntryHandle), ZIP_TAG, __LINE__));
    if (h == nullptr) return nullptr;
    h->archive = a;
    h->entry = e;
    if (size != nullptr) *size = int32_t(e.size);
    if (nameLength != nullptr) *nameLength = int32_t(e.nameLength);
    return h;
  }
  return nullptr;
}

int32_t ZIP_ReadEntry(ZipArchiveHandle* a, ZipEntryHandle* entry, uint8_t* buffer, char* nameBuffer) {
  if (entry == nullptr) {
    std::fputs("jzentry was invalid", stderr);
    return 0;
  }
  // Offsets in an entry mean something only within the mapping they were read from.
  if (a == nullptr || entry->archive != a) return 0;
  const ZipCentralEntry& e = entry->entry;
  uint64_t start = 0;
  if (kelvraZip_locateData(a->data, a->size, e, &start) != nullptr) return 0;
  // A null buffer is accepted only for an empty entry, which writes no bytes.
  if (e.size != 0 && buffer == nullptr) return 0;
  if (kelvraZip_extract(a->data + start, e, buffer) != nullptr) return 0;
  if (nameBuffer != nullptr) {
    std::memcpy(nameBuffer, e.name, e.nameLength);
    nameBuffer[e.nameLength] = 0;
  }
  // Must come last: e refers into the handle freed here.
  kelvraZip_freeEntry(a, entry);
  return 1;
}

void kelvraZip_freeEntry(ZipArchiveHandle*, ZipEntryHandle* entry) {
  if (entry != nullptr) kelvraResources_freeBasic(entry);
}

void kelvraZip_close(ZipArchiveHandle* archive) {
  if (archive == nullptr) return;
  pthread_mutex_lock(&archivesMutex);
  // Drops one reference; only the last one unlinks and unmaps.
  if (--archive->references > 0) {
    pthread_mutex_unlock(&archivesMutex);
    return;
  }
  // Walking the links themselves lets the head be removed like any other element.
  for (ZipArchiveHandle** p = &openArchives; *p != nullptr; p = &(*p)->next) {
    if (*p == archive) {
      *p = archive->next;
      break;
    }
  }
  pthread_mutex_unlock(&archivesMutex);
  // Once unlinked, the archive can no longer be found by an open, so unmapping needs no lock.
  release(archive);
}

int32_t kelvraZip_openCount() {
  pthread_mutex_lock(&archivesMutex);
  int32_t n = 0;
  for (ZipArchiveHandle* a = openArchives; a != nullptr; a = a->next) n++;
  pthread_mutex_unlock(&archivesMutex);
  return n;
}
