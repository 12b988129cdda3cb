package com.vantri.kelvra.lang;

import java.io.FileInputStream;
import java.io.IOException;
import java.util.Collections;
import java.util.HashMap;
import java.util.Map;

/** The process environment. */
public final class Environment {
    private Environment() {
    }

    private static Map<String, String> all;

    /** The value of the environment variable, or null when it is not set. */
    public static native String nativeGetEnv(String name);

    /**
     * Every variable of the environment the process started with, read once from the kernel's copy
     * (NAME=value entries, each ending with a zero byte) and kept as an unmodifiable map.
     */
    public static synchronized Map<String, String> getAll() {
        if (all == null) {
            all = Collections.unmodifiableMap(read());
        }
        return all;
    }

    private static Map<String, String> read() {
        HashMap<String, String> map = new HashMap<String, String>();
        byte[] data = new byte[4096];
        int used = 0;
        try {
            FileInputStream in = new FileInputStream("/proc/self/environ");
            try {
                int n;
                while ((n = in.read(data, used, data.length - used)) > 0) {
                    used += n;
                    if (used == data.length) {
                        byte[] larger = new byte[data.length * 2];
                        System.arraycopy(data, 0, larger, 0, used);
                        data = larger;
                    }
                }
            } finally {
                in.close();
            }
        } catch (IOException e) {
            return map;
        }
        int start = 0;
        for (int i = 0; i < used; i++) {
            if (data[i] != 0) {
                continue;
            }
            int equals = start;
            while (equals < i && data[equals] != '=') {
                equals++;
            }
            // An entry without '=' or with an empty name is not a variable.
            if (equals < i && equals > start) {
                map.put(new String(data, start, equals - start), new String(data, equals + 1, i - equals - 1));
            }
            start = i + 1;
        }
        return map;
    }
}
