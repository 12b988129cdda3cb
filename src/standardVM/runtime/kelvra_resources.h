// The resource registry: every OS object the runtime hands to Java code and every long-lived native
// allocation is registered as a ResourceEntry with the function that releases it. Releasing goes
// through the registry, which runs each entry's release function at most once (owner, racing second
// owner or the exit report). Tracked allocation is the registry applied to malloc.
//
// Variants by caller: *Basic* (no VM thread needed), plain (native code of a VM thread, outside the
// VM) and *InVM* (a thread in the VM; it leaves the VM around anything that may block).
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra_types.h"

enum ResourceKind : int32_t {
  RESOURCE_UNUSED = 0,
  RESOURCE_HEAP_MEMORY = 1,   // the VM arena's native memory; leaks are counted, never listed
  RESOURCE_MEMORY = 2,        // tracked malloc blocks; data = size
  RESOURCE_EXECUTABLE = 3,    // code mappings; data = length
  RESOURCE_SIGNAL = 4,
  RESOURCE_SEMAPHORE = 5,
  RESOURCE_FILE = 6,          // descriptors; kelvraResources_releaseFile
  RESOURCE_DIR = 7,           // directory streams; kelvraResources_releaseDir
  RESOURCE_PIPE = 8,
  RESOURCE_SOCKET = 9,        // data = the SocketResource
  RESOURCE_WAKEUPHANDLE = 10,
  RESOURCE_GRAPHICS = 11,
  RESOURCE_SURFACE = 12,
  RESOURCE_THREAD = 13,
  RESOURCE_UNUSED_14 = 14,
  RESOURCE_KIND_COUNT = 15,
};

// Releases a resource: takes the handle and the data word, returns a kind-specific result.
using ResourceReleaseFunction = int64_t (*)(int64_t handle, int64_t data);
// Called by kelvraResources_forEach for every live entry of a kind.
using ResourceVisitor = void (*)(int64_t handle, int64_t data, ResourceReleaseFunction release);

// One registered resource. The kind is the list the entry sits on. `release` is the single word
// that says "live": published by a compare-and-swap from null, claimed by a compare-and-swap to null.
struct ResourceEntry {
  uint32_t inHeap;                    // 0: obtained with malloc
  ResourceEntry* kindNext;            // list of every entry of the kind (live or recycled)
  ResourceEntry* freeNext;            // free list of the kind
  int64_t handle;
  ResourceReleaseFunction release;    // null while free or once the release is claimed
  int64_t data;
  const char* file;                   // source path or module tag, not owned
  int32_t line;
};
static_assert(sizeof(ResourceEntry) == 64, "ResourceEntry layout");
static_assert(offsetof(ResourceEntry, handle) == 24 && offsetof(ResourceEntry, release) == 32 &&
              offsetof(ResourceEntry, line) == 56, "ResourceEntry layout");

// Registry states.
enum ResourceState : int32_t {
  RESOURCES_UNINITIALIZED = 0,
  RESOURCES_INITIALIZED = 1,
  RESOURCES_VMRUNNING = 2,
  RESOURCES_VMSTOPPED = 3,
  RESOURCES_DONE = 4,
};

// The name a report prints for a kind ("memory", "file", ...); "<UNUSED>" outside 1..13.
const char* kelvraResources_kindName(int32_t kind);

// ---- registration: 1 registered, 0 not (the resource has then been released at once) -----------
int32_t kelvraResources_addBasic(int64_t handle, int32_t kind, ResourceReleaseFunction release,
                                 int64_t data, const char* file, int32_t line);
int32_t kelvraResources_add(ThreadContext* ctx, int64_t handle, int32_t kind,
                            ResourceReleaseFunction release, int64_t data, const char* file,
                            int32_t line);
int32_t kelvraResources_addInVM(ThreadContext* ctx, int64_t handle, int32_t kind,
                                ResourceReleaseFunction release, int64_t data, const char* file,
                                int32_t line);

// ---- release: the release function's result, 0 when nothing was released -----------------------
int64_t kelvraResources_removeBasic(int64_t handle, int32_t kind);
int64_t kelvraResources_remove(ThreadContext* ctx, int64_t handle, int32_t kind);
int64_t kelvraResources_removeInVM(ThreadContext* ctx, int64_t handle, int32_t kind);

// ---- queries ------------------------------------------------------------------------------------
int64_t kelvraResources_getData(int64_t handle, int32_t kind);
// Visits the live entries of a kind, newest first, without a lock; the visitor may release entries.
// Not to be run while the report frees the kind's entries.
void kelvraResources_forEach(int32_t kind, ResourceVisitor visitor);
// Creations of a kind so far (saturates at 2147483647).
int32_t kelvraResources_creationCount(int32_t kind);
int32_t kelvraResources_state();

// ---- life cycle ---------------------------------------------------------------------------------
void kelvraResources_init();
void kelvraResources_report(int32_t firstKind);
void kelvraResources_done();
void kelvraResources_dump();

// ---- tracked allocation (null means failure; the tag stands in the entry's file) ----------------
void* kelvraResources_mallocBasic(size_t size, const char* tag, int32_t line);
void* kelvraResources_callocBasic(size_t count, size_t size, const char* tag, int32_t line);
void* kelvraResources_reallocBasic(void* old, size_t oldSize, size_t newSize, const char* tag,
                                   int32_t line);
int64_t kelvraResources_freeBasic(void* p);
void* kelvraResources_mallocHeapMemory(size_t size, const char* tag, int32_t line);
int64_t kelvraResources_freeHeapMemory(void* p);
void* kelvraResources_malloc(ThreadContext* ctx, size_t size, const char* tag, int32_t line);
void* kelvraResources_calloc(ThreadContext* ctx, size_t count, size_t size, const char* tag,
                             int32_t line);
int64_t kelvraResources_free(ThreadContext* ctx, void* p);
void* kelvraResources_mallocInVM(ThreadContext* ctx, size_t size, const char* tag, int32_t line);
int64_t kelvraResources_freeInVM(ThreadContext* ctx, void* p);
void* kelvraResources_allocExecutable(ThreadContext* ctx, size_t length, const char* file,
                                      int32_t line);
int64_t kelvraResources_freeExecutable(ThreadContext* ctx, void* p);

// ---- release functions offered to callers -------------------------------------------------------
int64_t kelvraResources_releaseFile(int64_t descriptor, int64_t data);          // 1 ok, 0 failed
int64_t kelvraResources_releaseDir(int64_t stream, int64_t data);               // 1
int64_t kelvraResources_releaseMemory(int64_t address, int64_t size);           // 0
int64_t kelvraResources_releaseExecutableMemory(int64_t address, int64_t length);
