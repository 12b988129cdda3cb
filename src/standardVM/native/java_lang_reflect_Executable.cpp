// The natives of java/lang/reflect/Executable: the parameters of a method or constructor from its
// MethodParameters data, and its raw type annotations. Direct natives: called by the shared stack
// adapter inside the VM; Java exceptions leave them by non-local jump.
#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_exceptions.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_misc.h"
#include "kelvra_native_class.h"
#include "kelvra_reflect.h"
#include "kelvra_vm.h"

namespace {

using kelvraOperandStack::pushInt;
using kelvraOperandStack::pushRef;

constexpr int32_t CP_TAG_UTF8 = 1;

inline uint32_t word(ObjectRef object, int32_t n) { return kelvraGC_getObjectWord(object, n); }

// The name of parameter entry `nameIndex` as a new String; null for index 0 (no name recorded).
ObjectRef parameterName(ThreadContext* ctx, ObjectRef method, int32_t nameIndex) {
  const ObjectRef cls = ObjectRef(word(method, METHOD_DECLARING_CLASS));
  const ObjectRef pool = ObjectRef(word(cls, CLASS_CPOOL_DATA));
  if ((word(method, METHOD_FLAGS) & MEMBER_IN_IMAGE) == 0) {
    if (nameIndex == 0) return 0;
    if (nameIndex < 1 || nameIndex >= kelvraCPool_size(ctx, pool) || kelvraCPool_getTag(ctx, pool, nameIndex) != CP_TAG_UTF8) {
      kelvra_throwIllArgExccmsg(ctx, "MethodParameters illegal cpool index for name");
    }
  } else if (nameIndex == 0) {
    return 0;
  }
  return kelvraNativeClass::orOutOfMemory(ctx, kelvraMisc_createJavaString(ctx, "%U", pool, nameIndex));
}

}  // namespace

extern "C" {

ObjectRef Kvl_java_lang_reflect_Executable_getParameters0(ThreadContext* ctx, ObjectRef self) {
  const ObjectRef method = kelvraReflect_memberOfChecked(ctx, self);
  if (!kelvraGC_hasFieldAt(method, METHOD_PARAMETERS)) return 0;
  const ObjectRef data = ObjectRef(word(method, METHOD_PARAMETERS));
  if (data == 0) return 0;
  const int32_t n = kelvraGC_arrayLength(data) / 2;
  VmRecord* vm = ctx->vm;
  const ObjectRef result = kelvraInterpreter_allocSimpleArray(ctx, n, vm->wkClass_array_java_lang_reflect_Parameter);
  kelvraGC_saveLocal(ctx, result);
  for (int32_t i = 0; i < n; i++) {
    kelvraGC_pollSyncPoint(ctx);
    const ObjectRef name = parameterName(ctx, method, int32_t(kelvraGC_GetArray16(data, 2 * i)));
    kelvraGC_saveLocal(ctx, name);
    const ObjectRef parameter = kelvra_allocJavaObjectOrThrow(ctx, vm->wkClass_java_lang_reflect_Parameter);
    kelvraGC_saveLocal(ctx, parameter);
    pushRef(ctx, parameter);
    pushRef(ctx, name);
    pushInt(ctx, int32_t(kelvraGC_GetArray16(data, 2 * i + 1)));
    pushRef(ctx, self);
    pushInt(ctx, i);
    kelvraInterpreter_call(ctx, vm->wkMethod_Parameter_init);
    if (kelvraExceptions_hasPending(ctx)) {
      const ObjectRef exception = kelvraExceptions_getPending(ctx);
      kelvraExceptions_setPending(ctx, 0);
      kelvraExceptions_throw(ctx, exception);
    }
    kelvraGC_SetRefArray(ctx, result, i, parameter);
    kelvraGC_releaseLocal(ctx);
    kelvraGC_releaseLocal(ctx);
  }
  kelvraGC_releaseLocal(ctx);
  return result;
}

ObjectRef Kvl_java_lang_reflect_Executable_getTypeAnnotationBytes0(ThreadContext* ctx, ObjectRef self) {
  return kelvraReflect_methodAnnotationBytes(ctx, kelvraReflect_memberOfChecked(ctx, self), EXTRA_METHOD_TYPE_ANNOTATIONS);
}

}  // extern "C"
