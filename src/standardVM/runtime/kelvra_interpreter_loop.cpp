// The bytecode loop. Every handler is written once, in runHandlers<Code>, and instantiated for
// the two code sources: FastCode reads code addressable in memory (codePointer), ArrayCode reads
// code held in a block-tree heap byte array (codeArray). The two instantiations differ only in
// how a code byte is fetched and in the end of a handler (token test, or state poll). Dispatch is
// threaded: each handler ends by fetching the next opcode and jumping through its own table.
#include <cmath>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_print.h"

// The opcodes in table order, 0x00 to 0xe1: the class-file instruction set, the illegal opcodes
// 0xca-0xcf and the internal quick opcodes. The handler tables are built from this list.
#define KELVRA_OPCODES(X)                                                                          \
  X(0x00, nop) X(0x01, aconst_null) X(0x02, iconst_m1) X(0x03, iconst_0) X(0x04, iconst_1)          \
  X(0x05, iconst_2) X(0x06, iconst_3) X(0x07, iconst_4) X(0x08, iconst_5) X(0x09, lconst_0)         \
  X(0x0a, lconst_1) X(0x0b, fconst_0) X(0x0c, fconst_1) X(0x0d, fconst_2) X(0x0e, dconst_0)         \
  X(0x0f, dconst_1) X(0x10, bipush) X(0x11, sipush) X(0x12, ldc) X(0x13, ldc_w) X(0x14, ldc2_w)      \
  X(0x15, iload) X(0x16, lload) X(0x17, fload) X(0x18, dload) X(0x19, aload) X(0x1a, iload_0)        \
  X(0x1b, iload_1) X(0x1c, iload_2) X(0x1d, iload_3) X(0x1e, lload_0) X(0x1f, lload_1)              \
  X(0x20, lload_2) X(0x21, lload_3) X(0x22, fload_0) X(0x23, fload_1) X(0x24, fload_2)              \
  X(0x25, fload_3) X(0x26, dload_0) X(0x27, dload_1) X(0x28, dload_2) X(0x29, dload_3)              \
  X(0x2a, aload_0) X(0x2b, aload_1) X(0x2c, aload_2) X(0x2d, aload_3) X(0x2e, iaload)               \
  X(0x2f, laload) X(0x30, faload) X(0x31, daload) X(0x32, aaload) X(0x33, baload) X(0x34, caload)   \
  X(0x35, saload) X(0x36, istore) X(0x37, lstore) X(0x38, fstore) X(0x39, dstore) X(0x3a, astore)   \
  X(0x3b, istore_0) X(0x3c, istore_1) X(0x3d, istore_2) X(0x3e, istore_3) X(0x3f, lstore_0)         \
  X(0x40, lstore_1) X(0x41, lstore_2) X(0x42, lstore_3) X(0x43, fstore_0) X(0x44, fstore_1)         \
  X(0x45, fstore_2) X(0x46, fstore_3) X(0x47, dstore_0) X(0x48, dstore_1) X(0x49, dstore_2)         \
  X(0x4a, dstore_3) X(0x4b, astore_0) X(0x4c, astore_1) X(0x4d, astore_2) X(0x4e, astore_3)         \
  X(0x4f, iastore) X(0x50, lastore) X(0x51, fastore) X(0x52, dastore) X(0x53, aastore)              \
  X(0x54, bastore) X(0x55, castore) X(0x56, sastore) X(0x57, pop) X(0x58, pop2) X(0x59, dup)        \
  X(0x5a, dup_x1) X(0x5b, dup_x2) X(0x5c, dup2) X(0x5d, dup2_x1) X(0x5e, dup2_x2) X(0x5f, swap)     \
  X(0x60, iadd) X(0x61, ladd) X(0x62, fadd) X(0x63, dadd) X(0x64, isub) X(0x65, lsub)               \
  X(0x66, fsub) X(0x67, dsub) X(0x68, imul) X(0x69, lmul) X(0x6a, fmul) X(0x6b, dmul)               \
  X(0x6c, idiv) X(0x6d, ldiv) X(0x6e, fdiv) X(0x6f, ddiv) X(0x70, irem) X(0x71, lrem)               \
  X(0x72, frem) X(0x73, drem) X(0x74, ineg) X(0x75, lneg) X(0x76, fneg) X(0x77, dneg)               \
  X(0x78, ishl) X(0x79, lshl) X(0x7a, ishr) X(0x7b, lshr) X(0x7c, iushr) X(0x7d, lushr)             \
  X(0x7e, iand) X(0x7f, land) X(0x80, ior) X(0x81, lor) X(0x82, ixor) X(0x83, lxor) X(0x84, iinc)   \
  X(0x85, i2l) X(0x86, i2f) X(0x87, i2d) X(0x88, l2i) X(0x89, l2f) X(0x8a, l2d) X(0x8b, f2i)        \
  X(0x8c, f2l) X(0x8d, f2d) X(0x8e, d2i) X(0x8f, d2l) X(0x90, d2f) X(0x91, i2b) X(0x92, i2c)        \
  X(0x93, i2s) X(0x94, lcmp) X(0x95, fcmpl) X(0x96, fcmpg) X(0x97, dcmpl) X(0x98, dcmpg)            \
  X(0x99, ifeq) X(0x9a, ifne) X(0x9b, iflt) X(0x9c, ifge) X(0x9d, ifgt) X(0x9e, ifle)               \
  X(0x9f, if_icmpeq) X(0xa0, if_icmpne) X(0xa1, if_icmplt) X(0xa2, if_icmpge) X(0xa3, if_icmpgt)    \
  X(0xa4, if_icmple) X(0xa5, if_acmpeq) X(0xa6, if_acmpne) X(0xa7, goto) X(0xa8, jsr) X(0xa9, ret)  \
  X(0xaa, tableswitch) X(0xab, lookupswitch) X(0xac, ireturn) X(0xad, lreturn) X(0xae, freturn)     \
  X(0xaf, dreturn) X(0xb0, areturn) X(0xb1, return) X(0xb2, getstatic) X(0xb3, putstatic)           \
  X(0xb4, getfield) X(0xb5, putfield) X(0xb6, invokevirtual) X(0xb7, invokespecial)                 \
  X(0xb8, invokestatic) X(0xb9, invokeinterface) X(0xba, invokedynamic) X(0xbb, new)                \
  X(0xbc, newarray) X(0xbd, anewarray) X(0xbe, arraylength) X(0xbf, athrow) X(0xc0, checkcast)      \
  X(0xc1, instanceof) X(0xc2, monitorenter) X(0xc3, monitorexit) X(0xc4, wide)                      \
  X(0xc5, multianewarray) X(0xc6, ifnull) X(0xc7, ifnonnull) X(0xc8, goto_w) X(0xc9, jsr_w)         \
  X(0xca, breakpoint) X(0xcb, illegal_cb) X(0xcc, illegal_cc) X(0xcd, illegal_cd)                   \
  X(0xce, illegal_ce) X(0xcf, illegal_cf) X(0xd0, getfield_z_quick) X(0xd1, getfield_b_quick)       \
  X(0xd2, getfield_c_quick) X(0xd3, getfield_s_quick) X(0xd4, getfield_i_quick)                     \
  X(0xd5, getfield_j_quick) X(0xd6, getfield_a_quick) X(0xd7, aload_0_getfield)                     \
  X(0xd8, nullcheck_quick) X(0xd9, clinit_pop_quick) X(0xda, clinit_pop2_quick)                     \
  X(0xdb, putfield_z_quick) X(0xdc, putfield_b_quick) X(0xdd, putfield_c_quick)                     \
  X(0xde, putfield_s_quick) X(0xdf, putfield_i_quick) X(0xe0, putfield_j_quick)                     \
  X(0xe1, putfield_a_quick)

namespace {

constexpr int32_t kHandlerCount = 0xe2;

#define KELVRA_OPCODE_NUMBER(code, name) code,
constexpr int32_t kOpcodeOrder[] = {KELVRA_OPCODES(KELVRA_OPCODE_NUMBER)};
#undef KELVRA_OPCODE_NUMBER
static_assert(sizeof(kOpcodeOrder) / sizeof(kOpcodeOrder[0]) == kHandlerCount, "226 handlers");
constexpr bool opcodesInOrder() {
  for (int32_t i = 0; i < kHandlerCount; i++) {
    if (kOpcodeOrder[i] != i) return false;
  }
  return true;
}
static_assert(opcodesInOrder(), "the opcode list is in table order");

// ---- the two code sources ----------------------------------------------------------------------------

struct FastCode {
  static uint32_t u1(ThreadContext* ctx) { return ctx->codePointer[ctx->pc++]; }
  static uint32_t u2(ThreadContext* ctx) {
    const uint8_t* p = ctx->codePointer + ctx->pc;
    ctx->pc += 2;
    return (uint32_t(p[0]) << 8) | p[1];
  }
  static uint32_t u4(ThreadContext* ctx) {
    const uint8_t* p = ctx->codePointer + ctx->pc;
    ctx->pc += 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
  }
  static int32_t s4At(ThreadContext* ctx, int32_t position) {
    const uint8_t* p = ctx->codePointer + position;
    return int32_t((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]);
  }
  // End of a handler: the next opcode, or false to go back to the loop head.
  static bool next(ThreadContext* ctx, uint32_t* opcode) {
    if (ctx->dispatchToken != kelvraInterpreter_validToken) return false;
    *opcode = ctx->codePointer[ctx->pc++];
    return true;
  }
};

struct ArrayCode {
  static uint32_t u1(ThreadContext* ctx) { return kelvraInterpreter_fetchU1(ctx); }
  static uint32_t u2(ThreadContext* ctx) { return kelvraInterpreter_fetchU2(ctx); }
  static uint32_t u4(ThreadContext* ctx) { return kelvraInterpreter_fetchU4(ctx); }
  static int32_t s4At(ThreadContext* ctx, int32_t position) {
    const int32_t saved = ctx->pc;
    ctx->pc = position;
    const uint32_t value = kelvraInterpreter_fetchU4(ctx);
    ctx->pc = saved;
    return int32_t(value);
  }
  static bool next(ThreadContext* ctx, uint32_t* opcode) {
    if (ctx->codePointer != nullptr || ctx->pc < 0) return false;
    *opcode = kelvraInterpreter_fetchU1(ctx);
    if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
    return true;
  }
};

// ---- slots --------------------------------------------------------------------------------------------

using kelvraOperandStack::popInt;
using kelvraOperandStack::pushInt;
inline void pushLong(ThreadContext* ctx, int64_t value) {
  int32_t* v = ctx->valueStack + ctx->stackTop;
  v[0] = int32_t(uint32_t(uint64_t(value)));
  v[1] = int32_t(uint32_t(uint64_t(value) >> 32));
  ctx->stackTop += 2;
}
inline int64_t popLong(ThreadContext* ctx) {
  ctx->stackTop -= 2;
  const int32_t* v = ctx->valueStack + ctx->stackTop;
  return int64_t(uint64_t(uint32_t(v[0])) | (uint64_t(uint32_t(v[1])) << 32));
}
inline void pushFloat(ThreadContext* ctx, float value) {
  int32_t bits;
  memcpy(&bits, &value, 4);
  pushInt(ctx, bits);
}
inline float popFloat(ThreadContext* ctx) {
  const int32_t bits = popInt(ctx);
  float value;
  memcpy(&value, &bits, 4);
  return value;
}
inline void pushDouble(ThreadContext* ctx, double value) {
  int64_t bits;
  memcpy(&bits, &value, 8);
  pushLong(ctx, bits);
}
inline double popDouble(ThreadContext* ctx) {
  const int64_t bits = popLong(ctx);
  double value;
  memcpy(&value, &bits, 8);
  return value;
}
using kelvraOperandStack::popRef;
using kelvraOperandStack::pushRef;
inline void loadSlots(ThreadContext* ctx, int32_t local, int32_t count) {
  for (int32_t i = 0; i < count; i++) pushInt(ctx, ctx->valueStack[ctx->localsBase + local + i]);
}
inline void storeSlots(ThreadContext* ctx, int32_t local, int32_t count) {
  ctx->stackTop -= count;
  for (int32_t i = 0; i < count; i++) ctx->valueStack[ctx->localsBase + local + i] = ctx->valueStack[ctx->stackTop + i];
}
inline void loadRef(ThreadContext* ctx, int32_t local) {
  pushRef(ctx, ObjectRef(ctx->valueStack[ctx->localsBase + local]));
}
inline void storeRef(ThreadContext* ctx, int32_t local) {
  const ObjectRef r = popRef(ctx);
  kelvraGC_shade(ctx->gcRecord, r);
  ctx->valueStack[ctx->localsBase + local] = int32_t(r);
  ctx->refTags[ctx->localsBase + local] = r;
}
// Copies slot `from` to the top with its tag.
inline void copyToTop(ThreadContext* ctx, int32_t from) {
  const ObjectRef tag = ctx->refTags[from];
  kelvraGC_shade(ctx->gcRecord, tag);
  ctx->valueStack[ctx->stackTop] = ctx->valueStack[from];
  ctx->refTags[ctx->stackTop] = tag;
  ctx->stackTop++;
}
inline void moveSlot(ThreadContext* ctx, int32_t to, int32_t from) {
  const ObjectRef tag = ctx->refTags[from];
  kelvraGC_shade(ctx->gcRecord, tag);
  ctx->valueStack[to] = ctx->valueStack[from];
  ctx->refTags[to] = tag;
}

// ---- arithmetic ------------------------------------------------------------------------------------------

template <class T>
inline T divide(T a, T b) {   // b is neither 0 nor -1 here, or -1 handled by negation
  using U = std::make_unsigned_t<T>;
  if (b == -1) return T(U(0) - U(a));
  return a / b;
}
template <class T>
inline T remainder(T a, T b) { return b == -1 ? 0 : a % b; }
template <class T>
inline T wrapAdd(T a, T b) { return T(std::make_unsigned_t<T>(a) + std::make_unsigned_t<T>(b)); }
template <class T>
inline T wrapSub(T a, T b) { return T(std::make_unsigned_t<T>(a) - std::make_unsigned_t<T>(b)); }
template <class T>
inline T wrapMul(T a, T b) { return T(std::make_unsigned_t<T>(a) * std::make_unsigned_t<T>(b)); }
template <class T>
inline int32_t compareFloating(T a, T b, int32_t nanResult) {
  if (std::isnan(a) || std::isnan(b)) return nanResult;
  return a > b ? 1 : (a == b ? 0 : -1);
}
inline float flipSign(float x) {
  uint32_t bits;
  memcpy(&bits, &x, 4);
  bits ^= 0x80000000u;
  memcpy(&x, &bits, 4);
  return x;
}
inline double flipSign(double x) {
  uint64_t bits;
  memcpy(&bits, &x, 8);
  bits ^= uint64_t(1) << 63;
  memcpy(&x, &bits, 8);
  return x;
}

// ---- arrays ------------------------------------------------------------------------------------------------


// ---- quick field access --------------------------------------------------------------------------------------

// Pushes the field of `receiver` that quick opcode `op` (0xd0-0xd6) names by `operand`; the
// boolean form masks the byte to its low bit.
inline void pushQuickField(ThreadContext* ctx, uint32_t op, ObjectRef receiver, uint32_t operand, bool maskBoolean) {
  switch (op) {
    case 0xd0: case 0xd1: {
      const uint8_t* word = reinterpret_cast<const uint8_t*>(kelvraInterpreter_fieldAddress(receiver, int32_t(operand >> 2)));
      const int32_t value = int8_t(word[operand & 3]);
      pushInt(ctx, (op == 0xd0 && maskBoolean) ? (value & 1) : value);
      return;
    }
    case 0xd2: case 0xd3: {
      const uint8_t* word = reinterpret_cast<const uint8_t*>(kelvraInterpreter_fieldAddress(receiver, int32_t(operand >> 1)));
      uint16_t half;
      memcpy(&half, word + 2 * (operand & 1), 2);
      pushInt(ctx, op == 0xd2 ? int32_t(half) : int32_t(int16_t(half)));
      return;
    }
    case 0xd4: pushInt(ctx, int32_t(*kelvraInterpreter_fieldAddress(receiver, int32_t(operand)))); return;
    case 0xd5: {
      int64_t value;
      memcpy(&value, kelvraInterpreter_longFieldAddress(receiver, int32_t(operand)), 8);
      pushLong(ctx, value);
      return;
    }
    default: {
      const ObjectRef r = *kelvraInterpreter_fieldAddress(receiver, int32_t(operand));
      if (ctx->noHeapThread) kelvraInterpreter_checkHeapAccess(ctx, r);
      pushRef(ctx, r);
      return;
    }
  }
}

// Stores the value on top into the receiver below it for quick opcode `op` (0xdb-0xe1).
inline void putQuickField(ThreadContext* ctx, uint32_t op, uint32_t operand) {
  if (op == 0xe1) {
    const ObjectRef value = ObjectRef(ctx->valueStack[ctx->stackTop - 1]);
    const ObjectRef receiver = ObjectRef(ctx->valueStack[ctx->stackTop - 2]);
    if (receiver == 0) {
      popRef(ctx);
      popRef(ctx);
      kelvra_throwNullPtrExc(ctx);
    }
    kelvraInterpreter_checkAssignmentOrThrow(ctx, receiver, value);
    kelvraInterpreter_putRefField(ctx, receiver, int32_t(operand), value);
    popRef(ctx);
    popRef(ctx);
    return;
  }
  int64_t wide = 0;
  int32_t value = 0;
  if (op == 0xe0) wide = popLong(ctx); else value = popInt(ctx);
  const ObjectRef receiver = popRef(ctx);
  if (receiver == 0) kelvra_throwNullPtrExc(ctx);
  switch (op) {
    case 0xdb: case 0xdc: {
      uint8_t* word = reinterpret_cast<uint8_t*>(kelvraInterpreter_fieldAddress(receiver, int32_t(operand >> 2)));
      word[operand & 3] = uint8_t(value);
      return;
    }
    case 0xdd: case 0xde: {
      uint8_t* word = reinterpret_cast<uint8_t*>(kelvraInterpreter_fieldAddress(receiver, int32_t(operand >> 1)));
      const uint16_t half = uint16_t(value);
      memcpy(word + 2 * (operand & 1), &half, 2);
      return;
    }
    case 0xdf: *kelvraInterpreter_fieldAddress(receiver, int32_t(operand)) = uint32_t(value); return;
    default: memcpy(kelvraInterpreter_longFieldAddress(receiver, int32_t(operand)), &wide, 8); return;
  }
}

// ---- the handlers, written once ------------------------------------------------------------------------------

#define KELVRA_LABEL_ADDRESS(code, name) &&L_##name,
#define NEXT                                      \
  do {                                            \
    if (!Code::next(ctx, &opcode)) return;        \
    goto* table[opcode];                          \
  } while (0)
#define BRANCH_TO(target)                                                     \
  do {                                                                        \
    ctx->pc = (target);                                                       \
    if (ctx->interruptibleMethod) kelvraInterpreter_checkAsyncInterrupt(ctx); \
    NEXT;                                                                     \
  } while (0)
#define IF_INT(name, cond)                                \
  L_##name : {                                            \
    const int32_t at = ctx->pc - 1;                       \
    const int32_t offset = int16_t(Code::u2(ctx));        \
    const int32_t a = popInt(ctx);                        \
    if (a cond 0) BRANCH_TO(at + offset);                 \
    NEXT;                                                 \
  }
#define IF_ICMP(name, cond)                               \
  L_##name : {                                            \
    const int32_t at = ctx->pc - 1;                       \
    const int32_t offset = int16_t(Code::u2(ctx));        \
    const int32_t b = popInt(ctx);                        \
    const int32_t a = popInt(ctx);                        \
    if (a cond b) BRANCH_TO(at + offset);                 \
    NEXT;                                                 \
  }
#define BINARY(name, type, pop, push, expr) \
  L_##name : {                              \
    const type b = pop(ctx);                \
    const type a = pop(ctx);                \
    push(ctx, expr);                        \
    NEXT;                                   \
  }
#define CONVERT(name, pop, push, expr) \
  L_##name : {                         \
    const auto a = pop(ctx);           \
    push(ctx, expr);                   \
    NEXT;                              \
  }
#define ILLEGAL(name) \
  L_##name : kelvraInterpreter_illegalBytecode(ctx, int32_t(opcode));

template <class Code>
void runHandlers(ThreadContext* ctx, uint32_t opcode) {
  static const void* const table[256] = {
      KELVRA_OPCODES(KELVRA_LABEL_ADDRESS)
      // 0xe2-0xff: no instruction
      &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown,
      &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown,
      &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown,
      &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown, &&L_unknown,
      &&L_unknown, &&L_unknown};
  static_assert(sizeof(table) / sizeof(table[0]) == 256, "every byte value has an entry");
  goto* table[opcode & 0xFF];

  // ---- constants ----
L_nop: NEXT;
L_aconst_null: pushInt(ctx, 0); NEXT;
L_iconst_m1: pushInt(ctx, -1); NEXT;
L_iconst_0: pushInt(ctx, 0); NEXT;
L_iconst_1: pushInt(ctx, 1); NEXT;
L_iconst_2: pushInt(ctx, 2); NEXT;
L_iconst_3: pushInt(ctx, 3); NEXT;
L_iconst_4: pushInt(ctx, 4); NEXT;
L_iconst_5: pushInt(ctx, 5); NEXT;
L_lconst_0: pushLong(ctx, 0); NEXT;
L_lconst_1: pushLong(ctx, 1); NEXT;
L_fconst_0: pushFloat(ctx, 0.0f); NEXT;
L_fconst_1: pushFloat(ctx, 1.0f); NEXT;
L_fconst_2: pushFloat(ctx, 2.0f); NEXT;
L_dconst_0: pushDouble(ctx, 0.0); NEXT;
L_dconst_1: pushDouble(ctx, 1.0); NEXT;
L_bipush: pushInt(ctx, int8_t(Code::u1(ctx))); NEXT;
L_sipush: pushInt(ctx, int16_t(Code::u2(ctx))); NEXT;
L_ldc: {
  const int32_t index = int32_t(Code::u1(ctx));
  kelvraCPool_push(ctx, ctx->constantPool, index);
  NEXT;
}
L_ldc_w:
L_ldc2_w_body: {
  const int32_t index = int32_t(Code::u2(ctx));
  kelvraCPool_push(ctx, ctx->constantPool, index);
  NEXT;
}
L_ldc2_w: goto L_ldc2_w_body;

  // ---- locals ----
L_iload: loadSlots(ctx, int32_t(Code::u1(ctx)), 1); NEXT;
L_lload: loadSlots(ctx, int32_t(Code::u1(ctx)), 2); NEXT;
L_fload: loadSlots(ctx, int32_t(Code::u1(ctx)), 1); NEXT;
L_dload: loadSlots(ctx, int32_t(Code::u1(ctx)), 2); NEXT;
L_aload: loadRef(ctx, int32_t(Code::u1(ctx))); NEXT;
L_iload_0: loadSlots(ctx, 0, 1); NEXT;
L_iload_1: loadSlots(ctx, 1, 1); NEXT;
L_iload_2: loadSlots(ctx, 2, 1); NEXT;
L_iload_3: loadSlots(ctx, 3, 1); NEXT;
L_lload_0: loadSlots(ctx, 0, 2); NEXT;
L_lload_1: loadSlots(ctx, 1, 2); NEXT;
L_lload_2: loadSlots(ctx, 2, 2); NEXT;
L_lload_3: loadSlots(ctx, 3, 2); NEXT;
L_fload_0: loadSlots(ctx, 0, 1); NEXT;
L_fload_1: loadSlots(ctx, 1, 1); NEXT;
L_fload_2: loadSlots(ctx, 2, 1); NEXT;
L_fload_3: loadSlots(ctx, 3, 1); NEXT;
L_dload_0: loadSlots(ctx, 0, 2); NEXT;
L_dload_1: loadSlots(ctx, 1, 2); NEXT;
L_dload_2: loadSlots(ctx, 2, 2); NEXT;
L_dload_3: loadSlots(ctx, 3, 2); NEXT;
L_aload_0: loadRef(ctx, 0); NEXT;
L_aload_1: loadRef(ctx, 1); NEXT;
L_aload_2: loadRef(ctx, 2); NEXT;
L_aload_3: loadRef(ctx, 3); NEXT;
L_istore: storeSlots(ctx, int32_t(Code::u1(ctx)), 1); NEXT;
L_lstore: storeSlots(ctx, int32_t(Code::u1(ctx)), 2); NEXT;
L_fstore: storeSlots(ctx, int32_t(Code::u1(ctx)), 1); NEXT;
L_dstore: storeSlots(ctx, int32_t(Code::u1(ctx)), 2); NEXT;
L_astore: storeRef(ctx, int32_t(Code::u1(ctx))); NEXT;
L_istore_0: storeSlots(ctx, 0, 1); NEXT;
L_istore_1: storeSlots(ctx, 1, 1); NEXT;
L_istore_2: storeSlots(ctx, 2, 1); NEXT;
L_istore_3: storeSlots(ctx, 3, 1); NEXT;
L_lstore_0: storeSlots(ctx, 0, 2); NEXT;
L_lstore_1: storeSlots(ctx, 1, 2); NEXT;
L_lstore_2: storeSlots(ctx, 2, 2); NEXT;
L_lstore_3: storeSlots(ctx, 3, 2); NEXT;
L_fstore_0: storeSlots(ctx, 0, 1); NEXT;
L_fstore_1: storeSlots(ctx, 1, 1); NEXT;
L_fstore_2: storeSlots(ctx, 2, 1); NEXT;
L_fstore_3: storeSlots(ctx, 3, 1); NEXT;
L_dstore_0: storeSlots(ctx, 0, 2); NEXT;
L_dstore_1: storeSlots(ctx, 1, 2); NEXT;
L_dstore_2: storeSlots(ctx, 2, 2); NEXT;
L_dstore_3: storeSlots(ctx, 3, 2); NEXT;
L_astore_0: storeRef(ctx, 0); NEXT;
L_astore_1: storeRef(ctx, 1); NEXT;
L_astore_2: storeRef(ctx, 2); NEXT;
L_astore_3: storeRef(ctx, 3); NEXT;
L_iinc: {
  const int32_t local = int32_t(Code::u1(ctx));
  const int32_t increment = int8_t(Code::u1(ctx));
  int32_t* slot = &ctx->valueStack[ctx->localsBase + local];
  *slot = wrapAdd(*slot, increment);
  NEXT;
}
L_wide: {
  const int32_t op = int32_t(Code::u1(ctx));
  const int32_t local = int32_t(Code::u2(ctx));
  const int32_t increment = op == 0x84 ? int32_t(int16_t(Code::u2(ctx))) : 0;
  kelvraInterpreter_wide(ctx, op, local, increment);
  NEXT;
}

  // ---- arrays ----
L_iaload: pushInt(ctx, *reinterpret_cast<int32_t*>(kelvraInterpreter_arrayElement(ctx, 2))); NEXT;
L_faload: pushInt(ctx, *reinterpret_cast<int32_t*>(kelvraInterpreter_arrayElement(ctx, 2))); NEXT;
L_laload:
L_daload_body: {
  int64_t value;
  memcpy(&value, kelvraInterpreter_arrayElement(ctx, 3), 8);
  pushLong(ctx, value);
  NEXT;
}
L_daload: goto L_daload_body;
L_baload: pushInt(ctx, int8_t(*kelvraInterpreter_arrayElement(ctx, 0))); NEXT;
L_caload: {
  uint16_t value;
  memcpy(&value, kelvraInterpreter_arrayElement(ctx, 1), 2);
  pushInt(ctx, value);
  NEXT;
}
L_saload: {
  int16_t value;
  memcpy(&value, kelvraInterpreter_arrayElement(ctx, 1), 2);
  pushInt(ctx, value);
  NEXT;
}
L_aaload: kelvraInterpreter_aaload(ctx); NEXT;
L_iastore: kelvraInterpreter_iastore(ctx); NEXT;
L_fastore: kelvraInterpreter_iastore(ctx); NEXT;
L_lastore:
L_dastore_body: {
  const int64_t value = popLong(ctx);
  memcpy(kelvraInterpreter_arrayElement(ctx, 3), &value, 8);
  NEXT;
}
L_dastore: goto L_dastore_body;
L_bastore: kelvraInterpreter_bastore(ctx); NEXT;
L_castore: kelvraInterpreter_castore(ctx); NEXT;
L_sastore: kelvraInterpreter_castore(ctx); NEXT;
L_aastore: {
  const ObjectRef value = ObjectRef(ctx->valueStack[ctx->stackTop - 1]);
  const int32_t index = ctx->valueStack[ctx->stackTop - 2];
  const ObjectRef array = ObjectRef(ctx->valueStack[ctx->stackTop - 3]);
  // The operands stay tagged until the store is done: the checks may allocate.
  if (array == 0) {
    kelvra_clearRefsOnExc(ctx, ctx->stackTop - 3);
    kelvraInterpreter_throwArrayIsNull(ctx);
  }
  const int32_t length = kelvraGC_arrayLength(array);
  if (uint32_t(index) >= uint32_t(length)) {
    kelvra_clearRefsOnExc(ctx, ctx->stackTop - 3);
    kelvra_throwArrIdxOutOfBndsExcMsg(ctx, kelvraMisc_createJavaString(ctx, "%d not in 0..%d", index, length - 1));
  }
  const ObjectRef failure = kelvraInterpreter_storeRefArrayElement(ctx, array, index, value);
  kelvra_clearRefsOnExc(ctx, ctx->stackTop - 3);
  if (failure != 0) kelvraExceptions_throw(ctx, failure);
  NEXT;
}
L_arraylength: kelvraInterpreter_arraylength(ctx); NEXT;
L_newarray: kelvraInterpreter_newarray(ctx, int32_t(Code::u1(ctx))); NEXT;
L_anewarray: kelvraInterpreter_anewarray(ctx, int32_t(Code::u2(ctx))); NEXT;
L_multianewarray: {
  const int32_t index = int32_t(Code::u2(ctx));
  const int32_t dimensions = int32_t(Code::u1(ctx));
  kelvraInterpreter_multianewarray(ctx, index, dimensions);
  NEXT;
}

  // ---- stack ----
L_pop: popRef(ctx); NEXT;
L_pop2: popRef(ctx); popRef(ctx); NEXT;
L_dup: copyToTop(ctx, ctx->stackTop - 1); NEXT;
L_dup_x1: {   // v2 v1 -> v1 v2 v1
  const int32_t s = ctx->stackTop;
  copyToTop(ctx, s - 1);
  moveSlot(ctx, s - 1, s - 2);
  moveSlot(ctx, s - 2, s);
  NEXT;
}
L_dup_x2: kelvraInterpreter_dupX2(ctx); NEXT;
L_dup2: {
  const int32_t s = ctx->stackTop;
  copyToTop(ctx, s - 2);
  copyToTop(ctx, s - 1);
  NEXT;
}
L_dup2_x1: kelvraInterpreter_dup2X1(ctx); NEXT;
L_dup2_x2: kelvraInterpreter_dup2X2(ctx); NEXT;
L_swap: {
  const int32_t s = ctx->stackTop;
  copyToTop(ctx, s - 1);
  moveSlot(ctx, s - 1, s - 2);
  moveSlot(ctx, s - 2, s);
  popRef(ctx);
  NEXT;
}

  // ---- arithmetic ----
BINARY(iadd, int32_t, popInt, pushInt, wrapAdd(a, b))
BINARY(ladd, int64_t, popLong, pushLong, wrapAdd(a, b))
BINARY(fadd, float, popFloat, pushFloat, a + b)
BINARY(dadd, double, popDouble, pushDouble, a + b)
BINARY(isub, int32_t, popInt, pushInt, wrapSub(a, b))
BINARY(lsub, int64_t, popLong, pushLong, wrapSub(a, b))
BINARY(fsub, float, popFloat, pushFloat, a - b)
BINARY(dsub, double, popDouble, pushDouble, a - b)
BINARY(imul, int32_t, popInt, pushInt, wrapMul(a, b))
BINARY(lmul, int64_t, popLong, pushLong, wrapMul(a, b))
BINARY(fmul, float, popFloat, pushFloat, a * b)
BINARY(dmul, double, popDouble, pushDouble, a * b)
BINARY(fdiv, float, popFloat, pushFloat, a / b)
BINARY(ddiv, double, popDouble, pushDouble, a / b)
BINARY(frem, float, popFloat, pushFloat, float(std::fmod(double(a), double(b))))
BINARY(drem, double, popDouble, pushDouble, std::fmod(a, b))
L_idiv: {
  if (ctx->valueStack[ctx->stackTop - 1] == 0) kelvra_throwArithmExc(ctx);
  const int32_t b = popInt(ctx);
  const int32_t a = popInt(ctx);
  pushInt(ctx, divide(a, b));
  NEXT;
}
L_irem: {
  if (ctx->valueStack[ctx->stackTop - 1] == 0) kelvra_throwArithmExc(ctx);
  const int32_t b = popInt(ctx);
  const int32_t a = popInt(ctx);
  pushInt(ctx, remainder(a, b));
  NEXT;
}
L_ldiv: {
  if (ctx->valueStack[ctx->stackTop - 1] == 0 && ctx->valueStack[ctx->stackTop - 2] == 0) kelvra_throwArithmExc(ctx);
  const int64_t b = popLong(ctx);
  const int64_t a = popLong(ctx);
  pushLong(ctx, divide(a, b));
  NEXT;
}
L_lrem: {
  if (ctx->valueStack[ctx->stackTop - 1] == 0 && ctx->valueStack[ctx->stackTop - 2] == 0) kelvra_throwArithmExc(ctx);
  const int64_t b = popLong(ctx);
  const int64_t a = popLong(ctx);
  pushLong(ctx, remainder(a, b));
  NEXT;
}
CONVERT(ineg, popInt, pushInt, wrapSub(int32_t(0), a))
CONVERT(lneg, popLong, pushLong, wrapSub(int64_t(0), a))
CONVERT(fneg, popFloat, pushFloat, flipSign(a))
CONVERT(dneg, popDouble, pushDouble, flipSign(a))
L_ishl: { const int32_t s = popInt(ctx) & 31; const int32_t a = popInt(ctx); pushInt(ctx, int32_t(uint32_t(a) << s)); NEXT; }
L_ishr: { const int32_t s = popInt(ctx) & 31; const int32_t a = popInt(ctx); pushInt(ctx, a >> s); NEXT; }
L_iushr: { const int32_t s = popInt(ctx) & 31; const int32_t a = popInt(ctx); pushInt(ctx, int32_t(uint32_t(a) >> s)); NEXT; }
L_lshl: { const int32_t s = popInt(ctx) & 63; const int64_t a = popLong(ctx); pushLong(ctx, int64_t(uint64_t(a) << s)); NEXT; }
L_lshr: { const int32_t s = popInt(ctx) & 63; const int64_t a = popLong(ctx); pushLong(ctx, a >> s); NEXT; }
L_lushr: { const int32_t s = popInt(ctx) & 63; const int64_t a = popLong(ctx); pushLong(ctx, int64_t(uint64_t(a) >> s)); NEXT; }
BINARY(iand, int32_t, popInt, pushInt, a & b)
BINARY(land, int64_t, popLong, pushLong, a & b)
BINARY(ior, int32_t, popInt, pushInt, a | b)
BINARY(lor, int64_t, popLong, pushLong, a | b)
BINARY(ixor, int32_t, popInt, pushInt, a ^ b)
BINARY(lxor, int64_t, popLong, pushLong, a ^ b)

  // ---- conversions ----
CONVERT(i2l, popInt, pushLong, int64_t(a))
CONVERT(i2f, popInt, pushFloat, float(a))
CONVERT(i2d, popInt, pushDouble, double(a))
CONVERT(l2i, popLong, pushInt, int32_t(uint32_t(uint64_t(a))))
CONVERT(l2f, popLong, pushFloat, float(a))   // one rounding, to the nearest float
CONVERT(l2d, popLong, pushDouble, double(a))
CONVERT(f2i, popFloat, pushInt, kelvraInterpreter_castDoubleToInteger(double(a)))
CONVERT(f2l, popFloat, pushLong, kelvraInterpreter_castDoubleToLong(double(a)))
CONVERT(f2d, popFloat, pushDouble, double(a))
CONVERT(d2i, popDouble, pushInt, kelvraInterpreter_castDoubleToInteger(a))
CONVERT(d2l, popDouble, pushLong, kelvraInterpreter_castDoubleToLong(a))
CONVERT(d2f, popDouble, pushFloat, float(a))
CONVERT(i2b, popInt, pushInt, int32_t(int8_t(a)))
CONVERT(i2c, popInt, pushInt, int32_t(uint16_t(a)))
CONVERT(i2s, popInt, pushInt, int32_t(int16_t(a)))

  // ---- comparisons ----
BINARY(lcmp, int64_t, popLong, pushInt, (a > b ? 1 : (a == b ? 0 : -1)))
L_fcmpl: kelvraInterpreter_fcmp(ctx, 0x95); NEXT;
BINARY(fcmpg, float, popFloat, pushInt, compareFloating(a, b, 1))
BINARY(dcmpl, double, popDouble, pushInt, compareFloating(a, b, -1))
BINARY(dcmpg, double, popDouble, pushInt, compareFloating(a, b, 1))

  // ---- control transfer ----
IF_INT(ifeq, ==)
IF_INT(ifne, !=)
IF_INT(iflt, <)
IF_INT(ifge, >=)
IF_INT(ifgt, >)
IF_INT(ifle, <=)
IF_ICMP(if_icmpeq, ==)
IF_ICMP(if_icmpne, !=)
IF_ICMP(if_icmplt, <)
IF_ICMP(if_icmpge, >=)
IF_ICMP(if_icmpgt, >)
IF_ICMP(if_icmple, <=)
L_if_acmpeq: {
  const int32_t at = ctx->pc - 1;
  const int32_t offset = int16_t(Code::u2(ctx));
  const ObjectRef b = popRef(ctx);
  const ObjectRef a = popRef(ctx);
  if (a == b) BRANCH_TO(at + offset);
  NEXT;
}
L_if_acmpne: {
  const int32_t at = ctx->pc - 1;
  const int32_t offset = int16_t(Code::u2(ctx));
  const ObjectRef b = popRef(ctx);
  const ObjectRef a = popRef(ctx);
  if (a != b) BRANCH_TO(at + offset);
  NEXT;
}
L_ifnull: {
  const int32_t at = ctx->pc - 1;
  const int32_t offset = int16_t(Code::u2(ctx));
  if (popRef(ctx) == 0) ctx->pc = at + offset;
  NEXT;
}
L_ifnonnull: {
  const int32_t at = ctx->pc - 1;
  const int32_t offset = int16_t(Code::u2(ctx));
  if (popRef(ctx) != 0) ctx->pc = at + offset;
  NEXT;
}
L_goto: {
  const int32_t at = ctx->pc - 1;
  BRANCH_TO(at + int16_t(Code::u2(ctx)));
}
L_goto_w: {
  const int32_t at = ctx->pc - 1;
  BRANCH_TO(at + int32_t(Code::u4(ctx)));
}
L_jsr: kelvraInterpreter_jsr(ctx, 0xa8, int32_t(Code::u2(ctx))); NEXT;
L_jsr_w: {
  const int32_t operand = int32_t(Code::u2(ctx));
  Code::u2(ctx);
  kelvraInterpreter_jsr(ctx, 0xc9, operand);
  NEXT;
}
L_ret: {
  const ObjectRef record = ObjectRef(ctx->valueStack[ctx->localsBase + int32_t(Code::u1(ctx))]);
  BRANCH_TO(int32_t(kelvraGC_getObjectWord(record, JSR_RETURN_PC)));
}
L_tableswitch: {
  const int32_t at = ctx->pc - 1;
  ctx->pc = (at + 4) & ~3;
  const int32_t defaultOffset = int32_t(Code::u4(ctx));
  const int32_t low = int32_t(Code::u4(ctx));
  const int32_t high = int32_t(Code::u4(ctx));
  const int32_t key = popInt(ctx);
  int32_t offset = defaultOffset;
  if (key >= low && key <= high) offset = Code::s4At(ctx, ctx->pc + int32_t(4 * (int64_t(key) - low)));
  BRANCH_TO(at + offset);
}
L_lookupswitch: {
  const int32_t at = ctx->pc - 1;
  ctx->pc = (at + 4) & ~3;
  const int32_t defaultOffset = int32_t(Code::u4(ctx));
  const int32_t pairs = int32_t(Code::u4(ctx));
  const int32_t base = ctx->pc;
  const int32_t key = popInt(ctx);
  int32_t offset = defaultOffset;
  int32_t lo = 0, hi = pairs - 1;
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    const int32_t match = Code::s4At(ctx, base + 8 * mid);
    if (key > match) {
      lo = mid + 1;
    } else if (key < match) {
      hi = mid - 1;
    } else {
      offset = Code::s4At(ctx, base + 8 * mid + 4);
      break;
    }
  }
  BRANCH_TO(at + offset);
}
L_ireturn: kelvraInterpreter_return(ctx, TYPE_ID_INT); NEXT;
L_lreturn: kelvraInterpreter_return(ctx, TYPE_ID_LONG); NEXT;
L_freturn: kelvraInterpreter_return(ctx, TYPE_ID_FLOAT); NEXT;
L_dreturn: kelvraInterpreter_return(ctx, TYPE_ID_DOUBLE); NEXT;
L_areturn: kelvraInterpreter_return(ctx, TYPE_ID_REFERENCE); NEXT;
L_return: kelvraInterpreter_return(ctx, TYPE_ID_VOID); NEXT;
L_athrow: kelvraInterpreter_athrow(ctx);

  // ---- objects and fields ----
L_getstatic: kelvraInterpreter_getstatic(ctx, int32_t(Code::u2(ctx))); NEXT;
L_putstatic: kelvraInterpreter_putstatic(ctx, int32_t(Code::u2(ctx))); NEXT;
L_getfield: {
  const int32_t index = int32_t(Code::u2(ctx));
  const int32_t top = ctx->stackTop - 1;
  const ObjectRef receiver = ObjectRef(ctx->valueStack[top]);
  // Common path without a call: a resolved entry naming an int or float instance field.
  if (receiver != 0 && kelvraInterpreter_isResolvedEntry(ctx, ctx->constantPool, index)) {
    const ObjectRef field = ObjectRef(kelvraGC_GetArray32Mix(ctx->constantPool, index));
    const uint32_t flags = kelvraGC_getObjectWord(field, FIELD_FLAGS);
    const uint32_t type = flags >> FIELD_TYPE_SHIFT;
    if ((flags & METHOD_ACC_STATIC) == 0 && (type == TYPE_ID_INT || type == TYPE_ID_FLOAT)) {
      const uint32_t offset = kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE);
      ctx->valueStack[top] = int32_t(*kelvraGC_objectWordAddress(receiver, int32_t(offset >> 2)));
      ctx->refTags[top] = 0;
      NEXT;
    }
  }
  popRef(ctx);
  kelvraInterpreter_getfield(ctx, index, receiver);
  NEXT;
}
L_putfield: kelvraInterpreter_putfield(ctx, int32_t(Code::u2(ctx))); NEXT;
L_new: kelvraInterpreter_new(ctx, int32_t(Code::u2(ctx))); NEXT;
L_checkcast: kelvraInterpreter_checkcast(ctx, int32_t(Code::u2(ctx))); NEXT;
L_instanceof: kelvraInterpreter_instanceof(ctx, int32_t(Code::u2(ctx))); NEXT;

  // ---- invocation and monitors ----
L_invokevirtual: kelvraInterpreter_invokevirtual(ctx, int32_t(Code::u2(ctx))); NEXT;
L_invokespecial: kelvraInterpreter_invokespecial(ctx, int32_t(Code::u2(ctx))); NEXT;
L_invokestatic: kelvraInterpreter_invokestatic(ctx, int32_t(Code::u2(ctx))); NEXT;
L_invokeinterface: {
  const int32_t index = int32_t(Code::u2(ctx));
  Code::u2(ctx);   // count and zero byte
  kelvraInterpreter_invokeinterface(ctx, index);
  NEXT;
}
L_invokedynamic: {
  const int32_t index = int32_t(Code::u2(ctx));
  const int32_t site = int32_t(Code::u2(ctx));
  kelvraInterpreter_invokedynamic(ctx, index, site);
  NEXT;
}
L_monitorenter: kelvraInterpreter_monitorOp(ctx, 0xc2); NEXT;
L_monitorexit: kelvraInterpreter_monitorOp(ctx, 0xc3); NEXT;

  // ---- illegal opcodes ----
ILLEGAL(breakpoint)
ILLEGAL(illegal_cb)
ILLEGAL(illegal_cc)
ILLEGAL(illegal_cd)
ILLEGAL(illegal_ce)
ILLEGAL(illegal_cf)
ILLEGAL(unknown)

  // ---- internal quick opcodes ----
L_getfield_z_quick:
L_getfield_b_quick_body: {
  const uint32_t op = opcode;
  const uint32_t operand = Code::u2(ctx);
  const ObjectRef receiver = popRef(ctx);
  if (receiver == 0) kelvra_throwNullPtrExc(ctx);
  pushQuickField(ctx, op, receiver, operand, true);
  NEXT;
}
L_getfield_b_quick: goto L_getfield_b_quick_body;
L_getfield_c_quick: goto L_getfield_b_quick_body;
L_getfield_s_quick: goto L_getfield_b_quick_body;
L_getfield_i_quick: goto L_getfield_b_quick_body;
L_getfield_j_quick: goto L_getfield_b_quick_body;
L_getfield_a_quick: goto L_getfield_b_quick_body;
L_aload_0_getfield: {
  const uint32_t sub = Code::u1(ctx);
  const uint32_t operand = Code::u2(ctx);
  const ObjectRef receiver = ObjectRef(ctx->valueStack[ctx->localsBase]);
  if (sub == 0xb4) {
    kelvraInterpreter_getfield(ctx, int32_t(operand), receiver);
  } else if (sub >= 0xd0 && sub <= 0xd6) {
    if (receiver == 0) kelvra_throwNullPtrExc(ctx);
    pushQuickField(ctx, sub, receiver, operand, false);
  }
  NEXT;
}
L_nullcheck_quick: {
  if (popRef(ctx) == 0) kelvra_throwNullPtrExccmsg(ctx, "chknull bytecode");
  NEXT;
}
L_clinit_pop_quick:
L_clinit_pop2_body: {
  const uint32_t op = opcode;
  const int32_t index = int32_t(Code::u2(ctx));
  const ObjectRef cls = kelvraCPool_getClassOrThrow(ctx, ctx->constantPool, index);
  if (kelvraInterpreter_ensureClassInitialized(ctx, cls, ctx->pc)) {
    popRef(ctx);
    if (op == 0xda) popRef(ctx);
  }
  NEXT;
}
L_clinit_pop2_quick: goto L_clinit_pop2_body;
L_putfield_z_quick:
L_putfield_body: putQuickField(ctx, opcode, Code::u2(ctx)); NEXT;
L_putfield_b_quick: goto L_putfield_body;
L_putfield_c_quick: goto L_putfield_body;
L_putfield_s_quick: goto L_putfield_body;
L_putfield_i_quick: goto L_putfield_body;
L_putfield_j_quick: goto L_putfield_body;
L_putfield_a_quick: goto L_putfield_body;
}

#undef KELVRA_LABEL_ADDRESS
#undef NEXT
#undef BRANCH_TO
#undef IF_INT
#undef IF_ICMP
#undef BINARY
#undef CONVERT
#undef ILLEGAL

}  // namespace

void kelvraInterpreter_loop(ThreadContext* ctx) {
  if (ctx->interruptibleMethod) kelvraInterpreter_checkAsyncInterrupt(ctx);
  for (;;) {
    if (ctx->pc < 0) return;
    if (ctx->codePointer != nullptr) {
      ctx->dispatchToken = kelvraInterpreter_validToken;
      __atomic_thread_fence(__ATOMIC_SEQ_CST);
      if (__atomic_load_n(&ctx->state, __ATOMIC_RELAXED) != 0) {
        kelvraScheduler_syncPointFull(ctx);
        if (ctx->dispatchToken != kelvraInterpreter_validToken) continue;
      }
      const uint32_t opcode = ctx->codePointer[ctx->pc++];
      runHandlers<FastCode>(ctx, opcode);
    } else {
      const uint32_t opcode = kelvraInterpreter_fetchU1(ctx);
      if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
      runHandlers<ArrayCode>(ctx, opcode);
    }
  }
}
