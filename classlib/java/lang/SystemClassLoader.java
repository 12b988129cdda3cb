package java.lang;

import java.io.ByteArrayInputStream;
import java.io.DataInputStream;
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
        byte[] data = classFile(name);
        if (data == null) {
            throw new ClassNotFoundException(name);
        }
        loadAncestorsFirst(name, data);
        return defineClass(name, data, 0, data.length);
    }

    /** The class file of a class on the class path, or null. */
    private byte[] classFile(String name) {
        String path = name.replace('.', '/') + ".class";
        for (int i = 0; i < entries.length; i++) {
            byte[] data = isArchive(entries[i]) ? readJarEntry0(entries[i], path)
                                                : readFile(entries[i] + "/" + path);
            if (data != null) {
                return data;
            }
        }
        return null;
    }

    /**
     * Loads the superclasses and superinterfaces of a class that this loader would define from the
     * class path, and that are not loaded yet, before the class itself: the deepest first, one after
     * the other. Otherwise defining a class loads its superclass from inside its own definition, and
     * a deep hierarchy nests one definition (with its Java calls) per level. Ancestors that are not
     * on the class path, or that are already being looked at (a circular hierarchy), are left to
     * the definition, which reports them.
     */
    private void loadAncestorsFirst(String name, byte[] data) {
        ArrayList<String> names = new ArrayList<String>();
        ArrayList<String[]> ancestors = new ArrayList<String[]>();
        ArrayList<Integer> next = new ArrayList<Integer>();
        names.add(name);
        ancestors.add(ancestorNames(data));
        next.add(0);
        while (!names.isEmpty()) {
            int top = names.size() - 1;
            String[] list = ancestors.get(top);
            int k = next.get(top);
            if (k == list.length) {
                String done = names.remove(top);
                ancestors.remove(top);
                next.remove(top);
                if (top > 0) {
                    try {
                        loadClass(done);
                    } catch (ClassNotFoundException e) {
                        // the subclass's definition reports it
                    }
                }
                continue;
            }
            next.set(top, k + 1);
            String a = list[k];
            if (names.contains(a) || findLoadedClass(a) != null || findBootClass(a) != null) {
                continue;
            }
            byte[] bytes = classFile(a);
            if (bytes != null) {
                names.add(a);
                ancestors.add(ancestorNames(bytes));
                next.add(0);
            }
        }
    }

    /** The binary names of the direct superclass and superinterfaces named by a class file; none when it is malformed. */
    private static String[] ancestorNames(byte[] data) {
        try {
            DataInputStream in = new DataInputStream(new ByteArrayInputStream(data));
            if (in.readInt() != 0xCAFEBABE) {
                return new String[0];
            }
            in.readInt();
            int count = in.readUnsignedShort();
            String[] utf8 = new String[count];
            int[] classNames = new int[count];
            for (int i = 1; i < count; i++) {
                int tag = in.readUnsignedByte();
                switch (tag) {
                    case 1:
                        utf8[i] = in.readUTF();
                        break;
                    case 7:
                        classNames[i] = in.readUnsignedShort();
                        break;
                    case 8: case 16:
                        in.readUnsignedShort();
                        break;
                    case 15:
                        in.readUnsignedByte();
                        in.readUnsignedShort();
                        break;
                    case 3: case 4: case 9: case 10: case 11: case 12: case 18:
                        in.readInt();
                        break;
                    case 5: case 6:
                        in.readLong();
                        i++;
                        break;
                    default:
                        return new String[0];
                }
            }
            in.readUnsignedShort();
            in.readUnsignedShort();
            int superclass = in.readUnsignedShort();
            int interfaces = in.readUnsignedShort();
            int[] all = new int[1 + interfaces];
            all[0] = superclass;
            for (int j = 0; j < interfaces; j++) {
                all[1 + j] = in.readUnsignedShort();
            }
            ArrayList<String> result = new ArrayList<String>();
            for (int j = 0; j < all.length; j++) {
                int c = all[j];
                if (c > 0 && c < count && classNames[c] > 0 && classNames[c] < count && utf8[classNames[c]] != null) {
                    result.add(utf8[classNames[c]].replace('/', '.'));
                }
            }
            return result.toArray(new String[result.size()]);
        } catch (IOException e) {
            return new String[0];
        }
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

    /** The URL of the resource in class-path entry i, or null when the entry does not hold it. */
    private java.net.URL resourceIn(int i, String name) {
        try {
            if (isArchive(entries[i])) {
                if (readJarEntry0(entries[i], name) == null) {
                    return null;
                }
                return new java.net.URL("jar:" + new java.io.File(entries[i]).toURI() + "!/" + name);
            }
            java.io.File file = new java.io.File(entries[i], name);
            return file.exists() ? file.toURI().toURL() : null;
        } catch (java.net.MalformedURLException e) {
            return null;
        }
    }

    protected java.net.URL findResource(String name) {
        for (int i = 0; i < entries.length; i++) {
            java.net.URL url = resourceIn(i, name);
            if (url != null) {
                return url;
            }
        }
        return null;
    }

    protected java.util.Enumeration<java.net.URL> findResources(String name) {
        java.util.ArrayList<java.net.URL> urls = new java.util.ArrayList<java.net.URL>();
        for (int i = 0; i < entries.length; i++) {
            java.net.URL url = resourceIn(i, name);
            if (url != null) {
                urls.add(url);
            }
        }
        return java.util.Collections.enumeration(urls);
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
