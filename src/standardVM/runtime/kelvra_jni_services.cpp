// The services the JNI layer takes from other modules (KelvraJNIServices).
#include "kelvra_classes.h"
#include "kelvra_exceptions.h"
#include "kelvra_interpreter.h"
#include "kelvra_jni.h"
#include "kelvra_print.h"
#include "kelvra_vm.h"


namespace {

// Connects the JNI layer to the rest of the VM through kelvraJNI_services, a table of function
// pointers. Most entries point straight at functions of other modules; exitVm wraps kelvraVM_exit,
// and wellKnownOfVm turns a JNI_WK id into the class or method it stands for.
[[noreturn]] void exitVm(ThreadContext* ctx, int32_t status) { kelvraVM_exit(ctx, status); }

// The JNI layer's well-known classes and methods, from the slots the class bootstrap fills.
ObjectRef wellKnownOfVm(ThreadContext* ctx, int32_t id) {
  const VmRecord* vm = ctx->vm;
  switch (id) {
    case JNI_WK_WEAK_GLOBAL_REF_CLASS: return vm->wkClass_com_vantri_kelvra_lang_WeakGlobalRef;
    case JNI_WK_WEAK_GLOBAL_REF_CREATE: return vm->wkMethod_WeakGlobalRef_create;
    case JNI_WK_REFERENCE_GET: return vm->wkMethod_Reference_get;
    // This class is looked up through the interpreter, while the other ids read fields of the VM
    // record.
    case JNI_WK_NULL_POINTER_EXCEPTION: return kelvraInterpreter_wellKnownClass(ctx, WK_java_lang_NullPointerException);
    case JNI_WK_OUT_OF_MEMORY_ERROR: return vm->wkClass_java_lang_OutOfMemoryError;
    case JNI_WK_STACK_OVERFLOW_ERROR: return vm->wkClass_java_lang_StackOverflowError;
    case JNI_WK_STRING_CLASS: return vm->wkClass_java_lang_String;
    case JNI_WK_CHAR_ARRAY_CLASS: return vm->primitiveArrayClasses[TYPE_ID_CHAR];
    case JNI_WK_THROWABLE_CLASS: return vm->wkClass_java_lang_Throwable;
  }
  kelvra_haltUnhandledCase();
}

}  // namespace

// The entries are matched by position, so their order must follow the member order of
// KelvraJNIServices.
KelvraJNIServices kelvraJNI_services = {
    kelvraClasses_callMethod,    kelvraInterpreter_call,      kelvraClasses_newException,
    kelvraExceptions_setPending, kelvraExceptions_getPending, kelvraExceptions_printStackTrace,
    kelvraMisc_dumpThread,       exitVm,                      wellKnownOfVm,
    kelvraInterpreter_allocSimpleArrayNoThrow,
};
