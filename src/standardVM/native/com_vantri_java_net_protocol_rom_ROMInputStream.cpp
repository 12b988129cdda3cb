// Natives of com/vantri/java/net/protocol/rom/ROMInputStream and com/vantri/kelvra/lang/ROMResource:
// the application's built-in resources (the builder's resource tables of the ApplicationConfig),
// read by index and position, or handed out as a direct buffer over the executable's own bytes;
// and the class files of the image's classes, kept deflated and inflated into a new array when one
// is read.
//
// A resource index must be one nativeInit returned, positions must not be negative, and a read
// stays inside the array it fills: a call that breaks this throws IndexOutOfBoundsException
// rather than reading or writing outside the tables or the array.
#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kelvra_classes.h"
#include "kelvra_config.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_jni.h"
#include "kelvra_utf8.h"
#include "kelvra_vm.h"
#include "kelvra_zip.h"

namespace {

// The index of the built-in resource named by the string, -1 when there is none; null when the
// name cannot be encoded (out of memory).
int32_t findResource(ThreadContext* ctx, ObjectRef name, bool* outOfMemory) {
  const ApplicationConfig& config = ctx->vm->config;
  *outOfMemory = false;
  if (config.resourceCount == 0 || name == 0) return -1;
  const ObjectRef bytes = kelvraUTF8_encode(ctx, name, nullptr);
  if (bytes == 0) {
    *outOfMemory = true;
    return -1;
  }
  return kelvraVM_findRomClassName(ctx, bytes, -1, config.resourceNameIndexes, config.resourceNames,
                                   config.resourceCount);
}

// The size of a valid resource; a bad index or a negative position throws.
int32_t checkedSize(ThreadContext* ctx, int32_t index, int32_t position) {
  const ApplicationConfig& config = ctx->vm->config;
  if (index < 0 || index >= config.resourceCount || position < 0) kelvra_throwIdxOutOfBndsExc(ctx);
  return int32_t(config.resourceSizes[index]);
}

// The class number of the image's class named by the string ("pkg/Name") when the executable
// carries its class file, else -1; sets *outOfMemory when the name cannot be encoded. Called
// inside the VM.
int32_t findClassFile(ThreadContext* ctx, ObjectRef name, bool* outOfMemory) {
  const ApplicationConfig& config = ctx->vm->config;
  *outOfMemory = false;
  if (config.classFileTable == nullptr || config.classCount == 0 || name == 0) return -1;
  const ObjectRef bytes = kelvraUTF8_encode(ctx, name, nullptr);
  if (bytes == 0) {
    *outOfMemory = true;
    return -1;
  }
  return kelvraClasses_findRomClass(ctx, bytes, -1);
}

// Throws a new exception of the class with the message from a JNI-style native (left pending).
void throwFromJni(JNIEnv* env, const char* className, const char* message) {
  jclass error = env->FindClass(className);
  if (error != nullptr) env->ThrowNew(error, message);
}

// A lookup by name (findResource, findClassFile) for a JNI-style native: enters the VM around it;
// -1 with OutOfMemoryError pending when the name cannot be encoded.
int32_t findFromJni(JNIEnv* env, jstring name, int32_t (*find)(ThreadContext*, ObjectRef, bool*)) {
  ThreadContext* ctx = kelvraJNI_context(env);
  kelvraJNI_enterVM(ctx);
  bool outOfMemory = false;
  const int32_t found = find(ctx, kelvraJNI_handleToRef(ctx, name), &outOfMemory);
  kelvraJNI_leaveVM(ctx);
  if (outOfMemory) throwFromJni(env, "java/lang/OutOfMemoryError", "built-in resource name");
  return found;
}

// Class k's row of the class-file table: offset, deflated size, size, CRC-32.
const uint32_t* classFileRow(const ApplicationConfig& config, int32_t k) { return config.classFileTable + 4 * k; }

}  // namespace

extern "C" {

int32_t Kvl_com_vantri_java_net_protocol_rom_ROMInputStream_nativeInit(ThreadContext* ctx, ObjectRef name) {
  bool outOfMemory = false;
  const int32_t index = findResource(ctx, name, &outOfMemory);
  if (outOfMemory) kelvra_throwOutOfMemErr(ctx);
  return index;
}

int32_t Kvl_com_vantri_java_net_protocol_rom_ROMInputStream_nativeReadOneByte(ThreadContext* ctx, int32_t index,
                                                                             int32_t position) {
  const int32_t size = checkedSize(ctx, index, position);
  return position < size ? int32_t(ctx->vm->config.resourceData[index][position]) : -1;
}

int32_t Kvl_com_vantri_java_net_protocol_rom_ROMInputStream_nativeRead(ThreadContext* ctx, int32_t index,
                                                                      ObjectRef array, int32_t position,
                                                                      int32_t offset, int32_t length) {
  const int32_t size = checkedSize(ctx, index, position);
  if (array == 0) kelvra_throwNullPtrExc(ctx);
  if (offset < 0 || length > kelvraGC_arrayLength(array) - offset) kelvra_throwIdxOutOfBndsExc(ctx);
  if (position >= size) return -1;
  if (length <= 0) return length;
  const int32_t n = length < size - position ? length : size - position;
  const uint8_t* data = ctx->vm->config.resourceData[index] + position;
  for (int32_t i = 0; i < n; i++) kelvraGC_SetArray8(array, offset + i, uint32_t(data[i]));
  return n;
}

int32_t Kvl_com_vantri_java_net_protocol_rom_ROMInputStream_nativeAvailable(ThreadContext* ctx, int32_t index,
                                                                           int32_t position) {
  const int32_t size = checkedSize(ctx, index, position);
  return position < size ? size - position : 0;
}

// A direct buffer over the resource's bytes, or null; the Java side hands out only a read-only
// view of it.
JNIEXPORT jobject JNICALL Java_com_vantri_kelvra_lang_ROMResource_getROMResource0(JNIEnv* env, jclass, jstring name) {
  const int32_t index = findFromJni(env, name, findResource);
  if (index < 0) return nullptr;
  const ApplicationConfig& config = kelvraJNI_context(env)->vm->config;
  return env->NewDirectByteBuffer(const_cast<uint8_t*>(config.resourceData[index]), jlong(config.resourceSizes[index]));
}

JNIEXPORT jint JNICALL Java_com_vantri_java_net_protocol_rom_ROMInputStream_classFileSize0(JNIEnv* env, jclass,
                                                                                       jstring name) {
  const int32_t number = findFromJni(env, name, findClassFile);
  if (number < 0) return -1;
  return jint(classFileRow(kelvraJNI_context(env)->vm->config, number)[2]);
}

// The class file inflated into a new byte array; null when the image has no such class (or with
// OutOfMemoryError pending). Damaged data (the inflated bytes disagree with the recorded size or
// CRC) throw InternalError.
JNIEXPORT jbyteArray JNICALL Java_com_vantri_java_net_protocol_rom_ROMInputStream_classFile0(JNIEnv* env, jclass,
                                                                                        jstring name) {
  const int32_t number = findFromJni(env, name, findClassFile);
  if (number < 0) return nullptr;
  const ApplicationConfig& config = kelvraJNI_context(env)->vm->config;
  const uint32_t* row = classFileRow(config, number);
  const ZipCentralEntry entry = kelvraZip_deflatedEntry(row[1], row[2], row[3]);
  jbyteArray array = env->NewByteArray(jsize(entry.size));
  if (array == nullptr) return nullptr;
  const char* bad = nullptr;
  {
    std::vector<uint8_t> bytes(entry.size);
    bad = kelvraZip_extract(config.classFileData + row[0], entry, bytes.data());
    if (bad == nullptr) env->SetByteArrayRegion(array, 0, jsize(entry.size), reinterpret_cast<const jbyte*>(bytes.data()));
  }
  if (bad != nullptr) {
    throwFromJni(env, "java/lang/InternalError", (std::string("damaged built-in class file: ") + bad).c_str());
    return nullptr;
  }
  return array;
}

}  // extern "C"
