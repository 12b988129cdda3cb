package java.lang;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.security.ProtectionDomain;
import java.util.ArrayList;
import sun.misc.KelvraClassPath;
import sun.misc.KelvraRomUrlClassLoader;

/**
 * The class path of the system class loader (sun.misc.Launcher$AppClassLoader, whose parent is the
 * extension loader): classes of the boot loader first, then the application's classes of the class
 * image, then classes and resources of the entries of java.class.path (directories, and jar or zip
 * files), which getURLs lists as file URLs. The loader defines a class of a URL added later itself.
 */
final class SystemClassPath implements sun.misc.Launcher.ClassPath {
    /** The class path entries in order; a jar or zip file ends with ".jar" or ".zip". */
    private final String[] entries;
    /** The reader of the entries (and of URLs added later). */
    private final KelvraClassPath path;
    /** The loader of this class path, set once it is made. */
    ClassLoader loader;

    SystemClassPath() {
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
        path = new KelvraClassPath(entries);
    }

    public java.net.URL[] getURLs() {
        return path.urls();
    }

    public void addURL(java.net.URL url) {
        path.add(url);
    }

    public void close() throws IOException {
        path.close();
    }

    public InputStream getResourceAsStream(String name) {
        return loader.resourceAsStream(name);
    }

    private static boolean isArchive(String entry) {
        return entry.endsWith(".jar") || entry.endsWith(".zip");
    }

    /*
     * Classes are defined without a protection domain; the domain of a class is made when it is
     * first asked for (Class.getProtectionDomain, a stack walk of the access controller), from the
     * class-path entry recorded for the class's name before it is defined. A program that never
     * asks loads none of the classes that code sources and permissions need.
     */
    public Class<?> findClass(String name) throws ClassNotFoundException {
        if (!ClassLoader.isBinaryNameForm(name)) {
            throw new ClassNotFoundException(name);
        }
        recordEntry(name, -1);
        Class<?> c = KelvraRomUrlClassLoader.loadClassFromROM(loader, name, null);
        if (c != null) {
            return c;
        }
        final String className = name;
        final String resourceName = name.replace('.', '/') + ".class";
        final KelvraClassPath.Resource[] found = new KelvraClassPath.Resource[1];
        // Reading the class path is the loader's own business: a security manager does not hold
        // it against the code that asked for the class.
        byte[] data;
        try {
            data = java.security.AccessController.doPrivileged(
                    new java.security.PrivilegedExceptionAction<byte[]>() {
                        public byte[] run() throws IOException {
                            KelvraClassPath.Resource res = path.find(resourceName);
                            if (res == null) {
                                return null;
                            }
                            byte[] bytes = res.bytes();
                            found[0] = res;
                            definePackageOf(className, res);
                            loadAncestorsFirst(className, bytes);
                            return bytes;
                        }
                    });
        } catch (java.security.PrivilegedActionException e) {
            recordEntry(name, NO_ENTRY);
            throw new ClassNotFoundException(name, e.getException());
        }
        if (data == null) {
            recordEntry(name, NO_ENTRY);
            throw new ClassNotFoundException(name);
        }
        KelvraClassPath.Resource res = found[0];
        if (res.entryIndex() >= entries.length) {
            // a URL added later: the loader defines it with its code source, as a URL class loader
            recordEntry(name, NO_ENTRY);
            return null;
        }
        recordEntry(name, res.entryIndex());
        return loader.defineClass(name, data, 0, data.length, (ProtectionDomain) null);
    }

    private static final int NO_ENTRY = -2;

    /** Guards entryOf, domains and imageDomain; not the loader itself, which class loading holds. */
    private final Object domainLock = new Object();

    /** The class-path entry (-1: the class image) of each class this loader defines, by name. */
    private final java.util.HashMap<String, Integer> entryOf = new java.util.HashMap<String, Integer>();

    private void recordEntry(String name, int entry) {
        synchronized (domainLock) {
            if (entry == NO_ENTRY) {
                entryOf.remove(name);
            } else {
                entryOf.put(name, entry);
            }
        }
    }

    /** The protection domain of a class the loader defined from this class path, or null. */
    ProtectionDomain domainOfDefined(Class<?> c) {
        final Integer entry;
        synchronized (domainLock) {
            entry = entryOf.get(c.getName());
        }
        if (entry == null) {
            return null;
        }
        // Made with the loader's own rights: a stack walk that asks for the domain of an
        // application class must not come back to that class while its domain is being made.
        return java.security.AccessController.doPrivileged(
                new java.security.PrivilegedAction<ProtectionDomain>() {
                    public ProtectionDomain run() {
                        return domainOf(entry.intValue());
                    }
                });
    }

    /** The protection domains of the class-path entries, made on first use, and of the image's classes. */
    private java.security.ProtectionDomain[] domains;
    private java.security.ProtectionDomain imageDomain;

    /**
     * The protection domain of the classes of class-path entry i (-1: of the class image): the
     * entry's location as code source, reading the entry and "exitVM" as its own permissions, and
     * what the policy grants besides.
     */
    private java.security.ProtectionDomain domainOf(int i) {
        synchronized (domainLock) {
            return domainOfLocked(i);
        }
    }

    private java.security.ProtectionDomain domainOfLocked(int i) {
        if (i < 0) {
            if (imageDomain == null) {
                imageDomain = newDomain(null, null);
            }
            return imageDomain;
        }
        if (domains == null) {
            domains = new java.security.ProtectionDomain[entries.length];
        }
        if (domains[i] == null) {
            java.io.File file = new java.io.File(entries[i]);
            try {
                file = file.getCanonicalFile();
            } catch (IOException e) {
                file = file.getAbsoluteFile();
            }
            java.net.URL url = null;
            try {
                url = new java.net.URL("file:" + file.getPath() + (isArchive(entries[i]) ? "" : "/"));
            } catch (java.net.MalformedURLException e) {
                // no location: the domain still has its permissions
            }
            String readable = isArchive(entries[i]) ? file.getPath() : file.getPath() + "/-";
            domains[i] = newDomain(url, new java.io.FilePermission(readable, "read"));
        }
        return domains[i];
    }

    private java.security.ProtectionDomain newDomain(java.net.URL location, java.security.Permission read) {
        java.security.Permissions own = new java.security.Permissions();
        if (read != null) {
            own.add(read);
        }
        own.add(new RuntimePermission("exitVM"));
        java.security.CodeSource source = new java.security.CodeSource(location, (java.security.cert.Certificate[]) null);
        return new java.security.ProtectionDomain(source, own, loader, null);
    }

    /** The class file of a class on the class path, or null. */
    private byte[] classFile(String name) {
        KelvraClassPath.Resource res = path.find(name.replace('.', '/') + ".class");
        try {
            return res == null ? null : res.bytes();
        } catch (IOException e) {
            return null;
        }
    }

    /**
     * Defines the package of a class found on the class path, on its first class: with the
     * attributes of the jar's manifest (the package's own section before the main attributes).
     * A class of a sealed package from another entry, or a jar sealing a package that another
     * entry defined first, is a sealing violation.
     */
    private void definePackageOf(String className, KelvraClassPath.Resource res) {
        int dot = className.lastIndexOf('.');
        if (dot < 0) {
            return;
        }
        String pkg = className.substring(0, dot);
        java.util.jar.Manifest m = res.manifest();
        Package known = Package.definedBy(loader, pkg);
        if (known != null) {
            KelvraClassPath.checkSealing(known, pkg, m, res.codeBase());
            return;
        }
        String[] a = KelvraClassPath.packageAttributes(m, pkg);
        Package.define(loader, pkg, a[0], a[1], a[2], a[3], a[4], a[5],
                KelvraClassPath.sealed(m, pkg) ? res.codeBase() : null);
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
                        loader.loadClass(done);
                    } catch (ClassNotFoundException e) {
                        // the subclass's definition reports it
                    }
                }
                continue;
            }
            next.set(top, k + 1);
            String a = list[k];
            if (names.contains(a) || loader.findLoadedClass(a) != null || ClassLoader.findBootClass(a) != null) {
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
        if (u2(data, 0) != 0xCAFE || u2(data, 2) != 0xBABE) {
            return new String[0];
        }
        int count = u2(data, 8);
        if (count < 0) {
            return new String[0];
        }
        String[] utf8 = new String[count];
        int[] classNames = new int[count];
        int p = 10;
        for (int i = 1; i < count; i++) {
            int tag = p < data.length ? data[p] & 0xFF : -1;
            p++;
            switch (tag) {
                case 1:
                    int length = u2(data, p);
                    utf8[i] = length < 0 ? null : modifiedUtf8(data, p + 2, length);
                    if (utf8[i] == null) {
                        return new String[0];
                    }
                    p += 2 + length;
                    break;
                case 7:
                    classNames[i] = u2(data, p);
                    p += 2;
                    break;
                case 8: case 16:
                    p += 2;
                    break;
                case 15:
                    p += 3;
                    break;
                case 3: case 4: case 9: case 10: case 11: case 12: case 18:
                    p += 4;
                    break;
                case 5: case 6:
                    p += 8;
                    i++;
                    break;
                default:
                    return new String[0];
            }
        }
        int superclass = u2(data, p + 4);
        int interfaces = u2(data, p + 6);
        if (superclass < 0 || interfaces < 0 || interfaces > 0 && u2(data, p + 6 + 2 * interfaces) < 0) {
            return new String[0];
        }
        int[] all = new int[1 + interfaces];
        all[0] = superclass;
        for (int j = 0; j < interfaces; j++) {
            all[1 + j] = u2(data, p + 8 + 2 * j);
        }
        ArrayList<String> result = new ArrayList<String>();
        for (int j = 0; j < all.length; j++) {
            int c = all[j];
            if (c > 0 && c < count && classNames[c] > 0 && classNames[c] < count && utf8[classNames[c]] != null) {
                result.add(utf8[classNames[c]].replace('/', '.'));
            }
        }
        return result.toArray(new String[result.size()]);
    }

    /** The big-endian unsigned 16-bit value at p, or -1 past the end. */
    private static int u2(byte[] data, int p) {
        return p >= 0 && p + 2 <= data.length ? (data[p] & 0xFF) << 8 | data[p + 1] & 0xFF : -1;
    }

    /** The modified UTF-8 text of length bytes at p, or null when it is cut short or malformed. */
    private static String modifiedUtf8(byte[] data, int p, int length) {
        if (p + length > data.length) {
            return null;
        }
        char[] chars = new char[length];
        int n = 0;
        int end = p + length;
        while (p < end) {
            int a = data[p++] & 0xFF;
            if (a < 0x80) {
                chars[n++] = (char) a;
            } else if ((a & 0xE0) == 0xC0) {
                if (p >= end || (data[p] & 0xC0) != 0x80) {
                    return null;
                }
                chars[n++] = (char) ((a & 0x1F) << 6 | data[p++] & 0x3F);
            } else if ((a & 0xF0) == 0xE0) {
                if (p + 1 >= end || (data[p] & 0xC0) != 0x80 || (data[p + 1] & 0xC0) != 0x80) {
                    return null;
                }
                chars[n++] = (char) ((a & 0x0F) << 12 | (data[p] & 0x3F) << 6 | data[p + 1] & 0x3F);
                p += 2;
            } else {
                return null;
            }
        }
        return new String(chars, 0, n);
    }

    InputStream findResourceAsStream(String name) {
        return path.open(name);
    }

    public java.net.URL findResource(String name) {
        return path.findResource(name);
    }

    public java.util.Enumeration<java.net.URL> findResources(String name) {
        return path.findResources(name);
    }
}
