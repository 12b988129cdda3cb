// The VM printf engine, its four sinks, the halt family and the small utilities beside them.
#include "kelvra_print.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "kelvra_os.h"
#include "kelvra_resources.h"
#include "kelvra_threads.h"

// The staging buffer of one formatting call with the sink it feeds.
struct PrintEmitter {
  PrintSink sink;
  void* state;
  // Number of bytes waiting in staging. It stays below the buffer size between calls, which lets
  // kelvraPrint_emitByte store before it checks.
  int32_t fill;
  char staging[KELVRA_PRINT_STAGING_SIZE];
};

namespace {

constexpr int32_t DIRECTIVE_TEXT_SIZE = 64;   // directive text, NUL included

// Length codes of a conversion directive.
enum LengthCode : int32_t { LENGTH_NONE = 0, LENGTH_L = 1, LENGTH_LL = 2, LENGTH_Q = 4 };

// The directive of one conversion, from '%' to the conversion character.
struct ConversionSpec {
  char text[DIRECTIVE_TEXT_SIZE];
  // Length without the NUL, at most DIRECTIVE_TEXT_SIZE - 1.
  int32_t textLength;
  int32_t lengthCode;
  char lengthModifier[3];   // the modifier as written ("", "h", "hh", "l", "ll", "q", "j", "z", "t")
  char conversion;
};

// One hook for the whole process, shared by all sinks; it is null until
// kelvraPrint_setJavaConversion is called.
PrintJavaConversion javaConversionHook = nullptr;

// The count returned by the sink is ignored and the buffer is emptied regardless, so bytes a sink
// did not take are not offered again. An empty buffer causes no sink call.
void flushStaging(PrintEmitter* out) {
  if (out->fill > 0) {
    out->sink(out->state, out->staging, static_cast<uint32_t>(out->fill));
  }
  out->fill = 0;
}

// Once the text is full, further characters are dropped while parseSpec keeps moving its cursor,
// so an overlong directive cannot run past the array.
void specAppend(ConversionSpec* spec, char c) {
  if (spec->textLength < DIRECTIVE_TEXT_SIZE - 1) {
    spec->text[spec->textLength++] = c;
    spec->text[spec->textLength] = 0;
  }
}

// Reads one directive starting at the '%' at *cursor; leaves *cursor after the conversion
// character (or at the end of the format when it ends inside the directive).
void parseSpec(const char** cursor, ConversionSpec* spec) {
  // Reads flags, width, precision, length modifier and conversion in that fixed order. A '*' for
  // width or precision is not part of this grammar: in "%*d" it becomes the conversion character,
  // so "%*" is printed as text, no argument is taken, and "d" follows as a literal.
  const char* p = *cursor;
  spec->textLength = 0;
  spec->text[0] = 0;
  spec->lengthCode = LENGTH_NONE;
  spec->lengthModifier[0] = 0;
  specAppend(spec, *p++);  // '%'
  while (*p == '#' || *p == '0' || *p == '-' || *p == '+' || *p == ' ') specAppend(spec, *p++);
  while (*p >= '0' && *p <= '9') specAppend(spec, *p++);
  if (*p == '.') {
    specAppend(spec, *p++);
    while (*p >= '0' && *p <= '9') specAppend(spec, *p++);
  }
  int32_t m = 0;
  if (*p == 'h' || *p == 'l') {
    spec->lengthModifier[m++] = *p;
    specAppend(spec, *p++);
    // The second letter must equal the first, so "hh" and "ll" count as one modifier, while in
    // "hl" the 'l' is taken as the conversion.
    if (*p == spec->lengthModifier[0]) {
      spec->lengthModifier[m++] = *p;
      specAppend(spec, *p++);
    }
    if (spec->lengthModifier[0] == 'l') spec->lengthCode = m == 2 ? LENGTH_LL : LENGTH_L;
  } else if (*p == 'q' || *p == 'j' || *p == 'z' || *p == 't') {
    spec->lengthModifier[m++] = *p;
    if (*p == 'q') spec->lengthCode = LENGTH_Q;
    specAppend(spec, *p++);
  }
  spec->lengthModifier[m] = 0;
  spec->conversion = *p;
  // At the end of the format the cursor stays on the NUL, which lets the loop in copyFormat stop
  // there.
  if (*p != 0) {
    specAppend(spec, *p++);
  }
  *cursor = p;
}

// The directive text with its length modifier replaced by `modifier` (flags, width and
// precision kept), for handing a value of a known C type to snprintf.
void rewriteSpec(const ConversionSpec* spec, const char* modifier, char* result) {
  // For "%-8hd" the text has 5 characters and the modifier 1, so head is 3; with "ll" the result
  // is "%-8lld". The result buffer needs room for the longest head (62), the new modifier, the
  // conversion and a NUL, which is why callers pass DIRECTIVE_TEXT_SIZE + 4 bytes.
  int32_t modifierLength = static_cast<int32_t>(strlen(spec->lengthModifier));
  int32_t head = spec->textLength - 1 - modifierLength;   // before the modifier
  if (head < 0) head = 0;
  memcpy(result, spec->text, static_cast<size_t>(head));
  size_t n = static_cast<size_t>(head);
  for (const char* m = modifier; *m; ++m) result[n++] = *m;
  result[n++] = spec->conversion;
  result[n] = 0;
}

// Runs a standard conversion into the staging buffer (which the engine emptied before).
template <typename T>
void standardConversion(PrintEmitter* out, const char* text, T value) {
  // Writes from the start of staging, so anything still waiting there would be lost. snprintf
  // returns the uncut length; text of 2048 characters or more is limited to the 2047 that fit
  // beside the NUL.
  int r = snprintf(out->staging, sizeof out->staging, text, value);
  if (r < 0) r = 0;
  out->fill = r < KELVRA_PRINT_STAGING_SIZE ? r : KELVRA_PRINT_STAGING_SIZE - 1;
}

// Reads the argument at the width the modifier calls for, narrows it by hand, then prints it as a
// long long, so that one snprintf call per signedness serves the integer widths.
void integerConversion(PrintEmitter* out, const ConversionSpec* spec, va_list* args) {
  uint64_t value = spec->lengthCode == LENGTH_LL ? va_arg(*args, uint64_t)
                                                 : static_cast<uint64_t>(va_arg(*args, uint32_t));
  char text[DIRECTIVE_TEXT_SIZE + 4];
  // The modifier is dropped because snprintf would take "%lc" as a wide character; the value is
  // reduced to one byte and passed as the int that %c expects.
  if (spec->conversion == 'c') {
    rewriteSpec(spec, "", text);
    standardConversion(out, text, static_cast<int>(static_cast<unsigned char>(value)));
    return;
  }
  rewriteSpec(spec, "ll", text);
  bool isSigned = spec->conversion == 'd' || spec->conversion == 'i';
  // The zero-extended value as the conversion would read it with the modifier written.
  const char* m = spec->lengthModifier;
  // Narrowing has to happen here because the text now says "ll" and snprintf no longer does it.
  // With %hhd the argument 0x1FF becomes -1, with %hhu it becomes 255.
  if (m[0] == 0) {
    value = isSigned ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(value)))
                     : static_cast<uint32_t>(value);
  } else if (m[0] == 'h' && m[1] == 'h') {
    value = isSigned ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(value)))
                     : static_cast<uint8_t>(value);
  } else if (m[0] == 'h') {
    value = isSigned ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(value)))
                     : static_cast<uint16_t>(value);
  }
  if (isSigned) {
    standardConversion(out, text, static_cast<long long>(value));
  } else {
    standardConversion(out, text, static_cast<unsigned long long>(value));
  }
}

void stringConversion(PrintEmitter* out, const ConversionSpec* spec, va_list* args) {
  const char* s = va_arg(*args, const char*);
  char text[DIRECTIVE_TEXT_SIZE + 4];
  rewriteSpec(spec, "", text);
  // This call both formats and measures: r is the full length even when staging was too small, and
  // short text is then already in place.
  int r = snprintf(out->staging, sizeof out->staging, text, s);
  if (r < 0) r = 0;
  if (r < KELVRA_PRINT_STAGING_SIZE) {
    out->fill = r;
    return;
  }
  // Long text: format again into a buffer of its own size and hand it over in one piece.
  out->fill = 0;
  char* big = static_cast<char*>(
      kelvraResources_mallocBasic(static_cast<size_t>(r) + 1, "STRING", __LINE__));
  if (big == nullptr) {
    // Does not return, so big is not null below.
    kelvra_halt("HALT: ", "Insufficient memory to format string");
  }
  snprintf(big, static_cast<size_t>(r) + 1, text, s);
  // Goes past staging straight to the sink. The order of output holds because copyFormat flushed
  // the earlier text before the conversion, and fill = 0 keeps the cut first attempt from being
  // printed. A text of 3000 characters arrives as a single call with count 3000.
  out->sink(out->state, big, static_cast<uint32_t>(r));
  kelvraResources_freeBasic(big);
}

// Stores zero, not a count of bytes, in a target whose width follows the modifier: char for hh,
// short for h, int for none, long long for the others. A null pointer is consumed and nothing is
// stored.
void countConversion(const ConversionSpec* spec, va_list* args) {
  void* target = va_arg(*args, void*);
  if (target == nullptr) return;
  const char* m = spec->lengthModifier;
  if (m[0] == 'h' && m[1] == 'h') {
    *static_cast<signed char*>(target) = 0;
  } else if (m[0] == 'h') {
    *static_cast<short*>(target) = 0;
  } else if (m[0] == 0) {
    *static_cast<int*>(target) = 0;
  } else {
    *static_cast<long long*>(target) = 0;
  }
}

void emitHex(PrintEmitter* out, uint32_t value) {
  char text[16];
  snprintf(text, sizeof text, "0x%x", value);
  kelvraPrint_emitText(out, text);
}

// A Java-aware conversion. Without a context (or a VM) nothing is read from the heap: the
// arguments print as numbers.
void javaConversion(ThreadContext* ctx, PrintEmitter* out, const ConversionSpec* spec,
                    va_list* args) {
  char c = spec->conversion;
  if (ctx == nullptr || ctx->vm == nullptr) {
    // U and V take two arguments, a 32-bit holder and an index. Both must be read even in this
    // fallback, or later conversions would pick up the wrong arguments.
    if (c == 'U' || c == 'V') {
      uint32_t holder = va_arg(*args, uint32_t);
      int32_t index = va_arg(*args, int32_t);
      char text[32];
      snprintf(text, sizeof text, "0x%x:%d", holder, index);
      kelvraPrint_emitText(out, text);
    } else {
      emitHex(out, va_arg(*args, uint32_t));
    }
    return;
  }
  if (javaConversionHook == nullptr) {
    kelvra_haltNotImplemented("kelvraPrint_javaConversion");
  }
  // The hook gets the same va_list by pointer, so whatever it reads is gone for the conversions
  // that follow. It has to take exactly the arguments its conversion calls for.
  javaConversionHook(ctx, c, args, out);
}

// Walks the format once: literal bytes gather in staging, and each '%' is parsed into a
// ConversionSpec and sent to the handler for its conversion character. The handlers leave their
// output in staging or pass it to the sink, and advance the shared argument list.
void copyFormat(ThreadContext* ctx, PrintEmitter* out, const char* format, va_list* args) {
  const char* p = format;
  while (*p != 0) {
    if (*p != '%') {
      kelvraPrint_emitByte(out, *p++);
      continue;
    }
    // The standard conversions overwrite staging from its first byte, so the literal text before
    // them has to leave first.
    flushStaging(out);
    ConversionSpec spec;
    parseSpec(&p, &spec);
    switch (spec.conversion) {
      case 0:        // the format ended inside a directive: its text is printed as it stands
        kelvraPrint_emitText(out, spec.text);
        break;
      // Flags and width are ignored here: "%5%" prints a single '%'.
      case '%':
        kelvraPrint_emitByte(out, '%');
        break;
      case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
        integerConversion(out, &spec, args);
        break;
      case 'a': case 'A': case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': {
        char text[DIRECTIVE_TEXT_SIZE + 4];
        rewriteSpec(&spec, "", text);
        standardConversion(out, text, va_arg(*args, double));
        break;
      }
      case 'p': {
        char text[DIRECTIVE_TEXT_SIZE + 4];
        rewriteSpec(&spec, "", text);
        standardConversion(out, text, va_arg(*args, void*));
        break;
      }
      case 'n':
        countConversion(&spec, args);
        break;
      case 's':
        stringConversion(out, &spec, args);
        break;
      case 'C': case 'J': case 'M': case 'Q': case 'N': case 'U': case 'V':
        javaConversion(ctx, out, &spec, args);
        break;
      default:
        // An unknown conversion takes no argument; its text is printed unchanged.
        kelvraPrint_emitText(out, spec.text);
        break;
    }
  }
  // Hands over what the last literal or conversion left behind; without it, text not ending in a
  // newline would be lost.
  flushStaging(out);
}

// write() on one descriptor, retried only when a signal interrupted it before anything was written.
ssize_t writeOnce(int fd, const char* bytes, size_t count) {
  ssize_t r;
  do {
    r = write(fd, bytes, count);
  } while (r < 0 && errno == EINTR);
  return r;
}

// Makes one write and reports what it took; unlike kelvraPrint_fdSink it does not go on with the
// rest after a partial write. A failure leaves the running count unchanged and returns 0.
int32_t streamSink(int fd, void* state, const char* bytes, uint32_t count) {
  ssize_t r = writeOnce(fd, bytes, count);
  if (r > 0) {
    static_cast<PrintStreamState*>(state)->written += static_cast<int32_t>(r);
    return static_cast<int32_t>(r);
  }
  return 0;
}

}  // namespace

void kelvraPrint_emitByte(PrintEmitter* out, char byte) {
  // Storing first is allowed because fill is below the buffer size on entry; the test below
  // restores that by flushing as soon as the buffer is full.
  out->staging[out->fill++] = byte;
  if (byte == '\n' || out->fill == KELVRA_PRINT_STAGING_SIZE) {
    flushStaging(out);
  }
}

void kelvraPrint_emitText(PrintEmitter* out, const char* text) {
  for (const char* p = text; *p != 0; ++p) kelvraPrint_emitByte(out, *p);
}

void kelvraPrint_emitJavaTypes(PrintEmitter* out, const void* source, int32_t length,
                               int32_t (*byteAt)(const void* source, int32_t position)) {
  struct Primitive { char code; const char* name; };
  static constexpr Primitive PRIMITIVES[] = {{'B', "byte"},  {'C', "char"}, {'D', "double"},
                                             {'F', "float"}, {'I', "int"},  {'J', "long"},
                                             {'S', "short"}, {'Z', "boolean"}};
  // Counts '[' bytes until the element type has been written, since Java puts the brackets after
  // the name. The loop that prints them also counts back down to 0, so the next type starts fresh.
  // Nothing is put between two types: "IJ" gives "intlong".
  int32_t dimensions = 0;
  int32_t i = 0;
  while (i < length) {
    char c = static_cast<char>(byteAt(source, i++));
    if (c == '[') {
      ++dimensions;
      continue;
    }
    if (c == 'L') {
      // The name ends at ';' or at the end of the input, whichever comes first; the ';' itself is
      // not printed.
      while (i < length) {
        char n = static_cast<char>(byteAt(source, i++));
        if (n == ';') break;
        kelvraPrint_emitByte(out, n == '/' ? '.' : n);
      }
    } else {
      const char* name = nullptr;
      for (const Primitive& p : PRIMITIVES) {
        if (p.code == c) name = p.name;
      }
      if (name == nullptr) kelvra_halt("INTERNAL ERROR: ", "Unknown Java datatype specifier '%c'", c);
      kelvraPrint_emitText(out, name);
    }
    for (; dimensions > 0; --dimensions) kelvraPrint_emitText(out, "[]");
  }
}

void kelvraPrint_setJavaConversion(PrintJavaConversion hook) { javaConversionHook = hook; }

void kelvraPrint_vformat(ThreadContext* ctx, PrintSink sink, void* sinkState, const char* format,
                         va_list args) {
  PrintEmitter out;
  out.sink = sink;
  out.state = sinkState;
  out.fill = 0;
  // The local copy leaves the caller's list untouched. It also gives a true va_list to point to:
  // where va_list is an array type, the parameter has decayed to a pointer and its address would
  // have the wrong type.
  va_list ap;
  va_copy(ap, args);
  copyFormat(ctx, &out, format, &ap);
  va_end(ap);
}

// ---- sinks --------------------------------------------------------------------------------------

int32_t kelvraPrint_stdoutSink(void* state, const char* bytes, uint32_t count) {
  return streamSink(1, state, bytes, count);
}

int32_t kelvraPrint_stderrSink(void* state, const char* bytes, uint32_t count) {
  return streamSink(2, state, bytes, count);
}

int32_t kelvraPrint_fdSink(void* state, const char* bytes, uint32_t count) {
  PrintFdState* s = static_cast<PrintFdState*>(state);
  uint32_t done = 0;
  // Continues after a partial write from the first byte not yet taken, and gives up when write
  // fails or takes nothing. The count then covers only what went out.
  while (done < count) {
    ssize_t r = writeOnce(s->fd, bytes + done, count - done);
    if (r <= 0) break;
    done += static_cast<uint32_t>(r);
  }
  s->written += static_cast<int32_t>(done);
  return static_cast<int32_t>(done);
}

int32_t kelvraPrint_bufferSink(void* state, const char* bytes, uint32_t count) {
  PrintBufferState* s = static_cast<PrintBufferState*>(state);
  uint32_t taken = 0;
  // With capacity 8 and 10 bytes offered, 7 are stored and total grows by 10. Capacity 0 makes the
  // limit -1, so nothing is stored and the buffer pointer is not touched.
  while (taken < count && s->stored < s->capacity - 1) {
    s->buffer[s->stored++] = bytes[taken++];
  }
  s->total += static_cast<int32_t>(count);
  return static_cast<int32_t>(taken);
}

// ---- printers -----------------------------------------------------------------------------------

int32_t kelvraPrint_vprintOut(ThreadContext* ctx, const char* format, va_list args) {
  // A fresh count for each call, so the result covers only the bytes this call got written.
  PrintStreamState state{0};
  kelvraPrint_vformat(ctx, kelvraPrint_stdoutSink, &state, format, args);
  return state.written;
}

void kelvraPrint_printOut(ThreadContext* ctx, const char* format, ...) {
  va_list args;
  va_start(args, format);
  kelvraPrint_vprintOut(ctx, format, args);
  va_end(args);
}

int32_t kelvraPrint_vprintErr(ThreadContext* ctx, const char* format, va_list args) {
  PrintStreamState state{0};
  kelvraPrint_vformat(ctx, kelvraPrint_stderrSink, &state, format, args);
  return state.written;
}

void kelvraPrint_printErr(ThreadContext* ctx, const char* format, ...) {
  va_list args;
  va_start(args, format);
  kelvraPrint_vprintErr(ctx, format, args);
  va_end(args);
}

int32_t kelvraPrint_vprintFd(ThreadContext* ctx, int32_t fd, const char* format, va_list args) {
  PrintFdState state{fd, 0};
  kelvraPrint_vformat(ctx, kelvraPrint_fdSink, &state, format, args);
  return state.written;
}

void kelvraPrint_printFd(ThreadContext* ctx, int32_t fd, const char* format, ...) {
  va_list args;
  va_start(args, format);
  kelvraPrint_vprintFd(ctx, fd, format, args);
  va_end(args);
}

int32_t kelvraPrint_vsnprint(ThreadContext* ctx, char* buffer, int32_t length, const char* format,
                             va_list args) {
  // The sink writes no terminator; zeroing the whole buffer first is what ends the text.
  if (buffer != nullptr && length > 0) memset(buffer, 0, static_cast<size_t>(length));
  // A null buffer gets capacity 0, so the call only measures: the returned total is still the full
  // length.
  PrintBufferState state{buffer, buffer != nullptr ? length : 0, 0, 0};
  kelvraPrint_vformat(ctx, kelvraPrint_bufferSink, &state, format, args);
  return state.total;
}

int32_t kelvraPrint_snprint(ThreadContext* ctx, char* buffer, int32_t length, const char* format,
                            ...) {
  va_list args;
  va_start(args, format);
  int32_t r = kelvraPrint_vsnprint(ctx, buffer, length, format, args);
  va_end(args);
  return r;
}

// ---- halt family --------------------------------------------------------------------------------

void kelvra_halt(const char* prefix, const char* format, ...) {
  // Uses the platform's formatting, not the engine above, because the engine itself halts through
  // here, as stringConversion does when memory runs out. The Java-aware conversions are therefore
  // not available in halt messages.
  kelvraOS_stderrPrintf("%s", prefix);
  va_list args;
  va_start(args, format);
  vfprintf(stderr, format, args);
  va_end(args);
  kelvraOS_stderrPrintf("!\n");
  abort();
}

void kelvra_haltNotImplemented(const char* functionName) {
  kelvraOS_stderrPrintf("%sfunction '%s' not yet implemented!\n", "INTERNAL NYI ERROR: ",
                        functionName);
  abort();
}

void kelvra_haltUnhandledCase() {
  kelvraOS_stderrPrintf("%sunhandled switch-case!\n", "INTERNAL CASE ERROR: ");
  abort();
}

void kelvra_synchronizationError(const char* functionName) {
  kelvraOS_stderrPrintf("%sfunction '%s'!\n", "INTERNAL SYNCHRONIZATION ERROR: ", functionName);
  abort();
}

// ---- utilities ----------------------------------------------------------------------------------

int64_t kelvraPrint_parseDecimal(const char* text) {
  const char* p = text;
  bool negative = false;
  if (*p == '+') {
    ++p;
  } else if (*p == '-') {
    negative = true;
    ++p;
  }
  // White space is not skipped, so " 5" gives 0, as does a sign without a digit.
  if (*p < '0' || *p > '9') return 0;
  uint64_t v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // UINT64_MAX marks an overflow; the remaining digits are passed over without changing it.
    if (v == UINT64_MAX) continue;
    uint64_t times10 = v * 10;
    // If the product wrapped past 2^64, dividing by 10 does not give v back.
    if (times10 / 10 != v) {
      v = UINT64_MAX;
      continue;
    }
    v = times10 + static_cast<uint64_t>(*p - '0');
    if (v < times10) v = UINT64_MAX;   // the digit itself carried past 2^64
  }
  if (negative) {
    // A set top bit means 2^63 or more, the overflow mark included. "-9223372036854775808" gives
    // exactly 2^63 and so correctly INT64_MIN, and negating a value that does not fit is avoided.
    if (static_cast<int64_t>(v) < 0) return INT64_MIN;
    return -static_cast<int64_t>(v);
  }
  // The positive side is one shorter: "9223372036854775808" already yields INT64_MAX.
  if (static_cast<int64_t>(v) < 0) return INT64_MAX;
  return static_cast<int64_t>(v);
}

int32_t kelvraPrint_isNullOrEmpty(const char* text) {
  return text == nullptr || text[0] == 0 ? 1 : 0;
}

__attribute__((noinline)) void* kelvraMisc_identity(void* pointer) {
  // The empty assembly takes the pointer as input and claims to touch memory, so the compiler
  // cannot see through the call and must assume that the memory behind the pointer may be used.
  asm volatile("" : : "r"(pointer) : "memory");
  return pointer;
}

int32_t kelvraGraphics_init(void*) { return 1; }

void kelvraGraphics_done() {}
