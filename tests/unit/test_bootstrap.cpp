// The class tables and the bootstrap of the well-known classes, with the class-loading functions
// replaced (through the table of boot services) by stand-ins that make class records of the right
// names and record what was asked: the fixed order of the classes, the checks of the instance
// layouts against kelvra_wellknown.def, optional classes, and what the bootstrap keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kelvra_exceptions.h"
#include "kelvra_interpreter.h"
#include "kelvra_list.h"
#include "kelvra_loadclass.h"
#include "kelvra_monitor.h"
#include "test_bootpath_vm.h"

using boottest::recorded;

namespace {

// ---- what kelvra_wellknown.def says, read the way the class library's check reads it -------------
struct WkField {
  // The class's name in slash form, looked up from its id, so it compares directly with what
  // nameOf returns.
  std::string cls, name, desc;
  // Word of the field inside an instance, counted in 32-bit words; a negative value means the
  // field has no instance word.
  int32_t word;
};
// Maps each class id of the table to its name, because the field entries name their class only by
// id. The macros turn every entry into an assignment when the table is included inside the
// function body.
std::map<std::string, std::string> wkClassNames() {
  std::map<std::string, std::string> names;
#define KELVRA_WK_CLASS(id, name) names[#id] = name;
#define KELVRA_WK_ARRAY_CLASS(id, element) names[#id] = "[" #element;
#include "kelvra_wellknown.def"
  return names;
}
std::vector<WkField> wkFields() {
  auto names = wkClassNames();
  std::vector<WkField> fields;
#define KELVRA_WK_FIELD(classId, id, name, desc, word) fields.push_back({names[#classId], name, desc, word});
#include "kelvra_wellknown.def"
  return fields;
}

// ---- the stand-ins ----------------------------------------------------------------------------------
struct World {
  ThreadContext* ctx = nullptr;
  std::vector<std::string> events;                     // "load X", "link X", "array X", ...
  std::map<ObjectRef, std::string> names;              // class records made here
  std::map<std::string, ObjectRef> classes;
  std::set<std::string> missing;                       // classes (or "Class.member") that fail
  std::map<std::string, int32_t> wordOverride;         // "Class.field" -> word
  std::map<std::string, int32_t> sizeOverride;         // class -> instance words
  // Class to reference mask, used in place of the default that makeClass chooses.
  std::map<std::string, uint32_t> refsOverride;
  std::string pendingName;                             // of findClassData, for readClass
  std::string nestedOn;                                // a load during which a lazy class is asked for
  int32_t nestedId = -1;
  // What the nested request returned, kept for the test to look at after the outer build has
  // finished.
  ObjectRef nestedAnswer = 0;
};
World* world = nullptr;

// Fills a class record with just what the bootstrap and nameOf need. With record 0 a new root
// record is allocated; otherwise the given one is filled in place, which is how Class and String
// land in their preallocated records. The pool slot holds the name bytes directly, unlike the
// primitive classes, whose pool is an array with the name at entry 1.
ObjectRef makeClass(const std::string& name, ObjectRef record = 0) {
  ThreadContext* ctx = world->ctx;
  if (record == 0) record = kelvraGC_allocRootObject(ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  ObjectRef bytes = kelvraGC_allocArray8(ctx, int32_t(name.size()));
  for (size_t i = 0; i < name.size(); i++) kelvraGC_SetArray8(bytes, int32_t(i), uint8_t(name[i]));
  kelvraGC_setObjectRefWord(ctx, record, CLASS_CPOOL_DATA, bytes);
  *kelvraGC_objectWordAddress(record, CLASS_THIS_CLASS) = uint32_t(-1);
  // Only these two classes have sizes the bootstrap insists on, 28 and 32 words; other classes get
  // a small arbitrary size. The overrides below come after the defaults, so a test can break
  // exactly one value.
  int32_t size = name == "java/lang/Class" ? 28 : name == "javax/realtime/MemoryArea" ? 32 : 3;
  uint32_t refs = name == "javax/realtime/MemoryArea" ? 0xF7700062u : 1;
  if (world->sizeOverride.count(name)) size = world->sizeOverride[name];
  if (world->refsOverride.count(name)) refs = world->refsOverride[name];
  *kelvraGC_objectWordAddress(record, CLASS_LAYOUT) = uint32_t(size);
  *kelvraGC_objectWordAddress(record, CLASS_REFS) = refs;
  *kelvraGC_objectWordAddress(record, CLASS_STATE_AND_ACCESS) =
      ACC_CLASS_IN_ROM | ACC_CLASS_OF_BOOTLOADER | (uint32_t(KELVRA_CLASS_STATE_LOADED) << CLASS_STATE_SHIFT);
  world->names[record] = name;
  world->classes[name] = record;
  return record;
}
// Answers "?" for a record not made here, 0 included. The count comes first because operator[]
// alone would insert an empty name for the unknown record.
std::string nameOf(ObjectRef cls) { return world->names.count(cls) ? world->names[cls] : "?"; }

// Fails the way a real load would, with code 19 set in the context and in the recorder. The event
// starts with "missing", so loadOrder does not count the attempt as a load.
VmErrorCode failLoad(ThreadContext* ctx, const std::string& name) {
  world->events.push_back("missing " + name);
  return boottest::setErrorCMsg(ctx, 19, name.c_str());
}

// Must run after BootVm::create, which saves the service table and puts in the error recorders.
// The destructor of BootVm writes the saved table back, so nothing set here outlives the test.
void install() {
  auto& s = kelvraClasses_bootServices;
  // A name already known gets its old record back: java/lang/Object is first loaded by
  // loadClassFromCName and later asked for here, and both must be the same class.
  s.kelvraClasses_findBootClass = [](ThreadContext* ctx, const char* name, ObjectRef* out) -> VmErrorCode {
    if (world->missing.count(name)) return failLoad(ctx, name);
    world->events.push_back(std::string("load+link ") + name);
    // The nested request is made before this load returns, so it arrives while the outer class is
    // still being built.
    if (world->nestedOn == name) world->nestedAnswer = kelvraInterpreter_wellKnownClass(ctx, world->nestedId);
    *out = world->classes.count(name) ? world->classes[name] : makeClass(name);
    return 0;
  };
  // Makes a new record on every call and logs "load" without "+link", which lets the order test
  // tell the two ways of loading apart.
  s.kelvraClasses_loadClassFromCName = [](ThreadContext* ctx, ObjectRef, const char* name, ObjectRef* out) -> VmErrorCode {
    if (world->missing.count(name)) return failLoad(ctx, name);
    world->events.push_back(std::string("load ") + name);
    *out = makeClass(name);
    return 0;
  };
  s.kelvraClasses_findClassData = [](ThreadContext* ctx, ObjectRef holder, int32_t index, int32_t number,
                                     ObjectRef* reader) -> VmErrorCode {
    char buffer[64];
    kelvraUTF8_toCString(ctx, holder, index, 0, -1, buffer, sizeof buffer);
    world->pendingName = buffer;
    EXPECT_EQ(number, -1);
    *reader = kelvraGC_allocObject(ctx, 0, 8);
    return 0;
  };
  // Class and String are locked by name for the boot loader, which is reference 0. The lock is an
  // arbitrary nonzero value, and unlockIfLocked checks that the same one comes back.
  s.kelvraClasses_lockForLoading = [](ThreadContext*, ObjectRef loader, int32_t perName, ObjectRef, int32_t,
                                      ObjectRef* lock) -> VmErrorCode {
    EXPECT_EQ(loader, 0u);
    EXPECT_EQ(perName, 1);
    world->events.push_back("lock");
    *lock = 7;
    return 0;
  };
  // Passes the code through unchanged, so the result of the load is still the caller's result
  // after unlocking.
  s.kelvraClasses_unlockIfLocked = [](ThreadContext*, ObjectRef lock, VmErrorCode code) -> VmErrorCode {
    EXPECT_EQ(lock, 7u);
    world->events.push_back("unlock");
    return code;
  };
  // The class argument goes in as well as out: the caller passes the preallocated record and this
  // fills it. The allocation area must be 0 here, even when the caller of the bootstrap had
  // another one set.
  s.kelvraClasses_readClass = [](ThreadContext* ctx, ObjectRef, ObjectRef, ObjectRef* cls) -> VmErrorCode {
    EXPECT_NE(*cls, 0u) << "read into the preallocated record";
    EXPECT_EQ(ctx->allocationArea, 0u);
    world->events.push_back("read " + world->pendingName);
    makeClass(world->pendingName, *cls);
    return 0;
  };
  // Registration is the first moment a primitive class has its own name. The name is read back
  // from pool entry 1 and replaces "$template$" in the names, so later events such as "link long"
  // carry the right one.
  s.kelvraClasses_registerClass = [](ThreadContext*, ObjectRef cls, ObjectRef loader) -> VmErrorCode {
    EXPECT_EQ(loader, 0u);
    if (nameOf(cls) == "$template$") {   // a primitive class, renamed in its pool
      const ObjectRef name = ObjectRef(kelvraGC_GetArray32Mix(kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA), 1));
      std::string text;
      for (int32_t i = 0; i < kelvraGC_arrayLength(name); i++) text.push_back(char(kelvraGC_GetArray8(name, i)));
      world->names[cls] = text;
    }
    world->events.push_back("register " + nameOf(cls));
    return 0;
  };
  s.kelvraClasses_createClassFromBytes = [](ThreadContext* ctx, const uint8_t* bytes, int32_t length, ObjectRef loader,
                                            ObjectRef* out) -> VmErrorCode {
    EXPECT_EQ(length, 40);
    EXPECT_EQ(bytes[0], 0xCA);
    EXPECT_EQ(bytes[7], 45) << "version 45.0";
    EXPECT_EQ(loader, 0u);
    ObjectRef cls = makeClass("$template$");
    // Entry 1 is the class's own name, as the this-class word set below says. It is left unset
    // here; the bootstrap has to fill it before it registers the class.
    ObjectRef pool = kelvraGC_allocArray32Mix(ctx, 3);
    kelvraGC_setObjectRefWord(ctx, cls, CLASS_CPOOL_DATA, pool);
    *kelvraGC_objectWordAddress(cls, CLASS_THIS_CLASS) = 1;
    *out = cls;
    return 0;
  };
  // Indexed by type code. Codes 0, 2 and 3 have no type and hold empty strings, only to keep the
  // other names at their index.
  s.kelvraClasses_typeName = [](int32_t t) -> const char* {
    static const char* names[12] = {"", "void", "", "", "boolean", "char", "float", "double", "byte", "short",
                                    "int", "long"};
    return names[t];
  };
  // Logs the call but leaves the state word alone, so a primitive class found initialized later
  // was put in that state by the bootstrap itself.
  s.kelvraClasses_linkClass = [](ThreadContext*, ObjectRef cls) -> VmErrorCode {
    world->events.push_back("link " + nameOf(cls));
    return 0;
  };
  // Used for the arrays of the primitive classes. The element class has to exist already, so the
  // primitive classes must be made before their arrays.
  s.kelvraClasses_createArrayClassByCName = [](ThreadContext*, const char* name, ObjectRef element,
                                               ObjectRef* out) -> VmErrorCode {
    EXPECT_NE(element, 0u);
    world->events.push_back(std::string("array ") + name);
    *out = makeClass(name);
    return 0;
  };
  // Failure is a plain 0 with no error recorded, unlike the other lookups; the caller has to
  // report it itself.
  s.kelvraClasses_getArrayClass = [](ThreadContext*, ObjectRef element, int32_t link) -> ObjectRef {
    EXPECT_EQ(link, 1);
    const std::string name = "[L" + nameOf(element) + ";";
    if (world->missing.count(name)) return 0;
    world->events.push_back("array " + name);
    return makeClass(name);
  };
  // The key includes the descriptor, so one overload can be missing while others of the same name
  // are found. Each hit is a new, blank method record.
  s.kelvraClasses_findMethodByCName = [](ThreadContext* ctx, ObjectRef cls, const char* name, const char* desc,
                                         ObjectRef* out) -> VmErrorCode {
    const std::string key = nameOf(cls) + "." + name + desc;
    if (world->missing.count(key)) return boottest::setErrorCMsg(ctx, 38, key.c_str());
    *out = kelvraGC_allocRootObject(ctx, METHOD_LONG_BITMAP, METHOD_LONG_WORDS);
    return 0;
  };
  // Answers with the word the table gives, so the layout checks pass unless a test overrides it.
  // The key for missing and overridden fields has no descriptor.
  s.kelvraClasses_findFieldByCName = [](ThreadContext* ctx, ObjectRef cls, const char* name, const char* desc,
                                        ObjectRef* out) -> VmErrorCode {
    const std::string key = nameOf(cls) + "." + name;
    if (world->missing.count(key)) return boottest::setErrorCMsg(ctx, 37, key.c_str());
    // The record stores a byte offset: word 7 becomes 28. A field that is static or not in the
    // table keeps -1 here and gets offset 0.
    int32_t word = -1;
    for (const WkField& f : wkFields()) {
      if (f.cls == nameOf(cls) && f.name == name && f.desc == desc) word = f.word;
    }
    if (world->wordOverride.count(key)) word = world->wordOverride[key];
    *out = kelvraGC_allocRootObject(ctx, FIELD_BITMAP, FIELD_WORDS);
    *kelvraGC_objectWordAddress(*out, FIELD_OFFSET_OR_VALUE) = uint32_t(word < 0 ? 0 : word * 4);
    return 0;
  };
  // The object is a placeholder and not a root; it has to be added to the roots by a separate call
  // if it is to be kept.
  s.kelvraInterpreter_allocJavaObject = [](ThreadContext* ctx, ObjectRef cls) -> ObjectRef {
    world->events.push_back("new " + nameOf(cls));
    return kelvraGC_allocObject(ctx, 0, 8);
  };
  s.kelvraInterpreter_addToRootsIfHeap = [](ThreadContext* ctx, ObjectRef o) { return kelvraGC_addToRoots(ctx, o); };
  // The characters are not copied, only the length is right, which is enough for a test to tell
  // the interned strings apart.
  s.kelvraCPool_internCString = [](ThreadContext* ctx, const char* text, ObjectRef* out) -> VmErrorCode {
    world->events.push_back(std::string("intern ") + text);
    *out = kelvraGC_allocArray16(ctx, int32_t(strlen(text)));
    return 0;
  };
  // A blank object stands for the set and the comparators are dropped, so no set built through
  // this service is ever searched or ordered here.
  s.kelvraClasses_createRootSet = [](ThreadContext* ctx, SortedSetComparator, SortedSetKeyComparator) {
    return kelvraGC_allocRootObject(ctx, 0, 11);
  };
  s.kelvraCPool_initGlobalStrings = [](ThreadContext*) -> VmErrorCode {
    world->events.push_back("global strings");
    return 0;
  };
}

struct Bootstrap : ::testing::Test {
  void SetUp() override {
    v.create(size_t(16) << 20);
    w.ctx = v.ctx;
    world = &w;
    install();
    VmRecord* vm = v.vm;
    // Becomes the length of the class lookup table, which WhatTheBootstrapKeeps checks as 5.
    vm->config.classCount = 5;
    vm->preallocatedClassRecord = kelvraGC_allocRootObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
    vm->preallocatedStringRecord = kelvraGC_allocRootObject(v.ctx, CLASS_RECORD_BITMAP, CLASS_RECORD_WORDS);
  }
  void TearDown() override { world = nullptr; }

  // The class names in the order they were loaded, core and primitive steps included.
  std::vector<std::string> loadOrder() {
    // Selects by prefix: "load" covers both "load " and "load+link ", while locks, links,
    // registrations, failures and new objects drop out.
    std::vector<std::string> out;
    for (const std::string& e : w.events) {
      if (e.rfind("load", 0) == 0 || e.rfind("read ", 0) == 0 || e.rfind("array ", 0) == 0) out.push_back(e);
    }
    return out;
  }

  boottest::BootVm v;
  World w;
};

TEST_F(Bootstrap, ClassesLoadInTheirFixedOrder) {
  ASSERT_EQ(kelvraClasses_initWellKnownClasses(v.ctx), 0) << recorded.text;
  const std::vector<std::string> order = loadOrder();
  const std::vector<std::string> start = {
      "load java/lang/Object", "read java/lang/Class", "read java/lang/String",
      "array [Z", "array [C", "array [F", "array [D", "array [B", "array [S", "array [I", "array [J",
      "load+link java/lang/Object", "load+link javax/realtime/AsynchronouslyInterruptedException",
      "load+link java/lang/StackTraceElement", "load+link java/lang/System", "load+link java/lang/Throwable",
      "load+link java/lang/Error", "load+link java/lang/AssertionError", "load+link java/io/IOException",
      "load+link java/lang/Thread", "load+link java/util/concurrent/atomic/AtomicLong"};
  ASSERT_GE(order.size(), start.size());
  // The start must match entry for entry. java/lang/Object appears twice on purpose: loaded alone
  // first, because the other classes need it, and asked for again with linking after the primitive
  // arrays.
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + long(start.size())), start);
  // Landmarks further on, in order.
  const std::vector<std::string> landmarks = {
      "load+link sun/misc/Cleaner", "load+link java/lang/reflect/Parameter", "load+link java/lang/OutOfMemoryError",
      "load+link java/lang/InternalError", "load+link java/lang/IllegalAccessException",
      "array [Ljava/lang/Class;", "array [Ljava/lang/Object;", "array [Ljava/lang/String;",
      "array [Ljava/lang/reflect/Parameter;", "load+link java/lang/invoke/CallSite",
      "load+link sun/launcher/LauncherHelper", "load+link java/lang/CloneNotSupportedException",
      "load+link com/vantri/kelvra/lang/ModuleLoader", "load+link javax/realtime/MemoryArea",
      "load+link java/lang/Exception", "load+link java/security/PrivilegedExceptionAction",
      "load+link javax/realtime/Clock"};
  // Each search starts where the previous landmark was found, so a class loaded too early is not
  // found and fails. Other classes may lie between two landmarks.
  size_t at = 0;
  for (const std::string& l : landmarks) {
    auto it = std::find(order.begin() + long(at), order.end(), l);
    ASSERT_NE(it, order.end()) << l << " in its place";
    at = size_t(it - order.begin());
  }
  EXPECT_EQ(order.back(), "load+link javax/realtime/Clock");
  // The core classes: read under the lock into their records, registered, and linked after the
  // primitive classes; String only after the checks of Class.
  auto index = [&](const std::string& e) { return std::find(w.events.begin(), w.events.end(), e) - w.events.begin(); };
  // An event that did not happen gets the number of events as its index, so it counts as later
  // than everything that did.
  EXPECT_LT(index("lock"), index("read java/lang/Class"));
  EXPECT_LT(index("register java/lang/Class"), index("unlock"));
  EXPECT_LT(index("link [J"), index("link java/lang/Class"));
  EXPECT_LT(index("link long"), index("link [Z")) << "the primitive classes before their arrays";
  EXPECT_LT(index("link java/lang/Class"), index("link java/lang/String"));
  EXPECT_LT(index("new java/lang/OutOfMemoryError"), index("new java/lang/InterruptedException"));
  EXPECT_LT(index("intern invoke"), index("intern invokeExact"));
}

TEST_F(Bootstrap, WhatTheBootstrapKeeps) {
  ASSERT_EQ(kelvraClasses_initWellKnownClasses(v.ctx), 0);
  VmRecord* vm = v.vm;
  EXPECT_NE(vm->classLookupTable, 0u);
  EXPECT_EQ(kelvraGC_arrayLength(vm->classLookupTable), 5);
  // The records themselves must be the preallocated ones, not copies, as references to them may
  // exist before the classes are read.
  EXPECT_EQ(vm->wkClass_java_lang_Class, vm->preallocatedClassRecord);
  EXPECT_EQ(vm->wkClass_java_lang_String, vm->preallocatedStringRecord);
  EXPECT_EQ(nameOf(vm->wkClass_java_lang_Thread), "java/lang/Thread");
  EXPECT_EQ(nameOf(vm->wkClass_java_lang_Error_2), "java/lang/Error");
  EXPECT_EQ(nameOf(vm->wkClass_array_java_lang_String), "[Ljava/lang/String;");
  EXPECT_NE(vm->wkClass_javax_realtime_AsynchronouslyInterruptedException, 0u);
  EXPECT_NE(vm->wkField_Thread_name, 0u);
  EXPECT_NE(vm->wkMethod_Object_init, 0u);
  EXPECT_EQ(vm->wkClass_java_lang_LoadLibrary, 0u) << "looked up through, not kept";
  EXPECT_EQ(vm->wkClass_javax_realtime_MemoryArea, 0u);
  EXPECT_NE(vm->wkMethod_LoadLibrary_getNativeLibrary, 0u);
  EXPECT_EQ(vm->nativeLibraryCallDataListWord, 7);
  EXPECT_EQ(vm->clockIdWord, 3);
  // Primitive classes by type code, with their names, type codes, state and array classes.
  const char* names[12] = {"", "void", "", "", "boolean", "char", "float", "double", "byte", "short", "int", "long"};
  for (int32_t t = TYPE_ID_VOID; t <= TYPE_ID_LONG; t++) {
    if (t == 2 || t == 3) continue;
    ObjectRef c = vm->primitiveClasses[t];
    ASSERT_NE(c, 0u) << names[t];
    EXPECT_EQ(kelvraGC_getObjectWord(c, CLASS_TYPE_CODE), uint32_t(t));
    // makeClass leaves its records in the loaded state, so the initialized state has to come from
    // the bootstrap.
    EXPECT_EQ((kelvraGC_getObjectWord(c, CLASS_STATE_AND_ACCESS) & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT,
              uint32_t(KELVRA_CLASS_STATE_INITIALIZED));
    ObjectRef pool = kelvraGC_getObjectWord(c, CLASS_CPOOL_DATA);
    ObjectRef name = ObjectRef(kelvraGC_GetArray32Mix(pool, 1));
    EXPECT_EQ(v.bytesOf(name), names[t]) << "the class's own name entry";
    if (t == TYPE_ID_VOID) {
      EXPECT_EQ(vm->primitiveArrayClasses[t], 0u);
    } else {
      EXPECT_NE(vm->primitiveArrayClasses[t], 0u) << names[t];
    }
  }
  EXPECT_EQ(nameOf(vm->primitiveArrayClasses[TYPE_ID_INT]), "[I");
  // The signature-polymorphic methods: table order and argument words -1 with 0 locals.
  const ObjectRef poly[7] = {vm->wkMethod_MethodHandle_invoke,          vm->wkMethod_MethodHandle_invokeBasic,
                             vm->wkMethod_MethodHandle_invokeExact,     vm->wkMethod_MethodHandle_linkToInterface,
                             vm->wkMethod_MethodHandle_linkToSpecial,   vm->wkMethod_MethodHandle_linkToStatic,
                             vm->wkMethod_MethodHandle_linkToVirtual};
  for (int i = 0; i < 7; i++) {
    EXPECT_EQ(vm->polymorphicMethods[i], poly[i]) << i;
    // The upper half holds the argument words, -1 as 0xFFFF, and the lower half the locals, 0.
    EXPECT_EQ(kelvraGC_getObjectWord(poly[i], METHOD_ARGS_AND_LOCALS), 0xFFFF0000u);
  }
  EXPECT_EQ(kelvraGC_getObjectWord(vm->wkMethod_MethodHandle_invokeWithArguments, METHOD_ARGS_AND_LOCALS), 0u);
  // The length of "invokeExact": 6 characters for "invoke" and 5 for "Exact".
  EXPECT_EQ(kelvraGC_arrayLength(vm->internedInvokeExact), 11);
  EXPECT_NE(vm->preallocatedOutOfMemoryError, 0u);
  EXPECT_NE(vm->preallocatedInterruptedException, 0u);
}

TEST_F(Bootstrap, AFieldAtAnotherWordFailsWithItsNameAndBothWords) {
  w.wordOverride["java/lang/Thread.name"] = 8;
  // This 8 is the error code; it only happens to equal the overridden word.
  EXPECT_EQ(kelvraClasses_initWellKnownClasses(v.ctx), 8);
  EXPECT_EQ(recorded.code, 8);
  // The format is still there because the setError recorder changes only the code, not the text
  // that createJavaString left.
  EXPECT_EQ(recorded.text, "%N offset is %d, expected %d");
  // Argument 0 belongs to %N; the found word and the expected word follow it.
  EXPECT_EQ(recorded.args.at(1), 8);
  EXPECT_EQ(recorded.args.at(2), 7);
  EXPECT_EQ(loadOrder().back(), "load+link java/lang/Thread") << "nothing after the failed check";
}

TEST_F(Bootstrap, LazyClassesAreBuiltAtTheirFirstUse) {
  ASSERT_EQ(kelvraClasses_initWellKnownClasses(v.ctx), 0) << recorded.text;
  VmRecord* vm = v.vm;
  ThreadContext* ctx = v.ctx;
  const std::vector<std::string> order = loadOrder();
  for (const char* lazy : {"java/lang/NullPointerException", "java/lang/ArithmeticException",
                           "com/vantri/kelvra/lang/DeadLockError"}) {
    EXPECT_EQ(std::count(order.begin(), order.end(), std::string("load+link ") + lazy), 0) << lazy;
  }
  EXPECT_EQ(vm->wkClass_java_lang_NullPointerException, 0u);
  const ObjectRef outOfMemory = vm->wkClass_java_lang_OutOfMemoryError;
  ASSERT_NE(outOfMemory, 0u) << "ready-made";
  // The caller's recorded error survives the load; the class is kept and built once.
  ctx->errorCode = VM_ERR_NO_SUCH_FIELD;
  const char* text = "the caller's text";
  ctx->errorCMessage = text;
  // Two requests follow but only one event may be added: the second is answered from the slot the
  // first one filled.
  const size_t before = w.events.size();
  const ObjectRef npe = kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_NullPointerException);
  EXPECT_EQ(nameOf(npe), "java/lang/NullPointerException");
  EXPECT_EQ(vm->wkClass_java_lang_NullPointerException, npe);
  EXPECT_EQ(kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_NullPointerException), npe);
  EXPECT_EQ(w.events.size(), before + 1) << "one load";
  EXPECT_EQ(ctx->errorCode, VM_ERR_NO_SUCH_FIELD);
  // Compares the pointers, not the characters: the very same message must be back in the context.
  EXPECT_EQ(ctx->errorCMessage, text);
  // The error table's classes come through the same accessor.
  EXPECT_EQ(nameOf(kelvraExceptions_errorClass(ctx, VM_ERR_NO_SUCH_METHOD)), "java/lang/NoSuchMethodError");
  // A class that cannot be built stands in as the ready-made OutOfMemoryError; its slot stays empty
  // and the caller's error is still its own.
  w.missing = {"java/lang/ArithmeticException"};
  // The caller always gets a usable class to throw, even when the load fails; OutOfMemoryError can
  // serve because it is built during the bootstrap.
  EXPECT_EQ(kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_ArithmeticException), outOfMemory);
  EXPECT_EQ(vm->wkClass_java_lang_ArithmeticException, 0u);
  EXPECT_EQ(ctx->errorCode, VM_ERR_NO_SUCH_FIELD);
  // A lazy class asked for while another is being built is not built in turn.
  w.nestedOn = "java/lang/ArrayStoreException";
  w.nestedId = WK_java_lang_NegativeArraySizeException;
  EXPECT_EQ(nameOf(kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_ArrayStoreException)),
            "java/lang/ArrayStoreException");
  // Refusing the nested build keeps one failing load from starting another without end.
  EXPECT_EQ(w.nestedAnswer, outOfMemory);
  EXPECT_EQ(vm->wkClass_java_lang_NegativeArraySizeException, 0u);
  EXPECT_EQ(nameOf(kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_NegativeArraySizeException)),
            "java/lang/NegativeArraySizeException") << "built once the other is done";
  // A slot that is not lazy is answered as it stands, without a load.
  const size_t settled = w.events.size();
  // This slot was left empty by the bootstrap, and since the class is not lazy, 0 is the final
  // answer rather than a reason to load.
  EXPECT_EQ(kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_LoadLibrary), 0u);
  EXPECT_EQ(w.events.size(), settled);
  ctx->errorCode = 0;
  ctx->errorCMessage = nullptr;
}

TEST_F(Bootstrap, TheMembersOfALazyClassComeWithItsBuild) {
  ASSERT_EQ(kelvraClasses_initWellKnownClasses(v.ctx), 0) << recorded.text;
  VmRecord* vm = v.vm;
  ThreadContext* ctx = v.ctx;
  const std::vector<std::string> order = loadOrder();
  for (const char* lazy : {"java/nio/Buffer", "java/nio/DirectByteBuffer"}) {
    EXPECT_EQ(std::count(order.begin(), order.end(), std::string("load+link ") + lazy), 0) << lazy;
  }
  EXPECT_EQ(vm->wkField_Buffer_address, 0u);
  EXPECT_EQ(vm->wkMethod_DirectByteBuffer_init, 0u);
  const ObjectRef outOfMemory = vm->wkClass_java_lang_OutOfMemoryError;
  ctx->errorCode = VM_ERR_NO_SUCH_FIELD;
  // A member the class lacks, or at another word than the table's: the class is not published and
  // stands in as the ready-made OutOfMemoryError; the member slots stay empty, the caller's error
  // is its own.
  for (const char* fault : {"missing", "moved"}) {
    SCOPED_TRACE(fault);
    // One pass removes a member, the other moves one from word 4 to word 5. In both, the slots of
    // both fields must stay empty, so a build takes over all members or none.
    if (std::string(fault) == "missing") w.missing = {"java/nio/Buffer.capacity"};
    else w.wordOverride["java/nio/Buffer.address"] = 5;
    EXPECT_EQ(kelvraInterpreter_wellKnownClass(ctx, WK_java_nio_Buffer), outOfMemory);
    EXPECT_EQ(vm->wkClass_java_nio_Buffer, 0u);
    EXPECT_EQ(vm->wkField_Buffer_address, 0u);
    EXPECT_EQ(vm->wkField_Buffer_capacity, 0u);
    EXPECT_EQ(ctx->errorCode, VM_ERR_NO_SUCH_FIELD);
    // Clears the faults for the next pass and for the build after the loop, which also shows that
    // a failed build is not remembered and can be tried again.
    w.missing.clear();
    w.wordOverride.clear();
  }
  // Built: the class and every member of the table, at the table's words.
  const ObjectRef buffer = kelvraInterpreter_wellKnownClass(ctx, WK_java_nio_Buffer);
  EXPECT_EQ(nameOf(buffer), "java/nio/Buffer");
  EXPECT_EQ(vm->wkClass_java_nio_Buffer, buffer);
  ASSERT_NE(vm->wkField_Buffer_address, 0u);
  ASSERT_NE(vm->wkField_Buffer_capacity, 0u);
  // Byte offsets again: word 4 is 16 and word 3 is 12.
  EXPECT_EQ(kelvraGC_getObjectWord(vm->wkField_Buffer_address, FIELD_OFFSET_OR_VALUE), 4u * 4);
  EXPECT_EQ(kelvraGC_getObjectWord(vm->wkField_Buffer_capacity, FIELD_OFFSET_OR_VALUE), 3u * 4);
  EXPECT_EQ(vm->wkMethod_DirectByteBuffer_init, 0u) << "another class's member waits for its class";
  EXPECT_EQ(nameOf(kelvraInterpreter_wellKnownClass(ctx, WK_java_nio_DirectByteBuffer)), "java/nio/DirectByteBuffer");
  EXPECT_NE(vm->wkMethod_DirectByteBuffer_init, 0u);
  EXPECT_EQ(ctx->errorCode, VM_ERR_NO_SUCH_FIELD);
  ctx->errorCode = 0;
}

TEST_F(Bootstrap, OptionalClassesMayBeMissing) {
  // The entries cover each kind of lookup: two classes, a method named with its descriptor, and a
  // field named without one.
  w.missing = {"javax/realtime/AsynchronouslyInterruptedException", "com/vantri/kelvra/lang/ModuleLoader",
               "java/lang/ClassLoader.load(Ljava/lang/LoadLibrary$NativeLibrary;Ljava/lang/String;)V",
               "java/lang/LoadLibrary$NativeLibrary.callDataList"};
  ASSERT_EQ(kelvraClasses_initWellKnownClasses(v.ctx), 0);
  EXPECT_EQ(v.vm->wkClass_javax_realtime_AsynchronouslyInterruptedException, 0u);
  EXPECT_EQ(v.vm->wkClass_com_vantri_kelvra_lang_ModuleLoader, 0u);
  // A member of a missing optional class is left empty too, without ending the bootstrap.
  EXPECT_EQ(v.vm->wkMethod_ModuleLoader_load, 0u);
  EXPECT_EQ(v.vm->wkMethod_ClassLoader_load, 0u);
  EXPECT_EQ(v.vm->nativeLibraryCallDataListWord, 0) << "not all three members were found";
  EXPECT_EQ(v.ctx->errorCode, 0) << "their failures are cleared";
}

TEST_F(Bootstrap, MissingRequiredClassesAndMembersEndIt) {
  const struct {
    const char* missing;
    int32_t code;
  } cases[] = {{"java/lang/Thread", 19}, {"java/lang/Object", 19}, {"java/lang/ref/Reference.queue", 37},
               {"java/lang/String.intern()Ljava/lang/String;", 38}, {"[Ljava/lang/reflect/Parameter;", 2}};
  // The cases share one VM, so each run starts over on what the previous one left behind.
  // Assigning to missing drops the fault of the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    w.missing = {c.missing};
    w.events.clear();
    EXPECT_EQ(kelvraClasses_initWellKnownClasses(v.ctx), c.code);
    if (c.code == 2) {
      EXPECT_EQ(recorded.text, "alloc Parameter[]");
    }
  }
}

TEST_F(Bootstrap, AllocationAreaIsTheHeapDuringTheBootstrap) {
  v.ctx->allocationArea = 0x1234;
  EXPECT_EQ(kelvraClasses_initWellKnownClasses(v.ctx), 0);
  EXPECT_EQ(v.ctx->allocationArea, 0x1234u) << "restored";
}

using BootstrapDeathTest = Bootstrap;

TEST_F(BootstrapDeathTest, FixedSizesOfClassAndMemoryAreaHalt) {
  // In this style the child process runs the test again from its start, with its own SetUp, and
  // the parent never runs the bootstrap, so the second check starts from a fresh VM.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  w.sizeOverride["java/lang/Class"] = 27;
  EXPECT_DEATH(kelvraClasses_initWellKnownClasses(v.ctx), "INTERNAL ERROR: java.lang.Class layout changed: size 27 should be 28!\n$");
  // Without this the check of Class would halt first and the one of MemoryArea would never be
  // reached.
  w.sizeOverride.clear();
  // Differs from the expected mask in a single bit, while the size stays 32, so only the mask can
  // cause the halt.
  w.refsOverride["javax/realtime/MemoryArea"] = 0xF7700060u;
  EXPECT_DEATH(kelvraClasses_initWellKnownClasses(v.ctx),
               "INTERNAL ERROR: MemoryArea layout changed refs: f7700060 \\(expected f7700062\\) size: 32 \\(expected 32\\)!\n$");
}

// ---- the class tables -------------------------------------------------------------------------------

TEST_F(Bootstrap, ClassTablesMakeEveryItem) {
  VmRecord* vm = v.vm;
  // Neither path needs to exist; the list must still get one entry for each part between the
  // colons, two here.
  vm->bootClassPath = "/nowhere/a.jar:/nowhere/dir";
  // Drops the records the fixture made, so that the nonzero values checked below can only come
  // from initClassTables.
  vm->preallocatedClassRecord = vm->preallocatedStringRecord = 0;
  // A leftover value that must be gone afterwards.
  vm->wkClass_java_lang_Thread = 99;
  ASSERT_EQ(kelvraClasses_initClassTables(v.ctx), 0);
  const ObjectRef made[] = {vm->bootPackagesReported, vm->bootPackagesNew,   vm->classDefinitionMonitor,
                            vm->heapGrowthMonitor,    vm->threadPoolMonitor, vm->packageMonitor,
                            vm->scratchMethodRecord,  vm->scratchFieldRecord, vm->classRecordLayout,
                            vm->preallocatedClassRecord, vm->preallocatedStringRecord, vm->internedStrings,
                            vm->nameSet,              vm->bootClassSet,      vm->emptyPlaceholder,
                            vm->bootClassPathList,    v.ctx->threadObject};
  for (ObjectRef r : made) EXPECT_NE(r, 0u);
  std::set<ObjectRef> distinct(std::begin(made), std::end(made));
  // A set drops duplicates, so equal sizes prove that no two fields share one object.
  EXPECT_EQ(distinct.size(), std::size(made));
  EXPECT_EQ(vm->vmInternsStrings, 1);
  EXPECT_EQ(vm->bootPackageNewCount, 0);
  EXPECT_EQ(vm->wkClass_java_lang_Thread, 0u) << "the well-known slots are cleared";
  EXPECT_EQ(kelvraGC_arrayLength(vm->emptyPlaceholder), 0);
  // Compares the layout object bit by bit with the bitmap that class records are allocated by;
  // both sides are reduced to true or false first.
  for (int32_t bit = 0; bit < 28; bit++) {
    EXPECT_EQ(kelvraGC_testBit(vm->classRecordLayout, bit) != 0, ((CLASS_RECORD_BITMAP >> bit) & 1) != 0) << bit;
  }
  int32_t entries = 0;
  for (ObjectRef e = kelvraList_first(vm->bootClassPathList); e != 0; e = kelvraList_next(vm->bootClassPathList, e))
    entries++;
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(w.events.back(), "global strings") << "the name pool is prepared last";
  // The full layout is used exactly when objects of 18 and 22 words take the same number of heap
  // blocks, as the longer record then costs nothing extra. The expected value is computed because
  // it depends on the block size.
  EXPECT_EQ(vm->methodRecordsFullLayout, kelvraGC_objectBlockCount(v.ctx, 18) == kelvraGC_objectBlockCount(v.ctx, 22));
}

}  // namespace
