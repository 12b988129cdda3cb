package com.vantri.kelvra.lang;

/** The process environment. */
public final class Environment {
    private Environment() {
    }

    /** The value of the environment variable, or null when it is not set. */
    public static native String nativeGetEnv(String name);
}
