// The memory half of the OS layer: mappings, residency, System V shared memory, the budget and
// mappings of executable memory, physical memory, I/O ports and the process's memory figures.
#include <fcntl.h>
#include <sys/io.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kelvra_os.h"
#include "kelvra_print.h"


// Maps and queries memory for the VM and keeps the budget for executable memory. The budget must
// be set up once with KelvraGenericMemory_initMemoryForExecution; after that
// kelvraOS_allocExecutable takes from it before mapping and kelvraOS_freeExecutable gives back
// after unmapping. This mutex guards the remaining amount and is initialised only for a limited
// budget, so the budget functions test for the unlimited case before they lock. The other parts,
// such as port access, shared memory and the memory figures, hold no state of their own and turn
// the results of system calls into a return value and an output pointer.
pthread_mutex_t kelvraGenericMemory_JitMemory_semaphore;

namespace {

inline int32_t ok(bool success) { return success ? 1 : 0; }

constexpr const char* kInternal = "INTERNAL ERROR: ";

// The executable-memory budget. Before initialisation the remaining budget -1 refuses every
// request.
int32_t jitUninitialised = 1;
// Read and changed under the mutex once the budget is set up; it is left at -1 when the budget is
// unlimited.
int64_t jitRemaining = -1;
int32_t jitUnlimited = 0;

// Going on without the lock could corrupt the budget, so a failure halts the process and names the
// calling function.
void lockJit(const char* function) {
  if (pthread_mutex_lock(&kelvraGenericMemory_JitMemory_semaphore) != 0) {
    kelvra_halt(kInternal, "failed to lock kelvraGenericMemory_JitMemory_semaphore in the function %s",
                function);
  }
}

void unlockJit() { pthread_mutex_unlock(&kelvraGenericMemory_JitMemory_semaphore); }

// The acquire load pairs with the release store in the initialisation. It needs no lock, and in
// unlimited mode there is no initialised mutex to take.
bool jitUnlimitedNow() { return __atomic_load_n(&jitUnlimited, __ATOMIC_ACQUIRE) != 0; }

template <typename T> T portIn(uint16_t port);
template <> uint8_t portIn<uint8_t>(uint16_t port) { return inb(port); }
template <> uint16_t portIn<uint16_t>(uint16_t port) { return inw(port); }
template <> uint32_t portIn<uint32_t>(uint16_t port) { return inl(port); }

template <typename T> void portOut(uint16_t port, T value);
// The port functions of the C library take the value first and the port second, the reverse of
// portOut.
template <> void portOut<uint8_t>(uint16_t port, uint8_t value) { outb(value, port); }
template <> void portOut<uint16_t>(uint16_t port, uint16_t value) { outw(value, port); }
template <> void portOut<uint32_t>(uint16_t port, uint32_t value) { outl(value, port); }

// Port permission is switched on around each single access; the access counts as done whatever
// switching it off returns.
template <typename T> int32_t portGet(int64_t port, T* value) {
  *value = 0;
  // The permission covers sizeof(T) consecutive ports, so a 32-bit access at port 0x100 asks for
  // 0x100 to 0x103. ioperm gets the full number; only the access itself narrows it to 16 bits.
  const unsigned long first = static_cast<unsigned long>(port);
  if (kelvraOS_seams.ioperm(first, sizeof(T), 1) != 0) return 0;
  *value = portIn<T>(static_cast<uint16_t>(port));
  kelvraOS_seams.ioperm(first, sizeof(T), 0);
  return 1;
}

template <typename T> int32_t portPut(int64_t port, uint32_t value) {
  const unsigned long first = static_cast<unsigned long>(port);
  if (kelvraOS_seams.ioperm(first, sizeof(T), 1) != 0) return 0;
  // The value arrives as 32 bits and is cut to the port width: 0x1234 written through the 8-bit
  // variant sends 0x34.
  portOut<T>(static_cast<uint16_t>(port), static_cast<T>(value));
  kelvraOS_seams.ioperm(first, sizeof(T), 0);
  return 1;
}

// The kernel states these amounts in units of mem_unit bytes, so a field of 2000 with a unit of
// 4096 means 8192000 bytes. The field argument picks the figure, which lets four functions share
// one call.
int32_t systemFigure(int64_t* bytes, unsigned long (*field)(const struct sysinfo&)) {
  struct sysinfo info;
  if (sysinfo(&info) != 0) return 0;
  *bytes = static_cast<int64_t>(field(info)) * static_cast<int64_t>(info.mem_unit);
  return 1;
}

}  // namespace

// ----- mappings and memory -----

void* kelvraOS_mmap(int32_t fd, void* address, int64_t length, int64_t offset, int32_t protection,
                    int32_t flags) {
  void* mapping = mmap(address, static_cast<size_t>(length), protection, flags, fd, offset);
  // mmap reports failure as MAP_FAILED, which is not null, so it is translated for callers that
  // test for null.
  return mapping == MAP_FAILED ? nullptr : mapping;
}

int32_t kelvraOS_munmap(void* address, int64_t length) {
  return ok(munmap(address, static_cast<size_t>(length)) == 0);
}

int32_t kelvraOS_mprotect(void* address, int64_t length, int32_t protection) {
  return ok(mprotect(address, static_cast<size_t>(length), protection) == 0);
}

int32_t kelvraOS_adviseWillNeed(void* address, int64_t length) {
  // posix_madvise returns the error number itself rather than setting errno, so errno says nothing
  // about a failure here.
  return ok(posix_madvise(address, static_cast<size_t>(length), POSIX_MADV_WILLNEED) == 0);
}

// The residency vector is sized by the pages the range really covers (from the page holding the
// address to the end of the range), so mincore never writes past it whatever page count the
// caller passed.
int32_t kelvraOS_isResident(void* address, int32_t pageCount, int64_t length, int32_t* resident) {
  *resident = 0;
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  // mincore accepts only a page-aligned start, so the address is rounded down. With 4096-byte
  // pages, address 0x1100 and length 0x1000 give start 0x1000, end 0x2100 and therefore 2 pages,
  // although the length alone is one page.
  const uintptr_t start = reinterpret_cast<uintptr_t>(address) & ~(page - 1);
  const uintptr_t end = length > 0 ? reinterpret_cast<uintptr_t>(address) + static_cast<uintptr_t>(length)
                                   : start;
  const size_t pages = (end - start + page - 1) / page;
  // malloc(0) may return null, which would look like a failure, so an empty range still asks for
  // one byte.
  unsigned char* vector = static_cast<unsigned char*>(malloc(pages > 0 ? pages : 1));
  if (vector == nullptr) {
    kelvraOS_setLastError(12, "cannot allocate residency vector");
    return 0;
  }
  if (pages > 0 && mincore(reinterpret_cast<void*>(start), end - start, vector) != 0) {
    free(vector);
    kelvraOS_setLastError(5, "mincore failed");
    return 0;
  }
  // Starts at 1 and one absent page clears it, so a range without pages counts as resident.
  int32_t all = 1;
  for (size_t i = 0; i < pages; ++i) {
    if (vector[i] == 0) all = 0;
  }
  free(vector);
  *resident = all;
  return 1;
}

// Segments are private to the owner (0600): other local users cannot attach to them.
int32_t kelvraOS_shmCreate(int32_t* id, int64_t size) {
  *id = shmget(IPC_PRIVATE, static_cast<size_t>(size), IPC_CREAT | 0600);
  return ok(*id != -1);
}

// Returns the result of shmctl: 0 for success and -1 for failure. A segment that is still attached
// lives on until its last user detaches.
int32_t kelvraOS_shmRemove(int32_t id) { return shmctl(id, IPC_RMID, nullptr); }

void* kelvraOS_shmAttach(int32_t id) {
  void* address = shmat(id, nullptr, 0);
  // shmat signals failure with the address -1, which becomes null here.
  return address == reinterpret_cast<void*>(-1) ? nullptr : address;
}

void* kelvraOS_malloc(size_t size) { return malloc(size); }

void* kelvraOS_memcpy(void* destination, const void* source, size_t length) {
  return memcpy(destination, source, length);
}

// The fields are counted from the last ')' of the line, so a program name with blanks or
// parentheses does not shift them.
int32_t kelvraOS_virtualSize(int64_t* bytes) {
  FILE* file = fopen("/proc/self/stat", "re");
  if (file == nullptr) return 0;
  char line[1024];
  size_t length = fread(line, 1, sizeof line - 1, file);
  fclose(file);
  line[length] = 0;
  const char* nameEnd = strrchr(line, ')');
  if (nameEnd == nullptr) return 0;
  // After the name: state (field 3) up to the virtual size (field 23), blank-separated.
  const char* cursor = nameEnd + 1;
  // Twenty passes skip fields 3 to 22 and leave the cursor at the blank before field 23, which
  // strtoull skips by itself.
  for (int field = 3; field < 23; ++field) {
    while (*cursor == ' ') ++cursor;
    while (*cursor != ' ' && *cursor != 0) ++cursor;
  }
  char* numberEnd;
  unsigned long long size = strtoull(cursor, &numberEnd, 10);
  if (numberEnd == cursor) return 0;
  *bytes = static_cast<int64_t>(size);
  return 1;
}

int32_t kelvraOS_totalRam(int64_t* bytes) {
  return systemFigure(bytes, [](const struct sysinfo& i) { return i.totalram; });
}
int32_t kelvraOS_freeRam(int64_t* bytes) {
  return systemFigure(bytes, [](const struct sysinfo& i) { return i.freeram; });
}
int32_t kelvraOS_totalSwap(int64_t* bytes) {
  return systemFigure(bytes, [](const struct sysinfo& i) { return i.totalswap; });
}
int32_t kelvraOS_freeSwap(int64_t* bytes) {
  return systemFigure(bytes, [](const struct sysinfo& i) { return i.freeswap; });
}

// ----- executable memory -----

int32_t KelvraGenericMemory_initMemoryForExecution(int64_t limit) {
  int32_t expected = 1;
  // The exchange from 1 to 0 succeeds for a single caller, so a second initialisation halts even
  // when two threads race for it.
  if (!__atomic_compare_exchange_n(&jitUninitialised, &expected, 0, false, __ATOMIC_ACQ_REL,
                                   __ATOMIC_ACQUIRE)) {
    kelvra_halt(kInternal, "memory for JIT compiled code is already initialized");
  }
  // The limit -1 means no budget at all: the mutex stays uninitialised and the amount is not
  // tracked.
  if (limit == -1) {
    __atomic_store_n(&jitUnlimited, 1, __ATOMIC_RELEASE);
    return 1;
  }
  if (!kelvraOS_mutexInit(&kelvraGenericMemory_JitMemory_semaphore)) return 0;
  jitRemaining = limit;
  __atomic_store_n(&jitUnlimited, 0, __ATOMIC_RELEASE);
  return 1;
}

// Tests and subtracts under one lock, so two threads cannot both be granted the same bytes. With
// 100 left, a request for 60 leaves 40; another for 60 is refused and the 40 stay.
int32_t KelvraGenericMemory_requireMemoryForExecution(int64_t length) {
  if (jitUnlimitedNow()) return 1;
  lockJit("KelvraGenericMemory_requireMemoryForExecution");
  int32_t granted = 0;
  if (jitRemaining >= length) {
    jitRemaining -= length;
    granted = 1;
  }
  unlockJit();
  return granted;
}

// The length must be the one that was granted before, since nothing here checks it against the
// limit.
int32_t KelvraGenericMemory_releaseMemoryForExecution(int64_t length) {
  if (jitUnlimitedNow()) return 1;
  lockJit("KelvraGenericMemory_releaseMemoryForExecution");
  jitRemaining += length;
  unlockJit();
  return 1;
}

int32_t KelvraGenericMemory_getSizeOfFreeMemoryForExecution(int64_t* bytes) {
  if (jitUnlimitedNow()) return 1;
  lockJit("KelvraGenericMemory_getSizeOfFreeMemoryForExecution");
  *bytes = jitRemaining;
  unlockJit();
  return 1;
}

// Running out of budget or of memory returns 1 with *address null; 0 is kept for other mmap
// errors. Callers therefore have to test both. The pages start writable and not executable, and
// kelvraOS_makeExecutable switches them after the code is written.
int32_t kelvraOS_allocExecutable(void** address, int32_t length) {
  *address = nullptr;
  if (!KelvraGenericMemory_requireMemoryForExecution(length)) return 1;
  void* mapping = mmap(nullptr, static_cast<size_t>(length), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) {
    // The release locks and unlocks a mutex, so errno is saved for the test below and for the
    // caller.
    const int error = errno;
    KelvraGenericMemory_releaseMemoryForExecution(length);
    errno = error;
    return ok(error == ENOMEM);
  }
  *address = mapping;
  return 1;
}

int32_t kelvraOS_makeExecutable(void* address, int32_t length) {
  return kelvraOS_mprotect(address, length, PROT_READ | PROT_EXEC);
}

int32_t kelvraOS_freeExecutable(void* address, int32_t length) {
  // The budget is credited only after the pages are really gone; a failed unmap keeps them
  // counted.
  if (munmap(address, static_cast<size_t>(length)) != 0) return 0;
  KelvraGenericMemory_releaseMemoryForExecution(length);
  return 1;
}

// Nothing has to be flushed: x86 processors keep instruction fetch coherent with data writes.
int32_t kelvraOS_updateCodeCache(void* address, int32_t length) { return 1; }

// ----- physical memory and I/O ports -----

void* kelvraOS_mapPhysicalMemory(int64_t offset, int64_t length) {
  int32_t fd;
  if (!kelvraOS_fileOpen(kelvraOS_seams.physicalMemoryDevice, &fd, O_RDWR | O_SYNC, 1, 0)) {
    kelvraOS_stderrPrintf("Error opening /dev/mem\n");
    return nullptr;
  }
  void* mapping = kelvraOS_mmap(fd, nullptr, length, offset, PROT_READ | PROT_WRITE, MAP_SHARED);
  if (mapping == nullptr) {
    kelvraOS_stderrPrintf("Failed to map offset %llu with len %llu", static_cast<unsigned long long>(offset),
                          static_cast<unsigned long long>(length));
  }
  // A mapping stays valid after its descriptor is closed, so the descriptor is closed whether or
  // not the mapping worked.
  if (!kelvraOS_fileClose(fd)) kelvraOS_stderrPrintf("Failed to close file descriptor /dev/mem\n");
  return mapping;
}

int32_t KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT8(int64_t port, uint8_t* value) {
  return portGet(port, value);
}
int32_t KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT16(int64_t port, uint16_t* value) {
  return portGet(port, value);
}
int32_t KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT32(int64_t port, uint32_t* value) {
  return portGet(port, value);
}
int32_t KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT8(int64_t port, uint32_t value) {
  return portPut<uint8_t>(port, value);
}
int32_t KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT16(int64_t port, uint32_t value) {
  return portPut<uint16_t>(port, value);
}
int32_t KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT32(int64_t port, uint32_t value) {
  return portPut<uint32_t>(port, value);
}
