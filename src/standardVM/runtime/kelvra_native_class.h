// The VM's natives of java/lang/Class and java/lang/ClassLoader (src/standardVM/native/
// java_lang_Class.cpp, java_lang_ClassLoader.cpp), the member services they rest on, and the
// helpers both files share. The natives are direct natives: the builder binds them by their
// symbol names; they are declared here for the tests and for runtime code that calls them.
#pragma once

#include <cstdint>

#include "kelvra_gc.h"
#include "kelvra_types.h"

namespace kelvraNativeClass {
inline uint32_t word(ObjectRef object, int32_t n) { return kelvraGC_getObjectWord(object, n); }
// Throws the error a class service returned (recording the bare code when the service did not).
void throwIfError(ThreadContext* ctx, VmErrorCode code);
// r, or OutOfMemoryError when r is 0.
ObjectRef orOutOfMemory(ThreadContext* ctx, ObjectRef r);
}  // namespace kelvraNativeClass

// ---- member services ---------------------------------------------------------------------------
// The slot of a member record: the record itself.
int32_t kelvraReflect_fieldSlot(ObjectRef field);
int32_t kelvraReflect_methodSlot(ObjectRef method);
// A member's raw annotation bytes as a byte[] (null when it has none): methods kind 0 annotations,
// 1 parameter annotations, 2 annotation default, 3 type annotations; fields 0 annotations, 1 type
// annotations.
ObjectRef kelvraReflect_methodAnnotationBytes(ThreadContext* ctx, ObjectRef method, int32_t kind);
ObjectRef kelvraReflect_fieldAnnotationBytes(ThreadContext* ctx, ObjectRef field, int32_t kind);

extern "C" {
// ---- java/lang/Class ------------------------------------------------------------------------------
ObjectRef Kvl_java_lang_Class_getName0(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Class_getName1(ThreadContext* ctx, ObjectRef self);
int32_t Kvl_java_lang_Class_getModifiers0(ThreadContext* ctx, ObjectRef self);
int32_t Kvl_java_lang_Class_getTypeId(ThreadContext* ctx, ObjectRef self);
uint8_t Kvl_java_lang_Class_inError(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Class_getSuperclass(ThreadContext* ctx, ObjectRef self);
int32_t Kvl_java_lang_Class_numInterfaces(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Class_getInterface(ThreadContext* ctx, ObjectRef self, int32_t i);
uint8_t Kvl_java_lang_Class_compatibleClass(ThreadContext* ctx, ObjectRef self, ObjectRef c);
uint8_t Kvl_java_lang_Class_isAssignableFrom(ThreadContext* ctx, ObjectRef self, ObjectRef c);
ObjectRef Kvl_java_lang_Class_getGenericSignature0(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Class_getCpoolData(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Class_getRawAnnotations(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Class_getRawTypeAnnotations(ThreadContext* ctx, ObjectRef self);
int32_t Kvl_java_lang_Class_getInnerClassInfoEntryCount(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Class_getInnerClassInfoInnerClass(ThreadContext* ctx, ObjectRef self, int32_t i);
ObjectRef Kvl_java_lang_Class_getInnerClassInfoOuterClass(ThreadContext* ctx, ObjectRef self, int32_t i);
ObjectRef Kvl_java_lang_Class_getDeclaringClass0(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Class_getEnclosingMethod0(ThreadContext* ctx, ObjectRef self);
void Kvl_java_lang_Class_verify(ThreadContext* ctx, ObjectRef self);
ObjectRef Kvl_java_lang_Class_getNextField(ThreadContext* ctx, ObjectRef self, ObjectRef f);
ObjectRef Kvl_java_lang_Class_getNextRoutine(ThreadContext* ctx, ObjectRef self, ObjectRef m);
ObjectRef Kvl_java_lang_Class_getPrimitiveClass(ThreadContext* ctx, uint16_t letter);
uint8_t Kvl_java_lang_Class_desiredAssertionStatus0(ThreadContext* ctx, ObjectRef c);
ObjectRef Kvl_java_lang_Class_forName0(ThreadContext* ctx, ObjectRef name, uint8_t initialize, ObjectRef loader,
                                       uint8_t dotted);
void Kvl_java_lang_Class_nativeThrowException(ThreadContext* ctx, ObjectRef e);
ObjectRef Kvl_java_lang_Class_getFeatureName(ThreadContext* ctx, ObjectRef member);
ObjectRef Kvl_java_lang_Class_getFeatureDescriptor(ThreadContext* ctx, ObjectRef member);
ObjectRef Kvl_java_lang_Class_getGenericFeatureDescriptor(ThreadContext* ctx, ObjectRef member, uint8_t isMethod);
ObjectRef Kvl_java_lang_Class_getFeatureExceptionTypes(ThreadContext* ctx, ObjectRef method);
int32_t Kvl_java_lang_Class_getFeatureAccessFlags(ThreadContext* ctx, ObjectRef member, uint8_t isMethod);
int32_t Kvl_java_lang_Class_getFieldSlot(ThreadContext* ctx, ObjectRef field);
int32_t Kvl_java_lang_Class_getMethodSlot(ThreadContext* ctx, ObjectRef method);
ObjectRef Kvl_java_lang_Class_getMethodAnnotations(ThreadContext* ctx, ObjectRef method);
ObjectRef Kvl_java_lang_Class_getMethodParameterAnnotations(ThreadContext* ctx, ObjectRef method);
ObjectRef Kvl_java_lang_Class_getMethodAnnotationDefault(ThreadContext* ctx, ObjectRef method);
ObjectRef Kvl_java_lang_Class_getFieldAnnotations(ThreadContext* ctx, ObjectRef field);

// ---- java/lang/ClassLoader ------------------------------------------------------------------------
ObjectRef Kvl_java_lang_ClassLoader_getNewPSArray(ThreadContext* ctx);
ObjectRef Kvl_java_lang_ClassLoader_defineClass0(ThreadContext* ctx, ObjectRef self, ObjectRef name, ObjectRef b,
                                                 int32_t off, int32_t len, ObjectRef pd);
void Kvl_java_lang_ClassLoader_resolveClass0(ThreadContext* ctx, ObjectRef c);
ObjectRef Kvl_java_lang_ClassLoader_findBootClass0(ThreadContext* ctx, ObjectRef name);
ObjectRef Kvl_java_lang_ClassLoader_findLoadedClass0(ThreadContext* ctx, ObjectRef self, ObjectRef name);
uint8_t Kvl_java_lang_ClassLoader_isROMresource(ThreadContext* ctx, ObjectRef name);
ObjectRef Kvl_java_lang_ClassLoader_getLoadedClassesFromLoader(ThreadContext* ctx, ObjectRef loader);
ObjectRef Kvl_java_lang_ClassLoader_bootPackageNames0(ThreadContext* ctx, ObjectRef prefix);
ObjectRef Kvl_java_lang_ClassLoader_retrieveDirectives(ThreadContext* ctx);
void Kvl_java_lang_ClassLoader_load(ThreadContext* ctx, ObjectRef lib, ObjectRef name);
void Kvl_java_lang_ClassLoader_unload(ThreadContext* ctx, ObjectRef lib);
int64_t Kvl_java_lang_ClassLoader_getLibrarySymbolAddress0(ThreadContext* ctx, int64_t handle, ObjectRef name);
}  // extern "C"
