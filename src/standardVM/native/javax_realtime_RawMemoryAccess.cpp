// The natives of javax/realtime/RawMemoryAccess and RawMemoryFloatAccess: mapping physical memory,
// single loads and stores in the mappings made here, and x86 I/O-port transfers. JNI-style
// natives, called outside the VM.
//
// Every load and store is checked against the table of mappings this file made: an address range
// that lies in no mapping is refused with IllegalArgumentException instead of reaching memory the
// VM never mapped for raw access.
#include <jni.h>

#include <cstring>

#include "kelvra_compat.h"
#include "kelvra_os.h"
#include "kelvra_realtime.h"

namespace {

template <typename T>
bool accessible(JNIEnv* env, jlong address) {
  if (kelvraRealtime_mappingCovers(address, sizeof(T))) return true;
  kelvraCompat_throwByName(env, "java/lang/IllegalArgumentException", "address outside the raw memory mappings");
  return false;
}

template <typename T>
T load(JNIEnv* env, jlong address) {
  T value{};
  if (accessible<T>(env, address)) std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof(T));
  return value;
}

template <typename T>
void store(JNIEnv* env, jlong address, T value) {
  if (accessible<T>(env, address)) std::memcpy(reinterpret_cast<void*>(address), &value, sizeof(T));
}

// One port input or output through the OS layer; IOError naming the operation when refused.
template <typename T, int32_t (*Get)(int64_t, T*)>
T portIn(JNIEnv* env, jlong port, const char* failure) {
  T value = 0;
  if (!Get(int64_t(uint32_t(port)), &value)) kelvraCompat_throwByName(env, "java/io/IOError", failure);
  return value;
}

template <int32_t (*Put)(int64_t, uint32_t)>
void portOut(JNIEnv* env, jlong port, uint32_t value, const char* failure) {
  if (!Put(int64_t(uint32_t(port)), value)) kelvraCompat_throwByName(env, "java/io/IOError", failure);
}

constexpr const char* GET8 = "KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT8 failed";
constexpr const char* GET16 = "KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT16 failed";
constexpr const char* GET32 = "KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT32 failed";
constexpr const char* PUT8 = "KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT8 failed";
constexpr const char* PUT16 = "KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT16 failed";
constexpr const char* PUT32 = "KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT32 failed";

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_javax_realtime_RawMemoryAccess_native_1mmap(JNIEnv*, jobject, jlong offset, jlong size) {
  void* mapping = kelvraOS_mapPhysicalMemory(offset, size);
  if (mapping == nullptr) return 0;
  kelvraRealtime_addMapping(reinterpret_cast<int64_t>(mapping), size);
  return reinterpret_cast<jlong>(mapping);
}

#define KELVRA_RAW_ACCESSORS(Class, Name, JType)                                                           \
  JNIEXPORT JType JNICALL Java_javax_realtime_##Class##_get##Name##0(JNIEnv* env, jobject, jlong address) { \
    return load<JType>(env, address);                                                                       \
  }                                                                                                         \
  JNIEXPORT void JNICALL Java_javax_realtime_##Class##_set##Name##0(JNIEnv* env, jobject, jlong address,    \
                                                                    JType value) {                          \
    store<JType>(env, address, value);                                                                      \
  }
KELVRA_RAW_ACCESSORS(RawMemoryAccess, Byte, jbyte)
KELVRA_RAW_ACCESSORS(RawMemoryAccess, Short, jshort)
KELVRA_RAW_ACCESSORS(RawMemoryAccess, Int, jint)
KELVRA_RAW_ACCESSORS(RawMemoryAccess, Long, jlong)
KELVRA_RAW_ACCESSORS(RawMemoryFloatAccess, Float, jfloat)
KELVRA_RAW_ACCESSORS(RawMemoryFloatAccess, Double, jdouble)
#undef KELVRA_RAW_ACCESSORS

JNIEXPORT jbyte JNICALL Java_javax_realtime_RawMemoryAccess_ioPortGetByte0(JNIEnv* env, jobject, jlong port) {
  return jbyte(portIn<uint8_t, KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT8>(env, port, GET8));
}
JNIEXPORT jshort JNICALL Java_javax_realtime_RawMemoryAccess_ioPortGetShort0(JNIEnv* env, jobject, jlong port) {
  return jshort(portIn<uint16_t, KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT16>(env, port, GET16));
}
JNIEXPORT jint JNICALL Java_javax_realtime_RawMemoryAccess_ioPortGetInt0(JNIEnv* env, jobject, jlong port) {
  return jint(portIn<uint32_t, KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT32>(env, port, GET32));
}
// x86 has no 64-bit port transfer: one 32-bit input, zero-extended.
JNIEXPORT jlong JNICALL Java_javax_realtime_RawMemoryAccess_ioPortGetLong0(JNIEnv* env, jobject, jlong port) {
  return jlong(portIn<uint32_t, KELVRA_NATIVE_MEMORY_IOPORT_GET_UINT32>(env, port, GET32));
}
JNIEXPORT void JNICALL Java_javax_realtime_RawMemoryAccess_ioPortSetByte0(JNIEnv* env, jobject, jlong port, jbyte v) {
  portOut<KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT8>(env, port, uint8_t(v), PUT8);
}
JNIEXPORT void JNICALL Java_javax_realtime_RawMemoryAccess_ioPortSetShort0(JNIEnv* env, jobject, jlong port, jshort v) {
  portOut<KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT16>(env, port, uint16_t(v), PUT16);
}
JNIEXPORT void JNICALL Java_javax_realtime_RawMemoryAccess_ioPortSetInt0(JNIEnv* env, jobject, jlong port, jint v) {
  portOut<KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT32>(env, port, uint32_t(v), PUT32);
}
// The low 32 bits in one 32-bit output.
JNIEXPORT void JNICALL Java_javax_realtime_RawMemoryAccess_ioPortSetLong0(JNIEnv* env, jobject, jlong port, jlong v) {
  portOut<KELVRA_NATIVE_MEMORY_IOPORT_PUT_UINT32>(env, port, uint32_t(uint64_t(v)), PUT32);
}

}  // extern "C"
