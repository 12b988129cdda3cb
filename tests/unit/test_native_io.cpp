// The jvm.h file, error-text, raw-monitor and print functions, the blocking-call forms of the
// class-library natives (plain without a VM; in a section that another thread breaks with a VM),
// and the io helpers' reads and writes on pipes and temporary files.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <string>

#include "io_util.h"
#include "io_util_md.h"
#include "kelvra_jvm.h"
#include "test_sched_harness.h"

using namespace schedtest;

namespace {

// A temporary file name (the file itself removed again) and its clean-up.
struct TempPath {
  std::string path;
  // mkstemp picks an unused name by creating the file. It is closed and unlinked again, so that
  // the test's own open has to create it, with the flags and the mode under test.
  TempPath() {
    char name[] = "/tmp/kelvra_native_io_XXXXXX";
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    close(fd);
    unlink(name);
    path = name;
  }
  // A test may already have removed the file, as the one with JVM_O_DELETE does; the unlink then
  // fails and its result is ignored.
  ~TempPath() { unlink(path.c_str()); }
};

// Closes whichever ends are still open. A test that closes an end itself must set its entry to -1,
// otherwise the destructor closes that number a second time, and it may belong to another file by
// then.
struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) close(fd);
  }
  int reader() const { return fds[0]; }
  int writer() const { return fds[1]; }
};

// F_GETFD reads only the descriptor's flags, so asking neither moves the file position nor
// consumes pipe data.
bool isOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

class NativeIo : public ::testing::Test {
 protected:
  void SetUp() override {
    processSetUp();
    // With the default action, a write to a pipe without a reader would end the test process
    // instead of returning EPIPE.
    signal(SIGPIPE, SIG_IGN);
    // These tests are about the plain path of the functions. The pointer must be null here, which
    // is why BlockingNatives clears it again in its TearDown.
    ASSERT_EQ(kelvraVM_vm, nullptr);
  }
};

// ---- jvm.h files ------------------------------------------------------------------------------------

TEST_F(NativeIo, OpenedFileIsWrittenReadSeekedTruncatedAndClosedThroughTheRegistry) {
  TempPath temp;
  // Only the difference to this count is checked, so files registered earlier do not matter.
  const int32_t created = kelvraResources_creationCount(RESOURCE_FILE);
  const jint fd = JVM_Open(temp.path.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(kelvraResources_creationCount(RESOURCE_FILE), created + 1);
  char hello[] = "hello";
  EXPECT_EQ(JVM_Write(fd, hello, 5), 5);
  // From position 1 of the 5 bytes written, 4 are left: the count JVM_Available reports and the
  // "ello" that the read returns although 16 were asked for.
  EXPECT_EQ(JVM_Lseek(fd, 1, SEEK_SET), 1);
  jlong available = -1;
  EXPECT_EQ(JVM_Available(fd, &available), 1);
  EXPECT_EQ(available, 4);
  char buffer[16] = {};
  EXPECT_EQ(JVM_Read(fd, buffer, sizeof buffer), 4);
  EXPECT_STREQ(buffer, "ello");
  EXPECT_EQ(JVM_Read(fd, buffer, sizeof buffer), 0) << "end of file";
  // The reads left the position at 5, beyond the new length. Seeking to the end then answers 2,
  // the length after the cut.
  EXPECT_EQ(JVM_SetLength(fd, 2), 0);
  EXPECT_EQ(JVM_Lseek(fd, 0, SEEK_END), 2);
  // Linux's own lseek knows 3 as SEEK_DATA and would move to 0. The position 2 found by the next
  // check shows that the value was not passed on.
  EXPECT_EQ(JVM_Lseek(fd, 0, 3), -1) << "an unknown whence makes no call";
  EXPECT_EQ(JVM_Lseek(fd, 0, SEEK_CUR), 2) << "the position is unchanged";
  EXPECT_EQ(JVM_Sync(fd), 0);
  EXPECT_EQ(JVM_Close(fd), 0);
  EXPECT_FALSE(isOpen(fd));
  // The first close ended the registration, so the second one fails before it can hit a file that
  // has been given the same number since.
  EXPECT_EQ(JVM_Close(fd), -1) << "closed exactly once";
}

TEST_F(NativeIo, CloseRefusesADescriptorItDidNotOpenAndLeavesItOpen) {
  TempPath temp;
  // Opened past JVM_Open, so the registry has no entry for this descriptor.
  const int fd = open(temp.path.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(JVM_Close(fd), -1);
  // 9 is EBADF on Linux, although the descriptor is open: for JVM_Close the registry decides, not
  // the system.
  EXPECT_EQ(kelvraOS_getLastErrorCode(), 9u);
  EXPECT_TRUE(isOpen(fd));
  close(fd);
}

TEST_F(NativeIo, OpenRefusesDirectoriesAndMissingFilesAndDeletesOnRequest) {
  // A plain read-only open of a directory succeeds on Linux, so this refusal is made by JVM_Open
  // itself.
  EXPECT_EQ(JVM_Open("/tmp", O_RDONLY, 0), -1);
  EXPECT_EQ(JVM_Open("/nonexistent-dir/file", O_RDONLY, 0), -1);
  char text[128];
  // Asked right after the second failure, because the text comes from errno, which a later call
  // could change.
  EXPECT_GT(JVM_GetLastErrorString(text, sizeof text), 0);
  EXPECT_STREQ(text, strerror(ENOENT));
  TempPath temp;
  const jint fd = JVM_Open(temp.path.c_str(), O_RDWR | O_CREAT | JVM_O_DELETE, 0600);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(access(temp.path.c_str(), F_OK), -1) << "unlinked right after the open";
  EXPECT_EQ(JVM_Close(fd), 0);
}

TEST_F(NativeIo, WriteOfNothingMakesNoCallAndWriteToAPipeWithoutReaderFails) {
  // A real write to descriptor -1 would return -1, so the 0 shows that the length is looked at
  // first.
  EXPECT_EQ(JVM_Write(-1, nullptr, 0), 0);
  Pipe p;
  // With the only read end closed the write fails at once. The entry becomes -1 so that the
  // destructor leaves it alone.
  close(p.fds[0]);
  p.fds[0] = -1;
  char byte = 'x';
  errno = 0;
  EXPECT_EQ(JVM_Write(p.writer(), &byte, 1), -1);
  EXPECT_EQ(errno, EPIPE);
}

TEST_F(NativeIo, WriteContinuesShortWritesUntilEverythingIsWritten) {
  Pipe p;
  constexpr jint kSize = 200000;   // more than a pipe holds: the reader drains while the writer waits
  std::string data(kSize, 0);
  // The letters repeat every 26 bytes, which does not divide the reader's 4096-byte chunks, so a
  // lost or doubled chunk shifts the pattern and the comparison finds it.
  for (jint i = 0; i < kSize; i++) data[size_t(i)] = char('a' + i % 26);
  std::string received;
  // The reader has to run before the write starts: once the pipe is full, the writer waits until
  // somebody drains it.
  std::thread reader([&] {
    char chunk[4096];
    ssize_t n;
    while ((n = read(p.reader(), chunk, sizeof chunk)) > 0) received.append(chunk, size_t(n));
  });
  EXPECT_EQ(JVM_Write(p.writer(), data.data(), kSize), kSize);
  // The reader's loop ends only at end of file, which needs the write end closed; without this the
  // join would wait forever.
  close(p.fds[1]);
  p.fds[1] = -1;
  reader.join();
  EXPECT_EQ(received, data);
}

TEST_F(NativeIo, LastErrorStringPrefersErrnoThenTheThreadsLastError) {
  struct Case {
    int error;              // errno, or 0 for the LastError below
    const char* lastError;  // nullptr: none set
    int length;
    const char* expected;
  };
  // Copied, because a later strerror call may overwrite the text it returned.
  const std::string badFd = strerror(EBADF);
  const Case cases[] = {
      {EBADF, nullptr, 128, badFd.c_str()},
      {0, "could not allocate resource structure", 128, "could not allocate resource structure"},
      {0, "could not allocate resource structure", 6, "could"},
      {0, "", 128, ""},
      {EBADF, nullptr, 1, ""},
  };
  for (const Case& c : cases) {
    // The last error is set before errno, so that nothing done by this call can disturb the errno
    // under test. A row without a text sets code 0, which stands for no error.
    kelvraOS_setLastError(c.lastError != nullptr ? 12 : 0, c.lastError != nullptr ? c.lastError : "");
    errno = c.error;
    char buffer[128];
    // The filling shows that the terminating zero is written by the call. Length 6 leaves room for
    // "could" and the zero; length 1 only for the zero, with 0 returned.
    std::memset(buffer, '#', sizeof buffer);
    const jint n = JVM_GetLastErrorString(buffer, c.length);
    EXPECT_EQ(n, jint(std::strlen(c.expected))) << c.expected;
    EXPECT_STREQ(buffer, c.expected);
  }
  char untouched = '#';
  errno = EBADF;
  // With length 0 there is no room even for the terminating zero, so the byte must keep its '#'.
  EXPECT_EQ(JVM_GetLastErrorString(&untouched, 0), 0);
  EXPECT_EQ(untouched, '#');
}

TEST_F(NativeIo, PrintFunctionsFormatLikeVsnprintfAndAlwaysWriteToStandardError) {
  char small[8];
  // The result is the untruncated length: "abcdef-12345" has 12 characters, of which 7 and the
  // terminating zero fit into the 8 bytes.
  EXPECT_EQ(jio_snprintf(small, sizeof small, "%s-%d", "abcdef", 12345), 12);
  EXPECT_STREQ(small, "abcdef-");
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  // The stream passed is stdout, yet the text has to turn up in the capture of stderr, and the
  // capture of stdout has to stay empty.
  EXPECT_EQ(jio_fprintf(stdout, "to %s", "stderr"), 9);
  fflush(stderr);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "to stderr");
}

TEST_F(NativeIo, RawMonitorsAreRegisteredMutexes) {
  const int32_t created = kelvraResources_creationCount(RESOURCE_SEMAPHORE);
  void* monitor = JVM_RawMonitorCreate();
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(kelvraResources_creationCount(RESOURCE_SEMAPHORE), created + 1);
  EXPECT_EQ(JVM_RawMonitorEnter(monitor), 0);
  std::atomic<bool> entered{false};
  std::thread other([&] {
    JVM_RawMonitorEnter(monitor);
    entered = true;
    JVM_RawMonitorExit(monitor);
  });
  // Gives the other thread 20 ms to reach the monitor. A slow machine cannot make the check fail
  // wrongly, since the monitor is still held when the flag is read.
  usleep(20000);
  EXPECT_FALSE(entered.load()) << "the holder excludes other threads";
  EXPECT_EQ(JVM_RawMonitorExit(monitor), 0);
  other.join();
  EXPECT_TRUE(entered.load());
  // Destroyed only after the join, when no thread can be inside or waiting. The pointer itself is
  // the registry key, and looking it up must now give 0.
  JVM_RawMonitorDestroy(monitor);
  EXPECT_EQ(kelvraResources_getData(reinterpret_cast<intptr_t>(monitor), RESOURCE_SEMAPHORE), 0);
}

TEST_F(NativeIo, SocketLibraryNeedsNoInitialisationAndPathsStayAsTheyAre) {
  EXPECT_EQ(JVM_InitializeSocketLibrary(), 0);
  char path[] = "a//b/../c/";
  // Compares pointers: the same buffer comes back, and the next check shows that its double slash
  // and ".." were not normalised.
  EXPECT_EQ(JVM_NativePath(path), path);
  EXPECT_STREQ(path, "a//b/../c/");
}

// ---- blocking calls without a VM ----------------------------------------------------------------------

struct CountedCall {
  int calls = 0;
  int failures = 0;     // the first calls that fail
  int error = EINTR;    // ... with this errno
  int64_t value = 7;
  // Has the signature that kelvraCompat_blockingCall expects of its work function. The count goes
  // up before the comparison, so with failures = 2 calls 1 and 2 return -1 and call 3 returns
  // value.
  static int64_t run(void* argument) {
    auto* c = static_cast<CountedCall*>(argument);
    if (++c->calls <= c->failures) {
      errno = c->error;
      return -1;
    }
    return c->value;
  }
};

TEST_F(NativeIo, WithoutAVmEachFormMakesOnePlainCall) {
  CountedCall c;
  // Five failures with the default EINTR: a retry would show as a second call, and the count must
  // stay 1.
  c.failures = 5;
  EXPECT_EQ(kelvraCompat_blockingCall(CountedCall::run, &c, 0), -1);
  EXPECT_EQ(c.calls, 1) << "no retry and no section without a VM";
  EXPECT_TRUE(kelvraCompat_currentThreadNotInterrupted());
  Pipe p;
  char out[] = "abc";
  EXPECT_EQ(handleWrite(p.writer(), out, 3), 3);
  char in[8] = {};
  // The read takes the 3 bytes the pipe has and does not wait for the 8 asked for; nothing is left
  // for handleAvailable afterwards.
  EXPECT_EQ(handleRead(p.reader(), in, sizeof in), 3);
  EXPECT_STREQ(in, "abc");
  jlong available = -1;
  EXPECT_EQ(handleAvailable(p.reader(), &available), 1);
  EXPECT_EQ(available, 0);
}

TEST_F(NativeIo, PlatformErrorTextIsEmptyWithoutErrno) {
  char buffer[64];
  errno = 0;
  EXPECT_EQ(getLastErrorString(buffer, sizeof buffer), 0u);
  // errno is set anew before each call, as neither the call nor strerror promises to leave it
  // unchanged.
  errno = ENOENT;
  EXPECT_EQ(getLastErrorString(buffer, sizeof buffer), std::strlen(strerror(ENOENT)));
  EXPECT_STREQ(buffer, strerror(ENOENT));
  errno = ENOENT;
  EXPECT_EQ(getLastErrorString(buffer, 0), 0u);
}

// ---- blocking calls on VM threads ---------------------------------------------------------------------

// VM threads of the scheduler fixture; the process-wide VM pointer names the fixture's VM meanwhile.
class BlockingNatives : public ::testing::Test {
 protected:
  Fixture f;
  void SetUp() override {
    signal(SIGPIPE, SIG_IGN);
    f.setUp(false, 2);
    // A non-null pointer here is what takes the natives off their plain path, so it is set once
    // the fixture's VM is complete.
    kelvraVM_vm = f.vm;
  }
  void TearDown() override {
    // Cleared before the VM is taken down, so that no native can find a VM that is half gone, and
    // so that later NativeIo tests start without one.
    kelvraVM_vm = nullptr;
    f.tearDown();
  }
  // Runs the native work on VM thread 1 outside the VM, and waits for it.
  void onThread1(const std::function<void(ThreadContext*)>& native) {
    // The work may refer to the caller's locals, because onThread1 returns only after the thread
    // has finished.
    f.startFromOutside(1, 5, [&](ThreadContext* t) { f.outsideVm(t, [&] { native(t); }); });
    ASSERT_TRUE(f.waitFinished(1));
  }
  // Wakes thread 1 from thread 2 once thread 1 sits in a section.
  void wakeThread1() {
    // A set wakeupFunction is the sign that thread 1 is in its section. A wake-up sent earlier
    // would have the section refused at its start instead of broken while it waits.
    ASSERT_TRUE(eventually([&] { return f.ctx(1)->wakeupFunction != nullptr; }));
    f.startFromOutside(2, 5, [&](ThreadContext* u) { f.outsideVm(u, [&] { kelvraThreads_wakeupBlocked(u, f.ctx(1)); }); });
    ASSERT_TRUE(f.waitFinished(2));
  }
};

TEST_F(BlockingNatives, SectionRetriesAfterAnUnrelatedEintrButNotAfterOtherErrors) {
  struct Case {
    int failures, error;
    int64_t result;
    int calls;
  };
  // The first row fails twice with EINTR and gets 7 from its third call. The second returns the -1
  // of its only call, since EBADF is no reason to retry. The third succeeds at once.
  const Case cases[] = {{2, EINTR, 7, 3}, {1, EBADF, -1, 1}, {0, 0, 7, 1}};
  for (const Case& k : cases) {
    CountedCall c;
    c.failures = k.failures;
    c.error = k.error;
    int64_t result = 0;
    // Thread 1 is started afresh for each row, and no row is woken, so an EINTR here is unrelated
    // to a wake-up.
    onThread1([&](ThreadContext*) { result = kelvraCompat_blockingCall(CountedCall::run, &c, 0); });
    EXPECT_EQ(result, k.result);
    EXPECT_EQ(c.calls, k.calls);
  }
}

TEST_F(BlockingNatives, ReadOnASilentPipeIsWokenAndLaterReadsAreRefusedWithoutACall) {
  Pipe p;
  std::atomic<int64_t> first{0}, second{0};
  std::atomic<bool> notInterrupted{true}, retryBefore{false}, retryOtherError{true}, retryAfter{true};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    f.outsideVm(t, [&] {
      // The thread's context serves as its JNIEnv, so the pointer is only cast.
      JNIEnv* env = reinterpret_cast<JNIEnv*>(t);
      // Asked before the first read, and therefore before wakeThread1 can find a section to break.
      retryBefore = kelvraCompat_retryAfterEintr(env, EINTR);
      retryOtherError = kelvraCompat_retryAfterEintr(env, EBADF);
      char byte;
      // Nothing has been written and the write end stays open, so only the wake-up can end this
      // read.
      first = handleRead(p.reader(), &byte, 1);
      notInterrupted = kelvraCompat_currentThreadNotInterrupted();
      retryAfter = kelvraCompat_retryAfterEintr(env, EINTR);
      // Now a byte is there and a real read would return it at once; JVM_IO_INTR from the second
      // read therefore means that no call was made.
      eventually([&] { return write(p.writer(), "z", 1) == 1; });
      second = handleRead(p.reader(), &byte, 1);
    });
  });
  wakeThread1();
  ASSERT_TRUE(f.waitFinished(1));
  EXPECT_EQ(first.load(), JVM_IO_INTR);
  EXPECT_FALSE(notInterrupted.load());
  EXPECT_TRUE(retryBefore.load()) << "EINTR of a thread that was not woken is retried";
  EXPECT_FALSE(retryOtherError.load());
  EXPECT_FALSE(retryAfter.load()) << "a woken thread does not retry";
  EXPECT_EQ(second.load(), JVM_IO_INTR) << "a woken thread's next section is refused";
  char byte = 0;
  EXPECT_EQ(read(p.reader(), &byte, 1), 1) << "the refused read left the byte in the pipe";
  EXPECT_EQ(byte, 'z');
}

TEST_F(BlockingNatives, InterruptibleReadEndsWithTheInterruptionAndMakesNoFurtherCalls) {
  Pipe p;
  std::atomic<jint> first{0}, second{0};
  std::atomic<const char*> error{nullptr};
  f.startFromOutside(1, 5, [&](ThreadContext* t) {
    f.outsideVm(t, [&] {
      JNIEnv* env = reinterpret_cast<JNIEnv*>(t);
      char buffer[4];
      // The second argument chooses the direction: 1 reads, 0 writes.
      first = kelvraCompat_interruptibleReadWrite(env, 1, p.reader(), buffer, sizeof buffer);
      // Taken before the second call, which may set the thread's error again.
      error = t->errorCMessage;
      eventually([&] { return write(p.writer(), "q", 1) == 1; });
      second = kelvraCompat_interruptibleReadWrite(env, 1, p.reader(), buffer, sizeof buffer);
    });
  });
  wakeThread1();
  ASSERT_TRUE(f.waitFinished(1));
  EXPECT_EQ(first.load(), JVM_IO_INTR);
  // This VM has no class library: the interruption is recorded in the thread's error.
  ASSERT_NE(error.load(), nullptr);
  EXPECT_STREQ(error.load(), "blocking I/O not allowed or woken up");
  EXPECT_EQ(second.load(), JVM_IO_INTR);
  char byte = 0;
  EXPECT_EQ(read(p.reader(), &byte, 1), 1);
}

TEST_F(BlockingNatives, InterruptibleWriteAndReadTransferWholeBuffersOnAQuietThread) {
  Pipe p;
  jint written = 0, read = 0;
  char in[16] = {};
  onThread1([&](ThreadContext* t) {
    JNIEnv* env = reinterpret_cast<JNIEnv*>(t);
    char out[] = "0123456789";
    // The array also holds a terminating zero; only the 10 digits are sent. The read then returns
    // these 10 without waiting for 16, and the zeroed buffer terminates them.
    written = kelvraCompat_interruptibleReadWrite(env, 0, p.writer(), out, 10);
    read = kelvraCompat_interruptibleReadWrite(env, 1, p.reader(), in, sizeof in);
  });
  EXPECT_EQ(written, 10);
  EXPECT_EQ(read, 10);
  EXPECT_STREQ(in, "0123456789");
}

TEST_F(BlockingNatives, SetLengthOfAWokenThreadFailsWithoutTruncating) {
  TempPath temp;
  const jint fd = JVM_Open(temp.path.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  char data[] = "abcdef";
  ASSERT_EQ(JVM_Write(fd, data, 6), 6);
  // Woken before its section: the truncation is refused.
  f.startFromOutside(2, 5, [&](ThreadContext* u) { f.outsideVm(u, [&] { kelvraThreads_wakeupBlocked(u, f.ctx(1)); }); });
  // The wake-up has to be complete before thread 1 starts, or the first truncation could still get
  // through.
  ASSERT_TRUE(f.waitFinished(2));
  jint result = 0, handled = 0;
  // Both forms run in the same thread run: the first refusal does not use up the wake-up, so the
  // second is refused too.
  onThread1([&](ThreadContext*) {
    result = JVM_SetLength(fd, 1);
    handled = handleSetLength(fd, 1);
  });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(handled, -1);
  EXPECT_EQ(JVM_Lseek(fd, 0, SEEK_END), 6);
  EXPECT_EQ(JVM_Close(fd), 0);
}

}  // namespace
