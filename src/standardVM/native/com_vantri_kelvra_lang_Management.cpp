// The natives of com/vantri/kelvra/lang/Management: the figures java.lang.management reports.
// Direct natives inside the VM; the figures are the management table's (kelvra_jmm.h).
#include "kelvra_exceptions.h"
#include "kelvra_jmm.h"
#include "kelvra_os.h"
#include "kelvra_realtime.h"
#include "kelvra_threads.h"
#include "kelvra_vm.h"

namespace {

constexpr int32_t VERBOSE_FLAGS = KELVRA_MGMT_VERBOSE_CLASS | KELVRA_MGMT_VERBOSE_GC;

int32_t checkedFlag(ThreadContext* ctx, int32_t flag) {
  if (flag == 0 || (flag & ~VERBOSE_FLAGS) != 0) kelvra_throwIllArgExccmsg(ctx, "unknown verbose flag");
  return flag;
}

}  // namespace

extern "C" {

void Kvl_com_vantri_kelvra_lang_Management_resetPeakThreadCount(ThreadContext* ctx) {
  kelvraManagement_resetPeakThreadCount(ctx);
}

int64_t Kvl_com_vantri_kelvra_lang_Management_startedThreadCount(ThreadContext* ctx) {
  return kelvraManagement_startedThreadCount(ctx);
}

void Kvl_com_vantri_kelvra_lang_Management_setVerbose(ThreadContext* ctx, int32_t flag, uint8_t on) {
  kelvraManagement_setFlags(ctx, checkedFlag(ctx, flag), on != 0);
}

int64_t Kvl_com_vantri_kelvra_lang_Management_collectionCount(ThreadContext* ctx) {
  return kelvraManagement_collectionCount(ctx);
}

int64_t Kvl_com_vantri_kelvra_lang_Management_collectionTime(ThreadContext* ctx) {
  return kelvraManagement_collectionTime(ctx);
}

ObjectRef Kvl_com_vantri_kelvra_lang_Management_blockingObject(ThreadContext* ctx, ObjectRef thread) {
  if (thread == 0) kelvra_throwNullPtrExc(ctx);
  return kelvraManagement_blockingObject(ctx, thread);
}

ObjectRef Kvl_com_vantri_kelvra_lang_Management_monitorOwner(ThreadContext* ctx, ObjectRef object) {
  if (object == 0) kelvra_throwNullPtrExc(ctx);
  return kelvraManagement_monitorOwner(ctx, object);
}

int32_t Kvl_com_vantri_kelvra_lang_Management_lockedMonitors(ThreadContext* ctx, ObjectRef thread, ObjectRef locks,
                                                              ObjectRef frames) {
  if (thread == 0 || locks == 0 || frames == 0) kelvra_throwNullPtrExc(ctx);
  return kelvraManagement_lockedMonitors(ctx, thread, locks, frames);
}

int32_t Kvl_com_vantri_kelvra_lang_Management_ownedSynchronizers(ThreadContext* ctx, ObjectRef thread, ObjectRef type,
                                                                   ObjectRef synchronizers) {
  if (thread == 0 || type == 0 || synchronizers == 0) kelvra_throwNullPtrExc(ctx);
  return kelvraManagement_ownedSynchronizers(ctx, thread, type, synchronizers);
}

int64_t Kvl_com_vantri_kelvra_lang_Management_threadUserTime(ThreadContext* ctx, ObjectRef thread) {
  if (thread == 0) kelvra_throwNullPtrExc(ctx);
  ThreadContext* t = kelvraRealtime_lockThread(ctx, thread);
  if (t == nullptr) return -1;
  int64_t ns = 0;
  const int32_t ok = kelvraOS_threadUserTime(&t->osThread, &ns);
  kelvraThreads_unlockThreadContext(ctx, thread);
  return ok ? ns : -1;
}

}  // extern "C"
