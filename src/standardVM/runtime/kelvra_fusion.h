// Fused instruction sequences: which runs of bytecode instructions the interpreter executes as one
// instruction, and the rewriting of code bytes that marks them. Only the first opcode of a sequence
// changes, into an internal opcode of the same length; the operands and the instructions after it
// stay as they were, so a branch into the middle of a sequence runs the rest one by one, and the
// original opcode of every fused byte follows from the byte alone (kelvraFusion_originalOpcode).
//
// Two writers use these functions on plain code bytes: the interpreter, on class-file code held in
// the heap (kelvra_interpreter_loop.cpp, at a method's first call and at a loop's first goto), and
// the builder, on every method of the class image before it writes the code (image code cannot be
// written at run time). Both include this header, so the sequences are stated once.
//
// The sequences:
// - a loop head, the target of a goto that compares an int local with another int local or a small
//   constant: iload a; iload b (or iconst, bipush, sipush); if_icmp<cond> becomes 0xe5 for iload
//   (its operand kept), 0xe6-0xe9 for iload_0 to iload_3; the goto itself becomes 0xed;
// - a `dload n` that dadd, dsub, dmul or ddiv follows (0xee-0xf1 in that order), and one that a
//   second `dload n` and such an operation follow (0xfe, which steps over the second load's opcode
//   byte: that load may have become 0xee-0xf1);
// - an int local load that a second int local load or a small constant and then an int operation
//   that cannot throw (add, subtract, multiply, shifts, and, or, xor) follow (0xf9 for iload,
//   0xfa-0xfd for iload_0 to iload_3);
// - a reference local load that such an int load or constant and then a primitive element load
//   follow (0xcb for aload, 0xcc-0xcf for aload_0 to aload_3).
// No sequence starts at the second or third instruction of another: neither a load followed by an
// operation, nor an operation, starts one, and the second instruction of a loop head is followed
// by a compare, which no sequence ends with.
#pragma once

#include <cstdint>

#include "kelvra_image.h"

// Whether `op` loads an int local (iload, iload_0 to iload_3).
constexpr bool kelvraFusion_loadsIntLocal(uint32_t op) { return op == 0x15 || op - 0x1a <= 3; }
// Whether `op` can be the second instruction of a loop head or an int sequence: an int local or a
// small constant (bipush, sipush, iconst_m1 to iconst_5).
constexpr bool kelvraFusion_loadsIntOperand(uint32_t op) {
  return kelvraFusion_loadsIntLocal(op) || op == 0x10 || op == 0x11 || op - 0x02 <= 6;
}
// The length of such a second instruction `op`.
constexpr intptr_t kelvraFusion_intOperandLength(uint32_t op) {
  return op == 0x15 || op == 0x10 ? 2 : (op == 0x11 ? 3 : 1);
}
// Whether the int operation `op` cannot throw and takes two ints: iadd, isub, imul, ishl, ishr,
// iushr, iand, ior, ixor.
constexpr bool kelvraFusion_fusesIntOperation(uint32_t op) {
  constexpr uint64_t kOperations = 1ull << 0 | 1ull << 4 | 1ull << 8 | 1ull << 24 | 1ull << 26 | 1ull << 28 |
                                   1ull << 30 | 1ull << 32 | 1ull << 34;
  return op - 0x60 <= 34 && ((kOperations >> (op - 0x60)) & 1) != 0;
}
// Whether `op` is dadd, dsub, dmul or ddiv.
constexpr bool kelvraFusion_operatesOnDoubles(uint32_t op) { return op - 0x63 <= 12 && (op & 3) == 3; }
// Whether `op` loads a primitive element (iaload, laload, faload, daload, baload, caload, saload).
constexpr bool kelvraFusion_loadsPrimitiveElement(uint32_t op) { return op - 0x2e <= 7 && op != 0x32; }

// The length of the instruction at code[pc] of a method's `length` bytes (internal opcodes
// included), or 0 when the opcode is unknown or the instruction does not fit.
constexpr intptr_t kelvraFusion_instructionLength(const uint8_t* code, intptr_t pc, intptr_t length) {
  const uint32_t op = code[pc];
  intptr_t n = kelvraImage_fixedInstructionLength(uint8_t(op));
  if (n < 0) return 0;
  if (n == 0) {
    const intptr_t aligned = pc - (pc & 3);
    const auto s4At = [code, length](intptr_t at) -> int64_t {
      if (at < 0 || at + 4 > length) return -1;
      return int32_t(uint32_t(code[at]) << 24 | uint32_t(code[at + 1]) << 16 | uint32_t(code[at + 2]) << 8 | code[at + 3]);
    };
    if (op == 0xaa) {
      const int64_t low = s4At(aligned + 8), high = s4At(aligned + 12);
      n = intptr_t(20 - (pc & 3) + 4 * (high - low));
    } else if (op == 0xab) {
      n = intptr_t(12 - (pc & 3) + 8 * s4At(aligned + 8));
    } else {
      n = pc + 1 < length && code[pc + 1] == 0x84 ? 6 : 4;   // wide
    }
  }
  return n > 0 && pc + n <= length ? n : 0;
}

// Whether the first two instructions at code[at] can start a loop head (the goto's quick test, so
// that the many loops whose head reads an int local and then something else pay little).
constexpr bool kelvraFusion_mayStartLoopHead(const uint8_t* code, intptr_t length, intptr_t at) {
  if (at < 0 || at >= length) return false;
  const uint32_t first = code[at];
  const intptr_t second = at + (first == 0x15 ? 2 : 1);
  return kelvraFusion_loadsIntLocal(first) && second < length && kelvraFusion_loadsIntOperand(code[second]);
}

// Rewrites the loop head at code[at] (an int local load that a goto reaches) into its quick form
// when the instructions there are such a sequence lying wholly in the `length` bytes of code.
inline void kelvraFusion_fuseLoopHead(uint8_t* code, intptr_t length, intptr_t at) {
  if (!kelvraFusion_mayStartLoopHead(code, length, at)) return;
  const uint32_t first = code[at];
  intptr_t p = at + (first == 0x15 ? 2 : 1);
  p += kelvraFusion_intOperandLength(code[p]);
  if (p + 2 >= length || uint32_t(code[p]) - 0x9f > 5) return;
  code[at] = uint8_t(first == 0x15 ? 0xe5 : 0xe6 + (first - 0x1a));
}

// Fuses the sequences (other than loop heads) of the instructions from code[from], an instruction's
// start, that lie wholly before code[end], walking the code by the instructions' lengths, which
// the fused forms keep.
inline void kelvraFusion_fuseRange(uint8_t* code, intptr_t from, intptr_t end) {
  for (intptr_t pc = from; pc < end;) {
    const intptr_t n = kelvraFusion_instructionLength(code, pc, end);
    if (n <= 0) break;
    const uint32_t op = code[pc];
    if (op == 0x18 && pc + 2 < end) {
      const uint32_t second = code[pc + 2];
      if (kelvraFusion_operatesOnDoubles(second)) {
        code[pc] = uint8_t(0xee + (second - 0x63) / 4);
      } else if ((second == 0x18 || second - 0xee <= 3) && pc + 4 < end && kelvraFusion_operatesOnDoubles(code[pc + 4])) {
        code[pc] = 0xfe;
      }
    } else if ((kelvraFusion_loadsIntLocal(op) || op == 0x19 || op - 0x2a <= 3) && pc + n < end &&
               kelvraFusion_loadsIntOperand(code[pc + n])) {
      const intptr_t third = pc + n + kelvraFusion_intOperandLength(code[pc + n]);
      const uint32_t last = third < end ? code[third] : 0;
      if (kelvraFusion_loadsIntLocal(op) && kelvraFusion_fusesIntOperation(last)) {
        code[pc] = uint8_t(op == 0x15 ? 0xf9 : 0xfa + (op - 0x1a));
      } else if (!kelvraFusion_loadsIntLocal(op) && kelvraFusion_loadsPrimitiveElement(last)) {
        code[pc] = uint8_t(op == 0x19 ? 0xcb : 0xcc + (op - 0x2a));
      }
    }
    pc += n;
  }
}

// Fuses a whole method's code of `length` bytes as read from its class file, as the interpreter
// would once every loop had run: the head each goto reaches, the goto itself, and every sequence.
// The walk stops at an unknown or cut-off instruction (code a reader refuses), the rest unfused.
inline void kelvraFusion_fuseCode(uint8_t* code, intptr_t length) {
  for (intptr_t pc = 0; pc < length;) {
    const intptr_t n = kelvraFusion_instructionLength(code, pc, length);
    if (n <= 0) return;
    if (code[pc] == 0xa7) {
      const intptr_t target = pc + int16_t(uint16_t(code[pc + 1] << 8 | code[pc + 2]));
      kelvraFusion_fuseLoopHead(code, length, target);
      code[pc] = 0xed;
    }
    pc += n;
  }
  kelvraFusion_fuseRange(code, 0, length);
}

// The opcode that fused byte `op` stood for in the code as read (other bytes stand for themselves).
constexpr uint32_t kelvraFusion_originalOpcode(uint32_t op) {
  if (op == 0xe5 || op == 0xf9) return 0x15;                    // iload
  if (op >= 0xe6 && op <= 0xe9) return 0x1a + (op - 0xe6);      // iload_0 .. iload_3
  if (op >= 0xfa && op <= 0xfd) return 0x1a + (op - 0xfa);
  if (op == 0xcb) return 0x19;                                  // aload
  if (op >= 0xcc && op <= 0xcf) return 0x2a + (op - 0xcc);      // aload_0 .. aload_3
  if ((op >= 0xee && op <= 0xf1) || op == 0xfe) return 0x18;   // dload
  if (op == 0xed) return 0xa7;                                  // goto
  return op;
}

// Turns the fused bytes of a method's `length` bytes of code back in place: the code as read.
inline void kelvraFusion_unfuseCode(uint8_t* code, intptr_t length) {
  for (intptr_t pc = 0; pc < length;) {
    const intptr_t n = kelvraFusion_instructionLength(code, pc, length);
    if (n <= 0) return;
    code[pc] = uint8_t(kelvraFusion_originalOpcode(code[pc]));
    pc += n;
  }
}
