// What the natives of java/util/zip/Inflater and Deflater share: a zlib stream record with its own
// bounded buffers, and the loop that moves a Java array's input through zlib into a Java array's
// output a chunk at a time (Java arrays are block trees, so zlib never sees them directly).
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstring>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_resources.h"

namespace kelvrazip {

constexpr int32_t kChunk = 16384;

struct Stream {
  z_stream z;
  int32_t isDeflater;
  int32_t paramsPending;   // deflater: level and strategy to apply before the next deflate
  int32_t level;
  int32_t strategy;
  char message[96];        // the text of the last data error
  uint8_t in[kChunk];
  uint8_t out[kChunk];
};

// Result of one call, as the Java side unpacks it: bytes produced in bits 0..30, bytes consumed
// in bits 31..61, two flags in bits 62 and 63; -1 reports a data error (its text in `message`).
constexpr int64_t kFlagA = int64_t(1) << 62;
constexpr int64_t kFlagB = int64_t(INT64_MIN);
constexpr int64_t kDataError = -1;

inline Stream* streamOf(ThreadContext* ctx, int64_t address) {
  if (address == 0) kelvra_throwNullPtrExccmsg(ctx, "zlib stream has been closed");
  return reinterpret_cast<Stream*>(address);
}

// zlib's own blocks are tracked like the stream record, so that a stream a program never ended
// (a finalizer ends it only if it is collected first) goes with the rest of the VM's memory at exit.
inline voidpf zlibAlloc(voidpf, uInt items, uInt size) {
  return kelvraResources_callocBasic(items, size, "ZIP", __LINE__);
}
inline void zlibFree(voidpf, voidpf p) { kelvraResources_freeBasic(p); }

inline Stream* newStream(ThreadContext* ctx, int32_t isDeflater) {
  auto* s = static_cast<Stream*>(kelvraResources_mallocInVM(ctx, sizeof(Stream), "ZIP", __LINE__));
  if (s == nullptr) kelvra_throwOutOfMemErr(ctx);
  std::memset(s, 0, sizeof(Stream));
  s->z.zalloc = zlibAlloc;
  s->z.zfree = zlibFree;
  s->isDeflater = isDeflater;
  return s;
}

// Calls use(bytes, len) with a native copy of array[off, off+len) (a preset dictionary).
template <typename Use>
int useArrayBytes(ThreadContext* ctx, ObjectRef array, int32_t off, int32_t len, Use use) {
  if (array == 0) kelvra_throwNullPtrExc(ctx);
  auto* bytes = static_cast<int8_t*>(kelvraResources_mallocInVM(ctx, size_t(len > 0 ? len : 1), "ZIP", __LINE__));
  if (bytes == nullptr) kelvra_throwOutOfMemErr(ctx);
  if (len > 0) kelvraGC_copyToCArray8(ctx, array, off, bytes, 0, len);
  const int rc = use(reinterpret_cast<const Bytef*>(bytes), uInt(len));
  kelvraResources_freeBasic(bytes);
  return rc;
}

inline void recordError(Stream* s, const char* fallback) {
  const char* text = s->z.msg != nullptr ? s->z.msg : fallback;
  std::strncpy(s->message, text, sizeof s->message - 1);
  s->message[sizeof s->message - 1] = '\0';
}

// Runs `step` (one zlib call on s->z, returning zlib's code) over input[inOff, inOff+inLen) and
// output[off, off+len) until the output is full, the stream ends, or zlib makes no progress.
// Z_STREAM_END reports flag A, Z_NEED_DICT flag B; step may set flags itself. step is told
// whether its input is the last of the caller's input (so a deflater flushes only then).
template <typename Step>
int64_t run(ThreadContext* ctx, Stream* s, ObjectRef input, int32_t inOff, int32_t inLen, ObjectRef output,
            int32_t off, int32_t len, Step step) {
  if (output == 0 || (inLen > 0 && input == 0)) kelvra_throwNullPtrExc(ctx);
  int64_t consumed = 0;
  int64_t produced = 0;
  int64_t flags = 0;
  for (;;) {
    const int32_t inChunk = int32_t(inLen - consumed < kChunk ? inLen - consumed : kChunk);
    const int32_t outChunk = int32_t(len - produced < kChunk ? len - produced : kChunk);
    if (inChunk > 0)
      kelvraGC_copyToCArray8(ctx, input, int32_t(inOff + consumed), reinterpret_cast<int8_t*>(s->in), 0, inChunk);
    s->z.next_in = s->in;
    s->z.avail_in = uInt(inChunk);
    s->z.next_out = s->out;
    s->z.avail_out = uInt(outChunk);
    const bool lastChunk = consumed + inChunk == inLen;   // a flush applies only after all the input
    const int rc = step(s, lastChunk, &flags);
    const int32_t used = inChunk - int32_t(s->z.avail_in);
    const int32_t made = outChunk - int32_t(s->z.avail_out);
    if (made > 0)
      kelvraGC_copyToJavaArray8(ctx, reinterpret_cast<const int8_t*>(s->out), 0, output, int32_t(off + produced), made);
    consumed += used;
    produced += made;
    s->z.next_in = nullptr;
    s->z.avail_in = 0;
    if (rc == Z_DATA_ERROR) {
      recordError(s, "invalid data");
      return kDataError;
    }
    if (rc == Z_MEM_ERROR) kelvra_throwOutOfMemErr(ctx);
    if (rc == Z_STREAM_ERROR) kelvra_throwInternalErrcmsg(ctx, s->z.msg != nullptr ? s->z.msg : "zlib stream error");
    if (rc == Z_STREAM_END) {
      flags |= kFlagA;
      break;
    }
    if (rc == Z_NEED_DICT) {
      flags |= kFlagB;
      break;
    }
    if ((used == 0 && made == 0) || produced == len) break;
  }
  return produced | (consumed << 31) | flags;
}

}  // namespace kelvrazip
