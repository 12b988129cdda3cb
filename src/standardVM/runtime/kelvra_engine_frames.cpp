// Engine state: method facts, frames on the value and tag stacks, loading a method's execution
// state, code fetches, the deep stack duplications and the two stack checks.
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_interpreter_internal.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"

const char kelvraInterpreter_validToken[] = "engine";

namespace {

inline uint32_t word(ObjectRef o, int32_t n) { return kelvraGC_getObjectWord(o, n); }
inline const uint8_t* pointerAt(ObjectRef o, int32_t n) {
  return reinterpret_cast<const uint8_t*>(uint64_t(word(o, n)) | (uint64_t(word(o, n + 1)) << 32));
}
inline int32_t packed(const uint8_t** p) {
  int32_t value;
  *p += kelvraImage_unpackInt(*p, nullptr, &value);
  return value;
}

// Image data after the name-and-type u2: argument words, stub index, attribute bits; with the
// Code bit max_locals and the packed code length follow. Null when the method has no image code.
const uint8_t* imageCodeLength(ObjectRef method, uint32_t flags, int32_t* maxLocals) {
  if ((flags & MEMBER_IN_IMAGE) == 0) return nullptr;
  const uint8_t* p = pointerAt(method, METHOD_NAME_AND_TYPE) + 2;
  packed(&p);
  packed(&p);
  const int32_t bits = packed(&p);
  if ((bits & IMAGE_METHOD_CODE) == 0) return nullptr;
  const int32_t locals = packed(&p);
  if (maxLocals != nullptr) *maxLocals = locals;
  if ((flags & METHOD_REGISTER_ENTRY_BOUND) != 0) return p;
  return pointerAt(method, METHOD_CODE_POINTER);   // null once the code was copied to the heap
}

// The first code byte of image code (and the position after the code), or null.
const uint8_t* imageCode(ObjectRef method, const uint8_t** after) {
  const uint8_t* p = imageCodeLength(method, word(method, METHOD_FLAGS), nullptr);
  if (p == nullptr) return nullptr;
  const int32_t length = packed(&p);
  if (after != nullptr) *after = p + length;
  return p;
}

}  // namespace

namespace {
#define KELVRA_WK_CLASS(id, name) &VmRecord::wkClass_##id,
constexpr ObjectRef VmRecord::*kWellKnownSlots[] = {
#include "kelvra_wellknown.def"
};
static_assert(sizeof(kWellKnownSlots) / sizeof(kWellKnownSlots[0]) == WK_CLASS_COUNT,
              "one VmRecord slot per well-known class id");
}  // namespace

ObjectRef* kelvraInterpreter_wellKnownSlot(VmRecord* vm, int32_t id) { return &(vm->*kWellKnownSlots[id]); }

ObjectRef kelvraInterpreter_wellKnownClass(ThreadContext* ctx, int32_t id) {
  const ObjectRef cls = *kelvraInterpreter_wellKnownSlot(ctx->vm, id);
  return cls != 0 ? cls : kelvraClasses_lazyWellKnownClass(ctx, id);
}

ObjectRef kelvraInterpreter_primitiveArrayClass(ThreadContext* ctx, int32_t typeCode) {
  return typeCode >= TYPE_ID_BOOLEAN && typeCode <= TYPE_ID_LONG ? ctx->vm->primitiveArrayClasses[typeCode] : 0;
}

// ---- method facts ---------------------------------------------------------------------------------

uint32_t kelvraInterpreter_methodFlags(ObjectRef method) { return word(method, METHOD_FLAGS); }

namespace {
int32_t decodedArgumentWords(ObjectRef method) {
  if (word(method, METHOD_FLAGS) & MEMBER_IN_IMAGE) {
    const uint8_t* p = pointerAt(method, METHOD_NAME_AND_TYPE) + 2;
    return packed(&p);
  }
  return int32_t(int16_t(word(method, METHOD_ARGS_AND_LOCALS) >> 16));
}

int32_t decodedMaxLocals(ObjectRef method) {
  if (word(method, METHOD_FLAGS) & MEMBER_IN_IMAGE) {
    int32_t locals = 0;
    imageCodeLength(method, word(method, METHOD_FLAGS), &locals);
    return locals;
  }
  if (!kelvraGC_hasFieldAt(method, METHOD_ARGS_AND_LOCALS)) return 0;
  return int32_t(word(method, METHOD_ARGS_AND_LOCALS) & 0xFFFF);
}
}  // namespace

uint32_t kelvraInterpreter_decodeCallInfo(ObjectRef method) {
  const uint32_t flags = word(method, METHOD_FLAGS);
  const int32_t words = decodedArgumentWords(method);
  const int32_t slots = (words < 0 ? 0 : words) + ((flags & METHOD_ACC_STATIC) ? 0 : 1);
  const int32_t locals = decodedMaxLocals(method);
  uint32_t info = CALL_INFO_VALID | uint32_t(locals & 0xFFFF) | (uint32_t(slots & 0x1FF) << 16);
  if (words < 0) info |= CALL_INFO_POLYMORPHIC;
  if (kelvraInterpreter_handlerCount(method) > 0) info |= CALL_INFO_HANDLERS;
  // An image method's code is reached through words 9-10: the length of the packed code length in
  // front of it, or (words 9-10 cleared: the code was copied to the heap) a length that stands for
  // any, since setupMethod then takes the heap array.
  if ((flags & (MEMBER_IN_IMAGE | METHOD_REGISTER_ENTRY_BOUND)) == MEMBER_IN_IMAGE) {
    const uint8_t* p = imageCodeLength(method, flags, nullptr);
    int32_t length = 0;
    const uint32_t skip = p != nullptr ? uint32_t(kelvraImage_unpackInt(p, nullptr, &length)) : 6u;
    info |= skip << CALL_INFO_CODE_SKIP_SHIFT;
  }
  *kelvraGC_objectWordAddress(method, METHOD_CALL_INFO) = info;
  return info;
}

int32_t kelvraInterpreter_argumentWords(ObjectRef method) {
  const uint32_t info = kelvraInterpreter_callInfo(method);
  if (info & CALL_INFO_POLYMORPHIC) return decodedArgumentWords(method);
  const int32_t slots = int32_t((info >> 16) & 0x1FF);
  return (word(method, METHOD_FLAGS) & METHOD_ACC_STATIC) ? slots : slots - 1;
}

int32_t kelvraInterpreter_argumentSlots(ObjectRef method) {
  return int32_t((kelvraInterpreter_callInfo(method) >> 16) & 0x1FF);
}

int32_t kelvraInterpreter_maxLocals(ObjectRef method) {
  return int32_t(kelvraInterpreter_callInfo(method) & 0xFFFF);
}

int32_t kelvraInterpreter_frameHeaderSize(ObjectRef method) {
  const uint32_t flags = word(method, METHOD_FLAGS);
  if (flags & METHOD_ASYNC_INTERRUPTIBLE) return 6;
  if (flags & METHOD_ACC_SYNCHRONIZED) return 5;
  return 4;
}

ObjectRef kelvraInterpreter_declaringClass(ObjectRef method) { return word(method, METHOD_DECLARING_CLASS); }

int32_t kelvraInterpreter_handlerCount(ObjectRef method) {
  const uint8_t* after = nullptr;
  if (imageCode(method, &after) != nullptr) return packed(&after);
  if (!kelvraGC_hasFieldAt(method, METHOD_EXCEPTION_TABLE)) return 0;
  const ObjectRef table = word(method, METHOD_EXCEPTION_TABLE);
  return table == 0 ? 0 : kelvraGC_arrayLength(table) / 4;
}

void kelvraInterpreter_handlerEntry(ObjectRef method, int32_t i, int32_t* start, int32_t* end,
                                    int32_t* handler, int32_t* catchType) {
  const uint8_t* after = nullptr;
  if (imageCode(method, &after) != nullptr) {
    packed(&after);
    int32_t v[4] = {};
    for (int32_t k = 0; k <= i; k++) {
      for (int32_t& x : v) x = packed(&after);
    }
    *start = v[0], *end = v[1], *handler = v[2], *catchType = v[3];
    return;
  }
  const ObjectRef table = word(method, METHOD_EXCEPTION_TABLE);
  *start = int32_t(kelvraGC_GetArray16(table, 4 * i));
  *end = int32_t(kelvraGC_GetArray16(table, 4 * i + 1));
  *handler = int32_t(kelvraGC_GetArray16(table, 4 * i + 2));
  *catchType = int32_t(kelvraGC_GetArray16(table, 4 * i + 3));
}

// ---- frames ---------------------------------------------------------------------------------------

void kelvraInterpreter_pushFrame(ThreadContext* ctx, ObjectRef method, ObjectRef syncObject,
                                 int32_t fromLoop) {
  int32_t* v = ctx->valueStack;
  ObjectRef* t = ctx->refTags;
  const int32_t f = ctx->stackTop;
  const int32_t caller = ctx->frameIndex;
  uint32_t link = uint32_t(caller) | FRAME_LINK_INTERPRETER;
  if (fromLoop == 0) link |= FRAME_LINK_FROM_NATIVE;
  // The caller's position is kept also for a runtime entry made while an interpreter frame is
  // current (an exception that unwinds into that frame searches its handlers from there).
  if (caller != KELVRA_NO_FRAME && (uint32_t(v[caller]) & FRAME_LINK_INTERPRETER) != 0 &&
      (fromLoop != 0 || ctx->pc >= 0)) {
    v[caller + FRAME_PC_OR_LONGJMPBUF] = ctx->pc;
  }
  kelvraInterpreter_writeFrameHeader(ctx, f, link, method);
  const uint32_t flags = word(method, METHOD_FLAGS);
  int32_t header = 4;
  if (flags & (METHOD_ACC_SYNCHRONIZED | METHOD_ASYNC_INTERRUPTIBLE)) {
    kelvraGC_shade(ctx->gcRecord, syncObject);
    v[f + FRAME_SYNC_OBJECT] = int32_t(syncObject);
    t[f + FRAME_SYNC_OBJECT] = syncObject;
    header = 5;
    if (flags & METHOD_ASYNC_INTERRUPTIBLE) {
      v[f + FRAME_SYNCCOUNT] = 0;
      t[f + FRAME_SYNCCOUNT] = 0;
      header = 6;
    }
  }
  ctx->stackTop = f + header;
  ctx->frameIndex = f;
  ctx->pc = 0;
}

void kelvraInterpreter_setupMethod(ThreadContext* ctx, ObjectRef method) {
  const uint32_t flags = word(method, METHOD_FLAGS);
  const uint32_t info = kelvraInterpreter_callInfo(method);
  ObjectRef array = 0;
  const uint8_t* code = kelvraInterpreter_directCode(method, flags, info, &array);
  if (code == nullptr && ((info >> CALL_INFO_CODE_SKIP_SHIFT) & 7) == 0) code = imageCode(method, nullptr);
  if (code == nullptr) {
    array = word(method, METHOD_CODE_ARRAY);
    if (kelvraGC_arrayDepth(array) == 0) {
      code = kelvraGC_arrayElementAddress(array, 0, 0);
    } else {
      ctx->dispatchToken = nullptr;   // code in a block tree: the loop reads it through the array
    }
  }
  kelvraInterpreter_enterCode(ctx, method, flags, info, code, array);
}

void kelvraInterpreter_setupCurrentMethod(ThreadContext* ctx) {
  kelvraInterpreter_setupMethod(ctx, ObjectRef(ctx->valueStack[ctx->frameIndex + FRAME_METHOD]));
}

void kelvraInterpreter_resumeFrame(ThreadContext* ctx) {
  ctx->pc = ctx->valueStack[ctx->frameIndex + FRAME_PC_OR_LONGJMPBUF];
  ctx->dispatchToken = nullptr;
  kelvraInterpreter_setupCurrentMethod(ctx);
}

int32_t kelvraInterpreter_readPackedInt(const uint8_t* data, int32_t* position) {
  int32_t value;
  *position += kelvraImage_unpackInt(data + *position, nullptr, &value);
  return value;
}

// ---- code fetches for code held in a heap byte array ------------------------------------------

uint32_t kelvraInterpreter_fetchU1(ThreadContext* ctx) {
  const ObjectRef array = ctx->codeArray;
  const int32_t pc = ctx->pc;
  ctx->pc = pc + 1;
  if (kelvraGC_arrayDepth(array) == 0) return *kelvraGC_arrayElementAddress(array, pc, 0);
  return kelvraGC_GetArray8(array, pc) & 0xFF;
}

uint32_t kelvraInterpreter_fetchU2(ThreadContext* ctx) {
  const uint32_t high = kelvraInterpreter_fetchU1(ctx);
  return (high << 8) | kelvraInterpreter_fetchU1(ctx);
}

uint32_t kelvraInterpreter_fetchU4(ThreadContext* ctx) {
  const uint32_t high = kelvraInterpreter_fetchU2(ctx);
  return (high << 16) | kelvraInterpreter_fetchU2(ctx);
}

// ---- deep duplications ------------------------------------------------------------------------------

namespace {

// Rearranges the top `count` slots by `order` (source index within the window for each target)
// after raising the stack by `grow`; value and tag move together and every tag is shaded.
void permuteTop(ThreadContext* ctx, int32_t count, int32_t grow, const int32_t* order) {
  int32_t* v = ctx->valueStack;
  ObjectRef* t = ctx->refTags;
  const int32_t base = ctx->stackTop - count;
  int32_t values[6];
  ObjectRef tags[6];
  for (int32_t i = 0; i < count; i++) values[i] = v[base + i], tags[i] = t[base + i];
  for (int32_t i = 0; i < count + grow; i++) {
    kelvraGC_shade(ctx->gcRecord, tags[order[i]]);
    v[base + i] = values[order[i]];
    t[base + i] = tags[order[i]];
  }
  ctx->stackTop = base + count + grow;
}

}  // namespace

// ..., v3, v2, v1 -> ..., v1, v3, v2, v1
void kelvraInterpreter_dupX2(ThreadContext* ctx) {
  static constexpr int32_t order[] = {2, 0, 1, 2};
  permuteTop(ctx, 3, 1, order);
}
// ..., v3, v2, v1 -> ..., v2, v1, v3, v2, v1
void kelvraInterpreter_dup2X1(ThreadContext* ctx) {
  static constexpr int32_t order[] = {1, 2, 0, 1, 2};
  permuteTop(ctx, 3, 2, order);
}
// ..., v4, v3, v2, v1 -> ..., v2, v1, v4, v3, v2, v1
void kelvraInterpreter_dup2X2(ThreadContext* ctx) {
  static constexpr int32_t order[] = {2, 3, 0, 1, 2, 3};
  permuteTop(ctx, 4, 2, order);
}

void kelvra_clearRefsOnExc(ThreadContext* ctx, int32_t index) {
  if (index >= ctx->stackTop) return;
  for (int32_t s = ctx->stackTop - 1; s >= index; s--) {
    ctx->refTags[s] = 0;
    if (KELVRA_UNLIKELY(ctx->state != 0)) {
      ctx->stackTop = s;
      kelvraScheduler_syncPointFull(ctx);
    }
  }
  ctx->stackTop = index;
}

// ---- stack checks -------------------------------------------------------------------------------------

// Native stack kept free below a passed check: enough to make and throw the StackOverflowError (its
// message, the allocation, the unwinding) without running past the usable stack.
constexpr int64_t kNativeStackReserve = 16 * 1024;

int32_t kelvraInterpreter_nativeStackOk(ThreadContext* ctx, int32_t margin) {
  if (ctx->nativeStackLimit == nullptr) return 1;
  const intptr_t here = reinterpret_cast<intptr_t>(__builtin_frame_address(0)) + margin;
  const int64_t distance = int64_t(here) - int64_t(reinterpret_cast<intptr_t>(ctx->nativeStackLimit));
  return distance > kNativeStackReserve ? 1 : 0;
}

ObjectRef kelvraInterpreter_stackUsageString(ThreadContext* ctx, int32_t extraSlots,
                                             int32_t extraNativeBytes) {
  int64_t nativeUsed = extraNativeBytes;
  if (ctx->nativeStackLimit != nullptr) {
    const intptr_t top = reinterpret_cast<intptr_t>(ctx->nativeStackLimit) + ctx->nativeStackSize;
    nativeUsed += top - reinterpret_cast<intptr_t>(__builtin_frame_address(0));
  }
  return kelvraMisc_createJavaString(ctx, "Stack used: Java stack %d out of %d bytes, native stack %d out of %d bytes",
                                     int32_t((ctx->stackTop + extraSlots) * 4),
                                     int32_t(ctx->valueStackCapacity * 4), int32_t(nativeUsed),
                                     int32_t(ctx->nativeStackSize));
}

ObjectRef kelvraInterpreter_stackUsageString(ThreadContext* ctx) {
  return kelvraInterpreter_stackUsageString(ctx, 0, 0);
}

ObjectRef kelvraInterpreter_currentStackUsage(ThreadContext* ctx) {
  return kelvraInterpreter_stackUsageString(ctx, 0, 0);
}

ObjectRef kelvraInterpreter_newStackOverflowError(ThreadContext* ctx, int32_t extraSlots) {
  // The thread's allocation hook must not run for this error: take it out meanwhile.
  const ObjectRef thread = ctx->threadObject;
  ObjectRef hook = 0;
  if (thread != 0) {
    hook = kelvraGC_getObjectWord(thread, THREAD_ALLOC_HANDLER);
    *kelvraGC_objectWordAddress(thread, THREAD_ALLOC_HANDLER) = 0;
    kelvraGC_saveLocal(ctx, hook);
  }
  const ObjectRef message = kelvraInterpreter_stackUsageString(ctx, extraSlots, 0);
  kelvraGC_saveLocal(ctx, message);
  const ObjectRef error =
      kelvraClasses_newException(ctx, kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_StackOverflowError), message);
  kelvraGC_releaseLocal(ctx);
  if (thread != 0) {
    kelvraGC_releaseLocal(ctx);
    kelvraGC_setObjectRefWord(ctx, thread, THREAD_ALLOC_HANDLER, hook);
  }
  return error;
}

ObjectRef kelvraInterpreter_stackOverflowError(ThreadContext* ctx) {
  return kelvraInterpreter_newStackOverflowError(ctx, 0);
}

void kelvra_throwStackOvrflwErr(ThreadContext* ctx) {
  kelvraExceptions_throw(ctx, kelvraInterpreter_stackOverflowError(ctx));
}
