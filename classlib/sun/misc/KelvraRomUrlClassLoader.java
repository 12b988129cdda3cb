package sun.misc;

import java.security.ProtectionDomain;

/**
 * Classes of the class image that belong to an application class loader: the image holds the
 * application's own classes too, and a loader defines them from there instead of from a file.
 */
public final class KelvraRomUrlClassLoader {
    private KelvraRomUrlClassLoader() {
    }

    /** The image class of that name (dots or slashes) defined for the loader, or null when the image has none. */
    public static Class<?> loadClassFromROM(ClassLoader loader, String name, ProtectionDomain pd) {
        return loadClassFromROM0(loader, name, pd);
    }

    private static native Class<?> loadClassFromROM0(ClassLoader loader, String name, ProtectionDomain pd);
}
