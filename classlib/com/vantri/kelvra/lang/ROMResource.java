package com.vantri.kelvra.lang;

import java.nio.ByteBuffer;

/** The built-in resources of the application as buffers over the executable's own bytes. */
public final class ROMResource {
    private ROMResource() {
    }

    /**
     * A read-only direct buffer over the built-in resource of that name, or null when there is
     * none. The bytes are read-only data of the program, so no writable view of them is handed out.
     */
    public static ByteBuffer getROMResource(String name) {
        if (name == null) {
            throw new NullPointerException("name");
        }
        ByteBuffer buffer = getROMResource0(name);
        return buffer == null ? null : buffer.asReadOnlyBuffer();
    }

    private static native ByteBuffer getROMResource0(String name);
}
