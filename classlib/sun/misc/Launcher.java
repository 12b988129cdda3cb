package sun.misc;

import java.io.IOException;
import java.io.InputStream;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.Enumeration;

/**
 * The class loaders a program starts with: the application (system) class loader, which reads
 * the class path, and above it the extension loader, which finds the boot loader's classes and
 * has no extension directories of its own.
 */
public class Launcher {
    private Launcher() {
    }

    /** The class path the application loader reads, kept by java.lang (which defines its classes). */
    public interface ClassPath {
        /** The class of the class path, or null for one found in a URL added later; else ClassNotFoundException. */
        Class<?> findClass(String name) throws ClassNotFoundException;

        URL[] getURLs();

        void addURL(URL url);

        void close() throws IOException;

        InputStream getResourceAsStream(String name);

        URL findResource(String name);

        Enumeration<URL> findResources(String name) throws IOException;

        /**
         * The application class loader of the class path, with a new extension loader as its
         * parent (here, not in Launcher, so that bringing the loaders up loads no Launcher class).
         */
        static ClassLoader newSystemLoader(ClassPath path) {
            return new AppClassLoader(new ExtClassLoader(), path);
        }
    }

    /** The extension loader: the boot loader's classes and resources, and nothing of its own. */
    static class ExtClassLoader extends URLClassLoader {
        ExtClassLoader() {
            super(new URL[0], null);
        }

        public InputStream getResourceAsStream(String name) {
            return com.vantri.java.net.protocol.rom.ROMInputStream.open(name);
        }
    }

    /** The system class loader. */
    static class AppClassLoader extends URLClassLoader {
        private final ClassPath path;

        AppClassLoader(ClassLoader parent, ClassPath path) {
            super(new URL[0], parent);
            this.path = path;
        }

        protected Class<?> findClass(String name) throws ClassNotFoundException {
            Class<?> c = path.findClass(name);
            return c != null ? c : super.findClass(name);
        }

        /** The class path's entries as file URLs, then the URLs added. */
        public URL[] getURLs() {
            return path.getURLs();
        }

        /** A URL added is searched after the class path (by the class path for resources, by this loader for classes). */
        protected void addURL(URL url) {
            path.addURL(url);
            super.addURL(url);
        }

        public void close() throws IOException {
            path.close();
            super.close();
        }

        public InputStream getResourceAsStream(String name) {
            return path.getResourceAsStream(name);
        }

        public URL findResource(String name) {
            return path.findResource(name);
        }

        public Enumeration<URL> findResources(String name) throws IOException {
            return path.findResources(name);
        }
    }
}
