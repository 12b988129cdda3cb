// Class tables at start-up and the bootstrap of the well-known classes, fields and methods.
//
// The bootstrap walks kelvra_wellknown.def in its order: every class entry is loaded and linked
// through the boot loader, every member looked up among the declared members of its class, every
// instance field's word checked against the word the table gives, and the result kept in the
// VmRecord slot the same table declared. The few steps that are not a plain load or lookup (the
// core classes and the primitive classes, the fixed sizes of Class and MemoryArea, the
// preallocated exception objects, the signature-polymorphic table) hang on the table entries they
// follow.
#include <cstddef>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_list.h"
#include "kelvra_loadclass.h"
#include "kelvra_monitor.h"
#include "kelvra_print.h"
#include "kelvra_sortedset.h"
#include "kelvra_threads.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

ClassBootServices& svc = kelvraClasses_bootServices;

constexpr ObjectRef SLOT_PENDING = 0xFFFFFFFFu;   // the AIE slot while linking may not use it yet

// Set once the bootstrap has ended (on the bring-up thread, before any other Java thread runs):
// from then on a lazy well-known class is built at its first use.
bool gLazyWellKnownReady = false;

// Reference words of the bring-up thread's Thread object (class word and the reference fields of
// java/lang/Thread that the layout checks fix) and of the class reader's scratch records.
constexpr uint32_t BRINGUP_THREAD_BITMAP = 0x350CA;
constexpr int32_t BRINGUP_THREAD_WORDS = 18;
constexpr uint32_t SCRATCH_METHOD_BITMAP = 0xB570C0;
constexpr uint32_t SCRATCH_FIELD_BITMAP = 0xC0;
constexpr int32_t SCRATCH_FIELD_WORDS = 12;
constexpr int32_t CLASS_RECORD_BITS = 28;

// The built-in class file of the primitive classes: version 45.0, one Utf8 "$template$" and its
// Class entry, public, no superclass, nothing else.
constexpr uint8_t kPrimitiveTemplate[] = {
    0xCA, 0xFE, 0xBA, 0xBE, 0x00, 0x00, 0x00, 0x2D,   // magic, minor 0, major 45
    0x00, 0x03,                                        // constant pool count 3
    0x01, 0x00, 0x0A, '$', 't', 'e', 'm', 'p', 'l', 'a', 't', 'e', '$',
    0x07, 0x00, 0x01,                                  // #2 Class #1
    0x00, 0x01,                                        // public
    0x00, 0x02, 0x00, 0x00,                            // this #2, no superclass
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,    // interfaces, fields, methods, attributes
};
static_assert(sizeof(kPrimitiveTemplate) == 40, "the primitive-class template is 40 bytes");

// ---- the table, from kelvra_wellknown.def --------------------------------------------------------

enum StepKind : uint8_t {
  STEP_CLASS,
  STEP_LAZY_CLASS,
  STEP_FIELD,
  STEP_METHOD,
  STEP_LAYOUT,
  STEP_ARRAY_CLASS,
};

struct Step {
  StepKind kind;
  bool optional;
  const char* name;          // class name, or member name
  const char* descriptor;    // member descriptor
  int32_t word;              // field word (-1 static); layout: instance words
  uint32_t refs;             // layout: reference bitmap
  size_t slot;               // offset of the VmRecord slot (layout: of the class slot)
  size_t classSlot;          // offset of the class slot (members, array classes: of the element)
};

#define WK_SLOT(prefix, id) offsetof(VmRecord, prefix##id)
constexpr Step kSteps[] = {
#define KELVRA_WK_CLASS(id, name) {STEP_CLASS, false, name, nullptr, 0, 0, WK_SLOT(wkClass_, id), WK_SLOT(wkClass_, id)},
#define KELVRA_WK_OPTIONAL_CLASS(id, name) {STEP_CLASS, true, name, nullptr, 0, 0, WK_SLOT(wkClass_, id), WK_SLOT(wkClass_, id)},
#define KELVRA_WK_LAZY_CLASS(id, name) {STEP_LAZY_CLASS, false, name, nullptr, 0, 0, WK_SLOT(wkClass_, id), WK_SLOT(wkClass_, id)},
#define KELVRA_WK_FIELD(classId, id, name, desc, word) \
  {STEP_FIELD, false, name, desc, word, 0, WK_SLOT(wkField_, id), WK_SLOT(wkClass_, classId)},
#define KELVRA_WK_OPTIONAL_FIELD(classId, id, name, desc, word) \
  {STEP_FIELD, true, name, desc, word, 0, WK_SLOT(wkField_, id), WK_SLOT(wkClass_, classId)},
#define KELVRA_WK_METHOD(classId, id, name, desc) \
  {STEP_METHOD, false, name, desc, 0, 0, WK_SLOT(wkMethod_, id), WK_SLOT(wkClass_, classId)},
#define KELVRA_WK_OPTIONAL_METHOD(classId, id, name, desc) \
  {STEP_METHOD, true, name, desc, 0, 0, WK_SLOT(wkMethod_, id), WK_SLOT(wkClass_, classId)},
#define KELVRA_WK_LAYOUT(classId, words, refs) \
  {STEP_LAYOUT, false, nullptr, nullptr, words, uint32_t(refs), WK_SLOT(wkClass_, classId), WK_SLOT(wkClass_, classId)},
#define KELVRA_WK_ARRAY_CLASS(id, elementClassId) \
  {STEP_ARRAY_CLASS, false, nullptr, nullptr, 0, 0, WK_SLOT(wkClass_, id), WK_SLOT(wkClass_, elementClassId)},
#include "kelvra_wellknown.def"
};

constexpr bool isLazyClassSlot(size_t slot) {
  for (const Step& c : kSteps) {
    if (c.kind == STEP_LAZY_CLASS && c.slot == slot) return true;
  }
  return false;
}

// Whether each step is a field or method of a lazy class, worked out at compile time: the bootstrap
// skips those without searching the table for the class's kind at each step.
constexpr size_t kStepCount = sizeof(kSteps) / sizeof(kSteps[0]);
struct LazyMemberSteps {
  bool of[kStepCount];
};
constexpr LazyMemberSteps lazyMemberSteps() {
  LazyMemberSteps t{};
  for (size_t i = 0; i < kStepCount; i++) {
    t.of[i] = (kSteps[i].kind == STEP_FIELD || kSteps[i].kind == STEP_METHOD) && isLazyClassSlot(kSteps[i].classSlot);
  }
  return t;
}
constexpr LazyMemberSteps kLazyMemberSteps = lazyMemberSteps();

// Array classes and layout checks belong to classes the bootstrap loads: never to a lazy one. The
// fields and methods of a lazy class are looked up when the class is built.
constexpr bool arraysAndLayoutsOfLoadedClasses() {
  for (const Step& m : kSteps) {
    if ((m.kind == STEP_LAYOUT || m.kind == STEP_ARRAY_CLASS) && isLazyClassSlot(m.classSlot)) return false;
  }
  return true;
}
static_assert(arraysAndLayoutsOfLoadedClasses(), "a well-known array class or layout of a lazy class");

// Slots at which the bootstrap does more than a load or a lookup.
constexpr size_t kObject = WK_SLOT(wkClass_, java_lang_Object);
constexpr size_t kClass = WK_SLOT(wkClass_, java_lang_Class);
constexpr size_t kString = WK_SLOT(wkClass_, java_lang_String);
constexpr size_t kMemoryArea = WK_SLOT(wkClass_, javax_realtime_MemoryArea);
constexpr size_t kLoadLibrary = WK_SLOT(wkClass_, java_lang_LoadLibrary);
constexpr size_t kNativeLibrary = WK_SLOT(wkClass_, java_lang_LoadLibrary_NativeLibrary);
constexpr size_t kFirstGeneralMethod = WK_SLOT(wkMethod_, Object_init);
constexpr size_t kLastPolymorphicHolder = WK_SLOT(wkMethod_, MethodHandle_linkToVirtual);
constexpr size_t kLastNativesMethod = WK_SLOT(wkMethod_, MethodHandleNatives_linkMethod);
constexpr size_t kCallDataList = WK_SLOT(wkField_, NativeLibrary_callDataList);
constexpr size_t kClockId = WK_SLOT(wkField_, Clock_clockId_);
constexpr size_t kPolymorphic[7] = {
    WK_SLOT(wkMethod_, MethodHandle_invoke),          WK_SLOT(wkMethod_, MethodHandle_invokeBasic),
    WK_SLOT(wkMethod_, MethodHandle_invokeExact),     WK_SLOT(wkMethod_, MethodHandle_linkToInterface),
    WK_SLOT(wkMethod_, MethodHandle_linkToSpecial),   WK_SLOT(wkMethod_, MethodHandle_linkToStatic),
    WK_SLOT(wkMethod_, MethodHandle_linkToVirtual),
};
#undef WK_SLOT

// The bootstrap does more than a lookup at these members: none may wait for a lazy class.
constexpr bool hooksOnLoadedClasses() {
  for (const Step& m : kSteps) {
    if (m.kind != STEP_FIELD && m.kind != STEP_METHOD) continue;
    const bool hooked = m.slot == kFirstGeneralMethod || m.slot == kLastPolymorphicHolder ||
                        m.slot == kLastNativesMethod || m.slot == kCallDataList || m.slot == kClockId;
    if (hooked && isLazyClassSlot(m.classSlot)) return false;
    for (size_t p : kPolymorphic) {
      if (m.slot == p && isLazyClassSlot(m.classSlot)) return false;
    }
  }
  return true;
}
static_assert(hooksOnLoadedClasses(), "a well-known member with a bootstrap step of its own in a lazy class");

ObjectRef* slotAt(VmRecord* vm, size_t offset) {
  return reinterpret_cast<ObjectRef*>(reinterpret_cast<char*>(vm) + offset);
}

const char* classNameOfSlot(size_t slot) {
  for (const Step& s : kSteps) {
    if ((s.kind == STEP_CLASS || s.kind == STEP_LAZY_CLASS) && s.slot == slot) return s.name;
  }
  return "?";
}

int32_t wordOf(ThreadContext* ctx, ObjectRef object, int32_t n) {
  (void)ctx;
  return int32_t(kelvraGC_getObjectWord(object, n));
}

// ---- the primitive classes -----------------------------------------------------------------------

struct Primitive {
  int32_t type;
  const char* arrayName;
};
// Creation order: boolean, byte, char, short, int, long, float, double, void.
constexpr int32_t kPrimitiveOrder[9] = {TYPE_ID_BOOLEAN, TYPE_ID_BYTE, TYPE_ID_CHAR,  TYPE_ID_SHORT, TYPE_ID_INT,
                                        TYPE_ID_LONG,    TYPE_ID_FLOAT, TYPE_ID_DOUBLE, TYPE_ID_VOID};
// Array and link order: boolean, char, float, double, byte, short, int, long.
constexpr Primitive kArrayOrder[8] = {{TYPE_ID_BOOLEAN, "[Z"}, {TYPE_ID_CHAR, "[C"}, {TYPE_ID_FLOAT, "[F"},
                                      {TYPE_ID_DOUBLE, "[D"},  {TYPE_ID_BYTE, "[B"}, {TYPE_ID_SHORT, "[S"},
                                      {TYPE_ID_INT, "[I"},     {TYPE_ID_LONG, "[J"}};

// Steps 3 to 8 up to the checks of java/lang/Class: the core classes and the primitive classes.
VmErrorCode coreClasses(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  VmErrorCode e = svc.kelvraClasses_loadClassFromCName(ctx, 0, "java/lang/Object", &vm->wkClass_java_lang_Object);
  if (e != VM_OK) return e;
  vm->wkClass_java_lang_Class = vm->preallocatedClassRecord;
  if ((e = kelvraClasses_loadCoreClass(ctx, "java/lang/Class", &vm->wkClass_java_lang_Class)) != VM_OK) return e;
  // java/lang/Object was read while java/lang/Class did not exist yet: its record gets its class now.
  kelvraClasses_setObjectClass(ctx, vm->wkClass_java_lang_Object, vm->wkClass_java_lang_Class,
                               kelvraClasses_currentAllocationArea(ctx));
  vm->wkClass_java_lang_String = vm->preallocatedStringRecord;
  if ((e = kelvraClasses_loadCoreClass(ctx, "java/lang/String", &vm->wkClass_java_lang_String)) != VM_OK) return e;
  for (int32_t type : kPrimitiveOrder) {
    if ((e = kelvraClasses_createPrimitiveClass(ctx, type, &vm->primitiveClasses[type])) != VM_OK) return e;
  }
  for (const Primitive& p : kArrayOrder) {
    e = svc.kelvraClasses_createArrayClassByCName(ctx, p.arrayName, vm->primitiveClasses[p.type],
                                              &vm->primitiveArrayClasses[p.type]);
    if (e != VM_OK) return e;
  }
  for (const Primitive& p : kArrayOrder) {
    if ((e = svc.kelvraClasses_linkClass(ctx, vm->primitiveClasses[p.type])) != VM_OK) return e;
  }
  for (const Primitive& p : kArrayOrder) {
    if ((e = svc.kelvraClasses_linkClass(ctx, vm->primitiveArrayClasses[p.type])) != VM_OK) return e;
  }
  if ((e = svc.kelvraClasses_findBootClass(ctx, "java/lang/Object", &vm->wkClass_java_lang_Object)) != VM_OK) return e;
  return svc.kelvraClasses_linkClass(ctx, vm->wkClass_java_lang_Class);
}

// A layout entry: the instance size (and the reference bitmap when given) the VM hard-codes.
VmErrorCode checkLayout(ThreadContext* ctx, const Step& s) {
  VmRecord* vm = ctx->vm;
  const ObjectRef cls = *slotAt(vm, s.slot);
  const int64_t size = int64_t(uint32_t(wordOf(ctx, cls, CLASS_LAYOUT)) & CLASS_LAYOUT_WORDS_MASK);
  if (s.slot == kClass) {
    if (size != s.word) {
      kelvra_halt("INTERNAL ERROR: ", "java.lang.Class layout changed: size %ld should be %d", long(size), s.word);
    }
    return svc.kelvraClasses_linkClass(ctx, vm->wkClass_java_lang_String);
  }
  // A class of more than 32 words keeps its reference map in a bit set, not in the word.
  const uint32_t refs = size > 32 ? 0xFFFFFFFFu : uint32_t(wordOf(ctx, cls, CLASS_REFS));
  if (size != s.word || (s.refs != 0xFFFFFFFFu && refs != s.refs)) {
    if (s.slot == kMemoryArea) {
      kelvra_halt("INTERNAL ERROR: ", "MemoryArea layout changed refs: %lx (expected %lx) size: %ld (expected %ld)",
                  long(refs), long(s.refs), long(size), long(s.word));
    }
    kelvra_halt("INTERNAL ERROR: ", "%s layout changed refs: %lx (expected %lx) size: %ld (expected %ld)",
                classNameOfSlot(s.slot), long(refs), long(s.refs), long(size), long(s.word));
  }
  return VM_OK;
}

// Group 10: the preallocated OutOfMemoryError and InterruptedException.
VmErrorCode preallocatedExceptions(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  struct {
    ObjectRef cls;
    ObjectRef* slot;
    const char* what;
  } objects[2] = {
      {vm->wkClass_java_lang_OutOfMemoryError, &vm->preallocatedOutOfMemoryError, "preallocated OutOfMemoryError"},
      {vm->wkClass_java_lang_InterruptedException, &vm->preallocatedInterruptedException,
       "preallocated InterruptedException"},
  };
  for (auto& o : objects) {
    ObjectRef object = svc.kelvraInterpreter_allocJavaObject(ctx, o.cls);
    if (object == 0 || svc.kelvraInterpreter_addToRootsIfHeap(ctx, object) == 0) {
      return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, o.what);
    }
    *o.slot = object;
  }
  return VM_OK;
}

// The seven signature-polymorphic methods: the table, and argument words -1 with 0 locals.
void fillPolymorphicTable(VmRecord* vm) {
  for (int32_t i = 0; i < 7; i++) {
    const ObjectRef m = *slotAt(vm, kPolymorphic[i]);
    vm->polymorphicMethods[i] = m;
    *kelvraGC_objectWordAddress(m, METHOD_ARGS_AND_LOCALS) = 0xFFFF0000u;
  }
}

// A member of the table: looked up among the declared members of cls, its class; an instance
// field also has its word checked. The slot is written once, with the member or 0.
VmErrorCode member(ThreadContext* ctx, const Step& s, ObjectRef cls) {
  ObjectRef* slot = slotAt(ctx->vm, s.slot);
  if (cls == 0 && s.optional) {
    *slot = 0;
    return VM_OK;
  }
  ObjectRef found = 0;
  VmErrorCode e;
  if (s.kind == STEP_METHOD) {
    e = svc.kelvraClasses_findMethodByCName(ctx, cls, s.name, s.descriptor, &found);
  } else if (s.word >= 0) {
    e = kelvraClasses_checkFieldOffset(ctx, cls, s.name, s.descriptor, s.word, VM_OK);
    if (e == VM_OK) e = svc.kelvraClasses_findFieldByCName(ctx, cls, s.name, s.descriptor, &found);
  } else {
    e = svc.kelvraClasses_findFieldByCName(ctx, cls, s.name, s.descriptor, &found);
  }
  if (e != VM_OK) {
    found = 0;
    if (s.optional) {
      svc.kelvraExceptions_clearError(ctx);
      e = VM_OK;
    }
  }
  *slot = found;
  return e;
}

VmErrorCode loadClassStep(ThreadContext* ctx, const Step& s) {
  VmRecord* vm = ctx->vm;
  ObjectRef* slot = slotAt(vm, s.slot);
  if (s.slot == kObject) return coreClasses(ctx);
  if (s.slot == kClass || s.slot == kString) return VM_OK;
  ObjectRef cls = 0;
  const VmErrorCode e = svc.kelvraClasses_findBootClass(ctx, s.name, &cls);
  if (e != VM_OK) {
    *slot = 0;
    if (!s.optional) return e;
    svc.kelvraExceptions_clearError(ctx);
    return VM_OK;
  }
  *slot = cls;
  return VM_OK;
}

VmErrorCode arrayClassStep(ThreadContext* ctx, const Step& s) {
  VmRecord* vm = ctx->vm;
  const ObjectRef array = svc.kelvraClasses_getArrayClass(ctx, *slotAt(vm, s.classSlot), 1);
  *slotAt(vm, s.slot) = array;
  if (array != 0) return VM_OK;
  const char* element = classNameOfSlot(s.classSlot);
  const char* simple = std::strrchr(element, '/');
  simple = simple != nullptr ? simple + 1 : element;
  char text[64];
  kelvraPrint_snprint(ctx, text, sizeof text, "alloc %s[]", simple);
  return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, text);
}

// The word index of a field record (its byte offset / 4).
int32_t fieldWord(ObjectRef field) {
  return field == 0 ? 0 : int32_t(kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE)) / 4;
}

VmErrorCode bootstrap(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  const int32_t classCount = vm->config.classCount;
  if (classCount > 0) {
    ObjectRef table = kelvraGC_allocRefArray(ctx, classCount);
    if (table != 0 && kelvraGC_addToRoots(ctx, table) != 0) {
      vm->classLookupTable = table;
    } else {
      svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc class lookup table");
    }
  }
  gLazyWellKnownReady = false;
  vm->wkClass_javax_realtime_AsynchronouslyInterruptedException = SLOT_PENDING;
  for (const Step& s : kSteps) {
    VmErrorCode e = VM_OK;
    switch (s.kind) {
      case STEP_CLASS:
        e = loadClassStep(ctx, s);
        break;
      case STEP_LAZY_CLASS:
        break;
      case STEP_FIELD:
      case STEP_METHOD:
        if (s.slot == kFirstGeneralMethod && (e = preallocatedExceptions(ctx)) != VM_OK) return e;
        if (kLazyMemberSteps.of[&s - kSteps]) {
          *slotAt(vm, s.slot) = 0;   // looked up when its class is built
          break;
        }
        e = member(ctx, s, *slotAt(vm, s.classSlot));
        if (e != VM_OK) break;
        if (s.slot == kLastPolymorphicHolder) fillPolymorphicTable(vm);
        if (s.slot == kLastNativesMethod) {
          e = svc.kelvraCPool_internCString(ctx, "invoke", &vm->internedInvoke);
          if (e == VM_OK) e = svc.kelvraCPool_internCString(ctx, "invokeExact", &vm->internedInvokeExact);
        }
        if (s.slot == kCallDataList) {
          const bool all = vm->wkMethod_NativeLibrary_getFromClass != 0 && vm->wkField_NativeLibrary_handle != 0 &&
                           vm->wkField_NativeLibrary_callDataList != 0;
          vm->nativeLibraryCallDataListWord = all ? fieldWord(vm->wkField_NativeLibrary_callDataList) : 0;
        }
        if (s.slot == kClockId) vm->clockIdWord = fieldWord(vm->wkField_Clock_clockId_);
        break;
      case STEP_LAYOUT:
        e = checkLayout(ctx, s);
        break;
      case STEP_ARRAY_CLASS:
        e = arrayClassStep(ctx, s);
        break;
    }
    if (e != VM_OK) return e;
  }
  // Classes that are looked up through but not kept.
  *slotAt(vm, kLoadLibrary) = 0;
  *slotAt(vm, kNativeLibrary) = 0;
  *slotAt(vm, kMemoryArea) = 0;
  gLazyWellKnownReady = true;
  return VM_OK;
}

}  // namespace

// ---- the class tables ------------------------------------------------------------------------------

VmErrorCode kelvraClasses_initClassTables(ThreadContext* ctx) {
  VmRecord* vm = ctx->vm;
  // 1. the boot package lists
  vm->bootPackageNewCount = 0;
  vm->bootPackagesReported = kelvraList_new(ctx);
  vm->bootPackagesNew = kelvraList_new(ctx);
  if (vm->bootPackagesReported == 0 || vm->bootPackagesNew == 0) {
    return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY,
                                         "failed allocating loading boot package list data structure");
  }
  // 2. the method-record layout, monitors, scratch records, the bring-up thread's Thread object
  vm->methodRecordsFullLayout =
      kelvraGC_objectBlockCount(ctx, METHOD_LONG_WORDS) == kelvraGC_objectBlockCount(ctx, METHOD_FULL_WORDS);
  vm->classDefinitionMonitor = kelvraMonitor_allocMonitorObject(ctx);
  vm->heapGrowthMonitor = kelvraMonitor_allocMonitorObject(ctx);
  vm->threadPoolMonitor = kelvraMonitor_allocMonitorObject(ctx);
  vm->packageMonitor = kelvraMonitor_allocMonitorObject(ctx);
  vm->scratchMethodRecord = kelvraGC_allocRootObject(ctx, SCRATCH_METHOD_BITMAP, SCRATCH_METHOD_WORDS);
  vm->scratchFieldRecord = kelvraGC_allocRootObject(ctx, SCRATCH_FIELD_BITMAP, SCRATCH_FIELD_WORDS);
  const ObjectRef thread = kelvraGC_allocRootObject(ctx, BRINGUP_THREAD_BITMAP, BRINGUP_THREAD_WORDS);
  ctx->threadObject = thread;
  // 3. the ClassRecord layout and the records of Class and String
  vm->classRecordLayout = kelvraGC_allocRootBitSet(ctx, CLASS_RECORD_BITS);
  vm->preallocatedClassRecord = 0;
  vm->preallocatedStringRecord = 0;
  if (vm->classRecordLayout != 0) {
    for (int32_t i = 0; i < CLASS_RECORD_BITS; i++) {
      if (CLASS_RECORD_BITMAP & (1u << i)) kelvraGC_setBit(vm->classRecordLayout, i);
    }
    vm->preallocatedClassRecord = kelvraGC_allocRootObjectByBitmapArray(ctx, vm->classRecordLayout);
    vm->preallocatedStringRecord = kelvraGC_allocRootObjectByBitmapArray(ctx, vm->classRecordLayout);
  }
  // 4. the well-known slots
#define KELVRA_WK_CLASS(id, name) vm->wkClass_##id = 0;
#define KELVRA_WK_FIELD(classId, id, name, desc, word) vm->wkField_##id = 0;
#define KELVRA_WK_METHOD(classId, id, name, desc) vm->wkMethod_##id = 0;
#define KELVRA_WK_ARRAY_CLASS(id, elementClassId) vm->wkClass_##id = 0;
#include "kelvra_wellknown.def"
  std::memset(vm->primitiveClasses, 0, sizeof vm->primitiveClasses);
  std::memset(vm->primitiveArrayClasses, 0, sizeof vm->primitiveArrayClasses);
  std::memset(vm->polymorphicMethods, 0, sizeof vm->polymorphicMethods);
  // 5. the boot class path
  VmErrorCode e = kelvraLoadClass_initKelvraClassPathArray(ctx, vm->bootClassPath, &vm->bootClassPathList);
  if (e != VM_OK) return e;
  // 6. the sets and the empty placeholder
  vm->internedStrings = svc.kelvraClasses_createRootSet(ctx, kelvraClasses_compareCharArrays, nullptr);
  vm->vmInternsStrings = 1;
  vm->nameSet = svc.kelvraClasses_createRootSet(ctx, kelvraUTF8_compareByteArrays, kelvraClasses_compareNameToChars);
  vm->bootClassSet =
      svc.kelvraClasses_createRootSet(ctx, kelvraClasses_compareClassNames, kelvraClasses_compareNameToClass);
  const ObjectRef empty = kelvraGC_allocArray8(ctx, 0);
  vm->emptyPlaceholder = empty != 0 && kelvraGC_addToRoots(ctx, empty) != 0 ? empty : 0;
  // 7. everything there?
  const ObjectRef made[] = {vm->classDefinitionMonitor, vm->heapGrowthMonitor,       vm->threadPoolMonitor,
                            vm->packageMonitor,         vm->scratchMethodRecord,     vm->scratchFieldRecord,
                            thread,                     vm->classRecordLayout,       vm->preallocatedClassRecord,
                            vm->preallocatedStringRecord, vm->internedStrings,       vm->nameSet,
                            vm->bootClassSet,      vm->emptyPlaceholder};
  for (ObjectRef r : made) {
    if (r == 0) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "preallocated classes");
  }
  // 8. the global name pool
  return svc.kelvraCPool_initGlobalStrings(ctx);
}

VmErrorCode kelvraClasses_initWellKnownClasses(ThreadContext* ctx) {
  const ObjectRef saved = ctx->allocationArea;
  ctx->allocationArea = 0;
  const VmErrorCode e = bootstrap(ctx);
  ctx->allocationArea = saved;
  return e;
}

namespace {

// The name of every well-known class id and whether the bootstrap leaves it to its first use.
struct WellKnownName {
  const char* name;
  bool lazy;
};
constexpr WellKnownName kWellKnownNames[] = {
#define KELVRA_WK_CLASS(id, name) {name, false},
#define KELVRA_WK_LAZY_CLASS(id, name) {name, true},
#include "kelvra_wellknown.def"
};
static_assert(sizeof(kWellKnownNames) / sizeof(kWellKnownNames[0]) == WK_CLASS_COUNT,
              "one name per well-known class id");

// Set on an OS thread while it builds a lazy well-known class: a second one needed meanwhile (the
// load failed and its error wants a class not built yet) is not built in turn.
thread_local bool tBuildingWellKnown = false;

}  // namespace

ObjectRef kelvraClasses_lazyWellKnownClass(ThreadContext* ctx, int32_t id) {
  VmRecord* vm = ctx->vm;
  ObjectRef* slot = kelvraInterpreter_wellKnownSlot(vm, id);
  if (*slot != 0 || id < 0 || id >= WK_CLASS_COUNT || !kWellKnownNames[id].lazy || !gLazyWellKnownReady) {
    return *slot;
  }
  // A class that cannot be built now stands in as the OutOfMemoryError it almost always is (the
  // image holds every class the table names), which is ready-made.
  const ObjectRef standIn = vm->wkClass_java_lang_OutOfMemoryError;
  if (tBuildingWellKnown) return standIn;
  // The thread's recorded error and pending exception belong to its caller: kept across the load.
  const VmErrorCode code = ctx->errorCode;
  const char* text = ctx->errorCMessage;
  const ObjectRef message = kelvraExceptions_errorMessage(ctx);
  const ObjectRef pending = kelvraExceptions_getPending(ctx);
  kelvraGC_saveLocal(ctx, message);
  kelvraGC_saveLocal(ctx, pending);
  const ObjectRef savedArea = ctx->allocationArea;
  ctx->allocationArea = 0;
  tBuildingWellKnown = true;
  ObjectRef cls = 0;
  VmErrorCode e = svc.kelvraClasses_findBootClass(ctx, kWellKnownNames[id].name, &cls);
  if (e == VM_OK && cls != 0) {
    // The class's fields and methods of the table, before the class is published in its slot:
    // whoever finds the slot filled finds them too.
    const size_t classSlot = size_t(reinterpret_cast<char*>(slot) - reinterpret_cast<char*>(vm));
    kelvraGC_saveLocal(ctx, cls);
    for (const Step& s : kSteps) {
      if ((s.kind == STEP_FIELD || s.kind == STEP_METHOD) && s.classSlot == classSlot && e == VM_OK) {
        e = member(ctx, s, cls);
      }
    }
    // A class without all its members is not published, and none of them is.
    for (const Step& s : kSteps) {
      if ((s.kind == STEP_FIELD || s.kind == STEP_METHOD) && s.classSlot == classSlot && e != VM_OK) {
        *slotAt(vm, s.slot) = 0;
      }
    }
    kelvraGC_releaseLocal(ctx);
  }
  tBuildingWellKnown = false;
  ctx->allocationArea = savedArea;
  kelvraExceptions_setError(ctx, code, message);
  ctx->errorCMessage = text;
  kelvraExceptions_setPending(ctx, pending);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (e != VM_OK || cls == 0) return standIn;
  __atomic_store_n(slot, cls, __ATOMIC_RELEASE);
  return cls;
}

VmErrorCode kelvraClasses_loadCoreClass(ThreadContext* ctx, const char* name, ObjectRef* record) {
  VmRecord* vm = ctx->vm;
  ObjectRef nameArray = kelvraUTF8_encodeChars(ctx, 1, 0, name);
  if (nameArray == 0) return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "alloc boot class name");
  kelvraGC_saveLocal(ctx, nameArray);
  ObjectRef reader = 0;
  VmErrorCode e = svc.kelvraClasses_findClassData(ctx, nameArray, -1, -1, &reader);
  if (e == VM_OK && reader == 0) e = svc.kelvraExceptions_setErrorCMsg(ctx, 19, name);
  if (e == VM_OK) {
    kelvraGC_saveLocal(ctx, reader);
    const ObjectRef savedArea = ctx->allocationArea;
    ctx->allocationArea = 0;
    ObjectRef lock = 0;
    e = svc.kelvraClasses_lockForLoading(ctx, 0, 1, nameArray, -1, &lock);
    if (e == VM_OK) {
      e = svc.kelvraClasses_readClass(ctx, reader, 0, record);
      if (e == VM_OK) e = svc.kelvraClasses_registerClass(ctx, *record, 0);
      e = svc.kelvraClasses_unlockIfLocked(ctx, lock, e);
    }
    ctx->allocationArea = savedArea;
    kelvraGC_releaseLocal(ctx);
  }
  if (e == VM_OK) {
    ObjectRef holder = 0;
    int32_t index = 0;
    kelvraClasses_getClassName(*record, &holder, &index);
    if (kelvraUTF8_equals(ctx, holder, index, nameArray, -1) == 0) {
      ObjectRef message = svc.kelvraMisc_createJavaString(ctx, "class file '%U' contains class with wrong name '%C'",
                                                      nameArray, -1, *record);
      e = svc.kelvraExceptions_setError(ctx, VM_ERR_WRONG_NAME, message);
    }
  }
  kelvraGC_releaseLocal(ctx);
  (void)vm;
  return e;
}

VmErrorCode kelvraClasses_createPrimitiveClass(ThreadContext* ctx, int32_t type, ObjectRef* out) {
  *out = 0;
  ObjectRef cls = 0;
  VmErrorCode e = svc.kelvraClasses_createClassFromBytes(ctx, kPrimitiveTemplate, int32_t(sizeof kPrimitiveTemplate), 0, &cls);
  if (e != VM_OK) return e;
  kelvraGC_saveLocal(ctx, cls);
  ObjectRef name = kelvraUTF8_encodeChars(ctx, 0, 0, svc.kelvraClasses_typeName(type));
  if (name == 0) {
    kelvraGC_releaseLocal(ctx);
    return svc.kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "allocate class name");
  }
  // The class's own name entry becomes the byte[] of the type's name.
  const ObjectRef pool = kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA);
  const int32_t nameIndex = int32_t(kelvraGC_getObjectWord(cls, CLASS_THIS_CLASS));
  kelvraGC_setArray32MixRef(ctx, pool, nameIndex, name);
  *kelvraGC_objectWordAddress(cls, CLASS_TYPE_CODE) = uint32_t(type);
  uint32_t* state = kelvraGC_objectWordAddress(cls, CLASS_STATE_AND_ACCESS);
  if (((*state & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT) != uint32_t(KELVRA_CLASS_STATE_ERROR)) {
    *state = (*state & ~CLASS_STATE_MASK) | (uint32_t(KELVRA_CLASS_STATE_INITIALIZED) << CLASS_STATE_SHIFT);
  }
  e = svc.kelvraClasses_registerClass(ctx, cls, 0);
  kelvraGC_releaseLocal(ctx);
  if (e == VM_OK) *out = cls;
  return e;
}

VmErrorCode kelvraClasses_checkFieldOffset(ThreadContext* ctx, ObjectRef cls, const char* name, const char* descriptor,
                                           int32_t expected, VmErrorCode previous) {
  if (previous != VM_OK) return previous;
  ObjectRef field = 0;
  VmErrorCode e = svc.kelvraClasses_findFieldByCName(ctx, cls, name, descriptor, &field);
  if (e != VM_OK) return e;
  const int32_t actual = fieldWord(field);
  if (actual == expected) return VM_OK;
  kelvraGC_saveLocal(ctx, field);
  ObjectRef message = svc.kelvraMisc_createJavaString(ctx, "%N offset is %d, expected %d", field, actual, expected);
  kelvraGC_releaseLocal(ctx);
  return svc.kelvraExceptions_setError(ctx, VM_ERR_INIT_CLASSES, message);
}
