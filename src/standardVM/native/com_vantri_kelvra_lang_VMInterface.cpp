// The natives of com/vantri/kelvra/lang/VMInterface and Profile: what kind of VM this is. It is
// built for one virtual CPU, without debugging checks, profiler or tool interface, so the profiler
// controls have nothing to act on. Direct natives inside the VM.
#include "kelvra_misc.h"
#include "kelvra_vm.h"

extern "C" {

uint8_t Kvl_com_vantri_kelvra_lang_VMInterface_isDebug(ThreadContext*) { return 0; }
uint8_t Kvl_com_vantri_kelvra_lang_VMInterface_isProfile(ThreadContext*) { return 0; }
uint8_t Kvl_com_vantri_kelvra_lang_VMInterface_isMulticore(ThreadContext*) { return 0; }
uint8_t Kvl_com_vantri_kelvra_lang_VMInterface_hasJVMTI(ThreadContext*) { return 0; }

ObjectRef Kvl_com_vantri_kelvra_lang_VMInterface_getTarget(ThreadContext* ctx) {
  return kelvraMisc_CStringToJavaString(ctx, "linux-x86_64");
}

int32_t Kvl_com_vantri_kelvra_lang_VMInterface_getMajorVersion(ThreadContext*) { return 8; }

void Kvl_com_vantri_kelvra_lang_Profile_dumpProfileData(ThreadContext*, ObjectRef) {}
void Kvl_com_vantri_kelvra_lang_Profile_dumpProfileDataViaNet(ThreadContext*, int32_t) {}
void Kvl_com_vantri_kelvra_lang_Profile_resetProfileData(ThreadContext*) {}
void Kvl_com_vantri_kelvra_lang_Profile_profileMemory(ThreadContext*, uint8_t) {}
void Kvl_com_vantri_kelvra_lang_Profile_profileSpeed(ThreadContext*, uint8_t) {}
void Kvl_com_vantri_kelvra_lang_Profile_dumpProfileAtTerminationOfVM(ThreadContext*, uint8_t) {}
void Kvl_com_vantri_kelvra_lang_Profile_forceDumpAtTerminationOfVM(ThreadContext*, uint8_t) {}

}  // extern "C"
