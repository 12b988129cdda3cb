// The native of java/lang/reflect/Field: the raw type annotations of a field. Direct native:
// called by the shared stack adapter inside the VM; Java exceptions leave it by non-local jump.
#include "kelvra_native_class.h"
#include "kelvra_reflect.h"

namespace {
constexpr int32_t FIELD_TYPE_ANNOTATIONS = 1;
}

extern "C" ObjectRef Kvl_java_lang_reflect_Field_getTypeAnnotationBytes0(ThreadContext* ctx, ObjectRef self) {
  return kelvraReflect_fieldAnnotationBytes(ctx, kelvraReflect_memberOfChecked(ctx, self), FIELD_TYPE_ANNOTATIONS);
}
