/** Natives of the kelvra_jnitest library that test the limits of references and pending exceptions. */
final class LimitNatives {
    static native String manyLocals(int n);

    static native void makeGlobals(int n);

    static native String checkAndDropGlobals();

    static native String nestedFrames(int depth);

    static native void holdCritical(int[] a, int pauses);

    static native Object callMiddle(int depth, boolean wrap);

    static native void throwFrom(int depth);

    static native void cleanUpWhilePending(Object lock, int[] a);
}
