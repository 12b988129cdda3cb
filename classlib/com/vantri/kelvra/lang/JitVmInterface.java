package com.vantri.kelvra.lang;

import java.lang.reflect.Member;

/**
 * The interface between the VM and a compiler of Java bytecode to machine code written in Java:
 * the addresses of the runtime routines generated code calls (System V x86-64 convention; Java
 * semantics, no traps), the object layout it needs, and queries on methods. It answers classes of
 * the boot loader only; any other caller gets IllegalAccessError.
 */
public final class JitVmInterface {
    private JitVmInterface() {
    }

    // ---- routine addresses: Java arithmetic, comparisons and conversions ----

    public static native long nativeRoutineDiv32();

    public static native long nativeRoutineDiv64();

    public static native long nativeRoutineMod32();

    public static native long nativeRoutineMod64();

    public static native long nativeRoutineMul64();

    public static native long nativeRoutineCmpLong();

    public static native long nativeRoutineCmpFloatModeL();

    public static native long nativeRoutineCmpFloatModeG();

    public static native long nativeRoutineCmpDoubleModeL();

    public static native long nativeRoutineCmpDoubleModeG();

    public static native long nativeRoutineNegFloat();

    public static native long nativeRoutineNegDouble();

    public static native long nativeRoutineModFloat();

    public static native long nativeRoutineModDouble();

    public static native long nativeRoutineFloatToInt();

    public static native long nativeRoutineDoubleToInt();

    public static native long nativeRoutineFloatToLong();

    public static native long nativeRoutineDoubleToLong();

    public static native long nativeRoutineShiftLongL();

    public static native long nativeRoutineShiftLongR();

    public static native long nativeRoutineUshiftLongR();

    public static native long nativeRoutineIsNanFloat();

    public static native long nativeRoutineIsNanDouble();

    // ---- layout: bytes per heap block, word indexes of the object and array headers ----

    public static native int getBlockSize();

    public static native int OBJECT_JAVA_CLASS();

    public static native int OBJECT_MONITOR();

    public static native int ARRAY_LENGTH_DEPTH();

    public static native int ARRAY_ELEMENTS();

    // ---- routine addresses: the runtime routines compiled code calls ----

    public static native long nativeRoutineAddFloat();

    public static native long nativeRoutineSubFloat();

    public static native long nativeRoutineMulFloat();

    public static native long nativeRoutineDivFloat();

    public static native long nativeRoutineAddDouble();

    public static native long nativeRoutineSubDouble();

    public static native long nativeRoutineMulDouble();

    public static native long nativeRoutineDivDouble();

    public static native long nativeRoutineIntToFloat();

    public static native long nativeRoutineLongToFloat();

    public static native long nativeRoutineDoubleToFloat();

    public static native long nativeRoutineIntToDouble();

    public static native long nativeRoutineLongToDouble();

    public static native long nativeRoutineFloatToDouble();

    public static native long nativeRoutineLoadBooleanArray();

    public static native long nativeRoutineGetArrayByte();

    public static native long nativeRoutineGetArrayChar();

    public static native long nativeRoutineGetArrayShort();

    public static native long nativeRoutineGetArrayInteger();

    public static native long nativeRoutineGetArrayFloat();

    public static native long nativeRoutineGetArrayLong();

    public static native long nativeRoutineGetArrayDouble();

    public static native long nativeRoutineGetArrayRef();

    public static native long nativeRoutineStoreBooleanArray();

    public static native long nativeRoutineSetArrayByte();

    public static native long nativeRoutineSetArrayChar();

    public static native long nativeRoutineSetArrayShort();

    public static native long nativeRoutineSetArrayInteger();

    public static native long nativeRoutineSetArrayFloat();

    public static native long nativeRoutineSetArrayLong();

    public static native long nativeRoutineSetArrayDouble();

    public static native long nativeRoutineSetArrayRef();

    public static native long nativeRoutinePrintInt32();

    public static native long nativeRoutineHaltNullPointerDetected();

    public static native long nativeRoutineDebugBreak();

    public static native long nativeRoutineCleanSavedRefs();

    public static native long nativeRoutineClearRefsOnExc();

    public static native long nativeRoutineCreateTXRFrame();

    public static native long nativeRoutineRemoveTXRFrame();

    public static native long nativeRoutineCreateLocalRef();

    public static native long nativeRoutineCallFromCompiled();

    public static native long nativeRoutineSyncPointFull();

    public static native long nativeRoutineAllocJavaObject();

    public static native long nativeRoutineAllocSimpleArray();

    public static native long nativeRoutineAllocMultiArray();

    public static native long nativeRoutineThrowFromCompiled();

    public static native long nativeRoutinePropagateException();

    public static native long nativeRoutineKelvraPropagateException2();

    public static native long nativeRoutineTSOE();

    public static native long nativeRoutineTAE();

    public static native long nativeRoutineTNPE();

    public static native long nativeRoutineTSIOOBE();

    public static native long nativeRoutineTAIOOBE();

    public static native long nativeRoutineTNASE();

    public static native long nativeRoutineTCCE();

    public static native long nativeRoutineTASE();

    public static native long nativeRoutineMonitorEnter();

    public static native long nativeRoutineMonitorExit();

    public static native long nativeRoutineCheckAssignment();

    public static native long nativeRoutineCheckAssign();

    public static native long nativeRoutineCompatibleClass();

    public static native long nativeRoutineKelvraGCfinishCompleteCycle();

    public static native long nativeRoutineSetJump();

    public static native long nativeRoutinePrint();

    public static native long nativeRoutineKelvraHalt();

    // ---- layout: offsets in the thread record, word indexes of classes, members and frames ----

    public static native int sizeOfJumpBuffer();

    public static native int threadStackOffset();

    public static native int threadThreadOffset();

    public static native int threadJavaThreadOffset();

    public static native int threadCStackLimitOffset();

    public static native int threadFrameOffset();

    public static native int threadJavaStackSizeOffset();

    public static native int threadMutatorGCEnvOffset();

    public static native int threadMutatorContLocalsOffset();

    public static native int threadMutatorContLocalsIndexOffset();

    public static native int threadCalledMethodOffset();

    public static native int threadStateOffset();

    public static native int threadStateRunningConst();

    public static native int OBJECT_HEADER_SIZE();

    public static native int OBJECT_SIZE();

    public static native int ARRAY_HEADER_WORDS();

    public static native int ARRAY_BODY_SIZE();

    public static native int ARRAY_ELEMENTS_IN_HEADER();

    public static native int CLASS_METHOD_TABLE();

    public static native int CLASS_ANCESTORS();

    public static native int CLASS_STATE_AND_ACCESS();

    public static native int CLASS_IMPLEMENTS();

    public static native int CLASS_ELEMENT_CLASS();

    public static native int CLASS_INTERFACE_ID();

    public static native int FIELD_BYTE_OFFSET();

    public static native int FIELD_STATIC_VALUE_1();

    public static native int FIELD_STATIC_VALUE_2();

    public static native int FIELD_STATIC_VALUE_R();

    public static native int METHOD_ACCESS();

    public static native int METHOD_COMPILED_CODE();

    public static native int METHOD_CODE_DATA();

    public static native int FRAME_CALLER_FRAME();

    public static native int FRAME_PC_OR_LONGJMPBUF();

    public static native int FRAME_METHOD();

    public static native int FRAME_SYNC_OBJECT();

    public static native int FRAME_SYNCCOUNT();

    public static native int FRAME_SIZE_WITHOUT_SYNC_OBJECT();

    public static native int FRAME_SIZE_WITH_SYNC_OBJECT();

    public static native long nativeRoutineCheckJavaStackIntegrity();

    public static native long nativeRoutineSetJNIStubUsed();

    public static native long nativeRoutineSetJNIReverseStubUsed();

    public static native int gcenvGreyList2Offset();

    public static native int gcenvWhiteOffset();

    public static native int KELVRAGC_HEAD_COLOR();

    public static native int OBJECT_MONITOR_SHIFT();

    public static native int OBJECT_MONITOR_MASK_UNSHIFTED();

    public static native int OBJECT_MONITOR_MASK();

    public static native int MONITOR_ID_POS();

    public static native int MONITOR_NEST_POS();

    public static native int ANCESTORS_SIZE();

    public static native int ANCESTORS_ENTRIES();

    public static native int KELVRA_METHOD_METHOD_INDEX_SHIFT();

    public static native int JAVA_LANG_THREAD_PENDINGEXCEPTION();

    public static native int JSR_PC_OFFSET();

    public static native boolean ARRAY64_ALIGNED();

    /** Whether a JNI stub ran since the last call; clears the mark. */
    public static native boolean JNIStubUsedClear();

    public static native boolean JNIReverseStubUsedClear();

    // ---- what this VM does not offer: each throws InternalError ----

    public static native long nativeRoutineIncrementBCCounter();

    public static native long nativeRoutineIncrementProfileElementCounter();

    public static native int threadRescheduleOffset();

    public static native int FIELD_OFFSET();

    public static native long determineAdrOfSetjmp(long jumpBuffer);

    public static native int getCompiledCodeSize(long method);

    // ---- methods and fields: records and entries ----

    /** The register entry of a method record given by its address. */
    public static native long getCompiledCodeAddress(long method);

    /** The stack entry of a method record given by its address. */
    public static native long getCompiledStubAddress(long method);

    /** Always -1: field offsets are byte offsets (fieldByteOffset). */
    public static native int fieldOffset(java.lang.reflect.Field f);

    public static native int fieldByteOffset(java.lang.reflect.Field f);

    public static native long adrOfMemberDescriptor(Member m);

    public static native long adrOfObject(Object o);

    // ---- methods (a java.lang.reflect.Method or Constructor) ----

    /** The VM's whole flags word of the method. */
    public static native int getAccessFlags(Member m);

    /** Whether the method is native or has an entry of its own. */
    public static native boolean isNativeMethod(Member m);

    // ---- more routine addresses: class initialisation, the VM-state protocol, interfaces, heap ----

    public static native long nativeRoutineInitializeClass();

    public static native long nativeRoutineKelvraSchedulerDetach();

    public static native long nativeRoutineKelvraSchedulerAttach();

    public static native long nativeRoutineGetInterfaceMethod();

    public static native long nativeRoutineIsInvalidReference();

    // ---- executable memory and code registration ----

    /** Sets the executable-memory budget in bytes (-1 = unlimited) once; false when already set. */
    public static native boolean initExecutableMemory(long size);

    /** The remaining budget, -1 when unlimited. */
    public static native long getSizeOfFreeExecutableMemory();

    /** A new writable region of size bytes, 0 when there is no memory; the first argument is unused. */
    public static native long allocExecutableMemory(long unused, int size);

    public static native void freeExecutableMemory(long address);

    /**
     * Copies the code to the address, which must lie with the code inside one region, and makes the
     * region executable (and no longer writable). Reference fix-ups are not supported.
     */
    public static native void writeCode(long address, byte[] code, int[] referenceFixups);

    /** Callers of the method reach the code (register entry) and the stub (stack entry) from now on. */
    public static native void changedMethodToCompiledMode(Member m, long code, long stub);

    /** Undoes changedMethodToCompiledMode; no effect on a method it did not switch. */
    public static native void changeMethodToInterpretedMode(Member m);

    public static native void registerJNIStub(long address, java.lang.reflect.AccessibleObject m);

    public static native void registerJNIReverseStub(long address, java.lang.reflect.AccessibleObject m);

    public static native void registerTXRReverseStub(long address, Member m);

    /** Not implemented (NYIException). */
    public static native void registerReverseStub(byte[] code, int index);

    public static native boolean hasReverseStub(Member m);

    public static native long getReverseStub(Member m);

    // ---- bytecode and constant pool ----

    /** A copy of the method's code with jsr operands as branch offsets; null without bytecode. */
    public static native byte[] getByteCode(Member m);

    public static native int getByteCodeSize(Member m);

    /** Start, end, handler pc and catch-type index per handler; null without handlers. */
    public static native int[] exceptionTable(Member m);

    public static native int cPoolTag(Class<?> c, int i);

    public static native int cPoolInteger(Class<?> c, int i);

    public static native float cPoolFloat(Class<?> c, int i);

    public static native long cPoolLong(Class<?> c, int i);

    public static native double cPoolDouble(Class<?> c, int i);

    public static native Class<?> cPoolClass(Class<?> c, int i);

    public static native String cPoolString(Class<?> c, int i);

    public static native java.lang.reflect.Field cPoolField(Class<?> c, int i);

    public static native Member cPoolMethod(Class<?> c, int i);

    /** Not implemented (NYIException). */
    public static native byte[] cPoolUtf8(Class<?> c, int i);

    /** Not implemented (NYIException). */
    public static native int methodOffset(java.lang.reflect.Method m);

    /** Not implemented (NYIException). */
    public static native int interfaceId(Class<?> c);

    public static native long nativeRoutineGetClassAddress(java.lang.reflect.Method m);

    /** The reflection object of a method record, null for native methods and for null. */
    public static native Member nativeGetMember(Object method);

    /** "declaring/Class.nameDescriptor" of the method. */
    public static native String nativeGetFeatureName(Member m);

    public static native long uniqueClassLoaderID(ClassLoader loader);

    // ---- profiler ----

    /** Allocates the sample buffer of n entries; once only. */
    public static native void initializeProfiler(int n);

    /** Fills the buffer with the call stack of the pre-empted thread. */
    public static native void performSampleOnPreemptedMethod();

    /** Fills the buffer with the frames of every ready thread. */
    public static native void grabMethods();

    public static native Object getPreemptedMethodByIndex(int i);

    public static native Object nativeGetPreemptedMethod();

    /** Calls the native function at the address with (int, long); its 64-bit result. */
    public static native long functionCall_L_IL(long function, int i, long l);

    /** Not available in this build (InternalError). */
    public static native long getHelperFunction(int i);
}
