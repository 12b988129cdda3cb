package java.net;

import java.io.Closeable;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.security.CodeSource;
import java.security.PermissionCollection;
import java.security.SecureClassLoader;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.WeakHashMap;
import java.util.jar.Manifest;
import sun.misc.KelvraClassPath;

/**
 * A class loader of classes and resources from a search path of URLs, after its parent: file URLs
 * ending with '/' are directories, other file URLs jar files (opened on first use, released by
 * close()), URLs of other protocols ending with '/' bases that resources are fetched from.
 */
public class URLClassLoader extends SecureClassLoader implements Closeable {
    private final KelvraClassPath path;
    /** The jar files and streams getResourceAsStream opened, closed by close(); made on first use. */
    private WeakHashMap<Closeable, Void> opened;

    static {
        ClassLoader.registerAsParallelCapable();
    }

    public URLClassLoader(URL[] urls, ClassLoader parent) {
        super(parent);
        path = new KelvraClassPath(urls, null);
    }

    public URLClassLoader(URL[] urls) {
        super();
        path = new KelvraClassPath(urls, null);
    }

    public URLClassLoader(URL[] urls, ClassLoader parent, URLStreamHandlerFactory factory) {
        super(parent);
        path = new KelvraClassPath(urls, factory);
    }

    public static URLClassLoader newInstance(URL[] urls, ClassLoader parent) {
        return new URLClassLoader(urls, parent);
    }

    public static URLClassLoader newInstance(URL[] urls) {
        return new URLClassLoader(urls);
    }

    /**
     * The resource through getResource, opened; null when it is not found or cannot be opened. The
     * stream (or the jar file it reads) is closed when this loader is closed.
     */
    public InputStream getResourceAsStream(String name) {
        URL url = getResource(name);
        if (url == null) {
            return null;
        }
        try {
            URLConnection c = url.openConnection();
            InputStream in = c.getInputStream();
            Closeable owner = c instanceof JarURLConnection ? ((JarURLConnection) c).getJarFile() : in;
            synchronized (path) {
                if (opened == null) {
                    opened = new WeakHashMap<Closeable, Void>();
                }
                opened.put(owner, null);
            }
            return in;
        } catch (IOException e) {
            return null;
        }
    }

    /**
     * Closes the loader: no class or resource can be loaded through it afterwards (the classes it
     * defined stay), and the jar files it opened and the streams getResourceAsStream returned are
     * closed. The first failure is thrown once all were tried, the others suppressed in it.
     */
    public void close() throws IOException {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkPermission(new RuntimePermission("closeClassLoader"));
        }
        IOException failure = null;
        try {
            path.close();
        } catch (IOException e) {
            failure = e;
        }
        ArrayList<Closeable> all = new ArrayList<Closeable>();
        synchronized (path) {
            if (opened != null) {
                all.addAll(opened.keySet());
                opened.clear();
            }
        }
        failure = KelvraClassPath.closeAll(all, failure);
        if (failure != null) {
            throw failure;
        }
    }

    /** Appends a URL to the search path; nothing when it is null, on the path already, or the loader is closed. */
    protected void addURL(URL url) {
        path.add(url);
    }

    /** The search path: the URLs given and added, in order. */
    public URL[] getURLs() {
        return path.urls();
    }

    protected Class<?> findClass(final String name) throws ClassNotFoundException {
        KelvraClassPath.Resource res = path.find(name.replace('.', '/').concat(".class"));
        if (res == null) {
            throw new ClassNotFoundException(name);
        }
        try {
            return defineClass(name, res);
        } catch (IOException e) {
            throw new ClassNotFoundException(name, e);
        }
    }

    private Class<?> defineClass(String name, KelvraClassPath.Resource res) throws IOException {
        URL base = res.codeBase();
        int dot = name.lastIndexOf('.');
        if (dot != -1) {
            definePackageOf(name.substring(0, dot), res.manifest(), base);
        }
        byte[] b = res.bytes();
        return defineClass(name, b, 0, b.length, new CodeSource(base, res.signers()));
    }

    /** Defines the package of a class on its first class; checks the sealing of one defined before. */
    private void definePackageOf(String pkg, Manifest man, URL base) {
        Package known = getPackage(pkg);
        if (known != null) {
            KelvraClassPath.checkSealing(known, pkg, man, base);
            return;
        }
        try {
            if (man != null) {
                definePackage(pkg, man, base);
            } else {
                definePackage(pkg, null, null, null, null, null, null, null);
            }
        } catch (IllegalArgumentException e) {
            // defined by another thread meanwhile: check it as one defined before
            known = getPackage(pkg);
            if (known == null) {
                throw new AssertionError("Cannot find package " + pkg);
            }
            KelvraClassPath.checkSealing(known, pkg, man, base);
        }
    }

    /**
     * Defines a package with the Specification- and Implementation- attributes of the manifest (of
     * the package's own section, else the main section), sealed to url when the manifest seals it.
     */
    protected Package definePackage(String name, Manifest man, URL url) throws IllegalArgumentException {
        String[] a = KelvraClassPath.packageAttributes(man, name);
        return definePackage(name, a[0], a[1], a[2], a[3], a[4], a[5], KelvraClassPath.sealed(man, name) ? url : null);
    }

    public URL findResource(String name) {
        return path.findResource(name);
    }

    public Enumeration<URL> findResources(String name) throws IOException {
        return path.findResources(name);
    }

    /**
     * The permissions of classes of the code source: SecureClassLoader's, and reading the location
     * (a directory and everything under it, or the jar file), or for a remote location connecting
     * to and accepting from its host.
     */
    protected PermissionCollection getPermissions(CodeSource codesource) {
        PermissionCollection perms = super.getPermissions(codesource);
        URL url = codesource.getLocation();
        URL place = url;
        if ("jar".equals(url.getProtocol())) {
            String file = url.getFile();
            int bang = file.indexOf("!/");
            try {
                place = new URL(bang < 0 ? file : file.substring(0, bang));
            } catch (MalformedURLException e) {
                place = null;
            }
        }
        java.security.Permission p = null;
        if (place != null && "file".equals(place.getProtocol())) {
            String file = sun.net.www.protocol.file.Handler.decodePath(place.getFile().replace('/', File.separatorChar));
            if (file.endsWith(File.separator)) {
                file += "-";
            }
            p = new java.io.FilePermission(file, "read");
        } else if (place != null && place.getHost() != null && place.getHost().length() > 0) {
            p = new SocketPermission(place.getHost(), "connect,accept");
        }
        if (p != null) {
            perms.add(p);
        }
        return perms;
    }
}
