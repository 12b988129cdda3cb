// A loadable module as ModuleLoader expects one: its native table names the class ModNatives of
// the diag_modules program and binds its two natives, answer()I and twice(I)I, by their positions
// in the class's method list. The stack entries take their arguments from the operand stack and
// leave the result there; the register entries are the plain functions.
#include <cstdint>

#include "kelvra_native.h"
#include "kelvra_threads.h"

namespace {

int32_t answer(ThreadContext*) { return 42; }
int32_t twice(ThreadContext*, int32_t x) { return 2 * x; }

void answerStack(ThreadContext* ctx, ObjectRef) {
  ctx->valueStack[ctx->stackTop] = answer(ctx);
  ctx->refTags[ctx->stackTop] = 0;
  ctx->stackTop++;
}

void twiceStack(ThreadContext* ctx, ObjectRef) {
  const int32_t top = ctx->stackTop - 1;
  ctx->valueStack[top] = twice(ctx, ctx->valueStack[top]);
  ctx->refTags[top] = 0;
}

const ModuleNativeBinding kBindings[] = {
    {0, 0, answerStack, reinterpret_cast<const void*>(&answer)},
    {1, 0, twiceStack, reinterpret_cast<const void*>(&twice)},
};
const ModuleNativeClass kClasses[] = {{"ModNatives", kBindings, 2, 0}};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ModuleNativeTable kelvraModuleNativeTable = {kClasses, 1, 0};
