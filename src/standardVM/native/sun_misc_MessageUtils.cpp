// The natives of sun/misc/MessageUtils: a message written straight to the process's standard error
// or output, past System.err and System.out: the text's modified UTF-8 bytes as they are (never
// read as a format), no newline added, the stream flushed. Direct natives: the text is encoded
// inside the VM, and the thread leaves the VM for each write.
#include <cstdio>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_nativeentry.h"
#include "kelvra_utf8.h"

namespace {

void writeTo(ThreadContext* ctx, ObjectRef text, FILE* stream) {
  if (text == 0) return;
  const ObjectRef bytes = kelvraUTF8_encodeChars(ctx, 0, text, nullptr);
  if (bytes == 0) kelvra_throwOutOfMemErr(ctx);
  kelvraGC_saveLocal(ctx, bytes);
  const int32_t length = kelvraGC_arrayLength(bytes);
  int8_t chunk[512];
  for (int32_t at = 0; at < length; at += int32_t(sizeof chunk)) {
    const int32_t n = length - at < int32_t(sizeof chunk) ? length - at : int32_t(sizeof chunk);
    kelvraGC_copyToCArray8(ctx, bytes, at, chunk, 0, n);
    kelvra_native::leaveVm(ctx);
    std::fwrite(chunk, 1, size_t(n), stream);   // write errors are ignored
    kelvra_native::enterVm(ctx);
  }
  kelvra_native::leaveVm(ctx);
  std::fflush(stream);
  kelvra_native::enterVm(ctx);
  kelvraGC_releaseLocal(ctx);
}

}  // namespace

extern "C" {

void Kvl_sun_misc_MessageUtils_toStderr(ThreadContext* ctx, ObjectRef text) { writeTo(ctx, text, stderr); }

void Kvl_sun_misc_MessageUtils_toStdout(ThreadContext* ctx, ObjectRef text) { writeTo(ctx, text, stdout); }

}  // extern "C"
