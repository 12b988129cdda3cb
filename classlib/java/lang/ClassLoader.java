package java.lang;

import java.io.InputStream;
import java.security.ProtectionDomain;
import java.util.ArrayList;
import java.util.concurrent.ConcurrentHashMap;

/**
 * A class loader. Every loader keeps the classes it defined in a VM class set (the opaque object
 * of getNewPSArray). The first four instance fields are read by the VM: parent (3),
 * parallelLockMap (4), loadedClasses_psArray (5) and uniqueClassLoaderID_ (7-8).
 */
public abstract class ClassLoader {
    private final ClassLoader parent;
    private final ConcurrentHashMap<String, Object> parallelLockMap;
    private final Object loadedClasses_psArray;
    private final long uniqueClassLoaderID_;

    private static long nextLoaderID;
    private static final ArrayList<Class<?>> parallelCapable = new ArrayList<Class<?>>();
    private static ClassLoader systemClassLoader;
    /** The system class loader's class path, and its parent, the extension loader. */
    private static SystemClassPath systemClassPath;
    private static ClassLoader extensionLoader;

    // ---- Natives ----
    /** A new empty class set, the loader's table of its classes. */
    private static native Object getNewPSArray();

    /** Defines a class for this loader (the boot loader when the receiver is null). */
    private native Class<?> defineClass0(String name, byte[] b, int off, int len, ProtectionDomain pd);

    private static native void resolveClass0(Class<?> c);

    /** The boot loader's class of that name, or null when there is none. */
    private static native Class<?> findBootClass0(String name);

    /**
     * The boot loader's class of that binary name, or null (for the system class loader of this
     * package). A name with '/' or of an array class is no binary name, and a primitive type is no
     * class a loader defines: loaders find no class by them.
     */
    static Class<?> findBootClass(String name) {
        Class<?> c = isBinaryNameForm(name) ? findBootClass0(name) : null;
        return c != null && c.isPrimitive() ? null : c;
    }

    private native Class<?> findLoadedClass0(String name);

    static native boolean isROMresource(String name);

    /**
     * The packages of the image classes whose binary names begin with the prefix ("" for all;
     * "java.lang." gives java.lang and its subpackages), a name once per run of the image's sorted
     * name table.
     */
    static native String[] bootPackageNames0(String prefix);

    static native Class<?>[] getLoadedClassesFromLoader(ClassLoader loader);

    private static native AssertionStatusDirectives retrieveDirectives();

    /** Loads the library at path for the class that asked for it, storing the handle in lib. */
    static native void load(LoadLibrary.NativeLibrary lib, String path);

    static native void unload(LoadLibrary.NativeLibrary lib);

    static native long getLibrarySymbolAddress0(long handle, String name);

    // ---- Construction ----
    private static synchronized long nextID() {
        return ++nextLoaderID;
    }

    private ClassLoader(Void unused, ClassLoader parent) {
        this.parent = parent;
        boolean parallel;
        synchronized (parallelCapable) {
            parallel = parallelCapable.contains(getClass());
        }
        this.parallelLockMap = parallel ? new ConcurrentHashMap<String, Object>() : null;
        this.loadedClasses_psArray = getNewPSArray();
        this.uniqueClassLoaderID_ = nextID();
    }

    protected ClassLoader(ClassLoader parent) {
        this(checkCreateClassLoader(), parent);
    }

    protected ClassLoader() {
        this(checkCreateClassLoader(), getSystemClassLoader());
    }

    /** Asks the security manager, if any, whether a class loader may be made. */
    private static Void checkCreateClassLoader() {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkCreateClassLoader();
        }
        return null;
    }

    @sun.reflect.CallerSensitive
    protected static boolean registerAsParallelCapable() {
        Class<?> caller = sun.reflect.Reflection.getCallerClass();
        if (caller == null) {
            return false;
        }
        synchronized (parallelCapable) {
            if (!parallelCapable.contains(caller)) {
                parallelCapable.add(caller);
            }
        }
        return true;
    }

    // ---- Loading ----
    public Class<?> loadClass(String name) throws ClassNotFoundException {
        return loadClass(name, false);
    }

    protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        synchronized (getClassLoadingLock(name)) {
            Class<?> c = findLoadedClass(name);
            if (c == null) {
                if (parent != null && parent != extensionLoader) {
                    try {
                        c = parent.loadClass(name, false);
                    } catch (ClassNotFoundException e) {
                        // not found by the parent: try this loader
                    }
                } else {
                    // The extension loader has no classes but the boot loader's.
                    c = findBootClass(name);
                }
                if (c == null) {
                    c = findClass(name);
                }
            }
            if (resolve) {
                resolveClass(c);
            }
            return c;
        }
    }

    /** The VM's entry to this loader. */
    private Class<?> loadClassInternal(String name) throws ClassNotFoundException {
        if (parallelLockMap == null) {
            synchronized (this) {
                return loadClass(name);
            }
        }
        return loadClass(name);
    }

    /** The location reported for classes defined with this protection domain: code sources are not kept yet. */
    private String defineClassSourceLocation(ProtectionDomain pd) {
        return null;
    }

    /**
     * The protection domain of a class this loader defined without one, for a loader that makes
     * its domains only when they are asked for; null when the class has none.
     */
    ProtectionDomain domainOfDefined(Class<?> c) {
        return this == systemClassLoader ? systemClassPath.domainOfDefined(c) : null;
    }

    /**
     * The domain of the classes defineClass is given none for: no code source, and the permissions
     * the policy grants (the system class loader makes its classes' domains itself).
     */
    private ProtectionDomain defaultDomain() {
        synchronized (DEFAULT_DOMAIN_LOCK) {
            if (defaultDomain == null) {
                defaultDomain = new ProtectionDomain(new java.security.CodeSource(null, (java.security.cert.Certificate[]) null),
                        null, this, null);
            }
            return defaultDomain;
        }
    }

    private ProtectionDomain defaultDomain;
    private static final Object DEFAULT_DOMAIN_LOCK = new Object();

    protected Object getClassLoadingLock(String className) {
        Object lock = this;
        if (parallelLockMap != null) {
            Object newLock = new Object();
            lock = parallelLockMap.putIfAbsent(className, newLock);
            if (lock == null) {
                lock = newLock;
            }
        }
        return lock;
    }

    protected Class<?> findClass(String name) throws ClassNotFoundException {
        throw new ClassNotFoundException(name);
    }

    protected final Class<?> defineClass(String name, byte[] b, int off, int len) throws ClassFormatError {
        return defineClass(name, b, off, len, null);
    }

    protected final Class<?> defineClass(String name, byte[] b, int off, int len, ProtectionDomain pd)
            throws ClassFormatError {
        if (!isBinaryNameForm(name)) {
            throw new NoClassDefFoundError("IllegalName: " + name);
        }
        if (name != null && name.startsWith("java.")) {
            throw new SecurityException("Prohibited package name: " + name.substring(0, name.lastIndexOf('.')));
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        if (pd == null && this != systemClassLoader) {
            pd = defaultDomain();
        }
        return defineClass0(name, b, off, len, pd);
    }

    /** Whether a name given to defineClass can be a binary name: none, or one without '/' that names no array. */
    static boolean isBinaryNameForm(String name) {
        return name == null || name.isEmpty() || (name.indexOf('/') < 0 && name.charAt(0) != '[');
    }

    /** Defines a class whose name the bytes give. */
    @Deprecated
    protected final Class<?> defineClass(byte[] b, int off, int len) throws ClassFormatError {
        return defineClass(null, b, off, len, null);
    }

    /**
     * Defines a class from the buffer's remaining bytes. The position of a buffer with an
     * accessible array or of a direct buffer stays; a read-only heap buffer is read, which moves
     * its position to its limit.
     */
    protected final Class<?> defineClass(String name, java.nio.ByteBuffer b, ProtectionDomain pd)
            throws ClassFormatError {
        int len = b.remaining();
        if (b.hasArray()) {
            return defineClass(name, b.array(), b.arrayOffset() + b.position(), len, pd);
        }
        byte[] bytes = new byte[len];
        (b.isDirect() ? b.duplicate() : b).get(bytes);
        return defineClass(name, bytes, 0, len, pd);
    }

    /** The path of a native library this loader knows by that name; null leaves the search to the VM's library path. */
    protected String findLibrary(String libname) {
        return null;
    }

    // The signers of classes, set by their loaders; classes without signers are not held.
    private static final java.util.WeakHashMap<Class<?>, Object[]> signers = new java.util.WeakHashMap<Class<?>, Object[]>();

    protected final void setSigners(Class<?> c, Object[] signers) {
        synchronized (ClassLoader.signers) {
            ClassLoader.signers.put(c, signers);
        }
    }

    /** The signers set for a class, or null. */
    static Object[] signersOf(Class<?> c) {
        synchronized (signers) {
            return signers.get(c);
        }
    }

    protected final void resolveClass(Class<?> c) {
        if (c == null) {
            throw new NullPointerException();
        }
        resolveClass0(c);
    }

    protected final Class<?> findSystemClass(String name) throws ClassNotFoundException {
        return getSystemClassLoader().loadClass(name);
    }

    /** The class this loader has loaded by that binary name; null for any other form of name. */
    protected final Class<?> findLoadedClass(String name) {
        return isBinaryNameForm(name) ? findLoadedClass0(name) : null;
    }

    public final ClassLoader getParent() {
        return parent;
    }

    // ---- Resources ----
    /**
     * The resource through the parent first; a loader without a parent asks the boot loader, whose
     * resources are the ones built into the application's executable.
     */
    public InputStream getResourceAsStream(String name) {
        return resourceAsStream(name);
    }

    /** The resource as getResourceAsStream finds it here (for a loader that overrides that method). */
    final InputStream resourceAsStream(String name) {
        InputStream in = parent != null ? parent.getResourceAsStream(name)
                                        : com.vantri.java.net.protocol.rom.ROMInputStream.open(name);
        if (in == null) {
            in = findResourceAsStream(name);
        }
        if (in == null) {
            // A loader of the application's own may find its resources only by URL.
            java.net.URL url = findResource(name);
            if (url != null) {
                try {
                    in = url.openStream();
                } catch (java.io.IOException e) {
                    in = null;
                }
            }
        }
        return in;
    }

    /** This loader's own resource of that name, or null. */
    InputStream findResourceAsStream(String name) {
        return this == systemClassLoader ? systemClassPath.findResourceAsStream(name) : null;
    }

    public static InputStream getSystemResourceAsStream(String name) {
        return getSystemClassLoader().getResourceAsStream(name);
    }

    /** The resource through the parent first (a loader without a parent: the built-in ones). */
    public java.net.URL getResource(String name) {
        java.net.URL url = parent != null ? parent.getResource(name)
                                          : com.vantri.java.net.protocol.rom.Handler.urlOf(name);
        return url != null ? url : findResource(name);
    }

    public java.util.Enumeration<java.net.URL> getResources(String name) throws java.io.IOException {
        java.util.ArrayList<java.net.URL> urls = new java.util.ArrayList<java.net.URL>();
        if (parent != null) {
            urls.addAll(java.util.Collections.list(parent.getResources(name)));
        } else {
            java.net.URL builtIn = com.vantri.java.net.protocol.rom.Handler.urlOf(name);
            if (builtIn != null) {
                urls.add(builtIn);
            }
        }
        urls.addAll(java.util.Collections.list(findResources(name)));
        return java.util.Collections.enumeration(urls);
    }

    protected java.net.URL findResource(String name) {
        return null;
    }

    protected java.util.Enumeration<java.net.URL> findResources(String name) throws java.io.IOException {
        return java.util.Collections.emptyEnumeration();
    }

    public static java.net.URL getSystemResource(String name) {
        return getSystemClassLoader().getResource(name);
    }

    public static java.util.Enumeration<java.net.URL> getSystemResources(String name) throws java.io.IOException {
        return getSystemClassLoader().getResources(name);
    }

    // ---- The system class loader ----
    /**
     * Defines a package of this loader with its Specification-* and Implementation-* attributes and
     * the code source it is sealed to (null: not sealed); IllegalArgumentException when this loader
     * or one of its ancestors has the package already.
     */
    protected Package definePackage(String name, String specTitle, String specVersion, String specVendor,
            String implTitle, String implVersion, String implVendor, java.net.URL sealBase)
            throws IllegalArgumentException {
        if (Package.visible(this, name) != null) {
            throw new IllegalArgumentException(name);
        }
        return Package.define(this, name, specTitle, specVersion, specVendor, implTitle, implVersion, implVendor,
                sealBase);
    }

    /** The package of the name defined by this loader or one of its ancestors, or null. */
    protected Package getPackage(String name) {
        return Package.visible(this, name);
    }

    /** The packages defined by this loader and its ancestors. */
    protected Package[] getPackages() {
        return Package.visibleTo(this);
    }

    public static ClassLoader getSystemClassLoader() {
        synchronized (ClassLoader.class) {
            if (systemClassLoader == null) {
                SystemClassPath path = new SystemClassPath();
                ClassLoader app = sun.misc.Launcher.ClassPath.newSystemLoader(path);
                path.loader = app;
                systemClassPath = path;
                extensionLoader = app.parent;
                systemClassLoader = app;
                // The thread that brings the loader up, the main thread at start-up, takes it as its
                // context class loader; the threads it starts inherit it from there.
                Thread.currentThread().initContextClassLoader(systemClassLoader);
            }
            return systemClassLoader;
        }
    }

    // ---- Assertions ----
    private boolean defaultAssertionStatus;
    /** Whether the program set this loader's assertion status; until then the VM's settings hold. */
    private boolean assertionStatusSet;

    public void setDefaultAssertionStatus(boolean enabled) {
        synchronized (this) {
            defaultAssertionStatus = enabled;
            assertionStatusSet = true;
        }
    }

    // Settings for single top-level classes and for packages (the unnamed package under null).
    private java.util.HashMap<String, Boolean> classAssertionStatus;
    private java.util.HashMap<String, Boolean> packageAssertionStatus;

    public void setPackageAssertionStatus(String packageName, boolean enabled) {
        synchronized (this) {
            if (packageAssertionStatus == null) {
                packageAssertionStatus = new java.util.HashMap<String, Boolean>();
            }
            packageAssertionStatus.put(packageName, enabled);
        }
    }

    public void setClassAssertionStatus(String className, boolean enabled) {
        synchronized (this) {
            if (classAssertionStatus == null) {
                classAssertionStatus = new java.util.HashMap<String, Boolean>();
            }
            classAssertionStatus.put(className, enabled);
        }
    }

    public void clearAssertionStatus() {
        synchronized (this) {
            defaultAssertionStatus = false;
            assertionStatusSet = true;
            classAssertionStatus = null;
            packageAssertionStatus = null;
        }
    }

    /**
     * The assertion status of a class of this loader whose VM setting is vmStatus: the class's own
     * setting, else that of its package or the nearest enclosing package, else the loader's default.
     */
    boolean desiredAssertionStatus(String className, boolean vmStatus) {
        synchronized (this) {
            if (classAssertionStatus != null) {
                Boolean b = classAssertionStatus.get(className);
                if (b != null) {
                    return b;
                }
            }
            if (packageAssertionStatus != null) {
                int dot = className.lastIndexOf('.');
                if (dot < 0) {
                    Boolean b = packageAssertionStatus.get(null);
                    if (b != null) {
                        return b;
                    }
                }
                while (dot > 0) {
                    className = className.substring(0, dot);
                    Boolean b = packageAssertionStatus.get(className);
                    if (b != null) {
                        return b;
                    }
                    dot = className.lastIndexOf('.', dot - 1);
                }
            }
            return assertionStatusSet ? defaultAssertionStatus : vmStatus;
        }
    }

    /** The default the VM's command line gives (-ea, -da). */
    boolean defaultAssertionStatus() {
        AssertionStatusDirectives d = retrieveDirectives();
        return d != null && d.deflt;
    }
}
