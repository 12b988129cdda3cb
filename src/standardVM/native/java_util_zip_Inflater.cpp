// The natives of java/util/zip/Inflater over the system's zlib. The Java side keeps the input and
// the counters; a stream's address is a long that the Java side clears when it ends the stream.
#include "java_util_zip_stream.h"

using kelvrazip::Stream;

extern "C" {

int64_t Kvl_java_util_zip_Inflater_init0(ThreadContext* ctx, int32_t nowrap) {
  Stream* s = kelvrazip::newStream(ctx, 0);
  const int rc = inflateInit2(&s->z, nowrap ? -MAX_WBITS : MAX_WBITS);
  if (rc != Z_OK) {
    kelvraResources_freeBasic(s);
    if (rc == Z_MEM_ERROR) kelvra_throwOutOfMemErr(ctx);
    kelvra_throwInternalErrcmsg(ctx, "inflater initialisation failed");
  }
  return reinterpret_cast<int64_t>(s);
}

// Flags: A = end of the compressed data reached, B = a preset dictionary is needed.
int64_t Kvl_java_util_zip_Inflater_inflate0(ThreadContext* ctx, int64_t address, ObjectRef input, int32_t inOff,
                                            int32_t inLen, ObjectRef output, int32_t off, int32_t len) {
  Stream* s = kelvrazip::streamOf(ctx, address);
  return kelvrazip::run(ctx, s, input, inOff, inLen, output, off, len,
                        [](Stream* st, bool, int64_t*) { return inflate(&st->z, Z_PARTIAL_FLUSH); });
}

// 0 when the dictionary was taken, 1 when it does not match the one the data asks for, 2 when
// none is asked for now.
int32_t Kvl_java_util_zip_Inflater_setDictionary0(ThreadContext* ctx, int64_t address, ObjectRef dictionary,
                                                  int32_t off, int32_t len) {
  Stream* s = kelvrazip::streamOf(ctx, address);
  const int rc = kelvrazip::useArrayBytes(ctx, dictionary, off, len, [s](const Bytef* bytes, uInt n) {
    return inflateSetDictionary(&s->z, bytes, n);
  });
  return rc == Z_OK ? 0 : rc == Z_DATA_ERROR ? 1 : 2;
}

int32_t Kvl_java_util_zip_Inflater_adler0(ThreadContext* ctx, int64_t address) {
  return int32_t(kelvrazip::streamOf(ctx, address)->z.adler);
}

void Kvl_java_util_zip_Inflater_reset0(ThreadContext* ctx, int64_t address) {
  inflateReset(&kelvrazip::streamOf(ctx, address)->z);
}

void Kvl_java_util_zip_Inflater_end0(ThreadContext* ctx, int64_t address) {
  Stream* s = kelvrazip::streamOf(ctx, address);
  inflateEnd(&s->z);
  kelvraResources_freeBasic(s);
}

ObjectRef Kvl_java_util_zip_Inflater_message0(ThreadContext* ctx, int64_t address) {
  return kelvraMisc_CStringToJavaString(ctx, kelvrazip::streamOf(ctx, address)->message);
}

}  // extern "C"
