/* A second JNI library for the native-call tests, loaded only after a first call of its native
 * has failed: the synchronized fx.Natives.held()D. */
#include <stdint.h>

static int32_t heldCalls = 0;

int32_t testjni_late_heldCalls(void) { return heldCalls; }

double Java_fx_Natives_held(void* env, void* self) {
  (void)env;
  (void)self;
  heldCalls++;
  return 2.5;
}
