package java.lang;

import java.io.ByteArrayInputStream;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.ArrayList;
import sun.misc.KelvraRomUrlClassLoader;

/**
 * The system class loader: classes of the boot loader first, then the application's classes of the
 * class image, then classes and resources of the entries of java.class.path (directories, and jar
 * or zip files).
 */
final class SystemClassLoader extends ClassLoader {
    /** The class path entries in order; a jar or zip file ends with ".jar" or ".zip". */
    private final String[] entries;

    SystemClassLoader() {
        super(null);
        String cp = System.getProperty("java.class.path");
        ArrayList<String> list = new ArrayList<String>();
        if (cp != null) {
            int from = 0;
            while (from <= cp.length()) {
                int at = cp.indexOf(':', from);
                if (at < 0) {
                    at = cp.length();
                }
                String entry = cp.substring(from, at);
                list.add(entry.length() == 0 ? "." : entry);
                from = at + 1;
            }
        }
        entries = list.toArray(new String[list.size()]);
    }

    private static boolean isArchive(String entry) {
        return entry.endsWith(".jar") || entry.endsWith(".zip");
    }

    protected Class<?> findClass(String name) throws ClassNotFoundException {
        Class<?> c = KelvraRomUrlClassLoader.loadClassFromROM(this, name, null);
        if (c != null) {
            return c;
        }
        String path = name.replace('.', '/') + ".class";
        for (int i = 0; i < entries.length; i++) {
            byte[] data = isArchive(entries[i]) ? readJarEntry0(entries[i], path)
                                                : readFile(entries[i] + "/" + path);
            if (data != null) {
                return defineClass(name, data, 0, data.length);
            }
        }
        throw new ClassNotFoundException(name);
    }

    InputStream findResourceAsStream(String name) {
        for (int i = 0; i < entries.length; i++) {
            if (isArchive(entries[i])) {
                byte[] data = readJarEntry0(entries[i], name);
                if (data != null) {
                    return new ByteArrayInputStream(data);
                }
                continue;
            }
            try {
                return new FileInputStream(entries[i] + "/" + name);
            } catch (IOException e) {
                // not in this directory
            }
        }
        return null;
    }

    /** The bytes of an entry of a jar or zip file, or null when the file or the entry cannot be read. */
    static native byte[] readJarEntry0(String jar, String entry);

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
