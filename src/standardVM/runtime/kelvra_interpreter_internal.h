// The engine's own inline steps of calls, shared by the bytecode loop and the call path (not for
// other modules): the call information's stack bit, frame headers, direct code and virtual selection.
#pragma once

#include <cstdint>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"

// Set by the first full call of a method whose frame needs at most CALL_INFO_SMALL_STACK_SLOTS
// operand-stack slots: later calls from the loop check the value stack against that bound instead
// of reading the method's own max_stack. A static method gets it only once its class is
// initialised: the loop's calls take the bit for the class initialisation check as well.
constexpr uint32_t CALL_INFO_SMALL_STACK = 1u << 30;
constexpr int32_t CALL_INFO_SMALL_STACK_SLOTS = 256;

// Rewrites the fused sequences of a class-file method's code (loads followed by an operation on
// them, see the bytecode loop) into their quick forms: at the call that sets the method's
// CALL_INFO_SMALL_STACK, which every call of it from the loop waits for. Code in a block tree,
// image code and code kept by no copy as read stay as they are.
void kelvraInterpreter_fuseMethod(ObjectRef method);

// The return slot of the frame at index f (ThreadContext::frameReturns): frames lie at least four
// slots apart.
inline FrameReturnSlot& kelvraInterpreter_frameReturnSlot(ThreadContext* ctx, int32_t f) {
  return ctx->frameReturns[(f >> 2) & (THREAD_FRAME_RETURN_SLOTS - 1)];
}

// The four header words every frame has, for a frame at f with link word `link`. The frame's return
// slot is cleared: its return looks up the caller's code.
inline void kelvraInterpreter_writeFrameHeader(ThreadContext* ctx, int32_t f, uint32_t link, ObjectRef method) {
  kelvraInterpreter_frameReturnSlot(ctx, f).key = 0;
  int32_t* v = ctx->valueStack;
  ObjectRef* t = ctx->refTags;
  v[f + FRAME_CALLER_FRAME] = int32_t(link);
  t[f + FRAME_CALLER_FRAME] = 0;
  v[f + FRAME_PC_OR_LONGJMPBUF] = 0;
  t[f + FRAME_PC_OR_LONGJMPBUF] = 0;
  kelvraGC_shade(ctx->gcRecord, method);
  v[f + FRAME_METHOD] = int32_t(method);
  t[f + FRAME_METHOD] = method;
  v[f + FRAME_CODE] = 0;
  t[f + FRAME_CODE] = 0;
}
// The code of a method with call information `info` when it lies in memory the loop can read
// directly: image code still in the image (its address from words 9-10), or a contiguous heap
// array (also returned in *array). Null when the code is found the long way or lies in a block tree.
inline const uint8_t* kelvraInterpreter_directCode(ObjectRef method, uint32_t flags, uint32_t info,
                                                   ObjectRef* array) {
  const uint32_t skip = (info >> CALL_INFO_CODE_SKIP_SHIFT) & 7;
  *array = 0;
  if (skip != 0) {
    uint64_t length;
    memcpy(&length, kelvraGC_objectWordAddress(method, METHOD_CODE_POINTER), 8);
    if (length != 0) return reinterpret_cast<const uint8_t*>(length) + skip;
  } else if (flags & MEMBER_IN_IMAGE) {
    return nullptr;
  }
  const ObjectRef code = kelvraGC_getObjectWord(method, METHOD_CODE_ARRAY);
  if (code == 0 || kelvraGC_arrayDepth(code) != 0) return nullptr;
  *array = code;
  return kelvraGC_arrayElementAddress(code, 0, 0);
}
// Points the context's code, locals and pool at `method` for the frame at `frameIndex`, whose code
// slot already names `array` (a frame returned to keeps the slot it was entered with).
inline void kelvraInterpreter_enterCodeRegisters(ThreadContext* ctx, ObjectRef method, uint32_t flags, uint32_t info,
                                                 const uint8_t* code, ObjectRef array) {
  ctx->codePointer = code;
  ctx->codeArray = array;
  ctx->localsBase = ctx->frameIndex - int32_t(info & 0xFFFF);
  ctx->interruptibleMethod = (flags & METHOD_ASYNC_INTERRUPTIBLE) ? 1 : 0;
  ctx->constantPool = kelvraGC_getObjectWord(kelvraGC_words(method)[METHOD_DECLARING_CLASS], CLASS_CPOOL_DATA);
}
// Makes the frame at `frameIndex` run `method` from `code` (see kelvraInterpreter_directCode).
inline void kelvraInterpreter_enterCode(ThreadContext* ctx, ObjectRef method, uint32_t flags, uint32_t info,
                                        const uint8_t* code, ObjectRef array) {
  const int32_t f = ctx->frameIndex;
  kelvraInterpreter_enterCodeRegisters(ctx, method, flags, info, code, array);
  ctx->valueStack[f + FRAME_CODE] = 0;
  kelvraGC_shade(ctx->gcRecord, array);
  ctx->refTags[f + FRAME_CODE] = array;
}

// Calls native `m`, whose arguments are on top, from the loop's invoke on an up-to-date context,
// the way the driver calls it; false (nothing changed) while the native is not yet bound. An
// exception is thrown from here; the dispatch token is left valid only when the loop can go on.
bool kelvraInterpreter_callNativeInLoop(ThreadContext* ctx, ObjectRef m);

// The method a virtual call of `method` on `receiver` (not null) runs: the method itself when the
// receiver's class declares it or nothing overrides it (flag bit 31), else its method-table entry.
inline ObjectRef kelvraInterpreter_selectVirtual(ObjectRef receiver, ObjectRef method) {
  const uint32_t flags = kelvraGC_words(method)[METHOD_FLAGS];
  const ObjectRef cls = kelvraGC_words(receiver)[OBJ_CLASS_WORD];
  if (cls == kelvraGC_words(method)[METHOD_DECLARING_CLASS] || (flags & 0x80000000u) != 0) return method;
  const ObjectRef table = kelvraGC_words(cls)[CLASS_MT];
  ObjectRef selected;
  memcpy(&selected, kelvraGC_arrayElementAddress(table, int32_t(flags >> METHOD_MT_INDEX_SHIFT), 2), 4);
  return selected;
}
// The method an interface call of `method` on `receiver` (not null) runs, or 0 when the receiver's
// class does not implement it: an interface's method through the receiver's interface table (pairs
// of interface and its method array), any other method as a virtual call.
inline ObjectRef kelvraInterpreter_selectInterface(ObjectRef receiver, ObjectRef method) {
  const uint32_t flags = kelvraGC_words(method)[METHOD_FLAGS];
  if (flags & 0x80000000u) return method;
  const ObjectRef target = kelvraGC_words(method)[METHOD_DECLARING_CLASS];
  if ((kelvraGC_words(target)[CLASS_STATE_AND_ACCESS] & ACC_CLASS_INTERFACE) == 0) {
    return kelvraInterpreter_selectVirtual(receiver, method);
  }
  const ObjectRef table = kelvraGC_words(kelvraGC_words(receiver)[OBJ_CLASS_WORD])[CLASS_IMPLS_OR_LINK_NEXT];
  if (table == 0) return 0;
  const int32_t n = kelvraGC_arrayLength(table) & ~1;
  int32_t k = 0;
  if (kelvraGC_arrayDepth(table) == 0) {
    // A contiguous table (the usual shape) is searched in place.
    const uint8_t* pairs = kelvraGC_arrayElementAddress(table, 0, 2);
    for (; k < n; k += 2) {
      ObjectRef entry;
      memcpy(&entry, pairs + 4 * k, 4);
      if (entry == target) break;
    }
  } else {
    for (; k < n; k += 2) {
      ObjectRef entry;
      memcpy(&entry, kelvraGC_arrayElementAddress(table, k, 2), 4);
      if (entry == target) break;
    }
  }
  if (k >= n) return 0;
  ObjectRef methods;
  memcpy(&methods, kelvraGC_arrayElementAddress(table, k + 1, 2), 4);
  const int32_t slot = int32_t(flags >> METHOD_MT_INDEX_SHIFT);
  if (methods == 0 || slot >= kelvraGC_arrayLength(methods)) return 0;
  ObjectRef selected;
  memcpy(&selected, kelvraGC_arrayElementAddress(methods, slot, 2), 4);
  return selected;
}
