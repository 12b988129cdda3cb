// The native of sun/misc/KelvraClassPath: one entry of a jar file on the class path.
#include <climits>

#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_resources.h"
#include "kelvra_zip.h"

namespace {

constexpr int32_t kNewarrayByte = 8;   // newarray type code of byte

}  // namespace

extern "C" {

// The bytes of the entry, or null when the archive cannot be opened, has no such entry or the
// entry cannot be read. The archive is read outside the VM.
ObjectRef Kvl_sun_misc_KelvraClassPath_readJarEntry0(ThreadContext* ctx, ObjectRef jar, ObjectRef entry) {
  if (jar == 0 || entry == 0) kelvra_throwNullPtrExc(ctx);
  char path[PATH_MAX];
  char name[1024];
  if (kelvraMisc_charArrayToUTF8(ctx, jar, path, sizeof path) == nullptr ||
      kelvraMisc_charArrayToUTF8(ctx, entry, name, sizeof name) == nullptr)
    return 0;
  uint8_t* data = nullptr;
  int32_t size = -1;
  kelvraMisc_leaveVM(ctx);
  ZipArchiveHandle* archive = kelvraZip_open(path, nullptr);
  if (archive != nullptr) {
    int32_t nameLength = 0;
    ZipEntryHandle* e = kelvraZip_findEntry(archive, name, &size, &nameLength);
    if (e != nullptr) {
      data = static_cast<uint8_t*>(kelvraResources_mallocBasic(size_t(size > 0 ? size : 1), "JAR", __LINE__));
      if (data == nullptr || !ZIP_ReadEntry(archive, e, data, nullptr)) {
        kelvraZip_freeEntry(archive, e);
        if (data != nullptr) kelvraResources_freeBasic(data);
        data = nullptr;
      }
    }
    kelvraZip_close(archive);
  }
  kelvraMisc_enterVM(ctx);
  if (data == nullptr) return 0;
  const ObjectRef bytes =
      kelvraInterpreter_allocSimpleArrayNoThrow(ctx, size, kelvraInterpreter_primitiveArrayClass(ctx, kNewarrayByte));
  if (bytes != 0) kelvraGC_copyToJavaArray8(ctx, reinterpret_cast<const int8_t*>(data), 0, bytes, 0, size);
  kelvraResources_freeBasic(data);
  if (bytes == 0) kelvra_throwOutOfMemErr(ctx);
  return bytes;
}

}  // extern "C"
