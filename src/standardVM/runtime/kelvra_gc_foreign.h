// Functions of the monitor module that the block heap calls, declared with the signatures that
// module gives them; its own header replaces these declarations when it arrives.
#pragma once

#include "kelvra_types.h"

ObjectRef kelvraMonitor_allocMonitorObject(ThreadContext* ctx);
void kelvraMonitor_enterHaltOnError(ThreadContext* ctx, ObjectRef object);
void kelvraMonitor_exitHaltOnError(ThreadContext* ctx, ObjectRef object);
