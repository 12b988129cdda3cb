// Natives of the NIO file system (sun.nio.fs.UnixNativeDispatcher, LinuxNativeDispatcher and
// UnixCopyFile): thin POSIX calls. Paths arrive as addresses of NUL-terminated byte strings, directory
// and FILE streams as addresses. Failures throw sun.nio.fs.UnixException with the error number; the
// Java side turns it into the NIO exceptions. Calls that may block run in blocking sections; a
// thread woken in a section sees EINTR. Descriptors handed to Java are registered resources, closed
// through the registry.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <jni.h>
#include <mntent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "io_util_md.h"
#include "kelvra_compat.h"
#include "kelvra_jni.h"
#include "kelvra_jvm.h"
#include "kelvra_os.h"
#include "kelvra_resources.h"

namespace {
// Returned by the VM instead of the call's own result, which is why it must differ from -1, the
// failure value of a system call. blocking() turns it into -1 with EINTR, while read, write, dup
// and openat0 pass -2 on to Java with no exception pending.
constexpr int64_t WOKEN = -2;   // kelvraCompat_blockingCall: the VM woke the thread
// The three line numbers go to the registry together with the name "UnixNativeDispatcher", one for
// each native that obtains a descriptor (dup, open0, openat0), so a registration can be told apart
// by its origin.
constexpr int32_t DUP_REGISTRATION_LINE = 334;
constexpr int32_t OPEN_REGISTRATION_LINE = 385;
constexpr int32_t OPENAT_REGISTRATION_LINE = 408;
// Size of the stack buffers for paths and names. readlink0 relies on it being one more than the
// longest result it hands out: a full buffer of 4097 bytes is cut to 4096.
constexpr int32_t PATH_BUFFER = 4097;
// Bits that init() ORs into its result, so each needs a distinct power of two: with both features
// present Java receives 6, with futimesat alone 4.
constexpr jint SUPPORTS_OPENAT = 2;
constexpr jint SUPPORTS_FUTIMES = 4;

using OpenatFunction = int (*)(int, const char*, int, ...);
using FstatatFunction = int (*)(int, const char*, struct stat64*, int);
using UnlinkatFunction = int (*)(int, const char*, int);
using RenameatFunction = int (*)(int, const char*, int, const char*);
using FutimesatFunction = int (*)(int, const char*, const struct timeval*);
using FdopendirFunction = DIR* (*)(int);
using FgetxattrFunction = ssize_t (*)(int, const char*, void*, size_t);
using FsetxattrFunction = int (*)(int, const char*, const void*, size_t, int);
using FremovexattrFunction = int (*)(int, const char*);
using FlistxattrFunction = ssize_t (*)(int, char*, size_t);

// These pointers are filled by the two init natives through dlsym and stay null when the process
// has no such symbol. A native that uses one tests it for null first, because calling through a
// null pointer would crash the VM.
OpenatFunction openatFunction = nullptr;
FstatatFunction fstatatFunction = nullptr;
UnlinkatFunction unlinkatFunction = nullptr;
RenameatFunction renameatFunction = nullptr;
FutimesatFunction futimesatFunction = nullptr;
FdopendirFunction fdopendirFunction = nullptr;
FgetxattrFunction fgetxattrFunction = nullptr;
FsetxattrFunction fsetxattrFunction = nullptr;
FremovexattrFunction fremovexattrFunction = nullptr;
FlistxattrFunction flistxattrFunction = nullptr;

// The replacement of a missing fstatat64: the system call itself.
int fstatatBySyscall(int dirfd, const char* path, struct stat64* st, int flags) {
  // syscall() follows the same convention as the library function, -1 with the reason in errno, so
  // statInto handles this replacement like the real one.
  return int(syscall(SYS_newfstatat, dirfd, path, st, flags));
}

// Fields of UnixFileAttributes, UnixFileStoreAttributes and UnixMountEntry.
struct {
  // Field IDs are looked up once in init() and reused for each stat result. They stay valid only
  // while the Java class remains loaded, and using one before init() has run would pass a null ID
  // to JNI.
  jfieldID mode, ino, dev, rdev, nlink, uid, gid, size;
  jfieldID atimeSec, atimeNsec, mtimeSec, mtimeNsec, ctimeSec, ctimeNsec;
} attrs{};
// Filled in by UnixNativeDispatcher.init and used by statvfs0.
struct {
  jfieldID frsize, blocks, bfree, bavail;
} storeAttrs{};
// Filled in by LinuxNativeDispatcher.init, not by the init that serves the two structs above, so
// getmntent depends on that second init having run.
struct {
  jfieldID name, dir, fstype, opts, dev;
} mountEntry{};

// Turns a Java long back into the pointer it was made from. Nothing is checked here: the caller
// must pass an address that is still live and really refers to a T, and 0 becomes a null pointer.
template <typename T>
T* address(jlong a) {
  return reinterpret_cast<T*>(static_cast<intptr_t>(a));
}

// The registry calls take the VM's thread context rather than the JNIEnv that the natives receive.
inline ThreadContext* contextOf(JNIEnv* env) { return kelvraJNI_context(env); }

// UnixException(errno) pending.
void throwUnixException(JNIEnv* env, int error) {
  // Each early return leaves without throwing UnixException. When GetMethodID or NewObject fails,
  // the exception that JNI itself raised stays pending instead, so the Java caller still sees a
  // failure.
  jclass cls = kelvraCompat_findClass(env, "sun/nio/fs/UnixException");
  if (cls == nullptr) return;
  jmethodID constructor = env->GetMethodID(cls, "<init>", "(I)V");
  if (constructor == nullptr) return;
  jthrowable exception = static_cast<jthrowable>(env->NewObject(cls, constructor, error));
  if (exception != nullptr) env->Throw(exception);
}

// Must follow the failing call directly, since any library call in between may overwrite the error
// code it reads.
void throwLastError(JNIEnv* env) { throwUnixException(env, kelvraCompat_lastErrorCode()); }

// A call in a blocking section, retried after EINTR while the thread is not woken. A woken thread
// gets EINTR as the call's error, so the caller never takes an unfinished call for success.
template <typename Call>
int64_t blocking(Call call) {
  // kelvraCompat_blockingCall takes a plain function and a void pointer, and a capturing lambda
  // cannot become a function pointer. The adapter's static function gets the lambda's address as
  // its argument and calls it from there.
  struct Adapter {
    static int64_t run(void* c) { return (*static_cast<Call*>(c))(); }
  };
  // Cleared so that an error left by an earlier call is not mistaken for one of this call.
  errno = 0;
  // The last argument, -1, is the value that marks a failed call, so a lambda passed to blocking()
  // has to report failure as exactly -1 with errno set.
  const int64_t result = kelvraCompat_blockingCall(Adapter::run, &call, -1);
  if (result == WOKEN) {
    errno = EINTR;
    return -1;
  }
  // Either the call's own non-failing result, such as a byte count, or -1 with errno describing
  // the failure.
  return result;
}

// Runs a call in a blocking section and throws UnixException when it fails (or the thread was woken).
template <typename Call>
void checkedBlocking(JNIEnv* env, Call call) {
  // The result itself is dropped, so this fits calls that only succeed or fail, such as chmod or
  // link.
  if (blocking(call) == -1) throwLastError(env);
}

// A call outside any section; UnixException when it returns -1.
void checked(JNIEnv* env, int result) {
  // The caller has already made the call when this runs, so errno must still belong to it. The
  // natives that use this set errno to 0 just before the call.
  if (result == -1) throwLastError(env);
}

// Copies the bytes without a terminating NUL, so the text need not be terminated and its buffer
// may be released afterwards. Gives null with OutOfMemoryError pending when the array cannot be
// allocated.
jbyteArray bytesOf(JNIEnv* env, const char* text, size_t length) {
  jbyteArray array = env->NewByteArray(jsize(length));
  if (array != nullptr) env->SetByteArrayRegion(array, 0, jsize(length), reinterpret_cast<const jbyte*>(text));
  return array;
}

jbyteArray bytesOf(JNIEnv* env, const char* text) { return bytesOf(env, text, std::strlen(text)); }

// Each setter must match the descriptor used in init(): mode, nlink, uid and gid are Java ints
// ("I"), the rest longs ("J"). A uid above 2147483647 therefore arrives as a negative int with the
// same bits.
void fillAttributes(JNIEnv* env, jobject target, const struct stat64& st) {
  env->SetIntField(target, attrs.mode, jint(st.st_mode));
  env->SetLongField(target, attrs.ino, jlong(st.st_ino));
  env->SetLongField(target, attrs.dev, jlong(st.st_dev));
  env->SetLongField(target, attrs.rdev, jlong(st.st_rdev));
  env->SetIntField(target, attrs.nlink, jint(st.st_nlink));
  env->SetIntField(target, attrs.uid, jint(st.st_uid));
  env->SetIntField(target, attrs.gid, jint(st.st_gid));
  env->SetLongField(target, attrs.size, jlong(st.st_size));
  env->SetLongField(target, attrs.atimeSec, jlong(st.st_atim.tv_sec));
  env->SetLongField(target, attrs.atimeNsec, jlong(st.st_atim.tv_nsec));
  env->SetLongField(target, attrs.mtimeSec, jlong(st.st_mtim.tv_sec));
  env->SetLongField(target, attrs.mtimeNsec, jlong(st.st_mtim.tv_nsec));
  env->SetLongField(target, attrs.ctimeSec, jlong(st.st_ctim.tv_sec));
  env->SetLongField(target, attrs.ctimeNsec, jlong(st.st_ctim.tv_nsec));
}

// A stat-family call into a buffer, then the attributes; UnixException when it failed or was woken.
template <typename Call>
void statInto(JNIEnv* env, jobject target, Call call) {
  // The buffer lives on this stack frame and the Java object is written only after success, so a
  // failed or interrupted call leaves the target's fields as they were.
  struct stat64 st {};
  if (blocking([&]() -> int64_t { return call(&st); }) == -1) {
    throwLastError(env);
    return;
  }
  fillAttributes(env, target, st);
}

// A descriptor a call returned, registered as a file; -1 with UnixException pending when the call
// failed or the registration did.
jint registered(JNIEnv* env, int64_t fd, int32_t line) {
  // Expects -1 for a failed call. A caller whose call can yield WOKEN has to filter out that value
  // first, or the wake-up would be thrown as an error here.
  if (fd < 0) {
    throwLastError(env);
    return -1;
  }
  // Registration is what lets close() find the descriptor later. The resource type given here,
  // RESOURCE_FILE, has to be the one that close() passes when removing it.
  if (!kelvraResources_add(contextOf(env), fd, RESOURCE_FILE, kelvraResources_releaseFile, 0, "UnixNativeDispatcher",
                           line)) {
    throwLastError(env);
    return -1;
  }
  return jint(fd);
}

// One read or write in a section: the count, -2 when the thread was woken, -1 with UnixException pending.
jint transferBytes(JNIEnv* env, jint fd, jlong buffer, jint count, bool reading) {
  // The callback captures nothing, so everything it needs travels in this struct through the void
  // pointer. The struct stays on the stack for the length of the call.
  struct Transfer {
    int fd;
    void* address;
    size_t count;
    bool reading;
  } transfer{fd, address<void>(buffer), size_t(count), reading};
  errno = 0;
  // Uses the VM call directly rather than blocking(), because that would fold a wake-up into EINTR
  // and lose the separate result -2.
  const int64_t n = kelvraCompat_blockingCall(
      [](void* a) -> int64_t {
        const Transfer* t = static_cast<const Transfer*>(a);
        return t->reading ? read(t->fd, t->address, t->count) : write(t->fd, t->address, t->count);
      },
      &transfer, -1);
  // Only -1 throws. A count of 0, which read gives at end of file, and WOKEN are returned to Java
  // as they are.
  if (n == -1) throwLastError(env);
  return jint(n);
}

// RTLD_DEFAULT searches the libraries already loaded into the process, so a symbol that the C
// library lacks gives null here instead of keeping this library from loading.
void* lookup(const char* name) { return dlsym(RTLD_DEFAULT, name); }

// Reached when Java calls a native whose function was not found. Java is expected to look at the
// capability bits from init() first.
void missingFunction(JNIEnv* env) { kelvraCompat_throwByName(env, "java/lang/InternalError", "should not reach here"); }

// Passing a null class through as a null ID lets the init natives list their lookups without
// testing the class after each step.
jfieldID field(JNIEnv* env, jclass cls, const char* name, const char* descriptor) {
  return cls == nullptr ? nullptr : kelvraCompat_getFieldID(env, cls, name, descriptor);
}

// The buffer size a reentrant user or group lookup asks for.
long lookupBufferSize(int which) {
  // sysconf gives -1 when the system states no size, and 1024 bytes are then used as a starting
  // point.
  const long size = sysconf(which);
  return size == -1 ? 1024 : size;
}

// getpwuid_r/getgrgid_r/getpwnam_r/getgrnam_r in a section. `call` makes the lookup with a buffer
// and returns the entry's name (empty or null: none); `use` takes the entry after the section, while
// the buffer still lives. Returns 1 found, 0 not found (errno says why), -1 when the buffer could not
// be had (OutOfMemoryError pending).
template <typename Entry, typename Call, typename Use>
int reentrantLookup(JNIEnv* env, int sizeName, bool growOnRange, Call call, Use use) {
  long size = lookupBufferSize(sizeName);
  for (;;) {
    // Allocated afresh in each round, because a larger size after ERANGE needs a new buffer. Each
    // way out of the round frees it.
    char* buffer = static_cast<char*>(std::malloc(size_t(size)));
    if (buffer == nullptr) {
      kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", "native heap");
      return -1;
    }
    // The entry's strings point into the buffer, so the entry is of no use once the buffer is
    // freed.
    Entry entry{};
    Entry* result = nullptr;
    int error = 0;
    // These functions return the error number instead of -1, so the lambda translates only EINTR
    // into -1, the failure value blockingCall was given. Other errors count as a finished call and
    // are kept in `error`. A result of -1 with `error` still 0 means the thread was woken before a
    // lookup reported anything, and it is recorded as EINTR.
    if (blocking([&]() -> int64_t {
          error = call(&entry, buffer, size_t(size), &result);
          return error == EINTR ? -1 : 0;
        }) == -1 && error == 0)
      error = EINTR;   // woken
    // A null result is the normal sign for "no such entry". An entry with an empty name is treated
    // the same way.
    const char* name = result == nullptr ? nullptr : Entry::nameOf(*result);
    if (name != nullptr && name[0] != 0) {
      // Has to come before the free, since the strings of the entry lie in the buffer.
      use(*result);
      std::free(buffer);
      return 1;
    }
    std::free(buffer);
    // Grows by 1024 bytes a round: from 1024 to 2048, then 3072, until the entry fits. The user
    // lookups pass false, so for them ERANGE ends the search and reaches the caller as the error.
    if (growOnRange && error == ERANGE) {
      size += 1024;
      continue;
    }
    // Set after free(), which could otherwise change errno before the caller reads it. 0 means the
    // lookup worked but found nothing.
    errno = error;
    return 0;
  }
}

// Adds only a static function to passwd, so no data is added and the lookups can cast a User** to
// passwd**. nameOf gives the template one name for a field that differs between the two structs. A
// data member added here would break that cast.
struct User : passwd {
  static const char* nameOf(const passwd& p) { return p.pw_name; }
};
struct Group : group {
  static const char* nameOf(const group& g) { return g.gr_name; }
};
}  // namespace

extern "C" {

// ---- UnixNativeDispatcher ---------------------------------------------------------------------

JNIEXPORT jint JNICALL Java_sun_nio_fs_UnixNativeDispatcher_init(JNIEnv* env, jclass) {
  jclass cls = kelvraCompat_findClass(env, "sun/nio/fs/UnixFileAttributes");
  attrs.mode = field(env, cls, "st_mode", "I");
  attrs.ino = field(env, cls, "st_ino", "J");
  attrs.dev = field(env, cls, "st_dev", "J");
  attrs.rdev = field(env, cls, "st_rdev", "J");
  attrs.nlink = field(env, cls, "st_nlink", "I");
  attrs.uid = field(env, cls, "st_uid", "I");
  attrs.gid = field(env, cls, "st_gid", "I");
  attrs.size = field(env, cls, "st_size", "J");
  attrs.atimeSec = field(env, cls, "st_atime_sec", "J");
  attrs.atimeNsec = field(env, cls, "st_atime_nsec", "J");
  attrs.mtimeSec = field(env, cls, "st_mtime_sec", "J");
  attrs.mtimeNsec = field(env, cls, "st_mtime_nsec", "J");
  attrs.ctimeSec = field(env, cls, "st_ctime_sec", "J");
  attrs.ctimeNsec = field(env, cls, "st_ctime_nsec", "J");
  // Stops before the next group of lookups, since JNI calls must not go on with an exception
  // pending. The value 0 does not matter then, as Java sees the exception.
  if (kelvraCompat_exceptionPending(env)) return 0;
  cls = kelvraCompat_findClass(env, "sun/nio/fs/UnixFileStoreAttributes");
  storeAttrs.frsize = field(env, cls, "f_frsize", "J");
  storeAttrs.blocks = field(env, cls, "f_blocks", "J");
  storeAttrs.bfree = field(env, cls, "f_bfree", "J");
  storeAttrs.bavail = field(env, cls, "f_bavail", "J");
  if (kelvraCompat_exceptionPending(env)) return 0;

  // The lookups yield untyped addresses, so each cast has to match the real signature of the
  // function; the compiler cannot check it.
  openatFunction = reinterpret_cast<OpenatFunction>(lookup("openat64"));
  fstatatFunction = reinterpret_cast<FstatatFunction>(lookup("fstatat64"));
  // With this replacement fstatat is present after init in any case, which is why it is not among
  // the functions tested for SUPPORTS_OPENAT below.
  if (fstatatFunction == nullptr) fstatatFunction = fstatatBySyscall;
  unlinkatFunction = reinterpret_cast<UnlinkatFunction>(lookup("unlinkat"));
  renameatFunction = reinterpret_cast<RenameatFunction>(lookup("renameat"));
  futimesatFunction = reinterpret_cast<FutimesatFunction>(lookup("futimesat"));
  fdopendirFunction = reinterpret_cast<FdopendirFunction>(lookup("fdopendir"));
  // SUPPORTS_OPENAT stands for the whole group: if just renameat were missing, the result would be
  // 4 and Java would not be told of openat at all.
  jint capabilities = 0;
  if (futimesatFunction != nullptr) capabilities |= SUPPORTS_FUTIMES;
  if (openatFunction != nullptr && unlinkatFunction != nullptr && renameatFunction != nullptr &&
      futimesatFunction != nullptr && fdopendirFunction != nullptr)
    capabilities |= SUPPORTS_OPENAT;
  return capabilities;
}

JNIEXPORT jbyteArray JNICALL Java_sun_nio_fs_UnixNativeDispatcher_getcwd(JNIEnv* env, jclass) {
  // getcwd fails with ERANGE rather than cutting the path when it does not fit, so a longer
  // working directory ends in UnixException.
  char buffer[PATH_BUFFER];
  if (getcwd(buffer, sizeof buffer) == nullptr) {
    throwLastError(env);
    return nullptr;
  }
  return bytesOf(env, buffer);
}

JNIEXPORT jbyteArray JNICALL Java_sun_nio_fs_UnixNativeDispatcher_strerror(JNIEnv* env, jclass, jint error) {
  // Error 0 gives an empty array rather than the library's text for "no error".
  if (error == 0) return bytesOf(env, "", 0);
  char buffer[1024];
  // This form of strerror_r returns the text and may leave the buffer untouched, pointing to a
  // constant string instead. The returned pointer is therefore what gets copied.
  const char* text = strerror_r(error, buffer, sizeof buffer);
  return bytesOf(env, text);
}

JNIEXPORT jint JNICALL Java_sun_nio_fs_UnixNativeDispatcher_dup(JNIEnv* env, jclass, jint fd) {
  const int64_t result = kelvraCompat_blockingCall([](void* a) -> int64_t { return dup(*static_cast<jint*>(a)); },
                                                   &fd, -1);
  // Must come before registered(), which would take -2 for a failed call and throw.
  if (result == WOKEN) return jint(WOKEN);
  return registered(env, result, DUP_REGISTRATION_LINE);
}

JNIEXPORT jlong JNICALL Java_sun_nio_fs_UnixNativeDispatcher_fopen0(JNIEnv* env, jclass, jlong path, jlong mode) {
  FILE* stream;
  // fopen64 runs outside a blocking section, so the retry after EINTR is done by hand. errno is
  // cleared in each round so that the decision rests on the latest attempt.
  do {
    errno = 0;
    stream = fopen64(address<const char>(path), address<const char>(mode));
  } while (stream == nullptr && kelvraCompat_retryAfterEintr(env, kelvraCompat_lastErrorCode()));
  if (stream == nullptr) {
    throwLastError(env);
    return 0;
  }
  // The stream now belongs to Java, which holds only its address and has to give it back to fclose
  // once.
  return jlong(reinterpret_cast<intptr_t>(stream));
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_fclose(JNIEnv* env, jclass, jlong stream) {
  errno = 0;
  // An interrupted close is neither reported nor repeated: the stream is gone after fclose
  // whatever it returns, and a second call would use freed memory.
  if (fclose(address<FILE>(stream)) == EOF && errno != EINTR) throwLastError(env);
}

JNIEXPORT jint JNICALL Java_sun_nio_fs_UnixNativeDispatcher_open0(JNIEnv* env, jclass, jlong path, jint flags,
                                                                 jint mode) {
  // Filled in by kelvraOS_fileOpen, which reports success through its return value and the
  // descriptor through this variable.
  int32_t fd = -1;
  errno = 0;
  if (!kelvraOS_fileOpen(address<const char>(path), &fd, flags, 0, mode)) {
    throwLastError(env);
    return -1;
  }
  return registered(env, fd, OPEN_REGISTRATION_LINE);
}

JNIEXPORT jint JNICALL Java_sun_nio_fs_UnixNativeDispatcher_openat0(JNIEnv* env, jclass, jint dfd, jlong path,
                                                                   jint flags, jint mode) {
  if (openatFunction == nullptr) {
    missingFunction(env);
    return -1;
  }
  // Packs the arguments for the captureless callback. O_CLOEXEC is added to whatever flags Java
  // passed, so the descriptor is not inherited by a program started with exec.
  struct Open {
    int dfd;
    const char* path;
    int flags, mode;
  } open{dfd, address<const char>(path), flags | O_CLOEXEC, mode};
  errno = 0;
  const int64_t fd = kelvraCompat_blockingCall(
      [](void* a) -> int64_t {
        Open* o = static_cast<Open*>(a);
        return openatFunction(o->dfd, o->path, o->flags, o->mode);
      },
      &open, -1);
  // Tested before registered() for the same reason as in dup: a wake-up is returned as -2 without
  // an exception.
  if (fd == WOKEN) return jint(WOKEN);
  return registered(env, fd, OPENAT_REGISTRATION_LINE);
}

// Every descriptor these natives hand out is registered, whatever its kind, so all are closed through
// the registry; one that is not registered (given by another part of the library) is closed plainly.
JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_close(JNIEnv* env, jclass, jint fd) {
  // -1 stands for "no descriptor", so closing it does nothing.
  if (fd == -1) return;
  errno = 0;
  // 1 means the registry knew the descriptor and has dealt with it. For any other result the error
  // code decides: EBADF leads to the plain close, anything else to an IOException, not a
  // UnixException as in the other natives here.
  if (kelvraResources_remove(contextOf(env), fd, RESOURCE_FILE) == 1) return;
  if (kelvraCompat_lastErrorCode() == EBADF) {
    closeFileDescriptor(env, fd);
    return;
  }
  kelvraCompat_throwWithLastError(env, "java/io/IOException", "Close failed");
}

JNIEXPORT jint JNICALL Java_sun_nio_fs_UnixNativeDispatcher_read(JNIEnv* env, jclass, jint fd, jlong buffer,
                                                                jint count) {
  return transferBytes(env, fd, buffer, count, true);
}

JNIEXPORT jint JNICALL Java_sun_nio_fs_UnixNativeDispatcher_write(JNIEnv* env, jclass, jint fd, jlong buffer,
                                                                 jint count) {
  return transferBytes(env, fd, buffer, count, false);
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_stat0(JNIEnv* env, jclass, jlong path, jobject target) {
  statInto(env, target, [&](struct stat64* st) { return stat64(address<const char>(path), st); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_lstat0(JNIEnv* env, jclass, jlong path, jobject target) {
  // Unlike stat0 this describes a symbolic link itself, not the file it points to.
  statInto(env, target, [&](struct stat64* st) { return lstat64(address<const char>(path), st); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_fstat(JNIEnv* env, jclass, jint fd, jobject target) {
  statInto(env, target, [&](struct stat64* st) { return fstat64(fd, st); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_fstatat0(JNIEnv* env, jclass, jint dfd, jlong path,
                                                                    jint flags, jobject target) {
  if (fstatatFunction == nullptr) {
    missingFunction(env);
    return;
  }
  // With AT_SYMLINK_NOFOLLOW in flags this acts like lstat; a relative path is resolved against
  // dfd instead of the working directory.
  statInto(env, target, [&](struct stat64* st) { return fstatatFunction(dfd, address<const char>(path), st, flags); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_chmod0(JNIEnv* env, jclass, jlong path, jint mode) {
  checkedBlocking(env, [&]() -> int64_t { return chmod(address<const char>(path), mode_t(mode)); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_fchmod(JNIEnv* env, jclass, jint fd, jint mode) {
  checkedBlocking(env, [&]() -> int64_t { return fchmod(fd, mode_t(mode)); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_chown0(JNIEnv* env, jclass, jlong path, jint uid,
                                                                  jint gid) {
  // Java passes -1 to leave an id alone: uid_t(-1) is the value for which chown keeps the present
  // owner, and the same holds for gid.
  checkedBlocking(env, [&]() -> int64_t { return chown(address<const char>(path), uid_t(uid), gid_t(gid)); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_lchown0(JNIEnv* env, jclass, jlong path, jint uid,
                                                                   jint gid) {
  // Changes the owner of a symbolic link itself, where chown0 follows it.
  checkedBlocking(env, [&]() -> int64_t { return lchown(address<const char>(path), uid_t(uid), gid_t(gid)); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_fchown(JNIEnv* env, jclass, jint fd, jint uid, jint gid) {
  checkedBlocking(env, [&]() -> int64_t { return fchown(fd, uid_t(uid), gid_t(gid)); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_link0(JNIEnv* env, jclass, jlong existing, jlong created) {
  checkedBlocking(env, [&]() -> int64_t { return link(address<const char>(existing), address<const char>(created)); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_access0(JNIEnv* env, jclass, jlong path, jint mode) {
  // Returning without an exception means the access is allowed. A refusal arrives as
  // UnixException, for example with EACCES, or ENOENT when the file does not exist.
  checkedBlocking(env, [&]() -> int64_t { return access(address<const char>(path), mode); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_mknod0(JNIEnv* env, jclass, jlong path, jint mode,
                                                                  jlong device) {
  // The file type bits in mode decide what is created, and device matters only for character and
  // block special files.
  checkedBlocking(env, [&]() -> int64_t { return mknod(address<const char>(path), mode_t(mode), dev_t(device)); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_utimes0(JNIEnv* env, jclass, jlong path, jlong accessTime,
                                                                   jlong modifyTime) {
  // The times come in microseconds since the epoch and are split into seconds and the rest:
  // 1500000 becomes 1 s and 500000 µs. Index 0 is the access time and index 1 the modification
  // time, an order fixed by utimes.
  struct timeval times[2];
  times[0].tv_sec = accessTime / 1000000;
  times[0].tv_usec = accessTime % 1000000;
  times[1].tv_sec = modifyTime / 1000000;
  times[1].tv_usec = modifyTime % 1000000;
  checkedBlocking(env, [&]() -> int64_t { return utimes(address<const char>(path), times); });
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_futimes(JNIEnv* env, jclass, jint fd, jlong accessTime,
                                                                   jlong modifyTime) {
  if (futimesatFunction == nullptr) {
    kelvraCompat_throwByName(env, "java/lang/InternalError", "my_ftimesat_func is NULL");
    return;
  }
  // Split in the same way as in utimes0.
  struct timeval times[2];
  times[0].tv_sec = accessTime / 1000000;
  times[0].tv_usec = accessTime % 1000000;
  times[1].tv_sec = modifyTime / 1000000;
  times[1].tv_usec = modifyTime % 1000000;
  // With a null path futimesat applies the times to the open file fd itself rather than to a name
  // below it.
  checkedBlocking(env, [&]() -> int64_t { return futimesatFunction(fd, nullptr, times); });
}

JNIEXPORT jlong JNICALL Java_sun_nio_fs_UnixNativeDispatcher_opendir0(JNIEnv* env, jclass, jlong path) {
  errno = 0;
  DIR* stream = opendir(address<const char>(path));
  // On failure the null stream is still converted, so the native returns 0 with the exception
  // pending.
  if (stream == nullptr) throwLastError(env);
  return jlong(reinterpret_cast<intptr_t>(stream));
}

JNIEXPORT jlong JNICALL Java_sun_nio_fs_UnixNativeDispatcher_fdopendir(JNIEnv* env, jclass, jint fd) {
  if (fdopendirFunction == nullptr) {
    missingFunction(env);
    return -1;
  }
  errno = 0;
  // On success the stream takes over fd, and closedir then closes the descriptor as well.
  DIR* stream = fdopendirFunction(fd);
  if (stream == nullptr) throwLastError(env);
  return jlong(reinterpret_cast<intptr_t>(stream));
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_closedir(JNIEnv* env, jclass, jlong stream) {
  errno = 0;
  // As in fclose, EINTR is ignored because the stream may not be used again after closedir.
  if (closedir(address<DIR>(stream)) == -1 && errno != EINTR) throwLastError(env);
}

// The next name, or null at the end. A failing read is an error, not the end of the directory.
JNIEXPORT jbyteArray JNICALL Java_sun_nio_fs_UnixNativeDispatcher_readdir(JNIEnv* env, jclass, jlong stream) {
  char name[PATH_BUFFER];
  // The result of kelvraOS_readDir is false both at the end and on an error, and only errno tells
  // them apart. It has to be 0 beforehand, or an old error would turn a normal end into an
  // exception.
  errno = 0;
  if (!kelvraOS_readDir(address<DIR>(stream), name, sizeof name)) {
    if (errno != 0) throwLastError(env);
    return nullptr;
  }
  return bytesOf(env, name);
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_mkdir0(JNIEnv* env, jclass, jlong path, jint mode) {
  errno = 0;
  // The process umask is taken off the mode, so 0777 under a umask of 022 creates the directory
  // with 0755.
  checked(env, mkdir(address<const char>(path), mode_t(mode)));
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_rmdir0(JNIEnv* env, jclass, jlong path) {
  errno = 0;
  // Fails with an exception when the directory is not empty.
  checked(env, rmdir(address<const char>(path)));
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_unlink0(JNIEnv* env, jclass, jlong path) {
  errno = 0;
  checked(env, unlink(address<const char>(path)));
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_rename0(JNIEnv* env, jclass, jlong from, jlong to) {
  errno = 0;
  // An existing target is replaced in one step, without a moment in which the name is absent.
  // Names on different file systems fail with EXDEV.
  checked(env, rename(address<const char>(from), address<const char>(to)));
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_symlink0(JNIEnv* env, jclass, jlong target, jlong link) {
  errno = 0;
  // The target is stored as text and not looked up, so a link to a missing file is created without
  // an error.
  checked(env, symlink(address<const char>(target), address<const char>(link)));
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_unlinkat0(JNIEnv* env, jclass, jint dfd, jlong path,
                                                                     jint flags) {
  if (unlinkatFunction == nullptr) {
    missingFunction(env);
    return;
  }
  errno = 0;
  // flags chooses the kind of removal: 0 acts like unlink, AT_REMOVEDIR like rmdir.
  checked(env, unlinkatFunction(dfd, address<const char>(path), flags));
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_renameat0(JNIEnv* env, jclass, jint fromDfd, jlong from,
                                                                     jint toDfd, jlong to) {
  if (renameatFunction == nullptr) {
    missingFunction(env);
    return;
  }
  errno = 0;
  // Each name has its own directory descriptor, so an entry can move between two open directories
  // even if their paths have changed meanwhile.
  checked(env, renameatFunction(fromDfd, address<const char>(from), toDfd, address<const char>(to)));
}

JNIEXPORT jbyteArray JNICALL Java_sun_nio_fs_UnixNativeDispatcher_readlink0(JNIEnv* env, jclass, jlong path) {
  char target[PATH_BUFFER];
  errno = 0;
  // readlink adds no NUL and cuts a long target silently, so the length comes from n and not from
  // strlen.
  ssize_t n = readlink(address<const char>(path), target, sizeof target);
  if (n == -1) {
    throwLastError(env);
    return nullptr;
  }
  // A completely filled buffer loses its last byte: 4097 becomes 4096. Shorter targets are passed
  // on whole.
  if (n == ssize_t(sizeof target)) n--;
  return bytesOf(env, target, size_t(n));
}

JNIEXPORT jbyteArray JNICALL Java_sun_nio_fs_UnixNativeDispatcher_realpath0(JNIEnv* env, jclass, jlong path) {
  char resolved[PATH_BUFFER];
  errno = 0;
  // Resolves each symbolic link and each "." or "..", so the path has to exist; otherwise ENOENT
  // is thrown.
  if (realpath(address<const char>(path), resolved) == nullptr) {
    throwLastError(env);
    return nullptr;
  }
  return bytesOf(env, resolved);
}

JNIEXPORT void JNICALL Java_sun_nio_fs_UnixNativeDispatcher_statvfs0(JNIEnv* env, jclass, jlong path, jobject target) {
  struct statvfs64 st {};
  if (blocking([&]() -> int64_t { return statvfs64(address<const char>(path), &st); }) == -1) {
    throwLastError(env);
    return;
  }
  // The block counts are in units of f_frsize: with frsize 4096 and bavail 1000, 4096000 bytes are
  // available to ordinary users. bfree also counts the blocks reserved for privileged ones.
  env->SetLongField(target, storeAttrs.frsize, jlong(st.f_frsize));
  env->SetLongField(target, storeAttrs.blocks, jlong(st.f_blocks));
  env->SetLongField(target, storeAttrs.bfree, jlong(st.f_bfree));
  env->SetLongField(target, storeAttrs.bavail, jlong(st.f_bavail));
}

JNIEXPORT jlong JNICALL Java_sun_nio_fs_UnixNativeDispatcher_pathconf0(JNIEnv* env, jclass, jlong path, jint name) {
  // pathconf gives -1 both for an error and for "no limit", and only an error sets errno. Clearing
  // it first keeps the two apart, so an unlimited value returns -1 without an exception.
  errno = 0;
  const long value = pathconf(address<const char>(path), name);
  if (value == -1 && errno != 0) throwLastError(env);
  return value;
}

JNIEXPORT jlong JNICALL Java_sun_nio_fs_UnixNativeDispatcher_fpathconf(JNIEnv* env, jclass, jint fd, jint name) {
  // The same reading of -1 as in pathconf0.
  errno = 0;
  const long value = fpathconf(fd, name);
  if (value == -1 && errno != 0) throwLastError(env);
  return value;
}

JNIEXPORT jbyteArray JNICALL Java_sun_nio_fs_UnixNativeDispatcher_getpwuid(JNIEnv* env, jclass, jint uid) {
  jbyteArray name = nullptr;
  // Passes false for growOnRange, so an entry too large for the first buffer throws UnixException
  // with ERANGE.
  const int found = reentrantLookup<User>(
      env, _SC_GETPW_R_SIZE_MAX, false,
      [uid](User* e, char* b, size_t n, User** r) {
        return getpwuid_r(uid_t(uid), e, b, n, reinterpret_cast<passwd**>(r));
      },
      [&](const passwd& p) { name = bytesOf(env, p.pw_name); });
  // Only result 0 throws. With -1 an OutOfMemoryError is already pending. A lookup that ended
  // without an error but found no user has errno 0 and is reported as ENOENT.
  if (found == 0) throwUnixException(env, errno == 0 ? ENOENT : errno);
  return name;
}

JNIEXPORT jbyteArray JNICALL Java_sun_nio_fs_UnixNativeDispatcher_getgrgid(JNIEnv* env, jclass, jint gid) {
  jbyteArray name = nullptr;
  // Passes true for growOnRange: a group entry carries its member list, which can outgrow the
  // first buffer.
  const int found = reentrantLookup<Group>(
      env, _SC_GETGR_R_SIZE_MAX, true,
      [gid](Group* e, char* b, size_t n, Group** r) {
        return getgrgid_r(gid_t(gid), e, b, n, reinterpret_cast<group**>(r));
      },
      [&](const group& g) { name = bytesOf(env, g.gr_name); });
  if (found == 0) throwUnixException(env, errno == 0 ? ENOENT : errno);
  return name;
}

// -1 when there is no such user or group; UnixException only for a real failure of the lookup.
JNIEXPORT jint JNICALL Java_sun_nio_fs_UnixNativeDispatcher_getpwnam0(JNIEnv* env, jclass, jlong name) {
  jint id = -1;
  const int found = reentrantLookup<User>(
      env, _SC_GETPW_R_SIZE_MAX, false,
      [name](User* e, char* b, size_t n, User** r) {
        return getpwnam_r(address<const char>(name), e, b, n, reinterpret_cast<passwd**>(r));
      },
      [&](const passwd& p) { id = jint(p.pw_uid); });
  // 0, ENOENT and ESRCH are ways of saying "no such name" and lead to -1 without an exception.
  // Other errors, such as EINTR after a wake-up, are thrown.
  if (found == 0 && errno != 0 && errno != ENOENT && errno != ESRCH) throwLastError(env);
  return found == 1 ? id : -1;
}

JNIEXPORT jint JNICALL Java_sun_nio_fs_UnixNativeDispatcher_getgrnam0(JNIEnv* env, jclass, jlong name) {
  jint id = -1;
  const int found = reentrantLookup<Group>(
      env, _SC_GETGR_R_SIZE_MAX, true,
      [name](Group* e, char* b, size_t n, Group** r) {
        return getgrnam_r(address<const char>(name), e, b, n, reinterpret_cast<group**>(r));
      },
      [&](const group& g) { id = jint(g.gr_gid); });
  // Sorts the errors as getpwnam0 does; ERANGE does not get here, because the buffer grows until
  // the entry fits.
  if (found == 0 && errno != 0 && errno != ENOENT && errno != ESRCH) throwLastError(env);
  return found == 1 ? id : -1;
}

// ---- LinuxNativeDispatcher --------------------------------------------------------------------

JNIEXPORT void JNICALL Java_sun_nio_fs_LinuxNativeDispatcher_init(JNIEnv* env, jclass) {
  // A missing function is not an error at this point. The natives below answer with ENOTSUP, as a
  // file system without extended attributes would.
  fgetxattrFunction = reinterpret_cast<FgetxattrFunction>(lookup("fgetxattr"));
  fsetxattrFunction = reinterpret_cast<FsetxattrFunction>(lookup("fsetxattr"));
  fremovexattrFunction = reinterpret_cast<FremovexattrFunction>(lookup("fremovexattr"));
  flistxattrFunction = reinterpret_cast<FlistxattrFunction>(lookup("flistxattr"));
  jclass cls = kelvraCompat_findClass(env, "sun/nio/fs/UnixMountEntry");
  mountEntry.name = field(env, cls, "name", "[B");
  mountEntry.dir = field(env, cls, "dir", "[B");
  mountEntry.fstype = field(env, cls, "fstype", "[B");
  mountEntry.opts = field(env, cls, "opts", "[B");
  mountEntry.dev = field(env, cls, "dev", "J");
}

JNIEXPORT jint JNICALL Java_sun_nio_fs_LinuxNativeDispatcher_fgetxattr0(JNIEnv* env, jclass, jint fd, jlong name,
                                                                       jlong value, jint size) {
  if (fgetxattrFunction == nullptr) {
    throwUnixException(env, ENOTSUP);
    return -1;
  }
  errno = 0;
  // A size of 0 asks only for the length of the value. A value that does not fit the given size
  // fails with ERANGE and is not cut.
  const ssize_t n = fgetxattrFunction(fd, address<const char>(name), address<void>(value), size_t(size));
  if (n == -1) throwLastError(env);
  return jint(n);
}

JNIEXPORT void JNICALL Java_sun_nio_fs_LinuxNativeDispatcher_fsetxattr0(JNIEnv* env, jclass, jint fd, jlong name,
                                                                       jlong value, jint size) {
  if (fsetxattrFunction == nullptr) {
    throwUnixException(env, ENOTSUP);
    return;
  }
  errno = 0;
  // The final 0 means neither create-only nor replace-only, so an existing attribute is
  // overwritten and a missing one is added.
  checked(env, fsetxattrFunction(fd, address<const char>(name), address<const void>(value), size_t(size), 0));
}

JNIEXPORT void JNICALL Java_sun_nio_fs_LinuxNativeDispatcher_fremovexattr0(JNIEnv* env, jclass, jint fd, jlong name) {
  if (fremovexattrFunction == nullptr) {
    throwUnixException(env, ENOTSUP);
    return;
  }
  errno = 0;
  checked(env, fremovexattrFunction(fd, address<const char>(name)));
}

JNIEXPORT jint JNICALL Java_sun_nio_fs_LinuxNativeDispatcher_flistxattr(JNIEnv* env, jclass, jint fd, jlong list,
                                                                       jint size) {
  if (flistxattrFunction == nullptr) {
    throwUnixException(env, ENOTSUP);
    return -1;
  }
  errno = 0;
  // The list holds the names one after another, each ended by a NUL, and the returned count
  // includes those NULs.
  const ssize_t n = flistxattrFunction(fd, address<char>(list), size_t(size));
  if (n == -1) throwLastError(env);
  return jint(n);
}

JNIEXPORT jlong JNICALL Java_sun_nio_fs_LinuxNativeDispatcher_setmntent0(JNIEnv* env, jclass, jlong path, jlong mode) {
  FILE* stream;
  // The same manual EINTR retry as in fopen0. After a final failure 0 is returned with
  // UnixException pending.
  do {
    errno = 0;
    stream = setmntent(address<const char>(path), address<const char>(mode));
  } while (stream == nullptr && kelvraCompat_retryAfterEintr(env, kelvraCompat_lastErrorCode()));
  if (stream == nullptr) throwLastError(env);
  return jlong(reinterpret_cast<intptr_t>(stream));
}

JNIEXPORT jint JNICALL Java_sun_nio_fs_LinuxNativeDispatcher_getmntent(JNIEnv* env, jclass, jlong stream,
                                                                      jobject entry) {
  struct mntent mount {};
  char buffer[1024];
  // The strings of `mount` point into `buffer`, so they have to be copied into Java arrays before
  // this function returns. A null result gives -1 without an exception, which tells Java that
  // there are no more entries.
  if (getmntent_r(address<FILE>(stream), &mount, buffer, sizeof buffer) == nullptr) return -1;
  // Pairs each Java field with its text so that one loop does the copying. The field IDs come from
  // LinuxNativeDispatcher.init.
  const struct {
    jfieldID field;
    const char* text;
  } texts[] = {{mountEntry.name, mount.mnt_fsname},
               {mountEntry.dir, mount.mnt_dir},
               {mountEntry.fstype, mount.mnt_type},
               {mountEntry.opts, mount.mnt_opts}};
  for (const auto& t : texts) {
    jbyteArray bytes = bytesOf(env, t.text);
    // Here -1 comes with OutOfMemoryError pending, unlike the -1 at the end of the table. Fields
    // set in earlier rounds keep their new values.
    if (bytes == nullptr) return -1;
    env->SetObjectField(entry, t.field, bytes);
  }
  return 0;
}

JNIEXPORT void JNICALL Java_sun_nio_fs_LinuxNativeDispatcher_endmntent(JNIEnv*, jclass, jlong stream) {
  // endmntent closes the stream and returns 1 in each case, so there is no result to check.
  endmntent(address<FILE>(stream));
}

// ---- UnixCopyFile ------------------------------------------------------------------------------

// Copies the rest of src to dst in 8 KiB pieces; ECANCELED when the flag at cancel turns non-zero.
JNIEXPORT void JNICALL Java_sun_nio_fs_UnixCopyFile_transfer(JNIEnv* env, jclass, jint dst, jint src, jlong cancel) {
  char buffer[8192];
  for (;;) {
    // End of file, 0, is the only normal way out of the loop. A wake-up appears as -1 with EINTR
    // and ends the copy with an exception.
    const int64_t n = blocking([&]() -> int64_t { return read(src, buffer, sizeof buffer); });
    if (n == 0) return;
    if (n < 0) {
      throwLastError(env);
      return;
    }
    // An address of 0 means the copy cannot be cancelled. The read is volatile because another
    // thread sets the flag during the copy, and it is done once per piece, so a cancel takes
    // effect before the piece just read is written. What was copied earlier stays in dst.
    if (cancel != 0 && *address<volatile jint>(cancel) != 0) {
      throwUnixException(env, ECANCELED);
      return;
    }
    // write may take fewer bytes than offered, so the rest is offered again: of 8192 bytes, a
    // first write of 5000 leaves 3192 starting at buffer + 5000. Without this loop a short write
    // would lose data in the middle of the file.
    for (int64_t done = 0; done < n;) {
      const int64_t w = blocking([&]() -> int64_t { return write(dst, buffer + done, size_t(n - done)); });
      if (w < 0) {
        throwLastError(env);
        return;
      }
      done += w;
    }
  }
}

}  // extern "C"
