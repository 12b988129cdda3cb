// The version record of jvm.h and the by-name lookup of jvm.h functions.
#include <gtest/gtest.h>

#include <cstring>

#include "kelvra_jvm.h"

TEST(JvmVersion, RecordHoldsVersionBuildAndAttachBit) {
  jvm_version_info info;
  std::memset(&info, 0, sizeof info);
  info.flags = 0x80;   // a bit the function must leave alone
  JVM_GetVersionInfo(nullptr, &info, sizeof info);
  EXPECT_EQ(info.jvm_version >> 24, 8u);
  EXPECT_EQ((info.jvm_version >> 16) & 0xff, 0u);
  EXPECT_EQ((info.jvm_version >> 8) & 0xff, 6u);
  EXPECT_EQ(info.jvm_version & 0xff, 0u);
  EXPECT_EQ(info.jvm_build & 0x7fffffffu, 9471u);
  EXPECT_EQ(info.update_version, 0);
  EXPECT_EQ(info.special_update_version, 0);
  EXPECT_EQ(info.flags, 0x81);
  for (uint8_t b : info.reserved1) EXPECT_EQ(b, 0);
  for (uint8_t b : info.reserved2) EXPECT_EQ(b, 0);
}

TEST(JvmVersion, WrongRecordSizeHalts) {
  jvm_version_info info{};
  EXPECT_DEATH(JVM_GetVersionInfo(nullptr, &info, 24), "jvm_version_info size wrong");
}

TEST(JvmVersion, FindJvmEntryKnowsOnlyTheVersionFunction) {
  EXPECT_EQ(JDK_FindJvmEntry("JVM_GetVersionInfo"), reinterpret_cast<void*>(&JVM_GetVersionInfo));
  // Unknown names, a longer name with the known one as prefix, and a shorter prefix all give null.
  const char* unknown[] = {"JVM_GetThreadStateValues", "JVM_GetVersionInfoX", "JVM_GetVersion", ""};
  for (const char* name : unknown) EXPECT_EQ(JDK_FindJvmEntry(name), nullptr) << name;
  EXPECT_EQ(JDK_FindJvmEntry(nullptr), nullptr);
}
