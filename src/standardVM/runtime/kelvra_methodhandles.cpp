// Method handles and invokedynamic: descriptors as classes, call-site linking, the polymorphic
// calls, and the MemberName binding of the MethodHandleNatives natives.
#include "kelvra_methodhandles.h"

#include <csetjmp>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_jvm_stack.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"
#include "kelvra_reflect.h"
#include "kelvra_scheduler.h"
#include "kelvra_threads.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

// Instance words of the java/lang/invoke classes the VM reads (checked against the library at build
// time through kelvra_wellknown.def).
#define KELVRA_WK_FIELD(classId, id, name, desc, word) [[maybe_unused]] constexpr int32_t kWord_##id = word;
#include "kelvra_wellknown.def"

// MemberName flags (MethodHandleNatives.Constants of the class library).
constexpr int32_t MN_IS_METHOD = 0x00010000;
constexpr int32_t MN_IS_CONSTRUCTOR = 0x00020000;
constexpr int32_t MN_IS_FIELD = 0x00040000;
constexpr int32_t MN_CALLER_SENSITIVE = 0x00100000;
// The reference kind sits above the flag bits: kind 6 with MN_IS_METHOD is 0x06010000 before the
// access bits are added.
constexpr int32_t MN_REFERENCE_KIND_SHIFT = 24;
constexpr int32_t REF_getField = 1, REF_getStatic = 2, REF_putField = 3, REF_putStatic = 4;
constexpr int32_t REF_invokeVirtual = 5, REF_invokeStatic = 6, REF_invokeSpecial = 7;
constexpr int32_t REF_invokeInterface = 9;   // 8, newInvokeSpecial, is only ever read from Java
constexpr uint32_t POLYMORPHIC_MODIFIERS = 0x1010;   // final, synthetic
constexpr uint32_t ACC_VARARGS = 0x80;

inline uint32_t word(ObjectRef o, int32_t n) { return kelvraGC_getObjectWord(o, n); }
inline ObjectRef ref(ObjectRef o, int32_t n) { return ObjectRef(kelvraGC_getObjectWord(o, n)); }
inline ObjectRef classOf(ObjectRef o) { return ref(o, OBJ_CLASS_WORD); }
// Called in loops and before longer work, so that a nonzero state sends the thread to the
// scheduler's sync point without much delay.
inline void poll(ThreadContext* ctx) {
  if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
}

[[noreturn]] void throwCode(ThreadContext* ctx, VmErrorCode code) { kelvraExceptions_throwCode(ctx, code); }

[[noreturn]] void throwWellKnown(ThreadContext* ctx, int32_t id, ObjectRef message) {
  kelvra_throw_wellknown(ctx, id, message);
}

// Unset table entries are 0 and are skipped, so a class reference of 0 does not count as
// primitive.
bool isPrimitiveClass(ThreadContext* ctx, ObjectRef cls) {
  for (ObjectRef p : ctx->vm->primitiveClasses) {
    if (p != 0 && p == cls) return true;
  }
  return false;
}

// 'V' is left out because void is no field type; fieldTypeEnd decides on it separately.
bool primitiveLetterOk(int32_t letter) {
  switch (letter) {
    case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'Z':
      return true;
    default:
      return false;
  }
}

// Gives 0 for 'L' as for other letters outside the list, which
// kelvraMethodHandles_classOfDescriptor takes as the sign to load a class by name.
ObjectRef primitiveOfLetter(ThreadContext* ctx, int32_t letter) {
  switch (letter) {
    case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'V': case 'Z':
      return ctx->vm->primitiveClasses[kelvraClasses_typeCode(letter)];
    default:
      return 0;
  }
}

// A negative argument word count marks these methods. Their arguments depend on the call, so
// callPolymorphic takes the count from the call site's pool entry.
bool isPolymorphic(ObjectRef method) { return kelvraInterpreter_argumentWords(method) < 0; }

bool isLinkTo(ThreadContext* ctx, ObjectRef m) {
  const ObjectRef* p = ctx->vm->polymorphicMethods;   // invoke, invokeBasic, invokeExact, linkTo*
  return m == p[3] || m == p[4] || m == p[5] || m == p[6];
}

// The end of the field type at position p (one past it), or -1 when none starts there (void only
// where voidAllowed).
int32_t fieldTypeEnd(VmRecord* vm, ObjectRef holder, int32_t index, int32_t length, int32_t p, bool voidAllowed) {
  // After a "[" an element type must follow and void is no longer accepted, so "[V" gives -1 even
  // for a return type.
  while (p < length && kelvraUTF8_byteAt(vm, holder, index, p) == '[') {
    p++;
    voidAllowed = false;
  }
  if (p >= length) return -1;
  const int32_t letter = kelvraUTF8_byteAt(vm, holder, index, p);
  if (letter == 'V') return voidAllowed ? p + 1 : -1;
  if (letter != 'L') return primitiveLetterOk(letter) ? p + 1 : -1;
  for (int32_t q = p + 1; q < length; q++) {
    // In "(Ljava/lang/String;)V" the type at p = 1 has its ";" at 18, so the result is 19, the
    // position of ")". An empty name, "L;", is refused.
    if (kelvraUTF8_byteAt(vm, holder, index, q) == ';') return q > p + 1 ? q + 1 : -1;
  }
  return -1;
}

// Whether the name is a well-formed method descriptor.
bool isMethodDescriptor(VmRecord* vm, ObjectRef holder, int32_t index) {
  const int32_t length = kelvraUTF8_length(vm, holder, index);
  // The shortest descriptor is "()V", three bytes.
  if (length < 3 || kelvraUTF8_byteAt(vm, holder, index, 0) != '(') return false;
  int32_t p = 1;
  while (p < length && kelvraUTF8_byteAt(vm, holder, index, p) != ')') {
    p = fieldTypeEnd(vm, holder, index, length, p, false);
    if (p < 0) return false;
  }
  if (p >= length) return false;
  // The return type must end exactly at the end of the text: for "()VV" it ends at 3 while the
  // length is 4, so the descriptor is refused.
  return fieldTypeEnd(vm, holder, index, length, p + 1, true) == length;
}

VmErrorCode malformed(ThreadContext* ctx) {
  return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_CLASS_FORMAT, "malformed method descriptor");
}

}  // namespace

// ---- descriptors as classes ---------------------------------------------------------------------

VmErrorCode kelvraMethodHandles_classOfDescriptor(ThreadContext* ctx, ObjectRef contextClass, ObjectRef holder,
                                                  int32_t index, int32_t position, ObjectRef* out) {
  VmRecord* vm = ctx->vm;
  *out = 0;
  // Checks just the one type that starts at position; more text may follow, as with a parameter
  // inside a method descriptor. After this check the bracket count and the search for ";" below
  // need no bounds of their own.
  if (fieldTypeEnd(vm, holder, index, kelvraUTF8_length(vm, holder, index), position, true) < 0) {
    return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_CLASS_FORMAT, "malformed field descriptor");
  }
  // "[[I" gives dims = 2 and the letter I. The loop at the end then goes from int to int[] and
  // from there to int[][].
  int32_t dims = 0;
  while (kelvraUTF8_byteAt(vm, holder, index, position + dims) == '[') dims++;
  const int32_t p = position + dims;
  const int32_t letter = kelvraUTF8_byteAt(vm, holder, index, p);
  poll(ctx);
  ObjectRef cls = primitiveOfLetter(ctx, letter);
  if (cls == 0) {
    // The class name lies between "L" and ";", so both are cut off: with p = 1 and end = 18 it
    // starts at 2 and has 16 bytes.
    const int32_t end = kelvraUTF8_indexOf(ctx, holder, index, ';', p);
    const ObjectRef name = kelvraUTF8_subByteArray(ctx, holder, index, p + 1, end - p - 1);
    if (name == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "creating array type from signature");
    // Names are looked up with the context class's loader, or with loader 0 when there is no
    // context class.
    const ObjectRef loader = contextClass != 0 ? ref(contextClass, CLASS_LOADER) : 0;
    const VmErrorCode code = kelvraClasses_loadClassHeapContext(ctx, loader, NameRef{name, -1}, -1, &cls);
    if (code != VM_OK) return code;
  }
  for (int32_t d = 0; d < dims; d++) {
    poll(ctx);
    cls = kelvraClasses_getArrayOf(ctx, cls);
    if (cls == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "creating array type from signature");
  }
  *out = cls;
  return VM_OK;
}

VmErrorCode kelvraMethodHandles_returnTypeClass(ThreadContext* ctx, ObjectRef contextClass, ObjectRef holder,
                                                int32_t index, ObjectRef* out) {
  *out = 0;
  // Once the whole descriptor is known to be well formed, the loop can skip parameters up to ")"
  // without checking the length.
  if (!isMethodDescriptor(ctx->vm, holder, index)) return malformed(ctx);
  int32_t p = 1;
  while (kelvraUTF8_byteAt(ctx->vm, holder, index, p) != ')') p = kelvraClasses_skipDescriptorType(ctx, holder, index, p);
  return kelvraMethodHandles_classOfDescriptor(ctx, contextClass, holder, index, p + 1, out);
}

VmErrorCode kelvraMethodHandles_parameterClasses(ThreadContext* ctx, ObjectRef contextClass, ObjectRef holder,
                                                 int32_t index, ObjectRef* out) {
  VmRecord* vm = ctx->vm;
  *out = 0;
  if (!isMethodDescriptor(vm, holder, index)) return malformed(ctx);
  int32_t count = 0;
  // A first pass counts the parameters, since the array needs its final length before the second
  // pass resolves the classes.
  for (int32_t p = 1; kelvraUTF8_byteAt(vm, holder, index, p) != ')'; count++) {
    p = kelvraClasses_skipDescriptorType(ctx, holder, index, p);
  }
  const ObjectRef array = kelvraInterpreter_allocSimpleArrayNoThrow(ctx, count, vm->wkClass_array_java_lang_Class);
  if (array == 0) return kelvraExceptions_setErrorCMsg(ctx, VM_ERR_OUT_OF_MEMORY, "create parameters array from signature");
  // Resolving a parameter can load classes and allocate, so the descriptor's holder and the
  // unfinished array are held as roots through the loop.
  kelvraGC_saveLocal(ctx, holder);
  kelvraGC_saveLocal(ctx, array);
  VmErrorCode code = VM_OK;
  int32_t p = 1;
  // The first class that fails ends the loop. Its code is returned and *out stays 0, so a
  // half-filled array does not get out.
  for (int32_t i = 0; i < count && code == VM_OK; i++) {
    ObjectRef cls = 0;
    code = kelvraMethodHandles_classOfDescriptor(ctx, contextClass, holder, index, p, &cls);
    if (code == VM_OK) kelvraGC_SetRefArray(ctx, array, i, cls);
    p = kelvraClasses_skipDescriptorType(ctx, holder, index, p);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (code == VM_OK) *out = array;
  return code;
}

VmErrorCode kelvraMethodHandles_methodTypeOf(ThreadContext* ctx, ObjectRef contextClass, ObjectRef holder,
                                             int32_t index, ObjectRef* type) {
  using namespace kelvraOperandStack;
  *type = 0;
  kelvraGC_saveLocal(ctx, contextClass);
  kelvraGC_saveLocal(ctx, holder);
  ObjectRef rtype = 0, ptypes = 0;
  VmErrorCode code = kelvraMethodHandles_returnTypeClass(ctx, contextClass, holder, index, &rtype);
  if (code == VM_OK) {
    // The return class is held by nothing else while the parameter classes are loaded. Afterwards
    // the pushes onto the operand stack keep both results.
    kelvraGC_saveLocal(ctx, rtype);
    code = kelvraMethodHandles_parameterClasses(ctx, contextClass, holder, index, &ptypes);
    kelvraGC_releaseLocal(ctx);
  }
  if (code == VM_OK) {
    pushRef(ctx, rtype);
    pushRef(ctx, ptypes);
    // Calls the Java method with return class and parameter array as arguments. There is a result
    // to pop only when the call succeeded.
    code = kelvraThreads_callStaticChecked(ctx, ctx->vm->wkMethod_MethodHandleNatives_findMethodHandleType);
    if (code == VM_OK) *type = popRef(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return code;
}

// ---- call sites -----------------------------------------------------------------------------------

namespace {

// Steps 3 and 4 of linking: the up-call and the record. Throws.
ObjectRef linkOnce(ThreadContext* ctx, ObjectRef method, int32_t index, int32_t slot) {
  using namespace kelvraOperandStack;
  VmRecord* vm = ctx->vm;
  // The Java method leaves the appendix in element 0 of this array. It is pushed once here to keep
  // it, and again below as the last argument; the call consumes the second push, so the first is
  // still there afterwards.
  const ObjectRef holderArray = kelvraInterpreter_allocSimpleArray(ctx, 1, vm->wkClass_array_java_lang_Object);
  pushRef(ctx, holderArray);
  const ObjectRef caller = kelvraInterpreter_declaringClass(method);
  const ObjectRef pool = ref(caller, CLASS_CPOOL_DATA);
  ObjectRef bsm, name, type, arguments;
  kelvraCPool_bootstrapArguments(ctx, pool, index, &bsm, &name, &type, &arguments);   // four local roots
  pushRef(ctx, caller);
  pushRef(ctx, bsm);
  pushRef(ctx, name);
  pushRef(ctx, type);
  pushRef(ctx, arguments);
  pushRef(ctx, holderArray);
  const VmErrorCode code = kelvraThreads_callStaticChecked(ctx, vm->wkMethod_MethodHandleNatives_linkCallSite);
  if (code != VM_OK) throwCode(ctx, code);
  const ObjectRef member = popRef(ctx);
  // Matches the four local roots that kelvraCPool_bootstrapArguments left; the count must follow
  // it if that changes.
  for (int32_t k = 0; k < 4; k++) kelvraGC_releaseLocal(ctx);
  // Pushed back so that the member survives the allocation of the record. The stack now holds the
  // holder array with the member on top.
  pushRef(ctx, member);
  // No member: the site's value is the appendix itself (a constant call site).
  if (member != 0 && ref(member, kWord_MemberName_feature) == 0) {
    kelvra_throwNullPtrExccmsg(ctx, "MemberName.feature is NULL in linkCallSite");
  }
  const ObjectRef record = kelvraGC_allocObject(ctx, CALL_SITE_BITMAP, CALL_SITE_WORDS);
  if (record == 0) kelvra_throwOutOfMemErr(ctx);
  // Popped in reverse order of pushing: the member here, then the holder array, whose element 0 is
  // the appendix.
  kelvraGC_setObjectRefWord(ctx, record, CALL_SITE_MEMBER, popRef(ctx));
  kelvraGC_setObjectRefWord(ctx, record, CALL_SITE_APPENDIX, kelvraGC_GetRefArray(popRef(ctx), 0));
  // Another thread may have linked the site while the bootstrap ran: its record stays.
  const ObjectRef slots = ref(method, METHOD_SLOTS);
  const ObjectRef first = kelvraGC_GetRefArray(slots, slot);
  // The record made here is dropped, so threads that raced for the site go on with the same target
  // and appendix.
  if (first != 0) return first;
  kelvraGC_SetRefArray(ctx, slots, slot, record);
  return record;
}

// One attempt under a catch-all handler: the record, or 0 with the exception of the unwind (0 when
// the unwind left none pending) in *exception.
__attribute__((noinline)) ObjectRef tryLink(ThreadContext* ctx, ObjectRef method, int32_t index, int32_t slot,
                                            ObjectRef* exception) {
  HandlerRecord handler;
  // The handler lives in this native frame, so it must leave ctx->handlerChain before the function
  // returns, on the normal path as well as after an unwind.
  handler.frame = ctx->frameIndex;
  handler.catchAll = 1;
  handler.next = ctx->handlerChain;
  // Saved before setjmp and not changed afterwards, which keeps these locals valid after the jump
  // back.
  const int32_t savedTop = ctx->stackTop;
  const int32_t savedPc = ctx->pc;
  const int32_t savedHandlerFlag = ctx->activationHasHandler;
  ctx->handlerChain = &handler;
  // setjmp returns 0 on the first pass, which does the linking. A throw inside linkOnce comes back
  // here with another value and continues below the block.
  if (setjmp(handler.jumpBuffer) == 0) {
    const ObjectRef record = linkOnce(ctx, method, index, slot);
    ctx->handlerChain = handler.next;
    return record;
  }
  ctx->handlerChain = handler.next;
  // The references above the saved top are cleared before stackTop is lowered, while the old top
  // still shows how far the stack was in use.
  kelvra_clearRefsOnExc(ctx, savedTop);
  ctx->stackTop = savedTop;
  ctx->pc = savedPc;
  ctx->activationHasHandler = savedHandlerFlag;
  ctx->dispatchToken = nullptr;
  *exception = kelvraExceptions_getPending(ctx);
  // The exception is taken out of the thread and handed over, so kelvraMethodHandles_linkCallSite
  // can decide whether to rethrow, wrap or retry.
  kelvraExceptions_setPending(ctx, 0);
  return 0;
}

}  // namespace

ObjectRef kelvraMethodHandles_linkCallSite(ThreadContext* ctx, ObjectRef method, int32_t index, int32_t slot) {
  // Not each method object has a slots word, so its presence is tested before it is read.
  const ObjectRef slots = kelvraGC_hasFieldAt(method, METHOD_SLOTS) ? ref(method, METHOD_SLOTS) : 0;
  if (slots == 0 || slot < 0 || slot >= kelvraGC_arrayLength(slots)) {
    kelvra_throwInternalErrcmsg(ctx, "invokedynamic without a call-site slot");
  }
  // The common case after the first execution: the site has its record and no Java code runs.
  const ObjectRef linked = kelvraGC_GetRefArray(slots, slot);
  if (linked != 0) return linked;
  // Another attempt is made only when linking was unwound with no exception pending; a real
  // exception ends the loop by being thrown.
  for (int32_t attempt = 0; attempt < CALL_SITE_LINK_ATTEMPTS; attempt++) {
    ObjectRef exception = 0;
    const ObjectRef record = tryLink(ctx, method, index, slot, &exception);
    if (record != 0) return record;
    if (exception == 0) continue;
    VmRecord* vm = ctx->vm;
    const ObjectRef cls = classOf(exception);
    // BootstrapMethodError and exceptions that are no LinkageError go on unchanged. Other linkage
    // errors become the cause of a new BootstrapMethodError: a NoSuchMethodError is wrapped, an
    // IllegalStateException is not. The first test is needed because BootstrapMethodError is a
    // LinkageError itself and would be wrapped again.
    if (kelvraClasses_compatibleClass(ctx, cls, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_BootstrapMethodError)) ||
        !kelvraClasses_compatibleClass(ctx, cls, vm->wkClass_java_lang_LinkageError)) {
      kelvraExceptions_throw(ctx, exception);
    }
    kelvra_throw_class_cause(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_BootstrapMethodError), 0, exception);
  }
  kelvra_throwInternalErrcmsg(ctx, "linking the call site was unwound without an exception");
}

ObjectRef kelvraMethodHandles_resolveInvokeDynamic(ThreadContext* ctx, ObjectRef method, int32_t index,
                                                   int32_t slot, ObjectRef* appendix) {
  const ObjectRef record = kelvraMethodHandles_linkCallSite(ctx, method, index, slot);
  *appendix = ref(record, CALL_SITE_APPENDIX);
  const ObjectRef member = ref(record, CALL_SITE_MEMBER);
  // 0 tells the caller that there is no method to call and that the appendix is the value of the
  // call site.
  return member != 0 ? ref(member, kWord_MemberName_feature) : 0;
}

// ---- polymorphic calls ----------------------------------------------------------------------------

ObjectRef kelvraMethodHandles_invokeBasic(ThreadContext* ctx, ObjectRef handle) {
  // Follows handle, form, vmentry and feature to the method to run. Each step reads only when the
  // one before was not null, so a broken chain ends in a NullPointerException instead of a read
  // through 0.
  const char* missing = nullptr;
  ObjectRef m = 0;
  if (handle == 0) {
    missing = "";
  } else {
    const ObjectRef form = ref(handle, kWord_MethodHandle_form);
    const ObjectRef entry = form != 0 ? ref(form, kWord_LambdaForm_vmentry) : 0;
    m = entry != 0 ? ref(entry, kWord_MemberName_feature) : 0;
    // Names the first null link: a handle without a form gives "invokeBasic MethodHandle.form is
    // null", a null handle leaves the middle of the message empty.
    missing = form == 0 ? ".form" : entry == 0 ? ".form.vmentry" : m == 0 ? ".form.vmentry.feature" : nullptr;
  }
  if (missing != nullptr) {
    kelvra_throwNullPtrExcMsg(ctx, kelvraMisc_createJavaString(ctx, "invokeBasic MethodHandle%s is null", missing));
  }
  return m;
}

ObjectRef kelvraMethodHandles_callPolymorphic(ThreadContext* ctx, ObjectRef callerMethod, ObjectRef target,
                                              int32_t index, ObjectRef* appendix) {
  using namespace kelvraOperandStack;
  // Replaces a polymorphic target by the method that really runs. The linkTo methods take it from
  // the MemberName on the stack, invokeBasic from the handle's form, and invoke and invokeExact
  // from an up-call that may also supply an appendix. The argument words are left on the operand
  // stack for that method, except the MemberName of a linkTo call. *appendix stays 0 unless the
  // up-call sets it.
  VmRecord* vm = ctx->vm;
  const ObjectRef callerClass = kelvraInterpreter_declaringClass(callerMethod);
  const ObjectRef pool = ref(callerClass, CLASS_CPOOL_DATA);
  int32_t c = kelvraCPool_argumentWords(ctx, pool, index);
  *appendix = 0;
  bool linked = false;
  // A loop, because the method named by a MemberName can be a linkTo method again, with its own
  // MemberName next on the stack.
  while (isLinkTo(ctx, target)) {
    poll(ctx);
    // The MemberName is the last argument and is meant only for the linkTo method, so it is
    // removed before the real target sees the stack.
    const ObjectRef memberName = popRef(ctx);
    c--;
    if (memberName == 0) kelvra_throwNullPtrExccmsg(ctx, "linkTo: MemberName is null");
    const ObjectRef m = ref(memberName, kWord_MemberName_feature);
    if (m == 0) kelvra_throwNullPtrExccmsg(ctx, "MemberName.feature is NULL in callPolymorphic");
    linked = true;
    if (target == vm->wkMethod_MethodHandle_linkToStatic) {
      // A handle of a static method initialises its class at its first call, as invokestatic does.
      kelvraGC_saveLocal(ctx, m);
      // Initialisation can run Java code, so the method is held as a root until it is done.
      kelvraInterpreter_ensureClassInitialized(ctx, kelvraInterpreter_declaringClass(m), ctx->pc);
      kelvraGC_releaseLocal(ctx);
      target = m;
      continue;
    }
    // The MemberName names the exact method, so nothing is looked up in the receiver's class.
    if (target == vm->wkMethod_MethodHandle_linkToSpecial) {
      target = m;
      continue;
    }
    // The slot count of m includes the receiver: with a receiver and two int arguments it is 3,
    // and the receiver is at stackTop - 3.
    const ObjectRef receiver = ObjectRef(ctx->valueStack[ctx->stackTop - kelvraInterpreter_argumentSlots(m)]);
    if (receiver == 0) kelvra_throwNullPtrExc(ctx);
    if (target == vm->wkMethod_MethodHandle_linkToVirtual) {
      target = kelvraInterpreter_getVirtualMethod(ctx, receiver, m);
    } else {
      target = kelvraInterpreter_getInterfaceMethod(ctx, receiver, m);
      // The receiver's class need not implement the interface, so this lookup can find nothing and
      // then ends in an IncompatibleClassChangeError.
      if (target == 0) {
        kelvra_throwIncompClassChangeErrMsg(
            ctx, kelvraMisc_createJavaString(ctx, "Class %C does not implement the interface %C", classOf(receiver),
                                             kelvraInterpreter_declaringClass(m)));
      }
    }
  }
  if (target == vm->wkMethod_MethodHandle_invokeBasic) {
    // At a direct call c leaves out the handle itself, which lies just below the arguments: with c
    // = 2 it is at stackTop - 3.
    return kelvraMethodHandles_invokeBasic(ctx, ObjectRef(ctx->valueStack[ctx->stackTop - 1 - c]));
  }
  if (target == vm->wkMethod_MethodHandle_invoke || target == vm->wkMethod_MethodHandle_invokeExact) {
    // The two differ only in the name handed to the Java linker; the type comes from the call
    // site's descriptor, not from the target's declaration.
    const ObjectRef name = target == vm->wkMethod_MethodHandle_invoke ? vm->internedInvoke : vm->internedInvokeExact;
    const ObjectRef type = kelvraCPool_callSiteMethodType(ctx, callerClass, pool, index);
    // Keeps the method type through the allocation of the holder array; after that the pushes keep
    // both.
    kelvraGC_saveLocal(ctx, type);
    const ObjectRef holderArray = kelvraInterpreter_allocSimpleArray(ctx, 1, vm->wkClass_array_java_lang_Object);
    kelvraGC_releaseLocal(ctx);
    // As in linkOnce, this first push keeps the array beyond the call, and the push at the end of
    // the arguments is the one the call consumes.
    pushRef(ctx, holderArray);
    pushRef(ctx, callerClass);
    pushInt(ctx, REF_invokeVirtual);
    // The kind is a plain number, so its slot is tagged as holding no reference.
    ctx->refTags[ctx->stackTop - 1] = 0;
    pushRef(ctx, kelvraInterpreter_declaringClass(target));
    pushRef(ctx, name);
    pushRef(ctx, type);
    pushRef(ctx, holderArray);
    const VmErrorCode code = kelvraThreads_callStaticChecked(ctx, vm->wkMethod_MethodHandleNatives_linkMethod);
    if (code != VM_OK) throwCode(ctx, code);
    // The result lies on top of the array pushed first, so the member is popped before the
    // appendix is read from element 0.
    const ObjectRef member = popRef(ctx);
    *appendix = kelvraGC_GetRefArray(popRef(ctx), 0);
    const ObjectRef m = member != 0 ? ref(member, kWord_MemberName_feature) : 0;
    if (m == 0) kelvra_throwNullPtrExccmsg(ctx, "MemberName.feature is NULL in callPolymorphic");
    return m;
  }
  // A polymorphic method that none of the cases above replaced cannot be called through its own
  // declaration.
  if (isPolymorphic(target)) {
    kelvra_throwInternalErrMsg(ctx, kelvraMisc_createJavaString(ctx, "unknown polymorphic method %Q", target));
  }
  // 0 means that the target came in as an ordinary method and nothing was replaced.
  return linked ? target : 0;
}

// ---- forwarding methods -----------------------------------------------------------------------------

namespace {

// The load opcodes run in the order int, long, float, double, reference: one each from 0x15 to
// 0x19 with an index byte, then four each from 0x1a to 0x2d with the slot in the opcode.
constexpr uint32_t OP_ILOAD = 0x15, OP_ALOAD = 0x19, OP_ILOAD_0 = 0x1a, OP_ALOAD_3 = 0x2d;
constexpr uint32_t OP_IRETURN = 0xac, OP_RETURN = 0xb1, OP_INVOKESTATIC = 0xb8;

// The kind of value a descriptor letter loads and returns: 0 int, 1 long, 2 float, 3 double,
// 4 reference (the order of the load and return opcodes), 5 void.
int32_t valueKind(int32_t letter) {
  switch (letter) {
    case 'J': return 1;
    case 'F': return 2;
    case 'D': return 3;
    case 'L': case '[': return 4;
    case 'V': return 5;
    // Byte, char, short, boolean and int are all loaded and returned as int.
    default: return 0;
  }
}

// The pool index of the static method m forwards to, or -1 when m is not an exact forwarder: its
// code loads each parameter in order from its own slot (the receiver's slot 0 left out), calls a
// method of its own descriptor with invokestatic and returns what that returns.
int32_t forwardedIndex(ThreadContext* ctx, ObjectRef m) {
  // A static method has no receiver in slot 0, native and abstract ones have no bytecode to
  // compare, and going straight to the target of a synchronized one would skip its lock.
  const uint32_t flags = word(m, METHOD_FLAGS);
  if ((flags & (METHOD_ACC_STATIC | METHOD_ACC_NATIVE | METHOD_ACC_ABSTRACT | METHOD_ACC_SYNCHRONIZED |
                MEMBER_IN_IMAGE)) != 0 ||
      !kelvraGC_hasFieldAt(m, METHOD_CODE_ARRAY) || ref(m, METHOD_CODE_ARRAY) == 0) {
    return -1;
  }
  // With handlers an exception from the called method could be caught here, so the method would do
  // more than forward.
  if (kelvraGC_hasFieldAt(m, METHOD_EXCEPTION_TABLE) && ref(m, METHOD_EXCEPTION_TABLE) != 0 &&
      kelvraGC_arrayLength(ref(m, METHOD_EXCEPTION_TABLE)) != 0) {
    return -1;
  }
  VmRecord* vm = ctx->vm;
  const ObjectRef code = ref(m, METHOD_CODE_ARRAY);
  const int32_t length = kelvraGC_arrayLength(code);
  ObjectRef nh, dh;
  int32_t ni, di;
  kelvraClasses_getMemberNameAndType(ctx, m, &nh, &ni, &dh, &di);
  if (!isMethodDescriptor(vm, dh, di)) return -1;
  int32_t pc = 0;
  // Slot 0 is the receiver, so the first parameter is expected in slot 1. p starts behind the "("
  // of the descriptor.
  int32_t slot = 1;
  int32_t p = 1;
  // Reads past the end give 0, which is neither an accepted load, invokestatic or return opcode
  // nor a slot number expected here, so code that is cut short ends in -1.
  auto byteAt = [&](int32_t at) { return at < length ? uint32_t(kelvraGC_GetArray8(code, at)) & 0xFF : 0u; };
  while (kelvraUTF8_byteAt(vm, dh, di, p) != ')') {
    const int32_t kind = valueKind(kelvraUTF8_byteAt(vm, dh, di, p));
    const uint32_t op = byteAt(pc);
    if (op >= OP_ILOAD && op <= OP_ALOAD) {
      // Two-byte form: 0x16 0x04 is kind 1, a long, from slot 4. Both kind and slot must be those
      // of the current parameter.
      if (int32_t(op - OP_ILOAD) != kind || int32_t(byteAt(pc + 1)) != slot) return -1;
      pc += 2;
    } else if (op >= OP_ILOAD_0 && op <= OP_ALOAD_3) {
      // One-byte form: 0x1f - 0x1a = 5 gives kind 5 / 4 = 1 and slot 5 % 4 = 1, which is lload_1.
      if (int32_t(op - OP_ILOAD_0) / 4 != kind || int32_t(op - OP_ILOAD_0) % 4 != slot) return -1;
      pc += 1;
    } else {
      return -1;
    }
    // Long and double take two slots. For "(JI)I" the long is expected in slot 1 and the int in
    // slot 3.
    slot += kind == 1 || kind == 3 ? 2 : 1;
    p = kelvraClasses_skipDescriptorType(ctx, dh, di, p);
  }
  const int32_t returnKind = valueKind(kelvraUTF8_byteAt(vm, dh, di, p + 1));
  // The value returns follow each other in the order of the kinds: a reference gives 0xac + 4 =
  // 0xb0, areturn.
  const uint32_t expectedReturn = returnKind == 5 ? OP_RETURN : OP_IRETURN + uint32_t(returnKind);
  // Exactly four bytes must be left: invokestatic, two index bytes and the return. For "(I)I" the
  // code is 0x1b, 0xb8, high, low, 0xac, so pc is 1 and the length 5.
  if (byteAt(pc) != OP_INVOKESTATIC || pc + 4 != length || byteAt(pc + 3) != expectedReturn) return -1;
  const int32_t index = int32_t(byteAt(pc + 1) << 8 | byteAt(pc + 2));
  const ObjectRef pool = ref(ref(m, METHOD_DECLARING_CLASS), CLASS_CPOOL_DATA);
  // invokestatic may name a static method of a class or of an interface, hence two accepted tags.
  const int32_t tag = kelvraCPool_getTag(ctx, pool, index);
  if (tag != CPOOL_TAG_METHODREF && tag != CPOOL_TAG_INTERFACE_METHODREF) return -1;
  ObjectRef th, tdh;
  int32_t ti, tdi;
  kelvraCPool_getRefNameAndType(ctx, pool, index, &th, &ti, &tdh, &tdi);
  // With equal descriptors, the loaded arguments and the returned value have the types of the
  // called method, without a conversion in between.
  return kelvraUTF8_equals(ctx, dh, di, tdh, tdi) ? index : -1;
}

}  // namespace

void kelvraMethodHandles_markForwarders(ThreadContext* ctx, ObjectRef cls) {
  for (ObjectRef m = ref(cls, CLASS_METHODS); m != 0; m = ref(m, METHOD_NEXT)) {
    poll(ctx);
    // The flag records the result of the bytecode check, so that kelvraMethodHandles_forwardTarget
    // can read the index from its fixed place without checking again.
    if (forwardedIndex(ctx, m) >= 0) {
      *kelvraGC_objectWordAddress(m, METHOD_FLAGS) = word(m, METHOD_FLAGS) | METHOD_FORWARDS_STATIC;
    }
  }
}

ObjectRef kelvraMethodHandles_forwardTarget(ThreadContext* ctx, ObjectRef method) {
  const ObjectRef code = ref(method, METHOD_CODE_ARRAY);
  // Valid only for a method that passed forwardedIndex, whose code ends in invokestatic, high,
  // low, return. With length 5 the high byte is at 2.
  const int32_t at = kelvraGC_arrayLength(code) - 3;
  const int32_t index = int32_t((uint32_t(kelvraGC_GetArray8(code, at)) & 0xFF) << 8 |
                                (uint32_t(kelvraGC_GetArray8(code, at + 1)) & 0xFF));
  const ObjectRef pool = ref(ref(method, METHOD_DECLARING_CLASS), CLASS_CPOOL_DATA);
  // Until the entry is resolved the pool word is not a method reference and must not be read as
  // one; 0 says there is no direct target yet.
  if (!kelvraInterpreter_isResolvedEntry(ctx, pool, index)) return 0;
  const ObjectRef target = ObjectRef(kelvraGC_GetArray32Mix(pool, index));
  // A target whose class is not yet initialised is not handed out, since a direct call would
  // bypass the initialisation that invokestatic triggers.
  if ((word(target, METHOD_FLAGS) & METHOD_ACC_STATIC) == 0 ||
      kelvraInterpreter_classState(kelvraInterpreter_declaringClass(target)) != KELVRA_CLASS_STATE_INITIALIZED) {
    return 0;
  }
  return target;
}

// ---- MemberName binding ---------------------------------------------------------------------------

namespace {

// Compares by identity, not by name and type, so a method that merely names cls as its declaring
// class without being in its method list gives false.
bool isDeclaredBy(ObjectRef method, ObjectRef cls) {
  for (ObjectRef m = ref(cls, CLASS_METHODS); m != 0; m = ref(m, METHOD_NEXT)) {
    if (m == method) return true;
  }
  return false;
}

bool isInterfaceClass(ObjectRef cls) { return (word(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) != 0; }

bool nameIs(ThreadContext* ctx, ObjectRef member, const char* text) {
  ObjectRef nh, dh;
  int32_t ni, di;
  kelvraClasses_getMemberNameAndType(ctx, member, &nh, &ni, &dh, &di);
  return kelvraUTF8_compareCString(ctx, nh, ni, text) == 0;
}

}  // namespace

int32_t kelvraMethodHandles_memberFlags(ThreadContext* ctx, ObjectRef member, int32_t isField, int32_t refKind) {
  const uint32_t access = word(member, METHOD_FLAGS);
  const ObjectRef declaring = ref(member, METHOD_DECLARING_CLASS);
  if (isField) {
    const bool isStatic = (access & METHOD_ACC_STATIC) != 0;
    // A kind given by the caller is kept, so a setter stays REF_putField. With 0 the matching
    // getter kind is chosen: a plain instance field gets 0x01040000 plus its access bits.
    const int32_t kind = refKind != 0 ? refKind : isStatic ? REF_getStatic : REF_getField;
    return int32_t(access & FIELD_ACC_KEPT) | MN_IS_FIELD | (kind << MN_REFERENCE_KIND_SHIFT);
  }
  uint32_t modifiers = access;
  const bool polymorphic = isPolymorphic(member);
  // Handle methods that are polymorphic are reported as final and synthetic and without the
  // varargs bit, whatever their class file says.
  if (polymorphic) modifiers = (modifiers | POLYMORPHIC_MODIFIERS) & ~ACC_VARARGS;
  int32_t flags = int32_t(modifiers & METHOD_ACC_KEPT);
  const bool constructor = nameIs(ctx, member, "<init>");
  flags |= constructor ? MN_IS_CONSTRUCTOR : MN_IS_METHOD;
  // Only methods of classes with loader 0 are asked, so a class from another loader cannot get
  // this flag.
  if (ref(declaring, CLASS_LOADER) == 0 && kelvraReflect_isCallerSensitive(ctx, member)) flags |= MN_CALLER_SENSITIVE;
  int32_t kind;
  // The order of the tests matters: static comes first, then the calls without dispatch, then
  // interface methods, and the rest is virtual. For methods only a requested REF_invokeSpecial has
  // influence: REF_invokeInterface asked for a method of an ordinary class comes out as
  // REF_invokeVirtual.
  if (access & METHOD_ACC_STATIC) kind = REF_invokeStatic;
  else if (constructor || polymorphic || refKind == REF_invokeSpecial) kind = REF_invokeSpecial;
  else if (isInterfaceClass(declaring) && isDeclaredBy(member, declaring)) kind = REF_invokeInterface;
  else kind = REF_invokeVirtual;
  return flags | (kind << MN_REFERENCE_KIND_SHIFT);
}

void kelvraMethodHandles_bindMember(ThreadContext* ctx, ObjectRef memberName, ObjectRef member, int32_t isField,
                                    int32_t refKind) {
  VmRecord* vm = ctx->vm;
  // These two have no fixed target, as callPolymorphic links them for each call site's type. The
  // MemberName is left as it was, with its feature unset if it was unset.
  if (!isField && (member == vm->wkMethod_MethodHandle_invoke || member == vm->wkMethod_MethodHandle_invokeExact)) {
    return;
  }
  const int32_t flags = kelvraMethodHandles_memberFlags(ctx, member, isField, refKind);
  *kelvraGC_objectWordAddress(memberName, kWord_MemberName_flags) = uint32_t(flags);
  kelvraGC_setObjectRefWord(ctx, memberName, kWord_MemberName_feature, member);
  kelvraGC_setObjectRefWord(ctx, memberName, kWord_MemberName_clazz, ref(member, METHOD_DECLARING_CLASS));
}

namespace {

// The request and the near misses of one lookup. wrongStatic and inaccessible keep the first
// candidate that failed just that test, and resolveMemberName uses them to choose the error when
// nothing is accepted. The references here are not roots by themselves, so the function that fills
// the struct has to keep the objects reachable.
struct Search {
  ObjectRef memberName;
  ObjectRef caller;
  ObjectRef nameBytes;   // the wanted name as a byte[]
  ObjectRef type;
  int32_t kind;
  bool field;
  bool wantStatic;
  ObjectRef wrongStatic = 0;
  ObjectRef inaccessible = 0;
};

// Whether the member's name and type are those searched for. Throws what loading the types throws.
bool matches(ThreadContext* ctx, Search* s, ObjectRef member) {
  ObjectRef nh, dh;
  int32_t ni, di;
  kelvraClasses_getMemberNameAndType(ctx, member, &nh, &ni, &dh, &di);
  // The name is compared first because the type comparison below can load classes and throw.
  if (!kelvraUTF8_equals(ctx, nh, ni, s->nameBytes, -1)) return false;
  // Types are resolved from the candidate's own class and compared by identity, so a class of the
  // same name from another loader does not match.
  const ObjectRef context = ref(member, METHOD_DECLARING_CLASS);
  VmRecord* vm = ctx->vm;
  if (s->field) {
    // The type object comes from Java code, so its class is checked before it is treated as a
    // Class; anything else is a ClassCastException.
    if (!kelvraClasses_compatibleClass(ctx, classOf(s->type), vm->wkClass_java_lang_Class)) {
      kelvra_throw_wellknown(ctx, WK_java_lang_ClassCastException, kelvraClasses_getClassNameString(ctx, classOf(s->type)));
    }
    ObjectRef cls = 0;
    const VmErrorCode code = kelvraMethodHandles_classOfDescriptor(ctx, context, dh, di, 0, &cls);
    if (code != VM_OK) throwCode(ctx, code);
    return cls == s->type;
  }
  // A polymorphic method fits any type, so the name alone decides.
  if (isPolymorphic(member)) return true;
  if (!kelvraClasses_compatibleClass(ctx, classOf(s->type), vm->wkClass_java_lang_invoke_MethodType)) {
    kelvra_throw_wellknown(ctx, WK_java_lang_ClassCastException, kelvraClasses_getClassNameString(ctx, classOf(s->type)));
  }
  const ObjectRef ptypes = ref(s->type, kWord_MethodType_ptypes);
  ObjectRef params = 0, rtype = 0;
  VmErrorCode code = kelvraMethodHandles_parameterClasses(ctx, context, dh, di, &params);
  if (code != VM_OK) throwCode(ctx, code);
  const int32_t n = kelvraGC_arrayLength(params);
  // The counts are compared before the elements, which keeps the loop within both arrays.
  if (ptypes == 0 || kelvraGC_arrayLength(ptypes) != n) return false;
  for (int32_t i = 0; i < n; i++) {
    if (kelvraGC_GetRefArray(params, i) != kelvraGC_GetRefArray(ptypes, i)) return false;
  }
  // Resolved only after the last use of params, which is not held as a root here and might not
  // outlive the loading.
  code = kelvraMethodHandles_returnTypeClass(ctx, context, dh, di, &rtype);
  if (code != VM_OK) throwCode(ctx, code);
  return rtype == ref(s->type, kWord_MethodType_rtype);
}

// Considers one candidate; true when it is accepted.
bool consider(ThreadContext* ctx, Search* s, ObjectRef member) {
  poll(ctx);
  // Entries of the table that searchClass walks can be 0, hence the null test.
  if (member == 0 || !matches(ctx, s, member)) return false;
  const bool isStatic = (word(member, METHOD_FLAGS) & METHOD_ACC_STATIC) != 0;
  if (isStatic != s->wantStatic) {
    // The search goes on after this, since a later candidate may still fit; only the first
    // mismatch is remembered.
    if (s->wrongStatic == 0) s->wrongStatic = member;
    return false;
  }
  // A caller of 0 means that access is not checked.
  if (s->caller != 0 && !kelvraClasses_isMemberAccessible(ctx, member, s->caller)) {
    if (s->inaccessible == 0) s->inaccessible = member;
    return false;
  }
  return true;
}

ObjectRef searchClass(ThreadContext* ctx, Search* s, ObjectRef cls) {
  if (s->field) {
    for (ObjectRef f = ref(cls, CLASS_FIELDS); f != 0; f = ref(f, FIELD_NEXT)) {
      if (consider(ctx, s, f)) return f;
    }
    return 0;
  }
  for (ObjectRef m = ref(cls, CLASS_METHODS); m != 0; m = ref(m, METHOD_NEXT)) {
    if (consider(ctx, s, m)) return m;
  }
  // The class's own method list comes first, so a declared method is found before an entry of the
  // table.
  const ObjectRef table = ref(cls, CLASS_MT);
  const int32_t n = table != 0 ? kelvraGC_arrayLength(table) : 0;
  for (int32_t i = 0; i < n; i++) {
    const ObjectRef m = kelvraGC_GetRefArray(table, i);
    if (consider(ctx, s, m)) return m;
  }
  return 0;
}

// The superinterfaces' instance methods, for a virtual or interface reference that neither the class
// nor its superclasses declare (inherited abstract or default methods): a default method wins over an
// abstract one, as in method resolution; static and private interface methods are not inherited.
struct InterfaceSearch {
  Search* search;
  ObjectRef concrete = 0;
  ObjectRef abstract = 0;
};

VmErrorCode considerInterface(ThreadContext* ctx, void* argument, ObjectRef iface) {
  InterfaceSearch* is = static_cast<InterfaceSearch*>(argument);
  // The walk cannot be stopped without reporting an error, so once a default method is found the
  // remaining interfaces are passed over here.
  if (is->concrete != 0) return VM_OK;
  for (ObjectRef m = ref(iface, CLASS_METHODS); m != 0; m = ref(m, METHOD_NEXT)) {
    const uint32_t flags = word(m, METHOD_FLAGS);
    // Static and private methods are dropped before consider sees them, so they are not noted as
    // near misses and do not change the error.
    if ((flags & (METHOD_ACC_STATIC | METHOD_ACC_PRIVATE)) != 0 || !consider(ctx, is->search, m)) continue;
    if ((flags & METHOD_ACC_ABSTRACT) == 0) {
      is->concrete = m;
      break;
    }
    // The first abstract method is only a fallback; the scan continues in case a default method
    // turns up.
    if (is->abstract == 0) is->abstract = m;
  }
  return VM_OK;
}

ObjectRef searchSuperInterfaces(ThreadContext* ctx, Search* s, ObjectRef cls) {
  InterfaceSearch is;
  is.search = s;
  const VmErrorCode code = kelvraClasses_forEachSuperInterface(ctx, considerInterface, &is, cls);
  if (code != VM_OK) throwCode(ctx, code);
  // An abstract method is the answer only when no interface offered a default one; 0 means neither
  // was found.
  return is.concrete != 0 ? is.concrete : is.abstract;
}

}  // namespace

ObjectRef kelvraMethodHandles_resolveMemberName(ThreadContext* ctx, ObjectRef memberName, ObjectRef caller) {
  if (memberName == 0) kelvra_throwNullPtrExc(ctx);
  kelvraGC_saveLocal(ctx, memberName);
  kelvraGC_saveLocal(ctx, caller);
  // A MemberName that already has its feature is returned unchanged, which makes a repeated call
  // harmless.
  if (ref(memberName, kWord_MemberName_feature) != 0) {
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    return memberName;
  }
  const ObjectRef clazz = ref(memberName, kWord_MemberName_clazz);
  const ObjectRef name = ref(memberName, kWord_MemberName_name);
  const ObjectRef type = ref(memberName, kWord_MemberName_type);
  if (clazz == 0 || name == 0 || type == 0 || isPrimitiveClass(ctx, clazz)) {
    kelvra_throwIllArgExccmsg(ctx, "clazz, name or type is null or class is primitive type");
  }
  Search s;
  s.memberName = memberName;
  s.caller = caller;
  s.type = type;
  // Flags of 0x05010000 give kind 5, REF_invokeVirtual; the mask removes what the shift of a
  // negative value would fill in.
  s.kind = (int32_t(word(memberName, kWord_MemberName_flags)) >> MN_REFERENCE_KIND_SHIFT) & 0xF;
  s.field = s.kind >= REF_getField && s.kind <= REF_putStatic;
  // All other kinds, REF_invokeSpecial included, want an instance member.
  s.wantStatic = s.kind == REF_getStatic || s.kind == REF_putStatic || s.kind == REF_invokeStatic;
  if (s.kind < REF_getField || s.kind > REF_invokeInterface) {
    kelvra_throwIllArgExccmsg(ctx, "MemberName has no valid reference kind");
  }
  // Member names are stored as bytes, so the Java string is encoded once here instead of at each
  // comparison.
  s.nameBytes = kelvraUTF8_encodeChars(ctx, 0, name, nullptr);
  if (s.nameBytes == 0) kelvra_throwOutOfMemErr(ctx);
  kelvraGC_saveLocal(ctx, s.nameBytes);
  const bool superclasses = s.kind == REF_getField || s.kind == REF_putField || s.kind == REF_invokeVirtual ||
                            s.kind == REF_invokeInterface || s.kind == REF_invokeStatic;
  ObjectRef found = 0;
  // Goes from clazz upwards and stops at the first class that has a match, so the nearest
  // declaration wins. For kinds that do not look at superclasses the step gives 0 and only clazz
  // is searched.
  for (ObjectRef c = clazz; c != 0 && found == 0; c = superclasses ? kelvraClasses_superclassOf(ctx, c) : 0) {
    found = searchClass(ctx, &s, c);
  }
  // Interfaces come after the whole class chain, so a method from a class beats a default method
  // of the same name and type.
  if (found == 0 && !s.field && (s.kind == REF_invokeVirtual || s.kind == REF_invokeInterface)) {
    found = searchSuperInterfaces(ctx, &s, clazz);
  }
  if (found == 0) {
    // An inaccessible match is the most telling near miss and is reported first. Next comes a
    // static mismatch as IncompatibleClassChangeError, and only then the error for a missing field
    // or method.
    if (s.inaccessible != 0) {
      throwWellKnown(ctx, WK_java_lang_IllegalAccessError,
                     kelvraMisc_createJavaString(ctx, "%s %Q is not accessible by %C", s.field ? "field" : "method",
                                                 s.inaccessible, caller));
    }
    const ObjectRef message = kelvraMisc_createJavaString(ctx, "Expecting %s %s %J in %C",
                                                          s.wantStatic ? "static" : "non-static",
                                                          s.field ? "field" : "method", name, clazz);
    throwWellKnown(ctx, s.wrongStatic != 0 ? WK_java_lang_IncompatibleClassChangeError
                        : s.field          ? WK_java_lang_NoSuchFieldError
                                           : WK_java_lang_NoSuchMethodError,
                   message);
  }
  kelvraMethodHandles_bindMember(ctx, memberName, found, s.field, s.kind);
  // A method that came from a class's table but is missing from its declaring class's own list is
  // bound with the class searched for instead of the declaring one.
  if (!s.field && !isDeclaredBy(found, ref(found, METHOD_DECLARING_CLASS))) {
    kelvraGC_setObjectRefWord(ctx, memberName, kWord_MemberName_clazz, clazz);
  }
  // Matches the roots for the MemberName, the caller and the name bytes.
  for (int32_t k = 0; k < 3; k++) kelvraGC_releaseLocal(ctx);
  return memberName;
}

int32_t kelvraMethodHandles_getMembers(ThreadContext* ctx, ObjectRef defc, ObjectRef matchName, ObjectRef matchSig,
                                       int32_t matchFlags, ObjectRef caller, int32_t skip, ObjectRef results) {
  if (defc == 0) kelvra_throwNullPtrExc(ctx);
  kelvraGC_saveLocal(ctx, defc);
  kelvraGC_saveLocal(ctx, caller);
  kelvraGC_saveLocal(ctx, results);
  ObjectRef nameBytes = matchName != 0 ? kelvraUTF8_encodeChars(ctx, 0, matchName, nullptr) : 0;
  // Saved even when it is 0, so the number of roots does not depend on which filters are given and
  // the five releases at the end fit.
  kelvraGC_saveLocal(ctx, nameBytes);
  ObjectRef sigBytes = matchSig != 0 ? kelvraUTF8_encodeChars(ctx, 0, matchSig, nullptr) : 0;
  kelvraGC_saveLocal(ctx, sigBytes);
  if ((matchName != 0 && nameBytes == 0) || (matchSig != 0 && sigBytes == 0)) kelvra_throwOutOfMemErr(ctx);
  const int32_t capacity = results != 0 ? kelvraGC_arrayLength(results) : 0;
  int32_t n = 0;
  // Methods come in the first pass and fields in the second, and skip counts across both in this
  // order.
  for (int32_t pass = 0; pass < 2; pass++) {
    const bool field = pass == 1;
    for (ObjectRef m = ref(defc, field ? int32_t(CLASS_FIELDS) : int32_t(CLASS_METHODS)); m != 0; m = ref(m, field ? int32_t(FIELD_NEXT) : int32_t(METHOD_NEXT))) {
      poll(ctx);
      if (caller != 0 && !kelvraClasses_isMemberAccessible(ctx, m, caller)) continue;
      // Class initialisers are not members that a program can look up.
      if (!field && nameIs(ctx, m, "<clinit>")) continue;
      ObjectRef nh, dh;
      int32_t ni, di;
      kelvraClasses_getMemberNameAndType(ctx, m, &nh, &ni, &dh, &di);
      if (nameBytes != 0 && !kelvraUTF8_equals(ctx, nh, ni, nameBytes, -1)) continue;
      if (sigBytes != 0 && !kelvraUTF8_equals(ctx, dh, di, sigBytes, -1)) continue;
      // No flags means no filter; otherwise one common bit is enough for a match.
      if (matchFlags != 0 && (kelvraMethodHandles_memberFlags(ctx, m, field, 0) & matchFlags) == 0) continue;
      // Matches beyond the array are still counted. With 5 matches, skip = 2 and capacity 2, the
      // third and fourth go to elements 0 and 1 and the result is 3, which shows the caller that
      // one did not fit.
      if (n >= skip && n - skip < capacity) {
        const ObjectRef target = kelvraGC_GetRefArray(results, n - skip);
        // The array must already contain MemberName objects; they are filled in place and none is
        // created here.
        if (target == 0) kelvra_throwNullPtrExc(ctx);
        kelvraMethodHandles_bindMember(ctx, target, m, field, 0);
      }
      n++;
    }
  }
  for (int32_t k = 0; k < 5; k++) kelvraGC_releaseLocal(ctx);
  // Negative when there are fewer matches than skip.
  return n - skip;
}
