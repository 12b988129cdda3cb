// The native of sun/misc/KelvraRomUrlClassLoader: a class of the class image defined for an
// application class loader.
#include "kelvra_classes.h"
#include "kelvra_threads.h"

extern "C" {

// Null when the image holds no class of that name; a definition error is thrown.
ObjectRef Kvl_sun_misc_KelvraRomUrlClassLoader_loadClassFromROM0(ThreadContext* ctx, ObjectRef loader, ObjectRef name,
                                                                 ObjectRef pd) {
  return kelvraClasses_loadClassFromRom(ctx, loader, name, pd);
}

}  // extern "C"
