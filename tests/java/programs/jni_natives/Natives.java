/** Natives of the JNI library kelvra_javajni (tests/native/javajni.c). */
class Natives {
    static native int add(int a, int b);
    static native long mix(long j, double d, float f, boolean z, byte b, char c, short s);
    static native double half(double d);
    static native float negate(float f);
    native Object self();
    static native Object pick(Object a, Object b, boolean second);
    static native boolean same(Object a, Object b);
    static native void rethrow(Throwable t);
    static native Object throughGlobal(Object o);
    static native int twice(int i);
    static native long twice(long j);
    static native int under_score();
    /** Declared, but the library has no function for it. */
    static native void missing();
}
