// The class image and the builder's tables: the byte format of one class's image data, the
// packed integers it is written with, the attribute and flag bits, and the fixed-layout rows of
// the native binding table and the per-loader tables. The builder (tools/builder) writes these
// and the runtime reads them; both include this header, so every layout is stated once here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra_types.h"

// ---------------------------------------------------------------------------------------------
// Packed integers: a signed 32-bit value in 1, 2 or 5 bytes.
//   00-7F          1 byte   0..127
//   80 00-7F       2 bytes  b1 - 128 (-128..-1)
//   80 80-FF       2 bytes  b1 (128..255)
//   81-DF xx       2 bytes  (b0 - 0x80) * 256 + b1 (256..24575)
//   E0-FF + 4      5 bytes  signed big-endian u4; the low five bits of b0 are ignored
// The writer always uses 0xE0 as the first byte of the 5-byte form.
// ---------------------------------------------------------------------------------------------

constexpr int32_t KELVRA_PACKED_MAX_BYTES = 5;

// Number of bytes kelvraImage_packInt writes for v.
constexpr int32_t kelvraImage_packedSize(int32_t v) {
  if (v >= 0 && v <= 127) return 1;
  if (v >= -128 && v <= 24575) return 2;
  return 5;
}

// Writes v into out (room for KELVRA_PACKED_MAX_BYTES) and returns the number of bytes written.
constexpr int32_t kelvraImage_packInt(int32_t v, uint8_t* out) {
  if (v >= 0 && v <= 127) {
    out[0] = static_cast<uint8_t>(v);
    return 1;
  }
  if (v >= -128 && v <= -1) {
    out[0] = 0x80;
    out[1] = static_cast<uint8_t>(v + 128);
    return 2;
  }
  if (v >= 128 && v <= 255) {
    out[0] = 0x80;
    out[1] = static_cast<uint8_t>(v);
    return 2;
  }
  if (v >= 256 && v <= 24575) {
    out[0] = static_cast<uint8_t>(0x80 + (v >> 8));
    out[1] = static_cast<uint8_t>(v & 0xFF);
    return 2;
  }
  uint32_t u = static_cast<uint32_t>(v);
  out[0] = 0xE0;
  out[1] = static_cast<uint8_t>(u >> 24);
  out[2] = static_cast<uint8_t>(u >> 16);
  out[3] = static_cast<uint8_t>(u >> 8);
  out[4] = static_cast<uint8_t>(u);
  return 5;
}

// Decodes the packed integer at p. Returns its length in bytes, or 0 when it would extend past
// end (end may be null: no limit, as for image data the builder vouches for).
constexpr int32_t kelvraImage_unpackInt(const uint8_t* p, const uint8_t* end, int32_t* value) {
  if (end != nullptr && p >= end) return 0;
  uint8_t b0 = p[0];
  if (b0 < 0x80) {
    *value = b0;
    return 1;
  }
  if (b0 < 0xE0) {
    if (end != nullptr && end - p < 2) return 0;
    uint8_t b1 = p[1];
    *value = (b0 == 0x80 && b1 < 0x80) ? b1 - 128 : (b0 - 0x80) * 256 + b1;
    return 2;
  }
  if (end != nullptr && end - p < 5) return 0;
  uint32_t u = (static_cast<uint32_t>(p[1]) << 24) | (static_cast<uint32_t>(p[2]) << 16) |
               (static_cast<uint32_t>(p[3]) << 8) | static_cast<uint32_t>(p[4]);
  *value = static_cast<int32_t>(u);
  return 5;
}

// ---------------------------------------------------------------------------------------------
// Constant-pool tags of the image. Tags 0, 2, 14, 17 and 19 and above are illegal.
// ---------------------------------------------------------------------------------------------

enum ImageConstantTag : uint8_t {
  IMAGE_CP_UTF8 = 1,
  IMAGE_CP_INTEGER = 3,
  IMAGE_CP_FLOAT = 4,
  IMAGE_CP_LONG = 5,
  IMAGE_CP_DOUBLE = 6,
  IMAGE_CP_CLASS = 7,
  IMAGE_CP_STRING = 8,
  IMAGE_CP_FIELDREF = 9,
  IMAGE_CP_METHODREF = 10,
  IMAGE_CP_INTERFACE_METHODREF = 11,
  IMAGE_CP_NAME_AND_TYPE = 12,
  IMAGE_CP_IMAGE_CLASS = 13,        // u2 class number; exists only in the image
  IMAGE_CP_METHOD_HANDLE = 15,
  IMAGE_CP_METHOD_TYPE = 16,
  IMAGE_CP_INVOKE_DYNAMIC = 18,
};

constexpr bool kelvraImage_isLegalTag(uint32_t tag) {
  return tag == 1 || (tag >= 3 && tag <= 13) || tag == 15 || tag == 16 || tag == 18;
}

// Bit 15 of the class half of a member reference: the reference is pre-resolved.
constexpr uint32_t IMAGE_MEMBER_PRE_RESOLVED = 0x8000;

// ---------------------------------------------------------------------------------------------
// Class access bits added by the builder.
// ---------------------------------------------------------------------------------------------

constexpr uint32_t ACC_CLASS_NO_NEED_TO_INIT = 0x0040;
constexpr uint32_t ACC_CLASS_OF_BOOTLOADER = 0x0080;
constexpr uint32_t ACC_CLASS_IN_ROM = 0x0100;
// On an image interface: it declares default methods (the engine's class initialisation reads it).
constexpr uint32_t ACC_INTERFACE_HAS_DEFAULTS = 0x8000;
// On an image class: its method table is complete as built (its interfaces visited again over it
// would change no slot and find no conflict of defaults), so the reader does not visit them. The
// reader takes the bit out of the class's access.
constexpr uint32_t ACC_CLASS_TABLE_COMPLETE = 0x0008;

// ---------------------------------------------------------------------------------------------
// Attribute bits, written as one packed integer per member and per class, the attributes then
// following in the order of the enumerators.
// ---------------------------------------------------------------------------------------------

constexpr uint32_t IMAGE_FIELD_CONSTANT_VALUE = 0x1;   // pk constant-pool index
constexpr uint32_t IMAGE_FIELD_SIGNATURE = 0x4;        // pk Utf8 index
constexpr uint32_t IMAGE_FIELD_RV_ANNOTATIONS = 0x2;   // u4 length, bytes
constexpr uint32_t IMAGE_FIELD_RV_TYPE_ANNOTATIONS = 0x8;
// Order in which present field attributes follow the bits.
constexpr uint32_t kImageFieldAttributeOrder[] = {0x1, 0x4, 0x2, 0x8};

constexpr uint32_t IMAGE_METHOD_CODE = 0x1;
constexpr uint32_t IMAGE_METHOD_EXCEPTIONS = 0x2;
constexpr uint32_t IMAGE_METHOD_SIGNATURE = 0x20;
constexpr uint32_t IMAGE_METHOD_RV_ANNOTATIONS = 0x4;
constexpr uint32_t IMAGE_METHOD_RV_PARAMETER_ANNOTATIONS = 0x8;
constexpr uint32_t IMAGE_METHOD_RV_TYPE_ANNOTATIONS = 0x40;
constexpr uint32_t IMAGE_METHOD_ANNOTATION_DEFAULT = 0x10;
constexpr uint32_t IMAGE_METHOD_CALL_SITE_COUNT = 0x80;
constexpr uint32_t IMAGE_METHOD_PARAMETERS = 0x100;
constexpr uint32_t kImageMethodAttributeOrder[] = {0x1, 0x2, 0x20, 0x4, 0x8, 0x40, 0x10, 0x80, 0x100};

constexpr uint32_t IMAGE_CODE_LINE_NUMBERS = 0x1;
constexpr uint32_t IMAGE_CODE_LOCAL_VARIABLES = 0x2;
constexpr uint32_t IMAGE_CODE_LOCAL_VARIABLE_TYPES = 0x4;
// No attribute follows this bit: it says the code holds a jsr, jsr_w or invokedynamic, whose operands
// the class reader numbers. Code without it is read in place without a walk.
constexpr uint32_t IMAGE_CODE_CALL_SITES = 0x8;

constexpr uint32_t IMAGE_CLASS_SOURCE_FILE = 0x1;
constexpr uint32_t IMAGE_CLASS_SIGNATURE = 0x10;
constexpr uint32_t IMAGE_CLASS_RV_ANNOTATIONS = 0x2;
constexpr uint32_t IMAGE_CLASS_RV_TYPE_ANNOTATIONS = 0x20;
constexpr uint32_t IMAGE_CLASS_INNER_CLASSES = 0x4;
constexpr uint32_t IMAGE_CLASS_ENCLOSING_METHOD = 0x8;
constexpr uint32_t IMAGE_CLASS_BOOTSTRAP_METHODS = 0x40;
constexpr uint32_t kImageClassAttributeOrder[] = {0x1, 0x10, 0x2, 0x20, 0x4, 0x8, 0x40};

// The closing pair of every non-empty line-number list of an image method.
constexpr int32_t IMAGE_LINE_END_PC = 2147483647;
constexpr int32_t IMAGE_LINE_END_LINE = -1;

// Method-table length values: -1 shares the superclass's table, 0 has none (interfaces).
constexpr int32_t IMAGE_MT_SHARE_SUPER = -1;
constexpr int32_t IMAGE_MT_NONE = 0;

// Image data of every class starts on this boundary.
constexpr uint32_t IMAGE_CLASS_ALIGNMENT = 8;

// Argument words of the signature-polymorphic methods of java/lang/invoke/MethodHandle.
constexpr int32_t IMAGE_POLYMORPHIC_ARGUMENT_WORDS = -1;

// ---------------------------------------------------------------------------------------------
// Instruction lengths, including the interpreter's internal opcodes. 0 = computed (tableswitch,
// lookupswitch, wide), -1 = unknown opcode.
// ---------------------------------------------------------------------------------------------

constexpr int8_t kelvraImage_fixedInstructionLength(uint8_t op) {
  if (op <= 0x0f) return 1;                 // nop .. dconst_1
  if (op == 0x10) return 2;                 // bipush
  if (op == 0x11) return 3;                 // sipush
  if (op == 0x12) return 2;                 // ldc
  if (op == 0x13 || op == 0x14) return 3;   // ldc_w, ldc2_w
  if (op >= 0x15 && op <= 0x19) return 2;   // loads with index
  if (op >= 0x1a && op <= 0x35) return 1;
  if (op >= 0x36 && op <= 0x3a) return 2;   // stores with index
  if (op >= 0x3b && op <= 0x83) return 1;
  if (op == 0x84) return 3;                 // iinc
  if (op >= 0x85 && op <= 0x98) return 1;
  if (op >= 0x99 && op <= 0xa8) return 3;   // branches, goto, jsr
  if (op == 0xa9) return 2;                 // ret
  if (op == 0xaa || op == 0xab) return 0;   // switches
  if (op >= 0xac && op <= 0xb1) return 1;   // returns
  if (op >= 0xb2 && op <= 0xb8) return 3;   // field access, invokes
  if (op == 0xb9 || op == 0xba) return 5;   // invokeinterface, invokedynamic
  if (op == 0xbb) return 3;                 // new
  if (op == 0xbc) return 2;                 // newarray
  if (op == 0xbd) return 3;                 // anewarray
  if (op == 0xbe || op == 0xbf) return 1;
  if (op == 0xc0 || op == 0xc1) return 3;   // checkcast, instanceof
  if (op == 0xc2 || op == 0xc3) return 1;   // monitors
  if (op == 0xc4) return 0;                 // wide
  if (op == 0xc5) return 4;                 // multianewarray
  if (op == 0xc6 || op == 0xc7) return 3;   // ifnull, ifnonnull
  if (op == 0xc8 || op == 0xc9) return 5;   // goto_w, jsr_w
  if (op == 0xca) return 1;                 // illegal in the interpreter, one byte long
  if (op == 0xcb) return 2;                 // aload fused with an int load and a primitive element load
  if (op >= 0xcc && op <= 0xcf) return 1;   // aload_0 .. aload_3 fused the same way
  if (op == 0xd8) return 1;
  if (op >= 0xd0 && op <= 0xd6) return 3;
  if (op == 0xd9 || op == 0xda) return 3;
  if (op == 0xd7) return 4;
  if (op >= 0xdb && op <= 0xe1) return 3;   // putfield quick forms
  if (op == 0xe2) return 2;                 // ldc quick form
  if (op == 0xe3 || op == 0xe4) return 3;   // ldc_w and ldc2_w quick forms
  if (op == 0xe5) return 2;                 // iload fused with its loop head's compare
  if (op >= 0xe6 && op <= 0xe9) return 1;   // iload_0 .. iload_3 fused the same way
  if (op >= 0xea && op <= 0xec) return 1;   // aload_1 .. aload_3 fused with the getfield after them
  if (op == 0xed) return 3;                 // goto that fused its loop
  if (op >= 0xee && op <= 0xf1) return 2;   // dload fused with the double operation after it
  if (op >= 0xf2 && op <= 0xf4) return 3;   // invokevirtual, invokespecial, invokestatic quick forms
  if (op == 0xf5) return 5;                 // invokeinterface quick form
  if (op == 0xf6 || op == 0xf7) return 3;   // getstatic and putstatic quick forms
  if (op == 0xf8) return 1;                 // dup fused with the getfield after it
  if (op == 0xf9) return 2;                 // iload fused with a second int load and an int operation
  if (op >= 0xfa && op <= 0xfd) return 1;   // iload_0 .. iload_3 fused the same way
  if (op == 0xfe) return 2;                 // dload fused with a second dload and a double operation
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Entries of native methods. A stack entry takes its arguments from the operand stack of the
// calling thread and replaces them by the result; a register entry takes native arguments.
// ---------------------------------------------------------------------------------------------

using NativeStackEntry = void (*)(ThreadContext* context, ObjectRef method);

// ---------------------------------------------------------------------------------------------
// Builder tables applied once per class loader (little-endian, fixed layouts).
// ---------------------------------------------------------------------------------------------

constexpr int32_t NATIVE_BINDING_KIND_METHOD = 1;
constexpr int32_t NATIVE_BINDING_KIND_FIELD = 2;
constexpr int32_t NATIVE_BINDING_BOOT_LOADER = 0x80;
constexpr int32_t NATIVE_BINDING_FIRST_PASS = 0x200;

struct NativeBindingRecord {
  int32_t kind;                   // 1 = method, other = field
  int32_t unused0;
  ObjectRef* memberSlot;          // receives the member's ObjectRef, or null
  const char* memberName;         // null: the member is given by index
  const char* memberDescriptor;
  int32_t memberIndex;            // position in the declared method (field) list
  int32_t unused1;
  NativeStackEntry stackEntry;
  const void* registerEntry;      // or null
  const void* reserved;
};
static_assert(sizeof(NativeBindingRecord) == 64, "NativeBindingRecord is 64 bytes");
static_assert(offsetof(NativeBindingRecord, memberSlot) == 8);
static_assert(offsetof(NativeBindingRecord, memberName) == 16);
static_assert(offsetof(NativeBindingRecord, memberDescriptor) == 24);
static_assert(offsetof(NativeBindingRecord, memberIndex) == 32);
static_assert(offsetof(NativeBindingRecord, stackEntry) == 40);
static_assert(offsetof(NativeBindingRecord, registerEntry) == 48);
static_assert(offsetof(NativeBindingRecord, reserved) == 56);

struct NativeBindingRow {
  ObjectRef* classSlot;           // receives the class's ObjectRef, or null
  const char* className;          // null: the class is given by number
  int32_t classNumber;
  int32_t unused;
  const NativeBindingRecord* records;
  int32_t recordCount;
  int32_t flags;                  // NATIVE_BINDING_BOOT_LOADER, NATIVE_BINDING_FIRST_PASS
};
static_assert(sizeof(NativeBindingRow) == 40, "NativeBindingRow is 40 bytes");
static_assert(offsetof(NativeBindingRow, className) == 8);
static_assert(offsetof(NativeBindingRow, classNumber) == 16);
static_assert(offsetof(NativeBindingRow, records) == 24);
static_assert(offsetof(NativeBindingRow, recordCount) == 32);
static_assert(offsetof(NativeBindingRow, flags) == 36);

struct PreloadEntry {
  ObjectRef* classSlot;
  const char* className;
  int32_t loaderKind;             // 1 = boot loader, 0 = other
  int32_t unused;
};
static_assert(sizeof(PreloadEntry) == 24 && offsetof(PreloadEntry, loaderKind) == 16);

struct Constant64Entry {
  void* target;
  int32_t high;
  uint32_t low;
};
static_assert(sizeof(Constant64Entry) == 16 && offsetof(Constant64Entry, low) == 12);

struct Constant32Entry {
  void* target;
  int32_t value;
  int32_t unused;
};
static_assert(sizeof(Constant32Entry) == 16 && offsetof(Constant32Entry, value) == 8);

struct StringConstantEntry {
  ObjectRef* stringSlot;
  const ObjectRef* classSlot;
  int32_t constantPoolIndex;
  int32_t loaderKind;
};
static_assert(sizeof(StringConstantEntry) == 24 && offsetof(StringConstantEntry, loaderKind) == 20);

struct PcConstantEntry {
  ObjectRef* objectSlot;
  int32_t classWord;
  int32_t unused;
};
static_assert(sizeof(PcConstantEntry) == 16 && offsetof(PcConstantEntry, classWord) == 8);
