// Member readers and instance layout: fields (offsets, instance size, reference map), methods (code,
// exception and line tables, code prepared for the interpreter) and class attributes, read from
// class image data or from a class file through one set of routines. Class-file indexes, lengths,
// descriptors and code are checked before anything that depends on them is stored.
#include <climits>
#include <cstring>

#include <initializer_list>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"

using namespace kelvraReading;

// ---- shared helpers of the reader ---------------------------------------------------------------

namespace kelvraReading {

int32_t poolEntryCount(ObjectRef pool) { return kelvraCPool_entryCount(pool); }

// An index of 0, below 0 or past the last entry yields tag 0, which is no constant pool tag.
// Callers can therefore pass an index straight from a class file and compare the result with the
// tag they need, without a range check of their own.
int32_t poolTag(ObjectRef pool, int32_t i) {
  const int32_t n = poolEntryCount(pool);
  if (i <= 0 || i >= n) return 0;
  return kelvraCPool_tagIn(uint32_t(kelvraGC_GetArray32Mix(pool, kelvraCPool_tagSlot(n, i))), i);
}

// Asks the collector's own bitmap whether the word is marked as a reference. This tells a list
// kept in an array from a list packed into the word itself, which the value alone could not show.
bool isReferenceWord(ThreadContext* ctx, ObjectRef object, int32_t n) {
  const ObjectWordLocation loc = kelvraGC_locateObjectWord(object, n);
  return (*kelvraGC_bitmap(ctx->gcRecord, loc.block) & (1u << loc.word)) != 0;
}

// A short list lives in the word itself, first value in the low half, second in the high half; a
// longer one is a reference to a 16-bit array. For packed words, 0x00070005 is the list 5, 7 with
// length 2, 0x00000005 has length 1, and 0 is the empty list.
int32_t u16ListLength(ThreadContext* ctx, ObjectRef record, int32_t n) {
  const uint32_t w = getWord(record, n);
  if (w != 0 && isReferenceWord(ctx, record, n)) return kelvraGC_arrayLength(ObjectRef(w));
  return w == 0 ? 0 : (w >> 16) != 0 ? 2 : 1;
}

// The caller keeps i below u16ListLength. For a packed word this does no range check: i of 0 gives
// the low half and any other i the high half.
int32_t u16ListElement(ThreadContext* ctx, ObjectRef record, int32_t n, int32_t i) {
  const uint32_t w = getWord(record, n);
  if (isReferenceWord(ctx, record, n)) return int32_t(kelvraGC_GetArray16(ObjectRef(w), i));
  return int32_t(i == 0 ? (w & 0xFFFF) : (w >> 16));
}

VmErrorCode fail(ThreadContext* ctx, VmErrorCode code, const char* text) {
  return kelvraExceptions_setErrorCMsg(ctx, code, text);
}

// The class is saved as a local while the message string is allocated and released before the
// error is set. Callers return the result directly, so the code given here becomes the result of
// the whole read.
VmErrorCode failClass(ThreadContext* ctx, VmErrorCode code, const char* format, ObjectRef cls) {
  kelvraGC_saveLocal(ctx, cls);
  ObjectRef message = kelvraMisc_createJavaString(ctx, format, cls);
  kelvraGC_releaseLocal(ctx);
  return kelvraExceptions_setError(ctx, code, message);
}

// kelvraGC_releaseLocal names no object, so the locals work as a stack and each of the two saves
// needs its own release.
VmErrorCode failClass2(ThreadContext* ctx, VmErrorCode code, const char* format, ObjectRef a, ObjectRef b) {
  kelvraGC_saveLocal(ctx, a);
  kelvraGC_saveLocal(ctx, b);
  ObjectRef message = kelvraMisc_createJavaString(ctx, format, a, b);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return kelvraExceptions_setError(ctx, code, message);
}

// Turns a text into a Java exception object that is left pending. Without an exception class it
// falls back to a plain class-format error. If the object cannot be allocated, the out-of-memory
// error is reported in its place.
VmErrorCode failWithException(ThreadContext* ctx, ObjectRef exceptionClass, const char* text) {
  if (exceptionClass == 0) return fail(ctx, ERR_CLASS_FORMAT, text);
  kelvraGC_saveLocal(ctx, exceptionClass);
  // The text is passed as an argument and not as the format, so a percent sign in it is not taken
  // for a conversion. The finished message is then saved as a local, because creating the
  // exception allocates again.
  ObjectRef message = kelvraMisc_createJavaString(ctx, "%s", text);
  kelvraGC_saveLocal(ctx, message);
  const ObjectRef exception = kelvraClasses_newException(ctx, exceptionClass, message);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  if (exception == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc exception");
  kelvraExceptions_setPending(ctx, exception);
  return kelvraExceptions_setError(ctx, VM_ERR_EXCEPTION_PENDING, 0);
}

// The value is handed over before the class, so each format given here must have its integer
// conversion first and the class conversion after it. The error code is fixed to ERR_CLASS_FORMAT.
VmErrorCode failIndex(ThreadContext* ctx, ObjectRef cls, const char* format, int32_t value) {
  kelvraGC_saveLocal(ctx, cls);
  ObjectRef message = kelvraMisc_createJavaString(ctx, format, value, cls);
  kelvraGC_releaseLocal(ctx);
  return kelvraExceptions_setError(ctx, ERR_CLASS_FORMAT, message);
}

// Fills entries 1 to count - 1 of a pool from image data. The walk uses a raw pointer, and the
// reader is moved once at the end; a return on an illegal tag leaves the reader where it stood on
// entry.
VmErrorCode readImagePool(ThreadContext* ctx, ObjectRef reader, ObjectRef pool, int32_t count, bool namePool) {
  // Image data is trusted: the entries are decoded straight from the data.
  const uint8_t* start = kelvraRider_currentPointer(reader) - kelvraRider_position(reader);
  const uint8_t* p = kelvraRider_currentPointer(reader);
  // kelvraImage_unpackInt returns the number of bytes it used and delivers the value through its
  // last argument, so one call both decodes and advances.
  auto packed = [&p]() {
    int32_t v;
    p += kelvraImage_unpackInt(p, nullptr, &v);
    return v;
  };
  // Both fixed-size readers take the high byte first: the bytes 01 02 give 0x0102, which is 258.
  auto u2 = [&p]() {
    const uint32_t v = (uint32_t(p[0]) << 8) | p[1];
    p += 2;
    return v;
  };
  auto u4 = [&p]() {
    const uint32_t v = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    p += 4;
    return v;
  };
  // The tags are gathered a tag slot at a time: one store per slot instead of a read and a store
  // per entry.
  const int32_t entries = poolEntryCount(pool);
  int32_t tagSlot = -1;
  uint32_t tags = 0;
  // Keeps one slot's tags in a local and writes them back when an entry belongs to another slot.
  // New bits are ORed into what the slot already holds, so the bits of these entries have to be
  // clear beforehand. The slot still being gathered when the loop ends is not stored here.
  auto setTag = [&](int32_t i, int32_t tag) {
    const int32_t at = kelvraCPool_tagSlot(entries, i);
    if (at != tagSlot) {
      if (tagSlot >= 0) kelvraGC_SetArray32Mix(pool, tagSlot, int32_t(tags));
      tagSlot = at;
      tags = uint32_t(kelvraGC_GetArray32Mix(pool, tagSlot));
    }
    tags |= kelvraCPool_tagBits(i, tag);
  };
  for (int32_t i = 1; i < count; i++) {
    kelvraGC_pollSyncPoint(ctx);
    const int32_t tag = *p++;
    uint32_t value = 0;
    switch (tag) {
      case CP_UTF8:
        if (namePool) {
          // In a name pool a Utf8 entry is a three-byte number and carries no text: the bytes 01
          // 02 03 give 0x010203, which is 66051.
          value = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
          p += 3;
        } else {
          // The entry keeps the distance from the start of the reader's data to the length field,
          // not to the first character. It has to be taken before u2 moves the pointer. The text
          // stays in the image data and is stepped over.
          value = uint32_t(p - start);
          const uint32_t length = u2();
          p += length;
        }
        break;
      case CP_INTEGER: case CP_FLOAT: value = u4(); break;
      case CP_LONG: case CP_DOUBLE:
        // An eight-byte constant fills two entries, high half first, and the tag goes on the first
        // one alone. A long of 0x0000000100000002 at entry 5 stores 1 in entry 5 and 2 in entry 6,
        // and the loop goes on with entry 7. The continue is needed so that the common store below
        // does not tag the second half.
        kelvraGC_SetArray32Mix(pool, i, int32_t(u4()));
        setTag(i, tag);
        i++;
        value = u4();
        kelvraGC_SetArray32Mix(pool, i, int32_t(value));
        continue;
      case CP_CLASS: case CP_METHOD_TYPE: value = uint32_t(packed()); break;
      case CP_STRING: case CP_IMAGE_CLASS: value = u2(); break;
      // The two halves are read in separate statements because C++ does not fix the order in which
      // the operands of | are evaluated; in one expression the halves could be swapped.
      case CP_FIELDREF: case CP_METHODREF: case CP_INTERFACE_METHODREF: value = u2() << 16; value |= u2(); break;
      case CP_NAME_AND_TYPE: case CP_INVOKE_DYNAMIC:
        value = uint32_t(packed()) << 16;
        // The mask keeps a second value wider than 16 bits, or a negative one, from changing the
        // first value in the high half.
        value |= uint32_t(packed()) & 0xFFFF;
        break;
      case CP_METHOD_HANDLE: value = uint32_t(*p++) << 16; value |= uint32_t(packed()) & 0xFFFF; break;
      default:
        return fail(ctx, ERR_CLASS_FORMAT, "illegal tag in CPool");
    }
    kelvraGC_SetArray32Mix(pool, i, int32_t(value));
    setTag(i, tag);
  }
  // Writes back the last slot gathered; without it the tags of the final entries would be lost.
  // The slot is still -1 when the pool had no entries to read.
  if (tagSlot >= 0) kelvraGC_SetArray32Mix(pool, tagSlot, int32_t(tags));
  // Brings the reader level with the local pointer in one step, so the next read starts just past
  // the pool.
  kelvraRider_skip(reader, int32_t(p - kelvraRider_currentPointer(reader)));
  return VM_OK;
}

// Measures one field descriptor that starts at p and returns its byte count including array
// brackets, or 0 when it is malformed. "[[I" gives 3 and "Ljava/lang/String;" gives 18. Bytes
// after the descriptor are not looked at, so a caller that wants nothing behind it compares the
// result with the remaining length.
int32_t fieldDescriptorLength(VmRecord* vm, ObjectRef holder, int32_t index, int32_t p, int32_t length) {
  const int32_t start = p;
  int32_t dims = 0;
  while (p < length && kelvraUTF8_byteAt(vm, holder, index, p) == '[') {
    p++;
    dims++;
  }
  // The class-file format allows at most 255 array dimensions. The second test catches a
  // descriptor that ends after its brackets, such as "[[".
  if (dims > 255 || p >= length) return 0;
  switch (kelvraUTF8_byteAt(vm, holder, index, p)) {
    case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'Z':
      return p + 1 - start;
    case 'L': {
      const int32_t nameStart = ++p;
      while (p < length) {
        const int32_t c = kelvraUTF8_byteAt(vm, holder, index, p);
        if (c == ';') break;
        // A slash is refused at the start of the name or right after another slash, so "L/a;" and
        // "La//b;" fail here. A dot or a bracket inside the name fails as well.
        if (c == '.' || c == '[' || (c == '/' && (p == nameStart || kelvraUTF8_byteAt(vm, holder, index, p - 1) == '/'))) {
          return 0;
        }
        p++;
      }
      // Catches what the loop lets through: a missing semicolon, the empty name in "L;" and a name
      // that ends in a slash, as in "La/;".
      if (p >= length || p == nameStart || kelvraUTF8_byteAt(vm, holder, index, p - 1) == '/') return 0;
      return p + 1 - start;
    }
    default:
      return 0;
  }
}

// Walks the parameters one descriptor at a time up to the closing parenthesis and then requires
// one return type that uses up the rest. For "(IJ)V" the position goes from 1 to 2 to 3, finds the
// parenthesis, and the V at 4 is the last byte.
bool isValidMethodDescriptor(VmRecord* vm, ObjectRef holder, int32_t index) {
  const int32_t length = kelvraUTF8_length(vm, holder, index);
  // The shortest method descriptor is "()V", which has three bytes.
  if (length < 3 || kelvraUTF8_byteAt(vm, holder, index, 0) != '(') return false;
  int32_t p = 1;
  while (p < length && kelvraUTF8_byteAt(vm, holder, index, p) != ')') {
    const int32_t n = fieldDescriptorLength(vm, holder, index, p, length);
    if (n == 0) return false;
    p += n;
  }
  if (p >= length) return false;
  p++;
  if (p + 1 == length && kelvraUTF8_byteAt(vm, holder, index, p) == 'V') return true;
  // The return type must reach exactly to the end. "(I)VV" fails: two bytes are left, so the V
  // test does not apply, and V is no field descriptor, which makes the measured length 0.
  return p < length && fieldDescriptorLength(vm, holder, index, p, length) == length - p;
}

// Accepts the two forms a class entry may have: an array type written as a descriptor, such as
// "[I", or a plain name with slashes, such as "java/lang/Object". An empty name is refused.
VmErrorCode checkClassName(ThreadContext* ctx, ObjectRef cls, int32_t utf8Index) {
  VmRecord* vm = ctx->vm;
  const ObjectRef pool = getWord(cls, CLASS_CPOOL_DATA);
  const int32_t length = kelvraUTF8_length(vm, pool, utf8Index);
  bool ok = length > 0;
  if (ok && kelvraUTF8_byteAt(vm, pool, utf8Index, 0) == '[') {
    ok = fieldDescriptorLength(vm, pool, utf8Index, 0, length) == length;
  } else {
    for (int32_t p = 0; ok && p < length; p++) {
      const int32_t c = kelvraUTF8_byteAt(vm, pool, utf8Index, p);
      // Besides the forbidden characters, this refuses empty parts of the path: a slash at either
      // end or two in a row, as in "/a", "a/" and "a//b".
      ok = c != '.' && c != ';' && c != '[' && !(c == '/' && (p == 0 || p == length - 1 ||
                                                             kelvraUTF8_byteAt(vm, pool, utf8Index, p - 1) == '/'));
    }
  }
  return ok ? VM_OK : failIndex(ctx, cls, "bad class name at constant pool index %d in '%C'", utf8Index);
}

// An invokedynamic entry keeps its bootstrap method number in the high half. This check needs both
// the pool and the class attributes, because the bootstrap array is stored by
// kelvraClasses_readClassAttributes. A class without that array has a count of 0, so an
// invokedynamic entry in it fails.
VmErrorCode checkBootstrapReferences(ThreadContext* ctx, ObjectRef cls) {
  const ObjectRef pool = getWord(cls, CLASS_CPOOL_DATA);
  const ObjectRef bootstrap = getWord(cls, CLASS_BOOTSTRAP_METHODS);
  const int32_t count = bootstrap == 0 ? 0 : kelvraGC_arrayLength(bootstrap);
  const int32_t n = poolEntryCount(pool);
  for (int32_t i = 1; i < n; i++) {
    if (poolTag(pool, i) != CP_INVOKE_DYNAMIC) continue;
    // The cast to unsigned comes before the shift, so a number of 0x8000 or more does not turn
    // negative and slip below the count. An entry of 0x00020011 names method 2 and needs a table
    // of at least 3.
    if (int32_t(uint32_t(kelvraGC_GetArray32Mix(pool, i)) >> 16) >= count) {
      return failIndex(ctx, cls, "constant pool entry %d names a missing bootstrap method in '%C'", i);
    }
  }
  return VM_OK;
}

}  // namespace kelvraReading

namespace {

// Given to attributes whose contents are not read. It is not 0, because the reading loops take 0
// as the end of the attributes and would stop at the first unknown name.
constexpr uint32_t ATTRIBUTE_SKIP = 0x80000000u;
constexpr uint32_t ATTRIBUTE_STACK_MAP_TABLE = 0x40000000u;   // noted on the method, contents skipped
constexpr int32_t STAGING_EXCEPTIONS = 22;   // declared exceptions while a method is read
constexpr int32_t OP_JSR = 0xa8, OP_JSR_W = 0xc9, OP_INVOKEDYNAMIC = 0xba;
// The combined opcode lies above OP_LAST_STANDARD, so a class file cannot bring it in:
// classFileInstructionLength refuses it. It enters the code through the pairing pass at the end of
// prepareCode.
constexpr int32_t OP_ALOAD_0 = 0x2a, OP_GETFIELD = 0xb4, OP_ALOAD_0_GETFIELD = 0xd7;
constexpr int32_t OP_IF_ICMPEQ = 0x9f, OP_IF_ICMPLE = 0xa4, OP_GOTO = 0xa7;
constexpr int32_t OP_GETSTATIC = 0xb2, OP_INVOKEINTERFACE = 0xb9;
constexpr int32_t OP_LDC = 0x12, OP_LDC2_W = 0x14;
constexpr int32_t OP_LAST_STANDARD = 0xc9;
constexpr int32_t OP_RET = 0xa9, OP_TABLESWITCH = 0xaa, OP_LOOKUPSWITCH = 0xab, OP_IRETURN = 0xac;
constexpr int32_t OP_RETURN = 0xb1, OP_ATHROW = 0xbf, OP_WIDE = 0xc4, OP_GOTO_W = 0xc8;
constexpr int32_t MAX_METHODS = 4095;

// Maps a class-file attribute name to the bit that image data uses for the same attribute. Both
// sources then run through the same branches of the reading loops.
struct AttributeName {
  const char* name;
  uint32_t bits;
};
constexpr AttributeName kFieldAttributes[] = {
    {"ConstantValue", IMAGE_FIELD_CONSTANT_VALUE}, {"Signature", IMAGE_FIELD_SIGNATURE},
    {"RuntimeVisibleAnnotations", IMAGE_FIELD_RV_ANNOTATIONS},
    {"RuntimeVisibleTypeAnnotations", IMAGE_FIELD_RV_TYPE_ANNOTATIONS}, {"Deprecated", ATTRIBUTE_SKIP}};
constexpr AttributeName kMethodAttributes[] = {
    {"Code", IMAGE_METHOD_CODE}, {"Exceptions", IMAGE_METHOD_EXCEPTIONS}, {"Signature", IMAGE_METHOD_SIGNATURE},
    {"RuntimeVisibleAnnotations", IMAGE_METHOD_RV_ANNOTATIONS},
    {"RuntimeVisibleParameterAnnotations", IMAGE_METHOD_RV_PARAMETER_ANNOTATIONS},
    {"RuntimeVisibleTypeAnnotations", IMAGE_METHOD_RV_TYPE_ANNOTATIONS},
    {"AnnotationDefault", IMAGE_METHOD_ANNOTATION_DEFAULT}, {"Deprecated", ATTRIBUTE_SKIP},
    {"MethodParameters", IMAGE_METHOD_PARAMETERS}};
constexpr AttributeName kCodeAttributes[] = {
    {"LineNumberTable", IMAGE_CODE_LINE_NUMBERS}, {"LocalVariableTable", IMAGE_CODE_LOCAL_VARIABLES},
    {"LocalVariableTypeTable", IMAGE_CODE_LOCAL_VARIABLE_TYPES}, {"StackMapTable", ATTRIBUTE_STACK_MAP_TABLE}};
constexpr AttributeName kClassAttributes[] = {
    {"SourceFile", IMAGE_CLASS_SOURCE_FILE}, {"InnerClasses", IMAGE_CLASS_INNER_CLASSES},
    {"EnclosingMethod", IMAGE_CLASS_ENCLOSING_METHOD}, {"Signature", IMAGE_CLASS_SIGNATURE},
    {"RuntimeVisibleAnnotations", IMAGE_CLASS_RV_ANNOTATIONS},
    {"RuntimeVisibleTypeAnnotations", IMAGE_CLASS_RV_TYPE_ANNOTATIONS},
    {"BootstrapMethods", IMAGE_CLASS_BOOTSTRAP_METHODS}, {"Deprecated", ATTRIBUTE_SKIP}};

// Native pointers and other 64-bit values take two neighbouring words of a record, low half first.
// Both words have to be copied when such a value moves to another record.
inline uint64_t get64(ObjectRef o, int32_t n) { return uint64_t(getWord(o, n)) | (uint64_t(getWord(o, n + 1)) << 32); }
inline void set64(ObjectRef o, int32_t n, uint64_t v) {
  setWord(o, n, uint32_t(v));
  setWord(o, n + 1, uint32_t(v >> 32));
}
inline void setPointer(ObjectRef o, int32_t n, const void* p) { set64(o, n, reinterpret_cast<uint64_t>(p)); }

// One attribute of a member or class: the attribute's bits; for a class file also where its
// contents end. An image member yields its one set of bits in image order.
struct Attributes {
  ObjectRef reader;
  bool image;
  // The whole set is read once when the attributes begin. readCode looks into it again after its
  // loop, for the mark that says whether the image code must be walked.
  uint32_t imageBits = 0;
  const uint32_t* order = nullptr;
  int32_t orderLength = 0;
  int32_t next = 0;        // image: position in the order; class file: attributes left
  int32_t end = 0;         // class file: position just past the current attribute
  int32_t length = 0;      // class file: the current attribute's length
};

// Starts the walk for either source. Image data has one packed set of bits, and next then counts
// through the order array; a class file has an attribute count, and next counts down from it. The
// order array is not touched here, so readCode may set it after this call.
void beginAttributes(Attributes* a, ObjectRef reader, const uint32_t* order, int32_t orderLength) {
  a->reader = reader;
  a->image = kelvraRider_isRomReader(reader) != 0;
  a->order = order;
  a->orderLength = orderLength;
  a->next = 0;
  if (a->image) a->imageBits = uint32_t(kelvraRider_readIndex(reader));
  else a->next = int32_t(kelvraRider_readU2(reader));
}

// The next attribute's bits, or 0 when there are none. A class-file attribute name must be a Utf8.
template <size_t N>
VmErrorCode nextAttribute(ThreadContext* ctx, Attributes* a, ObjectRef cls, const AttributeName (&names)[N],
                          uint32_t* bits) {
  *bits = 0;
  // A failed reader looks like the end of the attributes: no error is returned and bits stays 0.
  // The calling loop stops, and whoever depends on complete data must ask kelvraRider_hasError
  // afterwards.
  if (kelvraRider_hasError(a->reader)) return VM_OK;
  if (a->image) {
    // The order array decides the sequence, since image data carries no names or lengths between
    // its attributes. With the order A, B, C and the bits A and C set, the calls yield A, then C,
    // then 0.
    while (a->next < a->orderLength) {
      const uint32_t bit = a->order[a->next++];
      if (a->imageBits & bit) {
        *bits = bit;
        return VM_OK;
      }
    }
    return VM_OK;
  }
  if (a->next == 0) return VM_OK;
  a->next--;
  const int32_t nameIndex = kelvraRider_readIndex(a->reader);
  a->length = int32_t(kelvraRider_readU4(a->reader));
  if (kelvraRider_hasError(a->reader)) return VM_OK;
  const ObjectRef pool = getWord(cls, CLASS_CPOOL_DATA);
  if (poolTag(pool, nameIndex) != CP_UTF8) {
    return failIndex(ctx, cls, "attribute name %d is not a Utf8 entry in '%C'", nameIndex);
  }
  // The length is an unsigned 32-bit field in the file, so a value from 0x80000000 up shows as
  // negative here. Refusing it now lets later code use the length as a signed number.
  if (a->length < 0) return failIndex(ctx, cls, "attribute length %d out of range in '%C'", a->length);
  // An attribute longer than what is left of the file ends past every position the reader can
  // reach (the reader then fails), without overflowing.
  const int64_t end = int64_t(kelvraRider_position(a->reader)) + a->length;
  a->end = end > INT32_MAX ? INT32_MAX : int32_t(end);
  *bits = ATTRIBUTE_SKIP;
  // A name that matches none of the table keeps ATTRIBUTE_SKIP, and endAttribute then steps over
  // its contents. This is how attributes unknown to the reader are passed by, as the class-file
  // format requires.
  for (const AttributeName& n : names) {
    kelvraGC_pollSyncPoint(ctx);
    if (kelvraUTF8_compareCString(ctx, pool, nameIndex, n.name) == 0) {
      *bits = n.bits;
      break;
    }
  }
  return VM_OK;
}

// After a class-file attribute was read: its contents must have been exactly its length.
VmErrorCode endAttribute(ThreadContext* ctx, Attributes* a, ObjectRef cls, uint32_t bits) {
  if (a->image || kelvraRider_hasError(a->reader)) return VM_OK;
  // Skipping assumes that nothing of the contents was read yet, because it moves by the full
  // length. A branch that changes bits to ATTRIBUTE_SKIP therefore has to do so before its first
  // read.
  if (bits == ATTRIBUTE_SKIP) {
    kelvraRider_skip(a->reader, a->length);
    return VM_OK;
  }
  // The position must match exactly, so contents that are too short and contents that are too long
  // both fail. A SourceFile attribute that claims 4 bytes fails here, because its index takes 2.
  if (kelvraRider_position(a->reader) != a->end) {
    return failIndex(ctx, cls, "attribute of length %d does not match its contents in '%C'", a->length);
  }
  return VM_OK;
}

bool tagIs(ObjectRef pool, int32_t index, int32_t tag) { return poolTag(pool, index) == tag; }

// A class-file index that must be 0 or name an entry of the tag.
VmErrorCode checkOptional(ThreadContext* ctx, ObjectRef reader, ObjectRef cls, int32_t index, int32_t tag,
                          const char* format) {
  // After a read failure the index is not a real value, so it is not judged; the failed reader
  // stops the loop by itself. Image indexes are taken as they come.
  if (kelvraRider_isRomReader(reader) || kelvraRider_hasError(reader) || index == 0) return VM_OK;
  if (tagIs(getWord(cls, CLASS_CPOOL_DATA), index, tag)) return VM_OK;
  return failIndex(ctx, cls, format, index);
}
VmErrorCode checkRequired(ThreadContext* ctx, ObjectRef reader, ObjectRef cls, int32_t index, int32_t tag,
                          const char* format) {
  // Differs from checkOptional in index 0: poolTag gives 0 for it, which matches no wanted tag, so
  // a missing index is an error here.
  if (kelvraRider_isRomReader(reader) || kelvraRider_hasError(reader)) return VM_OK;
  if (tagIs(getWord(cls, CLASS_CPOOL_DATA), index, tag)) return VM_OK;
  return failIndex(ctx, cls, format, index);
}

// Annotation bytes of an attribute into a new byte[] (image: a u4 length first).
VmErrorCode readBytes(ThreadContext* ctx, Attributes* a, ObjectRef* out) {
  *out = 0;
  // The result stays 0 when the length could not be read, and storeAnnotation takes that as
  // nothing to store.
  const int32_t length = a->image ? int32_t(kelvraRider_readU4(a->reader)) : a->length;
  if (kelvraRider_hasError(a->reader)) return VM_OK;
  // A negative length can come from image data alone at this point, because nextAttribute has
  // already refused one in a class file.
  if (length < 0) {
    kelvraRider_skip(a->reader, length);
    return VM_OK;
  }
  ObjectRef bytes = kelvraGC_allocArray8(ctx, length);
  if (bytes == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc annotation");
  for (int32_t i = 0; i < length && !kelvraRider_hasError(a->reader); i++) {
    kelvraGC_SetArray8(bytes, i, kelvraRider_readU1(a->reader));
  }
  *out = bytes;
  return VM_OK;
}

// The extra object is made when the first annotation of the class is stored, so classes without
// annotations do not pay for it. It is hung on the class at once, and later calls find it there.
VmErrorCode classExtra(ThreadContext* ctx, ObjectRef cls, ObjectRef* extra) {
  *extra = getWord(cls, CLASS_EXTRA);
  if (*extra != 0) return VM_OK;
  *extra = kelvraGC_allocObject(ctx, EXTRA_BITMAP, EXTRA_WORDS);
  if (*extra == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc classextra");
  kelvraGC_setObjectRefWord(ctx, cls, CLASS_EXTRA, *extra);
  return VM_OK;
}

// Stores annotation bytes into the class-extra object: word `word` itself (tableLength 0), or
// element `element` of the reference array in that word, made with tableLength slots.
VmErrorCode storeAnnotation(ThreadContext* ctx, ObjectRef cls, ObjectRef bytes, int32_t word,
                            int32_t tableLength, int32_t element) {
  if (bytes == 0) return VM_OK;
  // The new byte array is not yet referenced by an object, and both classExtra and the table
  // allocation below can allocate. Saving it keeps it alive until it is stored.
  kelvraGC_saveLocal(ctx, bytes);
  ObjectRef extra;
  VmErrorCode error = classExtra(ctx, cls, &extra);
  if (error == VM_OK && tableLength == 0) kelvraGC_setObjectRefWord(ctx, extra, word, bytes);
  if (error == VM_OK && tableLength > 0) {
    // The table is shared by all fields or all methods of the class. The first annotated member
    // creates it with slots for the others too, so each caller must pass the same table length for
    // a given word.
    ObjectRef table = getWord(extra, word);
    if (table == 0) {
      kelvraGC_saveLocal(ctx, extra);
      table = kelvraGC_allocRefArray(ctx, tableLength);
      kelvraGC_releaseLocal(ctx);
      if (table == 0) error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc annotation table");
      else kelvraGC_setObjectRefWord(ctx, extra, word, table);
    }
    if (error == VM_OK) kelvraGC_SetRefArray(ctx, table, element, bytes);
  }
  kelvraGC_releaseLocal(ctx);
  return error;
}

// Word position (0-7) in its block of instance word n, following the object word addressing.
int32_t wordPosition(int32_t n) {
  // Words 0 to 6 lie at their own number. Above that the numbers fall into stages, stage k running
  // from 6 * 2^(k-1) + 1 to 6 * 2^k: words 7 to 12, 13 to 24, 25 to 48 and so on.
  if (n < 7) return n;
  int32_t k = 1;
  while (int64_t(n) > 6 * (int64_t(1) << k)) k++;
  const int64_t half = int64_t(1) << (k - 1);
  const int64_t r = n - 6 * half - 1;
  // Here r counts from the start of the stage, and this branch covers the tail of the first two
  // stages. Word 7 has k = 1 and r = 0, giving position 2, and word 12 gives 7. Word 21 has k = 2
  // and r = 8, giving position 4.
  if ((int64_t(1) << k) <= 7 && r >= 8 * half - 8) return int32_t(((r & 7) + (int64_t(1) << k)) & 7);
  // Full blocks run through positions 0 to 7 in order. Word 14 has half = 2 and r = 1: 15 - 1 is
  // 14, 14 ^ 7 is 9, and the low three bits give position 1.
  return int32_t(((8 * half - 1 - r) ^ 7) & 7);
}

// State of the instance layout while fields are placed: w is the next unused word, and f, h and b
// are the byte offsets of a free word, halfword and byte left over below it. An offset of -1 means
// that there is no such gap.
struct Layout {
  int32_t w, f, h, b;
};

// Gives the byte offset of one field and updates the gaps, taking the smallest gap that fits
// before a new word. From w = 3 without gaps, the types B, S, I, Z get the offsets 12, 14, 16 and
// 13: the first byte opens word 3, and the short and the boolean fill its rest.
int32_t placeField(Layout* l, int32_t c) {
  int32_t offset;
  switch (c) {
    case 'B': case 'Z':
      // Taking a byte out of a larger gap leaves the remainder as smaller gaps: out of a halfword
      // one byte, out of a word one byte and one halfword.
      if (l->b >= 0) { offset = l->b; l->b = -1; }
      else if (l->h >= 0) { offset = l->h; l->b = l->h + 1; l->h = -1; }
      else if (l->f >= 0) { offset = l->f; l->b = l->f + 1; l->h = l->f + 2; l->f = -1; }
      else { offset = 4 * l->w; l->b = offset + 1; l->h = offset + 2; l->w++; }
      return offset;
    case 'C': case 'S':
      if (l->h >= 0) { offset = l->h; l->h = -1; }
      else if (l->f >= 0) { offset = l->f; l->h = l->f + 2; l->f = -1; }
      else { offset = 4 * l->w; l->h = offset + 2; l->w++; }
      return offset;
    case 'F': case 'I': case 'L': case '[':
      if (l->f >= 0) { offset = l->f; l->f = -1; }
      else { offset = 4 * l->w; l->w++; }
      return offset;
    case 'J': case 'D': {
      // A long or double needs two words that sit side by side in one block, the first at an even
      // position. From w = 3, word 3 is passed over and becomes the free word at offset 12, and
      // the field gets offset 16. From w = 6, word 7 starts in the next block, so the field goes
      // to words 7 and 8, offset 28. The position in the block counts, not the offset.
      int32_t n = l->w;
      while (!((wordPosition(n) & 1) == 0 && wordPosition(n + 1) == wordPosition(n) + 1)) {
        l->f = 4 * n;
        n++;
      }
      l->w = n + 2;
      return 4 * n;
    }
    default:
      // Member descriptors are checked by readMemberName before a field gets this far, so a class
      // file cannot bring another letter here.
      kelvra_haltUnhandledCase();
  }
}

// The first character of a member's descriptor.
int32_t descriptorFirst(ThreadContext* ctx, ObjectRef member) {
  ObjectRef nh, dh;
  int32_t ni, di;
  kelvraClasses_getMemberNameAndType(ctx, member, &nh, &ni, &dh, &di);
  return kelvraUTF8_byteAt(ctx->vm, dh, di, 0);
}

// Name and descriptor of a class-file member, checked: both Utf8, the descriptor well-formed.
VmErrorCode readMemberName(ThreadContext* ctx, ObjectRef reader, ObjectRef cls, ObjectRef scratch, bool method) {
  if (kelvraRider_isRomReader(reader)) {
    // An image member keeps a pointer to its name and type in the image instead of two indexes.
    // Field records are filled through this function too, so METHOD_NAME_AND_TYPE and
    // FIELD_NAME_AND_TYPE have to be the same word.
    setPointer(scratch, METHOD_NAME_AND_TYPE, kelvraRider_currentPointer(reader));
    kelvraRider_skip(reader, 2);
    return VM_OK;
  }
  const int32_t name = int32_t(kelvraRider_readU2(reader));
  const int32_t descriptor = int32_t(kelvraRider_readU2(reader));
  if (kelvraRider_hasError(reader)) return VM_OK;
  const ObjectRef pool = getWord(cls, CLASS_CPOOL_DATA);
  if (!tagIs(pool, name, CP_UTF8) || kelvraUTF8_length(ctx->vm, pool, name) == 0) {
    return failIndex(ctx, cls, "bad member name index %d in '%C'", name);
  }
  bool ok = tagIs(pool, descriptor, CP_UTF8);
  if (ok && method) {
    ok = isValidMethodDescriptor(ctx->vm, pool, descriptor);
  } else if (ok) {
    const int32_t length = kelvraUTF8_length(ctx->vm, pool, descriptor);
    // The descriptor must be one field type and nothing more: "I" passes, "II" measures 1 of 2
    // bytes and fails.
    ok = length > 0 && fieldDescriptorLength(ctx->vm, pool, descriptor, 0, length) == length;
  }
  if (!ok) return failIndex(ctx, cls, "bad descriptor at constant pool index %d in '%C'", descriptor);
  // The name goes into the high half and the descriptor into the low half, so name 7 with
  // descriptor 9 is stored as 0x00070009. The second word, which an image pointer would use, is
  // cleared.
  setWord(scratch, METHOD_NAME_AND_TYPE, (uint32_t(name) << 16) | uint32_t(descriptor));
  setWord(scratch, METHOD_NAME_AND_TYPE + 1, 0);
  return VM_OK;
}

// The constant a ConstantValue may name for a field whose descriptor starts with c.
int32_t constantTagFor(int32_t c) {
  // The default covers the types B, C, I, S and Z, which the class-file format all stores as an
  // Integer constant. An array type has no constant form, and its -1 makes the caller refuse the
  // attribute.
  switch (c) {
    case 'J': return CP_LONG;
    case 'F': return CP_FLOAT;
    case 'D': return CP_DOUBLE;
    case 'L': return CP_STRING;
    case '[': return -1;
    default: return CP_INTEGER;
  }
}

}  // namespace

// ---- fields -------------------------------------------------------------------------------------

VmErrorCode kelvraClasses_readFields(ThreadContext* ctx, ObjectRef reader, ObjectRef cls) {
  // Each field is first read into a scratch record with room for everything. The right size and
  // bitmap of the final record depend on the attributes, which come after the name, so the final
  // record is made when they are known.
  const bool image = kelvraRider_isRomReader(reader) != 0;
  ObjectRef superclass = 0;
  if (getWord(cls, CLASS_SUPER) != 0) {
    // The instance layout continues where the superclass stops, so the superclass has to be found,
    // and its layout word be complete, before the first field is placed.
    const VmErrorCode error = kelvraClasses_getSuperclass(ctx, cls, &superclass);
    if (error != VM_OK) return error;
  }
  // Without a superclass the fields start at word 3, byte offset 12, with no gaps to fill.
  Layout l{3, -1, -1, -1};
  if (superclass != 0) {
    const uint32_t layout = getWord(superclass, CLASS_LAYOUT);
    // The layout word of the superclass gives the next free word and the free byte and halfword it
    // left. The halfword offset is stored halved, so 7 stands for offset 14. A 0 means no gap,
    // since offset 0 is not one that a field can get.
    l.w = int32_t(layout & CLASS_LAYOUT_WORDS_MASK);
    const int32_t b = int32_t((layout >> CLASS_LAYOUT_FREE_BYTE_SHIFT) & 0xF);
    const int32_t h = int32_t((layout >> CLASS_LAYOUT_FREE_HALF_SHIFT) & 0x7);
    l.b = b == 0 ? -1 : b;
    l.h = h == 0 ? -1 : 2 * h;
  }
  // The mask holds a class-file count to its 16 bits, while -1 leaves the image count as it was
  // read.
  const int32_t count = kelvraRider_readIndex(reader) & (image ? -1 : 0xFFFF);
  setWord(cls, CLASS_FIELDS, 0);
  VmErrorCode error = VM_OK;
  ObjectRef previous = 0;
  kelvraGC_saveLocal(ctx, reader);
  kelvraGC_saveLocal(ctx, cls);
  for (int32_t f = 0; f < count && error == VM_OK && !kelvraRider_hasError(reader); f++) {
    kelvraGC_pollSyncPoint(ctx);
    ObjectRef scratch = kelvraGC_allocObject(ctx, FIELD_BITMAP, FIELD_WORDS_WITH_SIGNATURE);
    if (scratch == 0) {
      error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc field");
      break;
    }
    // The scratch record is saved once per field and released at the end of the same pass. The
    // loop body must not leave between the two, or the locals would no longer match their
    // releases.
    kelvraGC_saveLocal(ctx, scratch);
    uint32_t access = uint32_t(kelvraRider_readIndex(reader));
    error = readMemberName(ctx, reader, cls, scratch, false);
    kelvraGC_setObjectRefWord(ctx, scratch, FIELD_DECLARING_CLASS, cls);
    setWord(scratch, FIELD_FLAGS, image ? MEMBER_IN_IMAGE : 0);   // where the name is, for the descriptor
    if (error == VM_OK && !kelvraRider_hasError(reader)) {
      const int32_t c = descriptorFirst(ctx, scratch);
      const bool isStatic = (access & 0x0008) != 0;
      // The real flags replace the provisional word after the descriptor was read. The type code
      // derived from its first letter goes into the high bits, where the reference map loop below
      // picks it up.
      setWord(scratch, FIELD_FLAGS, (access & FIELD_ACC_KEPT) | (image ? MEMBER_IN_IMAGE : 0) |
                                        (uint32_t(kelvraClasses_typeCode(c)) << FIELD_TYPE_SHIFT));
      Attributes a;
      beginAttributes(&a, reader, kImageFieldAttributeOrder, 4);
      uint32_t bits;
      while (error == VM_OK && (error = nextAttribute(ctx, &a, cls, kFieldAttributes, &bits)) == VM_OK && bits != 0) {
        if (bits == IMAGE_FIELD_CONSTANT_VALUE) {
          const int32_t index = kelvraRider_readIndex(reader);
          const int32_t tag = constantTagFor(c);
          // On a field that is not static the index is read but neither checked nor stored.
          // Reading it is still needed, because endAttribute compares the position with the
          // attribute's length.
          if (!image && !kelvraRider_hasError(reader) && isStatic &&
              (tag < 0 || !tagIs(getWord(cls, CLASS_CPOOL_DATA), index, tag))) {
            error = failIndex(ctx, cls, "bad ConstantValue index %d in '%C'", index);
          }
          if (isStatic) setWord(scratch, FIELD_OFFSET_OR_VALUE, uint32_t(index));
        } else if (bits == IMAGE_FIELD_SIGNATURE) {
          const int32_t index = kelvraRider_readIndex(reader);
          error = checkRequired(ctx, reader, cls, index, CP_UTF8, "bad Signature index %d in '%C'");
          setWord(scratch, FIELD_SIGNATURE_INDEX, uint32_t(index));
        } else if (bits == IMAGE_FIELD_RV_ANNOTATIONS || bits == IMAGE_FIELD_RV_TYPE_ANNOTATIONS) {
          ObjectRef bytes;
          error = readBytes(ctx, &a, &bytes);
          if (error == VM_OK) {
            // Each field owns EXTRA_FIELD_ENTRIES neighbouring slots in the table, the first for
            // annotations and the second for type annotations. The field's number in the class
            // finds them again.
            error = storeAnnotation(ctx, cls, bytes, EXTRA_FIELD_TABLE, EXTRA_FIELD_ENTRIES * count,
                                    EXTRA_FIELD_ENTRIES * f + (bits == IMAGE_FIELD_RV_ANNOTATIONS ? 0 : 1));
          }
        }
        if (error == VM_OK) error = endAttribute(ctx, &a, cls, bits);
      }
      if (error == VM_OK && !kelvraRider_hasError(reader)) {
        const bool signature = getWord(scratch, FIELD_SIGNATURE_INDEX) != 0;
        const bool staticReference = isStatic && kelvraClasses_typeCode(c) == TYPE_ID_REFERENCE;
        // A signature index adds a word to the record, so fields without one get the shorter size.
        // Static fields of a reference type have a bitmap of their own.
        ObjectRef field = kelvraGC_allocObject(ctx, staticReference ? FIELD_STATIC_REFERENCE_BITMAP : FIELD_BITMAP,
                                               signature ? FIELD_WORDS_WITH_SIGNATURE : FIELD_WORDS);
        if (field == 0) {
          error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc field");
        } else {
          // Plain words are copied directly. The declaring class and the chain link are references
          // and go through kelvraGC_setObjectRefWord instead.
          for (int32_t w : std::initializer_list<int32_t>{FIELD_FLAGS, FIELD_NAME_AND_TYPE, FIELD_NAME_AND_TYPE + 1, FIELD_OFFSET_OR_VALUE}) {
            setWord(field, w, getWord(scratch, w));
          }
          if (signature) setWord(field, FIELD_SIGNATURE_INDEX, getWord(scratch, FIELD_SIGNATURE_INDEX));
          kelvraGC_setObjectRefWord(ctx, field, FIELD_DECLARING_CLASS, cls);
          // Records are appended at the tail, so the chain has the order in which the fields were
          // declared.
          if (previous == 0) kelvraGC_setObjectRefWord(ctx, cls, CLASS_FIELDS, field);
          else kelvraGC_setObjectRefWord(ctx, previous, FIELD_NEXT, field);
          previous = field;   // reachable through the class's field chain
          // Offsets are handed out in declaration order to instance fields alone. The word is
          // shared: in a static field it holds the ConstantValue index copied from the scratch
          // record, or 0.
          if (!isStatic) setWord(field, FIELD_OFFSET_OR_VALUE, uint32_t(placeField(&l, c)));
        }
      }
    }
    kelvraGC_releaseLocal(ctx);
  }
  // The word count shares one word with the gap fields, so it must fit its mask before it is
  // packed; a larger count would change the bits next to it.
  if (error == VM_OK && l.w > int32_t(CLASS_LAYOUT_WORDS_MASK)) {
    error = failIndex(ctx, cls, "instances of %d words are too large in '%C'", l.w);
  }
  if (error == VM_OK) {
    // Everything below the version bits is rebuilt, while the version part of the word stays as it
    // was.
    uint32_t layout = getWord(cls, CLASS_LAYOUT) & ~((1u << CLASS_LAYOUT_VERSION_SHIFT) - 1);
    layout |= uint32_t(l.w);
    // The gap fields have four and three bits, so gaps beyond offset 15 are not passed on to
    // subclasses. A halfword at 14 is stored as 7 and read back as 14; one at 18 is dropped.
    if (l.b >= 0 && l.b <= 15) layout |= uint32_t(l.b) << CLASS_LAYOUT_FREE_BYTE_SHIFT;
    if (l.h >= 0 && l.h <= 15) layout |= uint32_t(l.h / 2) << CLASS_LAYOUT_FREE_HALF_SHIFT;
    setWord(cls, CLASS_LAYOUT, layout);
    // Reference map of the instances: this class's and every superclass's reference fields.
    ObjectRef bits = 0;
    // Bit n stands for word n of an instance. The start value sets bit 1, because word 1 holds a
    // reference in every instance; the bit set for larger instances gets the same bit.
    uint32_t map = 2;
    // One 32-bit word covers the instance words 0 to 31. A larger instance needs a bit set object,
    // and CLASS_REFS then refers to that object instead of holding the map.
    if (l.w > 32) {
      bits = kelvraGC_allocBitSet(ctx, l.w);
      if (bits == 0) error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "DefineObject");
      else kelvraGC_setBit(bits, 1);
    }
    if (bits != 0) kelvraGC_setObjectRefWord(ctx, cls, CLASS_REFS, bits);
    // The map is built afresh from the field chains of the class and its superclasses, so
    // inherited reference fields are found at the offsets they were given earlier. The walk ends
    // at the class without a superclass.
    for (ObjectRef c = cls; error == VM_OK && c != 0;) {
      for (ObjectRef field = getWord(c, CLASS_FIELDS); field != 0; field = getWord(field, FIELD_NEXT)) {
        const uint32_t flags = getWord(field, FIELD_FLAGS);
        if ((flags & 0x0008) != 0 || int32_t(flags >> FIELD_TYPE_SHIFT) != TYPE_ID_REFERENCE) continue;
        // Reference fields take whole words, so the offset divides evenly: offset 16 is word 4 and
        // sets bit 0x10.
        const int32_t word = int32_t(getWord(field, FIELD_OFFSET_OR_VALUE) / 4);
        if (bits != 0) kelvraGC_setBit(bits, word);
        else map |= 1u << word;
      }
      if (getWord(c, CLASS_SUPER) == 0) break;
      ObjectRef next = 0;
      error = kelvraClasses_getSuperclass(ctx, c, &next);
      c = next;
    }
    if (error == VM_OK && bits == 0) setWord(cls, CLASS_REFS, map);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  return error;
}

// ---- methods ------------------------------------------------------------------------------------

namespace {

// Length of the class-file instruction at pc of the code array, or 0 when it is no instruction or
// extends past the end of the code.
int32_t classFileInstructionLength(ObjectRef code, int32_t length, int32_t pc) {
  auto byteAt = [code](int32_t i) { return int32_t(kelvraGC_GetArray8(code, i) & 0xFF); };
  auto u4At = [&](int32_t i) {
    return int32_t((uint32_t(byteAt(i)) << 24) | (uint32_t(byteAt(i + 1)) << 16) | (uint32_t(byteAt(i + 2)) << 8) |
                   uint32_t(byteAt(i + 3)));
  };
  const int32_t op = byteAt(pc);
  // Opcodes above the last standard one are refused, among them the forms that the interpreter
  // writes itself.
  if (op > OP_LAST_STANDARD) return 0;
  // The table of fixed lengths gives a negative number for an opcode that is no instruction and 0
  // for the ones whose length depends on their operands: the two switches and wide.
  int64_t n = kelvraImage_fixedInstructionLength(uint8_t(op));
  // Switch operands start at the next multiple of four after the opcode, which is aligned + 4. For
  // pc = 5, aligned is 4: the default offset lies at 8, the low bound or pair count at 12 and the
  // high bound at 16.
  const int32_t aligned = pc - (pc & 3);
  if (n < 0) return 0;
  if (n == 0) {
    if (op == 0xaa) {
      if (int64_t(aligned) + 16 > length) return 0;
      const int32_t low = u4At(aligned + 8), high = u4At(aligned + 12);
      if (high < low) return 0;
      // Counts from pc to the end of the jump table. With pc = 5, low 0 and high 2 this is 20 - 1
      // + 8 = 27, so the instruction ends at 32: three offsets from 20 on. The 64-bit arithmetic
      // matters because high - low can exceed 32 bits.
      n = 20 - (pc & 3) + 4 * (int64_t(high) - low);
    } else if (op == 0xab) {
      if (int64_t(aligned) + 12 > length) return 0;
      const int32_t pairs = u4At(aligned + 8);
      if (pairs < 0) return 0;
      // Each pair takes eight bytes. With pc = 5 and 2 pairs, 12 - 1 + 16 = 27, and the
      // instruction ends at 32.
      n = 12 - (pc & 3) + 8 * int64_t(pairs);
    } else {   // wide
      if (pc + 1 >= length) return 0;
      const int32_t next = byteAt(pc + 1);
      // A widened iinc has a two-byte index and a two-byte constant, six bytes in all. Widened
      // loads, stores and ret take four. Another opcode after wide is no instruction.
      if (next == 0x84) n = 6;
      else if ((next >= 0x15 && next <= 0x19) || (next >= 0x36 && next <= 0x3a) || next == 0xa9) n = 4;
      else return 0;
    }
  }
  // Compared in 64 bits, since a switch can claim a length far beyond the code and the sum would
  // overflow.
  if (int64_t(pc) + n > length) return 0;
  return int32_t(n);
}

// Whether class-file code never goes on to the instruction after the one at pc (a return, athrow,
// goto, switch or ret).
bool endsFlow(ObjectRef code, int32_t pc, int32_t op) {
  // Of the widened instructions only ret leaves the straight path. The byte after wide can be read
  // because the instruction's length was checked before this call.
  if (op == OP_WIDE) return (kelvraGC_GetArray8(code, pc + 1) & 0xFF) == uint32_t(OP_RET);
  return op == OP_GOTO || op == OP_GOTO_W || op == OP_RET || op == OP_TABLESWITCH || op == OP_LOOKUPSWITCH ||
         (op >= OP_IRETURN && op <= OP_RETURN) || op == OP_ATHROW;
}

// Counts jsr, jsr_w and invokedynamic; for class files checks that every instruction lies in the
// code and marks code whose last instruction passes control on past the end.
// An image method's code is read in place (imageCode), a class file's from its byte[].
VmErrorCode prepareCode(ThreadContext* ctx, ObjectRef cls, ObjectRef m, const uint8_t* imageCode, int32_t length) {
  const bool classFile = imageCode == nullptr;
  ObjectRef code = classFile ? ObjectRef(getWord(m, METHOD_CODE_ARRAY)) : 0;
  int32_t count = 0;
  bool rewritten = false;
  // Class-file code with an instruction that cannot run is left as read: the verifier reports it
  // when the class is linked.
  auto markBad = [m]() {
    setWord(m, METHOD_FLAGS, getWord(m, METHOD_FLAGS) | METHOD_BAD_CODE);
    return VM_OK;
  };
  for (int32_t pc = 0; pc < length;) {
    // The two forms need different measures: class-file bytes are checked against the end of the
    // array, while image code is measured straight from the image data.
    const int32_t n = classFile ? classFileInstructionLength(code, length, pc)
                                : kelvraClasses_codeInstructionLength(imageCode, pc);
    if (n <= 0) return classFile ? markBad() : failIndex(ctx, cls, "illegal instruction at pc %d in '%C'", pc);
    const int32_t op = classFile ? int32_t(kelvraGC_GetArray8(code, pc) & 0xFF) : int32_t(imageCode[pc]);
    if (classFile && (op == OP_JSR || op == OP_JSR_W)) {
      uint32_t offset = 0;
      for (int32_t i = 1; i < (op == OP_JSR ? 3 : 5); i++) offset = (offset << 8) | (kelvraGC_GetArray8(code, pc + i) & 0xFF);
      // The 16-bit form is sign-extended through int16_t. The operand FF FD is -3, so a jsr at pc
      // 10 goes to 7. Checking the target here means that class-file targets are known to lie in
      // the code before the numbering pass below starts to rewrite.
      const int64_t target = int64_t(pc) + (op == OP_JSR ? int32_t(int16_t(offset)) : int32_t(offset));
      if (target < 0 || target >= length) return markBad();
    }
    if (op == OP_JSR || op == OP_JSR_W || op == OP_INVOKEDYNAMIC) count++;
    // The last instruction ends exactly at the code's end. If it can go on, the method is marked
    // but still accepted here.
    if (classFile && pc + n == length && !endsFlow(code, pc, op)) {
      setWord(m, METHOD_FLAGS, getWord(m, METHOD_FLAGS) | METHOD_MAY_FALL_OFF);
    }
    rewritten |= op == OP_JSR || op == OP_JSR_W || op == OP_INVOKEDYNAMIC || (op >= OP_LDC && op <= OP_LDC2_W) ||
                 (op >= OP_GETSTATIC && op <= OP_INVOKEINTERFACE) || (op >= OP_IF_ICMPEQ && op <= OP_IF_ICMPLE) ||
                 op == OP_GOTO;
    pc += n;
  }
  // Class-file code that this reader or the interpreter rewrites in place (jsr and call-site
  // operands, the aload_0-getfield pair, the quick forms of constant loads, field accesses and
  // invokes, the loops that a goto closes)
  // keeps a copy as read, for those who read the code back.
  if (classFile && rewritten) {
    // The copy has to be taken before the two passes below, which write into the code array.
    ObjectRef original = kelvraGC_allocArray8(ctx, length);
    if (original == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc code copy");
    code = getWord(m, METHOD_CODE_ARRAY);
    kelvraGC_copyArray8(ctx, code, 0, original, 0, length);
    kelvraGC_setObjectRefWord(ctx, m, METHOD_ORIGINAL_CODE, original);
  }
  if (count > 0) {
    // One slot for each jsr, jsr_w and invokedynamic counted above. Jumps get their record in the
    // pass below, while the slots of call sites stay null in this function.
    ObjectRef slots = kelvraGC_allocRefArray(ctx, count);
    if (slots == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc PCs for JSRs");
    kelvraGC_setObjectRefWord(ctx, m, METHOD_SLOTS, slots);
    if (!classFile) {
      // Image code is read in place and cannot take the slot numbers, so a method that needs them
      // gets its own copy of the code in an array first.
      if (kelvraClassReader_copyMethodCodeFromROM2RAM(ctx, m, length) != 0) {
        return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc PCs for JSRs");
      }
      // An empty exception table keeps word 13: the class's shared empty array.
      code = getWord(m, METHOD_CODE_ARRAY);
    }
    // This pass meets the same instructions in the same order as the counting pass, so i stays
    // below the number of slots.
    int32_t i = 0;
    for (int32_t pc = 0; pc < length;) {
      const int32_t n = kelvraClasses_instructionLength(ctx, m, pc);
      const int32_t op = int32_t(kelvraGC_GetArray8(code, pc) & 0xFF);
      if (op == OP_JSR || op == OP_JSR_W) {
        const int32_t offset = op == OP_JSR ? int32_t(int16_t(kelvraClasses_codeU2(ctx, m, pc + 1)))
                                            : kelvraClasses_codeU4(ctx, m, pc + 1);
        const int64_t target = int64_t(pc) + offset;
        if (target < 0 || target >= length) return failIndex(ctx, cls, "jsr target out of the code at pc %d in '%C'", pc);
        ObjectRef record = kelvraGC_allocObject(ctx, JSR_BITMAP, JSR_WORDS);
        if (record == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc PCs for JSRs");
        // The branch offset and both addresses move into the record because the operand bytes are
        // about to be replaced by the slot number.
        setWord(record, JSR_BRANCH_OFFSET, uint32_t(offset));
        setWord(record, JSR_TARGET_PC, uint32_t(target));
        setWord(record, JSR_RETURN_PC, uint32_t(pc + n));
        kelvraGC_SetRefArray(ctx, getWord(m, METHOD_SLOTS), i, record);
        // The slot number is written high byte first over the first two operand bytes: slot 258
        // becomes 01 02. In a jsr_w the other two operand bytes keep their old contents.
        kelvraGC_SetArray8(code, pc + 1, uint32_t(i >> 8));
        kelvraGC_SetArray8(code, pc + 2, uint32_t(i & 0xFF));
        i++;
      } else if (op == OP_INVOKEDYNAMIC) {
        // An invokedynamic keeps its pool index in operand bytes 1 and 2. The slot number goes
        // into bytes 3 and 4, which the class-file format reserves as zero.
        kelvraGC_SetArray8(code, pc + 3, uint32_t(i >> 8));
        kelvraGC_SetArray8(code, pc + 4, uint32_t(i & 0xFF));
        i++;
      }
      pc += n;
    }
  }
  if (classFile) {
    for (int32_t pc = 0; pc < length;) {
      const int32_t n = kelvraClasses_instructionLength(ctx, m, pc);
      if (n == 1 && (kelvraGC_GetArray8(code, pc) & 0xFF) == uint32_t(OP_ALOAD_0) && pc + 1 < length &&
          (kelvraGC_GetArray8(code, pc + 1) & 0xFF) == uint32_t(OP_GETFIELD)) {
        // Replaces the first opcode of the pair alone. The getfield behind it stays intact, so a
        // branch that goes straight to it still finds a whole instruction. The step of 4 covers
        // the one-byte load and the three-byte getfield.
        kelvraGC_SetArray8(code, pc, OP_ALOAD_0_GETFIELD);
        pc += 4;
        continue;
      }
      pc += n;
    }
  }
  return VM_OK;
}

// A reference word of a record just allocated, whose words are all zero: a null needs no store.
inline void setFreshRef(ThreadContext* ctx, ObjectRef record, int32_t n, uint32_t value) {
  if (value != 0) kelvraGC_setObjectRefWord(ctx, record, n, value);
}

// Steps over n packed integers of image data (which the builder vouches for) without a call per value.
void skipImageValues(ObjectRef reader, int32_t n) {
  if (n <= 0) return;
  const uint8_t* start = kelvraRider_currentPointer(reader);
  if (start == nullptr) return;
  const uint8_t* p = start;
  int32_t value;
  for (int32_t i = 0; i < n; i++) p += kelvraImage_unpackInt(p, nullptr, &value);
  kelvraRider_skip(reader, int32_t(p - start));
}

// The Code attribute into the scratch method record.
VmErrorCode readCode(ThreadContext* ctx, ObjectRef reader, ObjectRef cls, ObjectRef m, ObjectRef empty,
                     Attributes* outer) {
  const bool image = kelvraRider_isRomReader(reader) != 0;
  const ObjectRef pool = getWord(cls, CLASS_CPOOL_DATA);
  int32_t length;
  const uint8_t* imageCode = nullptr;
  if (image) {
    // The values of an image method stay in the image data. The stored pointer is taken before the
    // count is read, so it points at the code length, while imageCode points at the first
    // instruction.
    kelvraRider_readIndex(reader);   // max_locals, also in the image data
    setPointer(m, METHOD_CODE_POINTER, kelvraRider_currentPointer(reader));
    length = kelvraRider_readCount(reader);
    imageCode = kelvraRider_currentPointer(reader);
    kelvraRider_skip(reader, length);
    // Each exception table entry has four packed values. They are stepped over, and the record
    // gets the shared empty array.
    skipImageValues(reader, 4 * kelvraRider_readIndex(reader));
    kelvraGC_setObjectRefWord(ctx, m, METHOD_EXCEPTION_TABLE, empty);
  } else {
    const uint32_t maxStack = kelvraRider_readU2(reader);
    const uint32_t maxLocals = kelvraRider_readU2(reader);
    // Two pairs share words here: max_stack lies above the signature index, and the argument words
    // lie above max_locals. Each store keeps the other half, because the Signature attribute may
    // come before or after Code. A max_stack of 3 with signature index 12 gives 0x0003000C.
    setWord(m, METHOD_STACK_AND_SIGNATURE, (maxStack << 16) | (getWord(m, METHOD_STACK_AND_SIGNATURE) & 0xFFFF));
    setWord(m, METHOD_ARGS_AND_LOCALS, (getWord(m, METHOD_ARGS_AND_LOCALS) & 0xFFFF0000u) | maxLocals);
    length = int32_t(kelvraRider_readU4(reader));
    if (kelvraRider_hasError(reader)) return VM_OK;
    // The format limits code to 65535 bytes. The comparison with the enclosing attribute's length
    // stops a false length before an array of that size is allocated.
    if (length <= 0 || length > 65535 || length > outer->length) {
      return failIndex(ctx, cls, "bad code length %d in '%C'", length);
    }
    // An instance method needs one more local for its receiver: 3 argument words require a
    // max_locals of at least 4, or 3 when the method is static. The argument count must already be
    // in the record, and kelvraClasses_readMethods puts it there before the attributes.
    if (int32_t(maxLocals) < int32_t(getWord(m, METHOD_ARGS_AND_LOCALS) >> 16) +
                                 ((getWord(m, METHOD_FLAGS) & METHOD_ACC_STATIC) ? 0 : 1)) {
      return failIndex(ctx, cls, "max_locals %d smaller than the arguments in '%C'", int32_t(maxLocals));
    }
    ObjectRef code = kelvraGC_allocCodeArray8(ctx, length);
    if (code == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc code array");
    kelvraGC_setObjectRefWord(ctx, m, METHOD_CODE_ARRAY, code);
    for (int32_t i = 0; i < length && !kelvraRider_hasError(reader); i++) kelvraGC_SetArray8(code, i, kelvraRider_readU1(reader));
    const int32_t handlers = int32_t(kelvraRider_readU2(reader));
    if (kelvraRider_hasError(reader)) return VM_OK;
    if (handlers == 0) {
      kelvraGC_setObjectRefWord(ctx, m, METHOD_EXCEPTION_TABLE, empty);
    } else {
      ObjectRef table = kelvraGC_allocArray16(ctx, 4 * handlers);
      if (table == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc exception table");
      kelvraGC_setObjectRefWord(ctx, m, METHOD_EXCEPTION_TABLE, table);
      for (int32_t i = 0; i < handlers && !kelvraRider_hasError(reader); i++) {
        const int32_t start = int32_t(kelvraRider_readU2(reader)), end = int32_t(kelvraRider_readU2(reader));
        const int32_t handler = int32_t(kelvraRider_readU2(reader)), type = int32_t(kelvraRider_readU2(reader));
        if (kelvraRider_hasError(reader)) break;
        // The end of a range is exclusive and may equal the code length, but a handler is an
        // instruction and must lie below it. With 10 bytes of code, the range 0 to 10 is accepted
        // and a handler at 10 is refused.
        if (start >= end || end > length || handler >= length) {
          return failIndex(ctx, cls, "exception table entry %d out of the code in '%C'", i);
        }
        // Type 0 is valid and stands for a handler that catches everything, as a finally block
        // uses.
        if (type != 0 && !tagIs(pool, type, CP_CLASS)) {
          return failIndex(ctx, cls, "bad catch type index %d in '%C'", type);
        }
        const int32_t values[4] = {start, end, handler, type};
        for (int32_t k = 0; k < 4; k++) kelvraGC_SetArray16(table, 4 * i + k, uint32_t(values[k]));
      }
    }
  }
  Attributes a;
  beginAttributes(&a, reader, nullptr, 0);
  static constexpr uint32_t kCodeOrder[] = {IMAGE_CODE_LINE_NUMBERS, IMAGE_CODE_LOCAL_VARIABLES,
                                            IMAGE_CODE_LOCAL_VARIABLE_TYPES};
  // The order matters for image data alone, where the attributes follow each other without names.
  // It is set before the first call of nextAttribute.
  a.order = kCodeOrder;
  a.orderLength = 3;
  uint32_t bits;
  VmErrorCode error;
  while ((error = nextAttribute(ctx, &a, cls, kCodeAttributes, &bits)) == VM_OK && bits != 0) {
    // The method is marked and the attribute then treated like an unknown one, so that
    // endAttribute steps over its contents.
    if (bits == ATTRIBUTE_STACK_MAP_TABLE) {
      setWord(m, METHOD_FLAGS, getWord(m, METHOD_FLAGS) | METHOD_HAS_STACK_MAP_TABLE);
      bits = ATTRIBUTE_SKIP;
    }
    if (bits == IMAGE_CODE_LINE_NUMBERS) {
      const int32_t count = kelvraRider_readIndex(reader);
      if (kelvraRider_hasError(reader)) break;
      if (count < 0) return failIndex(ctx, cls, "bad line number count %d in '%C'", count);
      // An image method's table stays in the image: kelvraClasses_imageLineNumberOf reads it there.
      if (image) {
        skipImageValues(reader, 2 * count);
        continue;   // an image attribute has no end to check
      }
      ObjectRef lines = kelvraGC_allocArray32(ctx, count);
      if (lines == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc line number table");
      kelvraGC_setObjectRefWord(ctx, m, METHOD_LINE_NUMBERS, lines);
      for (int32_t i = 0; i < count && !kelvraRider_hasError(reader); i++) {
        const int32_t pc = kelvraRider_readIndex(reader);
        const int32_t line = kelvraRider_readIndex(reader);
        if (!image && !kelvraRider_hasError(reader) && pc >= length) {
          return failIndex(ctx, cls, "line number entry at pc %d out of the code in '%C'", pc);
        }
        kelvraGC_SetArray32(lines, i, int32_t((uint32_t(line) << 16) | (uint32_t(pc) & 0xFFFF)));
      }
    } else if (bits == IMAGE_CODE_LOCAL_VARIABLES || bits == IMAGE_CODE_LOCAL_VARIABLE_TYPES) {
      if (bits == IMAGE_CODE_LOCAL_VARIABLES) {
        // For an image method the record remembers how far the table lies from the method's name
        // and type in the image. The position is taken before the count is read, so the offset
        // leads to the count.
        setWord(m, METHOD_LOCAL_VARIABLE_OFFSET,
                image ? uint32_t(kelvraRider_currentPointer(reader) -
                                 reinterpret_cast<const uint8_t*>(get64(m, METHOD_NAME_AND_TYPE)))
                      : 0);
      }
      const int32_t count = kelvraRider_readIndex(reader);
      // A class file's local-variable table is kept (start, length, name, descriptor, slot per
      // entry) for the stack dumps, which name locals from it; an image method reads it in place.
      ObjectRef table = 0;
      if (!image && bits == IMAGE_CODE_LOCAL_VARIABLES && count > 0 && !kelvraRider_hasError(reader)) {
        table = kelvraGC_allocArray16(ctx, 5 * count);
        if (table == 0) return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc local variable table");
        kelvraGC_setObjectRefWord(ctx, m, METHOD_LOCAL_VARIABLES, table);
      }
      if (image) {
        skipImageValues(reader, 5 * count);
      } else {
        // The values are read even when no table is kept, as for LocalVariableTypeTable, because
        // endAttribute expects the reader at the end of the contents.
        for (int32_t i = 0; i < 5 * count && !kelvraRider_hasError(reader); i++) {
          const int32_t value = kelvraRider_readIndex(reader);
          if (table != 0) kelvraGC_SetArray16(table, i, uint32_t(value));
        }
      }
    }
    error = endAttribute(ctx, &a, cls, bits);
    if (error != VM_OK) return error;
  }
  // A failed reader returns VM_OK here and leaves the code unprepared. The caller asks the reader
  // before it builds a record from the scratch data.
  if (error != VM_OK || kelvraRider_hasError(reader)) return error;
  // The builder marks image code with call sites to number; other image code needs no walk.
  if (image && (a.imageBits & IMAGE_CODE_CALL_SITES) == 0) return VM_OK;
  return prepareCode(ctx, cls, m, imageCode, length);
}

}  // namespace

// Each method is collected in a scratch record that has room for everything and is then copied
// into the smallest record that can hold what was found. The scratch record must hold the argument
// count before the Code attribute is read, and the flags that readCode sets are merged back
// afterwards.
VmErrorCode kelvraClasses_readMethods(ThreadContext* ctx, ObjectRef reader, ObjectRef cls) {
  const bool image = kelvraRider_isRomReader(reader) != 0;
  const bool isInterface = (getWord(cls, CLASS_STATE_AND_ACCESS) & ACC_CLASS_INTERFACE) != 0;
  const int32_t count = kelvraRider_readIndex(reader) & (image ? -1 : 0xFFFF);
  setWord(cls, CLASS_METHODS, 0);
  setWord(cls, CLASS_STATIC_INITIALIZER, 0);
  const ApplicationConfig& config = ctx->vm->config;
  // Records are allocated in whole blocks. When the long and the full size need the same number of
  // blocks, the full size costs nothing extra and is used in place of the long one.
  const bool longRecords = kelvraGC_objectBlockCount(ctx, METHOD_LONG_WORDS) ==
                           kelvraGC_objectBlockCount(ctx, METHOD_FULL_WORDS);
  kelvraGC_saveLocal(ctx, reader);
  kelvraGC_saveLocal(ctx, cls);
  // One empty array serves all methods without exception handlers. The choice of the record size
  // below recognises it by comparing references.
  ObjectRef empty = kelvraGC_allocArray16(ctx, 0);
  if (empty == 0) {
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
    return fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc method");
  }
  kelvraGC_saveLocal(ctx, empty);
  ObjectRef previous = 0;
  VmErrorCode error = VM_OK;
  // A class without methods does not count as all strict, so the start value depends on the count.
  bool allStrict = count > 0;
  // One scratch record serves every method of the class: cleared between methods, made anew only
  // when a method left a reference in its staging word (a list of more than two exceptions), whose
  // word would stay a reference word. Clearing writes null into the reference words, which keep
  // their bits, so it needs no barrier.
  ObjectRef m = 0;
  bool stagedList = false;   // the scratch's staging word became a reference word
  // Saves a null as a placeholder. It keeps the number of locals at four, and the loop can then
  // exchange the top one for a real scratch record.
  kelvraGC_saveLocal(ctx, m);
  for (int32_t number = 0; number < count && error == VM_OK && !kelvraRider_hasError(reader); number++) {
    kelvraGC_pollSyncPoint(ctx);
    if (m != 0 && !stagedList) {
      // Words 1-3, 6, 11 and 17 are written for every method before they are read; words 4, 5, 7
      // and 8 are never written in the scratch.
      static constexpr int32_t kLeftOver[] = {METHOD_CODE_POINTER, METHOD_CODE_POINTER + 1, METHOD_CODE_ARRAY,
                                              METHOD_EXCEPTION_TABLE, METHOD_LINE_NUMBERS,
                                              METHOD_DECLARED_EXCEPTIONS, METHOD_SLOTS, METHOD_LOCAL_VARIABLES,
                                              METHOD_LOCAL_VARIABLE_OFFSET, METHOD_ORIGINAL_CODE, METHOD_PARAMETERS,
                                              STAGING_EXCEPTIONS, SCRATCH_METHOD_WORDS - 1};
      for (int32_t w : kLeftOver) {
        uint32_t* word = kelvraGC_objectWordAddress(m, w);
        if (*word != 0) *word = 0;
      }
    } else {
      // Exchanges the saved scratch record for a new one. The result is saved even when it is
      // null, so the four releases at the end are right on the failure path too.
      kelvraGC_releaseLocal(ctx);
      m = kelvraGC_allocObject(ctx, METHOD_FULL_BITMAP, SCRATCH_METHOD_WORDS);
      kelvraGC_saveLocal(ctx, m);
      stagedList = false;
      if (m == 0) {
        error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc method");
        break;
      }
    }
    const uint32_t access = uint32_t(kelvraRider_readIndex(reader));
    error = readMemberName(ctx, reader, cls, m, true);
    kelvraGC_setObjectRefWord(ctx, m, METHOD_DECLARING_CLASS, cls);
    uint32_t flags = (access & METHOD_ACC_KEPT) | (image ? MEMBER_IN_IMAGE : 0);
    setWord(m, METHOD_FLAGS, flags);
    int32_t argumentWords = 0, stubIndex = -1;
    if (error == VM_OK && !kelvraRider_hasError(reader)) {
      if (image) {
        // Image data carries the argument word count and the stub index ready-made. For a class
        // file the count comes from the descriptor here, and the stub index is found later from
        // the finished record.
        argumentWords = kelvraRider_readIndex(reader);
        stubIndex = kelvraRider_readIndex(reader);
      } else {
        const uint32_t pair = getWord(m, METHOD_NAME_AND_TYPE);
        argumentWords = kelvraClasses_argumentWords(ctx, getWord(cls, CLASS_CPOOL_DATA), int32_t(pair & 0xFFFF));
        // The format's limit of 255 argument words includes the receiver, so 255 words are
        // accepted for a static method and refused for an instance method.
        if (argumentWords + ((access & METHOD_ACC_STATIC) ? 0 : 1) > 255) {
          error = failIndex(ctx, cls, "method %d has more than 255 argument words in '%C'", number);
        }
      }
      setWord(m, METHOD_ARGS_AND_LOCALS, uint32_t(argumentWords) << 16);
      // Clearing the word here matters because the Signature branch ORs its index in and readCode
      // keeps the low half; a value left from the previous method would leak into this one.
      setWord(m, METHOD_STACK_AND_SIGNATURE, 0);
    }
    // One method without the strictfp bit is enough to keep the class from being marked as all
    // strict.
    if ((access & 0x0800) == 0) allStrict = false;
    Attributes a;
    if (error == VM_OK && !kelvraRider_hasError(reader)) {
      beginAttributes(&a, reader, kImageMethodAttributeOrder, 9);
      uint32_t bits;
      bool seenCode = false;
      while (error == VM_OK && (error = nextAttribute(ctx, &a, cls, kMethodAttributes, &bits)) == VM_OK && bits != 0) {
        switch (bits) {
          case IMAGE_METHOD_CODE:
            // Refuses a second Code attribute from either source, and in a class file one on a
            // native or abstract method, which the format does not let have code.
            if (seenCode || (!image && (access & (METHOD_ACC_NATIVE | METHOD_ACC_ABSTRACT)) != 0)) {
              error = failIndex(ctx, cls, "unexpected Code attribute of method %d in '%C'", number);
              break;
            }
            seenCode = true;
            error = readCode(ctx, reader, cls, m, empty, &a);
            break;
          case IMAGE_METHOD_EXCEPTIONS:
            error = kelvraRider_readU16List(ctx, reader, m, STAGING_EXCEPTIONS);
            // Up to two exceptions are packed into the word, and a longer list makes it a
            // reference. The next method then gets a new scratch record, because the reference
            // mark of the word would outlive the clearing.
            stagedList = isReferenceWord(ctx, m, STAGING_EXCEPTIONS);
            for (int32_t i = 0; error == VM_OK && !image && i < u16ListLength(ctx, m, STAGING_EXCEPTIONS); i++) {
              error = checkRequired(ctx, reader, cls, u16ListElement(ctx, m, STAGING_EXCEPTIONS, i), CP_CLASS,
                                    "bad declared exception index %d in '%C'");
            }
            break;
          case IMAGE_METHOD_SIGNATURE: {
            const int32_t index = kelvraRider_readIndex(reader);
            error = checkRequired(ctx, reader, cls, index, CP_UTF8, "bad Signature index %d in '%C'");
            setWord(m, METHOD_STACK_AND_SIGNATURE, getWord(m, METHOD_STACK_AND_SIGNATURE) | (uint32_t(index) & 0xFFFF));
            break;
          }
          case IMAGE_METHOD_RV_ANNOTATIONS:
          case IMAGE_METHOD_RV_PARAMETER_ANNOTATIONS:
          case IMAGE_METHOD_RV_TYPE_ANNOTATIONS:
          case IMAGE_METHOD_ANNOTATION_DEFAULT: {
            const int32_t kind = bits == IMAGE_METHOD_RV_ANNOTATIONS             ? EXTRA_METHOD_ANNOTATIONS
                                 : bits == IMAGE_METHOD_RV_PARAMETER_ANNOTATIONS ? EXTRA_METHOD_PARAMETER_ANNOTATIONS
                                 : bits == IMAGE_METHOD_RV_TYPE_ANNOTATIONS      ? EXTRA_METHOD_TYPE_ANNOTATIONS
                                                                                 : EXTRA_METHOD_ANNOTATION_DEFAULT;
            ObjectRef bytes;
            error = readBytes(ctx, &a, &bytes);
            if (error == VM_OK) {
              // Each method has EXTRA_METHOD_ENTRIES neighbouring slots, one for each kind of
              // annotation, found through its number in the class.
              error = storeAnnotation(ctx, cls, bytes, EXTRA_METHOD_TABLE, EXTRA_METHOD_ENTRIES * count,
                                      EXTRA_METHOD_ENTRIES * number + kind);
            }
            break;
          }
          case IMAGE_METHOD_CALL_SITE_COUNT: {
            // This bit has no name in the attribute table, so it comes from image data alone. The
            // count lets the slots be made without walking the code.
            const int32_t sites = kelvraRider_readIndex(reader);
            ObjectRef slots = sites > 0 ? kelvraGC_allocRefArray(ctx, sites) : 0;
            if (sites > 0 && slots == 0) error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc call site");
            else if (slots != 0) kelvraGC_setObjectRefWord(ctx, m, METHOD_SLOTS, slots);
            break;
          }
          case IMAGE_METHOD_PARAMETERS: {
            const int32_t n = int32_t(kelvraRider_readU1(reader));
            // Two elements for each parameter: the name index, where 0 means no name, and the
            // access flags.
            ObjectRef parameters = kelvraGC_allocArray16(ctx, 2 * n);
            if (parameters == 0) {
              error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc method parameters");
              break;
            }
            kelvraGC_setObjectRefWord(ctx, m, METHOD_PARAMETERS, parameters);
            for (int32_t i = 0; i < n && error == VM_OK && !kelvraRider_hasError(reader); i++) {
              const int32_t nameIndex = kelvraRider_readIndex(reader);
              error = checkOptional(ctx, reader, cls, nameIndex, CP_UTF8, "bad parameter name index %d in '%C'");
              kelvraGC_SetArray16(parameters, 2 * i, uint32_t(nameIndex));
              kelvraGC_SetArray16(parameters, 2 * i + 1, uint32_t(kelvraRider_readIndex(reader)));
            }
            break;
          }
          default:
            break;
        }
        if (error == VM_OK) error = endAttribute(ctx, &a, cls, bits);
      }
      if (error == VM_OK && !image && !kelvraRider_hasError(reader) && !seenCode &&
          (access & (METHOD_ACC_NATIVE | METHOD_ACC_ABSTRACT)) == 0) {
        error = failIndex(ctx, cls, "method %d lacks a Code attribute in '%C'", number);
      }
    }
    if (error == VM_OK && !kelvraRider_hasError(reader)) {
      // The local flags were stored before the attributes were read. Marks that readCode and
      // prepareCode set on the scratch record since then have to be taken over, or the store below
      // would erase them.
      flags |= getWord(m, METHOD_FLAGS) & (METHOD_BAD_CODE | METHOD_HAS_STACK_MAP_TABLE | METHOD_MAY_FALL_OFF);
      if (access & METHOD_ACC_STATIC) {
        ObjectRef nh, dh;
        int32_t ni, di;
        kelvraClasses_getMemberNameAndType(ctx, m, &nh, &ni, &dh, &di);
        // The static initializer is recognised by its name together with the descriptor "()V"; a
        // static method with that name and another descriptor is not marked.
        if (kelvraUTF8_compareCString(ctx, nh, ni, "<clinit>") == 0 && kelvraUTF8_compareCString(ctx, dh, di, "()V") == 0) {
          flags |= METHOD_IS_CLINIT;
        }
      }
      // The record size that holds what was read.
      const bool native = (access & METHOD_ACC_NATIVE) != 0;
      int32_t words;
      bool any18to21 = false;
      for (int32_t w = METHOD_LOCAL_VARIABLES; w <= METHOD_PARAMETERS; w++) any18to21 |= getWord(m, w) != 0;
      const uint32_t table = getWord(m, METHOD_EXCEPTION_TABLE);
      if (any18to21) {
        words = METHOD_FULL_WORDS;
      } else if (image && !native && getWord(m, METHOD_CODE_ARRAY) == 0 && getWord(m, METHOD_LINE_NUMBERS) == 0 &&
                 getWord(m, METHOD_SLOTS) == 0 && getWord(m, METHOD_STACK_AND_SIGNATURE) == 0 &&
                 getWord(m, STAGING_EXCEPTIONS) == 0 && (table == 0 || table == empty)) {
        words = METHOD_SHORT_WORDS;
      } else {
        words = longRecords ? METHOD_FULL_WORDS : METHOD_LONG_WORDS;
      }
      const uint32_t bitmap = words == METHOD_SHORT_WORDS ? METHOD_SHORT_BITMAP
                              : words == METHOD_LONG_WORDS ? (native ? METHOD_LONG_NATIVE_BITMAP : METHOD_LONG_BITMAP)
                                                           : (native ? METHOD_FULL_NATIVE_BITMAP : METHOD_FULL_BITMAP);
      // Method-table index: an interface's virtual methods are numbered; a class's wait for the table.
      uint32_t index = METHOD_MT_INDEX_NONE;
      if (isInterface && kelvraClasses_isVirtualMethod(ctx, m)) {
        // Numbers run from 0, so the last one allowed is 4094. The number counts all methods of
        // the interface, including those that are not virtual.
        if (number >= MAX_METHODS) {
          error = failClass(ctx, ERR_CLASS_FORMAT, " too many methods (more than 4095) in class '%C'", cls);
        }
        index = uint32_t(number);
      }
      flags |= index << METHOD_MT_INDEX_SHIFT;
      setWord(m, METHOD_FLAGS, flags);
      ObjectRef record = error == VM_OK ? kelvraGC_allocObject(ctx, bitmap, words) : 0;
      if (error == VM_OK && record == 0) error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc method");
      if (error == VM_OK) {
        if (words == METHOD_FULL_WORDS) {
          for (int32_t w = METHOD_LOCAL_VARIABLES; w <= METHOD_PARAMETERS; w++) {
            const uint32_t v = getWord(m, w);
            // The bitmap of the chosen record tells which of these words are references. Those go
            // through the reference store, while plain values such as the local variable offset
            // are written as they are.
            if (((bitmap >> w) & 1) != 0) setFreshRef(ctx, record, w, v);
            else setWord(record, w, v);
          }
        }
        if (words >= METHOD_LONG_WORDS) {
          setFreshRef(ctx, record, METHOD_CODE_ARRAY, getWord(m, METHOD_CODE_ARRAY));
          const uint32_t exceptions = getWord(m, STAGING_EXCEPTIONS);
          // Whether this word is a reference differs from method to method, so the bitmap cannot
          // tell. A packed pair must be stored as a plain value, or the collector would follow it
          // as a reference.
          if (exceptions != 0 && stagedList) {
            kelvraGC_setObjectRefWord(ctx, record, METHOD_DECLARED_EXCEPTIONS, exceptions);
          } else {
            setWord(record, METHOD_DECLARED_EXCEPTIONS, exceptions);
          }
          if (native) {
            // In a native method these two words hold no tables, and they start as zero.
            set64(record, METHOD_EXCEPTION_TABLE, 0);
          } else {
            setFreshRef(ctx, record, METHOD_EXCEPTION_TABLE, getWord(m, METHOD_EXCEPTION_TABLE));
            setFreshRef(ctx, record, METHOD_LINE_NUMBERS, getWord(m, METHOD_LINE_NUMBERS));
          }
          setFreshRef(ctx, record, METHOD_SLOTS, getWord(m, METHOD_SLOTS));
          setWord(record, METHOD_STACK_AND_SIGNATURE, getWord(m, METHOD_STACK_AND_SIGNATURE));
          setWord(record, METHOD_ARGS_AND_LOCALS, getWord(m, METHOD_ARGS_AND_LOCALS));
        }
        // The compiled entry stays zero in the scratch; the new record's words start as zero.
        for (int32_t w : std::initializer_list<int32_t>{METHOD_FLAGS, METHOD_NAME_AND_TYPE, METHOD_NAME_AND_TYPE + 1,
                                                        METHOD_CODE_POINTER, METHOD_CODE_POINTER + 1}) {
          setWord(record, w, getWord(m, w));
        }
        kelvraGC_setObjectRefWord(ctx, record, METHOD_DECLARING_CLASS, cls);
        // The stub index is computed from the finished record, after its flags and its name and
        // type were copied. A negative index means that no stub fits, and the compiled entry stays
        // zero.
        if (!image) stubIndex = kelvraClasses_signatureStubIndex(ctx, record);
        if (stubIndex >= 0 && config.signatureStubs != nullptr) {
          setPointer(record, METHOD_COMPILED_ENTRY, config.signatureStubs[stubIndex]);
        }
        if (previous == 0) kelvraGC_setObjectRefWord(ctx, cls, CLASS_METHODS, record);
        else kelvraGC_setObjectRefWord(ctx, previous, METHOD_NEXT, record);
        // Appending at the tail keeps the methods in the order of the class data. Linking the
        // record also makes it reachable before the next allocation.
        previous = record;   // reachable through the class's method chain
        if (flags & METHOD_IS_CLINIT) kelvraGC_setObjectRefWord(ctx, cls, CLASS_STATIC_INITIALIZER, record);
      }
    }
  }
  if (error == VM_OK && allStrict && !kelvraRider_hasError(reader)) {
    setWord(cls, CLASS_STATE_AND_ACCESS, getWord(cls, CLASS_STATE_AND_ACCESS) | ACC_CLASS_ALL_STRICT);
  }
  // Releases the reader, the class, the empty array and the scratch record, or its null
  // placeholder.
  for (int32_t i = 0; i < 4; i++) kelvraGC_releaseLocal(ctx);
  return error;
}

// ---- class attributes ---------------------------------------------------------------------------

VmErrorCode kelvraClasses_readClassAttributes(ThreadContext* ctx, ObjectRef reader, ObjectRef cls) {
  const bool image = kelvraRider_isRomReader(reader) != 0;
  // Marks a class without a source file. An index that was read is cut to 16 bits before it is
  // stored, so it cannot look like this value.
  setWord(cls, CLASS_SOURCE_FILE_INDEX, uint32_t(-1));
  const ObjectRef pool = getWord(cls, CLASS_CPOOL_DATA);
  Attributes a;
  beginAttributes(&a, reader, kImageClassAttributeOrder, 7);
  uint32_t bits;
  VmErrorCode error;
  while ((error = nextAttribute(ctx, &a, cls, kClassAttributes, &bits)) == VM_OK && bits != 0) {
    kelvraGC_pollSyncPoint(ctx);
    switch (bits) {
      case IMAGE_CLASS_SOURCE_FILE: {
        const int32_t index = kelvraRider_readIndex(reader);
        error = checkRequired(ctx, reader, cls, index, CP_UTF8, "bad SourceFile index %d in '%C'");
        setWord(cls, CLASS_SOURCE_FILE_INDEX, uint32_t(index) & 0xFFFF);
        break;
      }
      case IMAGE_CLASS_SIGNATURE: {
        const int32_t index = kelvraRider_readIndex(reader);
        error = checkRequired(ctx, reader, cls, index, CP_UTF8, "bad Signature index %d in '%C'");
        setWord(cls, CLASS_GENERIC_SIGNATURE_INDEX, uint32_t(index) & 0xFFFF);
        break;
      }
      case IMAGE_CLASS_RV_ANNOTATIONS:
      case IMAGE_CLASS_RV_TYPE_ANNOTATIONS: {
        ObjectRef bytes;
        error = readBytes(ctx, &a, &bytes);
        if (error == VM_OK) {
          // A table length of 0 stores the bytes directly in the given word, since a class has one
          // array of each kind.
          error = storeAnnotation(ctx, cls, bytes,
                                  bits == IMAGE_CLASS_RV_ANNOTATIONS ? EXTRA_CLASS_ANNOTATIONS : EXTRA_CLASS_TYPE_ANNOTATIONS,
                                  0, 0);
        }
        break;
      }
      case IMAGE_CLASS_INNER_CLASSES: {
        const int32_t n = int32_t(kelvraRider_readU2(reader));
        if (n == 0 || kelvraRider_hasError(reader)) break;
        ObjectRef old = getWord(cls, CLASS_INNER_CLASSES);
        // The array starts with three elements, of which the first two hold the enclosing class
        // and method; the inner classes follow, four elements each. EnclosingMethod and
        // InnerClasses may come in either order. A length of 3 means that EnclosingMethod made the
        // array, and another length means that an InnerClasses attribute was already read.
        if (old != 0 && kelvraGC_arrayLength(old) != 3) {
          error = failIndex(ctx, cls, "second InnerClasses attribute of %d entries in '%C'", n);
          break;
        }
        // Two inner classes need 4 * 2 + 3 = 11 elements, and the second one lies in elements 7 to
        // 10.
        ObjectRef inner = kelvraGC_allocArray32(ctx, 4 * n + 3);
        if (inner == 0) {
          error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc inner classes array");
          break;
        }
        if (old != 0) {
          // Takes over the enclosing class and method from the shorter array that this one
          // replaces.
          kelvraGC_SetArray32(inner, 0, kelvraGC_GetArray32(old, 0));
          kelvraGC_SetArray32(inner, 1, kelvraGC_GetArray32(old, 1));
        }
        kelvraGC_setObjectRefWord(ctx, cls, CLASS_INNER_CLASSES, inner);
        for (int32_t k = 0; k < n && error == VM_OK && !kelvraRider_hasError(reader); k++) {
          const int32_t innerIndex = kelvraRider_readIndex(reader);
          const int32_t outerIndex = kelvraRider_readIndex(reader);
          const int32_t nameIndex = kelvraRider_readIndex(reader);
          const int32_t flags = int32_t(kelvraRider_readU2(reader));
          // All three indexes may be 0. The format uses that for a class that is not a member of
          // another one, and for an anonymous class without a name.
          error = checkOptional(ctx, reader, cls, innerIndex, CP_CLASS, "bad inner class index %d in '%C'");
          if (error == VM_OK) error = checkOptional(ctx, reader, cls, outerIndex, CP_CLASS, "bad outer class index %d in '%C'");
          if (error == VM_OK) error = checkOptional(ctx, reader, cls, nameIndex, CP_UTF8, "bad inner name index %d in '%C'");
          const int32_t values[4] = {innerIndex, outerIndex, nameIndex, flags};
          for (int32_t v = 0; v < 4; v++) kelvraGC_SetArray32(inner, 4 * k + 3 + v, values[v]);
        }
        break;
      }
      case IMAGE_CLASS_ENCLOSING_METHOD: {
        const int32_t classIndex = kelvraRider_readIndex(reader);
        const int32_t natIndex = kelvraRider_readIndex(reader);
        error = checkRequired(ctx, reader, cls, classIndex, CP_CLASS, "bad EnclosingMethod class index %d in '%C'");
        if (error == VM_OK) {
          error = checkOptional(ctx, reader, cls, natIndex, CP_NAME_AND_TYPE, "bad EnclosingMethod method index %d in '%C'");
        }
        if (error != VM_OK) break;
        ObjectRef inner = getWord(cls, CLASS_INNER_CLASSES);
        // If InnerClasses was read first, its array already has room for these two elements and is
        // used as it is. Otherwise the short form with three elements is made.
        if (inner == 0) {
          inner = kelvraGC_allocArray32(ctx, 3);
          if (inner == 0) {
            error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc inner classes array");
            break;
          }
          kelvraGC_setObjectRefWord(ctx, cls, CLASS_INNER_CLASSES, inner);
        }
        kelvraGC_SetArray32(inner, 0, classIndex);
        kelvraGC_SetArray32(inner, 1, natIndex);
        break;
      }
      case IMAGE_CLASS_BOOTSTRAP_METHODS: {
        // BootstrapMethods belongs to the format from version 51 on. In an older class the name
        // has no meaning, so the attribute is marked for skipping before any of its bytes are
        // read.
        if (kelvraClasses_classFileVersion(cls) < 51) {
          bits = ATTRIBUTE_SKIP;
          break;
        }
        const int32_t n = kelvraRider_readIndex(reader);
        if (n <= 0 || kelvraRider_hasError(reader)) break;
        ObjectRef methods = kelvraGC_allocRefArray(ctx, n);
        if (methods == 0) {
          error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc bootstrap methods");
          break;
        }
        kelvraGC_setObjectRefWord(ctx, cls, CLASS_BOOTSTRAP_METHODS, methods);
        for (int32_t k = 0; k < n && error == VM_OK && !kelvraRider_hasError(reader); k++) {
          const int32_t handle = kelvraRider_readIndex(reader);
          const int32_t arguments = kelvraRider_readIndex(reader);
          if (kelvraRider_hasError(reader)) break;
          error = checkRequired(ctx, reader, cls, handle, CP_METHOD_HANDLE, "bad bootstrap method handle index %d in '%C'");
          if (error != VM_OK) break;
          if (arguments < 0) {
            error = failIndex(ctx, cls, "bad bootstrap argument count %d in '%C'", arguments);
            break;
          }
          // Element 0 holds the method handle and the arguments follow, so a bootstrap method with
          // 3 arguments gets 4 elements.
          ObjectRef entry = kelvraGC_allocArray16(ctx, arguments + 1);
          if (entry == 0) {
            error = fail(ctx, VM_ERR_OUT_OF_MEMORY, "alloc bootstrap method");
            break;
          }
          // The entry is stored in the table before it is filled, which keeps it reachable through
          // the class.
          kelvraGC_SetRefArray(ctx, methods, k, entry);
          kelvraGC_SetArray16(entry, 0, uint32_t(handle));
          for (int32_t i = 1; i <= arguments && !kelvraRider_hasError(reader); i++) {
            const int32_t index = kelvraRider_readIndex(reader);
            const int32_t tag = poolTag(pool, index);
            // These are the constants that may be passed to a bootstrap method. An index outside
            // the pool has tag 0 and is refused with the rest. The break leaves the argument loop,
            // and the error set before it ends the outer loop.
            if (!image && !kelvraRider_hasError(reader) && tag != CP_INTEGER && tag != CP_FLOAT && tag != CP_LONG &&
                tag != CP_DOUBLE && tag != CP_CLASS && tag != CP_STRING && tag != CP_METHOD_HANDLE &&
                tag != CP_METHOD_TYPE) {
              error = failIndex(ctx, cls, "bad bootstrap argument index %d in '%C'", index);
              break;
            }
            kelvraGC_SetArray16(entry, i, uint32_t(index));
          }
        }
        break;
      }
      default:
        break;
    }
    if (error == VM_OK) error = endAttribute(ctx, &a, cls, bits);
    // A read failure, unlike a bad value, ends the loop through nextAttribute with VM_OK. The
    // caller must therefore ask the reader for its error as well as look at this result.
    if (error != VM_OK) break;
  }
  return error;
}
