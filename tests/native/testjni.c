/* A small JNI library for the native-call tests: natives of the fixture class fx.Natives found
 * by their JNI names (short form, long form of overloaded natives, long form only), a record of
 * the last call's arguments, and a JNI_OnLoad whose result the test chooses. */
#include <stdint.h>
#include <string.h>

#include "testjni.h"

static struct TestJniCall lastCall;
static int32_t onLoadVersion = 0x00010006;
static int32_t onLoadCalls = 0;
static void (*onLoadHook)(void) = 0;

struct TestJniCall* testjni_lastCall(void) { return &lastCall; }
void testjni_setOnLoadVersion(int32_t version) { onLoadVersion = version; }
void testjni_setOnLoadHook(void (*hook)(void)) { onLoadHook = hook; }
int32_t testjni_onLoadCalls(void) { return onLoadCalls; }

int32_t JNI_OnLoad(void* vm, void* reserved) {
  (void)vm;
  (void)reserved;
  onLoadCalls++;
  if (onLoadHook) onLoadHook();
  return onLoadVersion;
}

static void begin(const char* symbol, void* env, void* second) {
  memset(&lastCall, 0, sizeof lastCall);
  lastCall.symbol = symbol;
  lastCall.env = env;
  lastCall.second = second;
}

/* static int add(int, int): short form */
int32_t Java_fx_Natives_add(void* env, void* cls, int32_t a, int32_t b) {
  begin("add", env, cls);
  lastCall.i0 = a;
  lastCall.i1 = b;
  return a - 3 * b;
}

/* long mix(long, double, Object, boolean, byte, char, short, float): every argument kind */
int64_t Java_fx_Natives_mix(void* env, void* self, int64_t j, double d, void* o, uint8_t z, int8_t b, uint16_t c,
                            int16_t s, float f) {
  begin("mix", env, self);
  lastCall.j = j;
  lastCall.d = d;
  lastCall.object = o;
  lastCall.z = z;
  lastCall.b = b;
  lastCall.c = c;
  lastCall.s = s;
  lastCall.f = f;
  return j + (int64_t)d + b + c + s + (int64_t)f + z;
}

/* static String name(Object): only the long form exists, and the argument comes back */
void* Java_fx_Natives_name__Ljava_lang_Object_2(void* env, void* cls, void* o) {
  begin("name", env, cls);
  lastCall.object = o;
  return o;
}

/* the overloaded touch: long forms only */
void Java_fx_Natives_touch___3I(void* env, void* cls, void* values) {
  begin("touch([I)", env, cls);
  lastCall.object = values;
}
void Java_fx_Natives_touch__Ljava_lang_String_2(void* env, void* self, void* s) {
  begin("touch(String)", env, self);
  lastCall.object = s;
}
/* a short name for an overloaded native is never looked up */
void Java_fx_Natives_touch(void* env, void* cls, void* any) {
  begin("touch short", env, cls);
  lastCall.object = any;
}
/* held()D has no symbol here */
