// The VM's own printf engine with its sinks, the halt family and a few small utilities.
//
// The engine understands the platform's printf conversions plus the Java-aware ones (%C class,
// %J string, %M member, %Q qualified member, %N member name, %U name pair, %V descriptor pair).
// Integer conversions read a 32-bit argument unless the length modifier is `ll`.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "kelvra_types.h"

// Output function of the engine: takes the sink state, bytes and a count; returns the count taken.
using PrintSink = int32_t (*)(void* state, const char* bytes, uint32_t count);

// Size of the engine's staging buffer; output reaches a sink in pieces of at most this size, and at
// every newline and before every conversion.
constexpr int32_t KELVRA_PRINT_STAGING_SIZE = 2048;

// State of the standard-output and standard-error sinks.
struct PrintStreamState {
  int32_t written;
};
// State of the file-descriptor sink.
struct PrintFdState {
  int32_t fd;
  int32_t written;
};
// State of the buffer sink: stores while fewer than capacity - 1 bytes are stored (the buffer always
// ends with a zero byte) and counts every byte offered in `total`.
struct PrintBufferState {
  char* buffer;
  int32_t capacity;
  int32_t stored;
  int32_t total;
};
static_assert(sizeof(PrintBufferState) == 24, "PrintBufferState layout");

// Appends bytes to the output of a Java-aware conversion, one literal at a time (a newline or a full
// staging buffer hands the buffer to the sink).
struct PrintEmitter;
void kelvraPrint_emitByte(PrintEmitter* out, char byte);
void kelvraPrint_emitText(PrintEmitter* out, const char* text);

// Writes a descriptor spelled as Java types (the %V conversion): '[' adds a dimension, B C D F I J S Z
// are the primitive types, L...; a class name with '/' written as '.', each type followed by "[]"
// per dimension ([[I gives int[][]). Any other byte halts. The descriptor's bytes come from
// byteAt(source, position) for positions 0 .. length - 1.
void kelvraPrint_emitJavaTypes(PrintEmitter* out, const void* source, int32_t length,
                               int32_t (*byteAt)(const void* source, int32_t position));

// Carries out a Java-aware conversion (one of C J M Q N U V) with a thread context: reads its
// argument(s) from `args` and writes its bytes through `out`. The class-record and string modules
// install it; until then such a conversion with a context stops with the not-implemented halt.
using PrintJavaConversion = void (*)(ThreadContext* ctx, char conversion, va_list* args,
                                     PrintEmitter* out);
void kelvraPrint_setJavaConversion(PrintJavaConversion hook);

// ---- the engine and its printers ----------------------------------------------------------------
void kelvraPrint_vformat(ThreadContext* ctx, PrintSink sink, void* sinkState, const char* format,
                         va_list args);

int32_t kelvraPrint_vprintOut(ThreadContext* ctx, const char* format, va_list args);
void kelvraPrint_printOut(ThreadContext* ctx, const char* format, ...);
int32_t kelvraPrint_vprintErr(ThreadContext* ctx, const char* format, va_list args);
void kelvraPrint_printErr(ThreadContext* ctx, const char* format, ...);
int32_t kelvraPrint_vprintFd(ThreadContext* ctx, int32_t fd, const char* format, va_list args);
void kelvraPrint_printFd(ThreadContext* ctx, int32_t fd, const char* format, ...);
// Formats into the buffer of `length` bytes (zeroed first); returns the length of the whole text, so
// a result of `length` or more tells that the text was cut.
int32_t kelvraPrint_vsnprint(ThreadContext* ctx, char* buffer, int32_t length, const char* format,
                             va_list args);
int32_t kelvraPrint_snprint(ThreadContext* ctx, char* buffer, int32_t length, const char* format,
                            ...);

int32_t kelvraPrint_stdoutSink(void* state, const char* bytes, uint32_t count);
int32_t kelvraPrint_stderrSink(void* state, const char* bytes, uint32_t count);
int32_t kelvraPrint_fdSink(void* state, const char* bytes, uint32_t count);
int32_t kelvraPrint_bufferSink(void* state, const char* bytes, uint32_t count);

// ---- halt family: print on standard error and abort ---------------------------------------------
// Writes the prefix, the message formatted by the platform's vfprintf, then "!\n".
[[noreturn]] void kelvra_halt(const char* prefix, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
[[noreturn]] void kelvra_haltNotImplemented(const char* functionName);
[[noreturn]] void kelvra_haltUnhandledCase();
[[noreturn]] void kelvra_synchronizationError(const char* functionName);

// ---- utilities ----------------------------------------------------------------------------------
// Optional sign, then decimal digits up to the first non-digit; saturates at the 64-bit bounds.
int64_t kelvraPrint_parseDecimal(const char* text);
int32_t kelvraPrint_isNullOrEmpty(const char* text);
// Returns its argument; never inlined, so the address of a local passed through it gives the
// current native stack position.
void* kelvraMisc_identity(void* pointer);
// The graphics start and stop hooks of the native support modules: the runtime has no graphics.
int32_t kelvraGraphics_init(void* data);
void kelvraGraphics_done();
