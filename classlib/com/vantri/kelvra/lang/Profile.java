package com.vantri.kelvra.lang;

/**
 * Control of the VM's profiler. This VM is built without profiling (VMInterface.isProfile()
 * answers false): the methods are accepted and have no effect.
 */
public final class Profile {
    private Profile() {
    }

    public static native void dumpProfileData(String file);

    public static native void dumpProfileDataViaNet(int port);

    public static native void resetProfileData();

    public static native void profileMemory(boolean on);

    public static native void profileSpeed(boolean on);

    public static native void dumpProfileAtTerminationOfVM(boolean on);

    public static native void forceDumpAtTerminationOfVM(boolean on);
}
