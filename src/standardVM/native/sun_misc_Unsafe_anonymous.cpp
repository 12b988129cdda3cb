// The native of sun/misc/Unsafe that defines an anonymous class of a host class: host's loader and
// protection domain, the constant-pool patches applied, host's access shared. Direct native.
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"

extern "C" ObjectRef Kvl_sun_misc_Unsafe_defineAnonymousClass(ThreadContext* ctx, ObjectRef, ObjectRef host,
                                                               ObjectRef data, ObjectRef patches) {
  if (data == 0) kelvra_throwNullPtrExc(ctx);
  ObjectRef cls = 0;
  const VmErrorCode code = kelvraClasses_defineAnonymousClass(ctx, host, data, patches, &cls);
  if (code != VM_OK) kelvraExceptions_throwCode(ctx, code);
  return cls;
}
