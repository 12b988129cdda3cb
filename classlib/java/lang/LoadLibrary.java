package java.lang;

import java.io.File;
import java.lang.reflect.Method;
import java.util.ArrayList;

/** The native libraries loaded by class loaders, and the loading itself. */
final class LoadLibrary {
    private LoadLibrary() {
    }

    /** A loaded native library. The VM reads handle (words 4-5) and callDataList (words 7-8). */
    static final class NativeLibrary {
        int jniVersion;
        long handle;
        long callDataList;
        final String name;
        final Class<?> fromClass;
        final ClassLoader loader;

        NativeLibrary(Class<?> fromClass, String name) {
            this.fromClass = fromClass;
            this.name = name;
            this.loader = fromClass == null ? null : fromClass.getClassLoader0();
        }

        /** The class that asked for the library; the VM calls it while it loads the library. */
        Class<?> getFromClass() {
            return fromClass;
        }

        long findSymbol(String symbol) {
            return ClassLoader.getLibrarySymbolAddress0(handle, symbol);
        }
    }

    private static final ArrayList<NativeLibrary> libraries = new ArrayList<NativeLibrary>();

    /** The libraries of the loader of the method's class, in load order; the VM calls it. */
    static NativeLibrary[] getNativeLibrary(Method m) {
        ClassLoader loader = m.getDeclaringClass().getClassLoader0();
        ArrayList<NativeLibrary> found = new ArrayList<NativeLibrary>();
        synchronized (libraries) {
            for (int i = 0; i < libraries.size(); i++) {
                NativeLibrary lib = libraries.get(i);
                if (lib.loader == loader) {
                    found.add(lib);
                }
            }
        }
        return found.toArray(new NativeLibrary[found.size()]);
    }

    /** Loads the library file at path for the class fromClass, once per loader. */
    static void load(Class<?> fromClass, String path) {
        ClassLoader loader = fromClass == null ? null : fromClass.getClassLoader0();
        synchronized (libraries) {
            for (int i = 0; i < libraries.size(); i++) {
                NativeLibrary lib = libraries.get(i);
                if (lib.name.equals(path)) {
                    if (lib.loader == loader) {
                        return;
                    }
                    throw new UnsatisfiedLinkError("Native Library " + path
                                                   + " already loaded in another classloader");
                }
            }
            NativeLibrary lib = new NativeLibrary(fromClass, path);
            ClassLoader.load(lib, path);
            libraries.add(lib);
        }
    }

    /** Finds lib<name>.so on java.library.path (then sun.boot.library.path) and loads it. */
    static void loadLibrary(Class<?> fromClass, String name) {
        String file = System.mapLibraryName(name);
        String[] paths = {System.getProperty("java.library.path"), System.getProperty("sun.boot.library.path")};
        for (int p = 0; p < paths.length; p++) {
            String path = paths[p];
            if (path == null) {
                continue;
            }
            int from = 0;
            while (from <= path.length()) {
                int at = path.indexOf(':', from);
                if (at < 0) {
                    at = path.length();
                }
                String dir = path.substring(from, at);
                from = at + 1;
                if (dir.length() == 0) {
                    continue;
                }
                // The first file of that name is the library: why it cannot be loaded (not a
                // library, a JNI version the VM does not provide) is what the caller learns.
                String candidate = dir + "/" + file;
                if (new File(candidate).exists()) {
                    load(fromClass, candidate);
                    return;
                }
            }
        }
        throw new UnsatisfiedLinkError("no " + name + " in java.library.path");
    }
}
