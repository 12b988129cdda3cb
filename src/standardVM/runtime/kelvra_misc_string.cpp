// Java strings from native text: the formatter that writes straight into a new java.lang.String, the
// growing character buffer behind it, and conversions between strings and byte buffers.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"

namespace {

// Builds Java strings from native text and copies strings back out as bytes. The formatter reads
// its arguments twice: first to make the object arguments local roots, then to append one
// conversion after another to a 16-bit character array, which at the end becomes the string
// itself. The append functions share the buffer and the count in used. They return the array to go
// on with, which may be a new one after growth, or 0 on failure, so a caller must drop its old
// reference and stop on 0.
inline void poll(ThreadContext* ctx) { kelvraGC_pollSyncPoint(ctx); }

// Replaces the innermost local root that holds `from` by `to`.
void replaceLocalRoot(ThreadContext* ctx, ObjectRef from, ObjectRef to) {
  // The search runs from the top of the root stack down and compares by value, so the buffer's
  // slot is found even when a string was rooted above it. With no match the stack stays as it is.
  for (int32_t i = ctx->stackTop - 1; i >= 0; i--) {
    if (ctx->refTags[i] == from) {
      // The new array is shaded before the slot refers to it.
      kelvraGC_shade(ctx->gcRecord, to);
      ctx->refTags[i] = to;
      return;
    }
  }
}

// One conversion of a format: its letter and the number of 'l' modifiers before it; 0 at the end.
struct Conversion {
  char letter;
  int32_t longs;
  const char* next;   // the byte after the conversion
};

// For "lld" this gives letter 'd', longs 2 and next just after the 'd'.
Conversion parseConversion(const char* p) {   // p points after the '%'
  Conversion c{0, 0, p};
  while (*p == 'l') {
    c.longs++;
    p++;
  }
  c.letter = *p;
  // At the end of the format, next stays on the terminating zero; stepping over it would send the
  // scanning loops past the string.
  c.next = *p != 0 ? p + 1 : p;
  return c;
}

bool isFloating(char c) { return c == 'e' || c == 'f' || c == 'g' || c == 'E' || c == 'G'; }
// 'U' is missing here because it takes two arguments, an object and an index, and both passes
// treat it separately.
bool isObject(char c) { return c == 'C' || c == 'J' || c == 'M' || c == 'N' || c == 'Q'; }

// The platform formatter's text of one numeric or pointer conversion, made outside the VM.
ObjectRef appendNumber(ThreadContext* ctx, ObjectRef buffer, int32_t* used, const Conversion& c,
                       va_list* args) {
  char platformFormat[8];
  char text[32];
  int32_t n = 0;
  platformFormat[n++] = '%';
  // One or more 'l' become exactly two, to match the long long read below: %ld and %lld both reach
  // snprintf as %lld. Floating and pointer conversions drop the modifiers.
  if (c.longs > 0 && !isFloating(c.letter) && c.letter != 'p') {
    platformFormat[n++] = 'l';
    platformFormat[n++] = 'l';
  }
  platformFormat[n++] = c.letter;
  platformFormat[n] = 0;
  // The platform's printf runs outside the VM.
  auto format = [&](auto value) {
    // Between leaving and entering, only native locals are touched. The Java buffer is written
    // after the thread is back in the VM.
    kelvraMisc_leaveVM(ctx);
    snprintf(text, sizeof text, platformFormat, value);
    kelvraMisc_enterVM(ctx);
  };
  if (isFloating(c.letter)) {
    format(va_arg(*args, double));
  } else if (c.letter == 'p') {
    format(va_arg(*args, const void*));
  } else if (c.longs > 0) {
    format(va_arg(*args, long long));
  } else {
    format(va_arg(*args, int));
  }
  return kelvraMisc_appendCString(ctx, buffer, used, text);
}

ObjectRef appendNil(ThreadContext* ctx, ObjectRef buffer, int32_t* used) {
  return kelvraMisc_appendCString(ctx, buffer, used, "(nil)");
}

// %M: the member's name unchanged, then its descriptor with '/' turned into '.'.
ObjectRef appendMember(ThreadContext* ctx, ObjectRef buffer, int32_t* used, ObjectRef member) {
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraClasses_getMemberNameAndType(ctx, member, &nameHolder, &nameIndex, &descriptorHolder,
                                     &descriptorIndex);
  buffer = kelvraMisc_appendName(ctx, buffer, used, nameHolder, nameIndex);
  // A 0 must not be passed on, because the next append would read the length of a null array.
  if (buffer == 0) return 0;
  return kelvraMisc_appendDottedName(ctx, buffer, used, descriptorHolder, descriptorIndex);
}

// A class still being read has no name yet (its name index is 0): it is named as the VM printf
// names it, without reading its pool.
ObjectRef appendClassName(ThreadContext* ctx, ObjectRef buffer, int32_t* used, ObjectRef cls) {
  if (kelvraGC_getObjectWord(cls, CLASS_THIS_CLASS) == 0) {
    return kelvraMisc_appendCString(ctx, buffer, used, "<Class name not loaded yet>");
  }
  ObjectRef holder;
  int32_t index;
  kelvraClasses_getClassName(cls, &holder, &index);
  return kelvraMisc_appendDottedName(ctx, buffer, used, holder, index);
}

// One Java-aware conversion; its argument(s) are read from args.
ObjectRef appendJava(ThreadContext* ctx, ObjectRef buffer, int32_t* used, char letter, va_list* args) {
  if (letter == 'U') {
    const ObjectRef holder = va_arg(*args, ObjectRef);
    const int32_t index = va_arg(*args, int32_t);
    // Only a zero holder together with a negative index prints as nil; a zero holder with an index
    // of 0 or more goes on to the name lookup.
    if (holder == 0 && index < 0) return appendNil(ctx, buffer, used);
    return kelvraMisc_appendName(ctx, buffer, used, holder, index);
  }
  const ObjectRef object = va_arg(*args, ObjectRef);
  // Handled before the null test because appendChars writes "null" for a null string, while the
  // other letters write "(nil)".
  if (letter == 'J') return kelvraMisc_appendChars(ctx, buffer, used, object);
  if (object == 0) return appendNil(ctx, buffer, used);
  switch (letter) {
    case 'C':
      return appendClassName(ctx, buffer, used, object);
    case 'M':
      return appendMember(ctx, buffer, used, object);
    case 'N': {
      ObjectRef nameHolder, descriptorHolder;
      int32_t nameIndex, descriptorIndex;
      kelvraClasses_getMemberNameAndType(ctx, object, &nameHolder, &nameIndex, &descriptorHolder,
                                         &descriptorIndex);
      return kelvraMisc_appendName(ctx, buffer, used, nameHolder, nameIndex);
    }
    default: {   // 'Q'
      const ObjectRef declaring = kelvraGC_getObjectWord(object, METHOD_DECLARING_CLASS);
      // A method run with descriptor (La/B;)V declared in x/Y comes out as x.Y.run(La.B;)V;
      // without a declaring class the part before the dot is (nil).
      buffer = declaring != 0 ? appendClassName(ctx, buffer, used, declaring) : appendNil(ctx, buffer, used);
      if (buffer != 0) buffer = kelvraMisc_appendChar(ctx, buffer, used, '.');
      if (buffer == 0) return 0;
      return appendMember(ctx, buffer, used, object);
    }
  }
}

}  // namespace

// ---- the growing buffer -----------------------------------------------------------------------------

ObjectRef kelvraMisc_ensureCharCapacity(ThreadContext* ctx, ObjectRef buffer, int32_t used, int32_t extra) {
  // Makes room for extra more characters after the used ones, or returns 0 when the array would be
  // too long or the allocation fails. The buffer must be a local root of the caller, since growing
  // allocates.
  const int32_t length = kelvraGC_arrayLength(buffer);
  if (int64_t(length) >= int64_t(used) + extra) return buffer;
  // Grows by the larger of the present length and extra. With length 20, used 18 and extra 5 the
  // new length is 40; with extra 100 it is 120. The sum is 64-bit so that it cannot wrap before
  // the limit test.
  const int64_t wanted = int64_t(length) + (length > extra ? length : extra);
  if (wanted > KELVRA_MAX_ARRAY_LENGTH) return 0;
  const ObjectRef grown = kelvraGC_allocArray16(ctx, int32_t(wanted));
  if (grown == 0) return 0;
  kelvraGC_copyArray16(ctx, buffer, 0, grown, 0, length);
  // The new array takes over the old one's root slot, so the number of roots the caller must
  // release does not change.
  replaceLocalRoot(ctx, buffer, grown);
  return grown;
}

ObjectRef kelvraMisc_appendCString(ThreadContext* ctx, ObjectRef buffer, int32_t* used, const char* text) {
  const int32_t n = int32_t(strlen(text));
  buffer = kelvraMisc_ensureCharCapacity(ctx, buffer, *used, n);
  if (buffer == 0) return 0;
  for (int32_t i = 0; i < n; i++) {
    // Each byte becomes one character without UTF-8 decoding: byte 0xC3 is stored as 0x00C3. The
    // cast keeps bytes above 127 from being sign-extended.
    kelvraGC_SetArray16(buffer, (*used)++, uint8_t(text[i]));
  }
  return buffer;
}

ObjectRef kelvraMisc_appendChar(ThreadContext* ctx, ObjectRef buffer, int32_t* used, int32_t byte) {
  buffer = kelvraMisc_ensureCharCapacity(ctx, buffer, *used, 1);
  if (buffer == 0) return 0;
  kelvraGC_SetArray16(buffer, (*used)++, uint8_t(byte));
  return buffer;
}

ObjectRef kelvraMisc_appendChars(ThreadContext* ctx, ObjectRef buffer, int32_t* used, ObjectRef string) {
  if (string == 0) return kelvraMisc_appendCString(ctx, buffer, used, "null");
  // The string needs its own root because growing the buffer allocates and the copy loop polls. It
  // is released below on success and on failure alike.
  kelvraGC_saveLocal(ctx, string);
  const int32_t n = kelvraGC_arrayLength(string);
  buffer = kelvraMisc_ensureCharCapacity(ctx, buffer, *used, n);
  if (buffer != 0) {
    for (int32_t i = 0; i < n; i++) {
      poll(ctx);
      kelvraGC_SetArray16(buffer, (*used)++, kelvraGC_GetArray16(string, i));
    }
  }
  kelvraGC_releaseLocal(ctx);
  return buffer;
}

ObjectRef kelvraMisc_appendName(ThreadContext* ctx, ObjectRef buffer, int32_t* used, ObjectRef holder,
                                int32_t index) {
  // This creates a temporary string, so the buffer has to be rooted by the caller before a name is
  // appended.
  const ObjectRef name = kelvraClasses_newStringFromName(ctx, 0, holder, index, nullptr, 0, -1);
  if (name == 0) return 0;
  return kelvraMisc_appendChars(ctx, buffer, used, name);
}

ObjectRef kelvraMisc_appendDottedName(ThreadContext* ctx, ObjectRef buffer, int32_t* used,
                                      ObjectRef holder, int32_t index) {
  // The 1 is the sole difference from appendName; it asks for the name with '/' turned into '.'.
  const ObjectRef name = kelvraClasses_newStringFromName(ctx, 1, holder, index, nullptr, 0, -1);
  if (name == 0) return 0;
  return kelvraMisc_appendChars(ctx, buffer, used, name);
}

// ---- the formatter ----------------------------------------------------------------------------------

ObjectRef kelvraMisc_createJavaString(ThreadContext* ctx, const char* format, ...) {
  const ObjectRef stringClass = ctx->vm->wkClass_java_lang_String;
  if (stringClass == 0) return 0;
  va_list args;
  va_start(args, format);

  // First pass: keep every object the message names alive while the string is built.
  int32_t roots = 0;
  {
    // A copy of the argument list is scanned, so the second pass can still read args from the
    // start. Both passes must take the same types in the same order, or later arguments would be
    // misread.
    va_list scan;
    va_copy(scan, args);
    for (const char* p = format; *p != 0;) {
      if (*p++ != '%') continue;
      const Conversion c = parseConversion(p);
      p = c.next;
      if (c.letter == 0) break;
      if (isObject(c.letter)) {
        // Null arguments are pushed and counted too, which keeps roots equal to the number of
        // releases at the end.
        kelvraGC_saveLocal(ctx, va_arg(scan, ObjectRef));
        roots++;
      } else if (c.letter == 'U') {
        kelvraGC_saveLocal(ctx, va_arg(scan, ObjectRef));
        roots++;
        (void)va_arg(scan, int32_t);
      } else if (isFloating(c.letter)) {
        (void)va_arg(scan, double);
      } else if (c.letter == 's' || c.letter == 'p') {
        (void)va_arg(scan, const void*);
      } else if (c.letter != '%') {
        if (c.longs > 0) (void)va_arg(scan, long long);
        else (void)va_arg(scan, int);
      }
    }
    va_end(scan);
  }

  // The buffer: format length + 16 characters, itself a local root.
  ObjectRef buffer = kelvraGC_allocArray16(ctx, int32_t(strlen(format)) + 16);
  int32_t used = 0;
  if (buffer != 0) {
    // ensureCharCapacity looks for this slot when it swaps in a larger array, so the buffer must
    // be rooted before the first append.
    kelvraGC_saveLocal(ctx, buffer);
    roots++;
    for (const char* p = format; *p != 0 && buffer != 0;) {
      poll(ctx);
      if (*p != '%') {
        buffer = kelvraMisc_appendChar(ctx, buffer, &used, *p++);
        continue;
      }
      const Conversion c = parseConversion(p + 1);
      p = c.next;
      // A '%' at the very end of the format ends the text and is not printed.
      if (c.letter == 0) break;
      if (c.letter == '%') {
        buffer = kelvraMisc_appendChar(ctx, buffer, &used, '%');
      } else if (c.letter == 's') {
        buffer = kelvraMisc_appendCString(ctx, buffer, &used, va_arg(args, const char*));
      } else if (isObject(c.letter) || c.letter == 'U') {
        buffer = appendJava(ctx, buffer, &used, c.letter, &args);
      } else {
        // Letters not handled above also land here and consume an int, or a long long with 'l',
        // just as the first pass assumed.
        buffer = appendNumber(ctx, buffer, &used, c, &args);
      }
    }
  }
  va_end(args);

  if (buffer != 0) {
    // The buffer becomes the string in place: class word, and the length of the characters used.
    kelvraGC_setObjectRefWord(ctx, buffer, OBJ_CLASS_WORD, stringClass);
    // The length sits above the low four bits of the header, which are kept: 5 characters with low
    // bits 2 give 0x52.
    uint32_t* header = &kelvraGC_words(buffer)[ARRAY_HEADER_WORD];
    *header = uint32_t(used) << 4 | (*header & 15);
  }
  // Runs after a failure as well. The returned string is no longer a local root, so the caller
  // must root it before it allocates or polls.
  for (int32_t i = 0; i < roots; i++) kelvraGC_releaseLocal(ctx);
  return buffer;
}

// ---- conversions --------------------------------------------------------------------------------------

ObjectRef kelvraMisc_CStringToJavaString(ThreadContext* ctx, const char* text) {
  return kelvraClasses_newStringFromUtf8(ctx, 0, -1, text != nullptr ? text : "null", 0, -1);
}

char* kelvraMisc_charArrayToUTF8(ThreadContext* ctx, ObjectRef string, char* buffer, int32_t size) {
  // With no room even for the terminating zero, nothing is written.
  if (size <= 0) return nullptr;
  int32_t at = 0;
  const int32_t n = string != 0 ? kelvraGC_arrayLength(string) : 0;
  for (int32_t i = 0; i < n; i++) {
    poll(ctx);
    const uint32_t c = kelvraGC_GetArray16(string, i);
    const int32_t bytes = kelvraUTF8_encodedLength(c);
    // With size 4 and 2 bytes already written, a two-byte character is refused, since the zero
    // would need a fifth byte. The text is then cut before that character and nullptr reports it.
    if (at + bytes >= size) {   // no room for the character and the terminating zero
      buffer[at] = 0;
      return nullptr;
    }
    at += kelvraUTF8_encodeOne(c, reinterpret_cast<uint8_t*>(buffer + at));
  }
  buffer[at] = 0;
  // A null string leaves an empty text in the buffer but returns nullptr, which tells it apart
  // from an empty string.
  return string != 0 ? buffer : nullptr;
}

int32_t kelvraMisc_charArrayToCString(ThreadContext* ctx, ObjectRef string, char* buffer, int32_t size) {
  static const char NULL_TEXT[] = "<null>";
  // 6 is the length of "<null>", the text stored for a null string.
  const int32_t n = string != 0 ? kelvraGC_arrayLength(string) : 6;
  if (size <= 0) return n == 0 ? 1 : 0;
  // One byte is kept for the zero: six characters into size 4 store three and return 0 for a cut
  // text.
  const int32_t stored = n < size - 1 ? n : size - 1;
  for (int32_t i = 0; i < stored; i++) {
    poll(ctx);
    // Only the low eight bits survive, so character 0x0141 is stored as 0x41.
    buffer[i] = string != 0 ? char(kelvraGC_GetArray16(string, i) & 0xFF) : NULL_TEXT[i];
  }
  buffer[stored] = 0;
  return stored == n ? 1 : 0;
}
