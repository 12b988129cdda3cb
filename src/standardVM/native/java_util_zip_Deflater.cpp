// The natives of java/util/zip/Deflater over the system's zlib. A change of level or strategy is
// applied by the next deflate call, which may first compress the input given so far with the old
// settings.
#include "java_util_zip_stream.h"

using kelvrazip::Stream;

extern "C" {

int64_t Kvl_java_util_zip_Deflater_init0(ThreadContext* ctx, int32_t level, int32_t strategy, int32_t nowrap) {
  Stream* s = kelvrazip::newStream(ctx, 1);
  const int rc = deflateInit2(&s->z, level, Z_DEFLATED, nowrap ? -MAX_WBITS : MAX_WBITS, 8, strategy);
  if (rc != Z_OK) {
    kelvraResources_freeBasic(s);
    if (rc == Z_MEM_ERROR) kelvra_throwOutOfMemErr(ctx);
    kelvra_throwIllArgExccmsg(ctx, "invalid deflater level or strategy");
  }
  return reinterpret_cast<int64_t>(s);
}

void Kvl_java_util_zip_Deflater_params0(ThreadContext* ctx, int64_t address, int32_t level, int32_t strategy) {
  Stream* s = kelvrazip::streamOf(ctx, address);
  s->paramsPending = 1;
  s->level = level;
  s->strategy = strategy;
}

// flush: zlib's flush mode (Z_FINISH when the input is finished). Flags: A = all output written
// after finishing, B = a pending change of parameters was applied.
int64_t Kvl_java_util_zip_Deflater_deflate0(ThreadContext* ctx, int64_t address, ObjectRef input, int32_t inOff,
                                            int32_t inLen, ObjectRef output, int32_t off, int32_t len,
                                            int32_t flush) {
  Stream* s = kelvrazip::streamOf(ctx, address);
  return kelvrazip::run(ctx, s, input, inOff, inLen, output, off, len, [flush](Stream* st, bool lastChunk, int64_t* flags) {
    if (st->paramsPending) {
      const int rc = deflateParams(&st->z, st->level, st->strategy);
      if (rc == Z_OK) {
        st->paramsPending = 0;
        *flags |= kelvrazip::kFlagB;
      }
      return rc == Z_BUF_ERROR ? Z_OK : rc;
    }
    return deflate(&st->z, lastChunk ? flush : Z_NO_FLUSH);
  });
}

int32_t Kvl_java_util_zip_Deflater_setDictionary0(ThreadContext* ctx, int64_t address, ObjectRef dictionary,
                                                  int32_t off, int32_t len) {
  Stream* s = kelvrazip::streamOf(ctx, address);
  const int rc = kelvrazip::useArrayBytes(ctx, dictionary, off, len, [s](const Bytef* bytes, uInt n) {
    return deflateSetDictionary(&s->z, bytes, n);
  });
  return rc == Z_OK ? 0 : 1;
}

int32_t Kvl_java_util_zip_Deflater_adler0(ThreadContext* ctx, int64_t address) {
  return int32_t(kelvrazip::streamOf(ctx, address)->z.adler);
}

void Kvl_java_util_zip_Deflater_reset0(ThreadContext* ctx, int64_t address) {
  Stream* s = kelvrazip::streamOf(ctx, address);
  deflateReset(&s->z);
  s->paramsPending = 0;
}

void Kvl_java_util_zip_Deflater_end0(ThreadContext* ctx, int64_t address) {
  Stream* s = kelvrazip::streamOf(ctx, address);
  deflateEnd(&s->z);
  kelvraResources_freeBasic(s);
}

}  // extern "C"
