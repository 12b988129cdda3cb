// The natives of com/vantri/kelvra/lang/PriorityMap: the configured map from Java priorities to
// operating-system priorities and policies. Direct natives inside the VM.
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_misc.h"
#include "kelvra_vm.h"

namespace {

void checkLength(ThreadContext* ctx, ObjectRef array, int32_t n, const char* name, const char* message) {
  if (array == 0) kelvra_throwNullPtrExccmsg(ctx, name);
  if (kelvraGC_arrayLength(array) != n) kelvra_throwIllArgExccmsg(ctx, message);
}

}  // namespace

extern "C" {

int32_t Kvl_com_vantri_kelvra_lang_PriorityMap_nativeGetDomainSize(ThreadContext* ctx) {
  return ctx->vm->config.topPriority + 1;
}

void Kvl_com_vantri_kelvra_lang_PriorityMap_nativeGetPriMap(ThreadContext* ctx, ObjectRef priorities,
                                                            ObjectRef policyNames, ObjectRef policyCodes) {
  const ApplicationConfig& config = ctx->vm->config;
  const int32_t n = config.topPriority + 1;
  // All three are checked before anything is written.
  checkLength(ctx, priorities, n, "priorities is null", "illegal array length of priorities array");
  checkLength(ctx, policyNames, n, "policyNames is null", "illegal array length of policyNames array");
  checkLength(ctx, policyCodes, n, "policyCodes is null", "illegal array length of policyCodes array");
  if (config.priorityMap == nullptr) kelvra_throwInternalErrcmsg(ctx, "no priority map");
  kelvraGC_saveLocal(ctx, priorities);
  kelvraGC_saveLocal(ctx, policyNames);
  kelvraGC_saveLocal(ctx, policyCodes);
  for (int32_t p = 0; p < n; p++) {
    const PriorityMapEntry& e = config.priorityMap[p];
    kelvraGC_SetArray32(priorities, p, e.nativePriority);
    kelvraGC_SetArray32(policyCodes, p, e.policy);
    const ObjectRef name = kelvraMisc_CStringToJavaString(ctx, e.policyName);
    kelvraGC_SetRefArray(ctx, policyNames, p, name);
  }
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
  kelvraGC_releaseLocal(ctx);
}

}  // extern "C"
