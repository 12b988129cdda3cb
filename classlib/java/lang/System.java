package java.lang;

import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.InputStream;
import java.io.PrintStream;
import java.util.Properties;

/**
 * The system class. The VM calls init() and then initOptional() once on the first thread, before
 * the application's main class is loaded, then enableModuleLoading().
 */
public final class System {
    private System() {
    }

    // Set through setStatic, which writes the fields whatever their access flags.
    public static final InputStream in = null;
    public static final PrintStream out = null;
    public static final PrintStream err = null;

    private static Properties props;
    private static String lineSeparator = "\n";

    // ---- Natives ----
    /** Stores value into in (0), out (1) or err (2). */
    private static native void setStatic(int which, Object value);

    private static native Object[][] nativeGetFixedSystemProperties();

    private static native Object[][] nativeGetSystemProperties();

    private static native Object[][] nativeGetUserDefinedProperties();

    public static native int identityHashCode(Object x);

    public static native long currentTimeMillis();

    /** Keeps the preallocated OutOfMemoryError the VM throws when memory is exhausted. */
    private static native void set_oom(Object error);

    private static native void setSoftRefMinFree(int percent);

    private static native boolean useDebugInterface();

    public static native void arraycopy(Object src, int srcPos, Object dest, int destPos, int length);

    public static native long nanoTime();

    // ---- Start-up ----
    private static void init() {
        Properties p = new Properties();
        addProperties(p, nativeGetFixedSystemProperties());
        addProperties(p, nativeGetSystemProperties());
        addProperties(p, nativeGetUserDefinedProperties());
        props = p;
        String ls = p.getProperty("line.separator");
        if (ls != null) {
            lineSeparator = ls;
        }
        setStatic(0, new FileInputStream(FileDescriptor.in));
        setStatic(1, new PrintStream(new FileOutputStream(FileDescriptor.out), true));
        setStatic(2, new PrintStream(new FileOutputStream(FileDescriptor.err), true));
        set_oom(new OutOfMemoryError());
    }

    /** Starts the reference-handler and finalizer threads. */
    private static void initOptional() {
        java.lang.ref.Reference.startHandler();
    }

    /** Called once the system class loader exists; loadable modules need nothing more from Java. */
    private static void enableModuleLoading() {
        com.vantri.kelvra.lang.ModuleLoader.enable();
    }

    private static void startJavaAgent(String jarPath, String options) {
        throw new UnsupportedOperationException("System.startJavaAgent");
    }

    /** Merges a property table {keys, values}; later pairs replace earlier ones. */
    private static void addProperties(Properties p, Object[][] table) {
        if (table == null || table[0] == null || table[1] == null) {
            return;
        }
        Object[] keys = table[0];
        Object[] values = table[1];
        for (int i = 0; i < keys.length && keys[i] != null; i++) {
            if (values[i] != null) {
                p.put(keys[i], values[i]);
            }
        }
    }

    // ---- Streams ----
    public static void setIn(InputStream in) {
        checkIO();
        setStatic(0, in);
    }

    public static void setOut(PrintStream out) {
        checkIO();
        setStatic(1, out);
    }

    public static void setErr(PrintStream err) {
        checkIO();
        setStatic(2, err);
    }

    private static void checkIO() {
        SecurityManager sm = security;
        if (sm != null) {
            sm.checkPermission(new RuntimePermission("setIO"));
        }
    }

    // ---- Properties ----
    private static Properties props() {
        Properties p = props;
        if (p == null) {
            p = new Properties();
            props = p;
        }
        return p;
    }

    public static Properties getProperties() {
        SecurityManager sm = security;
        if (sm != null) {
            sm.checkPropertiesAccess();
        }
        return props();
    }

    public static void setProperties(Properties p) {
        SecurityManager sm = security;
        if (sm != null) {
            sm.checkPropertiesAccess();
        }
        props = p != null ? p : new Properties();
    }

    public static String getProperty(String key) {
        checkKey(key);
        SecurityManager sm = security;
        if (sm != null) {
            sm.checkPropertyAccess(key);
        }
        return props().getProperty(key);
    }

    public static String getProperty(String key, String def) {
        checkKey(key);
        SecurityManager sm = security;
        if (sm != null) {
            sm.checkPropertyAccess(key);
        }
        return props().getProperty(key, def);
    }

    public static String setProperty(String key, String value) {
        checkKey(key);
        SecurityManager sm = security;
        if (sm != null) {
            sm.checkPermission(new java.util.PropertyPermission(key, "write"));
        }
        return (String) props().setProperty(key, value);
    }

    public static String clearProperty(String key) {
        checkKey(key);
        SecurityManager sm = security;
        if (sm != null) {
            sm.checkPermission(new java.util.PropertyPermission(key, "write"));
        }
        return (String) props().remove(key);
    }

    private static void checkKey(String key) {
        if (key == null) {
            throw new NullPointerException("key can't be null");
        }
        if (key.length() == 0) {
            throw new IllegalArgumentException("key can't be empty");
        }
    }

    private static java.lang.reflect.Method consoleOpen;

    public static java.io.Console console() {
        // The console's factory is private to java.io; reached once through reflection.
        try {
            java.lang.reflect.Method open = consoleOpen;
            if (open == null) {
                open = java.io.Console.class.getDeclaredMethod("open");
                open.setAccessible(true);
                consoleOpen = open;
            }
            return (java.io.Console) open.invoke(null);
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e);
        }
    }

    public static String lineSeparator() {
        return lineSeparator;
    }

    public static String getenv(String name) {
        if (name == null) {
            throw new NullPointerException();
        }
        SecurityManager sm = security;
        if (sm != null) {
            sm.checkPermission(new RuntimePermission("getenv." + name));
        }
        return com.vantri.kelvra.lang.Environment.nativeGetEnv(name);
    }

    /** The environment the process started with, as an unmodifiable map. */
    public static java.util.Map<String, String> getenv() {
        SecurityManager sm = security;
        if (sm != null) {
            sm.checkPermission(new RuntimePermission("getenv.*"));
        }
        return com.vantri.kelvra.lang.Environment.getAll();
    }

    private static volatile SecurityManager security;

    public static SecurityManager getSecurityManager() {
        return security;
    }

    /**
     * Installs the security manager (null removes it); replacing an installed one needs
     * RuntimePermission("setSecurityManager"). The domain of a manager that is not a system class is
     * asked once before it is installed, so that the policy is settled before the manager checks.
     */
    public static void setSecurityManager(final SecurityManager s) {
        synchronized (System.class) {
            SecurityManager sm = security;
            if (sm != null) {
                sm.checkPermission(new RuntimePermission("setSecurityManager"));
            }
            if (s != null && s.getClass().getClassLoader() != null) {
                java.security.AccessController.doPrivileged(new java.security.PrivilegedAction<Object>() {
                    public Object run() {
                        java.security.ProtectionDomain pd = s.getClass().getProtectionDomain();
                        if (pd != null) {
                            pd.implies(new java.security.AllPermission());
                        }
                        return null;
                    }
                });
            }
            security = s;
        }
    }

    // ---- Runtime shortcuts ----
    public static void exit(int status) {
        Runtime.getRuntime().exit(status);
    }

    public static void gc() {
        Runtime.getRuntime().gc();
    }

    public static void runFinalization() {
        Runtime.getRuntime().runFinalization();
    }

    @sun.reflect.CallerSensitive
    public static void load(String filename) {
        Runtime.getRuntime().load0(sun.reflect.Reflection.getCallerClass(), filename);
    }

    @sun.reflect.CallerSensitive
    public static void loadLibrary(String libname) {
        Runtime.getRuntime().loadLibrary0(sun.reflect.Reflection.getCallerClass(), libname);
    }

    public static String mapLibraryName(String libname) {
        if (libname == null) {
            throw new NullPointerException();
        }
        return "lib" + libname + ".so";
    }
}
