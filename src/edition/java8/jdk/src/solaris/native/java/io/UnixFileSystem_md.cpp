// Natives of java.io.UnixFileSystem: the questions java.io.File asks about paths, answered through
// the VM's file layer. None blocks in a blocking section; descriptors and directory streams they
// open are registered and closed through the registry.
#include <dirent.h>
#include <fcntl.h>
#include <jni.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "kelvra_compat.h"
#include "kelvra_jni.h"
#include "kelvra_jvm.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"

namespace {
jfieldID file_path = nullptr;   // File.path

constexpr jint BA_EXISTS = 0x01;
constexpr jint BA_REGULAR = 0x02;
constexpr jint BA_DIRECTORY = 0x04;
constexpr jint ACCESS_EXECUTE = 0x01;
constexpr jint ACCESS_WRITE = 0x02;
constexpr jint ACCESS_READ = 0x04;
constexpr int32_t CREATE_REGISTRATION_LINE = 343;
constexpr int32_t LIST_REGISTRATION_LINE = 418;
constexpr int32_t MAX_PATH = 4096;

inline ThreadContext* contextOf(JNIEnv* env) { return kelvraJNI_context(env); }

// A value from Java outside the documented range: IllegalArgumentException naming it.
void throwOutOfRange(JNIEnv* env, const char* what, jint value) {
  char message[64];
  std::snprintf(message, sizeof message, "Invalid %s: %d", what, int(value));
  kelvraCompat_throwByName(env, "java/lang/IllegalArgumentException", message);
}

// The path of a File in platform characters (a tracked buffer), or NULL with NullPointerException
// (or the conversion's failure) pending.
char* pathOf(JNIEnv* env, jobject file) {
  if (file == nullptr) {
    kelvraCompat_throwByName(env, "java/lang/NullPointerException", nullptr);
    return nullptr;
  }
  jstring path = static_cast<jstring>(kelvraCompat_getObjectField(env, file, file_path));
  return kelvraCompat_getPlatformString(env, path);   // NullPointerException for a null path
}

// Runs the query on the File's path; `failed` when the path could not be had.
template <typename Result, typename Query>
Result withPath(JNIEnv* env, jobject file, Result failed, Query query) {
  char* path = pathOf(env, file);
  if (path == nullptr) return failed;
  const Result result = query(path);
  kelvraCompat_releasePlatformString(env, path);
  return result;
}

// The canonical form of an absolute path: the path resolved through links when it exists; else
// "." and ".." and repeated slashes go, then the longest
// prefix that exists is resolved through links and the rest appended. -1 when the result does not
// fit the buffer.
int canonicalize(const char* original, char* out, int size) {
  if (kelvraOS_realPath(original, out, size) != nullptr) return 0;
  // Collapse textually into a list of names.
  char work[MAX_PATH];
  if (std::strlen(original) >= sizeof work) {
    errno = ENAMETOOLONG;
    return -1;
  }
  const char* names[MAX_PATH / 2];
  int count = 0;
  std::strcpy(work, original);
  for (char* p = work; *p != 0;) {
    while (*p == '/') *p++ = 0;
    if (*p == 0) break;
    char* name = p;
    while (*p != 0 && *p != '/') p++;
    if (*p == '/') *p++ = 0;
    if (std::strcmp(name, ".") == 0) continue;
    if (std::strcmp(name, "..") == 0) {
      if (count > 0) count--;
      continue;
    }
    names[count++] = name;
  }
  char collapsed[MAX_PATH];
  int length = 0;
  for (int i = 0; i < count; i++) {
    const int n = std::snprintf(collapsed + length, sizeof collapsed - size_t(length), "/%s", names[i]);
    if (n < 0 || length + n >= int(sizeof collapsed)) {
      errno = ENAMETOOLONG;
      return -1;
    }
    length += n;
  }
  if (length == 0) std::strcpy(collapsed, "/");
  // Resolve the longest existing prefix.
  for (int keep = count; keep >= 0; keep--) {
    char prefix[MAX_PATH] = "/";
    int at = 0;
    for (int i = 0; i < keep; i++) at += std::snprintf(prefix + at, sizeof prefix - size_t(at), "/%s", names[i]);
    char resolved[MAX_PATH];
    if (kelvraOS_realPath(prefix, resolved, sizeof resolved) == nullptr) continue;
    int n = std::snprintf(out, size_t(size), "%s", std::strcmp(resolved, "/") == 0 && keep < count ? "" : resolved);
    for (int i = keep; i < count && n < size; i++) n += std::snprintf(out + n, size_t(size - n), "/%s", names[i]);
    if (n >= size) {
      errno = ENAMETOOLONG;
      return -1;
    }
    return 0;
  }
  if (length >= size) return -1;
  std::strcpy(out, collapsed);
  return 0;
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_java_io_UnixFileSystem_initIDs(JNIEnv* env, jclass) {
  jclass fileClass = kelvraCompat_findClass(env, "java/io/File");
  if (fileClass == nullptr) return;
  file_path = kelvraCompat_getFieldID(env, fileClass, "path", "Ljava/lang/String;");
}

JNIEXPORT jstring JNICALL Java_java_io_UnixFileSystem_canonicalize0(JNIEnv* env, jobject, jstring path) {
  if (kelvraJNIutil_EnsureNativeStack(contextOf(env), 8192) != 0) return nullptr;
  char* text = kelvraCompat_getPlatformString(env, path);
  if (text == nullptr) return nullptr;
  char canonical[MAX_PATH];
  jstring result = nullptr;
  errno = 0;
  if (canonicalize(JVM_NativePath(text), canonical, sizeof canonical) < 0)
    kelvraCompat_throwWithLastError(env, "java/io/IOException", "Bad pathname");
  else
    result = kelvraCompat_newPlatformString(env, canonical);
  kelvraCompat_releasePlatformString(env, text);
  return result;
}

JNIEXPORT jint JNICALL Java_java_io_UnixFileSystem_getBooleanAttributes0(JNIEnv* env, jobject, jobject file) {
  return withPath<jint>(env, file, 0, [](const char* path) -> jint {
    // Only a regular file is one: a FIFO, socket or device node exists but is neither kind.
    if (!kelvraOS_fileExists(path)) return 0;
    if (kelvraOS_isDirectory(path)) return BA_EXISTS | BA_DIRECTORY;
    return BA_EXISTS | (kelvraOS_isRegularFile(path) ? BA_REGULAR : 0);
  });
}

JNIEXPORT jboolean JNICALL Java_java_io_UnixFileSystem_checkAccess(JNIEnv* env, jobject, jobject file, jint access) {
  int mode;
  switch (access) {
    case ACCESS_READ: mode = R_OK; break;
    case ACCESS_WRITE: mode = W_OK; break;
    case ACCESS_EXECUTE: mode = X_OK; break;
    default: throwOutOfRange(env, "access mode", access); return JNI_FALSE;
  }
  return withPath<jboolean>(env, file, JNI_FALSE,
                            [mode](const char* path) -> jboolean { return kelvraOS_access(path, mode) ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jboolean JNICALL Java_java_io_UnixFileSystem_setPermission(JNIEnv* env, jobject, jobject file, jint access,
                                                                     jboolean enable, jboolean ownerOnly) {
  int which;
  switch (access) {
    case ACCESS_READ: which = 4; break;
    case ACCESS_WRITE: which = 2; break;
    case ACCESS_EXECUTE: which = 1; break;
    default: throwOutOfRange(env, "access mode", access); return JNI_FALSE;
  }
  return withPath<jboolean>(env, file, JNI_FALSE, [&](const char* path) -> jboolean {
    errno = 0;
    if (kelvraOS_setPermission(path, which, enable, ownerOnly)) return JNI_TRUE;
    kelvraCompat_throwIfNotImplemented(env);
    return JNI_FALSE;
  });
}

JNIEXPORT jlong JNICALL Java_java_io_UnixFileSystem_getLastModifiedTime(JNIEnv* env, jobject, jobject file) {
  return withPath<jlong>(env, file, 0, [](const char* path) -> jlong {
    int64_t ms = 0;
    return kelvraOS_lastModified(path, &ms) ? ms : 0;
  });
}

JNIEXPORT jlong JNICALL Java_java_io_UnixFileSystem_getLength(JNIEnv* env, jobject, jobject file) {
  return withPath<jlong>(env, file, 0, [](const char* path) -> jlong {
    int64_t size = 0;
    return kelvraOS_fileSize(path, &size) ? size : 0;
  });
}

JNIEXPORT jboolean JNICALL Java_java_io_UnixFileSystem_createFileExclusively(JNIEnv* env, jobject, jstring pathname) {
  char* path = kelvraCompat_getPlatformString(env, pathname);
  if (path == nullptr) return JNI_FALSE;
  jboolean created = JNI_FALSE;
  if (std::strcmp(path, "/") != 0) {
    int32_t fd = -1;
    errno = 0;
    if (kelvraOS_fileOpen(path, &fd, O_RDWR | O_CREAT | O_EXCL, 1, 0666)) {
      if (kelvraResources_add(contextOf(env), fd, RESOURCE_FILE, kelvraResources_releaseFile, 0, "UnixFileSystem_md",
                              CREATE_REGISTRATION_LINE)) {
        kelvraResources_remove(contextOf(env), fd, RESOURCE_FILE);
        created = JNI_TRUE;
      } else {
        kelvraCompat_throwWithLastError(env, "java/io/IOException", path);
      }
    } else if (kelvraCompat_lastErrorCode() != EEXIST) {
      kelvraCompat_throwWithLastError(env, "java/io/IOException", path);
    }
  }
  kelvraCompat_releasePlatformString(env, path);
  return created;
}

JNIEXPORT jboolean JNICALL Java_java_io_UnixFileSystem_delete0(JNIEnv* env, jobject, jobject file) {
  return withPath<jboolean>(env, file, JNI_FALSE,
                            [](const char* path) -> jboolean { return kelvraOS_delete(path) ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jobjectArray JNICALL Java_java_io_UnixFileSystem_list(JNIEnv* env, jobject, jobject file) {
  char* path = pathOf(env, file);
  if (path == nullptr) return nullptr;
  DIR* stream = nullptr;
  const bool opened = kelvraOS_openDir(path, &stream) &&
                      kelvraResources_add(contextOf(env), reinterpret_cast<intptr_t>(stream), RESOURCE_DIR,
                                          kelvraResources_releaseDir, 0, "UnixFileSystem_md", LIST_REGISTRATION_LINE);
  kelvraCompat_releasePlatformString(env, path);
  if (!opened) return nullptr;
  // The names, one after the other with their terminators, in a tracked buffer that doubles.
  size_t capacity = 4096, used = 0;
  int32_t count = 0;
  char* names = static_cast<char*>(kelvraResources_malloc(contextOf(env), capacity, "UnixFileSystem_md", __LINE__));
  char name[MAX_PATH + 1];
  bool ok = names != nullptr;
  if (!ok) kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", "heap allocation failed");
  while (ok && kelvraOS_readDir(stream, name, sizeof name)) {
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    const size_t n = std::strlen(name) + 1;
    if (used + n > capacity) {
      char* grown = static_cast<char*>(kelvraResources_malloc(contextOf(env), 2 * capacity + n, "UnixFileSystem_md", __LINE__));
      if (grown == nullptr) {
        kelvraCompat_throwByName(env, "java/lang/OutOfMemoryError", "heap allocation failed");
        ok = false;
        break;
      }
      std::memcpy(grown, names, used);
      kelvraResources_free(contextOf(env), names);
      names = grown;
      capacity = 2 * capacity + n;
    }
    std::memcpy(names + used, name, n);
    used += n;
    count++;
  }
  kelvraResources_remove(contextOf(env), reinterpret_cast<intptr_t>(stream), RESOURCE_DIR);
  jobjectArray result = ok ? kelvraCompat_newStringArray(env, names, count) : nullptr;
  if (names != nullptr) kelvraResources_free(contextOf(env), names);
  return result;
}

JNIEXPORT jboolean JNICALL Java_java_io_UnixFileSystem_createDirectory(JNIEnv* env, jobject, jobject file) {
  return withPath<jboolean>(env, file, JNI_FALSE,
                            [](const char* path) -> jboolean { return kelvraOS_mkdir(path) ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jboolean JNICALL Java_java_io_UnixFileSystem_rename0(JNIEnv* env, jobject, jobject from, jobject to) {
  char* fromPath = pathOf(env, from);
  if (fromPath == nullptr) return JNI_FALSE;
  char* toPath = pathOf(env, to);
  jboolean renamed = JNI_FALSE;
  if (toPath != nullptr) {
    renamed = kelvraOS_rename(fromPath, toPath) ? JNI_TRUE : JNI_FALSE;
    kelvraCompat_releasePlatformString(env, toPath);
  }
  kelvraCompat_releasePlatformString(env, fromPath);
  return renamed;
}

JNIEXPORT jboolean JNICALL Java_java_io_UnixFileSystem_setLastModifiedTime(JNIEnv* env, jobject, jobject file,
                                                                           jlong time) {
  return withPath<jboolean>(env, file, JNI_FALSE, [time](const char* path) -> jboolean {
    return kelvraOS_setLastModified(path, time) ? JNI_TRUE : JNI_FALSE;
  });
}

JNIEXPORT jboolean JNICALL Java_java_io_UnixFileSystem_setReadOnly(JNIEnv* env, jobject, jobject file) {
  return withPath<jboolean>(env, file, JNI_FALSE,
                            [](const char* path) -> jboolean { return kelvraOS_setReadOnly(path) ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jlong JNICALL Java_java_io_UnixFileSystem_getSpace(JNIEnv* env, jobject, jobject file, jint kind) {
  if (kind < 0 || kind > 2) {
    throwOutOfRange(env, "space kind", kind);
    return 0;
  }
  return withPath<jlong>(env, file, 0, [kind](const char* path) -> jlong {
    int64_t usable = 0, total = 0, free = 0;
    if (!kelvraOS_diskSpace(path, &usable, &total, &free)) return 0;
    return kind == 0 ? total : kind == 1 ? free : usable;
  });
}

}  // extern "C"
