package java.lang;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.ArrayList;

/**
 * The system class loader: classes of the boot loader first, then classes and resources of the
 * directories of java.class.path. Jar files on the class path are not read yet.
 */
final class SystemClassLoader extends ClassLoader {
    private final String[] directories;

    SystemClassLoader() {
        super(null);
        String cp = System.getProperty("java.class.path");
        ArrayList<String> dirs = new ArrayList<String>();
        if (cp != null) {
            int from = 0;
            while (from <= cp.length()) {
                int at = cp.indexOf(':', from);
                if (at < 0) {
                    at = cp.length();
                }
                String entry = cp.substring(from, at);
                if (entry.length() == 0) {
                    entry = ".";
                }
                if (!entry.endsWith(".jar") && !entry.endsWith(".zip")) {
                    dirs.add(entry);
                }
                from = at + 1;
            }
        }
        directories = dirs.toArray(new String[dirs.size()]);
    }

    protected Class<?> findClass(String name) throws ClassNotFoundException {
        String path = name.replace('.', '/') + ".class";
        for (int i = 0; i < directories.length; i++) {
            byte[] data = readFile(directories[i] + "/" + path);
            if (data != null) {
                return defineClass(name, data, 0, data.length);
            }
        }
        throw new ClassNotFoundException(name);
    }

    InputStream findResourceAsStream(String name) {
        for (int i = 0; i < directories.length; i++) {
            try {
                return new FileInputStream(directories[i] + "/" + name);
            } catch (IOException e) {
                // not in this directory
            }
        }
        return null;
    }

    /** The whole content of a file, or null when it cannot be read. */
    private static byte[] readFile(String path) {
        FileInputStream in;
        try {
            in = new FileInputStream(path);
        } catch (IOException e) {
            return null;
        }
        try {
            byte[] buf = new byte[4096];
            int n = 0;
            while (true) {
                if (n == buf.length) {
                    byte[] bigger = new byte[buf.length * 2];
                    System.arraycopy(buf, 0, bigger, 0, n);
                    buf = bigger;
                }
                int r = in.read(buf, n, buf.length - n);
                if (r < 0) {
                    break;
                }
                n += r;
            }
            byte[] data = new byte[n];
            System.arraycopy(buf, 0, data, 0, n);
            return data;
        } catch (IOException e) {
            return null;
        } finally {
            try {
                in.close();
            } catch (IOException e) {
                // nothing more to do
            }
        }
    }
}
