// Natives bound at run time by their JNI symbol: the symbol name, the search through the native
// libraries of the method's class loader, the libffi call interface cached in a
// NativeCallDescriptor, and the one generic stack entry through which every such native is called.
//
// Where the descriptor lives: a native bound here has no register entry (flag 0x2000 clear), so
// words 4-5 of its MethodRecord hold the descriptor's address; words 9-10 hold the stack entry.
#include <ffi.h>

#include <cstddef>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_native.h"
#include "kelvra_nativeentry.h"
#include "kelvra_os.h"
#include "kelvra_print.h"
#include "kelvra_reflect.h"
#include "kelvra_resources.h"
#include "kelvra_threads.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

static_assert(sizeof(ffi_cif) == 32, "the call interface fills the descriptor's first 32 bytes");
static_assert(offsetof(NativeCallDescriptor, argumentTypes) == 32);
static_assert(offsetof(NativeCallDescriptor, argumentCount) == 40);
static_assert(offsetof(NativeCallDescriptor, typeCodes) == 48);
static_assert(offsetof(NativeCallDescriptor, resultTypeCode) == 56);
static_assert(offsetof(NativeCallDescriptor, function) == 64);
static_assert(offsetof(NativeCallDescriptor, next) == 72);
static_assert(FFI_UNIX64 == 2, "x86-64 System V ABI");

namespace {

// The instance word of a field of LoadLibrary$NativeLibrary (its byte offset / 4), 0 when unknown.
int32_t fieldWord(ObjectRef field) {
  return field == 0 ? 0 : int32_t(kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE)) / 4;
}

constexpr int32_t METHOD_DESCRIPTOR_WORD = METHOD_COMPILED_ENTRY;   // words 4-5

uint64_t readWordPair(ObjectRef object, int32_t word) {
  return uint64_t(kelvraGC_getObjectWord(object, word)) | (uint64_t(kelvraGC_getObjectWord(object, word + 1)) << 32);
}
void writeWordPair(ObjectRef object, int32_t word, uint64_t value) {
  *kelvraGC_objectWordAddress(object, word) = uint32_t(value);
  *kelvraGC_objectWordAddress(object, word + 1) = uint32_t(value >> 32);
}

NativeCallDescriptor* descriptorOf(ObjectRef method) {
  return reinterpret_cast<NativeCallDescriptor*>(readWordPair(method, METHOD_DESCRIPTOR_WORD));
}

void memberDescriptor(ThreadContext* ctx, ObjectRef method, ObjectRef* holder, int32_t* index) {
  ObjectRef nameHolder;
  int32_t nameIndex;
  kelvraClasses_getMemberNameAndType(ctx, method, &nameHolder, &nameIndex, holder, index);
}

// Walks the parameter types of a descriptor: calls f(first character) per parameter.
template <typename F>
void forEachParameter(ThreadContext* ctx, ObjectRef holder, int32_t index, F f) {
  VmRecord* vm = ctx->vm;
  const int32_t length = kelvraUTF8_length(vm, holder, index);
  int32_t p = 1;
  while (p < length) {
    int32_t c = kelvraUTF8_byteAt(vm, holder, index, p);
    if (c == ')') break;
    const int32_t first = c;
    while (c == '[') c = kelvraUTF8_byteAt(vm, holder, index, ++p);
    if (c == 'L') {
      while (p < length && kelvraUTF8_byteAt(vm, holder, index, p) != ';') p++;
    }
    p++;
    f(first);
  }
}

int32_t resultCharacter(ThreadContext* ctx, ObjectRef holder, int32_t index) {
  VmRecord* vm = ctx->vm;
  const int32_t close = kelvraUTF8_indexOf(ctx, holder, index, ')', 0);
  return kelvraUTF8_byteAt(vm, holder, index, close + 1);
}

bool isStatic(ObjectRef method) { return (kelvraGC_getObjectWord(method, METHOD_FLAGS) & METHOD_ACC_STATIC) != 0; }

void* toHandle(ObjectRef r) { return kelvra_native::toHandle(r); }

VmErrorCode recordFailure(ThreadContext* ctx, ObjectRef method, const char* what) {
  ObjectRef message = kelvraMisc_createJavaString(ctx, "for %Q: %s", method, what);
  return kelvraExceptions_setError(ctx, NATIVE_ERR_UNSATISFIED_LINK, message);
}

// Bytes of a descriptor with d arguments: the header, d type codes, d libffi type pointers.
size_t descriptorBytes(int32_t d) {
  return sizeof(NativeCallDescriptor) + ((size_t(d) * 4 + 7) & ~size_t(7)) + size_t(d) * sizeof(void*);
}

}  // namespace


int32_t kelvraNative_argumentSlots(ThreadContext* ctx, ObjectRef method) {
  ObjectRef holder;
  int32_t index;
  memberDescriptor(ctx, method, &holder, &index);
  return kelvraClasses_argumentWords(ctx, holder, index) + (isStatic(method) ? 0 : 1);
}

void* kelvraNativeCall_ffiTypeOf(int32_t typeCode) {
  switch (typeCode) {
    case TYPE_ID_VOID: return &ffi_type_void;
    case TYPE_ID_REFERENCE: return &ffi_type_pointer;
    case TYPE_ID_BOOLEAN: return &ffi_type_uint8;     // jboolean is unsigned
    case TYPE_ID_BYTE: return &ffi_type_sint8;
    case TYPE_ID_CHAR: return &ffi_type_uint16;       // jchar is unsigned
    case TYPE_ID_SHORT: return &ffi_type_sint16;
    case TYPE_ID_FLOAT: return &ffi_type_float;
    case TYPE_ID_DOUBLE: return &ffi_type_double;
    case TYPE_ID_INT: return &ffi_type_sint32;
    case TYPE_ID_LONG: return &ffi_type_sint64;
    default: kelvra_haltUnhandledCase();
  }
}

int32_t kelvraNativeCall_slotsOfType(int32_t typeCode) {
  switch (typeCode) {
    case TYPE_ID_VOID: return 0;
    case TYPE_ID_DOUBLE: case TYPE_ID_LONG: return 2;
    case TYPE_ID_REFERENCE: case TYPE_ID_BOOLEAN: case TYPE_ID_CHAR: case TYPE_ID_FLOAT:
    case TYPE_ID_BYTE: case TYPE_ID_SHORT: case TYPE_ID_INT: return 1;
    default: kelvra_haltUnhandledCase();
  }
}

// ---- the symbol name ------------------------------------------------------------------------------

int32_t kelvraNativeCall_jniName(ThreadContext* ctx, ObjectRef method, char* buffer, int32_t longForm) {
  constexpr int32_t size = JNI_NAME_BUFFER;
  int32_t p = 0;
  std::memcpy(buffer, "Java_", 6);
  p = 5;
  ObjectRef classHolder;
  int32_t classIndex;
  kelvraClasses_getClassName(ObjectRef(kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS)), &classHolder,
                             &classIndex);
  p += kelvraUTF8_mangleForJNI(ctx, classHolder, classIndex, 0, -1, buffer + p, size - p);
  if (p <= size - 2) {
    buffer[p++] = '_';
    buffer[p] = 0;
  }
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraClasses_getMemberNameAndType(ctx, method, &nameHolder, &nameIndex, &descriptorHolder, &descriptorIndex);
  p += kelvraUTF8_mangleForJNI(ctx, nameHolder, nameIndex, 0, -1, buffer + p, size - p);
  if (longForm != 0 && p + 2 <= size - 1) {
    buffer[p++] = '_';
    buffer[p++] = '_';
    buffer[p] = 0;
    const int32_t close = kelvraUTF8_indexOf(ctx, descriptorHolder, descriptorIndex, ')', 0);
    p += kelvraUTF8_mangleForJNI(ctx, descriptorHolder, descriptorIndex, 1, close, buffer + p, size - p);
  }
  buffer[p] = 0;
  return p;
}

// ---- the search -----------------------------------------------------------------------------------

VmErrorCode kelvraNativeCall_lookupSymbol(ThreadContext* ctx, ObjectRef method, const char* name,
                                          int32_t argumentBytes, void** function, ObjectRef* library) {
  // a. The members of LoadLibrary.
  VmRecord* vm = ctx->vm;
  if (vm->wkMethod_LoadLibrary_getNativeLibrary == 0)
    return kelvraExceptions_setErrorCMsg(ctx, NATIVE_ERR_NO_SUCH_METHOD, "java/lang/LoadLibrary.getNativeLibrary");
  const int32_t handleWord = fieldWord(vm->wkField_NativeLibrary_handle);
  if (handleWord == 0 || vm->wkField_NativeLibrary_callDataList == 0 || vm->nativeLibraryCallDataListWord == 0)
    return kelvraExceptions_setErrorCMsg(ctx, NATIVE_ERR_NO_SUCH_FIELD,
                                         "java/lang/LoadLibrary$NativeLibrary.handle/callDataList");
  kelvraGC_saveLocal(ctx, method);
  // b. The Method object.
  ObjectRef methodObject = kelvraReflect_newMethodObject(ctx, method);
  if (methodObject == 0 || kelvraExceptions_hasPending(ctx)) {
    kelvraGC_releaseLocal(ctx);
    return kelvraExceptions_setError(ctx, NATIVE_ERR_EXCEPTION_PENDING, 0);
  }
  // c. The libraries of the method's class loader.
  const int32_t argumentBase = ctx->stackTop;
  kelvraGC_shade(ctx->gcRecord, methodObject);
  ctx->valueStack[argumentBase] = int32_t(methodObject);
  ctx->refTags[argumentBase] = methodObject;
  ctx->stackTop = argumentBase + 1;
  if (kelvraThreads_callStaticChecked(ctx, vm->wkMethod_LoadLibrary_getNativeLibrary) != 0) {
    kelvra_clearRefsOnExc(ctx, argumentBase);
    kelvraGC_releaseLocal(ctx);
    return kelvraExceptions_setError(ctx, NATIVE_ERR_EXCEPTION_PENDING, 0);
  }
  // The result stands at the argument base; it stays there, tagged, for the search.
  const ObjectRef libraries = ctx->refTags[argumentBase];
  const int32_t count = libraries == 0 ? 0 : kelvraGC_arrayLength(libraries);
  VmErrorCode result = 0;
  *function = nullptr;
  *library = 0;
  // d. The first library that has the symbol.
  for (int32_t i = 0; i < count && *function == nullptr; i++) {
    const ObjectRef candidate = kelvraGC_GetRefArray(libraries, i);
    if (candidate == 0) continue;
    void* handle = reinterpret_cast<void*>(readWordPair(candidate, handleWord));
    if (handle == nullptr) continue;
    void* found = nullptr;
    kelvra_native::leaveVm(ctx);
    const int32_t hit = kelvraOS_findSymbol(handle, name, argumentBytes, &found);
    kelvra_native::enterVm(ctx);
    if (hit != 0 && found != nullptr) {
      *function = found;
      *library = candidate;
    }
  }
  kelvra_clearRefsOnExc(ctx, argumentBase);
  // e. No hit.
  if (*function == nullptr) result = recordFailure(ctx, method, "library symbol not found");
  kelvraGC_releaseLocal(ctx);
  return result;
}

// ---- binding --------------------------------------------------------------------------------------

VmErrorCode kelvraNativeCall_bind(ThreadContext* ctx, ObjectRef method) {
  ObjectRef holder;
  int32_t index;
  memberDescriptor(ctx, method, &holder, &index);
  // 1. Argument bytes (forwarded to the OS layer's lookup).
  int32_t argumentBytes = 16;
  forEachParameter(ctx, holder, index, [&](int32_t c) { argumentBytes += (c == 'L' || c == '[' || c == 'J' || c == 'D') ? 8 : 4; });
  // 2-3. The symbol: the long form only for an overloaded native, else the short form first.
  char name[JNI_NAME_BUFFER];
  void* function = nullptr;
  ObjectRef library = 0;
  VmErrorCode code = 0;
  const bool overloaded = kelvraClasses_isOverloadedNative(ctx, method) != 0;
  for (int32_t longForm = overloaded ? 1 : 0; longForm <= 1; longForm++) {
    const int32_t length = kelvraNativeCall_jniName(ctx, method, name, longForm);
    if (length >= JNI_NAME_BUFFER - 1) {
      // The name may have been cut: a cut name could find another function.
      code = recordFailure(ctx, method, "library symbol not found");
    } else {
      code = kelvraNativeCall_lookupSymbol(ctx, method, name, argumentBytes, &function, &library);
    }
    if (code != NATIVE_ERR_UNSATISFIED_LINK || longForm == 1) break;
    kelvraExceptions_clearError(ctx);
  }
  if (code != 0) return code;
  code = kelvraNativeCall_install(ctx, method, function, library, 0);
  if (code != 0) return code;
  // 7. The first call.
  kelvraNativeCall_stackEntry(method)(ctx, method);
  return 0;
}

VmErrorCode kelvraNativeCall_install(ThreadContext* ctx, ObjectRef method, void* function, ObjectRef library,
                                     int32_t replace) {
  ObjectRef holder;
  int32_t index;
  memberDescriptor(ctx, method, &holder, &index);
  int32_t parameters = 0;
  forEachParameter(ctx, holder, index, [&](int32_t) { parameters++; });
  kelvraGC_saveLocal(ctx, method);
  kelvraGC_saveLocal(ctx, library);
  // 4. The descriptor.
  const int32_t d = 2 + parameters;
  auto* desc = static_cast<NativeCallDescriptor*>(
      kelvraResources_mallocInVM(ctx, descriptorBytes(d), "NATIVECALL", __LINE__));
  if (desc == nullptr) {
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    return kelvraExceptions_setErrorCMsg(ctx, NATIVE_ERR_OUT_OF_MEMORY, "allocating data for generic JNI call");
  }
  std::memset(desc, 0, descriptorBytes(d));
  // 5. Its contents and the call interface.
  auto* bytes = reinterpret_cast<uint8_t*>(desc);
  desc->typeCodes = reinterpret_cast<int32_t*>(bytes + sizeof(NativeCallDescriptor));
  desc->argumentTypes =
      reinterpret_cast<void**>(bytes + sizeof(NativeCallDescriptor) + ((size_t(d) * 4 + 7) & ~size_t(7)));
  desc->argumentCount = d;
  desc->typeCodes[0] = TYPE_ID_REFERENCE;
  desc->typeCodes[1] = TYPE_ID_REFERENCE;
  int32_t k = 2;
  forEachParameter(ctx, holder, index, [&](int32_t c) { desc->typeCodes[k++] = kelvraClasses_typeCode(c); });
  desc->resultTypeCode = kelvraClasses_typeCode(resultCharacter(ctx, holder, index));
  desc->function = function;
  for (int32_t i = 0; i < d; i++) desc->argumentTypes[i] = kelvraNativeCall_ffiTypeOf(desc->typeCodes[i]);
  desc->method = method;
  kelvra_native::leaveVm(ctx);
  const ffi_status prepared =
      ffi_prep_cif(reinterpret_cast<ffi_cif*>(desc->callInterface), FFI_UNIX64, uint32_t(d),
                   static_cast<ffi_type*>(kelvraNativeCall_ffiTypeOf(desc->resultTypeCode)),
                   reinterpret_cast<ffi_type**>(desc->argumentTypes));
  kelvra_native::enterVm(ctx);
  if (prepared != FFI_OK) {
    kelvraResources_freeInVM(ctx, desc);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    return recordFailure(ctx, method, "C call failed");
  }
  // 6. Installed under the class-definition lock; unless replacing, the first of two racing binders
  // wins. A descriptor without a library (a function registered through JNI) is never freed: a
  // thread may still be inside a call through it when it is replaced.
  kelvraClasses_enterClassLock(ctx);
  if (!replace && kelvraNativeCall_stackEntry(method) != nullptr) {
    kelvraResources_freeInVM(ctx, desc);
  } else {
    writeWordPair(method, METHOD_DESCRIPTOR_WORD, reinterpret_cast<uint64_t>(desc));
    __atomic_thread_fence(__ATOMIC_SEQ_CST);
    writeWordPair(method, METHOD_CODE_POINTER, reinterpret_cast<uint64_t>(&kelvraNativeCall_genericStackEntry));
    if (library != 0) {
      const int32_t listWord = ctx->vm->nativeLibraryCallDataListWord;
      desc->next = reinterpret_cast<NativeCallDescriptor*>(readWordPair(library, listWord));
      writeWordPair(library, listWord, reinterpret_cast<uint64_t>(desc));
    }
  }
  kelvraClasses_exitClassLock(ctx);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return 0;
}

void kelvraNativeCall_unbind(ThreadContext* ctx, ObjectRef method) {
  kelvraClasses_enterClassLock(ctx);
  // Only natives bound through a descriptor (found by symbol or registered) become unbound; the
  // builder's entries stay. The descriptor stays with its library, or with the VM.
  if (descriptorOf(method) != nullptr &&
      kelvraNativeCall_stackEntry(method) == &kelvraNativeCall_genericStackEntry) {
    writeWordPair(method, METHOD_CODE_POINTER, 0);
    __atomic_thread_fence(__ATOMIC_SEQ_CST);
    writeWordPair(method, METHOD_DESCRIPTOR_WORD, 0);
  }
  kelvraClasses_exitClassLock(ctx);
}

// ---- the generic stack entry -------------------------------------------------------------------------

void kelvraNativeCall_genericStackEntry(ThreadContext* ctx, ObjectRef method) {
  __atomic_thread_fence(__ATOMIC_SEQ_CST);
  NativeCallDescriptor* desc = descriptorOf(method);
  const int32_t d = desc->argumentCount;
  const bool statik = isStatic(method);
  // 1. The arguments.
  int32_t javaSlots = statik ? 0 : 1;
  for (int32_t i = 2; i < d; i++) javaSlots += kelvraNativeCall_slotsOfType(desc->typeCodes[i]);
  const int32_t base = ctx->stackTop - javaSlots;
  // 2. Room for the scratch space.
  const int32_t extra = 4 * d + 1;
  if (ctx->stackTop + extra > ctx->valueStackCapacity) {
    ObjectRef error = kelvraInterpreter_newStackOverflowError(ctx, extra);
    kelvraExceptions_setPending(ctx, error);
    return;
  }
  int32_t* v = ctx->valueStack;
  // 3. The pointer array (8-byte aligned), the JNIEnv and, for a static native, the class.
  int32_t top = ctx->stackTop;
  if ((reinterpret_cast<uintptr_t>(&v[top]) & 7) != 0) v[top++] = 0;
  void** argv = reinterpret_cast<void**>(&v[top]);
  top += 2 * d;
  auto pushPointer = [&](void* p) -> void* {
    void* slot = &v[top];
    std::memcpy(slot, &p, sizeof p);
    top += 2;
    return slot;
  };
  argv[0] = pushPointer(static_cast<void*>(ctx));
  int32_t a = 1;
  if (statik) argv[a++] = pushPointer(toHandle(ObjectRef(kelvraGC_getObjectWord(method, METHOD_DECLARING_CLASS))));
  ctx->stackTop = top;
  // 4. Each Java argument, receiver first: references as handles in new slot pairs, the others
  //    in their own slots.
  int32_t s = base;
  for (int32_t i = statik ? 2 : 1; i < d; i++) {
    const int32_t code = i == 1 ? TYPE_ID_REFERENCE : desc->typeCodes[i];
    if (code == TYPE_ID_REFERENCE) {
      argv[a++] = pushPointer(toHandle(ObjectRef(v[s])));
      s++;
    } else {
      argv[a++] = &v[s];
      s += kelvraNativeCall_slotsOfType(code);
    }
    ctx->stackTop = top;
    kelvraGC_pollSyncPoint(ctx);
  }
  // 5. The call, outside the VM, inside a TXRFrame.
  const int32_t savedFrame = ctx->frameIndex;
  kelvra_createTXRFrame(ctx, -1, method);
  union {
    ffi_arg integer;
    float f;
    double dbl;
    void* pointer;
    int64_t wide;
  } result;
  result.wide = 0;
  kelvra_native::leaveVm(ctx);
  ffi_call(reinterpret_cast<ffi_cif*>(desc->callInterface), FFI_FN(desc->function), &result, argv);
  kelvra_native::enterVm(ctx);
  ctx->frameIndex = savedFrame;
  // 6-7. The result at the argument base; everything above it dropped.
  int32_t used = 0;
  switch (desc->resultTypeCode) {
    case TYPE_ID_VOID: break;
    case TYPE_ID_REFERENCE: used = kelvra_native::writeResult<'L'>(ctx, base, kelvra_native::fromHandle(result.pointer)); break;
    case TYPE_ID_BOOLEAN: used = kelvra_native::writeResult<'I'>(ctx, base, int32_t(uint8_t(result.integer))); break;
    case TYPE_ID_BYTE: used = kelvra_native::writeResult<'I'>(ctx, base, int32_t(int8_t(result.integer))); break;
    case TYPE_ID_CHAR: used = kelvra_native::writeResult<'I'>(ctx, base, int32_t(uint16_t(result.integer))); break;
    case TYPE_ID_SHORT: used = kelvra_native::writeResult<'I'>(ctx, base, int32_t(int16_t(result.integer))); break;
    case TYPE_ID_INT: used = kelvra_native::writeResult<'I'>(ctx, base, int32_t(result.integer)); break;
    case TYPE_ID_FLOAT: used = kelvra_native::writeResult<'F'>(ctx, base, result.f); break;
    case TYPE_ID_DOUBLE: used = kelvra_native::writeResult<'D'>(ctx, base, result.dbl); break;
    case TYPE_ID_LONG: used = kelvra_native::writeResult<'J'>(ctx, base, result.wide); break;
    default: kelvra_haltUnhandledCase();
  }
  kelvra_native::clearTags(ctx, base + used, ctx->stackTop);
  ctx->stackTop = base + used;
}

// ---- unloading ------------------------------------------------------------------------------------

void kelvraNativeCall_releaseLibrary(ThreadContext* ctx, ObjectRef library) {
  const int32_t listWord = ctx->vm->nativeLibraryCallDataListWord;
  if (listWord == 0 || library == 0) return;
  kelvraGC_saveLocal(ctx, library);
  kelvraClasses_enterClassLock(ctx);
  auto* desc = reinterpret_cast<NativeCallDescriptor*>(readWordPair(library, listWord));
  writeWordPair(library, listWord, 0);
  while (desc != nullptr) {
    NativeCallDescriptor* next = desc->next;
    // The native becomes unbound again, so that no call reaches the freed descriptor.
    const ObjectRef method = desc->method;
    if (method != 0 && descriptorOf(method) == desc) {
      writeWordPair(method, METHOD_CODE_POINTER, 0);
      __atomic_thread_fence(__ATOMIC_SEQ_CST);
      writeWordPair(method, METHOD_DESCRIPTOR_WORD, 0);
    }
    kelvraResources_freeInVM(ctx, desc);
    desc = next;
    kelvraGC_pollSyncPoint(ctx);
  }
  kelvraClasses_exitClassLock(ctx);
  kelvraGC_releaseLocal(ctx);
}
