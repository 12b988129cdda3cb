// The native of sun/reflect/NativeConstructorAccessorImpl: a new object made through a reflected
// constructor. Direct native: called by the shared stack adapter inside the VM; Java exceptions
// leave it by non-local jump.
#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_reflect.h"

extern "C" ObjectRef Kvl_sun_reflect_NativeConstructorAccessorImpl_newInstance0(ThreadContext* ctx, ObjectRef c,
                                                                                ObjectRef args) {
  const ObjectRef constructor = kelvraReflect_memberOfChecked(ctx, c);
  const ObjectRef cls = kelvraInterpreter_declaringClass(constructor);
  kelvraReflect_initializeClass(ctx, cls);
  const ObjectRef object = kelvra_allocJavaObjectOrThrow(ctx, cls);
  kelvraGC_saveLocal(ctx, object);
  const ObjectRef parameterTypes = kelvraReflect_referenceField(ctx, c, "parameterTypes", "[Ljava/lang/Class;");
  kelvraReflect_invoke(ctx, constructor, object, args, parameterTypes, 0);
  kelvraGC_releaseLocal(ctx);
  return object;
}
