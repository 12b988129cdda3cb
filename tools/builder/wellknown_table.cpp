// The runtime's well-known table, compiled into the builder through its X-macros.
#include "wellknown.h"

namespace builder {

const std::vector<WellKnownEntry>& runtimeWellKnownTable() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. Each macro turns one line of the included file into an entry, in file order, with the
  // class id as a string. __LINE__ expands where the macro is used, so it gives the line in that
  // file. Without the file the list is empty.
  static const std::vector<WellKnownEntry> table = {
#if __has_include("kelvra_wellknown.def")
#define KELVRA_WK_CLASS(id, name) {WellKnownEntry::Class, false, #id, name, "", 0, 0, __LINE__},
#define KELVRA_WK_FIELD(classId, id, name, desc, word) \
  {WellKnownEntry::Field, false, #classId, name, desc, word, 0, __LINE__},
#define KELVRA_WK_METHOD(classId, id, name, desc) {WellKnownEntry::Method, false, #classId, name, desc, 0, 0, __LINE__},
#define KELVRA_WK_OPTIONAL_CLASS(id, name) {WellKnownEntry::Class, true, #id, name, "", 0, 0, __LINE__},
#define KELVRA_WK_OPTIONAL_FIELD(classId, id, name, desc, word) \
  {WellKnownEntry::Field, true, #classId, name, desc, word, 0, __LINE__},
#define KELVRA_WK_OPTIONAL_METHOD(classId, id, name, desc) \
  {WellKnownEntry::Method, true, #classId, name, desc, 0, 0, __LINE__},
#define KELVRA_WK_LAYOUT(classId, words, refs) \
  {WellKnownEntry::Layout, false, #classId, "", "", words, refs, __LINE__},
#include "kelvra_wellknown.def"
#endif
  };
  return table;
}

}  // namespace builder
