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
#include "kelvra_fusion.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_interpreter_internal.h"
#include "kelvra_methodhandles.h"
#include "kelvra_misc.h"
#include "kelvra_nativeentry.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"

// The opcodes in table order, 0x00 to 0xfe: the class-file instruction set, breakpoint (0xca, illegal
// here) and the internal quick opcodes. The handler tables are built from this list.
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
  X(0xca, breakpoint) X(0xcb, aload_element_quick) X(0xcc, aload_0_element_quick)                  \
  X(0xcd, aload_1_element_quick) X(0xce, aload_2_element_quick) X(0xcf, aload_3_element_quick)     \
  X(0xd0, getfield_z_quick) X(0xd1, getfield_b_quick)                                              \
  X(0xd2, getfield_c_quick) X(0xd3, getfield_s_quick) X(0xd4, getfield_i_quick)                     \
  X(0xd5, getfield_j_quick) X(0xd6, getfield_a_quick) X(0xd7, aload_0_getfield)                     \
  X(0xd8, nullcheck_quick) X(0xd9, clinit_pop_quick) X(0xda, clinit_pop2_quick)                     \
  X(0xdb, putfield_z_quick) X(0xdc, putfield_b_quick) X(0xdd, putfield_c_quick)                     \
  X(0xde, putfield_s_quick) X(0xdf, putfield_i_quick) X(0xe0, putfield_j_quick)                     \
  X(0xe1, putfield_a_quick) X(0xe2, ldc_quick) X(0xe3, ldc_w_quick) X(0xe4, ldc2_w_quick)          \
  X(0xe5, iload_icmp_quick) X(0xe6, iload_0_icmp_quick) X(0xe7, iload_1_icmp_quick)                 \
  X(0xe8, iload_2_icmp_quick) X(0xe9, iload_3_icmp_quick) X(0xea, aload_1_getfield_quick)            \
  X(0xeb, aload_2_getfield_quick) X(0xec, aload_3_getfield_quick) X(0xed, goto_quick)                \
  X(0xee, dload_dadd_quick) X(0xef, dload_dsub_quick) X(0xf0, dload_dmul_quick)                      \
  X(0xf1, dload_ddiv_quick) X(0xf2, invokevirtual_quick) X(0xf3, invokespecial_quick)                \
  X(0xf4, invokestatic_quick) X(0xf5, invokeinterface_quick) X(0xf6, getstatic_quick)               \
  X(0xf7, putstatic_quick) X(0xf8, dup_getfield_quick) X(0xf9, iload_operate_quick)                \
  X(0xfa, iload_0_operate_quick) X(0xfb, iload_1_operate_quick) X(0xfc, iload_2_operate_quick)     \
  X(0xfd, iload_3_operate_quick) X(0xfe, dload_dload_operate_quick)

namespace {

constexpr int32_t kHandlerCount = 0xff;

#define KELVRA_OPCODE_NUMBER(code, name) code,
constexpr int32_t kOpcodeOrder[] = {KELVRA_OPCODES(KELVRA_OPCODE_NUMBER)};
#undef KELVRA_OPCODE_NUMBER
static_assert(sizeof(kOpcodeOrder) / sizeof(kOpcodeOrder[0]) == kHandlerCount, "a handler for each opcode up to 0xfe");
constexpr bool opcodesInOrder() {
  for (int32_t i = 0; i < kHandlerCount; i++) {
    if (kOpcodeOrder[i] != i) return false;
  }
  return true;
}
static_assert(opcodesInOrder(), "the opcode list is in table order");

// ---- the frame registers ----------------------------------------------------------------------------
// runHandlers keeps the pc, the operand-stack top and the frame's fixed pointers in locals: a store
// into the value stack could otherwise alias the context's fields and force every handler to store
// and reload them. The context is brought up to date (save) before anything that can observe it —
// runtime calls, throws, sync points, invocations and returns, leaving the loop — and the locals
// are reloaded (load) after a call that can change the frame.
// The three indices are held pointer-wide: as 32-bit values every slot or code access would first
// widen them (an extra instruction in every handler); the context holds them as 32-bit values.
// The leaf block of a block-tree array that an element access last walked to, one per element
// size (2^shift bytes): a loop over one array reads a leaf's 32 bytes without walking the tree
// again. The key is the array in the high half and the leaf's number, index >> (5 - shift), in the
// low half (0: none). An array's blocks stay where they are while it lives, and only a runtime call
// (allocation, collector work, another thread at a sync point) can free it and give its blocks to
// another array: load() forgets every leaf.
struct ArrayLeaf {
  uint64_t key;
  uint8_t* leaf;
};
struct Regs {
  intptr_t pc;
  intptr_t sp;
  intptr_t locals;
  int32_t* values;
  ObjectRef* tags;
  const uint8_t* code;
  // The dispatch token a taken branch may go on with: the valid token, or kNoBranchToken while the
  // method is asynchronously interruptible (its branches look for a pending interruption). One
  // compare then covers both: the method stays the same until the next load().
  const void* branchToken;
  ArrayLeaf bytes, halves, words, pairs;   // by element size: separate members stay in registers or slots
};
// Forced inline in optimised builds only: an unoptimised build gives every inlined copy its own
// stack slots, and the handlers' frame would outgrow the native stack of nested interpreter loops.
#ifdef __OPTIMIZE__
#define KELVRA_INLINE inline __attribute__((always_inline))
#else
#define KELVRA_INLINE inline
#endif
KELVRA_INLINE void load(ThreadContext* ctx, Regs& r) {
  r.pc = ctx->pc;
  r.sp = ctx->stackTop;
  r.locals = ctx->localsBase;
  r.values = ctx->valueStack;
  r.tags = ctx->refTags;
  r.code = ctx->codePointer;
  r.branchToken = kelvraInterpreter_validToken + ctx->interruptibleMethod;   // a token is null or valid
  r.bytes.key = r.halves.key = r.words.key = r.pairs.key = 0;
}
KELVRA_INLINE void save(ThreadContext* ctx, const Regs& r) {
  ctx->pc = int32_t(r.pc);
  ctx->stackTop = int32_t(r.sp);
}
KELVRA_INLINE ArrayLeaf& leafFor(Regs& r, int32_t shift) {
  return shift == 0 ? r.bytes : shift == 1 ? r.halves : shift == 2 ? r.words : r.pairs;
}

// ---- the two code sources ----------------------------------------------------------------------------

struct FastCode {
  static KELVRA_INLINE uint32_t u1(ThreadContext*, Regs& r) { return r.code[r.pc++]; }
  static KELVRA_INLINE uint32_t u2(ThreadContext*, Regs& r) {
    const uint8_t* p = r.code + r.pc;
    r.pc += 2;
    return (uint32_t(p[0]) << 8) | p[1];
  }
  // The operand of a quick field form: written by the loop in the processor's byte order.
  static KELVRA_INLINE uint32_t u2Native(ThreadContext*, Regs& r) {
    uint16_t value;
    memcpy(&value, r.code + r.pc, 2);
    r.pc += 2;
    return value;
  }
  static KELVRA_INLINE uint32_t u4(ThreadContext*, Regs& r) {
    const uint8_t* p = r.code + r.pc;
    r.pc += 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
  }
  static KELVRA_INLINE int32_t s4At(ThreadContext*, const Regs& r, int32_t position) {
    const uint8_t* p = r.code + position;
    return int32_t((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]);
  }
  // The code bytes when the loop may rewrite them: a heap copy (class-file code), never the image.
  static constexpr bool kRewritable = true;
  static KELVRA_INLINE uint8_t* writable(ThreadContext* ctx, const Regs& r) {
    return ctx->codeArray != 0 ? const_cast<uint8_t*>(r.code) : nullptr;
  }
  // End of a handler: the next opcode, or false (the context saved) to go back to the loop head.
  // The token is read afresh each time: other threads change it to stop this one.
  static KELVRA_INLINE bool next(ThreadContext* ctx, Regs& r, uint32_t* opcode) {
    if (KELVRA_UNLIKELY(__atomic_load_n(&ctx->dispatchToken, __ATOMIC_RELAXED) != kelvraInterpreter_validToken)) {
      save(ctx, r);
      return false;
    }
    *opcode = r.code[r.pc++];
    return true;
  }
  // End of a handler that made no runtime call: the next opcode.
  static KELVRA_INLINE bool nextPure(ThreadContext*, Regs& r, uint32_t* opcode) {
    *opcode = r.code[r.pc++];
    return true;
  }
  // End of a taken branch: the next opcode, or false when the token is not valid or the method is
  // asynchronously interruptible (nothing changed).
  static KELVRA_INLINE bool nextBranch(ThreadContext* ctx, Regs& r, uint32_t* opcode) {
    if (KELVRA_UNLIKELY(__atomic_load_n(&ctx->dispatchToken, __ATOMIC_RELAXED) != r.branchToken)) return false;
    *opcode = r.code[r.pc++];
    return true;
  }
};

struct ArrayCode {
  static KELVRA_INLINE uint32_t u1(ThreadContext* ctx, Regs& r) {
    ctx->pc = r.pc;
    const uint32_t value = kelvraInterpreter_fetchU1(ctx);
    r.pc = ctx->pc;
    return value;
  }
  static KELVRA_INLINE uint32_t u2(ThreadContext* ctx, Regs& r) {
    ctx->pc = r.pc;
    const uint32_t value = kelvraInterpreter_fetchU2(ctx);
    r.pc = ctx->pc;
    return value;
  }
  static KELVRA_INLINE uint32_t u2Native(ThreadContext* ctx, Regs& r) {
    const uint32_t low = u1(ctx, r);
    return low | (u1(ctx, r) << 8);
  }
  static KELVRA_INLINE uint32_t u4(ThreadContext* ctx, Regs& r) {
    ctx->pc = r.pc;
    const uint32_t value = kelvraInterpreter_fetchU4(ctx);
    r.pc = ctx->pc;
    return value;
  }
  static KELVRA_INLINE int32_t s4At(ThreadContext* ctx, const Regs& r, int32_t position) {
    ctx->pc = position;
    const uint32_t value = kelvraInterpreter_fetchU4(ctx);
    ctx->pc = r.pc;
    return int32_t(value);
  }
  // Code in a block tree is left as it is.
  static constexpr bool kRewritable = false;
  static KELVRA_INLINE uint8_t* writable(ThreadContext*, const Regs&) { return nullptr; }
  static KELVRA_INLINE bool next(ThreadContext* ctx, Regs& r, uint32_t* opcode) {
    if (r.code != nullptr || r.pc < 0) {
      save(ctx, r);
      return false;
    }
    *opcode = u1(ctx, r);
    if (KELVRA_UNLIKELY(ctx->state != 0)) {
      save(ctx, r);
      kelvraScheduler_syncPointFull(ctx);
      load(ctx, r);
      // A Thread.stop that came while the thread was off the CPU: the loop head throws it before
      // the opcode just read.
      if (KELVRA_UNLIKELY(ctx->stopRequested != 0)) {
        r.pc--;
        save(ctx, r);
        return false;
      }
    }
    return true;
  }
  // The state is polled on every instruction here: the same end for every handler.
  static KELVRA_INLINE bool nextPure(ThreadContext* ctx, Regs& r, uint32_t* opcode) { return next(ctx, r, opcode); }
  // A taken branch always looks for an asynchronous interruption first.
  static KELVRA_INLINE bool nextBranch(ThreadContext*, Regs&, uint32_t*) { return false; }
};

// ---- slots --------------------------------------------------------------------------------------------
// The operand-stack helpers of kelvra_interpreter.h on the registers: the tags above the top are 0,
// so a pushed int leaves its tag alone and a popped reference clears its.

KELVRA_INLINE void pushInt(Regs& r, int32_t value) { r.values[r.sp++] = value; }
KELVRA_INLINE int32_t popInt(Regs& r) { return r.values[--r.sp]; }
KELVRA_INLINE void pushRef(ThreadContext* ctx, Regs& r, ObjectRef value) {
  kelvraGC_shade(ctx->gcRecord, value);
  r.values[r.sp] = int32_t(value);
  r.tags[r.sp] = value;
  r.sp++;
}
KELVRA_INLINE ObjectRef popRef(Regs& r) {
  const intptr_t s = --r.sp;
  r.tags[s] = 0;
  return ObjectRef(r.values[s]);
}
// Whether an allocation of this thread is the collector's alone: no allocation hook of its thread
// object to call and no monitor ceiling to give the new object (the `new` and `newarray` handlers
// then allocate inline).
KELVRA_INLINE bool plainAllocation(ThreadContext* ctx) {
  const ObjectRef thread = ctx->threadObject;
  return (thread == 0 || kelvraGC_getObjectWord(thread, THREAD_ALLOC_HANDLER) == 0) &&
         (ctx->vm == nullptr || ctx->vm->defaultMonitorCeiling <= 0);
}
// Two-slot values move as one 8-byte access (low word in the lower slot, as the processor's
// little-endian order has it): a value written as two halves and read back whole would stall the
// processor's store forwarding on every long and double operation.
KELVRA_INLINE void pushLong(Regs& r, int64_t value) {
  memcpy(r.values + r.sp, &value, 8);
  r.sp += 2;
}
KELVRA_INLINE int64_t popLong(Regs& r) {
  r.sp -= 2;
  int64_t value;
  memcpy(&value, r.values + r.sp, 8);
  return value;
}
KELVRA_INLINE void pushFloat(Regs& r, float value) {
  int32_t bits;
  memcpy(&bits, &value, 4);
  pushInt(r, bits);
}
KELVRA_INLINE float popFloat(Regs& r) {
  const int32_t bits = popInt(r);
  float value;
  memcpy(&value, &bits, 4);
  return value;
}
KELVRA_INLINE void pushDouble(Regs& r, double value) {
  int64_t bits;
  memcpy(&bits, &value, 8);
  pushLong(r, bits);
}
KELVRA_INLINE double popDouble(Regs& r) {
  const int64_t bits = popLong(r);
  double value;
  memcpy(&value, &bits, 8);
  return value;
}
KELVRA_INLINE void loadSlots(Regs& r, int32_t local, int32_t count) {
  memcpy(r.values + r.sp, r.values + r.locals + local, size_t(count) * 4);
  r.sp += count;
}
KELVRA_INLINE void storeSlots(Regs& r, int32_t local, int32_t count) {
  r.sp -= count;
  memcpy(r.values + r.locals + local, r.values + r.sp, size_t(count) * 4);
}
KELVRA_INLINE void loadRef(ThreadContext* ctx, Regs& r, int32_t local) {
  pushRef(ctx, r, ObjectRef(r.values[r.locals + local]));
}
KELVRA_INLINE void storeRef(ThreadContext* ctx, Regs& r, int32_t local) {
  const ObjectRef value = popRef(r);
  kelvraGC_shade(ctx->gcRecord, value);
  r.values[r.locals + local] = int32_t(value);
  r.tags[r.locals + local] = value;
}
// Copies slot `from` to the top with its tag.
KELVRA_INLINE void copyToTop(ThreadContext* ctx, Regs& r, int32_t from) {
  const ObjectRef tag = r.tags[from];
  kelvraGC_shade(ctx->gcRecord, tag);
  r.values[r.sp] = r.values[from];
  r.tags[r.sp] = tag;
  r.sp++;
}
KELVRA_INLINE void moveSlot(ThreadContext* ctx, Regs& r, int32_t to, int32_t from) {
  const ObjectRef tag = r.tags[from];
  kelvraGC_shade(ctx->gcRecord, tag);
  r.values[to] = r.values[from];
  r.tags[to] = tag;
}
// Reads a reference a no-heap thread may not hold; the check may throw.
KELVRA_INLINE void checkHeapAccess(ThreadContext* ctx, Regs& r, ObjectRef value) {
  if (ctx->noHeapThread) {
    save(ctx, r);
    kelvraInterpreter_checkHeapAccess(ctx, value);
    load(ctx, r);
  }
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

KELVRA_INLINE uint8_t* elementAddress(ObjectRef array, int32_t index, int32_t shift) {
  return kelvraGC_arrayElementAddress(array, index, shift);
}

// The member a resolved constant-pool entry holds (the entry's word holds a reference); false when
// the entry is not resolved.
KELVRA_INLINE bool resolvedEntry(ThreadContext* ctx, ObjectRef pool, int32_t index, ObjectRef* member) {
  if (!kelvraGC_arrayElementHoldsRef(ctx->gcRecord, pool, index)) return false;
  int32_t value;
  memcpy(&value, elementAddress(pool, index, 2), 4);
  *member = ObjectRef(value);
  return true;
}
// The member entry `index` of the current pool holds, for the quick forms of invokes and static
// accesses: the loop writes one only after finding its entry resolved, and a resolved entry keeps
// its member, so the entry's word is read without the reference test.
KELVRA_INLINE ObjectRef knownEntry(ThreadContext* ctx, int32_t index) {
  int32_t value;
  memcpy(&value, elementAddress(ctx->constantPool, index, 2), 4);
  return ObjectRef(value);
}

// The class a resolved class entry names, when it is linked (0 otherwise: the runtime path then
// links it before the type test).
KELVRA_INLINE ObjectRef linkedClassEntry(ThreadContext* ctx, int32_t index) {
  ObjectRef cls = 0;
  if (!resolvedEntry(ctx, ctx->constantPool, index, &cls)) return 0;
  const uint32_t state = (kelvraGC_words(cls)[CLASS_STATE_AND_ACCESS] & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT;
  return state == uint32_t(KELVRA_CLASS_STATE_LOADED_BUT_NOT_LINKED) ? 0 : cls;
}
// Whether `object` is an instance of linked class `cls`: the object's own class here, the rest by
// the classes' subtype test.
KELVRA_INLINE bool isInstanceOf(ThreadContext* ctx, ObjectRef object, ObjectRef cls) {
  const ObjectRef own = ObjectRef(kelvraGC_words(object)[OBJ_CLASS_WORD]);
  return own == cls || kelvraClasses_compatibleClass(ctx, own, cls) != 0;
}

// The element class of reference array `array`.
KELVRA_INLINE ObjectRef elementClassOf(ObjectRef array) {
  return ObjectRef(kelvraGC_getObjectWord(ObjectRef(kelvraGC_words(array)[OBJ_CLASS_WORD]), CLASS_ELEMENT_OR_HOST));
}

// Pops index and array (the array's tag cleared) with the checks of the element loads and stores
// (null array, index out of bounds); the element's address for elements of 2^shift bytes.
KELVRA_INLINE uint8_t* arrayElement(ThreadContext* ctx, Regs& r, int32_t shift) {
  const int32_t index = popInt(r);
  const ObjectRef array = popRef(r);
  if (KELVRA_UNLIKELY(array == 0)) {
    save(ctx, r);
    kelvraInterpreter_throwArrayIsNull(ctx);
  }
  const int32_t length = kelvraGC_arrayLength(array);
  if (KELVRA_UNLIKELY(uint32_t(index) >= uint32_t(length))) {
    save(ctx, r);
    kelvra_throwArrIdxOutOfBndsExcMsg(ctx, kelvraMisc_createJavaString(ctx, "%d not in 0..%d", index, length - 1));
  }
  if (KELVRA_LIKELY(kelvraGC_arrayDepth(array) == 0)) return elementAddress(array, index, shift);
  // A block tree: the leaf of the last access when it holds the element, else the walk.
  const uint64_t key = (uint64_t(array) << 32) | (uint32_t(index) >> (5 - shift));
  const uint32_t within = (uint32_t(index) & ((32u >> shift) - 1)) << shift;
  ArrayLeaf& last = leafFor(r, shift);
  if (last.key == key) return last.leaf + within;
  uint8_t* const address = elementAddress(array, index, shift);
  last = ArrayLeaf{key, address - within};
  return address;
}

// ---- constants ------------------------------------------------------------------------------------------------

// Pushes the one-word number constant (int or float) of pool entry `index`: the pool's word as it
// stands.
KELVRA_INLINE void pushWordConstant(ThreadContext* ctx, Regs& r, int32_t index) {
  int32_t value;
  memcpy(&value, elementAddress(ctx->constantPool, index, 2), 4);
  r.values[r.sp] = value;
  r.tags[r.sp] = 0;
  r.sp++;
}
// Pushes the two-word number constant (long or double) of pool entry `index`: the second word of
// the entry first.
// The entry's two words as one number, the word at `index` in the low half; the pool a block tree,
// where the two words may lie in different leaves.
__attribute__((noinline)) uint64_t treePoolPair(ObjectRef pool, int32_t index) {
  uint32_t high, low;
  memcpy(&high, elementAddress(pool, index, 2), 4);
  memcpy(&low, elementAddress(pool, index + 1, 2), 4);
  return uint64_t(high) | (uint64_t(low) << 32);
}
KELVRA_INLINE void pushPairConstant(ThreadContext* ctx, Regs& r, int32_t index) {
  const ObjectRef pool = ctx->constantPool;
  uint64_t words;   // a contiguous pool (the usual case) gives both words in one load
  if (KELVRA_LIKELY(kelvraGC_arrayDepth(pool) == 0)) {
    memcpy(&words, kelvraGC_words(pool) + ARRAY_DATA_WORD + index, 8);
  } else {
    words = treePoolPair(pool, index);
  }
  memset(r.tags + r.sp, 0, 2 * sizeof(ObjectRef));
  pushLong(r, int64_t((words >> 32) | (words << 32)));
}

// Pushes constant-pool entry `index` as kelvraCPool_push does when it is an int, float, long or
// double; false for the other kinds, which take the runtime call. A number constant whose
// instruction (opcode byte code[at]) lies in code the loop may write is rewritten into its quick
// form (`wordQuick` or the two-word ldc2_w form, 0xe4): later executions read no tag. The operand
// stays as it is, so only the opcode byte changes.
KELVRA_INLINE bool pushNumberConstant(ThreadContext* ctx, Regs& r, int32_t index, uint8_t* code, int32_t at,
                                      uint8_t wordQuick) {
  const int32_t tag = kelvraCPool_getTag(ctx, ctx->constantPool, index);
  if (tag == CPOOL_TAG_INTEGER || tag == CPOOL_TAG_FLOAT) {
    pushWordConstant(ctx, r, index);
    if (code != nullptr) code[at] = wordQuick;
    return true;
  }
  if (tag == CPOOL_TAG_LONG || tag == CPOOL_TAG_DOUBLE) {
    pushPairConstant(ctx, r, index);
    if (code != nullptr) code[at] = 0xe4;
    return true;
  }
  return false;
}

// ---- quick field access --------------------------------------------------------------------------------------

// The address of an object's word n for the quick field forms: the near words inline, the words
// two or more links from the head out of line, where the walk's registers do not crowd the handlers.
__attribute__((noinline)) uint32_t* farFieldWord(ObjectRef object, int32_t n) {
  return kelvraGC_objectWordAddress(object, n);
}
KELVRA_INLINE uint32_t* fieldWord(ObjectRef object, uint32_t n) {
  if (KELVRA_LIKELY(n < 7)) return &kelvraGC_words(object)[n];
  if (n <= 12) return kelvraGC_objectWordAddress(object, int32_t(n));
  return farFieldWord(object, int32_t(n));
}

// Pushes the field of `receiver` that quick opcode `op` (0xd0-0xd6) names by `operand`; the
// boolean form masks the byte to its low bit.
KELVRA_INLINE void pushQuickField(ThreadContext* ctx, Regs& r, uint32_t op, ObjectRef receiver, uint32_t operand,
                                  bool maskBoolean) {
  switch (op) {
    case 0xd0: case 0xd1: {
      const uint8_t* word = reinterpret_cast<const uint8_t*>(fieldWord(receiver, operand >> 2));
      const int32_t value = int8_t(word[operand & 3]);
      pushInt(r, (op == 0xd0 && maskBoolean) ? (value & 1) : value);
      return;
    }
    case 0xd2: case 0xd3: {
      const uint8_t* word = reinterpret_cast<const uint8_t*>(fieldWord(receiver, operand >> 1));
      uint16_t half;
      memcpy(&half, word + 2 * (operand & 1), 2);
      pushInt(r, op == 0xd2 ? int32_t(half) : int32_t(int16_t(half)));
      return;
    }
    case 0xd4: pushInt(r, int32_t(*fieldWord(receiver, operand))); return;
    case 0xd5: {
      int64_t value;
      memcpy(&value, fieldWord(receiver, operand), 8);
      pushLong(r, value);
      return;
    }
    default: {
      const ObjectRef value = *fieldWord(receiver, operand);
      checkHeapAccess(ctx, r, value);
      pushRef(ctx, r, value);
      return;
    }
  }
}

// Whether two objects are in the same memory area (the area tag of their monitor words): an object
// may always refer to another of its own area.
KELVRA_INLINE bool sameArea(ObjectRef a, ObjectRef b) {
  return ((kelvraGC_words(a)[OBJ_MONITOR_WORD] ^ kelvraGC_words(b)[OBJ_MONITOR_WORD]) & 0xFF) == 0;
}

// Stores the value on top into the receiver below it for quick opcode `op` (0xdb-0xe1).
KELVRA_INLINE void putQuickField(ThreadContext* ctx, Regs& r, uint32_t op, uint32_t operand) {
  if (op == 0xe1) {
    const ObjectRef stored = ObjectRef(r.values[r.sp - 1]);
    const ObjectRef holder = ObjectRef(r.values[r.sp - 2]);
    if (KELVRA_LIKELY(holder != 0 && (stored == 0 || sameArea(holder, stored) ||
                                      kelvraInterpreter_inNoArea(ctx, stored)))) {
      // The assignment check passes for null, for a value in the holder's own memory area and for
      // a value in no memory area: stored at once.
      kelvraGC_shade(ctx->gcRecord, stored);
      *fieldWord(holder, operand) = stored;
      popRef(r);
      popRef(r);
      return;
    }
    // The operands stay tagged until the store is done: the checks may allocate.
    save(ctx, r);
    const ObjectRef value = ObjectRef(r.values[r.sp - 1]);
    const ObjectRef receiver = ObjectRef(r.values[r.sp - 2]);
    if (receiver == 0) {
      popRef(r);
      popRef(r);
      save(ctx, r);
      kelvra_throwNullPtrExc(ctx);
    }
    kelvraInterpreter_checkAssignmentOrThrow(ctx, receiver, value);
    kelvraInterpreter_putRefField(ctx, receiver, int32_t(operand), value);
    load(ctx, r);
    popRef(r);
    popRef(r);
    return;
  }
  int64_t wide = 0;
  int32_t value = 0;
  if (op == 0xe0) wide = popLong(r); else value = popInt(r);
  const ObjectRef receiver = popRef(r);
  if (receiver == 0) {
    save(ctx, r);
    kelvra_throwNullPtrExc(ctx);
  }
  switch (op) {
    case 0xdb: case 0xdc: {
      uint8_t* word = reinterpret_cast<uint8_t*>(fieldWord(receiver, operand >> 2));
      word[operand & 3] = uint8_t(value);
      return;
    }
    case 0xdd: case 0xde: {
      uint8_t* word = reinterpret_cast<uint8_t*>(fieldWord(receiver, operand >> 1));
      const uint16_t half = uint16_t(value);
      memcpy(word + 2 * (operand & 1), &half, 2);
      return;
    }
    case 0xdf: *fieldWord(receiver, operand) = uint32_t(value); return;
    default: memcpy(fieldWord(receiver, operand), &wide, 8); return;
  }
}

// ---- rewriting field instructions into their quick forms ------------------------------------------------
// A getfield or putfield whose entry resolved to an instance field is rewritten, in code the loop
// may write, into the quick form that carries the field's position (two bytes in the processor's
// order, read as one load): later executions read no constant pool and no field record. Only the holder of the virtual CPU runs instructions, and a
// thread that lost the CPU inside the instruction has already read its operands, so the bytes can
// be written in place; the operand goes first, the opcode last. The quick forms have the effect of
// the full instruction on a resolved entry (a boolean reads as a byte, as getfield reads it).

// The quick opcode and operand for field `field`; false for a static field or an operand that does
// not fit in 16 bits.
bool quickFieldForm(ObjectRef field, bool get, uint32_t* opcode, uint32_t* operand) {
  const uint32_t flags = kelvraGC_getObjectWord(field, FIELD_FLAGS);
  if (flags & METHOD_ACC_STATIC) return false;
  const uint32_t offset = kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE);
  switch (int32_t(flags >> FIELD_TYPE_SHIFT)) {
    case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE: *opcode = get ? 0xd1 : 0xdc; *operand = offset; break;
    case TYPE_ID_CHAR: *opcode = get ? 0xd2 : 0xdd; *operand = offset >> 1; break;
    case TYPE_ID_SHORT: *opcode = get ? 0xd3 : 0xde; *operand = offset >> 1; break;
    case TYPE_ID_INT: case TYPE_ID_FLOAT: *opcode = get ? 0xd4 : 0xdf; *operand = offset >> 2; break;
    case TYPE_ID_LONG: case TYPE_ID_DOUBLE: *opcode = get ? 0xd5 : 0xe0; *operand = offset >> 2; break;
    case TYPE_ID_REFERENCE: *opcode = get ? 0xd6 : 0xe1; *operand = offset >> 2; break;
    default: return false;
  }
  return *operand <= 0xFFFF;
}

// The quick opcode and operand for entry `index` of the current pool when it is resolved to an
// instance field with a quick form.
KELVRA_INLINE bool quickField(ThreadContext* ctx, int32_t index, bool get, uint32_t* opcode, uint32_t* operand) {
  ObjectRef field = 0;
  return resolvedEntry(ctx, ctx->constantPool, index, &field) && quickFieldForm(field, get, opcode, operand);
}

// Rewrites the field instruction whose opcode byte (or the sub-opcode byte of aload_0_getfield) is
// code[at], its u2 operand following, when entry `index` of the pool holds a field with a quick
// form. A read's receiver is in slot `receiverSlot`; a write's lies below its value. A null
// receiver leaves the instruction as it is, so that its NullPointerException names the field.
// True when rewritten: the instruction is then run again from `at`.
KELVRA_INLINE bool quicken(ThreadContext* ctx, const Regs& r, uint8_t* code, int32_t at, int32_t index,
                           int32_t receiverSlot, bool get) {
  if (code == nullptr) return false;
  uint32_t opcode = 0, operand = 0;
  if (!quickField(ctx, index, get, &opcode, &operand)) return false;
  if (!get) receiverSlot = r.sp - (opcode == 0xe0 ? 3 : 2);
  if (r.values[receiverSlot] == 0) return false;
  const uint16_t native = uint16_t(operand);
  memcpy(code + at + 1, &native, 2);
  code[at] = uint8_t(opcode);
  return true;
}

// Whether class `cls` is initialised (a static access then needs no initialisation step).
KELVRA_INLINE bool classInitialized(ObjectRef cls) {
  return ((kelvraGC_getObjectWord(cls, CLASS_STATE_AND_ACCESS) & CLASS_STATE_MASK) >> CLASS_STATE_SHIFT) ==
         uint32_t(KELVRA_CLASS_STATE_INITIALIZED);
}

// The static field a resolved entry names when its class is initialised, else 0. The quick form
// (`known`) was written once that held, and neither the entry nor the class's state goes back: an
// access in code the loop may write (`writable`, else null) becomes its quick form `quick` at
// code[at] then.
template <bool known = false>
KELVRA_INLINE ObjectRef readyStaticField(ThreadContext* ctx, int32_t index, uint32_t* type, uint8_t* writable,
                                         intptr_t at, uint32_t quick) {
  if (known) {
    const ObjectRef field = knownEntry(ctx, index);
    *type = kelvraGC_getObjectWord(field, FIELD_FLAGS) >> FIELD_TYPE_SHIFT;
    return field;
  }
  ObjectRef field = 0;
  if (!resolvedEntry(ctx, ctx->constantPool, index, &field)) return 0;
  const uint32_t flags = kelvraGC_getObjectWord(field, FIELD_FLAGS);
  if ((flags & METHOD_ACC_STATIC) == 0 || !classInitialized(kelvraGC_getObjectWord(field, FIELD_DECLARING_CLASS))) {
    return 0;
  }
  *type = flags >> FIELD_TYPE_SHIFT;
  if (writable != nullptr) writable[at] = uint8_t(quick);
  return field;
}

// ---- fused sequences -------------------------------------------------------------------------------------------
// The sequences the loop runs as one instruction, and the rewriting that marks them, are
// kelvra_fusion.h's. These are the handlers' pieces.

// The value the second instruction of a loop head or an int sequence pushes, its opcode `op` just
// read and its operands read here.
template <class Code>
KELVRA_INLINE int32_t intOperand(ThreadContext* ctx, Regs& r, uint32_t op) {
  if (op == 0x15) return r.values[r.locals + int32_t(Code::u1(ctx, r))];
  if (op - 0x1a <= 3) return r.values[r.locals + int32_t(op - 0x1a)];
  if (op == 0x10) return int8_t(Code::u1(ctx, r));
  if (op == 0x11) return int16_t(Code::u2(ctx, r));
  return int32_t(op) - 3;   // iconst_m1 to iconst_5
}
// The result of an int operation that fuses (kelvraFusion_fusesIntOperation) on a, b (the value below
// and the one on top).
KELVRA_INLINE int32_t intOperation(uint32_t op, int32_t a, int32_t b) {
  switch (op) {
    case 0x60: return wrapAdd(a, b);
    case 0x64: return wrapSub(a, b);
    case 0x68: return wrapMul(a, b);
    case 0x78: return int32_t(uint32_t(a) << (b & 31));
    case 0x7a: return a >> (b & 31);
    case 0x7c: return int32_t(uint32_t(a) >> (b & 31));
    case 0x7e: return a & b;
    case 0x80: return a | b;
    default: return a ^ b;
  }
}
// The result of dadd, dsub, dmul or ddiv on a, b (the value below and the one on top).
KELVRA_INLINE double doubleOperation(uint32_t op, double a, double b) {
  switch (op) {
    case 0x63: return a + b;
    case 0x67: return a - b;
    case 0x6b: return a * b;
    default: return a / b;
  }
}
// Pushes element `index` of contiguous array `array` as the primitive element load `op` does.
KELVRA_INLINE void pushElement(Regs& r, ObjectRef array, int32_t index, uint32_t op) {
  switch (op) {
    case 0x2e: case 0x30: {
      int32_t value;
      memcpy(&value, elementAddress(array, index, 2), 4);
      pushInt(r, value);
      return;
    }
    case 0x2f: case 0x31: {
      int64_t value;
      memcpy(&value, elementAddress(array, index, 3), 8);
      pushLong(r, value);
      return;
    }
    case 0x33: pushInt(r, int8_t(*elementAddress(array, index, 0))); return;
    case 0x34: {
      uint16_t value;
      memcpy(&value, elementAddress(array, index, 1), 2);
      pushInt(r, value);
      return;
    }
    default: {
      int16_t value;
      memcpy(&value, elementAddress(array, index, 1), 2);
      pushInt(r, value);
      return;
    }
  }
}
// Whether if_icmp<cond> branches on a, b (cond: the opcode less 0x9f, for eq, ne, lt, ge, gt, le): the
// comparison's outcome as one bit (less, equal, greater), tested against the set the condition takes.
KELVRA_INLINE bool intCompareTaken(uint32_t cond, int32_t a, int32_t b) {
  constexpr uint32_t kLess = 1, kEqual = 2, kGreater = 4;
  constexpr uint32_t kTaken = kEqual | (kLess | kGreater) << 4 | kLess << 8 | (kEqual | kGreater) << 12 |
                              kGreater << 16 | (kLess | kEqual) << 20;
  const uint32_t outcome = a < b ? kLess : (a == b ? kEqual : kGreater);
  return ((kTaken >> (4 * cond)) & outcome) != 0;
}

// ---- rewriting class-file code ----------------------------------------------------------------------------------
// In code the loop may write, in a method that keeps its code as read (for those who read it back),
// the sequences of kelvra_fusion.h have their first opcode rewritten into their fused forms.
// The first run of a goto at code[at] in code the loop may write, in a method that keeps its code
// as read, fuses the loop the goto belongs to, once: its head when it is a compare, and
// for a backward goto the sequences of its body, walked from the goto's target. The goto itself
// becomes goto_quick, which branches without looking again. (A method's first full call fuses the
// sequences of all its code, kelvraInterpreter_fuseMethod; a loop's goto finds them done then,
// except in code that ran before that call, such as a class initialiser's loops.)
__attribute__((noinline)) void fuseLoop(ThreadContext* ctx, uint8_t* code, intptr_t at, intptr_t target) {
  const ObjectRef method = ObjectRef(ctx->valueStack[ctx->frameIndex + FRAME_METHOD]);
  if (kelvraClasses_originalCode(method) == 0) return;
  kelvraFusion_fuseLoopHead(code, kelvraGC_arrayLength(ctx->codeArray), target);
  kelvraFusion_fuseRange(code, target, at);
  code[at] = 0xed;
}

// ---- receiver loads ---------------------------------------------------------------------------------------------
// A getfield just rewritten into its quick form at code[at] whose instruction before it is aload_1,
// aload_2 or aload_3 has that load rewritten into its quick form (0xea-0xec), which reads the field
// of the local's object without pushing the reference (no barrier, no tag) and without a second
// dispatch; with a null local it runs the load alone, so that the getfield throws. A dup before it
// (the read of a compound assignment to a field, `p.x += v`) becomes 0xf8 the same way: the field
// of the object on top is pushed above it, and no reference is copied. Whether the byte
// before the getfield is an instruction of its own, and not the last operand byte of another, is
// found by walking the code as read from its start: only in methods that keep it, in one
// contiguous run, and up to kReceiverWalkLimit bytes, so that each getfield pays the walk once and
// a bounded number of steps. Only the load's byte changes: a branch to the getfield runs it alone.
constexpr intptr_t kReceiverWalkLimit = 8192;
__attribute__((noinline)) void fuseReceiverLoad(ThreadContext* ctx, uint8_t* code, intptr_t at) {
  const uint32_t load = code[at - 1];
  if ((load - 0x2b > 2 && load != 0x59) || at > kReceiverWalkLimit) return;
  const ObjectRef method = ObjectRef(ctx->valueStack[ctx->frameIndex + FRAME_METHOD]);
  const ObjectRef original = kelvraClasses_originalCode(method);
  if (original == 0 || kelvraGC_arrayDepth(original) != 0) return;
  const uint8_t* const read = kelvraGC_arrayElementAddress(original, 0, 0);
  intptr_t pc = 0;
  while (pc < at - 1) pc += kelvraClasses_codeInstructionLength(read, int32_t(pc));
  if (pc == at - 1) code[at - 1] = uint8_t(load == 0x59 ? 0xf8 : 0xea + (load - 0x2b));
}

// ---- calls --------------------------------------------------------------------------------------------------
// A call from the loop whose constant-pool entry is resolved takes no runtime call when the method
// it selects is a bytecode method that needs none of the full call's extra steps (no monitor, no
// native entry, no asynchronous interruption, no handler record for the activation, code the loop
// reads directly) and the value stack has room for its largest frame: its frame is pushed here.
// A bound native (neither abstract nor asynchronously interruptible) is called from here through
// the native-call protocol, without leaving the loop.

enum class Invoke { Virtual, Special, Static, Interface };

// Clears the tags from `from` up to `end`, a frame's few slots: sixteen bytes a store, then eight
// and four, inline (the compiler would otherwise make the loop a call of memset, which costs more
// than the stores). The empty asm hides the pointer from that rewriting.
KELVRA_INLINE void clearTags(ObjectRef* from, ObjectRef* end) {
  ObjectRef* p = from;
  for (; p + 4 <= end; p += 4) {
    __asm__("" : "+r"(p));
    memset(p, 0, 16);
  }
  if (p + 2 <= end) {
    memset(p, 0, 8);
    p += 2;
  }
  if (p < end) *p = 0;
}

// The code a call of `m` runs from the loop when its arguments' top is at `top`, or null when the
// call needs the full steps (*array as kelvraInterpreter_directCode gives it).
KELVRA_INLINE const uint8_t* enterableCode(ThreadContext* ctx, intptr_t top, ObjectRef m, uint32_t flags, uint32_t info,
                                           ObjectRef* array) {
  constexpr uint32_t kFullCallFlags = METHOD_ACC_SYNCHRONIZED | METHOD_ASYNC_INTERRUPTIBLE | METHOD_ACC_ABSTRACT |
                                      METHOD_ACC_NATIVE | METHOD_REGISTER_ENTRY_BOUND;
  constexpr uint32_t kInfoBits = CALL_INFO_VALID | CALL_INFO_SMALL_STACK | CALL_INFO_POLYMORPHIC;
  if ((flags & kFullCallFlags) != 0 || (info & kInfoBits) != (CALL_INFO_VALID | CALL_INFO_SMALL_STACK)) return nullptr;
  if ((info & CALL_INFO_HANDLERS) != 0 && ctx->activationHasHandler == 0) return nullptr;
  // Such a frame's header ends where a monitor's sync word would start.
  if (int64_t(top) + int32_t(info & 0xFFFF) + FRAME_SYNC_OBJECT + CALL_INFO_SMALL_STACK_SLOTS > ctx->valueStackCapacity) {
    return nullptr;
  }
  return kelvraInterpreter_directCode(m, flags, info, array);
}
// Pushes the frame of `m`, whose argument slots are on top, to run `code` (see enterableCode), and
// points the registers at it. The context's pc and stackTop are left to the next save().
KELVRA_INLINE void pushMethodFrame(ThreadContext* ctx, Regs& r, ObjectRef m, uint32_t flags, uint32_t info,
                                   const uint8_t* code, ObjectRef array) {
  const int32_t caller = ctx->frameIndex;
  const intptr_t f = r.sp - int32_t((info >> 16) & 0x1FF) + int32_t(info & 0xFFFF);
  r.values[caller + FRAME_PC_OR_LONGJMPBUF] = int32_t(r.pc);
  // The caller's code state, for the frame's return: only that of direct code in a method that is
  // not asynchronously interruptible, which a fast return may go back to.
  FrameReturnSlot& back = kelvraInterpreter_frameReturnSlot(ctx, int32_t(f));
  back.key = r.code != nullptr && ctx->interruptibleMethod == 0 ? int32_t(f) + 1 : 0;
  back.locals = int32_t(r.locals);
  back.codeArray = ctx->codeArray;
  back.constantPool = ctx->constantPool;
  back.code = r.code;
  // The header lies above the caller's top, where every tag is already 0: only the method's and
  // the code array's tags are written (the header kelvraInterpreter_writeFrameHeader and
  // kelvraInterpreter_enterCode write, through the registers).
  r.values[f + FRAME_CALLER_FRAME] = int32_t(uint32_t(caller) | FRAME_LINK_INTERPRETER);
  r.values[f + FRAME_PC_OR_LONGJMPBUF] = 0;
  kelvraGC_shade(ctx->gcRecord, m);
  r.values[f + FRAME_METHOD] = int32_t(m);
  r.tags[f + FRAME_METHOD] = m;
  r.values[f + FRAME_CODE] = 0;
  kelvraGC_shade(ctx->gcRecord, array);
  r.tags[f + FRAME_CODE] = array;
  ctx->frameIndex = int32_t(f);
  kelvraInterpreter_enterCodeRegisters(ctx, m, flags, info, code, array);
  // Such a method is not asynchronously interruptible: its branches take the valid token.
  r.pc = 0;
  r.sp = f + FRAME_SYNC_OBJECT;
  r.locals = f - int32_t(info & 0xFFFF);
  r.code = code;
  r.branchToken = kelvraInterpreter_validToken;
}
// A call of System.arraycopy (native `m` whose implementation is the arraycopy native) on a
// saved context: a copy that no check refuses and that needs no store check per element is made
// here without the native call's steps, its five arguments staying on the stack, tagged, while the
// elements move (the copy polls sync points). Any other call (false) goes to the native, which
// throws from its own frame.
KELVRA_INLINE bool copiedDirectly(ThreadContext* ctx, Regs& r, ObjectRef m) {
  uint64_t entry;
  memcpy(&entry, kelvraGC_words(m) + KELVRA_METHOD_WORD_REGISTER_ENTRY, 8);
  if (entry != reinterpret_cast<uint64_t>(&Kvl_java_lang_System_arraycopy)) return false;
  const int32_t* const a = r.values + r.sp - 5;
  if (!kelvra_arraycopyDirect(ctx, ObjectRef(a[0]), a[1], ObjectRef(a[2]), a[3], a[4])) return false;
  load(ctx, r);
  r.sp -= 5;
  clearTags(r.tags + r.sp, r.tags + r.sp + 5);
  return true;
}
// Pushes the frame of `m`, whose argument slots are on top, or calls native `m` (on a saved
// context), and leaves the registers current; false (nothing changed) when the call needs the full
// steps. A method whose code starts with `return` (Object's
// constructor, empty bodies) has nothing to run: its arguments are popped and no frame is pushed.
// A static call (`isStatic`) calls a native only once its class is initialised (the full call
// initialises it first).
KELVRA_INLINE bool enterMethod(ThreadContext* ctx, Regs& r, ObjectRef m, bool isStatic) {
  const uint32_t flags = kelvraGC_words(m)[METHOD_FLAGS];
  const uint32_t info = kelvraGC_getObjectWord(m, METHOD_CALL_INFO);
  ObjectRef array = 0;
  const uint8_t* code = enterableCode(ctx, r.sp, m, flags, info, &array);
  if (code == nullptr) {
    constexpr uint32_t kNativeCallFlags = METHOD_ACC_NATIVE | METHOD_ASYNC_INTERRUPTIBLE | METHOD_ACC_ABSTRACT;
    if ((flags & kNativeCallFlags) != METHOD_ACC_NATIVE ||
        (isStatic && !classInitialized(kelvraGC_words(m)[METHOD_DECLARING_CLASS]))) {
      return false;
    }
    if (isStatic && copiedDirectly(ctx, r, m)) return true;
    if (!kelvraInterpreter_callNativeInLoop(ctx, m)) return false;
    load(ctx, r);
    return true;
  }
  if (code[0] == 0xb1) {
    const intptr_t base = r.sp - int32_t((info >> 16) & 0x1FF);
    clearTags(r.tags + base, r.tags + r.sp);
    r.sp = base;
    return true;
  }
  pushMethodFrame(ctx, r, m, flags, info, code, array);
  return true;
}
// An interface call that selected a lambda's forwarding method `selected` for interface method `m`
// (`slots` argument slots with the receiver): its static target runs in its place when its frame
// can be pushed here, the arguments moved down over the receiver as the runtime's call does.
KELVRA_INLINE bool enterForwardTarget(ThreadContext* ctx, Regs& r, ObjectRef selected, int32_t slots) {
  const ObjectRef target = kelvraMethodHandles_forwardTarget(ctx, selected);
  if (target == 0) return false;
  const uint32_t flags = kelvraGC_words(target)[METHOD_FLAGS];
  const uint32_t info = kelvraGC_getObjectWord(target, METHOD_CALL_INFO);
  ObjectRef array = 0;
  const uint8_t* code = enterableCode(ctx, r.sp - 1, target, flags, info, &array);
  if (code == nullptr || int32_t((info >> 16) & 0x1FF) != slots - 1) return false;
  for (intptr_t s = r.sp - slots; s + 1 < r.sp; s++) {
    r.values[s] = r.values[s + 1];
    r.tags[s] = r.tags[s + 1];
  }
  r.sp--;
  r.tags[r.sp] = 0;
  pushMethodFrame(ctx, r, target, flags, info, code, array);
  return true;
}

// The runtime's invoke operation of `kind` on entry `index`.
void invokeOperation(ThreadContext* ctx, Invoke kind, int32_t index) {
  switch (kind) {
    case Invoke::Virtual: kelvraInterpreter_invokevirtual(ctx, index); return;
    case Invoke::Special: kelvraInterpreter_invokespecial(ctx, index); return;
    case Invoke::Static: kelvraInterpreter_invokestatic(ctx, index); return;
    case Invoke::Interface: kelvraInterpreter_invokeinterface(ctx, index); return;
  }
}

// What the fast path of an invoke found: the runtime's invoke operation has to run (nothing changed),
// the call is made (a lambda's forwarding target entered), or the method to enter.
enum class Selected { Full, Entered, Enter };

// The fast path of invokevirtual, invokespecial, invokestatic and invokeinterface on entry `index`,
// on a saved context: the method the call selects (*target), entered by the loop's one copy of
// enterMethod, which all invokes share. The quick forms (`known`) read the entry without testing it;
// an invoke in code the loop may write (`writable`, else null) becomes its quick form `quick` at
// code[at] once its entry is resolved.
template <Invoke kind, bool known = false>
KELVRA_INLINE Selected selectResolved(ThreadContext* ctx, Regs& r, int32_t index, uint8_t* writable, intptr_t at,
                                      uint32_t quick, ObjectRef* target) {
  ObjectRef m = 0;
  if (known) {
    m = knownEntry(ctx, index);
  } else if (!resolvedEntry(ctx, ctx->constantPool, index, &m)) {
    return Selected::Full;
  } else if (writable != nullptr) {
    writable[at] = uint8_t(quick);
  }
  const uint32_t info = kelvraGC_getObjectWord(m, METHOD_CALL_INFO);
  if ((info & (CALL_INFO_VALID | CALL_INFO_POLYMORPHIC)) != CALL_INFO_VALID) return Selected::Full;
  const bool isStatic = (kelvraGC_words(m)[METHOD_FLAGS] & METHOD_ACC_STATIC) != 0;
  // A static bytecode method's small-stack bit is set only once its class is initialised, so
  // enterMethod's check of that bit stands for the initialisation check.
  if (isStatic != (kind == Invoke::Static)) return Selected::Full;
  if (kind == Invoke::Static) {
    *target = m;
    return Selected::Enter;
  }
  const int32_t slots = int32_t((info >> 16) & 0x1FF);
  const ObjectRef receiver = ObjectRef(r.values[r.sp - slots]);
  if (receiver == 0) return Selected::Full;
  if (kind == Invoke::Special) {
    *target = m;
  } else if (kind == Invoke::Virtual) {
    *target = kelvraInterpreter_selectVirtual(receiver, m);
  } else {
    const ObjectRef selected = kelvraInterpreter_selectInterface(receiver, m);
    if (selected == 0) return Selected::Full;
    if ((kelvraGC_words(selected)[METHOD_FLAGS] & METHOD_FORWARDS_STATIC) != 0) {
      return enterForwardTarget(ctx, r, selected, slots) ? Selected::Entered : Selected::Full;
    }
    *target = selected;
  }
  return Selected::Enter;
}

// A return from a method without a monitor or interrupt count to an interpreter frame whose code the
// loop reads directly, while the thread has no state to serve, takes no runtime call either: the
// result moves to the callee's first local and the frame's tags are cleared. `words` result slots
// (a reference when `reference`). False (nothing changed) when the runtime's return has to run.
constexpr int32_t kFastReturnSlots = 512;   // frames up to this size are cleared without a poll
KELVRA_INLINE bool returnFast(ThreadContext* ctx, Regs& r, int32_t words, bool reference) {
  const int32_t f = ctx->frameIndex;
  const uint32_t link = uint32_t(r.values[f + FRAME_CALLER_FRAME]);
  const ObjectRef method = ObjectRef(r.values[f + FRAME_METHOD]);
  constexpr uint32_t kFrameFlags = METHOD_ACC_SYNCHRONIZED | METHOD_ASYNC_INTERRUPTIBLE;
  if ((link & FRAME_LINK_FROM_NATIVE) != 0 || (kelvraGC_words(method)[METHOD_FLAGS] & kFrameFlags) != 0 ||
      r.sp - r.locals > kFastReturnSlots || __atomic_load_n(&ctx->state, __ATOMIC_RELAXED) != 0) {
    return false;
  }
  const int32_t caller = int32_t(link & FRAME_LINK_MASK);
  const FrameReturnSlot& back = kelvraInterpreter_frameReturnSlot(ctx, f);
  const uint8_t* code;
  int32_t callerLocals;
  if (KELVRA_LIKELY(back.key == f + 1)) {
    // Pushed by the loop: the caller's state as it was at the call.
    code = back.code;
    callerLocals = back.locals;
    ctx->frameIndex = caller;
    ctx->codePointer = code;
    ctx->codeArray = back.codeArray;
    ctx->localsBase = callerLocals;
    ctx->interruptibleMethod = 0;
    ctx->constantPool = back.constantPool;
  } else {
    const ObjectRef callerMethod = ObjectRef(r.values[caller + FRAME_METHOD]);
    const uint32_t callerFlags = kelvraGC_words(callerMethod)[METHOD_FLAGS];
    if ((callerFlags & METHOD_ASYNC_INTERRUPTIBLE) != 0) return false;
    const uint32_t callerInfo = kelvraGC_getObjectWord(callerMethod, METHOD_CALL_INFO);
    ObjectRef array = 0;
    code = kelvraInterpreter_directCode(callerMethod, callerFlags, callerInfo, &array);
    if (code == nullptr) return false;
    callerLocals = caller - int32_t(callerInfo & 0xFFFF);
    ctx->frameIndex = caller;
    kelvraInterpreter_enterCodeRegisters(ctx, callerMethod, callerFlags, callerInfo, code, array);
  }
  const int32_t base = r.locals;
  if (words == 2) {
    memcpy(r.values + base, r.values + r.sp - 2, 8);
  } else if (words == 1) {
    r.values[base] = r.values[r.sp - 1];
  }
  if (reference) {
    const ObjectRef value = ObjectRef(r.values[base]);
    kelvraGC_shade(ctx->gcRecord, value);
    r.tags[base] = value;
  }
  clearTags(r.tags + (reference ? base + 1 : base), r.tags + r.sp);
  // The registers go on in the caller (not asynchronously interruptible); the context's pc and
  // stackTop are left to the next save().
  r.pc = r.values[caller + FRAME_PC_OR_LONGJMPBUF];
  r.sp = base + words;
  r.locals = callerLocals;
  r.code = code;
  r.branchToken = kelvraInterpreter_validToken;
  return true;
}

// ---- the handlers, written once ------------------------------------------------------------------------------

#define KELVRA_LABEL_ADDRESS(code, name) &&L_##name,
#define NEXT                                            \
  do {                                                  \
    uint32_t next_;                                     \
    if (!Code::next(ctx, R, &next_)) return;            \
    goto* table[next_];                                 \
  } while (0)
// The end of a handler whose path made no runtime call: nothing this thread did can have taken the
// token, and another thread's request is seen at the next branch, call or return (code runs
// forward between them, so that is a bounded number of instructions on).
#define NEXT_PURE                                       \
  do {                                                  \
    uint32_t next_;                                     \
    if (!Code::nextPure(ctx, R, &next_)) return;        \
    goto* table[next_];                                 \
  } while (0)
// Runs a runtime call on an up-to-date context and takes the frame state it leaves. The operands
// the call needs are fetched before it.
#define CALL(...)       \
  do {                  \
    save(ctx, R);       \
    __VA_ARGS__;        \
    load(ctx, R);       \
  } while (0)
// A call that does not come back (a throw): the context made current first.
#define THROW(...)      \
  do {                  \
    save(ctx, R);       \
    __VA_ARGS__;        \
  } while (0)
// A taken branch: a pending asynchronous interruption of an interruptible method is looked for,
// and the token is tested, in one compare when neither needs anything done.
#define BRANCH_TO(target)                                                              \
  do {                                                                                 \
    R.pc = (target);                                                                   \
    uint32_t branched_;                                                                \
    if (KELVRA_LIKELY(Code::nextBranch(ctx, R, &branched_))) goto* table[branched_];    \
    if (ctx->interruptibleMethod) CALL(kelvraInterpreter_checkAsyncInterrupt(ctx));    \
    NEXT;                                                                              \
  } while (0)
#define IF_INT(name, cond)                                \
  L_##name : {                                            \
    const intptr_t at = R.pc - 1;                         \
    const intptr_t offset = int16_t(Code::u2(ctx, R));    \
    const int32_t a = popInt(R);                          \
    if (a cond 0) BRANCH_TO(at + offset);                 \
    NEXT_PURE;                                                 \
  }
#define IF_ICMP(name, cond)                               \
  L_##name : {                                            \
    const intptr_t at = R.pc - 1;                         \
    const intptr_t offset = int16_t(Code::u2(ctx, R));    \
    const int32_t b = popInt(R);                          \
    const int32_t a = popInt(R);                          \
    if (a cond b) BRANCH_TO(at + offset);                 \
    NEXT_PURE;                                                 \
  }
#define BINARY(name, type, pop, push, expr) \
  L_##name : {                              \
    const type b = pop(R);                  \
    const type a = pop(R);                  \
    push(R, expr);                          \
    NEXT_PURE;                                   \
  }
// A double local's load fused with the operation after it (see fuseLoop): the value on top is the
// first operand, the local the second, and the operation's byte is stepped over.
#define DLOAD_OPERATE_QUICK(name, expr)                                  \
  L_##name : {                                                          \
    double b;                                                           \
    memcpy(&b, R.values + R.locals + int32_t(Code::u1(ctx, R)), 8);     \
    R.pc++;                                                             \
    const double a = popDouble(R);                                      \
    pushDouble(R, expr);                                                \
    NEXT_PURE;                                                          \
  }
#define CONVERT(name, pop, push, expr) \
  L_##name : {                         \
    const auto a = pop(R);             \
    push(R, expr);                     \
    NEXT_PURE;                              \
  }
#define ILLEGAL(name)                                                              \
  L_##name : {                                                                     \
    R.pc--;                                                                        \
    const uint32_t op = Code::u1(ctx, R);                                          \
    THROW(kelvraInterpreter_illegalBytecode(ctx, int32_t(op)));                    \
  }
// A handler that is one runtime call with a u1 / u2 operand.
#define CALL_U1(name, ...)                               \
  L_##name : {                                           \
    const int32_t operand = int32_t(Code::u1(ctx, R));   \
    CALL(__VA_ARGS__);                                   \
    NEXT;                                                \
  }
#define CALL_U2(name, ...)                               \
  L_##name : {                                           \
    const int32_t operand = int32_t(Code::u2(ctx, R));   \
    CALL(__VA_ARGS__);                                   \
    NEXT;                                                \
  }

// The quick field handlers, one per opcode so that each one's field access is fixed.
#define GETFIELD_QUICK(name, op)                                \
  L_##name : {                                                  \
    const uint32_t operand = Code::u2Native(ctx, R);            \
    const ObjectRef receiver = popRef(R);                       \
    if (KELVRA_UNLIKELY(receiver == 0)) THROW(kelvra_throwNullPtrExc(ctx)); \
    pushQuickField(ctx, R, op, receiver, operand, true);        \
    if (op == 0xd6) NEXT;                                       \
    NEXT_PURE;                                                  \
  }
// A receiver load's quick form (see fuseReceiverLoad): the quick getfield that follows it on the
// object in slot `slot` (a local, or the top for dup), or the load alone (`alone`) when that slot
// holds null.
#define RECEIVER_GETFIELD_QUICK(name, slot, alone)                           \
  L_##name : {                                                               \
    const ObjectRef receiver = ObjectRef(R.values[slot]);                    \
    const intptr_t at = R.pc;                                                \
    const uint32_t sub = Code::u1(ctx, R);                                   \
    if (KELVRA_LIKELY(receiver != 0)) {                                      \
      pushQuickField(ctx, R, sub, receiver, Code::u2Native(ctx, R), true);   \
      if (sub == 0xd6) NEXT;                                                 \
      NEXT_PURE;                                                             \
    }                                                                        \
    R.pc = at;                                                               \
    alone;                                                                   \
    NEXT_PURE;                                                               \
  }
#define PUTFIELD_QUICK(name, op)                                \
  L_##name : {                                                  \
    const uint32_t operand = Code::u2Native(ctx, R);            \
    putQuickField(ctx, R, op, operand);                         \
    if (op == 0xe1) NEXT;                                       \
    NEXT_PURE;                                                  \
  }

// A loop head's quick form (see fuseLoopHead): the int local `local` (its operand fetched first)
// compared with the value the second instruction loads, and the if_icmp's branch.
#define LOOP_HEAD_QUICK(name, local)                                                   \
  L_##name : {                                                                         \
    const int32_t a = R.values[R.locals + (local)];                                    \
    const int32_t b = intOperand<Code>(ctx, R, Code::u1(ctx, R));                      \
    const intptr_t at = R.pc;                                                          \
    const uint32_t cond = Code::u1(ctx, R) - 0x9f;                                     \
    const intptr_t offset = int16_t(Code::u2(ctx, R));                                 \
    if (intCompareTaken(cond, a, b)) BRANCH_TO(at + offset);                           \
    NEXT_PURE;                                                                         \
  }

// An int operation's quick form (see fuseLoop): the int local `local` (its operand fetched first),
// the value the second instruction loads, and the operation that follows them.
#define INT_OPERATE_QUICK(name, local)                                   \
  L_##name : {                                                          \
    const int32_t a = R.values[R.locals + (local)];                     \
    const int32_t b = intOperand<Code>(ctx, R, Code::u1(ctx, R));       \
    pushInt(R, intOperation(Code::u1(ctx, R), a, b));                   \
    NEXT_PURE;                                                          \
  }

// An element load's quick form (see fuseLoop): the primitive element of the array in the reference
// local `local` (its operand fetched first) at the index the second instruction loads, pushed as
// the element load that follows them does; the local's load alone when the array is null, a block
// tree or the index out of bounds.
#define ELEMENT_LOAD_QUICK(name, local)                                                      \
  L_##name : {                                                                              \
    const ObjectRef array = ObjectRef(R.values[R.locals + (local)]);                        \
    const intptr_t at = R.pc;                                                               \
    const int32_t index = intOperand<Code>(ctx, R, Code::u1(ctx, R));                       \
    if (KELVRA_LIKELY(array != 0 && kelvraGC_arrayDepth(array) == 0 &&                      \
                      uint32_t(index) < uint32_t(kelvraGC_arrayLength(array)))) {           \
      pushElement(R, array, index, Code::u1(ctx, R));                                       \
      NEXT_PURE;                                                                            \
    }                                                                                       \
    R.pc = at;                                                                              \
    pushRef(ctx, R, array);                                                                 \
    NEXT_PURE;                                                                              \
  }

// A call or return takes its fast path on the registers, which it leaves current; otherwise the
// runtime's operation runs.
// An invoke in code the loop may write becomes its quick form `quick` (the opcode byte only) once
// its entry is resolved; the quick form (`known`) reads the entry without testing it.
#define INVOKE(name, kind, full, known, quick)                                                        \
  L_##name : {                                                                                        \
    const intptr_t at = R.pc - 1;                                                                     \
    const int32_t index = int32_t(Code::u2(ctx, R));                                                  \
    if (kind == Invoke::Interface) Code::u2(ctx, R);   /* count and zero byte */                      \
    uint8_t* const writable = known ? nullptr : Code::writable(ctx, R);                               \
    save(ctx, R);                                                                                     \
    const Selected selected_ = selectResolved<kind, known>(ctx, R, index, writable, at, quick, &call.target); \
    if (selected_ == Selected::Enter) {                                                               \
      call.site = index << 2 | int32_t(kind);                                                         \
      goto L_enter_selected;                                                                          \
    }                                                                                                 \
    if (selected_ == Selected::Full) {                                                                \
      full(ctx, index);                                                                               \
      load(ctx, R);                                                                                   \
    }                                                                                                 \
    NEXT;                                                                                             \
  }

#define RETURN(name, type, words)                                                \
  L_##name : {                                                                   \
    if (!returnFast(ctx, R, words, type == TYPE_ID_REFERENCE)) CALL(kelvraInterpreter_return(ctx, type)); \
    NEXT;                                                                        \
  }

template <class Code>
void runHandlers(ThreadContext* ctx, uint32_t opcode) {
  static const void* const table[256] = {
      KELVRA_OPCODES(KELVRA_LABEL_ADDRESS)
      // 0xff: no instruction
      &&L_unknown};
  static_assert(sizeof(table) / sizeof(table[0]) == 256, "every byte value has an entry");
  Regs R;
  R.bytes.leaf = R.halves.leaf = R.words.leaf = R.pairs.leaf = nullptr;   // read only under a key load() sets
  // The method an invoke's fast path selected, for the shared entry at L_enter_selected, with what
  // the invoke runs when that entry cannot be made here.
  // (site: the entry's index << 2 | the Invoke kind).
  struct {
    ObjectRef target;
    int32_t site;
  } call{0, 0};
  load(ctx, R);
  goto* table[opcode & 0xFF];

  // ---- constants ----
L_nop: NEXT_PURE;
L_aconst_null: pushInt(R, 0); NEXT_PURE;
L_iconst_m1: pushInt(R, -1); NEXT_PURE;
L_iconst_0: pushInt(R, 0); NEXT_PURE;
L_iconst_1: pushInt(R, 1); NEXT_PURE;
L_iconst_2: pushInt(R, 2); NEXT_PURE;
L_iconst_3: pushInt(R, 3); NEXT_PURE;
L_iconst_4: pushInt(R, 4); NEXT_PURE;
L_iconst_5: pushInt(R, 5); NEXT_PURE;
L_lconst_0: pushLong(R, 0); NEXT_PURE;
L_lconst_1: pushLong(R, 1); NEXT_PURE;
L_fconst_0: pushFloat(R, 0.0f); NEXT_PURE;
L_fconst_1: pushFloat(R, 1.0f); NEXT_PURE;
L_fconst_2: pushFloat(R, 2.0f); NEXT_PURE;
L_dconst_0: pushDouble(R, 0.0); NEXT_PURE;
L_dconst_1: pushDouble(R, 1.0); NEXT_PURE;
L_bipush: pushInt(R, int8_t(Code::u1(ctx, R))); NEXT_PURE;
L_sipush: pushInt(R, int16_t(Code::u2(ctx, R))); NEXT_PURE;
L_ldc: {
  const int32_t at = R.pc - 1;
  const int32_t index = int32_t(Code::u1(ctx, R));
  if (!pushNumberConstant(ctx, R, index, Code::writable(ctx, R), at, 0xe2)) {
    CALL(kelvraCPool_push(ctx, ctx->constantPool, index));
  }
  NEXT;
}
L_ldc_w:
L_ldc2_w_body: {
  const int32_t at = R.pc - 1;
  const int32_t index = int32_t(Code::u2(ctx, R));
  if (!pushNumberConstant(ctx, R, index, Code::writable(ctx, R), at, 0xe3)) {
    CALL(kelvraCPool_push(ctx, ctx->constantPool, index));
  }
  NEXT;
}
L_ldc2_w: goto L_ldc2_w_body;

  // ---- locals ----
L_iload: loadSlots(R, int32_t(Code::u1(ctx, R)), 1); NEXT_PURE;
L_lload: loadSlots(R, int32_t(Code::u1(ctx, R)), 2); NEXT_PURE;
L_fload: loadSlots(R, int32_t(Code::u1(ctx, R)), 1); NEXT_PURE;
L_dload: loadSlots(R, int32_t(Code::u1(ctx, R)), 2); NEXT_PURE;
L_aload: loadRef(ctx, R, int32_t(Code::u1(ctx, R))); NEXT_PURE;
L_iload_0: loadSlots(R, 0, 1); NEXT_PURE;
L_iload_1: loadSlots(R, 1, 1); NEXT_PURE;
L_iload_2: loadSlots(R, 2, 1); NEXT_PURE;
L_iload_3: loadSlots(R, 3, 1); NEXT_PURE;
L_lload_0: loadSlots(R, 0, 2); NEXT_PURE;
L_lload_1: loadSlots(R, 1, 2); NEXT_PURE;
L_lload_2: loadSlots(R, 2, 2); NEXT_PURE;
L_lload_3: loadSlots(R, 3, 2); NEXT_PURE;
L_fload_0: loadSlots(R, 0, 1); NEXT_PURE;
L_fload_1: loadSlots(R, 1, 1); NEXT_PURE;
L_fload_2: loadSlots(R, 2, 1); NEXT_PURE;
L_fload_3: loadSlots(R, 3, 1); NEXT_PURE;
L_dload_0: loadSlots(R, 0, 2); NEXT_PURE;
L_dload_1: loadSlots(R, 1, 2); NEXT_PURE;
L_dload_2: loadSlots(R, 2, 2); NEXT_PURE;
L_dload_3: loadSlots(R, 3, 2); NEXT_PURE;
L_aload_0: loadRef(ctx, R, 0); NEXT_PURE;
L_aload_1: loadRef(ctx, R, 1); NEXT_PURE;
L_aload_2: loadRef(ctx, R, 2); NEXT_PURE;
L_aload_3: loadRef(ctx, R, 3); NEXT_PURE;
L_istore: storeSlots(R, int32_t(Code::u1(ctx, R)), 1); NEXT_PURE;
L_lstore: storeSlots(R, int32_t(Code::u1(ctx, R)), 2); NEXT_PURE;
L_fstore: storeSlots(R, int32_t(Code::u1(ctx, R)), 1); NEXT_PURE;
L_dstore: storeSlots(R, int32_t(Code::u1(ctx, R)), 2); NEXT_PURE;
L_astore: storeRef(ctx, R, int32_t(Code::u1(ctx, R))); NEXT_PURE;
L_istore_0: storeSlots(R, 0, 1); NEXT_PURE;
L_istore_1: storeSlots(R, 1, 1); NEXT_PURE;
L_istore_2: storeSlots(R, 2, 1); NEXT_PURE;
L_istore_3: storeSlots(R, 3, 1); NEXT_PURE;
L_lstore_0: storeSlots(R, 0, 2); NEXT_PURE;
L_lstore_1: storeSlots(R, 1, 2); NEXT_PURE;
L_lstore_2: storeSlots(R, 2, 2); NEXT_PURE;
L_lstore_3: storeSlots(R, 3, 2); NEXT_PURE;
L_fstore_0: storeSlots(R, 0, 1); NEXT_PURE;
L_fstore_1: storeSlots(R, 1, 1); NEXT_PURE;
L_fstore_2: storeSlots(R, 2, 1); NEXT_PURE;
L_fstore_3: storeSlots(R, 3, 1); NEXT_PURE;
L_dstore_0: storeSlots(R, 0, 2); NEXT_PURE;
L_dstore_1: storeSlots(R, 1, 2); NEXT_PURE;
L_dstore_2: storeSlots(R, 2, 2); NEXT_PURE;
L_dstore_3: storeSlots(R, 3, 2); NEXT_PURE;
L_astore_0: storeRef(ctx, R, 0); NEXT_PURE;
L_astore_1: storeRef(ctx, R, 1); NEXT_PURE;
L_astore_2: storeRef(ctx, R, 2); NEXT_PURE;
L_astore_3: storeRef(ctx, R, 3); NEXT_PURE;
L_iinc: {
  const int32_t local = int32_t(Code::u1(ctx, R));
  const int32_t increment = int8_t(Code::u1(ctx, R));
  int32_t* slot = &R.values[R.locals + local];
  *slot = wrapAdd(*slot, increment);
  NEXT_PURE;
}
L_wide: {
  const int32_t op = int32_t(Code::u1(ctx, R));
  const int32_t local = int32_t(Code::u2(ctx, R));
  const int32_t increment = op == 0x84 ? int32_t(int16_t(Code::u2(ctx, R))) : 0;
  CALL(kelvraInterpreter_wide(ctx, op, local, increment));
  NEXT;
}

  // ---- arrays ----
L_iaload: pushInt(R, *reinterpret_cast<int32_t*>(arrayElement(ctx, R, 2))); NEXT_PURE;
L_faload: pushInt(R, *reinterpret_cast<int32_t*>(arrayElement(ctx, R, 2))); NEXT_PURE;
L_laload:
L_daload_body: {
  int64_t value;
  memcpy(&value, arrayElement(ctx, R, 3), 8);
  pushLong(R, value);
  NEXT_PURE;
}
L_daload: goto L_daload_body;
L_baload: pushInt(R, int8_t(*arrayElement(ctx, R, 0))); NEXT_PURE;
L_caload: {
  uint16_t value;
  memcpy(&value, arrayElement(ctx, R, 1), 2);
  pushInt(R, value);
  NEXT_PURE;
}
L_saload: {
  int16_t value;
  memcpy(&value, arrayElement(ctx, R, 1), 2);
  pushInt(R, value);
  NEXT_PURE;
}
L_aaload: {
  const ObjectRef value = *reinterpret_cast<ObjectRef*>(arrayElement(ctx, R, 2));
  checkHeapAccess(ctx, R, value);
  pushRef(ctx, R, value);
  NEXT;
}
L_iastore:
L_fastore_body: {
  const int32_t value = popInt(R);
  memcpy(arrayElement(ctx, R, 2), &value, 4);
  NEXT_PURE;
}
L_fastore: goto L_fastore_body;
L_lastore:
L_dastore_body: {
  const int64_t value = popLong(R);
  memcpy(arrayElement(ctx, R, 3), &value, 8);
  NEXT_PURE;
}
L_dastore: goto L_dastore_body;
L_bastore: {
  const int32_t value = popInt(R);
  *arrayElement(ctx, R, 0) = uint8_t(value);
  NEXT_PURE;
}
L_castore:
L_sastore_body: {
  const uint16_t value = uint16_t(popInt(R));
  memcpy(arrayElement(ctx, R, 1), &value, 2);
  NEXT_PURE;
}
L_sastore: goto L_sastore_body;
L_aastore: {
  // A store that passes the assignment rule (null, a value in the array's own memory area or in
  // none) and the element type test is done here; the bounds are checked as the other element
  // stores check them.
  {
    const ObjectRef value = ObjectRef(R.values[R.sp - 1]);
    const ObjectRef array = ObjectRef(R.values[R.sp - 3]);
    if (KELVRA_LIKELY(array != 0) &&
        (value == 0 || ((sameArea(array, value) || kelvraInterpreter_inNoArea(ctx, value)) &&
                        isInstanceOf(ctx, value, elementClassOf(array))))) {
      popRef(R);
      ObjectRef* const slot = reinterpret_cast<ObjectRef*>(arrayElement(ctx, R, 2));
      kelvraGC_shade(ctx->gcRecord, value);
      *slot = value;
      NEXT_PURE;
    }
  }
  // The operands stay tagged until the store is done: the checks may allocate.
  save(ctx, R);
  const ObjectRef value = ObjectRef(ctx->valueStack[ctx->stackTop - 1]);
  const int32_t index = ctx->valueStack[ctx->stackTop - 2];
  const ObjectRef array = ObjectRef(ctx->valueStack[ctx->stackTop - 3]);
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
  load(ctx, R);
  NEXT;
}
L_arraylength: {
  const ObjectRef array = popRef(R);
  if (KELVRA_UNLIKELY(array == 0)) THROW(kelvraInterpreter_throwArrayIsNull(ctx));
  pushInt(R, kelvraGC_arrayLength(array));
  NEXT_PURE;
}
L_newarray: {
  const int32_t typeCode = int32_t(Code::u1(ctx, R));
  // A primitive array of up to four words of data (16 bytes: 16 >> log2 of the element size, which
  // is the type code's low two bits) is one block: the collector's inline entry where no allocation
  // hook or monitor ceiling applies. It may decline; the general path then does it all again.
  const int32_t length = R.values[R.sp - 1];
  if (typeCode >= TYPE_ID_BOOLEAN && typeCode <= TYPE_ID_LONG && uint32_t(length) <= (16u >> (typeCode & 3)) &&
      plainAllocation(ctx)) {
    const ObjectRef arrayClass = ctx->vm != nullptr ? ctx->vm->primitiveArrayClasses[typeCode] : 0;
    const ObjectRef array = arrayClass != 0 ? kelvraGC_allocSmallObjectInline(ctx, arrayClass, 0x02) : 0;
    if (array != 0) {
      kelvraGC_words(array)[ARRAY_HEADER_WORD] = uint32_t(length) << 4;
      R.sp--;
      pushRef(ctx, R, array);
      NEXT;
    }
  }
  CALL(kelvraInterpreter_newarray(ctx, typeCode));
  NEXT;
}
CALL_U2(anewarray, kelvraInterpreter_anewarray(ctx, operand))
L_multianewarray: {
  const int32_t index = int32_t(Code::u2(ctx, R));
  const int32_t dimensions = int32_t(Code::u1(ctx, R));
  CALL(kelvraInterpreter_multianewarray(ctx, index, dimensions));
  NEXT;
}

  // ---- stack ----
L_pop: popRef(R); NEXT_PURE;
L_pop2: popRef(R); popRef(R); NEXT_PURE;
L_dup: copyToTop(ctx, R, R.sp - 1); NEXT_PURE;
L_dup_x1: {   // v2 v1 -> v1 v2 v1
  const int32_t s = R.sp;
  copyToTop(ctx, R, s - 1);
  moveSlot(ctx, R, s - 1, s - 2);
  moveSlot(ctx, R, s - 2, s);
  NEXT_PURE;
}
L_dup_x2: CALL(kelvraInterpreter_dupX2(ctx)); NEXT;
L_dup2: {
  const int32_t s = R.sp;
  copyToTop(ctx, R, s - 2);
  copyToTop(ctx, R, s - 1);
  NEXT_PURE;
}
L_dup2_x1: CALL(kelvraInterpreter_dup2X1(ctx)); NEXT;
L_dup2_x2: CALL(kelvraInterpreter_dup2X2(ctx)); NEXT;
L_swap: {
  const int32_t s = R.sp;
  copyToTop(ctx, R, s - 1);
  moveSlot(ctx, R, s - 1, s - 2);
  moveSlot(ctx, R, s - 2, s);
  popRef(R);
  NEXT_PURE;
}

  // ---- arithmetic ----
BINARY(iadd, int32_t, popInt, pushInt, wrapAdd(a, b))
DLOAD_OPERATE_QUICK(dload_dadd_quick, a + b)
// Two double locals' loads fused with the operation after them (see fuseRange): the first local,
// then the second (its opcode byte stepped over), then the operation.
L_dload_dload_operate_quick: {
  double a, b;
  memcpy(&a, R.values + R.locals + int32_t(Code::u1(ctx, R)), 8);
  R.pc++;
  memcpy(&b, R.values + R.locals + int32_t(Code::u1(ctx, R)), 8);
  pushDouble(R, doubleOperation(Code::u1(ctx, R), a, b));
  NEXT_PURE;
}
DLOAD_OPERATE_QUICK(dload_dsub_quick, a - b)
DLOAD_OPERATE_QUICK(dload_dmul_quick, a * b)
DLOAD_OPERATE_QUICK(dload_ddiv_quick, a / b)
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
  if (KELVRA_UNLIKELY(R.values[R.sp - 1] == 0)) THROW(kelvra_throwArithmExc(ctx));
  const int32_t b = popInt(R);
  const int32_t a = popInt(R);
  pushInt(R, divide(a, b));
  NEXT_PURE;
}
L_irem: {
  if (KELVRA_UNLIKELY(R.values[R.sp - 1] == 0)) THROW(kelvra_throwArithmExc(ctx));
  const int32_t b = popInt(R);
  const int32_t a = popInt(R);
  pushInt(R, remainder(a, b));
  NEXT_PURE;
}
L_ldiv: {
  if (KELVRA_UNLIKELY(R.values[R.sp - 1] == 0 && R.values[R.sp - 2] == 0)) THROW(kelvra_throwArithmExc(ctx));
  const int64_t b = popLong(R);
  const int64_t a = popLong(R);
  pushLong(R, divide(a, b));
  NEXT_PURE;
}
L_lrem: {
  if (KELVRA_UNLIKELY(R.values[R.sp - 1] == 0 && R.values[R.sp - 2] == 0)) THROW(kelvra_throwArithmExc(ctx));
  const int64_t b = popLong(R);
  const int64_t a = popLong(R);
  pushLong(R, remainder(a, b));
  NEXT_PURE;
}
CONVERT(ineg, popInt, pushInt, wrapSub(int32_t(0), a))
CONVERT(lneg, popLong, pushLong, wrapSub(int64_t(0), a))
CONVERT(fneg, popFloat, pushFloat, flipSign(a))
CONVERT(dneg, popDouble, pushDouble, flipSign(a))
L_ishl: { const int32_t s = popInt(R) & 31; const int32_t a = popInt(R); pushInt(R, int32_t(uint32_t(a) << s)); NEXT_PURE; }
L_ishr: { const int32_t s = popInt(R) & 31; const int32_t a = popInt(R); pushInt(R, a >> s); NEXT_PURE; }
L_iushr: { const int32_t s = popInt(R) & 31; const int32_t a = popInt(R); pushInt(R, int32_t(uint32_t(a) >> s)); NEXT_PURE; }
L_lshl: { const int32_t s = popInt(R) & 63; const int64_t a = popLong(R); pushLong(R, int64_t(uint64_t(a) << s)); NEXT_PURE; }
L_lshr: { const int32_t s = popInt(R) & 63; const int64_t a = popLong(R); pushLong(R, a >> s); NEXT_PURE; }
L_lushr: { const int32_t s = popInt(R) & 63; const int64_t a = popLong(R); pushLong(R, int64_t(uint64_t(a) >> s)); NEXT_PURE; }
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
L_fcmpl: CALL(kelvraInterpreter_fcmp(ctx, 0x95)); NEXT;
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
  const intptr_t at = R.pc - 1;
  const intptr_t offset = int16_t(Code::u2(ctx, R));
  const ObjectRef b = popRef(R);
  const ObjectRef a = popRef(R);
  if (a == b) BRANCH_TO(at + offset);
  NEXT;
}
L_if_acmpne: {
  const intptr_t at = R.pc - 1;
  const intptr_t offset = int16_t(Code::u2(ctx, R));
  const ObjectRef b = popRef(R);
  const ObjectRef a = popRef(R);
  if (a != b) BRANCH_TO(at + offset);
  NEXT;
}
L_ifnull: {
  const intptr_t at = R.pc - 1;
  const intptr_t offset = int16_t(Code::u2(ctx, R));
  if (popRef(R) == 0) R.pc = at + offset;
  NEXT;
}
L_ifnonnull: {
  const intptr_t at = R.pc - 1;
  const intptr_t offset = int16_t(Code::u2(ctx, R));
  if (popRef(R) != 0) R.pc = at + offset;
  NEXT;
}
L_goto: {
  const intptr_t at = R.pc - 1;
  const intptr_t target = at + int16_t(Code::u2(ctx, R));
  if (Code::kRewritable) {
    if (uint8_t* const code = Code::writable(ctx, R)) fuseLoop(ctx, code, at, target);
  }
  BRANCH_TO(target);
}
L_goto_quick: {
  const intptr_t at = R.pc - 1;
  BRANCH_TO(at + int16_t(Code::u2(ctx, R)));
}
L_goto_w: {
  const int32_t at = R.pc - 1;
  BRANCH_TO(at + int32_t(Code::u4(ctx, R)));
}
CALL_U2(jsr, kelvraInterpreter_jsr(ctx, 0xa8, operand))
L_jsr_w: {
  const int32_t operand = int32_t(Code::u2(ctx, R));
  Code::u2(ctx, R);
  CALL(kelvraInterpreter_jsr(ctx, 0xc9, operand));
  NEXT;
}
L_ret: {
  const ObjectRef record = ObjectRef(R.values[R.locals + int32_t(Code::u1(ctx, R))]);
  BRANCH_TO(int32_t(kelvraGC_getObjectWord(record, JSR_RETURN_PC)));
}
L_tableswitch: {
  const int32_t at = R.pc - 1;
  R.pc = (at + 4) & ~3;
  const int32_t defaultOffset = int32_t(Code::u4(ctx, R));
  const int32_t low = int32_t(Code::u4(ctx, R));
  const int32_t high = int32_t(Code::u4(ctx, R));
  const int32_t key = popInt(R);
  int32_t offset = defaultOffset;
  if (key >= low && key <= high) offset = Code::s4At(ctx, R, R.pc + int32_t(4 * (int64_t(key) - low)));
  BRANCH_TO(at + offset);
}
L_lookupswitch: {
  const int32_t at = R.pc - 1;
  R.pc = (at + 4) & ~3;
  const int32_t defaultOffset = int32_t(Code::u4(ctx, R));
  const int32_t pairs = int32_t(Code::u4(ctx, R));
  const int32_t base = R.pc;
  const int32_t key = popInt(R);
  int32_t offset = defaultOffset;
  int32_t lo = 0, hi = pairs - 1;
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    const int32_t match = Code::s4At(ctx, R, base + 8 * mid);
    if (key > match) {
      lo = mid + 1;
    } else if (key < match) {
      hi = mid - 1;
    } else {
      offset = Code::s4At(ctx, R, base + 8 * mid + 4);
      break;
    }
  }
  BRANCH_TO(at + offset);
}
RETURN(ireturn, TYPE_ID_INT, 1)
RETURN(lreturn, TYPE_ID_LONG, 2)
RETURN(freturn, TYPE_ID_FLOAT, 1)
RETURN(dreturn, TYPE_ID_DOUBLE, 2)
RETURN(areturn, TYPE_ID_REFERENCE, 1)
RETURN(return, TYPE_ID_VOID, 0)
L_athrow: THROW(kelvraInterpreter_athrow(ctx));

  // ---- objects and fields ----
// A static access of a resolved field of an initialised class (a reference outside no-heap threads)
// takes no runtime call; in code the loop may write it then becomes its quick form (the opcode byte
// only), which takes the field from the entry without testing the entry or the class again.
#define GETSTATIC(name, known)                                                          \
  L_##name : {                                                                          \
    const intptr_t at = R.pc - 1;                                                       \
    const int32_t index = int32_t(Code::u2(ctx, R));                                    \
    uint32_t type = 0;                                                                  \
    uint8_t* const writable = known ? nullptr : Code::writable(ctx, R);                 \
    const ObjectRef field = readyStaticField<known>(ctx, index, &type, writable, at, 0xf6); \
    if (field != 0) {                                                                   \
      if (type != uint32_t(TYPE_ID_REFERENCE)) {                                        \
        const uint32_t* value = kelvraGC_objectWordAddress(field, FIELD_OFFSET_OR_VALUE); \
        pushInt(R, int32_t(value[0]));                                                  \
        if ((type & 3) == 3) pushInt(R, int32_t(value[1]));                             \
        NEXT_PURE;                                                                      \
      }                                                                                 \
      if (!ctx->noHeapThread) {                                                         \
        pushRef(ctx, R, ObjectRef(kelvraGC_getObjectWord(field, FIELD_REFERENCE_VALUE))); \
        NEXT;                                                                           \
      }                                                                                 \
    }                                                                                   \
    CALL(kelvraInterpreter_getstatic(ctx, index));                                      \
    NEXT;                                                                               \
  }
// A store: a primitive value narrowed to the field's type as the runtime's store does, a reference
// that the assignment rule lets into any holder (null, or in no memory area) stored into a word that
// already holds a reference; anything else takes the runtime's store.
#define PUTSTATIC(name, known)                                                          \
  L_##name : {                                                                          \
    const intptr_t at = R.pc - 1;                                                       \
    const int32_t index = int32_t(Code::u2(ctx, R));                                    \
    uint32_t type = 0;                                                                  \
    uint8_t* const writable = known ? nullptr : Code::writable(ctx, R);                 \
    const ObjectRef field = readyStaticField<known>(ctx, index, &type, writable, at, 0xf7); \
    if (field != 0 && type == uint32_t(TYPE_ID_REFERENCE)) {                            \
      const ObjectRef value = ObjectRef(R.values[R.sp - 1]);                            \
      uint32_t* word = kelvraGC_objectWordAddress(field, FIELD_REFERENCE_VALUE);        \
      if (kelvraGC_wordHoldsRef(ctx->gcRecord, word) && (value == 0 || kelvraInterpreter_inNoArea(ctx, value))) { \
        kelvraGC_shade(ctx->gcRecord, value);                                           \
        *word = value;                                                                  \
        popRef(R);                                                                      \
        NEXT;                                                                           \
      }                                                                                 \
    }                                                                                   \
    if (field != 0 && type != uint32_t(TYPE_ID_REFERENCE)) {                            \
      uint32_t* words = kelvraGC_objectWordAddress(field, FIELD_OFFSET_OR_VALUE);       \
      if ((type & 3) == 3) {                                                            \
        words[1] = uint32_t(popInt(R));                                                 \
        words[0] = uint32_t(popInt(R));                                                 \
        NEXT_PURE;                                                                      \
      }                                                                                 \
      int32_t value = popInt(R);                                                        \
      switch (type) {                                                                   \
        case TYPE_ID_BOOLEAN: case TYPE_ID_BYTE: value = int8_t(value); break;          \
        case TYPE_ID_CHAR: value = uint16_t(value); break;                              \
        case TYPE_ID_SHORT: value = int16_t(value); break;                              \
        default: break;                                                                 \
      }                                                                                 \
      words[0] = uint32_t(value);                                                       \
      NEXT_PURE;                                                                        \
    }                                                                                   \
    CALL(kelvraInterpreter_putstatic(ctx, index));                                      \
    NEXT;                                                                               \
  }
GETSTATIC(getstatic, false)
GETSTATIC(getstatic_quick, true)
PUTSTATIC(putstatic, false)
PUTSTATIC(putstatic_quick, true)
L_getfield: {
  const int32_t at = R.pc - 1;
  const int32_t index = int32_t(Code::u2(ctx, R));
  if (uint8_t* const code = Code::writable(ctx, R); quicken(ctx, R, code, at, index, R.sp - 1, true)) {
    if (at > 0) fuseReceiverLoad(ctx, code, at);
    R.pc = at;
    NEXT;
  }
  const int32_t top = R.sp - 1;
  const ObjectRef receiver = ObjectRef(R.values[top]);
  // Code that is not rewritten (the image's) reads a resolved entry's instance field without a
  // runtime call: int, float, long, double and (outside no-heap threads) reference fields inline,
  // the narrower ones through the quick form's access.
  ObjectRef field = 0;
  if (receiver != 0 && resolvedEntry(ctx, ctx->constantPool, index, &field)) {
    const uint32_t flags = kelvraGC_getObjectWord(field, FIELD_FLAGS);
    const uint32_t type = flags >> FIELD_TYPE_SHIFT;
    if ((flags & METHOD_ACC_STATIC) == 0) {
      if (type == TYPE_ID_INT || type == TYPE_ID_FLOAT) {
        const uint32_t offset = kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE);
        R.values[top] = int32_t(*kelvraGC_objectWordAddress(receiver, int32_t(offset >> 2)));
        R.tags[top] = 0;
        NEXT;
      }
      if ((type & 3) == 3) {   // long, double: two slots, the second above the top (tag 0)
        const uint32_t offset = kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE);
        const uint32_t* pair = kelvraGC_objectWordAddress(receiver, int32_t(offset >> 2));
        memcpy(R.values + top, pair, 8);
        R.tags[top] = 0;
        R.sp = top + 2;
        NEXT;
      }
      if (type == TYPE_ID_REFERENCE && !ctx->noHeapThread) {   // the receiver's slot takes the reference
        const uint32_t offset = kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE);
        const ObjectRef value = *kelvraGC_objectWordAddress(receiver, int32_t(offset >> 2));
        kelvraGC_shade(ctx->gcRecord, value);
        R.values[top] = int32_t(value);
        R.tags[top] = value;
        NEXT;
      }
      uint32_t op = 0, operand = 0;
      if (quickFieldForm(field, true, &op, &operand)) {
        popRef(R);
        pushQuickField(ctx, R, op, receiver, operand, false);
        NEXT;
      }
    }
  }
  popRef(R);
  CALL(kelvraInterpreter_getfield(ctx, index, receiver));
  NEXT;
}
L_putfield: {
  const int32_t at = R.pc - 1;
  const int32_t index = int32_t(Code::u2(ctx, R));
  if (quicken(ctx, R, Code::writable(ctx, R), at, index, 0, false)) {
    R.pc = at;
    NEXT;
  }
  // Code that is not rewritten (the image's) stores into a resolved entry's instance field of a
  // receiver that is not null without a runtime call (a null one takes the runtime's store, whose
  // NullPointerException names the field): int, float, long and double inline, the other types
  // through the quick form's store. The runtime's store polls the thread state while it clears the
  // operands' tags, so the inline path takes a pending state to the runtime call.
  ObjectRef field = 0;
  if (resolvedEntry(ctx, ctx->constantPool, index, &field)) {
    const uint32_t flags = kelvraGC_getObjectWord(field, FIELD_FLAGS);
    const uint32_t type = flags >> FIELD_TYPE_SHIFT;
    const bool twoSlots = (type & 3) == 3;
    const bool inline32or64 = type == TYPE_ID_INT || type == TYPE_ID_FLOAT || twoSlots;
    if (KELVRA_LIKELY(ctx->state == 0) && (flags & METHOD_ACC_STATIC) == 0 && inline32or64) {
      const int32_t base = R.sp - (twoSlots ? 2 : 1) - 1;
      const ObjectRef receiver = ObjectRef(R.values[base]);
      if (receiver != 0) {
        const uint32_t offset = kelvraGC_getObjectWord(field, FIELD_OFFSET_OR_VALUE);
        uint32_t* words = kelvraGC_objectWordAddress(receiver, int32_t(offset >> 2));
        words[0] = uint32_t(R.values[base + 1]);
        if (twoSlots) words[1] = uint32_t(R.values[base + 2]);
        for (int32_t s = R.sp - 1; s >= base; s--) R.tags[s] = 0;
        R.sp = base;
        NEXT;
      }
    }
    uint32_t op = 0, operand = 0;
    if (!inline32or64 && quickFieldForm(field, false, &op, &operand) && R.values[R.sp - 2] != 0) {
      putQuickField(ctx, R, op, operand);
      NEXT;
    }
  }
  CALL(kelvraInterpreter_putfield(ctx, index));
  NEXT;
}
L_new: {
  const int32_t operand = int32_t(Code::u2(ctx, R));
  // A resolved entry naming an initialised, instantiable class of at most seven words with no
  // finalizer, for a thread without an allocation hook: the collector's inline entry, which may
  // still decline and leave it to the general path.
  const uint8_t* entry = kelvraGC_arrayElementAddress(ctx->constantPool, operand, 2);
  if (kelvraGC_wordHoldsRef(ctx->gcRecord, entry)) {
    const ObjectRef cls = *reinterpret_cast<const ObjectRef*>(entry);
    constexpr uint32_t kMustBe = uint32_t(KELVRA_CLASS_STATE_INITIALIZED) << CLASS_STATE_SHIFT;
    constexpr uint32_t kLooked = CLASS_STATE_MASK | ACC_CLASS_ABSTRACT | ACC_CLASS_INTERFACE | ACC_HAS_FINALIZER;
    if ((kelvraGC_words(cls)[CLASS_STATE_AND_ACCESS] & kLooked) == kMustBe &&
        (kelvraGC_getObjectWord(cls, CLASS_LAYOUT) & CLASS_LAYOUT_WORDS_MASK) <= 7 && plainAllocation(ctx)) {
      const ObjectRef object = kelvraGC_allocSmallObjectInline(ctx, cls, uint8_t(kelvraGC_getObjectWord(cls, CLASS_REFS)));
      if (object != 0) {
        pushRef(ctx, R, object);
        NEXT;
      }
    }
  }
  CALL(kelvraInterpreter_new(ctx, operand));
  NEXT;
}
// Type tests: a resolved entry naming a linked class is tested here (the subtype test neither
// allocates nor throws); a null, an unresolved or unlinked entry and a failed cast take the runtime
// path, which resolves, links and builds the exception.
L_checkcast: {
  const int32_t operand = int32_t(Code::u2(ctx, R));
  const ObjectRef object = ObjectRef(R.values[R.sp - 1]);
  if (object == 0) NEXT_PURE;
  const ObjectRef cls = linkedClassEntry(ctx, operand);
  if (KELVRA_LIKELY(cls != 0) && isInstanceOf(ctx, object, cls)) NEXT_PURE;
  CALL(kelvraInterpreter_checkcast(ctx, operand));
  NEXT;
}
L_instanceof: {
  const int32_t operand = int32_t(Code::u2(ctx, R));
  const ObjectRef object = ObjectRef(R.values[R.sp - 1]);
  const ObjectRef cls = object == 0 ? 0 : linkedClassEntry(ctx, operand);
  if (object == 0 || KELVRA_LIKELY(cls != 0)) {
    const int32_t result = object != 0 && isInstanceOf(ctx, object, cls) ? 1 : 0;
    popRef(R);
    pushInt(R, result);
    NEXT_PURE;
  }
  CALL(kelvraInterpreter_instanceof(ctx, operand));
  NEXT;
}

  // ---- invocation and monitors ----
INVOKE(invokevirtual, Invoke::Virtual, kelvraInterpreter_invokevirtual, false, 0xf2)
INVOKE(invokespecial, Invoke::Special, kelvraInterpreter_invokespecial, false, 0xf3)
INVOKE(invokestatic, Invoke::Static, kelvraInterpreter_invokestatic, false, 0xf4)
INVOKE(invokeinterface, Invoke::Interface, kelvraInterpreter_invokeinterface, false, 0xf5)
INVOKE(invokevirtual_quick, Invoke::Virtual, kelvraInterpreter_invokevirtual, true, 0)
INVOKE(invokespecial_quick, Invoke::Special, kelvraInterpreter_invokespecial, true, 0)
INVOKE(invokestatic_quick, Invoke::Static, kelvraInterpreter_invokestatic, true, 0)
INVOKE(invokeinterface_quick, Invoke::Interface, kelvraInterpreter_invokeinterface, true, 0)
L_enter_selected: {
  const Invoke kind = Invoke(call.site & 3);
  if (!enterMethod(ctx, R, call.target, kind == Invoke::Static)) {
    invokeOperation(ctx, kind, call.site >> 2);
    load(ctx, R);
  }
  NEXT;
}
L_invokedynamic: {
  const int32_t index = int32_t(Code::u2(ctx, R));
  const int32_t site = int32_t(Code::u2(ctx, R));
  CALL(kelvraInterpreter_invokedynamic(ctx, index, site));
  NEXT;
}
L_monitorenter: CALL(kelvraInterpreter_monitorOp(ctx, 0xc2)); NEXT;
L_monitorexit: CALL(kelvraInterpreter_monitorOp(ctx, 0xc3)); NEXT;

  // ---- illegal opcodes ----
ILLEGAL(breakpoint)
ELEMENT_LOAD_QUICK(aload_element_quick, int32_t(Code::u1(ctx, R)))
ELEMENT_LOAD_QUICK(aload_0_element_quick, 0)
ELEMENT_LOAD_QUICK(aload_1_element_quick, 1)
ELEMENT_LOAD_QUICK(aload_2_element_quick, 2)
ELEMENT_LOAD_QUICK(aload_3_element_quick, 3)
ILLEGAL(unknown)

  // ---- internal quick opcodes ----
GETFIELD_QUICK(getfield_z_quick, 0xd0)
GETFIELD_QUICK(getfield_b_quick, 0xd1)
GETFIELD_QUICK(getfield_c_quick, 0xd2)
GETFIELD_QUICK(getfield_s_quick, 0xd3)
GETFIELD_QUICK(getfield_i_quick, 0xd4)
GETFIELD_QUICK(getfield_j_quick, 0xd5)
GETFIELD_QUICK(getfield_a_quick, 0xd6)
L_aload_0_getfield: {
  const int32_t at = R.pc - 1;
  const uint32_t sub = Code::u1(ctx, R);
  const uint32_t raw = Code::u2Native(ctx, R);   // a pool index in class-file order under 0xb4
  const uint32_t operand = sub == 0xb4 ? ((raw & 0xFF) << 8) | (raw >> 8) : raw;
  const ObjectRef receiver = ObjectRef(R.values[R.locals]);
  if (sub == 0xb4) {
    if (quicken(ctx, R, Code::writable(ctx, R), at + 1, int32_t(operand), R.locals, true)) {
      R.pc = at;
      NEXT;
    }
    CALL(kelvraInterpreter_getfield(ctx, int32_t(operand), receiver));
  } else if (sub >= 0xd0 && sub <= 0xd6) {
    if (receiver == 0) THROW(kelvra_throwNullPtrExc(ctx));
    pushQuickField(ctx, R, sub, receiver, operand, false);
  }
  NEXT;
}
L_nullcheck_quick: {
  if (popRef(R) == 0) THROW(kelvra_throwNullPtrExccmsg(ctx, "chknull bytecode"));
  NEXT;
}
L_clinit_pop_quick:
L_clinit_pop2_body: {
  R.pc--;
  const uint32_t op = Code::u1(ctx, R);
  const int32_t index = int32_t(Code::u2(ctx, R));
  save(ctx, R);
  const ObjectRef cls = kelvraCPool_getClassOrThrow(ctx, ctx->constantPool, index);
  const int32_t initialized = kelvraInterpreter_ensureClassInitialized(ctx, cls, ctx->pc);
  load(ctx, R);
  if (initialized) {
    popRef(R);
    if (op == 0xda) popRef(R);
  }
  NEXT;
}
L_clinit_pop2_quick: goto L_clinit_pop2_body;
PUTFIELD_QUICK(putfield_z_quick, 0xdb)
PUTFIELD_QUICK(putfield_b_quick, 0xdc)
PUTFIELD_QUICK(putfield_c_quick, 0xdd)
PUTFIELD_QUICK(putfield_s_quick, 0xde)
PUTFIELD_QUICK(putfield_i_quick, 0xdf)
PUTFIELD_QUICK(putfield_j_quick, 0xe0)
PUTFIELD_QUICK(putfield_a_quick, 0xe1)
L_ldc_quick: pushWordConstant(ctx, R, int32_t(Code::u1(ctx, R))); NEXT_PURE;
L_ldc_w_quick: pushWordConstant(ctx, R, int32_t(Code::u2(ctx, R))); NEXT_PURE;
L_ldc2_w_quick: pushPairConstant(ctx, R, int32_t(Code::u2(ctx, R))); NEXT_PURE;
LOOP_HEAD_QUICK(iload_icmp_quick, int32_t(Code::u1(ctx, R)))
LOOP_HEAD_QUICK(iload_0_icmp_quick, 0)
LOOP_HEAD_QUICK(iload_1_icmp_quick, 1)
LOOP_HEAD_QUICK(iload_2_icmp_quick, 2)
LOOP_HEAD_QUICK(iload_3_icmp_quick, 3)
INT_OPERATE_QUICK(iload_operate_quick, int32_t(Code::u1(ctx, R)))
INT_OPERATE_QUICK(iload_0_operate_quick, 0)
INT_OPERATE_QUICK(iload_1_operate_quick, 1)
INT_OPERATE_QUICK(iload_2_operate_quick, 2)
INT_OPERATE_QUICK(iload_3_operate_quick, 3)
RECEIVER_GETFIELD_QUICK(aload_1_getfield_quick, R.locals + 1, loadRef(ctx, R, 1))
RECEIVER_GETFIELD_QUICK(aload_2_getfield_quick, R.locals + 2, loadRef(ctx, R, 2))
RECEIVER_GETFIELD_QUICK(aload_3_getfield_quick, R.locals + 3, loadRef(ctx, R, 3))
RECEIVER_GETFIELD_QUICK(dup_getfield_quick, R.sp - 1, copyToTop(ctx, R, R.sp - 1))
}

#undef KELVRA_LABEL_ADDRESS
#undef NEXT
#undef CALL
#undef THROW
#undef CALL_U1
#undef CALL_U2
#undef BRANCH_TO
#undef IF_INT
#undef IF_ICMP
#undef BINARY
#undef CONVERT
#undef ILLEGAL
#undef GETFIELD_QUICK
#undef PUTFIELD_QUICK
#undef INVOKE
#undef GETSTATIC
#undef PUTSTATIC
#undef LOOP_HEAD_QUICK
#undef RECEIVER_GETFIELD_QUICK
#undef RETURN
#undef KELVRA_INLINE

}  // namespace

void kelvraInterpreter_loop(ThreadContext* ctx) {
  if (ctx->interruptibleMethod) kelvraInterpreter_checkAsyncInterrupt(ctx);
  for (;;) {
    if (ctx->pc < 0) return;
    if (ctx->codePointer != nullptr) {
      // A locked exchange orders the store before the read of state, as a full fence would, for
      // less than a fence costs.
      (void)__atomic_exchange_n(&ctx->dispatchToken, static_cast<const void*>(kelvraInterpreter_validToken),
                                __ATOMIC_SEQ_CST);
      if (__atomic_load_n(&ctx->state, __ATOMIC_RELAXED) != 0) {
        ctx->pcBeforeInstruction = 1;
        kelvraScheduler_syncPointFull(ctx);
        ctx->pcBeforeInstruction = 0;
        if (ctx->dispatchToken != kelvraInterpreter_validToken) continue;
      }
      if (KELVRA_UNLIKELY(__atomic_load_n(&ctx->stopRequested, __ATOMIC_RELAXED) != 0)) {
        kelvraExceptions_throwStopRequest(ctx, true);
      }
      const uint32_t opcode = ctx->codePointer[ctx->pc++];
      runHandlers<FastCode>(ctx, opcode);
    } else {
      if (KELVRA_UNLIKELY(ctx->stopRequested != 0)) kelvraExceptions_throwStopRequest(ctx, true);
      const uint32_t opcode = kelvraInterpreter_fetchU1(ctx);
      if (KELVRA_UNLIKELY(ctx->state != 0)) kelvraScheduler_syncPointFull(ctx);
      runHandlers<ArrayCode>(ctx, opcode);
    }
  }
}

void kelvraInterpreter_fuseMethod(ObjectRef method) {
  if (kelvraClasses_originalCode(method) == 0) return;
  const ObjectRef array = ObjectRef(kelvraGC_getObjectWord(method, METHOD_CODE_ARRAY));
  if (array == 0 || kelvraGC_arrayDepth(array) != 0) return;
  kelvraFusion_fuseRange(kelvraGC_arrayElementAddress(array, 0, 0), 0, kelvraGC_arrayLength(array));
}
