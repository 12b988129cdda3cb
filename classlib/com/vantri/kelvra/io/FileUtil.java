package com.vantri.kelvra.io;

/** File operations java.io does not offer. */
public final class FileUtil {
    private FileUtil() {
    }

    /**
     * Sets the length of the file at the path: a longer file loses its end, a shorter one grows
     * with zero bytes.
     */
    public static void truncate(String path, long length) throws java.io.IOException {
        truncate0(path, length);
    }

    private static native void truncate0(String path, long length) throws java.io.IOException;
}
