/* The record the test JNI library keeps of its last call, shared by the library (testjni.c) and the
 * native-binding tests that read it. */
#ifndef KELVRA_TESTJNI_H
#define KELVRA_TESTJNI_H

#include <stdint.h>

struct TestJniCall {
  const char* symbol;
  void* env;
  void* second;
  int64_t j;
  double d;
  void* object;
  uint8_t z;
  int8_t b;
  uint16_t c;
  int16_t s;
  float f;
  int32_t i0, i1;
};

#endif
