// The natives of FileDescriptor, FileInputStream and FileOutputStream called as the VM calls them
// (JNIEnv, handles, outside the VM) on a VM with the class library's image: reads and writes on
// pipes and files, end of file, closed streams and bad descriptors, argument checks, opening and
// closing, and a read of a thread whose blocking I/O was interrupted.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "io_util_md.h"
#include "kelvra_jni.h"
#include "kelvra_jvm.h"
#include "kelvra_resources.h"
#include "test_classes_image_fixture.h"

extern "C" {
// Declared by hand because the tests call the natives directly. With C linkage the linker compares
// names only, so the parameter lists must be kept equal to the definitions.
void Java_java_io_FileDescriptor_initIDs(JNIEnv*, jclass);
void Java_java_io_FileInputStream_initIDs(JNIEnv*, jclass);
void Java_java_io_FileOutputStream_initIDs(JNIEnv*, jclass);
void Java_java_io_FileInputStream_open0(JNIEnv*, jobject, jstring);
jint Java_java_io_FileInputStream_read0(JNIEnv*, jobject);
jint Java_java_io_FileInputStream_readBytes(JNIEnv*, jobject, jbyteArray, jint, jint);
jint Java_java_io_FileInputStream_available(JNIEnv*, jobject);
jlong Java_java_io_FileInputStream_skip(JNIEnv*, jobject, jlong);
void Java_java_io_FileInputStream_close0(JNIEnv*, jobject);
void Java_java_io_FileOutputStream_open0(JNIEnv*, jobject, jstring, jboolean);
void Java_java_io_FileOutputStream_write(JNIEnv*, jobject, jint, jboolean);
void Java_java_io_FileOutputStream_writeBytes(JNIEnv*, jobject, jbyteArray, jint, jint, jboolean);
void Java_java_io_FileOutputStream_close0(JNIEnv*, jobject);
}

using namespace classestest;

namespace {


// The test's own thread acts as the VM thread: objects are made and inspected inside the VM,
// natives run in outside(), and a test collects exceptions with pendingClass. Objects are reached
// from C++ through handles and are kept alive with keep().
class StreamNatives : public ::testing::Test {
 protected:
  void SetUp() override {
    signal(SIGPIPE, SIG_IGN);
    // The registry comes first, since the VM's tracked memory and the natives' files and buffers
    // are recorded in it.
    kelvraResources_init();
    kelvraClasses_installPrintConversions();
    v.create(size_t(32) << 20);
    ctx = v.ctx;
    // Natives call back through this table, so it has to be in place before the first of them
    // runs.
    ctx->jniFunctions = init_JNI();
    bootstrapThread(v, valueStack);
    // A fatal assertion in bootstrapThread returns only from that function; without this check
    // SetUp would go on with a thread that is not ready.
    if (HasFatalFailure()) return;
    descriptorClass = load("java/io/FileDescriptor");
    inputClass = load("java/io/FileInputStream");
    outputClass = load("java/io/FileOutputStream");
    // The other natives reach the fd fields through ids stored by these three calls, so they have
    // to run before any stream is used.
    outside([&] {
      Java_java_io_FileDescriptor_initIDs(env(), static_cast<jclass>(handle(descriptorClass)));
      Java_java_io_FileInputStream_initIDs(env(), static_cast<jclass>(handle(inputClass)));
      Java_java_io_FileOutputStream_initIDs(env(), static_cast<jclass>(handle(outputClass)));
    });
    ASSERT_EQ(pendingClass(), "");
    // Looked up a second time for the test itself, which sets and reads the fields directly,
    // without the natives' ids.
    ASSERT_EQ(kelvraClasses_findFieldByCName(ctx, descriptorClass, "fd", "I", &fdField), VM_OK);
    ASSERT_EQ(kelvraClasses_findFieldByCName(ctx, inputClass, "fd", "Ljava/io/FileDescriptor;", &inputFdField), VM_OK);
    ASSERT_EQ(kelvraClasses_findFieldByCName(ctx, outputClass, "fd", "Ljava/io/FileDescriptor;", &outputFdField), VM_OK);
  }
  void TearDown() override {
    v.vm->config.priorityMap = nullptr;   // tracked memory: the registry releases it
    kelvraResources_done();
  }

  JNIEnv* env() { return kelvraJNI_env(ctx); }
  // Natives take handles, not object references; kelvraJNIutil_HandleToIndex is the way back.
  static void* handle(ObjectRef r) { return kelvraJNIutil_IndexToHandle(r); }
  // The collector does not see C++ variables. An object that has to outlive the next allocation
  // must be recorded as a local of the thread, or it may be reclaimed.
  ObjectRef keep(ObjectRef r) {
    kelvraGC_saveLocal(ctx, r);
    return r;
  }
  ObjectRef load(const char* name) {
    ObjectRef cls = 0;
    EXPECT_EQ(kelvraClasses_findBootClass(ctx, name, &cls), VM_OK) << name;
    return keep(cls);
  }
  // Runs native code as the generated entries do: outside the VM, back in afterwards.
  template <typename F>
  void outside(F f) {
    // The state is what tells the VM that the thread runs native code. It has to be back to
    // THREAD_IN_VM before the test touches objects again.
    ctx->state = THREAD_OUTSIDE_VM;
    f();
    ctx->state = THREAD_IN_VM;
  }
  // The field record holds a byte offset while the accessors count words: offset 16 is word 4.
  static int32_t wordOf(ObjectRef field) { return int32_t(kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE)) / 4; }
  // A stream object of the class whose FileDescriptor holds fd.
  jobject stream(ObjectRef cls, ObjectRef streamFdField, int32_t fd) {
    // Kept before the stream is allocated, because that allocation may start a collection and
    // nothing refers to the descriptor yet.
    const ObjectRef descriptor = keep(kelvraInterpreter_allocJavaObject(ctx, descriptorClass));
    *kelvraInterpreter_fieldAddress(descriptor, wordOf(fdField)) = uint32_t(fd);
    const ObjectRef s = keep(kelvraInterpreter_allocJavaObject(ctx, cls));
    // A reference is stored through the collector's setter, unlike the plain number fd above.
    kelvraGC_setObjectRefWord(ctx, s, wordOf(streamFdField), descriptor);
    return static_cast<jobject>(handle(s));
  }
  jobject input(int32_t fd) { return stream(inputClass, inputFdField, fd); }
  jobject output(int32_t fd) { return stream(outputClass, outputFdField, fd); }
  // Follows the stream to its FileDescriptor and reads the number there, so it shows what a native
  // left in the Java object.
  int32_t fdOf(jobject s, ObjectRef streamFdField) {
    const ObjectRef descriptor = ObjectRef(*kelvraInterpreter_fieldAddress(kelvraJNIutil_HandleToIndex(s), wordOf(streamFdField)));
    return int32_t(*kelvraInterpreter_fieldAddress(descriptor, wordOf(fdField)));
  }
  jbyteArray bytes(const std::string& text) {
    const ObjectRef a = keep(kelvraGC_allocArray8(ctx, int32_t(text.size())));
    // Copies by length, so bytes such as 0 and 0xff get through unchanged.
    for (size_t i = 0; i < text.size(); i++) kelvraGC_SetArray8(a, int32_t(i), uint8_t(text[i]));
    return static_cast<jbyteArray>(handle(a));
  }
  // An array of n zero bytes, used as a read buffer or where the content does not matter.
  jbyteArray bytes(size_t n) { return bytes(std::string(n, '\0')); }
  std::string textOf(jbyteArray array, int32_t from, int32_t n) {
    std::string s;
    for (int32_t i = 0; i < n; i++) s.push_back(char(kelvraGC_GetArray8(kelvraJNIutil_HandleToIndex(array), from + i)));
    return s;
  }
  jstring string(const char* text) { return static_cast<jstring>(handle(keep(kelvraMisc_CStringToJavaString(ctx, text)))); }
  // The class of the pending exception ("" for none), its message in *message; clears it.
  std::string pendingClass(std::string* message = nullptr) {
    const ObjectRef e = kelvraExceptions_getPending(ctx);
    if (e == 0) return "";
    // Cleared here, so that each step of a test sees only its own exception. Without one pending,
    // *message keeps its old value.
    kelvraExceptions_setPending(ctx, 0);
    // Word 4 of a throwable is its detail message.
    if (message != nullptr) *message = charsText(kelvraGC_getObjectWord(e, 4));
    return className(ctx, kelvraGC_getObjectWord(e, OBJ_CLASS_WORD));
  }

  ClassesVm v;
  ThreadContext* ctx = nullptr;
  // Handed to bootstrapThread as the thread's value stack, so it must not be resized or freed
  // while the VM is in use.
  std::vector<int32_t> valueStack = std::vector<int32_t>(1024);
  ObjectRef descriptorClass = 0, inputClass = 0, outputClass = 0;
  ObjectRef fdField = 0, inputFdField = 0, outputFdField = 0;
};

struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) close(fd);
  }
  // Gives the reader its end of file. The -1 keeps the destructor from closing the number again.
  void closeWriter() {
    close(fds[1]);
    fds[1] = -1;
  }
};

TEST_F(StreamNatives, BytesWrittenToAPipeAreReadBackThenEndOfFile) {
  Pipe p;
  jobject out = output(p.fds[1]);
  jobject in = input(p.fds[0]);
  // Offset 1 and length 5 select "hello" out of these 7 bytes, so an ignored offset or length
  // would show.
  jbyteArray data = bytes("xhello\xff");
  jbyteArray buffer = bytes(16);
  jint n = 0, single = 0, afterEnd = 0, afterEndSingle = 0, available = 0;
  outside([&] {
    Java_java_io_FileOutputStream_writeBytes(env(), out, data, 1, 5, JNI_FALSE);
    Java_java_io_FileOutputStream_write(env(), out, 0x1ff, JNI_FALSE);   // the low byte only
    // The 5 bytes of "hello" and the single byte 0xff are waiting, 6 in all.
    available = Java_java_io_FileInputStream_available(env(), in);
    // Goes to offset 3 of the buffer and stops after 5 bytes, leaving the 0xff for read0.
    n = Java_java_io_FileInputStream_readBytes(env(), in, buffer, 3, 5);
    // The byte must come back as 255 and not sign-extended, since -1 means end of file.
    single = Java_java_io_FileInputStream_read0(env(), in);
    // While a write end is open, an empty pipe makes the reader wait; end of file comes only once
    // it is closed.
    p.closeWriter();
    afterEnd = Java_java_io_FileInputStream_readBytes(env(), in, buffer, 0, 16);
    afterEndSingle = Java_java_io_FileInputStream_read0(env(), in);
  });
  EXPECT_EQ(pendingClass(), "");
  EXPECT_EQ(available, 6);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(textOf(buffer, 3, 5), "hello");
  EXPECT_EQ(single, 255) << "a byte 0xFF reads as 255";
  EXPECT_EQ(afterEnd, -1);
  EXPECT_EQ(afterEndSingle, -1);
}

TEST_F(StreamNatives, FailuresBecomeTheirExceptions) {
  struct Case {
    const char* what;
    int32_t fd;                 // the stream's descriptor
    bool write;
    jint offset, length;
    bool nullArray;
    const char* exception;
    std::string message;
  };
  const std::string badFd = strerror(EBADF);
  // The array of each case has 8 bytes, so offset 6 with length 4 would end at 10. The bounds and
  // null cases use descriptor 1000 as well, and their exceptions show that the arguments are
  // checked before the descriptor is used.
  const Case cases[] = {
      {"read of a closed stream", -1, false, 0, 4, false, "java/io/IOException", "Stream Closed"},
      {"write of a closed stream", -1, true, 0, 4, false, "java/io/IOException", "Stream Closed"},
      {"read of a bad descriptor", 1000, false, 0, 4, false, "java/io/IOException", badFd},
      {"write to a bad descriptor", 1000, true, 0, 4, false, "java/io/IOException", badFd},
      {"read past the array", 1000, false, 6, 4, false, "java/lang/IndexOutOfBoundsException", ""},
      {"write with a negative length", 1000, true, 0, -1, false, "java/lang/IndexOutOfBoundsException", ""},
      {"read into null", 1000, false, 0, 4, true, "java/lang/NullPointerException", ""},
      {"write of null", 1000, true, 0, 4, true, "java/lang/NullPointerException", ""},
  };
  // If the process had this number open, the bad-descriptor cases would read or write a real file.
  ASSERT_EQ(fcntl(1000, F_GETFD), -1) << "descriptor 1000 must not be open";
  for (const Case& c : cases) {
    jobject s = c.write ? output(c.fd) : input(c.fd);
    jbyteArray array = c.nullArray ? nullptr : bytes(8);
    jint result = 0;
    outside([&] {
      if (c.write) Java_java_io_FileOutputStream_writeBytes(env(), s, array, c.offset, c.length, JNI_FALSE);
      else result = Java_java_io_FileInputStream_readBytes(env(), s, array, c.offset, c.length);
    });
    std::string message;
    EXPECT_EQ(pendingClass(&message), c.exception) << c.what;
    // An empty message in the table means that the text is not compared.
    if (!c.message.empty()) {
      EXPECT_EQ(message, c.message) << c.what;
    }
    // A failed read must also return -1; writeBytes has no result to check.
    if (!c.write) {
      EXPECT_EQ(result, -1) << c.what;
    }
  }
  // A read of nothing returns 0 without looking at the descriptor.
  jint nothing = -5;
  // The stream is closed (-1) and would give "Stream Closed" for any longer read. The start value
  // -5 shows that the 0 comes from the call.
  outside([&] { nothing = Java_java_io_FileInputStream_readBytes(env(), input(-1), bytes(4), 0, 0); });
  EXPECT_EQ(nothing, 0);
  EXPECT_EQ(pendingClass(), "");
}

TEST_F(StreamNatives, FilesOpenWithTheirFlagsAndMissingOnesAreNotFound) {
  char name[] = "/tmp/kelvra_streams_XXXXXX";
  const int made = mkstemp(name);
  ASSERT_GE(made, 0);
  // Only the descriptor is closed. The empty file stays, so the opens below find an existing one.
  close(made);
  const std::string path = name;
  jobject out = output(-1);
  jobject in = input(-1);
  jobject appender = output(-1);
  jbyteArray buffer = bytes(32);
  jint n = 0;
  jlong skipped = 0;
  std::string message;
  outside([&] {
    // The system refuses a regular file's name with a slash at its end, so this open works only
    // because the native strips the slashes.
    Java_java_io_FileOutputStream_open0(env(), out, string((path + "///").c_str()), JNI_FALSE);
    Java_java_io_FileOutputStream_writeBytes(env(), out, bytes("0123456789"), 0, 10, JNI_FALSE);
    Java_java_io_FileOutputStream_close0(env(), out);
    // Opened for appending: "ab" goes behind the ten digits and the file has 12 bytes. Opening it
    // without that flag would have emptied it.
    Java_java_io_FileOutputStream_open0(env(), appender, string(path.c_str()), JNI_TRUE);
    Java_java_io_FileOutputStream_writeBytes(env(), appender, bytes("ab"), 0, 2, JNI_TRUE);
    Java_java_io_FileOutputStream_close0(env(), appender);
    Java_java_io_FileInputStream_open0(env(), in, string(path.c_str()));
    // Skipping 3 of the 12 bytes leaves 9, "3456789ab", which the read returns although 32 were
    // asked for.
    skipped = Java_java_io_FileInputStream_skip(env(), in, 3);
    n = Java_java_io_FileInputStream_readBytes(env(), in, buffer, 0, 32);
    Java_java_io_FileInputStream_close0(env(), in);
    Java_java_io_FileInputStream_close0(env(), in);   // a second close does nothing
  });
  EXPECT_EQ(pendingClass(), "");
  EXPECT_EQ(skipped, 3);
  EXPECT_EQ(n, 9);
  EXPECT_EQ(textOf(buffer, 0, 9), "3456789ab");
  // Closing stores -1 in the FileDescriptor, and by this the second close knows that there is
  // nothing to do.
  EXPECT_EQ(fdOf(in, inputFdField), -1);
  unlink(name);

  jobject missing = input(-1);
  outside([&] { Java_java_io_FileInputStream_open0(env(), missing, string("/nonexistent-kelvra/x")); });
  EXPECT_EQ(pendingClass(&message), "java/io/FileNotFoundException");
  // The message is the path followed by the system's reason in parentheses.
  EXPECT_EQ(message, std::string("/nonexistent-kelvra/x (") + strerror(ENOENT) + ")");
  EXPECT_EQ(fdOf(missing, inputFdField), -1);
  // A read-only open of a directory would succeed on Linux, so the native has to find the
  // directory itself and report EISDIR.
  outside([&] { Java_java_io_FileInputStream_open0(env(), input(-1), string("/tmp")); });
  EXPECT_EQ(pendingClass(&message), "java/io/FileNotFoundException");
  EXPECT_EQ(message, std::string("/tmp (") + strerror(EISDIR) + ")");
  outside([&] { Java_java_io_FileInputStream_open0(env(), input(-1), nullptr); });
  EXPECT_EQ(pendingClass(), "java/lang/NullPointerException");
}

TEST_F(StreamNatives, ClosingAStandardDescriptorPointsItAtDevNull) {
  // Descriptor 2 is the error output of the whole test process, so a copy is needed to put it
  // back.
  const int saved = dup(2);
  ASSERT_GE(saved, 0);
  jobject err = output(2);
  outside([&] { Java_java_io_FileOutputStream_close0(env(), err); });
  // The results are only collected here and checked after descriptor 2 is restored, so that a
  // failure message cannot end up in /dev/null.
  const bool open = fcntl(2, F_GETFD) != -1;
  const ssize_t written = write(2, "x", 1);
  dup2(saved, 2);
  close(saved);
  EXPECT_EQ(pendingClass(), "");
  // The number has to stay taken: if 2 were really closed, the next file opened could get it and
  // receive the process's error output.
  EXPECT_TRUE(open);
  EXPECT_EQ(written, 1) << "writes go to /dev/null";
  EXPECT_EQ(fdOf(err, outputFdField), -1);
}

TEST_F(StreamNatives, ClosingADescriptorTheRegistryDoesNotKnowFailsAndLeavesItOpen) {
  Pipe p;
  // The descriptor comes straight from pipe(), so the registry has no entry for it.
  jobject s = input(p.fds[0]);
  std::string message;
  outside([&] { Java_java_io_FileInputStream_close0(env(), s); });
  EXPECT_EQ(pendingClass(&message), "java/io/IOException");
  EXPECT_NE(message.find("not allocated or already freed"), std::string::npos) << message;
  // The stream counts as closed although the close failed, while the descriptor itself is still
  // open and is left to the Pipe.
  EXPECT_EQ(fdOf(s, inputFdField), -1);
  EXPECT_NE(fcntl(p.fds[0], F_GETFD), -1);
}

TEST_F(StreamNatives, RawDescriptorsCloseThroughTheRegistryWhenTheyAreRegularFiles) {
  char name[] = "/tmp/kelvra_streams_close_XXXXXX";
  // mkstemp opens the file past the registry and JVM_Open then opens the same file through it, so
  // the two descriptors differ only in their registration.
  const int unregistered = mkstemp(name);
  ASSERT_GE(unregistered, 0);
  const jint registered = JVM_Open(name, O_RDONLY, 0);
  ASSERT_GE(registered, 0);
  Pipe p;
  const int pipeReader = p.fds[0];
  // The native is going to close this end, so it is taken away from the Pipe.
  p.fds[0] = -1;
  std::string message;
  outside([&] {
    closeFileDescriptor(env(), registered);
    closeFileDescriptor(env(), pipeReader);
    // -1 stands for no descriptor: nothing is closed and no exception is raised.
    closeFileDescriptor(env(), -1);
  });
  EXPECT_EQ(pendingClass(), "");
  EXPECT_EQ(fcntl(registered, F_GETFD), -1);
  EXPECT_EQ(fcntl(pipeReader, F_GETFD), -1) << "a pipe is closed directly";
  // Run apart from the three calls above, so that the exception can only come from this one.
  outside([&] { closeFileDescriptor(env(), unregistered); });
  EXPECT_EQ(pendingClass(&message), "java/io/IOException");
  EXPECT_NE(message.find("not allocated or already freed"), std::string::npos) << message;
  EXPECT_NE(fcntl(unregistered, F_GETFD), -1) << "a regular file the registry does not know stays open";
  close(unregistered);
  unlink(name);
}

TEST_F(StreamNatives, LongWritesGoOutWholeThroughOneTrackedBuffer) {
  Pipe p;
  constexpr int32_t kSize = 100000;
  std::string data(kSize, 0);
  // The letters repeat every 23 bytes, which does not divide the reader's chunk of 1000, so a lost
  // or doubled chunk shifts the pattern.
  for (int32_t i = 0; i < kSize; i++) data[size_t(i)] = char('a' + i % 23);
  jbyteArray array = bytes(data);
  std::string received;
  std::thread reader([&] {
    char chunk[1000];
    ssize_t n;
    // Small chunks with pauses keep the pipe full, so that the writer has to wait and may have to
    // go on after a partial write.
    while ((n = read(p.fds[0], chunk, sizeof chunk)) > 0) {
      received.append(chunk, size_t(n));
      usleep(100);
    }
  });
  // Counts the creations and not the live blocks, so a buffer that is freed again before the call
  // returns is still seen.
  const int32_t before = kelvraResources_creationCount(RESOURCE_MEMORY);
  outside([&] { Java_java_io_FileOutputStream_writeBytes(env(), output(p.fds[1]), array, 0, kSize, JNI_FALSE); });
  const int32_t after = kelvraResources_creationCount(RESOURCE_MEMORY);
  // Without the closed write end the reader would never see end of file and the join would hang.
  p.closeWriter();
  reader.join();
  EXPECT_EQ(pendingClass(), "");
  EXPECT_EQ(received, data);
  EXPECT_EQ(after - before, 1) << "one buffer of the whole length";
}

TEST_F(StreamNatives, ReadsUpTo8192BytesUseTheStackAndLongerOnesOneTrackedBuffer) {
  Pipe p;
  // 20000 bytes fit into a Linux pipe's default capacity of 65536, so the write returns without a
  // reader. They also cover both reads, 8192 + 8193 = 16385, so neither comes back short.
  const std::string data(20000, 'r');
  ASSERT_EQ(write(p.fds[1], data.data(), data.size()), ssize_t(data.size()));
  jobject in = input(p.fds[0]);
  jbyteArray buffer = bytes(9000);
  struct Case {
    jint length;
    int32_t buffers;
  };
  // The two lengths lie on either side of the limit: 8192 still fits the stack buffer, 8193 needs
  // a block from the registry.
  for (const Case& c : {Case{8192, 0}, Case{8193, 1}}) {
    const int32_t before = kelvraResources_creationCount(RESOURCE_MEMORY);
    jint n = 0;
    outside([&] { n = Java_java_io_FileInputStream_readBytes(env(), in, buffer, 0, c.length); });
    EXPECT_EQ(n, c.length);
    EXPECT_EQ(kelvraResources_creationCount(RESOURCE_MEMORY) - before, c.buffers) << c.length;
    EXPECT_EQ(pendingClass(), "");
  }
}

TEST_F(StreamNatives, ReadOfAThreadWhoseBlockingIoWasInterruptedThrowsTheInterruptionError) {
  Pipe p;
  // With data waiting, a real read would succeed at once, so the failures below can only come from
  // the wake-up request.
  ASSERT_EQ(write(p.fds[1], "data", 4), 4);
  ctx->wakeupRequested = 1;   // as kelvraThreads_wakeupBlocked leaves a woken thread
  jint n = 0, single = 0;
  std::string message;
  outside([&] { n = Java_java_io_FileInputStream_readBytes(env(), input(p.fds[0]), bytes(8), 0, 8); });
  // Takes and clears the first exception, so that the one after read0 is known to be read0's own.
  // The request itself stays set in between.
  const std::string first = pendingClass(&message);
  outside([&] { single = Java_java_io_FileInputStream_read0(env(), input(p.fds[0])); });
  const std::string second = pendingClass();
  ctx->wakeupRequested = 0;
  EXPECT_EQ(n, -1);
  EXPECT_EQ(first, "com/vantri/kelvra/lang/BlockingIoInterruptedError");
  EXPECT_EQ(message, "blocking I/O not allowed or woken up");
  EXPECT_EQ(single, -1);
  EXPECT_EQ(second, "com/vantri/kelvra/lang/BlockingIoInterruptedError");
  // All 4 bytes must still be in the pipe after the two refused reads.
  char left[8];
  EXPECT_EQ(read(p.fds[0], left, sizeof left), 4) << "no read was made";
}

}  // namespace
