// The boot class path: its text split into entries (directories and jar/zip archives) and the
// reading of a class file for a class name from the first entry that has it.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// A path entry: a heap object linked into the boot class path's BlockList.
enum ClassPathEntryWord : int32_t {
  CLASSPATH_NEXT = 1,          // list links (references)
  CLASSPATH_PREVIOUS = 2,
  CLASSPATH_IS_ARCHIVE = 3,    // 1 archive, 0 directory
  CLASSPATH_PATH = 4,          // byte[] path; a directory's ends with "/"
  CLASSPATH_ERROR = 5,         // 0 usable; directory: errno of the existence check; archive: 33
  CLASSPATH_HANDLE_LOW = 6,    // archives: the open archive's handle, 0 until opened
  CLASSPATH_HANDLE_HIGH = 7,
};
constexpr int32_t CLASSPATH_DIRECTORY_WORDS = 6;
constexpr int32_t CLASSPATH_ARCHIVE_WORDS = 8;
constexpr uint32_t CLASSPATH_ENTRY_BITMAP = (1u << CLASSPATH_NEXT) | (1u << CLASSPATH_PREVIOUS) | (1u << CLASSPATH_PATH);

constexpr VmErrorCode VM_ERR_IO = 32;
constexpr VmErrorCode VM_ERR_FILE_NOT_FOUND = 33;

// Splits the ":"-separated text into a new list stored in *list (null text: an empty list).
// -> 0 or 2.
VmErrorCode kelvraLoadClass_initKelvraClassPathArray(ThreadContext* ctx, const char* text, ObjectRef* list);
// Reads the class file of the class named (holder, index) from the first entry of the VM's boot
// class path list that has it, into a new ClassDataReader stored in *reader. -> 0 (reader set, or
// not written when no entry has the class), 2 or 16.
VmErrorCode kelvraLoadClass_loadFromBootClassPath(ThreadContext* ctx, ObjectRef nameHolder, int32_t nameIndex,
                                                  ObjectRef* reader);
// The same over a given list (0: no list).
VmErrorCode kelvraLoadClass_loadFromClassPathList(ThreadContext* ctx, ObjectRef list, ObjectRef nameHolder,
                                                  int32_t nameIndex, ObjectRef* reader);
// 1 when the piece of `length` bytes names an archive: longer than 3 and ending in ".jar" or
// ".zip" in any letter case.
int32_t kelvraLoadClass_isArchiveName(const char* piece, int32_t length);
// Closes every open archive of a list (clearing the handle words).
void kelvraLoadClass_closeArchivesOfList(ObjectRef list);
