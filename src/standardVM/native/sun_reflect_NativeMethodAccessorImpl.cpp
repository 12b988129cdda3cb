// The native of sun/reflect/NativeMethodAccessorImpl: a reflective method call. Direct native:
// called by the shared stack adapter inside the VM; Java exceptions leave it by non-local jump.
#include "kelvra_reflect.h"

extern "C" ObjectRef Kvl_sun_reflect_NativeMethodAccessorImpl_invoke0(ThreadContext* ctx, ObjectRef m, ObjectRef obj,
                                                                      ObjectRef args) {
  const ObjectRef method = kelvraReflect_memberOfChecked(ctx, m);
  const ObjectRef parameterTypes = kelvraReflect_referenceField(ctx, m, "parameterTypes", "[Ljava/lang/Class;");
  const ObjectRef returnType = kelvraReflect_referenceField(ctx, m, "returnType", "Ljava/lang/Class;");
  return kelvraReflect_invoke(ctx, method, obj, args, parameterTypes, returnType);
}
