// The native of java/io/ObjectStreamClass: an object made for deserialization. Its class's own
// constructors do not run; the no-argument constructor of its first non-serializable superclass
// does, on the new object. Direct native: Java exceptions leave it by non-local jump.
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_reflect.h"

extern "C" ObjectRef Kvl_java_io_ObjectStreamClass_newInstance0(ThreadContext* ctx, ObjectRef cls, ObjectRef c,
                                                                ObjectRef args) {
  if (cls == 0 || c == 0) kelvra_throwNullPtrExc(ctx);
  const ObjectRef constructor = kelvraReflect_memberOfChecked(ctx, c);
  kelvraReflect_initializeClass(ctx, cls);
  const ObjectRef object = kelvra_allocJavaObjectOrThrow(ctx, cls);
  kelvraGC_saveLocal(ctx, object);
  const ObjectRef parameterTypes = kelvraReflect_referenceField(ctx, c, "parameterTypes", "[Ljava/lang/Class;");
  kelvraReflect_invoke(ctx, constructor, object, args, parameterTypes, 0);
  kelvraGC_releaseLocal(ctx);
  return object;
}
