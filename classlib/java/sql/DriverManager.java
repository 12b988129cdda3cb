package java.sql;

import java.io.PrintStream;
import java.io.PrintWriter;
import java.util.Enumeration;
import java.util.Iterator;
import java.util.Properties;
import java.util.ServiceLoader;
import java.util.Vector;
import java.util.concurrent.CopyOnWriteArrayList;
import sun.reflect.CallerSensitive;
import sun.reflect.Reflection;

/**
 * The registry of JDBC drivers. A driver registers itself, usually from its static initializer;
 * when this class is initialized it loads the drivers named by the system property jdbc.drivers
 * (class names separated by ':') through the system class loader, and those of the
 * META-INF/services/java.sql.Driver files the thread's context class loader sees.
 *
 * A caller is offered only the drivers its own class loader (for getConnection without one: the
 * thread's context class loader) resolves to the same class, so code cannot reach a driver
 * loaded by a loader it does not see.
 */
public class DriverManager {
    private static final SQLPermission SET_LOG_PERMISSION = new SQLPermission("setLog");
    private static final SQLPermission DEREGISTER_DRIVER_PERMISSION = new SQLPermission("deregisterDriver");

    private static final CopyOnWriteArrayList<DriverInfo> registeredDrivers = new CopyOnWriteArrayList<DriverInfo>();
    private static final Object logLock = new Object();
    private static volatile int loginTimeout = 0;
    private static volatile PrintWriter logWriter = null;
    private static volatile PrintStream logStream = null;

    static {
        loadInitialDrivers();
    }

    private DriverManager() {
    }

    /** Instantiates the services' drivers, then loads the classes jdbc.drivers names; failures are logged only. */
    private static void loadInitialDrivers() {
        try {
            Iterator<Driver> found = ServiceLoader.load(Driver.class).iterator();
            while (found.hasNext()) {
                found.next();   // a driver registers itself as its class is initialized
            }
        } catch (Throwable t) {
            // a broken provider ends the search; the drivers found so far stay registered
        }
        String drivers = System.getProperty("jdbc.drivers");
        if (drivers == null || drivers.isEmpty()) {
            return;
        }
        for (String name : drivers.split(":")) {
            try {
                println("DriverManager.Initialize: loading " + name);
                Class.forName(name, true, ClassLoader.getSystemClassLoader());
            } catch (Exception ex) {
                println("DriverManager.Initialize: load failed: " + ex);
            }
        }
    }

    public static PrintWriter getLogWriter() {
        return logWriter;
    }

    /** Sets (or with null, stops) the log; under a security manager this needs SQLPermission "setLog". */
    public static void setLogWriter(PrintWriter out) {
        checkPermission(SET_LOG_PERMISSION);
        logStream = null;
        logWriter = out;
    }

    @Deprecated
    public static void setLogStream(PrintStream out) {
        checkPermission(SET_LOG_PERMISSION);
        logStream = out;
        logWriter = out == null ? null : new PrintWriter(out);
    }

    @Deprecated
    public static PrintStream getLogStream() {
        return logStream;
    }

    private static void checkPermission(SQLPermission permission) {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkPermission(permission);
        }
    }

    /** Writes a line to the log writer, if there is one. */
    public static void println(String message) {
        synchronized (logLock) {
            PrintWriter out = logWriter;
            if (out != null) {
                out.println(message);
                out.flush();
            }
        }
    }

    public static void setLoginTimeout(int seconds) {
        loginTimeout = seconds;
    }

    public static int getLoginTimeout() {
        return loginTimeout;
    }

    @CallerSensitive
    public static Connection getConnection(String url, Properties info) throws SQLException {
        return getConnection(url, info, Reflection.getCallerClass());
    }

    /** A null user or password is left out of the properties given to the drivers. */
    @CallerSensitive
    public static Connection getConnection(String url, String user, String password) throws SQLException {
        Properties info = new Properties();
        if (user != null) {
            info.put("user", user);
        }
        if (password != null) {
            info.put("password", password);
        }
        return getConnection(url, info, Reflection.getCallerClass());
    }

    @CallerSensitive
    public static Connection getConnection(String url) throws SQLException {
        return getConnection(url, new Properties(), Reflection.getCallerClass());
    }

    /**
     * The first connection a visible driver makes for url, in the order of registration. When none
     * does, the first SQLException a driver threw, else "No suitable driver found for url" (08001).
     */
    private static Connection getConnection(String url, Properties info, Class<?> caller) throws SQLException {
        ClassLoader callerLoader = caller == null ? null : caller.getClassLoader();
        if (callerLoader == null) {
            callerLoader = Thread.currentThread().getContextClassLoader();
        }
        if (url == null) {
            throw new SQLException("The url cannot be null", "08001");
        }
        println("DriverManager.getConnection(\"" + url + "\")");
        SQLException reason = null;
        for (DriverInfo registered : registeredDrivers) {
            if (!isDriverAllowed(registered.driver, callerLoader)) {
                println("    skipping: " + registered.getClass().getName());
                continue;
            }
            try {
                println("    trying " + registered.driver.getClass().getName());
                Connection con = registered.driver.connect(url, info);
                if (con != null) {
                    println("getConnection returning " + registered.driver.getClass().getName());
                    return con;
                }
            } catch (SQLException ex) {
                if (reason == null) {
                    reason = ex;
                }
            }
        }
        if (reason != null) {
            println("getConnection failed: " + reason);
            throw reason;
        }
        println("getConnection: no suitable driver found for " + url);
        throw new SQLException("No suitable driver found for " + url, "08001");
    }

    /** The first visible driver that accepts url; "No suitable driver" (08001) when there is none. */
    @CallerSensitive
    public static Driver getDriver(String url) throws SQLException {
        println("DriverManager.getDriver(\"" + url + "\")");
        ClassLoader callerLoader = loaderOf(Reflection.getCallerClass());
        for (DriverInfo registered : registeredDrivers) {
            if (!isDriverAllowed(registered.driver, callerLoader)) {
                println("    skipping: " + registered.driver.getClass().getName());
                continue;
            }
            try {
                if (registered.driver.acceptsURL(url)) {
                    println("getDriver returning " + registered.driver.getClass().getName());
                    return registered.driver;
                }
            } catch (SQLException ignored) {
                // a driver that cannot tell does not accept the url
            }
        }
        println("getDriver: no suitable driver");
        throw new SQLException("No suitable driver", "08001");
    }

    public static synchronized void registerDriver(Driver driver) throws SQLException {
        registerDriver(driver, null);
    }

    /** Registers driver once (a second registration is ignored); action runs when it is deregistered. */
    public static synchronized void registerDriver(Driver driver, DriverAction action) throws SQLException {
        if (driver == null) {
            throw new NullPointerException();
        }
        registeredDrivers.addIfAbsent(new DriverInfo(driver, action));
        println("registerDriver: " + driver);
    }

    /**
     * Removes driver, running its DriverAction first; only a caller that sees the driver's class may
     * (SecurityException otherwise). Under a security manager this needs SQLPermission
     * "deregisterDriver". A null or unknown driver is ignored.
     */
    @CallerSensitive
    public static synchronized void deregisterDriver(Driver driver) throws SQLException {
        if (driver == null) {
            return;
        }
        checkPermission(DEREGISTER_DRIVER_PERMISSION);
        println("DriverManager.deregisterDriver: " + driver);
        DriverInfo key = new DriverInfo(driver, null);
        int index = registeredDrivers.indexOf(key);
        if (index < 0) {
            println("    couldn't find driver to unload");
            return;
        }
        if (!isDriverAllowed(driver, loaderOf(Reflection.getCallerClass()))) {
            throw new SecurityException();
        }
        DriverInfo registered = registeredDrivers.get(index);
        if (registered.action != null) {
            registered.action.deregister();
        }
        registeredDrivers.remove(key);
    }

    /** The registered drivers the caller sees, in the order of registration. */
    @CallerSensitive
    public static Enumeration<Driver> getDrivers() {
        Vector<Driver> result = new Vector<Driver>();
        ClassLoader callerLoader = loaderOf(Reflection.getCallerClass());
        for (DriverInfo registered : registeredDrivers) {
            if (isDriverAllowed(registered.driver, callerLoader)) {
                result.addElement(registered.driver);
            } else {
                println("    skipping: " + registered.getClass().getName());
            }
        }
        return result.elements();
    }

    private static ClassLoader loaderOf(Class<?> caller) {
        return caller == null ? null : caller.getClassLoader();
    }

    /** Whether loader resolves the driver's class name to the driver's own class. */
    private static boolean isDriverAllowed(Driver driver, ClassLoader loader) {
        Class<?> seen;
        try {
            seen = Class.forName(driver.getClass().getName(), true, loader);
        } catch (Exception ex) {
            return false;
        }
        return seen == driver.getClass();
    }
}
