package sun.misc;

import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLStreamHandler;
import java.net.URLStreamHandlerFactory;
import java.security.CodeSigner;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.jar.Attributes;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;
import java.util.jar.Manifest;

/**
 * The search path of a class loader: directories, jar files and other URLs, searched in order for
 * class files and resources. The system class loader's path is made from the file names of the
 * class path (a name ending with ".jar" or ".zip" is an archive, read by the VM without opening it
 * as a JarFile); a URL class loader's from its URLs (a file URL ending with '/' is a directory, any
 * other file URL a jar file, opened on first use and kept open until the path is closed; URLs of
 * other protocols ending with '/' are bases that resources are resolved against). Entries are set
 * up on first use, so a path costs nothing until it is searched.
 */
public final class KelvraClassPath {
    /** A class file or resource found on the path. */
    public static final class Resource {
        private final Entry entry;
        private final String name;
        private byte[] bytes;
        private CodeSigner[] signers;

        Resource(Entry entry, String name, byte[] bytes, CodeSigner[] signers) {
            this.entry = entry;
            this.name = name;
            this.bytes = bytes;
            this.signers = signers;
        }

        /** The content; read on first use when the lookup did not read it. */
        public byte[] bytes() throws IOException {
            if (bytes == null) {
                Resource r = entry.read(name);
                if (r == null) {
                    throw new IOException("cannot read " + name);
                }
                bytes = r.bytes;
                signers = r.signers;
            }
            return bytes;
        }

        /** The position of the entry that holds the resource on the path. */
        public int entryIndex() {
            return entry.index;
        }

        /** The location of the entry that holds the resource: the code source of its classes. */
        public URL codeBase() {
            return entry.base();
        }

        /** The manifest of the jar file that holds the resource; null for other entries. */
        public Manifest manifest() {
            return entry.manifest();
        }

        /** The signers of a resource of a signed jar file that verified, else null. */
        public CodeSigner[] signers() {
            return signers;
        }
    }

    /** One place on the path. */
    private abstract static class Entry implements java.io.Closeable {
        final int index;
        private URL base;

        Entry(int index) {
            this.index = index;
        }

        /** The URL of the entry: a directory's ends with '/'. */
        final synchronized URL base() {
            if (base == null) {
                base = makeBase();
            }
            return base;
        }

        abstract URL makeBase();

        /** The resource with its content, or null when the entry does not hold it. */
        abstract Resource read(String name);

        /** The URL of the resource, or null when the entry does not hold it. */
        abstract URL find(String name);

        /** The resource's content as a stream, or null when the entry does not hold it. */
        InputStream open(String name) {
            Resource r = read(name);
            return r == null ? null : new ByteArrayInputStream(r.bytes);
        }

        Manifest manifest() {
            return null;
        }

        public void close() throws IOException {
        }
    }

    /** A directory of the local file system. */
    private static final class Directory extends Entry {
        private final File dir;
        /** The URL the directory was given by; null for a class-path name (its canonical file URL). */
        private final URL given;

        Directory(int index, File dir, URL given) {
            super(index);
            this.dir = dir;
            this.given = given;
        }

        URL makeBase() {
            if (given != null) {
                return given;
            }
            try {
                return fileURL(canonical(dir), true);
            } catch (MalformedURLException e) {
                return null;
            }
        }

        /**
         * Whether the resource's URL lies below the directory's: ".." segments, a leading '/' and a
         * scheme may not lead out of it (the file checked and the URL answered must be the same).
         */
        private boolean staysInside(String name) {
            if (name.indexOf("..") < 0 && !name.startsWith("/") && name.indexOf(':') < 0) {
                return true;
            }
            URL b = base();
            URL u = b == null ? null : resolve(b, name);
            return u != null && u.getFile().startsWith(b.getFile());
        }

        Resource read(String name) {
            if (!staysInside(name)) {
                return null;
            }
            byte[] data = readFile(new File(dir, name));
            return data == null ? null : new Resource(this, name, data, null);
        }

        URL find(String name) {
            File file = new File(dir, name);
            if (!staysInside(name) || !file.exists()) {
                return null;
            }
            return resolve(base(), name);
        }

        InputStream open(String name) {
            if (!staysInside(name)) {
                return null;
            }
            try {
                return new FileInputStream(new File(dir, name));
            } catch (IOException e) {
                return null;
            }
        }
    }

    /** A jar or zip file of the class path, read entry by entry by the VM. */
    private static final class Archive extends Entry {
        private final String file;
        private Manifest manifest;

        Archive(int index, String file) {
            super(index);
            this.file = file;
        }

        URL makeBase() {
            try {
                return fileURL(canonical(new File(file)), false);
            } catch (MalformedURLException e) {
                return null;
            }
        }

        Resource read(String name) {
            byte[] data = readJarEntry0(file, name);
            return data == null ? null : new Resource(this, name, data, null);
        }

        URL find(String name) {
            if (readJarEntry0(file, name) == null) {
                return null;
            }
            return jarURL(base(), name);
        }

        synchronized Manifest manifest() {
            if (manifest == null) {
                Manifest m = new Manifest();
                byte[] data = readJarEntry0(file, JarFile.MANIFEST_NAME);
                if (data != null) {
                    try {
                        m = new Manifest(new ByteArrayInputStream(data));
                    } catch (IOException e) {
                        m = new Manifest();   // a damaged manifest names no attributes
                    }
                }
                manifest = m;
            }
            return manifest;
        }
    }

    /** A jar file given by a file URL: opened (and its signatures checked) on first use. */
    private static final class Jar extends Entry {
        private final URL url;
        private JarFile jar;
        private boolean failed;

        Jar(int index, URL url) {
            super(index);
            this.url = url;
        }

        URL makeBase() {
            return url;
        }

        private synchronized JarFile jar() {
            if (jar == null && !failed) {
                try {
                    jar = new JarFile(new File(sun.net.www.protocol.file.Handler.decodePath(url.getPath())));
                } catch (IOException e) {
                    failed = true;   // a missing or damaged jar holds nothing
                }
            }
            return jar;
        }

        Resource read(String name) {
            JarFile j = jar();
            if (j == null) {
                return null;
            }
            JarEntry e = j.getJarEntry(name);
            if (e == null) {
                return null;
            }
            try {
                InputStream in = j.getInputStream(e);
                byte[] data;
                try {
                    data = readAll(in);
                } finally {
                    in.close();
                }
                return new Resource(this, name, data, e.getCodeSigners());
            } catch (IOException ex) {
                return null;
            }
        }

        URL find(String name) {
            JarFile j = jar();
            if (j == null || j.getJarEntry(name) == null) {
                return null;
            }
            return jarURL(url, name);
        }

        InputStream open(String name) {
            JarFile j = jar();
            JarEntry e = j == null ? null : j.getJarEntry(name);
            try {
                return e == null ? null : j.getInputStream(e);
            } catch (IOException ex) {
                return null;
            }
        }

        Manifest manifest() {
            JarFile j = jar();
            try {
                return j == null ? null : j.getManifest();
            } catch (IOException e) {
                return null;
            }
        }

        public synchronized void close() throws IOException {
            failed = true;
            if (jar != null) {
                JarFile j = jar;
                jar = null;
                j.close();
            }
        }
    }

    /** A base URL of another protocol (or a jar: URL): resources are resolved against it and opened. */
    private static final class Remote extends Entry {
        private final URL url;

        Remote(int index, URL url) {
            super(index);
            this.url = url;
        }

        URL makeBase() {
            return url;
        }

        Resource read(String name) {
            URL u = resolve(url, name);
            if (u == null) {
                return null;
            }
            try {
                InputStream in = u.openStream();
                try {
                    return new Resource(this, name, readAll(in), null);
                } finally {
                    in.close();
                }
            } catch (IOException e) {
                return null;
            }
        }

        URL find(String name) {
            URL u = resolve(url, name);
            if (u == null) {
                return null;
            }
            try {
                u.openStream().close();
                return u;
            } catch (IOException e) {
                return null;
            }
        }

        InputStream open(String name) {
            URL u = resolve(url, name);
            try {
                return u == null ? null : u.openStream();
            } catch (IOException e) {
                return null;
            }
        }
    }

    /** A URL that names no place a loader can read from (a file URL of a remote host, say). */
    private static final class Nowhere extends Entry {
        private final URL url;

        Nowhere(int index, URL url) {
            super(index);
            this.url = url;
        }

        URL makeBase() {
            return url;
        }

        Resource read(String name) {
            return null;
        }

        URL find(String name) {
            return null;
        }
    }

    /** The places in order: a String (a class-path file name) or a URL. */
    private final ArrayList<Object> places = new ArrayList<Object>();
    /** The entry of each place, set up on first use. */
    private final ArrayList<Entry> entries = new ArrayList<Entry>();
    private final URLStreamHandler jarHandler;
    private boolean closed;

    /** The path of the class-path file names, in order; an empty name is the current directory. */
    public KelvraClassPath(String[] files) {
        for (String f : files) {
            places.add(f.length() == 0 ? "." : f);
        }
        jarHandler = null;
    }

    /**
     * The path of the URLs, in order, whose jar handler comes from the factory when there is one.
     * A URL given twice is listed twice but searched once.
     */
    public KelvraClassPath(URL[] urls, URLStreamHandlerFactory factory) {
        for (URL u : urls) {
            if (u == null) {
                throw new NullPointerException();
            }
            places.add(u);
        }
        jarHandler = factory == null ? null : factory.createURLStreamHandler("jar");
    }

    /** Appends a URL; none when it is null, already on the path, or the path is closed. */
    public synchronized void add(URL url) {
        if (url == null || closed) {
            return;
        }
        if (!listedBefore(url, places.size())) {
            places.add(url);
        }
    }

    /** The URL of place i: a class-path file name's is its canonical file URL, a directory's ending with '/'. */
    private synchronized URL locationOf(int i) {
        Object p = places.get(i);
        if (p instanceof URL) {
            return (URL) p;
        }
        File c = canonical(new File((String) p));
        try {
            return fileURL(c, c.isDirectory());
        } catch (MalformedURLException e) {
            return null;
        }
    }

    /** The URLs of the path in order (a directory's ends with '/'). */
    public URL[] urls() {
        ArrayList<URL> list = new ArrayList<URL>();
        for (int i = 0, n = size(); i < n; i++) {
            URL u = locationOf(i);
            if (u != null) {
                list.add(u);
            }
        }
        return list.toArray(new URL[list.size()]);
    }

    /** The entry at i, set up on first use; null once the path is closed. */
    private synchronized Entry entry(int i) {
        if (closed) {
            return null;
        }
        while (entries.size() <= i) {
            entries.add(null);
        }
        if (entries.get(i) != null) {
            return entries.get(i);
        }
        Object p = places.get(i);
        Entry e;
        if (p instanceof String) {
            String f = (String) p;
            e = isArchive(f) ? new Archive(i, f) : new Directory(i, new File(f), null);
        } else if (listedBefore((URL) p, i)) {
            e = new Nowhere(i, (URL) p);   // searched where it first appears
        } else {
            URL u = (URL) p;
            String file = u.getFile();
            boolean local = "file".equals(u.getProtocol())
                    && (u.getHost() == null || u.getHost().length() == 0 || u.getHost().equalsIgnoreCase("localhost"));
            if (local && file.endsWith("/")) {
                e = new Directory(i, new File(sun.net.www.protocol.file.Handler.decodePath(u.getPath())), u);
            } else if (local) {
                e = new Jar(i, u);
            } else if (file.endsWith("/")) {
                e = new Remote(i, u);
            } else if ("file".equals(u.getProtocol())) {
                e = new Nowhere(i, u);
            } else {
                e = new Remote(i, jarBase(u));
            }
        }
        entries.set(i, e);
        return e;
    }

    private synchronized boolean listedBefore(URL url, int i) {
        for (int j = 0; j < i; j++) {
            if (url.equals(locationOf(j))) {
                return true;
            }
        }
        return false;
    }

    /** The jar: URL of the root of a jar file given by another protocol's URL. */
    private URL jarBase(URL u) {
        try {
            return new URL("jar", "", -1, u + "!/", jarHandler);
        } catch (MalformedURLException e) {
            return u;
        }
    }

    private synchronized int size() {
        return places.size();
    }

    /** The first resource of that name on the path, with its content; null when none holds it. */
    public Resource find(String name) {
        for (int i = 0, n = size(); i < n; i++) {
            Entry e = entry(i);
            if (e == null) {
                return null;
            }
            Resource r = e.read(name);
            if (r != null) {
                return r;
            }
        }
        return null;
    }

    /** The URL of the first resource of that name on the path, or null. */
    public URL findResource(String name) {
        for (int i = 0, n = size(); i < n; i++) {
            Entry e = entry(i);
            if (e == null) {
                return null;
            }
            URL u = e.find(name);
            if (u != null) {
                return u;
            }
        }
        return null;
    }

    /** The URLs of every resource of that name on the path, in the path's order. */
    public Enumeration<URL> findResources(String name) {
        ArrayList<URL> urls = new ArrayList<URL>();
        for (int i = 0, n = size(); i < n; i++) {
            Entry e = entry(i);
            if (e == null) {
                break;
            }
            URL u = e.find(name);
            if (u != null) {
                urls.add(u);
            }
        }
        return Collections.enumeration(urls);
    }

    /** The first resource of that name on the path as a stream, or null. */
    public InputStream open(String name) {
        for (int i = 0, n = size(); i < n; i++) {
            Entry e = entry(i);
            if (e == null) {
                return null;
            }
            InputStream in = e.open(name);
            if (in != null) {
                return in;
            }
        }
        return null;
    }

    /**
     * Closes the jar files the path opened; afterwards it finds nothing. The first failure is
     * thrown after all were tried, the others added to it as suppressed.
     */
    public void close() throws IOException {
        ArrayList<Entry> all = new ArrayList<Entry>();
        synchronized (this) {
            if (closed) {
                return;
            }
            closed = true;
            for (Entry e : entries) {
                if (e != null) {
                    all.add(e);
                }
            }
        }
        IOException failure = closeAll(all, null);
        if (failure != null) {
            throw failure;
        }
    }

    /**
     * Closes each of the items, even after one fails; returns the first failure (failure when that
     * is not null) with the later ones added to it as suppressed, or null when none failed.
     */
    public static IOException closeAll(Iterable<? extends java.io.Closeable> items, IOException failure) {
        for (java.io.Closeable c : items) {
            try {
                c.close();
            } catch (IOException e) {
                if (failure == null) {
                    failure = e;
                } else {
                    failure.addSuppressed(e);
                }
            }
        }
        return failure;
    }

    // ---- Packages ----

    /** The attribute of the package's section ("a/b/") of the manifest, else of its main section, else null. */
    public static String attribute(Manifest m, String pkg, Attributes.Name key) {
        Attributes own = m.getAttributes(pkg.replace('.', '/') + "/");
        if (own != null && own.getValue(key) != null) {
            return own.getValue(key);
        }
        return m.getMainAttributes().getValue(key);
    }

    /** Whether the manifest seals the package. */
    public static boolean sealed(Manifest m, String pkg) {
        return m != null && "true".equalsIgnoreCase(attribute(m, pkg, Attributes.Name.SEALED));
    }

    /**
     * The Specification- and Implementation- attributes of the package (title, version, vendor of
     * each), as the manifest gives them; all null without a manifest.
     */
    public static String[] packageAttributes(Manifest m, String pkg) {
        Attributes.Name[] keys = {
            Attributes.Name.SPECIFICATION_TITLE, Attributes.Name.SPECIFICATION_VERSION,
            Attributes.Name.SPECIFICATION_VENDOR, Attributes.Name.IMPLEMENTATION_TITLE,
            Attributes.Name.IMPLEMENTATION_VERSION, Attributes.Name.IMPLEMENTATION_VENDOR,
        };
        String[] values = new String[keys.length];
        if (m != null) {
            for (int i = 0; i < keys.length; i++) {
                values[i] = attribute(m, pkg, keys[i]);
            }
        }
        return values;
    }

    /**
     * Checks a class of package pkg from the code source at base (with that manifest, or none)
     * against the package already defined: a sealed package takes classes of its own code source
     * only, and a jar cannot seal a package defined before.
     */
    public static void checkSealing(Package known, String pkg, Manifest m, URL base) {
        if (known.isSealed()) {
            if (!known.isSealed(base)) {
                throw new SecurityException("sealing violation: package " + pkg + " is sealed");
            }
        } else if (sealed(m, pkg)) {
            throw new SecurityException("sealing violation: can't seal package " + pkg + ": already loaded");
        }
    }

    // ---- Reading ----

    private static boolean isArchive(String file) {
        return file.endsWith(".jar") || file.endsWith(".zip");
    }

    private static File canonical(File f) {
        try {
            return f.getCanonicalFile();
        } catch (IOException e) {
            return f.getAbsoluteFile();
        }
    }

    /** The file URL of an absolute file, its path escaped; a directory's ends with '/'. */
    private static URL fileURL(File f, boolean directory) throws MalformedURLException {
        String path = f.getPath().replace(File.separatorChar, '/');
        if (directory && !path.endsWith("/")) {
            path = path + "/";
        }
        return new URL("file", "", -1, encodePath(path));
    }

    /** The URL of a resource relative to a base URL, the name escaped; null when it does not make a URL. */
    private static URL resolve(URL base, String name) {
        try {
            return new URL(base, encodePath(name));
        } catch (MalformedURLException e) {
            return null;
        }
    }

    /** The jar: URL of an entry of the jar file at base. */
    private static URL jarURL(URL base, String name) {
        try {
            return new URL("jar:" + base + "!/" + encodePath(name));
        } catch (MalformedURLException e) {
            return null;
        }
    }

    private static final String HEX = "0123456789ABCDEF";

    /**
     * A path with the characters a URL path cannot hold as they are escaped as %XX of their
     * UTF-8 bytes: controls, space, non-ASCII characters and "#%<>?[\]^`{|} and the quote.
     */
    static String encodePath(String path) {
        StringBuilder sb = null;
        for (int i = 0; i < path.length(); i++) {
            char c = path.charAt(i);
            boolean plain = c > ' ' && c < 0x7f && "\"#%<>?[\\]^`{|}".indexOf(c) < 0;
            if (plain) {
                if (sb != null) {
                    sb.append(c);
                }
                continue;
            }
            if (sb == null) {
                sb = new StringBuilder(path.length() + 16);
                sb.append(path, 0, i);
            }
            int cp = path.codePointAt(i);
            if (Character.charCount(cp) == 2) {
                i++;
            }
            byte[] utf8 = new String(Character.toChars(cp)).getBytes(java.nio.charset.StandardCharsets.UTF_8);
            for (byte b : utf8) {
                sb.append('%').append(HEX.charAt((b >> 4) & 0xf)).append(HEX.charAt(b & 0xf));
            }
        }
        return sb == null ? path : sb.toString();
    }

    /** The bytes of an entry of a jar or zip file, or null when the file or the entry cannot be read. */
    private static native byte[] readJarEntry0(String jar, String entry);

    /** The whole content of a file, or null when it cannot be read. */
    private static byte[] readFile(File file) {
        FileInputStream in;
        try {
            in = new FileInputStream(file);
        } catch (IOException e) {
            return null;
        }
        try {
            return readAll(in);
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

    private static byte[] readAll(InputStream in) throws IOException {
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
    }
}
