/*
 * Exercises memory calls against the real system: executable memory under a byte budget, mapping
 * and protection, residency, shared memory, size figures, physical memory and I/O ports. The
 * budget belongs to the process and can be set once, so the test that needs another budget runs in
 * a death-test child, which starts as a new process. Where the real device or permission cannot be
 * used, a test replaces an entry of kelvraOS_seams, and the old one is put back afterwards.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kelvra_os.h"

namespace {

const size_t kPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));

}  // namespace

// The budget is process-wide and set once: this file initialises it to 1000 bytes.
TEST(OsExecutableMemory, BudgetOfAThousandBytes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");   // the child starts afresh
  EXPECT_EQ(KelvraGenericMemory_requireMemoryForExecution(0), 0) << "refused before initialisation";
  // A non-null start value shows that the call itself stores null. Result 1 with a null address
  // means that no memory was granted, so callers have to look at both.
  void* address = &address;
  EXPECT_EQ(kelvraOS_allocExecutable(&address, 16), 1);
  EXPECT_EQ(address, nullptr);

  ASSERT_EQ(KelvraGenericMemory_initMemoryForExecution(1000), 1);
  int64_t free = 0;
  EXPECT_EQ(KelvraGenericMemory_getSizeOfFreeMemoryForExecution(&free), 1);
  EXPECT_EQ(free, 1000);
  // The budget can be used to its last byte: 1000 of 1000 is granted, one more is refused, and
  // releasing the 1000 makes the same request succeed again.
  EXPECT_EQ(KelvraGenericMemory_requireMemoryForExecution(1000), 1);
  EXPECT_EQ(KelvraGenericMemory_requireMemoryForExecution(1), 0);
  EXPECT_EQ(KelvraGenericMemory_releaseMemoryForExecution(1000), 1);
  EXPECT_EQ(KelvraGenericMemory_requireMemoryForExecution(1000), 1);
  EXPECT_EQ(KelvraGenericMemory_releaseMemoryForExecution(1000), 1);

  // Beyond the budget: result 1 with no memory; the budget is untouched.
  address = &address;
  EXPECT_EQ(kelvraOS_allocExecutable(&address, 1001), 1);
  EXPECT_EQ(address, nullptr);
  EXPECT_EQ(KelvraGenericMemory_getSizeOfFreeMemoryForExecution(&free), 1);
  EXPECT_EQ(free, 1000);

  // Within it: a writable mapping that becomes executable code.
  ASSERT_EQ(kelvraOS_allocExecutable(&address, 600), 1);
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(KelvraGenericMemory_getSizeOfFreeMemoryForExecution(&free), 1);
  EXPECT_EQ(free, 400);
  const unsigned char code[] = {0xB8, 0x2A, 0x00, 0x00, 0x00, 0xC3};   // mov eax, 42; ret
  kelvraOS_memcpy(address, code, sizeof code);
  EXPECT_EQ(kelvraOS_updateCodeCache(address, sizeof code), 1);
  ASSERT_EQ(kelvraOS_makeExecutable(address, 600), 1);
  int (*function)() = reinterpret_cast<int (*)()>(address);
  EXPECT_EQ(function(), 42);
  EXPECT_EQ(kelvraOS_freeExecutable(address, 600), 1);
  EXPECT_EQ(KelvraGenericMemory_getSizeOfFreeMemoryForExecution(&free), 1);
  EXPECT_EQ(free, 1000);
  // An address that is not a multiple of the page size cannot be unmapped, so this call fails
  // without touching any mapping.
  EXPECT_EQ(kelvraOS_freeExecutable(reinterpret_cast<void*>(kPage + 1), 10), 0);
  EXPECT_EQ(KelvraGenericMemory_getSizeOfFreeMemoryForExecution(&free), 1);
  EXPECT_EQ(free, 1000) << "a failed unmapping gives nothing back";

  // The child runs this test again from its top, so its budget is already set to 1000 when it
  // reaches this second initialisation and dies there.
  EXPECT_DEATH(KelvraGenericMemory_initMemoryForExecution(5),
               "INTERNAL ERROR: memory for JIT compiled code is already initialized!");
}

// A death-test child re-runs the program from its start (threadsafe style), so its budget is
// still uninitialised and can be made unlimited there.
TEST(OsExecutableMemory, UnlimitedBudgetInAFreshProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");   // the child starts afresh
  // Each step has its own exit code, so a failed expectation tells which step went wrong.
  auto unlimited = [] {
    if (KelvraGenericMemory_initMemoryForExecution(-1) != 1) _exit(1);
    // With no limit there is no figure to report: the call succeeds but leaves the 1234 as it was.
    int64_t value = 1234;
    if (KelvraGenericMemory_getSizeOfFreeMemoryForExecution(&value) != 1 || value != 1234) _exit(2);
    if (KelvraGenericMemory_requireMemoryForExecution(INT64_MAX) != 1) _exit(3);
    if (KelvraGenericMemory_releaseMemoryForExecution(INT64_MAX) != 1) _exit(4);
    void* address = nullptr;
    if (kelvraOS_allocExecutable(&address, 4096) != 1 || address == nullptr) _exit(5);
    if (kelvraOS_freeExecutable(address, 4096) != 1) _exit(6);
    _exit(0);
  };
  EXPECT_EXIT(unlimited(), testing::ExitedWithCode(0), "");
}

TEST(OsMemory, MapProtectAndAdvise) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");   // the child starts afresh
  // Length 0 is refused by mmap; the wrapper turns MAP_FAILED into null and leaves EINVAL in
  // errno.
  EXPECT_EQ(kelvraOS_mmap(-1, nullptr, 0, 0, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS), nullptr);
  EXPECT_EQ(errno, EINVAL);
  char* block = static_cast<char*>(
      kelvraOS_mmap(-1, nullptr, 2 * kPage, 0, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS));
  ASSERT_NE(block, nullptr);
  block[0] = 1;
  EXPECT_EQ(kelvraOS_adviseWillNeed(block, 2 * kPage), 1);
  EXPECT_EQ(kelvraOS_mprotect(block + kPage, kPage, PROT_NONE), 1);
  // The faulting write happens in the child; the parent goes on with its mapping intact.
  EXPECT_DEATH(block[kPage] = 1, "");
  EXPECT_EQ(kelvraOS_mprotect(block + 1, kPage, PROT_READ), 0) << "unaligned";
  EXPECT_EQ(kelvraOS_munmap(block, 2 * kPage), 1);
  void* copied = kelvraOS_malloc(8);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(kelvraOS_memcpy(copied, "abcdefg", 8), copied);
  EXPECT_STREQ(static_cast<char*>(copied), "abcdefg");
  // The block goes back through plain free, so kelvraOS_malloc has to hand out memory of the C
  // heap.
  free(copied);
}

TEST(OsMemory, Residency) {
  char* block = static_cast<char*>(
      mmap(nullptr, 4 * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(block, MAP_FAILED);
  int32_t resident = -1;
  // Anonymous pages get physical memory on first touch, so a new mapping has none resident.
  EXPECT_EQ(kelvraOS_isResident(block, 4, 4 * kPage, &resident), 1);
  EXPECT_EQ(resident, 0) << "never touched";
  block[0] = 1;
  block[2 * kPage] = 1;
  EXPECT_EQ(kelvraOS_isResident(block, 4, 4 * kPage, &resident), 1);
  // The answer is 1 when the whole range is resident; here pages 0 and 2 were touched, 1 and 3
  // not.
  EXPECT_EQ(resident, 0) << "partly touched";
  EXPECT_EQ(kelvraOS_isResident(block, 1, kPage, &resident), 1);
  EXPECT_EQ(resident, 1);
  block[kPage] = 1;
  block[3 * kPage] = 1;
  EXPECT_EQ(kelvraOS_isResident(block, 4, 4 * kPage, &resident), 1);
  EXPECT_EQ(resident, 1);
  EXPECT_EQ(kelvraOS_isResident(block, 0, 0, &resident), 1);
  EXPECT_EQ(resident, 1) << "no pages";
  // A page count smaller than the range: the vector still covers every page of the range.
  EXPECT_EQ(kelvraOS_isResident(block, 1, 4 * kPage, &resident), 1);
  EXPECT_EQ(resident, 1);
  ASSERT_EQ(munmap(block, 4 * kPage), 0);

  // On an unmapped range mincore fails. The failure is kept in the last-error record with code 5,
  // while errno ends at 0, as it does after kelvraOS_setLastError.
  errno = ENOMEM;
  EXPECT_EQ(kelvraOS_isResident(block, 4, 4 * kPage, &resident), 0) << "unmapped";
  EXPECT_EQ(resident, 0);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 5u);
  EXPECT_STREQ(kelvraOS_getLastErrorMessage(), "mincore failed");
}

TEST(OsMemory, SharedMemoryIsPrivateToItsOwner) {
  int32_t id = -1;
  ASSERT_EQ(kelvraOS_shmCreate(&id, 8192), 1);
  ASSERT_NE(id, -1);
  struct shmid_ds status;
  ASSERT_EQ(shmctl(id, IPC_STAT, &status), 0);
  // Read and write for the owner, nothing for group and others.
  EXPECT_EQ(status.shm_perm.mode & 0777, 0600u);
  EXPECT_EQ(status.shm_segsz, 8192u);
  char* address = static_cast<char*>(kelvraOS_shmAttach(id));
  ASSERT_NE(address, nullptr);
  strcpy(address, "shared");
  char* second = static_cast<char*>(kelvraOS_shmAttach(id));
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second, "shared");
  // Both attachments have to go first: a removed segment lives on until its last detach, and the
  // checks below expect it to be gone.
  shmdt(address);
  shmdt(second);
  EXPECT_EQ(kelvraOS_shmRemove(id), 0);
  EXPECT_EQ(kelvraOS_shmRemove(id), -1);
  EXPECT_EQ(kelvraOS_shmAttach(id), nullptr);
}

namespace {

// Gives the first number of statm, the total size of the process in pages, or -1 when it cannot be
// read.
int64_t statmPages() {
  FILE* file = fopen("/proc/self/statm", "r");
  long long pages = -1;
  if (file != nullptr) {
    if (fscanf(file, "%lld", &pages) != 1) pages = -1;
    fclose(file);
  }
  return pages;
}

}  // namespace

TEST(OsMemory, VirtualSizeEvenWithBlanksInTheProgramName) {
  char savedName[17] = {0};
  prctl(PR_GET_NAME, savedName);
  // The second name holds a ')' and blanks, which would shift the fields for a reader of the
  // process statistics that splits at blanks or stops at the first ')'.
  for (const char* name : {static_cast<const char*>(savedName), "a) b c d e f"}) {
    prctl(PR_SET_NAME, name);
    const int64_t before = statmPages() * static_cast<int64_t>(kPage);
    int64_t size = -1;
    EXPECT_EQ(kelvraOS_virtualSize(&size), 1) << name;
    const int64_t after = statmPages() * static_cast<int64_t>(kPage);
    // The size may change between the readings, so it has to lie between the smaller and the
    // larger one, with 16 MiB of slack on either side.
    EXPECT_GE(size, std::min(before, after) - (16 << 20)) << name;
    EXPECT_LE(size, std::max(before, after) + (16 << 20)) << name;
  }
  prctl(PR_SET_NAME, savedName);
}

TEST(OsMemory, SystemFigures) {
  int64_t totalRam = -1, freeRam = -1, totalSwap = -1, freeSwap = -1;
  EXPECT_EQ(kelvraOS_totalRam(&totalRam), 1);
  EXPECT_EQ(kelvraOS_freeRam(&freeRam), 1);
  EXPECT_EQ(kelvraOS_totalSwap(&totalSwap), 1);
  EXPECT_EQ(kelvraOS_freeSwap(&freeSwap), 1);
  EXPECT_GT(totalRam, int64_t{1} << 24);
  EXPECT_GT(freeRam, 0);
  EXPECT_LE(freeRam, totalRam);
  // Swap may be absent, so zero passes here, while free RAM has to be positive.
  EXPECT_GE(freeSwap, 0);
  EXPECT_LE(freeSwap, totalSwap);
}

// ----- physical memory through a stand-in device -----

namespace {

// Fixture with a temporary two-page file in place of the physical memory device, holding "device"
// at the start of its second page. A test points the seam at the file itself.
class OsPhysicalMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kelvra_os_mem_XXXXXX";
    int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 2 * static_cast<off_t>(kPage)), 0);
    ASSERT_EQ(pwrite(fd, "device", 6, static_cast<off_t>(kPage)), 6);
    close(fd);
    // mkstemp has written the real name over the X characters, so the pattern is now the path.
    device_ = pattern;
    saved_ = kelvraOS_seams.physicalMemoryDevice;
  }
  void TearDown() override {
    // The seam may point into device_, so it is put back before that string is destroyed with the
    // fixture.
    kelvraOS_seams.physicalMemoryDevice = saved_;
    unlink(device_.c_str());
  }
  std::string device_;
  const char* saved_;
};

}  // namespace

TEST_F(OsPhysicalMemory, MapsTheDeviceSharedAtTheOffset) {
  kelvraOS_seams.physicalMemoryDevice = device_.c_str();
  testing::internal::CaptureStderr();
  char* mapped = static_cast<char*>(kelvraOS_mapPhysicalMemory(static_cast<int64_t>(kPage), kPage));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(memcmp(mapped, "device", 6), 0);
  memcpy(mapped, "written", 7);
  munmap(mapped, kPage);
  // Reading the file through a new descriptor shows that the mapping was shared; a private one
  // would have kept the write to itself.
  char back[8] = {0};
  int fd = open(device_.c_str(), O_RDONLY);
  ASSERT_EQ(pread(fd, back, 7, static_cast<off_t>(kPage)), 7);
  close(fd);
  EXPECT_STREQ(back, "written");
}

TEST_F(OsPhysicalMemory, FailuresAreReportedAndGiveNull) {
  // A null device stands for the fixture's file, so opening works and the mapping fails: 5 is not
  // page-aligned and length 0 is invalid. The offset is printed unsigned, so -4096 appears as 2^64
  // - 4096.
  struct Case { const char* device; int64_t offset; int64_t length; const char* message; };
  const Case cases[] = {
      {"/nonexistent/mem", 0, 4096, "Error opening /dev/mem\n"},
      {"/tmp", 0, 4096, "Error opening /dev/mem\n"},   // a directory is refused
      {nullptr, 5, 4096, "Failed to map offset 5 with len 4096"},
      {nullptr, 0, 0, "Failed to map offset 0 with len 0"},
      {nullptr, -4096, 4096, "Failed to map offset 18446744073709547520 with len 4096"},   // all 64 bits
  };
  for (const Case& c : cases) {
    kelvraOS_seams.physicalMemoryDevice = c.device != nullptr ? c.device : device_.c_str();
    testing::internal::CaptureStderr();
    void* mapped = kelvraOS_mapPhysicalMemory(c.offset, c.length);
    if (mapped != nullptr) munmap(mapped, static_cast<size_t>(c.length));
    EXPECT_EQ(mapped, nullptr) << c.message;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
  }
  kelvraOS_seams.physicalMemoryDevice = saved_;
  // The restored path is tried just where no such device exists, so real memory is not mapped
  // here.
  if (access("/dev/mem", F_OK) != 0) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(kelvraOS_mapPhysicalMemory(0, 4096), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error opening /dev/mem\n");
  }
}

// ----- I/O ports: only the refusals can run here -----

TEST(OsIoPorts, RefusedPermissionGivesZero) {
  // Nonzero start values show that a refused read stores 0 in its output.
  uint8_t byte = 0xAB;
  uint16_t word = 0xABCD;
  uint32_t dword = 0xABCDEF01;
  // Ports beyond the 65536 the processor has: ioperm refuses them.
  EXPECT_EQ(KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT8(0x10000, &byte), 0);
  EXPECT_EQ(byte, 0);
  auto saved = kelvraOS_seams.ioperm;
  // Static, so that the lambda can use it without a capture and still convert to a plain function
  // pointer.
  static int calls = 0;
  kelvraOS_seams.ioperm = [](unsigned long, unsigned long, int) {
    ++calls;
    errno = EPERM;
    return -1;
  };
  calls = 0;
  word = 0xABCD;
  dword = 0xABCDEF01;
  EXPECT_EQ(KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT16(0x80, &word), 0);
  EXPECT_EQ(word, 0);
  EXPECT_EQ(KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT32(0x80, &dword), 0);
  EXPECT_EQ(dword, 0u);
  EXPECT_EQ(KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT8(0x80, 1), 0);
  EXPECT_EQ(KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT16(0x80, 1), 0);
  EXPECT_EQ(KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT32(0x80, 1), 0);
  // Two reads and three writes make five calls; a further call to take back a permission that was
  // not granted would raise the count.
  EXPECT_EQ(calls, 5) << "one refused attempt each, no revocation";
  kelvraOS_seams.ioperm = saved;
}
