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

    // ---- methods (a java.lang.reflect.Method or Constructor) ----

    /** The VM's whole flags word of the method. */
    public static native int getAccessFlags(Member m);

    /** Whether the method is native or has an entry of its own. */
    public static native boolean isNativeMethod(Member m);
}
