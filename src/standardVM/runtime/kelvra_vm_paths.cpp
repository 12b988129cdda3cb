// Composition of the boot class path text in the VM's arena (configuration stage 5) and the bounded
// path copies it uses.
#include <cstring>

#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"

namespace {

constexpr int32_t kPathSize = 4096;
const char* const kHomeLibraries[] = {"jce.jar", "charsets.jar", "jsse.jar", "resources.jar"};

// Adds a path list given by the arguments: without an existence check, and nothing for null. The
// list goes into the buffer as it stands (the first pass, without a buffer, measured it).
void addToList(char* buffer, const char* list, int32_t size, int32_t* length) {
  if (list == nullptr) return;
  const int32_t separator = *length > 0 ? 1 : 0;
  if (buffer != nullptr) {
    if (separator) kelvraVM_pathAppend(buffer, ":", size);
    kelvraVM_pathAppend(buffer, list, size);
  }
  *length += separator + (int32_t)strlen(list);
}

}  // namespace

void kelvraVM_pathCopy(char* destination, const char* source, int32_t size) {
  if (size <= 0) return;
  if ((int64_t)strlen(source) >= size) {
    kelvra_halt("INTERNAL ERROR: ",
                "Path size is set too small. Please use shorter paths or reconfigure Kelvra with "
                "./configure --with-KELVRA_PATH_SIZE=whatever. Current path size is %i, the path in "
                "question is '%s'. The size of the destination buffer is %i\n",
                kPathSize, source, size);
  }
  strcpy(destination, source);
}

void kelvraVM_pathAppend(char* destination, const char* text, int32_t size) {
  if (text == nullptr) return;
  const int64_t have = (int64_t)strlen(destination);
  const int64_t add = (int64_t)strlen(text);
  if (have + add >= size) {
    kelvra_halt("INTERNAL ERROR: ",
                "Path size is set too small (need space for %d additional chars). Please use "
                "shorter pathnames or reconfigure Kelvra with ./configure "
                "--with-KELVRA_PATH_SIZE=whatever. Current path size is %i, the conflict occurred "
                "while concatenating '%s' and '%s'. The size of the target buffer was %d.\n",
                (int32_t)(have + add + 1 - size), kPathSize, destination, text, size);
  }
  memcpy(destination + have, text, (size_t)add + 1);
}

int32_t kelvraVM_pathListAdd(VmRecord* vm, char* buffer, const char* directory,
                             const char* subdirectory, const char* file, int32_t size,
                             int32_t* length, int32_t checkExistence) {
  VmArena* arena = &vm->arena;
  const char* parts[] = {directory, subdirectory, file};
  size_t needed = 0;
  for (const char* part : parts) {
    if (part != nullptr) needed += strlen(part) + 1;
  }
  // A path longer than a path can be names no file.
  if (needed > (size_t)kPathSize) return 0;
  ArenaChunk* before = __atomic_load_n(&arena->newest, __ATOMIC_ACQUIRE);
  char* element = static_cast<char*>(kelvraVM_arenaAlloc(arena, kPathSize, 0));
  if (element == nullptr) return 0;
  for (const char* part : parts) {
    if (part == nullptr) continue;
    if (element[0] != 0) kelvraVM_pathAppend(element, "/", kPathSize);
    kelvraVM_pathAppend(element, part, kPathSize);
  }
  int32_t added = 0;
  if (!checkExistence || kelvraOS_fileExists(element)) {
    addToList(buffer, element, size, length);
    added = 1;
  }
  kelvraVM_arenaReleaseTo(before, arena);
  return added;
}

int32_t kelvraVM_buildBootClassPath(VmRecord* vm, const ParsedArguments* args, const char* home,
                                    char* buffer, int32_t size) {
  int32_t length = 0;
  if (buffer != nullptr && size > 0) buffer[0] = 0;
  addToList(buffer, args->bootClassPathPrepend, size, &length);
  if (home != nullptr) {
    if (!kelvraVM_pathListAdd(vm, buffer, home, "lib", "rt.jar", size, &length, 1) &&
        !kelvraVM_pathListAdd(vm, buffer, home, nullptr, "classes", size, &length, 1)) {
      kelvraVM_pathListAdd(vm, buffer, home, nullptr, "rt.jar", size, &length, 1);
    }
    for (const char* library : kHomeLibraries) {
      kelvraVM_pathListAdd(vm, buffer, home, "lib", library, size, &length, 1);
    }
  } else {
    addToList(buffer, args->bootClassPath, size, &length);
  }
  addToList(buffer, args->bootClassPathAppend, size, &length);
  return length;
}

char* kelvraVM_bootClassPath(VmRecord* vm, const ParsedArguments* args, const char* home,
                             int32_t* error) {
  *error = 0;
  const int32_t length = kelvraVM_buildBootClassPath(vm, args, home, nullptr, 0);
  char* text = static_cast<char*>(kelvraVM_arenaAlloc(&vm->arena, (int64_t)length + 1, 0));
  if (text == nullptr) {
    *error = KELVRA_STAGE_OUT_OF_MEMORY;
    return nullptr;
  }
  kelvraVM_buildBootClassPath(vm, args, home, text, length + 1);
  return text;
}

char* kelvraVM_targetDirectory(VmRecord* vm, const char* directory) {
  static const char kTarget[] = "/target/linux-x86_64/";
  const size_t length = strlen(directory);
  char* text = static_cast<char*>(
      kelvraVM_arenaAlloc(&vm->arena, (int64_t)(length + sizeof kTarget), 0));
  if (text == nullptr) return nullptr;
  memcpy(text, directory, length);
  memcpy(text + length, kTarget, sizeof kTarget);
  return text;
}

void kelvraVM_parentDirectory(VmArena* arena, const char* filePath, const char* separator,
                              char* buffer, int32_t size) {
  if (size <= 0) return;
  buffer[0] = 0;
  ArenaChunk* before = __atomic_load_n(&arena->newest, __ATOMIC_ACQUIRE);
  char* parent = static_cast<char*>(kelvraVM_arenaAlloc(arena, kPathSize, 0));
  if (parent == nullptr) return;
  const char* last = strrchr(filePath, separator[0]);
  const size_t keep = last != nullptr ? (size_t)(last - filePath) + 1 : 0;
  if (keep + 3 <= (size_t)kPathSize) {
    memcpy(parent, filePath, keep);
    memcpy(parent + keep, "..", 3);
    if (kelvraOS_realPath(parent, buffer, size) == nullptr) buffer[0] = 0;
  }
  kelvraVM_arenaReleaseTo(before, arena);
}
