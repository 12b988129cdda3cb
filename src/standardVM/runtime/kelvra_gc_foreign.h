// Functions of other modules that the block heap calls, declared with the signatures their
// modules give them (the scheduler, the monitors, the collector's pacing, phases and memory
// areas). Their own headers replace these declarations as the modules arrive.
#pragma once

#include "kelvra_types.h"

void kelvraScheduler_syncPointFull(ThreadContext* ctx);
void kelvraScheduler_attachAfterTheft(ThreadContext* ctx);
ObjectRef kelvraMonitor_allocMonitorObject(ThreadContext* ctx);
void kelvraMonitor_enterHaltOnError(ThreadContext* ctx, ObjectRef object);
void kelvraMonitor_exitHaltOnError(ThreadContext* ctx, ObjectRef object);
void kelvraGC_paceDynamic(ThreadContext* ctx, int32_t blocks);
void kelvraGC_paceAnalysis(ThreadContext* ctx, int32_t blocks);
void kelvraGC_paceFixed(ThreadContext* ctx, int32_t blocks);
void kelvraGC_paceOnExhaustion(ThreadContext* ctx, int32_t blocks);
int32_t kelvraGC_idlePhase(ThreadContext* ctx, int32_t units);
int32_t kelvraGC_markPhase(ThreadContext* ctx, int32_t units);
void kelvraGC_flip(ThreadContext* ctx);
ObjectRef kelvraGC_allocAreaBlock(ThreadContext* ctx, uint8_t bitmap);
ObjectRef kelvraGC_allocStackedAreaBlock(ThreadContext* ctx, uint8_t bitmap);
int32_t kelvraGC_createMemoryArea(ThreadContext* ctx, int32_t blocks, ObjectRef area);
void kelvraGC_linkMemoryArea(ThreadContext* ctx, ObjectRef area);
