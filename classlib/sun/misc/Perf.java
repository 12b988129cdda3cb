package sun.misc;

import java.nio.ByteBuffer;

/**
 * Performance counters. The VM keeps no shared performance-data memory: each counter is a buffer of
 * native memory of its own, for the life of the VM, that only this process sees.
 */
public final class Perf {
    private static final Perf INSTANCE = new Perf();

    private Perf() {
    }

    public static Perf getPerf() {
        return INSTANCE;
    }

    private static native void registerNatives();

    static {
        registerNatives();
    }

    /** Another VM's counters cannot be attached to: null. */
    public ByteBuffer attach(int lvmid, String mode) {
        return attach(null, lvmid, 0);
    }

    private native ByteBuffer attach(String user, int lvmid, int mode);

    public native void detach(ByteBuffer bb);

    /** A new 8-byte counter holding value. */
    public native ByteBuffer createLong(String name, int variability, int units, long value);

    /** A new counter of maxLength bytes starting with value's bytes. */
    public native ByteBuffer createByteArray(String name, int variability, int units, byte[] value, int maxLength);

    public ByteBuffer createString(String name, int variability, int units, String value, int maxLength) {
        byte[] v = value.getBytes();
        byte[] v1 = new byte[v.length + 1];
        System.arraycopy(v, 0, v1, 0, v.length);
        return createByteArray(name, variability, units, v1, Math.max(v1.length, maxLength));
    }

    public ByteBuffer createString(String name, int variability, int units, String value) {
        return createString(name, variability, units, value, value.length() + 1);
    }

    /** The monotonic clock in nanoseconds (System.nanoTime's clock). */
    public native long highResCounter();

    /** Ticks of highResCounter per second. */
    public native long highResFrequency();
}
