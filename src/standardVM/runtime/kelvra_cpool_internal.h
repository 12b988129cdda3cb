// Helpers shared by the constant-pool files, and the functions of neighbouring modules they call
// (declared here with the signatures of their modules until those modules' headers hold them).
#pragma once

#include <cstdint>

#include "kelvra_classes.h"
#include "kelvra_cpool.h"
#include "kelvra_gc.h"
#include "kelvra_interpreter.h"
#include "kelvra_methodhandles.h"
#include "kelvra_types.h"
#include "kelvra_utf8.h"


namespace kelvraCPoolInternal {

inline int32_t raw(ObjectRef pool, int32_t i) { return kelvraGC_GetArray32Mix(pool, i); }
inline int32_t slotCount(ObjectRef pool) { return kelvraGC_arrayLength(pool); }
inline int32_t entryCount(ObjectRef pool) { return kelvraCPool_entryCount(pool); }
inline bool namePoolMode(ObjectRef pool) { return (raw(pool, 0) & KELVRA_CPOOL_NAME_POOL_MODE) != 0; }
// A member reference's high half names a class number (pre-resolved) only in pools of at most
// 32,767 slots.
inline bool isPreResolved(ObjectRef pool, int32_t hi) {
  return (hi & 0x8000) != 0 && slotCount(pool) <= 32767;
}
// The polymorphic form is written and recognised only in pools of at most 65,280 entries, where
// no class index reaches its range of high halves.
inline bool polymorphicAllowed(ObjectRef pool) { return entryCount(pool) <= CPOOL_POLYMORPHIC_MAX_ENTRIES; }
inline bool isPolymorphicForm(ObjectRef pool, int32_t value) {
  return (uint32_t(value) >> 16) > 0xFEFF && polymorphicAllowed(pool);
}

// Whether slot i of the pool holds a reference.
bool slotIsReference(ThreadContext* ctx, ObjectRef pool, int32_t i);
// The name of image class k: a new byte[] of its ClassNameTable entry (index -1), or its name-pool
// number (holder 0). Returns the byte[] or 0.
ObjectRef imageClassName(ThreadContext* ctx, int32_t classNumber, ObjectRef* holder, int32_t* index);

// Operand stack of the thread.
inline void pushValue(ThreadContext* ctx, int32_t value) {
  ctx->valueStack[ctx->stackTop] = value;
  ctx->refTags[ctx->stackTop] = 0;
  ctx->stackTop++;
}
using kelvraOperandStack::popRef;
using kelvraOperandStack::pushRef;

}  // namespace kelvraCPoolInternal
