// The resource registry and tracked allocation.
//
// Every kind keeps a list of all entries ever made for it (pushed by compare-and-swap on the head,
// never unlinked while the VM runs) and a free list of entries whose resource was released. An
// entry's release-function word says whether it is live: registration publishes it by a
// compare-and-swap from null, release claims it by a compare-and-swap to null, so the release
// function of an entry runs at most once.
//
// Lookups that lead to a claim (removal, getData) walk the list while holding the registry mutex:
// an entry can only be recycled through the free list, which the mutex guards, so a claimed entry
// still holds the handle that was looked up (a descriptor reused by the OS can never make a remover
// close the resource of a later registration).
#include "kelvra_resources.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <pthread.h>

#include "kelvra_envvars.h"
#include "kelvra_misc.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_threads.h"

namespace {

constexpr int32_t KIND_COUNT_UNINITIALIZED = 16;
constexpr int32_t CREATIONS_LIMIT = 2147483647;
constexpr int32_t MESSAGE_SIZE = 128;

constexpr const char* KIND_NAMES[RESOURCE_KIND_COUNT] = {
    "<UNUSED>", "Java heap memory", "memory",  "executable memory", "signal",
    "semaphore", "file",            "dir",     "pipe",              "socket",
    "wakeuphandle", "graphics",     "surface", "thread",            "<UNUSED>",
};

struct KindRecord {
  std::atomic<ResourceEntry*> head;   // every entry of the kind, newest first
  ResourceEntry* freeHead;            // guarded by the registry mutex
  std::atomic<int32_t> creations;
  int32_t reportFound;
  int32_t reportMalloced;
};

struct Registry {
  std::atomic<int32_t> state;
  int32_t kindCount;
  KindRecord kinds[RESOURCE_KIND_COUNT];
  pthread_mutex_t mutex;
};

Registry registry = {};

ResourceReleaseFunction loadRelease(ResourceEntry* e) {
  return std::atomic_ref<ResourceReleaseFunction>(e->release).load(std::memory_order_acquire);
}

bool casRelease(ResourceEntry* e, ResourceReleaseFunction expected, ResourceReleaseFunction next) {
  return std::atomic_ref<ResourceReleaseFunction>(e->release)
      .compare_exchange_strong(expected, next, std::memory_order_acq_rel);
}

void checkKind(int32_t kind) {
  if (kind < 0 || kind >= RESOURCE_KIND_COUNT) kelvra_haltUnhandledCase();
}

void lockRegistry() {
  if (pthread_mutex_lock(&registry.mutex) != 0) {
    kelvra_halt("INTERNAL ERROR: ", "could not lock semaphore");
  }
}

void unlockRegistry() { pthread_mutex_unlock(&registry.mutex); }

// The handle as the signed decimal the messages print.
void handleText(int64_t handle, char* text, size_t size) {
  snprintf(text, size, "%" PRId64, handle);
}

// Registration shared by the Basic and InVM variants. With a context the caller is in the VM and
// leaves it around malloc and around an immediate release.
int32_t addEntry(ThreadContext* ctx, int64_t handle, int32_t kind, ResourceReleaseFunction release,
                 int64_t data, const char* file, int32_t line) {
  checkKind(kind);
  if (release == nullptr) {
    kelvra_halt("INTERNAL ERROR: ", "resource of type '%s' registered without release function",
                KIND_NAMES[kind]);
  }
  KindRecord* k = &registry.kinds[kind];
  if (ctx != nullptr) {
    int32_t expected = RESOURCES_INITIALIZED;
    if (!registry.state.compare_exchange_strong(expected, RESOURCES_VMRUNNING) &&
        expected != RESOURCES_VMRUNNING) {
      kelvra_halt("INTERNAL ERROR: ",
                  "resources management must be in state INITIALIZED or VMRUNNING");
    }
  }
  lockRegistry();
  ResourceEntry* e = k->freeHead;
  if (e != nullptr) k->freeHead = e->freeNext;
  unlockRegistry();

  if (e != nullptr) {
    // A recycled entry keeps its place on the kind list; it is invisible to lookups until the
    // release function is published.
    e->freeNext = nullptr;
    e->handle = handle;
    e->data = data;
    e->file = file;
    e->line = line;
    if (!casRelease(e, nullptr, release)) {
      kelvra_halt("INTERNAL ERROR: ", "recycled resource entry was live");
    }
  } else {
    if (ctx != nullptr) kelvraMisc_leaveVM(ctx);
    e = static_cast<ResourceEntry*>(malloc(sizeof(ResourceEntry)));
    if (ctx != nullptr) kelvraMisc_enterVM(ctx);
    if (e == nullptr) {
      if (ctx != nullptr) kelvraMisc_leaveVM(ctx);
      release(handle, data);
      if (ctx != nullptr) kelvraMisc_enterVM(ctx);
      kelvraOS_setLastError(12, "could not allocate resource structure");
      return 0;
    }
    // A new entry is complete before it becomes reachable from the kind list.
    e->inHeap = 0;
    e->freeNext = nullptr;
    e->handle = handle;
    e->release = release;
    e->data = data;
    e->file = file;
    e->line = line;
    ResourceEntry* head = k->head.load(std::memory_order_relaxed);
    do {
      e->kindNext = head;
    } while (!k->head.compare_exchange_weak(head, e, std::memory_order_release,
                                            std::memory_order_relaxed));
  }
  int32_t count = k->creations.load(std::memory_order_relaxed);
  while (count < CREATIONS_LIMIT &&
         !k->creations.compare_exchange_weak(count, count + 1, std::memory_order_relaxed)) {
  }
  return 1;
}

// Finds and claims the live entry of (handle, kind); null when there is none or another thread
// claimed it first (*found tells which). *release receives the claimed release function.
ResourceEntry* claimEntry(int64_t handle, int32_t kind, bool* found,
                          ResourceReleaseFunction* claimedRelease) {
  *found = false;
  ResourceEntry* claimed = nullptr;
  lockRegistry();
  for (ResourceEntry* e = registry.kinds[kind].head.load(std::memory_order_acquire); e != nullptr;
       e = e->kindNext) {
    ResourceReleaseFunction release = loadRelease(e);
    if (release != nullptr && e->handle == handle) {
      *found = true;
      if (casRelease(e, release, nullptr)) {
        claimed = e;
        *claimedRelease = release;
      }
      break;
    }
  }
  unlockRegistry();
  return claimed;
}

int64_t removeEntry(int64_t handle, int32_t kind) {
  checkKind(kind);
  bool found;
  ResourceReleaseFunction release = nullptr;
  ResourceEntry* e = claimEntry(handle, kind, &found, &release);
  if (e == nullptr) {
    if (found) return 0;   // another thread released it first
    char number[24];
    char message[MESSAGE_SIZE];
    handleText(handle, number, sizeof number);
    snprintf(message, sizeof message, "Resource %s of type '%s' not allocated or already freed",
             number, KIND_NAMES[kind]);
    if (kind == RESOURCE_FILE || kind == RESOURCE_DIR || kind == RESOURCE_SOCKET) {
      kelvraOS_setLastError(9, message);
      return 0;
    }
    kelvra_halt("INTERNAL ERROR: ", "%s", message);
  }
  int64_t result = release(e->handle, e->data);
  lockRegistry();
  e->freeNext = registry.kinds[kind].freeHead;
  registry.kinds[kind].freeHead = e;
  unlockRegistry();
  return result;
}

void printEntry(const char* format, int32_t kind, ResourceEntry* e) {
  char number[24];
  handleText(e->data, number, sizeof number);
  kelvraOS_stderrPrintf(format, KIND_NAMES[kind], number, e->file != nullptr ? e->file : "",
                        static_cast<long>(e->line));
}

}  // namespace

const char* kelvraResources_kindName(int32_t kind) {
  return kind >= 0 && kind < RESOURCE_KIND_COUNT ? KIND_NAMES[kind] : "<UNUSED>";
}

// ---- registration -------------------------------------------------------------------------------

int32_t kelvraResources_addBasic(int64_t handle, int32_t kind, ResourceReleaseFunction release,
                                 int64_t data, const char* file, int32_t line) {
  return addEntry(nullptr, handle, kind, release, data, file, line);
}

int32_t kelvraResources_addInVM(ThreadContext* ctx, int64_t handle, int32_t kind,
                                ResourceReleaseFunction release, int64_t data, const char* file,
                                int32_t line) {
  return addEntry(ctx, handle, kind, release, data, file, line);
}

int32_t kelvraResources_add(ThreadContext* ctx, int64_t handle, int32_t kind,
                            ResourceReleaseFunction release, int64_t data, const char* file,
                            int32_t line) {
  kelvraMisc_enterVM(ctx);
  int32_t r = kelvraResources_addInVM(ctx, handle, kind, release, data, file, line);
  kelvraMisc_leaveVM(ctx);
  return r;
}

// ---- release ------------------------------------------------------------------------------------

int64_t kelvraResources_removeBasic(int64_t handle, int32_t kind) {
  return removeEntry(handle, kind);
}

int64_t kelvraResources_remove(ThreadContext*, int64_t handle, int32_t kind) {
  return removeEntry(handle, kind);
}

int64_t kelvraResources_removeInVM(ThreadContext* ctx, int64_t handle, int32_t kind) {
  kelvraMisc_leaveVM(ctx);
  int64_t r = removeEntry(handle, kind);
  kelvraMisc_enterVM(ctx);
  return r;
}

// ---- queries ------------------------------------------------------------------------------------

int64_t kelvraResources_getData(int64_t handle, int32_t kind) {
  checkKind(kind);
  int64_t data = 0;
  lockRegistry();
  for (ResourceEntry* e = registry.kinds[kind].head.load(std::memory_order_acquire); e != nullptr;
       e = e->kindNext) {
    if (loadRelease(e) != nullptr && e->handle == handle) {
      data = e->data;
      break;
    }
  }
  unlockRegistry();
  return data;
}

void kelvraResources_forEach(int32_t kind, ResourceVisitor visitor) {
  checkKind(kind);
  for (ResourceEntry* e = registry.kinds[kind].head.load(std::memory_order_acquire); e != nullptr;
       e = e->kindNext) {
    ResourceReleaseFunction release = loadRelease(e);
    if (release != nullptr) visitor(e->handle, e->data, release);
  }
}

int32_t kelvraResources_creationCount(int32_t kind) {
  checkKind(kind);
  return registry.kinds[kind].creations.load(std::memory_order_relaxed);
}

int32_t kelvraResources_state() { return registry.state.load(); }

// ---- life cycle ---------------------------------------------------------------------------------

void kelvraResources_init() {
  registry.kindCount = KIND_COUNT_UNINITIALIZED;
  for (KindRecord& k : registry.kinds) {
    k.head.store(nullptr);
    k.freeHead = nullptr;
    k.creations.store(0);
    k.reportFound = 0;
    k.reportMalloced = 0;
  }
  if (!kelvraOS_mutexInit(&registry.mutex)) {
    kelvra_halt("INTERNAL ERROR: ", "could not create semaphore");
  }
  registry.kindCount = RESOURCE_KIND_COUNT;
  int32_t expected = RESOURCES_UNINITIALIZED;
  if (!registry.state.compare_exchange_strong(expected, RESOURCES_INITIALIZED)) {
    kelvra_halt("INTERNAL ERROR: ", "resources already initialized");
  }
}

void kelvraResources_report(int32_t firstKind) {
  char buffer[80];
  char* show = kelvra_getEnvironmentVariableBasic("KELVRA_SHOW_RESOURCES", buffer, sizeof buffer);
  bool showResources = show != nullptr;
  kelvra_freeEnvironmentVariableBasic(show, buffer);

  if (registry.state.load() != RESOURCES_DONE) {
    int32_t expected = RESOURCES_INITIALIZED;
    registry.state.compare_exchange_strong(expected, RESOURCES_VMRUNNING);
    expected = RESOURCES_VMRUNNING;
    registry.state.compare_exchange_strong(expected, RESOURCES_VMSTOPPED);
    expected = RESOURCES_VMSTOPPED;
    if (!registry.state.compare_exchange_strong(expected, RESOURCES_DONE)) {
      kelvra_halt("INTERNAL ERROR: ",
                  "resources management must be in state INITIALIZED, VMRUNNING, or VMSTOPPED");
    }
  }
  if (firstKind < 0) firstKind = 0;
  for (int32_t kind = registry.kindCount - 1; kind >= firstKind; --kind) {
    KindRecord* k = &registry.kinds[kind];
    k->reportFound = 0;
    k->reportMalloced = 0;
    for (;;) {
      // Detach the whole list under the mutex, so that no remover is walking it when its entries
      // are freed; entries registered meanwhile are taken on the next round.
      lockRegistry();
      ResourceEntry* e = k->head.exchange(nullptr, std::memory_order_acq_rel);
      k->freeHead = nullptr;
      unlockRegistry();
      if (e == nullptr) break;
      while (e != nullptr) {
        ResourceEntry* next = e->kindNext;
        k->reportFound++;
        if (e->inHeap == 0) k->reportMalloced++;
        ResourceReleaseFunction release = loadRelease(e);
        if (release != nullptr && casRelease(e, release, nullptr)) {
          release(e->handle, e->data);
          if (kind != RESOURCE_HEAP_MEMORY && showResources) {
            printEntry("*** warning: Resource not explictly freed by the application: type '%s' "
                       "data '%s' allocated at %s:%ld\n",
                       kind, e);
          }
        }
        if (e->inHeap == 0) free(e);
        e = next;
      }
    }
    int32_t creations = k->creations.load(std::memory_order_relaxed);
    if (showResources && creations > 0) {
      kelvraOS_stderrPrintf("%9ld creations of resource (len %5ld, malloced %5ld) '%s'\n",
                            static_cast<long>(creations), static_cast<long>(k->reportFound),
                            static_cast<long>(k->reportMalloced), KIND_NAMES[kind]);
    }
    registry.kindCount = kind;
  }
}

void kelvraResources_done() {
  kelvraResources_report(0);
  if (registry.state.load() != RESOURCES_UNINITIALIZED) {
    kelvraOS_mutexDestroy(&registry.mutex);
  }
  registry.state.store(RESOURCES_UNINITIALIZED);
  registry.kindCount = KIND_COUNT_UNINITIALIZED;
}

void kelvraResources_dump() {
  int32_t top = registry.kindCount < RESOURCE_KIND_COUNT ? registry.kindCount : RESOURCE_KIND_COUNT;
  for (int32_t kind = top - 1; kind >= 0; --kind) {
    if (kind == RESOURCE_HEAP_MEMORY) continue;
    for (ResourceEntry* e = registry.kinds[kind].head.load(std::memory_order_acquire);
         e != nullptr; e = e->kindNext) {
      if (loadRelease(e) != nullptr) {
        printEntry("Resource: type '%s'  data '%s' allocated at %s:%ld\n", kind, e);
      }
    }
  }
}

// ---- release functions --------------------------------------------------------------------------

int64_t kelvraResources_releaseFile(int64_t descriptor, int64_t) {
  return kelvraOS_fileClose(static_cast<int32_t>(descriptor)) ? 1 : 0;
}

int64_t kelvraResources_releaseDir(int64_t stream, int64_t) {
  kelvraOS_closeDir(reinterpret_cast<DIR*>(static_cast<intptr_t>(stream)));
  return 1;
}

int64_t kelvraResources_releaseMemory(int64_t address, int64_t) {
  free(reinterpret_cast<void*>(static_cast<intptr_t>(address)));
  return 0;
}

int64_t kelvraResources_releaseExecutableMemory(int64_t address, int64_t length) {
  return kelvraOS_freeExecutable(reinterpret_cast<void*>(static_cast<intptr_t>(address)),
                                 static_cast<int32_t>(length));
}

// ---- tracked allocation -------------------------------------------------------------------------

namespace {

int64_t addressOf(void* p) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(p)); }

int64_t warnNullFree() {
  kelvraOS_stderrPrintf("*** warning: free() called with NULL argument\n");
  return 0;
}

// count × size, or false when the product overflows. A zero element size gives 0 bytes.
bool arraySize(size_t count, size_t size, size_t* product) {
  *product = count * size;
  return size == 0 || *product / size == count;
}

}  // namespace

namespace {
// Registers a block the C allocator gave; null when it could not be registered (then freed).
void* trackBlock(void* p, size_t size, const char* tag, int32_t line) {
  if (p == nullptr) return nullptr;
  if (!kelvraResources_addBasic(addressOf(p), RESOURCE_MEMORY, kelvraResources_releaseMemory,
                                static_cast<int64_t>(size), tag, line)) {
    return nullptr;   // the release function has freed the block
  }
  return p;
}
}  // namespace

void* kelvraResources_mallocBasic(size_t size, const char* tag, int32_t line) {
  return trackBlock(malloc(size), size, tag, line);
}

// calloc, not malloc and memset: a large block comes zeroed from the system and takes memory only
// as its pages are used.
void* kelvraResources_callocBasic(size_t count, size_t size, const char* tag, int32_t line) {
  size_t bytes;
  if (!arraySize(count, size, &bytes)) return nullptr;
  return trackBlock(calloc(1, bytes), bytes, tag, line);
}

void* kelvraResources_reallocBasic(void* old, size_t oldSize, size_t newSize, const char* tag,
                                   int32_t line) {
  void* p = kelvraResources_mallocBasic(newSize, tag, line);
  if (p != nullptr && old != nullptr) {
    memcpy(p, old, oldSize < newSize ? oldSize : newSize);
    kelvraResources_freeBasic(old);
  }
  return p;
}

int64_t kelvraResources_freeBasic(void* p) {
  if (p == nullptr) return warnNullFree();
  return kelvraResources_removeBasic(addressOf(p), RESOURCE_MEMORY);
}

void* kelvraResources_mallocHeapMemory(size_t size, const char* tag, int32_t line) {
  void* p = kelvraOS_malloc(size);
  if (p == nullptr) return nullptr;
  if (!kelvraResources_addBasic(addressOf(p), RESOURCE_HEAP_MEMORY, kelvraResources_releaseMemory,
                                static_cast<int64_t>(size), tag, line)) {
    return nullptr;
  }
  return p;
}

int64_t kelvraResources_freeHeapMemory(void* p) {
  if (p == nullptr) return warnNullFree();
  return kelvraResources_removeBasic(addressOf(p), RESOURCE_HEAP_MEMORY);
}

void* kelvraResources_malloc(ThreadContext* ctx, size_t size, const char* tag, int32_t line) {
  void* p = malloc(size);
  if (p == nullptr) return nullptr;
  if (!kelvraResources_add(ctx, addressOf(p), RESOURCE_MEMORY, kelvraResources_releaseMemory,
                           static_cast<int64_t>(size), tag, line)) {
    return nullptr;
  }
  return p;
}

void* kelvraResources_calloc(ThreadContext* ctx, size_t count, size_t size, const char* tag,
                             int32_t line) {
  size_t bytes;
  if (!arraySize(count, size, &bytes)) return nullptr;
  void* p = kelvraResources_malloc(ctx, bytes, tag, line);
  if (p != nullptr) memset(p, 0, bytes);
  return p;
}

int64_t kelvraResources_free(ThreadContext* ctx, void* p) {
  if (p == nullptr) return warnNullFree();
  return kelvraResources_remove(ctx, addressOf(p), RESOURCE_MEMORY);
}

void* kelvraResources_mallocInVM(ThreadContext* ctx, size_t size, const char* tag, int32_t line) {
  kelvraMisc_leaveVM(ctx);
  void* p = malloc(size);
  kelvraMisc_enterVM(ctx);
  if (p == nullptr) return nullptr;
  if (!kelvraResources_addInVM(ctx, addressOf(p), RESOURCE_MEMORY, kelvraResources_releaseMemory,
                               static_cast<int64_t>(size), tag, line)) {
    return nullptr;
  }
  return p;
}

int64_t kelvraResources_freeInVM(ThreadContext* ctx, void* p) {
  if (p == nullptr) return warnNullFree();
  return kelvraResources_removeInVM(ctx, addressOf(p), RESOURCE_MEMORY);
}

void* kelvraResources_allocExecutable(ThreadContext* ctx, size_t length, const char* file,
                                      int32_t line) {
  void* address = nullptr;
  kelvraMisc_leaveVM(ctx);
  int32_t ok = kelvraOS_allocExecutable(&address, static_cast<int32_t>(length));
  kelvraMisc_enterVM(ctx);
  if (ok != 1) {
    kelvra_halt("INTERNAL ERROR: ", "allocating executable memory failed!");
  }
  if (address == nullptr) return nullptr;
  if (!kelvraResources_addInVM(ctx, addressOf(address), RESOURCE_EXECUTABLE,
                               kelvraResources_releaseExecutableMemory,
                               static_cast<int64_t>(length), file, line)) {
    return nullptr;
  }
  return address;
}

int64_t kelvraResources_freeExecutable(ThreadContext* ctx, void* p) {
  if (p == nullptr) return warnNullFree();
  return kelvraResources_removeInVM(ctx, addressOf(p), RESOURCE_EXECUTABLE);
}
