// One VM per process for feeding class files through the runtime the way a class defined at run
// time goes: the class-library image's tables, the class tables and the well-known classes of the
// bootstrap; then, per class file, the class reader (kelvraClasses_defineClassFromReader, as
// ClassLoader.defineClass0 does), linking and the verifier (kelvraVerifier_verifyClass, as class
// initialisation does). Every class a run registered with the boot loader is taken out of its
// class set afterwards, so the next run starts from the same classes.
//
// With enableJava (the fuzz target's choice), every class that verified also has each method
// handle, method type and invokedynamic bootstrap specifier of its pool resolved, which runs the
// class library's Java code (linkMethodHandleConstant, MethodType): a malformed or unresolvable
// entry must end in a Java exception, never a crash. Bootstrap methods are resolved, never run.
//
// Used by the libFuzzer target fuzz_classes and by the unit test that replays its findings; the
// including file links the class-library image (its configuration). The annotation bytes of each
// method of a defined class are walked as the caller-class search walks them.
#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <csetjmp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_cpool.h"
#include "kelvra_interpreter.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_jvm_stack.h"
#include "kelvra_loadclass.h"
#include "kelvra_misc.h"
#include "kelvra_monitor.h"
#include "kelvra_resources.h"
#include "kelvra_sortedset.h"
#include "kelvra_utf8.h"
#include "kelvra_verifier.h"
#include "kelvra_vm.h"

namespace fuzzvm {

inline void payBlocks(ThreadContext* ctx, int32_t n) { ctx->gcRecord->freeBlocks -= n; }

// How far a class file got.
enum Stage : int32_t { READ_FAILED = 0, LINK_FAILED = 1, VERIFY_FAILED = 2, VERIFIED = 3 };

struct Outcome {
  Stage stage;
  std::string message;   // the error's text or the VerifyError's message
  std::string errorClass;   // VERIFY_FAILED: the class of the exception verification ended with
};

struct RuntimeVm {
  VmRecord* vm = nullptr;
  ThreadContext* ctx = nullptr;
  uint8_t* memory = nullptr;
  size_t reserved = size_t(512) << 20;
  std::vector<int32_t> valueStack = std::vector<int32_t>(4096);
  std::unordered_set<ObjectRef> kept;   // the boot loader's classes every run starts with
  ObjectRef setHolder = 0;              // root holder of the current boot class set (0: the first)
  int32_t runs = 0;

  // -> "" when started, else what failed. Classes the image lacks are looked for in the directories
  // of bootClassPath (':'-separated; may be null).
  std::string start(const char* bootClassPath) {
    kelvraResources_init();
    kelvraClasses_installPrintConversions();
    vm = static_cast<VmRecord*>(calloc(1, sizeof(VmRecord)));
    ctx = static_cast<ThreadContext*>(calloc(1, sizeof(ThreadContext)));
    kelvraConfig_init(&vm->config);
    void* m = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (m == MAP_FAILED) return "no memory for the heap";
    memory = static_cast<uint8_t*>(m);
    kelvraMemoryBase = 0;
    ctx->vm = vm;
    if (kelvraGC_initHeap(ctx, &vm->gc, memory, memory + (size_t(64) << 20), memory + reserved, 0, 0, 0, 10,
                          nullptr) != 1) {
      return "heap";
    }
    vm->gc.pacingFunction = payBlocks;
    if (kelvraGC_initRoots(ctx, 0, 0) != 1 || kelvraGC_initThread(ctx, ctx, 4096) != 1) return "roots";
    ctx->valueStack = valueStack.data();
    ctx->valueStackCapacity = int32_t(valueStack.size());
    ctx->frameIndex = 0x4000000;
    vm->vmOutputStream = -1;
    if (bootClassPath != nullptr) {
      vm->bootClassPath = bootClassPath;
      vm->config.classLookupHook = kelvraLoadClass_loadFromBootClassPath;
    }
    // Every class is verified, the boot loader's too.
    vm->config.verifyAllClasses = 1;
    vm->config.verifyLoadedClasses = 1;
    if (kelvraClasses_initClassTables(ctx) != VM_OK) return "class tables: " + errorText();
    if (kelvraClasses_initWellKnownClasses(ctx) != VM_OK) return "well-known classes: " + errorText();
    // The collector runs only when asked (kelvraGC_fullCollection after every 256 class files).
    kelvraGC_start(ctx);
    snapshot();
    return "";
  }

  bool resolveConstants = false;
  ObjectRef threadHolder = 0;

  // Makes the VM ready to run the class library's Java code: the natives of the image bound, a
  // Thread object for pending exceptions, no frame below. -> "" or what failed.
  std::string enableJava() {
    ctx->frameIndex = KELVRA_NO_FRAME;
    ctx->nativeCallerPc = -1;
    if (kelvraVM_applyBuilderTables(ctx, 0) != VM_OK) return "builder tables: " + errorText();
    ctx->threadObject = kelvraInterpreter_allocJavaObject(ctx, vm->wkClass_java_lang_Thread);
    if (ctx->threadObject == 0) return "thread object";
    threadHolder = kelvraGC_addToRoots(ctx, ctx->threadObject);
    if (threadHolder == 0) return "thread object root";
    resolveConstants = true;
    snapshot();
    return "";
  }

  // Resolves each method handle, method type and invokedynamic bootstrap specifier of the class's
  // pool under a catch-all handler; -> how many ended in a Java exception.
  int32_t resolveConstantsOf(ObjectRef cls) {
    const ObjectRef pool = ObjectRef(kelvraGC_getObjectWord(cls, CLASS_CPOOL_DATA));
    const int32_t n = kelvraCPool_size(ctx, pool);
    int32_t thrown = 0;
    for (int32_t i = 1; i < n; i++) {
      const int32_t tag = kelvraCPool_getTag(ctx, pool, i);
      if (tag != CPOOL_TAG_METHOD_HANDLE && tag != CPOOL_TAG_METHOD_TYPE && tag != CPOOL_TAG_INVOKE_DYNAMIC) continue;
      const int32_t top = ctx->stackTop;
      HandlerRecord record;
      record.frame = ctx->frameIndex;
      record.catchAll = 1;
      record.next = ctx->handlerChain;
      ctx->handlerChain = &record;
      if (setjmp(record.jumpBuffer) == 0) {
        if (tag == CPOOL_TAG_INVOKE_DYNAMIC) {
          ObjectRef handle, name, type, arguments;
          kelvraCPool_bootstrapArguments(ctx, pool, i, &handle, &name, &type, &arguments);
        } else {
          kelvraCPool_push(ctx, pool, i);
        }
      } else {
        thrown++;
      }
      ctx->handlerChain = record.next;
      kelvraExceptions_setPending(ctx, 0);
      kelvraExceptions_clearError(ctx);
      for (int32_t k = top; k < ctx->stackTop; k++) ctx->refTags[k] = 0;
      ctx->stackTop = top;
    }
    return thrown;
  }

  std::string errorText() {
    if (ctx->errorCMessage != nullptr) return ctx->errorCMessage;
    char text[600];
    ObjectRef message = kelvraExceptions_errorMessage(ctx);
    if (message == 0) return "error " + std::to_string(ctx->errorCode);
    kelvraMisc_charArrayToCString(ctx, message, text, int32_t(sizeof text));
    return text;
  }

  // The classes of the boot loader now are those every run starts with.
  void snapshot() {
    kept.clear();
    kelvraSortedSet_forEach(
        ctx, vm->bootClassSet,
        [](ThreadContext*, void* argument, ObjectRef element) {
          static_cast<std::unordered_set<ObjectRef>*>(argument)->insert(element);
        },
        &kept);
  }

  // Takes every class registered since the snapshot out of the boot class set and the lookup
  // table (the class record itself becomes garbage).
  void discard() {
    if (kelvraSortedSet_size(ctx, vm->bootClassSet) == int32_t(kept.size())) return;
    // A well-known class the run loaded (they are looked up lazily, by name) goes with the rest:
    // its slot is emptied, to be looked up again. The VM never drops a boot class, so the slots
    // are no roots and would name a freed record.
    for (int32_t id = 0; id < WK_CLASS_COUNT; id++) {
      ObjectRef* slot = kelvraInterpreter_wellKnownSlot(vm, id);
      if (*slot != 0 && kept.count(*slot) == 0) *slot = 0;
    }
    ObjectRef set = kelvraSortedSet_create(ctx, kelvraClasses_compareClassNames, kelvraClasses_compareNameToClass);
    if (set == 0) abort();
    kelvraGC_saveLocal(ctx, set);
    kelvraMonitor_initObjectMonitor(ctx, set);
    struct Copy {
      RuntimeVm* self;
      ObjectRef set;
    } copy{this, set};
    kelvraSortedSet_forEach(
        ctx, vm->bootClassSet,
        [](ThreadContext* c, void* argument, ObjectRef element) {
          Copy* k = static_cast<Copy*>(argument);
          if (k->self->kept.count(element) != 0 && kelvraSortedSet_insert(c, element, k->set) != VM_OK) abort();
        },
        &copy);
    ObjectRef holder = kelvraGC_addToRoots(ctx, set);
    if (holder == 0) abort();
    if (setHolder != 0) kelvraGC_removeFromRoots(ctx, setHolder);
    setHolder = holder;
    vm->bootClassSet = set;
    kelvraGC_releaseLocal(ctx);
    ObjectRef table = vm->classLookupTable;
    for (int32_t i = 0; table != 0 && i < kelvraGC_arrayLength(table); i++) {
      ObjectRef c = kelvraGC_GetRefArray(table, i);
      if (c != 0 && kept.count(c) == 0) kelvraGC_SetRefArray(ctx, table, i, 0);
    }
    // The lookup's cache of boot classes is no root either.
    for (ObjectRef& c : vm->bootClassCache) {
      if (c != 0 && kept.count(c) == 0) c = 0;
    }
  }

  std::string nameOf(ObjectRef cls) {
    if (cls == 0) return "";
    ObjectRef holder;
    int32_t index;
    kelvraClasses_getClassName(cls, &holder, &index);
    char text[512];
    kelvraUTF8_toCString(ctx, holder, index, 0, -1, text, int32_t(sizeof text));
    return text;
  }

  int32_t freeBlocks() {
    int32_t n = 0;
    for (ObjectRef r = vm->gc.freeHead; r != 0 && r != 1; r = kelvraGCBlocks::rangeNext(r)) n += kelvraGCBlocks::rangeLength(r);
    return n;
  }

  // Defines the bytes as a class of the boot loader, links and verifies it, then discards it.
  Outcome run(const uint8_t* bytes, size_t size) {
    Outcome out = attempt(bytes, size);
    discard();
    collectNowAndThen();
    return out;
  }

  // The same in a world of its own: the boot loader starts with no classes (and the lookup table
  // empty), so a class the bootstrap already loaded can be defined from its class file; every
  // class it needs is read again from the image. The VM's classes are back afterwards.
  Outcome runAlone(const uint8_t* bytes, size_t size) {
    ObjectRef saved = vm->bootClassSet;
    ObjectRef set = kelvraSortedSet_create(ctx, kelvraClasses_compareClassNames, kelvraClasses_compareNameToClass);
    if (set == 0) abort();
    kelvraGC_saveLocal(ctx, set);
    kelvraMonitor_initObjectMonitor(ctx, set);
    ObjectRef table = vm->classLookupTable;
    std::vector<ObjectRef> entries;
    for (int32_t i = 0; table != 0 && i < kelvraGC_arrayLength(table); i++) {
      entries.push_back(kelvraGC_GetRefArray(table, i));
      kelvraGC_SetRefArray(ctx, table, i, 0);
    }
    // A well-known class first used in this world (they are looked up lazily, by name, in the
    // boot class set) must not stay behind in its slot: the VM never drops a boot class, so the
    // slots are no roots, and this world's classes are garbage afterwards.
    ObjectRef wellKnown[WK_CLASS_COUNT];
    for (int32_t id = 0; id < WK_CLASS_COUNT; id++) wellKnown[id] = *kelvraInterpreter_wellKnownSlot(vm, id);
    // So are the lookup's cached boot classes: this world starts without them and leaves none.
    std::vector<ObjectRef> cached(std::begin(vm->bootClassCache), std::end(vm->bootClassCache));
    std::fill(std::begin(vm->bootClassCache), std::end(vm->bootClassCache), ObjectRef(0));
    vm->bootClassSet = set;
    Outcome out = attempt(bytes, size);
    vm->bootClassSet = saved;
    std::copy(cached.begin(), cached.end(), std::begin(vm->bootClassCache));
    for (int32_t id = 0; id < WK_CLASS_COUNT; id++) *kelvraInterpreter_wellKnownSlot(vm, id) = wellKnown[id];
    for (size_t i = 0; i < entries.size(); i++) kelvraGC_SetRefArray(ctx, table, int32_t(i), entries[i]);
    kelvraGC_releaseLocal(ctx);
    collectNowAndThen();
    return out;
  }

  void collectNowAndThen() {
    if (++runs % 256 == 0) {
      kelvraGC_fullCollection(ctx);
      if (getenv("FUZZ_CLASSES_HEAP") != nullptr) {
        fprintf(stderr, "free blocks after %d runs: %d, names %d\n", runs, freeBlocks(),
                kelvraSortedSet_size(ctx, vm->nameSet));
      }
    }
  }

  Outcome attempt(const uint8_t* bytes, size_t size) {
    Outcome out{READ_FAILED, "", ""};
    const int32_t locals = ctx->stackTop;
    ObjectRef data = kelvraGC_allocArray8(ctx, int32_t(size));
    if (data == 0) abort();
    for (size_t i = 0; i < size; i++) kelvraGC_SetArray8(data, int32_t(i), bytes[i]);
    kelvraGC_saveLocal(ctx, data);
    ObjectRef reader = kelvraRider_createForByteArray(ctx, data, 0, int32_t(size));
    if (reader == 0) abort();
    kelvraGC_saveLocal(ctx, reader);
    ObjectRef cls = 0;
    VmErrorCode rc = kelvraClasses_defineClassFromReader(ctx, 0, 0, -1, reader, &cls, 0);
    if (rc != VM_OK || cls == 0) {
      out.message = errorText();
    } else {
      kelvraGC_saveLocal(ctx, cls);
      // The VM's own walk of each method's annotation bytes (the caller-sensitive and hidden-frame
      // tests) must stop at malformed bytes.
      for (ObjectRef m = ObjectRef(kelvraGC_getObjectWord(cls, CLASS_METHODS)); m != 0;
           m = ObjectRef(kelvraGC_getObjectWord(m, METHOD_NEXT))) {
        kelvraReflect_isCallerSensitive(ctx, m);
        kelvraReflect_isLambdaFormHidden(ctx, m);
      }
      rc = kelvraClasses_linkClass(ctx, cls);
      if (rc != VM_OK) {
        out = {LINK_FAILED, errorText(), ""};
      } else {
        ObjectRef error = kelvraVerifier_verifyClass(ctx, cls);
        if (error != 0) {
          char text[VERIFIER_MESSAGE_SIZE + 64];
          kelvraMisc_charArrayToCString(ctx, ObjectRef(kelvraGC_getObjectWord(error, THROWABLE_DETAIL_MESSAGE_WORD)),
                                        text, int32_t(sizeof text));
          out = {VERIFY_FAILED, text, nameOf(ObjectRef(kelvraGC_getObjectWord(error, OBJ_CLASS_WORD)))};
        } else {
          out.stage = VERIFIED;
          if (resolveConstants) {
            const int32_t thrown = resolveConstantsOf(cls);
            if (thrown != 0) out.message = std::to_string(thrown) + " constants refused";
          }
        }
      }
      kelvraGC_releaseLocal(ctx);
    }
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    kelvraExceptions_clearError(ctx);
    if (ctx->stackTop != locals) {
      fprintf(stderr, "local roots unbalanced: %d before, %d after\n", locals, ctx->stackTop);
      abort();
    }
    return out;
  }
};

}  // namespace fuzzvm
