// The real-time services without a VM: the table of raw-memory mappings that every raw access is
// checked against, and the raw accessors over physical memory mapped from a stand-in device
// through the OS layer's seam.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "kelvra_os.h"
#include "kelvra_realtime.h"

extern "C" {
jlong Java_javax_realtime_RawMemoryAccess_native_1mmap(JNIEnv*, jobject, jlong, jlong);
jint Java_javax_realtime_RawMemoryAccess_getInt0(JNIEnv*, jobject, jlong);
void Java_javax_realtime_RawMemoryAccess_setInt0(JNIEnv*, jobject, jlong, jint);
jlong Java_javax_realtime_RawMemoryAccess_getLong0(JNIEnv*, jobject, jlong);
jdouble Java_javax_realtime_RawMemoryFloatAccess_getDouble0(JNIEnv*, jobject, jlong);
void Java_javax_realtime_RawMemoryFloatAccess_setDouble0(JNIEnv*, jobject, jlong, jdouble);
}

TEST(RealtimeMappings, CoverOnlyTheBytesOfAMapping) {
  constexpr int64_t base = int64_t{1} << 40;   // above 4 GiB: the whole address counts
  ASSERT_EQ(kelvraRealtime_addMapping(base, 4096), 1);
  struct Case {
    int64_t address;
    int64_t width;
    int32_t covered;
  };
  const Case cases[] = {
      {base, 1, 1},          {base + 4095, 1, 1},   // first and last byte
      {base + 4088, 8, 1},   {base + 4089, 8, 0},   // a long ending at the last byte, one past it
      {base + 4096, 1, 0},   {base - 1, 1, 0},      // the bytes on either side
      {base - 1, 2, 0},      {base, 0, 0},          // straddling the start, no width
      {INT64_MAX, 8, 0},                            // the end would overflow
      {base & 0xFFFFFFFF, 1, 0},                    // the same low 32 bits elsewhere
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kelvraRealtime_mappingCovers(c.address, c.width), c.covered) << c.address << " width " << c.width;
  }
  EXPECT_EQ(kelvraRealtime_addMapping(base, 0), 0);   // an empty mapping is not recorded
}

TEST(RealtimeMappings, RawAccessorsReachMemoryMappedThroughTheSeam) {
  char pattern[] = "/tmp/kelvra_rt_mem_XXXXXX";
  const int fd = mkstemp(pattern);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, 8192), 0);
  close(fd);
  const char* saved = kelvraOS_seams.physicalMemoryDevice;
  kelvraOS_seams.physicalMemoryDevice = pattern;
  const jlong address = Java_javax_realtime_RawMemoryAccess_native_1mmap(nullptr, nullptr, 4096, 4096);
  kelvraOS_seams.physicalMemoryDevice = saved;
  ASSERT_NE(address, 0);
  EXPECT_EQ(kelvraRealtime_mappingCovers(address, 4096), 1);
  EXPECT_EQ(kelvraRealtime_mappingCovers(address, 4097), 0);
  Java_javax_realtime_RawMemoryAccess_setInt0(nullptr, nullptr, address + 8, 0x12345678);
  Java_javax_realtime_RawMemoryAccess_setInt0(nullptr, nullptr, address + 12, -1);
  EXPECT_EQ(Java_javax_realtime_RawMemoryAccess_getInt0(nullptr, nullptr, address + 8), 0x12345678);
  // Little-endian: the int at 8 is the low half of the long at 8.
  EXPECT_EQ(Java_javax_realtime_RawMemoryAccess_getLong0(nullptr, nullptr, address + 8),
            jlong(0xFFFFFFFF12345678ULL));
  Java_javax_realtime_RawMemoryFloatAccess_setDouble0(nullptr, nullptr, address + 4088, 2.5);
  EXPECT_EQ(Java_javax_realtime_RawMemoryFloatAccess_getDouble0(nullptr, nullptr, address + 4088), 2.5);
  // The stores went to the device at its offset.
  int32_t back = 0;
  const int in = open(pattern, O_RDONLY);
  ASSERT_EQ(pread(in, &back, 4, 4096 + 8), 4);
  close(in);
  EXPECT_EQ(back, 0x12345678);
  unlink(pattern);
}
