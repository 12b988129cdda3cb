// The VM's side of the class-library interface: the jvm.h functions the class library's native
// code calls (files, error text, raw monitors, time, socket library, formatted printing) and the
// conventions every ported class-library native shares (blocking sections, retry tests, the
// not-implemented code). Declared here with the VM's own types; the functions are plain C-linkage
// functions linked into the executable, never looked up by name.
#pragma once

#include <jni.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "kelvra_os.h"
#include "kelvra_threads.h"
#include "kelvra_types.h"

// Results of the I/O calls: a failed call, and an interrupted one (the io layer's value).
constexpr int32_t JVM_IO_ERR = -1;
constexpr int32_t JVM_IO_INTR = -2;
// JVM_Open's flag that unlinks the file right after it was opened.
constexpr int32_t JVM_O_DELETE = 0x10000;
static_assert(JVM_O_DELETE == KELVRA_OPEN_DELETE, "the open layer's delete flag is jvm.h's");
// The error code with which the VM layer reports an operation it cannot do on this platform.
constexpr uint32_t KELVRA_NOT_IMPLEMENTED_CODE = 65790;
// The registry's source tag of the files and raw monitors of the jvm.h layer.
inline constexpr char KELVRA_COMPAT_TAG[] = "OPENJDK_COMPAT";

extern "C" {
// ---- files ------------------------------------------------------------------------------------
jint JVM_Open(const char* path, jint flags, jint mode);
jint JVM_Close(jint fd);
jint JVM_Read(jint fd, char* buffer, jint count);
jint JVM_Write(jint fd, char* buffer, jint count);
jlong JVM_Lseek(jint fd, jlong offset, jint whence);
jint JVM_SetLength(jint fd, jlong length);
jint JVM_Sync(jint fd);
jint JVM_Available(jint fd, jlong* count);
char* JVM_NativePath(char* path);
jint JVM_GetLastErrorString(char* buffer, int length);

// ---- raw monitors -------------------------------------------------------------------------------
void* JVM_RawMonitorCreate(void);
void JVM_RawMonitorDestroy(void* monitor);
jint JVM_RawMonitorEnter(void* monitor);
jint JVM_RawMonitorExit(void* monitor);   // the unlock's error number

// ---- version information (kelvra_jvm_version.cpp) -------------------------------------------------
// The VM's version record of jvm.h: version word (major 24-31, minor 16-23, micro 8-15), build
// number (low 31 bits), update and special-update bytes, and at byte 16 the attach-supported bit.
struct jvm_version_info {
  uint32_t jvm_version;
  uint32_t jvm_build;   // bit 31 reserved
  uint8_t update_version;
  uint8_t special_update_version;
  uint8_t reserved1[6];
  uint8_t flags;        // bit 0: attach supported
  uint8_t reserved2[15];
};
static_assert(sizeof(jvm_version_info) == 32, "jvm_version_info layout");
// Fills a record the caller has cleared; a size other than the record's halts.
void JVM_GetVersionInfo(JNIEnv* env, jvm_version_info* info, size_t size);
// The jvm.h function of the name, for natives that look functions up by name; only
// "JVM_GetVersionInfo" is known, any other name gives null.
void* JDK_FindJvmEntry(const char* name);

// ---- time, sockets, printing ----------------------------------------------------------------------
jlong JVM_CurrentTimeMillis(JNIEnv* env, jclass ignored);
jint JVM_InitializeSocketLibrary(void);
int jio_vsnprintf(char* buffer, size_t size, const char* format, va_list args);
int jio_snprintf(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int jio_vfprintf(FILE* stream, const char* format, va_list args);
int jio_fprintf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
}

// ---- blocking calls of the ported natives (kelvra_compat.cpp) ---------------------------------------
// kelvraCompat_signalBlockedThread, the wake-up function of every section, is declared in
// kelvra_threads.h.
// True when the error code is EINTR and the env's thread has not been woken.
bool kelvraCompat_retryAfterEintr(JNIEnv* env, int32_t errorCode);
// True without a VM, else when the calling thread has not been woken.
bool kelvraCompat_currentThreadNotInterrupted();
// errno, or the thread's LastError code when errno is 0.
int32_t kelvraCompat_lastErrorCode();
// A system call in a blocking section of the calling thread (interrupt-aware retry after EINTR):
// the call's result, `initial` when the section was refused, -2 when the thread was woken. Without
// a VM the call is made once, plainly.
int64_t kelvraCompat_blockingCall(int64_t (*call)(void* argument), void* argument, int64_t initial);
// Throws com/vantri/kelvra/NYIException with the error text when the last error is the
// not-implemented code; returns 1 when it threw.
int32_t kelvraCompat_throwIfNotImplemented(JNIEnv* env);
