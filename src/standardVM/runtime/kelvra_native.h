// Calls into native code: the TXRFrame that records a JNI-style call on the thread's stacks, the
// driver's native call, natives bound at run time by their JNI symbol (libffi), and the loading
// of native libraries for class loaders.
//
// The entries that the builder generates per native (kelvra_nativeentry.h) call
// kelvra_createTXRFrame and the scheduler's state-word protocol; natives that the builder did
// not bind get kelvraNativeCall_genericStackEntry at their first call.
#pragma once

#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_image.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_misc.h"
#include "kelvra_nativeentry.h"
#include "kelvra_types.h"

// ---- TXRFrame -----------------------------------------------------------------------------------
// Three slots at stackTop on the value and tag stacks:
//   0 the previous frameIndex without flag bits (bit 30 clear: not an interpreter frame), tag 0
//   1 handler word: 0 or -1 = none, else the jump buffer's address minus txrHandlerBase, tag 0
//   2 the native's MethodRecord, tagged with it
constexpr int32_t TXR_FRAME_SLOTS = 3;
constexpr int32_t TXR_SLOT_LINK = 0;
constexpr int32_t TXR_SLOT_HANDLER = 1;
constexpr int32_t TXR_SLOT_METHOD = 2;
constexpr int32_t FRAME_INDEX_MASK = 0x0FFFFFFF;

// kelvra_createTXRFrame is declared in kelvra_nativeentry.h.
// The frame must be the top three slots.
void kelvra_removeTXRFrame(ThreadContext* ctx);
// Drops the current frame and everything above it.
void kelvra_cleanSavedRefs(ThreadContext* ctx);

// ---- the driver's native call --------------------------------------------------------------------
// kelvraInterpreter_callNative (kelvra_interpreter.h) takes pendingNativeMethod and calls it through
// kelvraNativeCall_invoke; it returns the exception the call produced (left pending), or 0.
// Calls one native through its stack entry (binding it first when it has none).
ObjectRef kelvraNativeCall_invoke(ThreadContext* ctx, ObjectRef method, int32_t fromLoop);

// The stack entry of a native (words 9-10), null while an unbound native is not yet bound.
NativeStackEntry kelvraNativeCall_stackEntry(ObjectRef method);

// ---- generated-code helpers ----------------------------------------------------------------------
// The block reached from an object's word-7 block after n further links.
HeapBlock* kelvra_fld(ObjectRef object, int32_t n);
int32_t kelvra_casAddFetch(int32_t* address, int32_t delta, int32_t* attempts);
int32_t kelvra_casFetchAdd(int32_t* address, int32_t delta, int32_t* attempts);
int32_t kelvra_casFetchIncrement(int32_t* address, int32_t* attempts);
int32_t kelvra_casFetchIncrementNoCount(int32_t* address);
void kelvra_printCasRetryStatistics();

// ---- dynamic binding by JNI symbol -----------------------------------------------------------------
// The cached call of a native bound at run time (tracked memory, tag "NATIVECALL"): 80 bytes of
// header, then d type codes and d libffi type pointers, d = 2 + the Java parameters.
struct NativeCallDescriptor {
  uint8_t callInterface[32];          // ffi_cif
  void** argumentTypes;               // -> ffiTypes
  int32_t argumentCount;              // d
  ObjectRef method;                   // the native it serves (unbound again when it is freed)
  int32_t* typeCodes;                 // -> codes
  int32_t resultTypeCode;
  int32_t unused1;
  void* function;
  NativeCallDescriptor* next;         // next descriptor of the same library
  // followed by int32_t codes[d], then (8-aligned) void* ffiTypes[d]
};
static_assert(sizeof(NativeCallDescriptor) == 80, "NativeCallDescriptor header is 80 bytes");

constexpr int32_t JNI_NAME_BUFFER = 256;

// "Java_" + mangled class + "_" + mangled method (+ "__" + mangled parameters in the long form),
// cut to the buffer. -> the length written.
int32_t kelvraNativeCall_jniName(ThreadContext* ctx, ObjectRef method, char* buffer, int32_t longForm);
// 0 with the function and its NativeLibrary object, else a VmErrorCode (recorded).
VmErrorCode kelvraNativeCall_lookupSymbol(ThreadContext* ctx, ObjectRef method, const char* name,
                                          int32_t argumentBytes, void** function, ObjectRef* library);
// Binds the native and calls it through its new stack entry; 0, or a VmErrorCode (not called).
VmErrorCode kelvraNativeCall_bind(ThreadContext* ctx, ObjectRef method);
void kelvraNativeCall_genericStackEntry(ThreadContext* ctx, ObjectRef method);
// Binds the native to a function through a new descriptor (libffi call interface, the generic stack
// entry); with `replace` an existing entry is replaced, else the first binder wins. library 0: a
// function registered through JNI RegisterNatives. 0, or a VmErrorCode (recorded).
VmErrorCode kelvraNativeCall_install(ThreadContext* ctx, ObjectRef method, void* function, ObjectRef library,
                                     int32_t replace);
// Makes a native bound through a descriptor unbound again (JNI UnregisterNatives): its next call
// binds it by symbol. Natives bound by the builder keep their entries.
void kelvraNativeCall_unbind(ThreadContext* ctx, ObjectRef method);
// Frees every descriptor of the library's callDataList and unbinds the natives that used them.
void kelvraNativeCall_releaseLibrary(ThreadContext* ctx, ObjectRef library);
// The libffi type (ffi_type*) of a type code, and the value-stack slots it takes.
void* kelvraNativeCall_ffiTypeOf(int32_t typeCode);
int32_t kelvraNativeCall_slotsOfType(int32_t typeCode);

// The members of java/lang/LoadLibrary the binding uses come from the VmRecord's well-known
// entries: getNativeLibrary(Method), NativeLibrary.handle and .callDataList (the latter's word in
// nativeLibraryCallDataListWord).

// Value-stack slots of a method's arguments, receiver included.
int32_t kelvraNative_argumentSlots(ThreadContext* ctx, ObjectRef method);

// Error codes this module records.
constexpr VmErrorCode NATIVE_ERR_OUT_OF_MEMORY = 2;
constexpr VmErrorCode NATIVE_ERR_EXCEPTION_PENDING = 17;
constexpr VmErrorCode NATIVE_ERR_NO_SUCH_FIELD = 37;
constexpr VmErrorCode NATIVE_ERR_NO_SUCH_METHOD = 38;
constexpr VmErrorCode NATIVE_ERR_UNSATISFIED_LINK = 39;

// ---- native libraries of class loaders -------------------------------------------------------------
// Opens a library for a loader and runs its JNI_OnLoad; throws UnsatisfiedLinkError on failure.
void* kelvraMisc_loadNativeLibrary(ThreadContext* ctx, ObjectRef name, ObjectRef loader);
// Binds the natives of a class to the entries a loaded module lists in its native table.
void kelvraMisc_bindModuleNatives(ThreadContext* ctx, const void* table, ObjectRef classRecord);

// A loaded module's native table.
struct ModuleNativeBinding {
  int32_t methodPosition;
  int32_t unused;
  NativeStackEntry stackEntry;
  const void* registerEntry;
};
struct ModuleNativeClass {
  const char* className;
  const ModuleNativeBinding* bindings;
  int32_t bindingCount;
  int32_t unused;
};
struct ModuleNativeTable {
  const ModuleNativeClass* entries;
  int32_t entryCount;
  int32_t unused;
};
static_assert(sizeof(ModuleNativeBinding) == 24 && sizeof(ModuleNativeClass) == 24 &&
                  sizeof(ModuleNativeTable) == 16,
              "module native table layout");
