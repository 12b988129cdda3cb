// The Java-aware conversions of the VM printf, read from the heap and the class records:
//   %C class name (internal form), %J string or char array (low byte of each char), %M member
//   name and descriptor, %Q declaring class '.' member, %N member name, %U name pair, %V name
//   pair as a descriptor spelled as Java types.
// Names are streamed byte by byte through the names module, never copied. The VM's start-up
// installs the conversions into the printf engine.
#include <cstdarg>

#include "kelvra_classes.h"
#include "kelvra_gc.h"
#include "kelvra_print.h"
#include "kelvra_utf8.h"

namespace {

void emitName(PrintEmitter* out, VmRecord* vm, ObjectRef holder, int32_t index) {
  const int32_t length = kelvraUTF8_length(vm, holder, index);
  for (int32_t p = 0; p < length; p++) {
    kelvraPrint_emitByte(out, char(kelvraUTF8_byteAt(vm, holder, index, p)));
  }
}

void emitClassName(PrintEmitter* out, VmRecord* vm, ObjectRef classRecord) {
  if (classRecord == 0) {
    kelvraPrint_emitText(out, "KELVRA_NULL");
    return;
  }
  ObjectRef holder;
  int32_t index;
  kelvraClasses_getClassName(classRecord, &holder, &index);
  if (index == 0) {
    kelvraPrint_emitText(out, "<Class name not loaded yet>");
    return;
  }
  emitName(out, vm, holder, index);
}

void emitChars(PrintEmitter* out, ObjectRef chars) {
  if (chars == 0) {
    kelvraPrint_emitText(out, "<null>");
    return;
  }
  const int32_t length = kelvraGC_arrayLength(chars);
  for (int32_t i = 0; i < length; i++) kelvraPrint_emitByte(out, char(kelvraGC_GetArray16(chars, i)));
}

// %M (withClass 0, withDescriptor 1), %Q (1, 1), %N (0, 0).
void emitMember(ThreadContext* ctx, PrintEmitter* out, ObjectRef member, bool withClass,
                bool withDescriptor) {
  if (member == 0) {
    kelvraPrint_emitText(out, "(nil)");
    return;
  }
  VmRecord* vm = ctx->vm;
  if (withClass) {
    const ObjectRef declaring = kelvraGC_getObjectWord(member, METHOD_DECLARING_CLASS);
    ObjectRef holder;
    int32_t index;
    kelvraClasses_getClassName(declaring, &holder, &index);
    emitName(out, vm, holder, index);
    kelvraPrint_emitByte(out, '.');
  }
  ObjectRef nameHolder, descriptorHolder;
  int32_t nameIndex, descriptorIndex;
  kelvraClasses_getMemberNameAndType(ctx, member, &nameHolder, &nameIndex, &descriptorHolder,
                                     &descriptorIndex);
  emitName(out, vm, nameHolder, nameIndex);
  if (!withDescriptor) return;
  if (kelvraUTF8_length(vm, descriptorHolder, descriptorIndex) <= 0 ||
      kelvraUTF8_byteAt(vm, descriptorHolder, descriptorIndex, 0) != '(') {
    kelvraPrint_emitByte(out, ' ');
  }
  emitName(out, vm, descriptorHolder, descriptorIndex);
}

struct NameSource {
  VmRecord* vm;
  ObjectRef holder;
  int32_t index;
};

int32_t nameByteAt(const void* source, int32_t position) {
  const NameSource* s = static_cast<const NameSource*>(source);
  return kelvraUTF8_byteAt(s->vm, s->holder, s->index, position);
}

void javaConversion(ThreadContext* ctx, char conversion, va_list* args, PrintEmitter* out) {
  switch (conversion) {
    case 'C':
      emitClassName(out, ctx->vm, va_arg(*args, uint32_t));
      break;
    case 'J':
      emitChars(out, va_arg(*args, uint32_t));
      break;
    case 'M':
      emitMember(ctx, out, va_arg(*args, uint32_t), false, true);
      break;
    case 'Q':
      emitMember(ctx, out, va_arg(*args, uint32_t), true, true);
      break;
    case 'N':
      emitMember(ctx, out, va_arg(*args, uint32_t), false, false);
      break;
    case 'U': {
      const ObjectRef holder = va_arg(*args, uint32_t);
      const int32_t index = va_arg(*args, int32_t);
      emitName(out, ctx->vm, holder, index);
      break;
    }
    case 'V': {
      NameSource source{ctx->vm, va_arg(*args, uint32_t), 0};
      source.index = va_arg(*args, int32_t);
      const int32_t length = kelvraUTF8_length(source.vm, source.holder, source.index);
      if (length > 0) kelvraPrint_emitJavaTypes(out, &source, length, nameByteAt);
      break;
    }
    default:
      kelvra_haltUnhandledCase();
  }
}

}  // namespace

void kelvraClasses_installPrintConversions() { kelvraPrint_setJavaConversion(javaConversion); }
