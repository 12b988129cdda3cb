// The boot class path: splitting its text into entries, reading a class file from the first
// directory or archive that has it, and closing the archives at VM stop.
#include <fcntl.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_list.h"
#include "kelvra_loadclass.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_resources.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"
#include "kelvra_zip.h"


namespace {

// Turns class path text into a heap list of entries and finds class files through it. The list is
// built in text order; a lookup walks it, reading files for directories and zip entries for
// archives, until an entry delivers the bytes or fails with something other than an I/O or
// not-found error. An archive is opened at its first use and its handle then stays in the entry,
// so the closing functions must run over the list to release it. File and zip calls are bracketed
// by leaveVm and enterVm, and heap objects needed across allocations are held as local roots.
ClassBootServices& svc = kelvraClasses_bootServices;

constexpr const char* TAG = "LOAD_CLASS";
constexpr int32_t NAME_BUFFER = 256;
// Longest directory path in bytes, without the terminating zero; the buffers that hold it are one
// byte larger.
constexpr int32_t DIRECTORY_PATH_MAX = 511;
constexpr int32_t MIN_ARCHIVE_STACK = 4096;
constexpr int32_t READ_PIECE = 1024;

int32_t* entryWord(ObjectRef entry, int32_t n) {
  return reinterpret_cast<int32_t*>(kelvraGC_objectWordAddress(entry, n));
}

// Joins the two handle words. Each half goes through uint32_t first, because a low word with its
// top bit set would otherwise sign-extend and overwrite the high half with ones. Only archive
// entries have these words: a directory entry ends at word 5, so check CLASSPATH_IS_ARCHIVE before
// calling.
ZipArchiveHandle* handleOf(ObjectRef entry) {
  const uint64_t v = uint64_t(uint32_t(*entryWord(entry, CLASSPATH_HANDLE_LOW))) |
                     (uint64_t(uint32_t(*entryWord(entry, CLASSPATH_HANDLE_HIGH))) << 32);
  return reinterpret_cast<ZipArchiveHandle*>(v);
}

void setHandle(ObjectRef entry, ZipArchiveHandle* h) {
  const uint64_t v = reinterpret_cast<uint64_t>(h);
  *entryWord(entry, CLASSPATH_HANDLE_LOW) = int32_t(uint32_t(v));
  *entryWord(entry, CLASSPATH_HANDLE_HIGH) = int32_t(uint32_t(v >> 32));
}

// The entry's path (byte[]) into a native buffer of `size`, NUL-terminated; -> its length.
int32_t pathOf(ThreadContext* ctx, ObjectRef entry, char* buffer, int32_t size) {
  return kelvraUTF8_toCString(ctx, *reinterpret_cast<ObjectRef*>(entryWord(entry, CLASSPATH_PATH)), -1, 0, -1,
                              buffer, size);
}

// Only a is folded to lower case, so the second text must already be lower case. Both must have at
// least n readable bytes.
int32_t lowerEquals(const char* a, const char* lower, int32_t n) {
  for (int32_t i = 0; i < n; i++) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != lower[i]) return 0;
  }
  return 1;
}

// One piece of the text becomes an entry appended to the list.
VmErrorCode addEntry(ThreadContext* ctx, ObjectRef list, const char* text, int32_t length) {
  // The two extra bytes are for the "/" a directory may get and for the terminating zero.
  char* copy = static_cast<char*>(kelvraResources_mallocInVM(ctx, size_t(length) + 2, TAG, __LINE__));
  if (copy == nullptr) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "allocating classpath copy");
  std::memcpy(copy, text, size_t(length));
  copy[length] = 0;
  const int32_t archive = kelvraLoadClass_isArchiveName(copy, length);
  // A directory is checked as written (an empty piece checks the empty path) before its "/" is added.
  int32_t missing = 0;
  // Only directories are checked here. Whether an archive exists shows at its first open, in
  // loadFromArchive.
  if (!archive) {
    errno = 0;
    if (!kelvraOS_fileExists(copy)) {
      missing = errno;
      // A missing directory needs a nonzero code, since 0 in CLASSPATH_ERROR means usable; ENOENT
      // is the last resort when neither source gives one.
      if (missing == 0) missing = int32_t(kelvraOS_getLastErrorCode());
      if (missing == 0) missing = ENOENT;
    }
  }
  int32_t pathLength = length;
  // "classes" is stored as "classes/" with pathLength 8, so loadFile can append the file name
  // directly.
  if (!archive && (length == 0 || copy[length - 1] != '/')) {
    copy[pathLength++] = '/';
    copy[pathLength] = 0;
  }
  VmErrorCode result = VM_OK;
  kelvraGC_saveLocal(ctx, list);
  ObjectRef entry = kelvraGC_allocObject(ctx, CLASSPATH_ENTRY_BITMAP,
                                         archive ? CLASSPATH_ARCHIVE_WORDS : CLASSPATH_DIRECTORY_WORDS);
  if (entry == 0) {
    result = svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "allocating classpath entry");
  } else {
    // Linked before the path array is allocated, so the entry is reachable through the rooted list
    // during that allocation.
    kelvraList_insertBefore(ctx, list, entry);   // before the head: at the end of the list
    *entryWord(entry, CLASSPATH_IS_ARCHIVE) = archive;
    ObjectRef path = kelvraGC_allocArray8(ctx, pathLength);
    if (path == 0) {
      result = svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "allocating classpath entry");
    } else {
      kelvraGC_copyToJavaArray8(ctx, reinterpret_cast<const int8_t*>(copy), 0, path, 0, pathLength);
      kelvraGC_setObjectRefWord(ctx, entry, CLASSPATH_PATH, path);
      *entryWord(entry, CLASSPATH_ERROR) = missing;
    }
  }
  // Success and both allocation failures meet here, so the root and the native copy are released
  // once on each path.
  kelvraGC_releaseLocal(ctx);
  kelvraResources_freeInVM(ctx, copy);
  return result;
}

// Reads a whole regular file of a directory entry into a new byte[].
VmErrorCode loadFile(ThreadContext* ctx, ObjectRef entry, const char* fileName, ObjectRef* data) {
  // A longer path would be cut and could name another file: the entry cannot serve.
  if (kelvraGC_arrayLength(*reinterpret_cast<ObjectRef*>(entryWord(entry, CLASSPATH_PATH))) > DIRECTORY_PATH_MAX) {
    return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_IO, "directory path too long in loadFile()");
  }
  char path[DIRECTORY_PATH_MAX + 1];
  pathOf(ctx, entry, path, sizeof path);
  char full[DIRECTORY_PATH_MAX + 1 + 4096];
  // full holds 511 + 1 + 4096 = 4608 bytes, so path and name together may have at most 4607,
  // leaving one for the terminating zero.
  if (std::strlen(path) + std::strlen(fileName) >= sizeof full) {
    return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_IO, "file name too long in loadFile()");
  }
  int32_t fd = -1;
  int32_t opened;
  int32_t openErrno;
  // Opening may block, so it runs outside the VM; between here and enterVm only native buffers are
  // used, no heap object.
  kelvraScheduler_leaveVm(ctx);
  std::strcpy(full, path);
  std::strcat(full, fileName);
  errno = 0;
  opened = kelvraOS_fileOpen(full, &fd, O_RDONLY, 1, 0666);
  // Saved at once, because the calls that follow may overwrite errno before it is examined.
  openErrno = errno;
  if (opened) kelvraResources_add(ctx, fd, RESOURCE_FILE, kelvraResources_releaseFile, 0, __FILE__, __LINE__);
  kelvraScheduler_enterVm(ctx);
  if (!opened) {
    // A missing file is told apart from other open failures. The list search goes on to the next
    // entry in both cases.
    if (openErrno == ENOENT || (openErrno == 0 && kelvraOS_getLastErrorCode() == 2)) {
      return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_FILE_NOT_FOUND, "in loadFile()");
    }
    return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_IO, std::strerror(openErrno));
  }
  // From here on failures are kept in result instead of returned, so that each path reaches the
  // kelvraResources_remove below for the open descriptor.
  VmErrorCode result = VM_OK;
  int64_t available = 0;
  ObjectRef bytes = 0;
  // Array lengths are int32_t, so a larger size is refused before it is narrowed.
  if (!FILE_AVAILABLE(fd, &available) || available < 0 || available > 0x7FFFFFFF) {
    result = svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_IO, "FILE_AVAILABLE failed in loadFile()");
  } else if ((bytes = kelvraGC_allocArray8(ctx, int32_t(available))) == 0) {
    result = svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "filedata");
  } else {
    kelvraGC_saveLocal(ctx, bytes);
    const int32_t length = int32_t(available);
    int32_t done = 0;
    int32_t failed = 0;
    // At depth 0 the elements are contiguous and the file is read straight into the array, which
    // the local root keeps alive meanwhile. A deeper array has no single address range and is
    // filled through a native piece buffer.
    if (kelvraGC_arrayDepth(bytes) == 0) {
      uint8_t* target = kelvraGC_arrayElementAddress(bytes, 0, 0);
      kelvraScheduler_leaveVm(ctx);
      while (done < length) {
        struct iovec v = {target + done, size_t(length - done)};
        int64_t n = 0;
        // A read may deliver less than asked, so the loop continues from done. Error or early end
        // of file breaks out, and done < length reports it below. A file of 0 bytes skips the loop
        // and succeeds with an empty array.
        if (!kelvraOS_readv(fd, &v, 1, &n) || n <= 0) break;
        done += int32_t(n);
      }
      kelvraScheduler_enterVm(ctx);
    } else {
      uint8_t piece[READ_PIECE];
      while (done < length && !failed) {
        // A file of 2500 bytes is read as pieces of 1024, 1024 and 452.
        const int32_t want = length - done < READ_PIECE ? length - done : READ_PIECE;
        int32_t got = 0;
        kelvraScheduler_leaveVm(ctx);
        while (got < want) {
          struct iovec v = {piece + got, size_t(want - got)};
          int64_t n = 0;
          if (!kelvraOS_readv(fd, &v, 1, &n) || n <= 0) break;
          got += int32_t(n);
        }
        // The thread is back in the VM before the piece is copied, because the copy writes to the
        // heap array.
        kelvraScheduler_enterVm(ctx);
        kelvraGC_copyToJavaArray8(ctx, reinterpret_cast<const int8_t*>(piece), 0, bytes, done, got);
        done += got;
        if (got < want) failed = 1;
      }
    }
    kelvraGC_releaseLocal(ctx);
    if (done < length) result = svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_IO, "FILE_READ() failed in loadFile()");
  }
  kelvraScheduler_leaveVm(ctx);
  kelvraResources_remove(ctx, fd, RESOURCE_FILE);
  kelvraScheduler_enterVm(ctx);
  if (result == VM_OK) *data = bytes;
  return result;
}

// Reads the file name from an archive entry, opening the archive on first use.
VmErrorCode loadFromArchive(ThreadContext* ctx, ObjectRef entry, const char* fileName, int32_t nameLength,
                            ObjectRef* data) {
  // Set by an earlier failed open: the archive is not tried again for later classes.
  if (*entryWord(entry, CLASSPATH_ERROR) != 0) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_FILE_NOT_FOUND, "zip not enabled");
  if (ctx->nativeStackLimit != nullptr) {
    char here;
    // The stack grows downwards, so the distance from a local variable to the limit is what is
    // left. Below 4096 bytes the zip code is not entered and a stack overflow error is set
    // instead.
    if (&here - static_cast<char*>(ctx->nativeStackLimit) < MIN_ARCHIVE_STACK) {
      ObjectRef message = svc.kelvraInterpreter_stackUsageString(ctx);
      return svc.kelvraExceptions_setError(ctx, VM_ERR_STACK_OVERFLOW, message);
    }
  }
  ZipArchiveHandle* archive = handleOf(entry);
  if (archive == nullptr) {
    // Held as a root while the thread is outside the VM for the open, since the entry's words are
    // written afterwards. The early return below has to release it too.
    kelvraGC_saveLocal(ctx, entry);
    ObjectRef pathArray = *reinterpret_cast<ObjectRef*>(entryWord(entry, CLASSPATH_PATH));
    const int32_t pathLength = kelvraGC_arrayLength(pathArray);
    char* path = static_cast<char*>(kelvraResources_mallocInVM(ctx, size_t(pathLength) + 1, TAG, __LINE__));
    if (path == nullptr) {
      kelvraGC_releaseLocal(ctx);
      return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "file name in tryLoadFromZip");
    }
    pathOf(ctx, entry, path, pathLength + 1);
    const char* error = nullptr;
    kelvraScheduler_leaveVm(ctx);
    archive = kelvraZip_open(path, &error);
    kelvraScheduler_enterVm(ctx);
    kelvraGC_releaseLocal(ctx);
    // The failure is recorded in the entry, which makes later lookups stop at the first check of
    // this function.
    if (archive == nullptr) {
      kelvraResources_freeInVM(ctx, path);
      *entryWord(entry, CLASSPATH_ERROR) = VM_ERR_FILE_NOT_FOUND;
      return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_FILE_NOT_FOUND, "zip file");
    }
    // From here the entry holds the open archive, and later lookups reuse it.
    setHandle(entry, archive);
    if (ctx->vm != nullptr && (ctx->vm->verboseFlags & 1)) {
      kelvraPrint_printFd(ctx, ctx->vm->vmOutputStream, "[Opened %s]\n", path);
    }
    kelvraResources_freeInVM(ctx, path);
  }
  int32_t size = 0;
  int32_t entryNameLength = 0;
  kelvraScheduler_leaveVm(ctx);
  ZipEntryHandle* zipEntry = kelvraZip_findEntry(archive, fileName, &size, &entryNameLength);
  kelvraScheduler_enterVm(ctx);
  if (zipEntry == nullptr) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_FILE_NOT_FOUND, "zip entry");
  ObjectRef bytes = kelvraGC_allocArray8(ctx, size);
  if (bytes == 0) {
    // Until the entry is read, each early return has to free it, together with whatever buffers
    // and roots exist by then.
    kelvraZip_freeEntry(archive, zipEntry);
    return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "zip entry heap data");
  }
  kelvraGC_saveLocal(ctx, bytes);
  const int32_t tree = kelvraGC_arrayDepth(bytes) != 0;
  uint8_t* buffer = nullptr;
  // ZIP_ReadEntry writes to one contiguous buffer. An array split into parts therefore gets a
  // native buffer that is copied over after the read.
  if (tree) {
    buffer = static_cast<uint8_t*>(kelvraResources_mallocInVM(ctx, size_t(size), TAG, __LINE__));
    if (buffer == nullptr) {
      kelvraZip_freeEntry(archive, zipEntry);
      kelvraGC_releaseLocal(ctx);
      return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "zip entry data");
    }
  } else {
    // An empty entry has no element 0 to take the address of; the read below then gets the address
    // of a dummy byte.
    buffer = size > 0 ? kelvraGC_arrayElementAddress(bytes, 0, 0) : nullptr;
  }
  char nameBuffer[NAME_BUFFER];
  char* name = nameBuffer;
  (void)nameLength;
  // Names of up to 255 bytes fit the stack buffer with their terminating zero; longer ones get a
  // native block, freed below when name no longer points to nameBuffer.
  if (entryNameLength > NAME_BUFFER - 1) {
    name = static_cast<char*>(kelvraResources_mallocInVM(ctx, size_t(entryNameLength) + 1, TAG, __LINE__));
    if (name == nullptr) {
      if (tree) kelvraResources_freeInVM(ctx, buffer);
      kelvraZip_freeEntry(archive, zipEntry);
      kelvraGC_releaseLocal(ctx);
      return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "zip entry name");
    }
  }
  uint8_t empty = 0;
  kelvraScheduler_leaveVm(ctx);
  const int32_t ok = ZIP_ReadEntry(archive, zipEntry, buffer != nullptr ? buffer : &empty, name);
  if (!ok) kelvraZip_freeEntry(archive, zipEntry);
  kelvraScheduler_enterVm(ctx);
  VmErrorCode result = VM_OK;
  if (!ok) {
    result = svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_FILE_NOT_FOUND, "ZIP_ReadEntry failed");
  } else if (tree) {
    kelvraGC_copyToJavaArray8(ctx, reinterpret_cast<const int8_t*>(buffer), 0, bytes, 0, size);
  }
  if (tree) kelvraResources_freeInVM(ctx, buffer);
  if (name != nameBuffer) kelvraResources_freeInVM(ctx, name);
  kelvraGC_releaseLocal(ctx);
  // Written only on success, so after a failure the caller's variable keeps its value.
  if (result == VM_OK) *data = bytes;
  return result;
}

}  // namespace

// The shortest archive name is the bare suffix with length 4. "a.JAR" has the tail ".JAR" and
// gives 1, "jar" is too short and gives 0.
int32_t kelvraLoadClass_isArchiveName(const char* piece, int32_t length) {
  if (length <= 3) return 0;
  const char* tail = piece + length - 4;
  return tail[0] == '.' && (lowerEquals(tail + 1, "jar", 3) || lowerEquals(tail + 1, "zip", 3));
}

VmErrorCode kelvraLoadClass_initKelvraClassPathArray(ThreadContext* ctx, const char* text, ObjectRef* list) {
  ObjectRef head = kelvraList_new(ctx);
  if (head == 0) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "allocating classpath list");
  *list = head;
  if (text == nullptr) return VM_OK;
  int32_t start = 0;
  for (int32_t i = 0;; i++) {
    kelvraScheduler_poll(ctx);
    // The terminating zero closes the last piece just as ":" closes the others. "a:b.jar" gives
    // "a" (start 0, length 1) and "b.jar" (start 2, length 5); "a::b" has an empty piece in the
    // middle, which becomes an entry too.
    if (text[i] != ':' && text[i] != 0) continue;
    VmErrorCode e = addEntry(ctx, head, text + start, i - start);
    if (e != VM_OK) return e;
    if (text[i] == 0) break;
    start = i + 1;
  }
  return VM_OK;
}

VmErrorCode kelvraLoadClass_loadFromClassPathList(ThreadContext* ctx, ObjectRef list, ObjectRef nameHolder,
                                                  int32_t nameIndex, ObjectRef* reader) {
  VmErrorCode e = kelvraThreads_checkNativeStack(ctx);
  if (e != VM_OK) return e;
  const int32_t nameLength = kelvraUTF8_length(ctx->vm, nameHolder, nameIndex);
  char small[NAME_BUFFER];
  char* fileName = small;
  // Seven bytes are ".class" and its zero, so names of up to 249 bytes use the stack buffer.
  if (nameLength + 7 > NAME_BUFFER) {
    fileName = static_cast<char*>(kelvraResources_mallocInVM(ctx, size_t(nameLength) + 7, TAG, __LINE__));
    if (fileName == nullptr) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc class name");
  }
  kelvraUTF8_toCString(ctx, nameHolder, nameIndex, 0, -1, fileName, nameLength + 1);
  // Starts on the zero that toCString wrote and brings its own, as 7 bytes include the terminator.
  std::memcpy(fileName + nameLength, ".class", 7);
  VmErrorCode result = VM_OK;
  ObjectRef data = 0;
  if (list == 0) {
    result = svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_FILE_NOT_FOUND, "classpathArray is null");
  } else if (kelvraList_isEmpty(list)) {
    result = svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_FILE_NOT_FOUND, "classpathArray is empty");
  } else {
    kelvraGC_saveLocal(ctx, nameHolder);
    for (ObjectRef entry = kelvraList_first(list); entry != 0; entry = kelvraList_next(list, entry)) {
      VmErrorCode r;
      if (*entryWord(entry, CLASSPATH_IS_ARCHIVE)) {
        r = loadFromArchive(ctx, entry, fileName, nameLength + 6, &data);
      } else if (*entryWord(entry, CLASSPATH_ERROR) != 0) {
        continue;
      } else {
        r = loadFile(ctx, entry, fileName, &data);
      }
      if (r == VM_OK) {
        if (ctx->vm != nullptr && (ctx->vm->verboseFlags & 1)) {
          ObjectRef path = *reinterpret_cast<ObjectRef*>(entryWord(entry, CLASSPATH_PATH));
          kelvraPrint_printFd(ctx, ctx->vm->vmOutputStream, "[Loaded %U.class from %U]\n", nameHolder, nameIndex,
                              path, -1);
        }
        break;
      }
      data = 0;
      // I/O and not-found errors only mean that this entry cannot serve. Others, such as out of
      // memory, end the search and are returned.
      if (r != VM_ERR_IO && r != VM_ERR_FILE_NOT_FOUND) {
        result = r;
        break;
      }
      // The error set by the failed entry must not stay pending while the next entry is tried.
      svc.kelvraExceptions_clearError(ctx);
    }
    kelvraGC_releaseLocal(ctx);
  }
  if (fileName != small) kelvraResources_freeInVM(ctx, fileName);
  // "no list" and "empty list" say that no entry has the class: not an error of the operation.
  if (result == VM_ERR_FILE_NOT_FOUND) {
    svc.kelvraExceptions_clearError(ctx);
    result = VM_OK;
  }
  if (result != VM_OK || data == 0) return result;
  // The bytes are held by nothing else while the reader is allocated.
  kelvraGC_saveLocal(ctx, data);
  ObjectRef r = kelvraRider_createForByteArray(ctx, data, 0, kelvraGC_arrayLength(data));
  kelvraGC_releaseLocal(ctx);
  if (r == 0) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "createRider");
  *reader = r;
  return VM_OK;
}

VmErrorCode kelvraLoadClass_loadFromBootClassPath(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex,
                                                  ObjectRef* reader) {
  return kelvraLoadClass_loadFromClassPathList(ctx, ctx->vm->bootClassPathList, nameHolder, nameIndex, reader);
}

void kelvraLoadClass_closeArchivesOfList(ObjectRef list) {
  if (list == 0) return;
  for (ObjectRef entry = kelvraList_first(list); entry != 0; entry = kelvraList_next(list, entry)) {
    if (!*entryWord(entry, CLASSPATH_IS_ARCHIVE)) continue;
    ZipArchiveHandle* h = handleOf(entry);
    if (h == nullptr) continue;
    // The handle words are cleared before closing, so a closed archive is not reachable from the
    // entry; another lookup would open it again.
    setHandle(entry, nullptr);
    kelvraZip_close(h);
  }
}

void kelvraLoadClass_closeClassPathArchives(VmRecord* vm) {
  if (vm != nullptr) kelvraLoadClass_closeArchivesOfList(vm->bootClassPathList);
}
