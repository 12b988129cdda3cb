package com.vantri.kelvra.lang;

/**
 * Loadable modules: shared objects built with the builder that carry the natives of some classes.
 * Loading is allowed once the VM has called System.enableModuleLoading.
 */
public final class ModuleLoader {
    private static boolean enabled;

    private ModuleLoader() {
    }

    /** Opens the module file and binds its natives; returns the module handle. */
    public static native long load(String path);

    public static native void unload(long handle);

    /** Binds the natives of the class c to the module's native table. */
    public static native void registerLoadedClass(long handle, Class<?> c);

    /** Allows loading from now on; called by the system class once start-up is far enough. */
    public static synchronized void enable() {
        enabled = true;
    }

    public static synchronized boolean isEnabled() {
        return enabled;
    }

    /** Loads a module, refusing while start-up has not enabled module loading. */
    public static long loadModule(String path) {
        if (!isEnabled()) {
            throw new IllegalStateException("module loading is not enabled yet");
        }
        return load(path);
    }
}
