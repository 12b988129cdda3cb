// The scope stack: each Java thread's stack of entered memory areas, kept in its Thread object
// (scopeStack, scopeStackTop); its top is the ThreadContext's current allocation area. The memory
// areas themselves (kelvraGC_createMemoryArea and its family) are declared in kelvra_gc.h.
#pragma once

#include <cstdint>

#include "kelvra_types.h"

// Words of java/lang/Thread used by the scope stack.
constexpr int32_t THREAD_MEMORY_AREA = 13;
constexpr int32_t THREAD_SCOPE_STACK = 14;
constexpr int32_t THREAD_SCOPE_STACK_TOP = 15;

ObjectRef kelvraScope_pushArea(ThreadContext* ctx, ObjectRef area);
ObjectRef kelvraScope_popArea(ThreadContext* ctx, ObjectRef value);
int32_t kelvraScope_setDepth(ThreadContext* ctx, int32_t depth);
void kelvraScope_refreshAllocationArea(ThreadContext* ctx);
// Records the class of the Object arrays that hold scope stacks (java/lang/Object's array class),
// used when a thread's first scope-stack array is made; the class bootstrap calls it.
void kelvraScope_setStackArrayClass(ThreadContext* ctx, ObjectRef arrayClass);
