package java.util.logging;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Properties;

/**
 * The named loggers and the logging configuration: a properties file named by the system
 * property java.util.logging.config.file, else the default one (a ConsoleHandler on the root
 * logger, level INFO; FileHandlers writing XML to 50000-byte files named %h/java%u.log).
 */
public class LogManager {
    public static final String LOGGING_MXBEAN_NAME = "java.util.logging:type=Logging";
    private static final String DEFAULT_CONFIG = "handlers=java.util.logging.ConsoleHandler\n.level=INFO\n"
            + "java.util.logging.ConsoleHandler.level=INFO\n"
            + "java.util.logging.ConsoleHandler.formatter=java.util.logging.SimpleFormatter\n"
            + "java.util.logging.FileHandler.pattern=%h/java%u.log\n"
            + "java.util.logging.FileHandler.limit=50000\n"
            + "java.util.logging.FileHandler.count=1\n"
            + "java.util.logging.FileHandler.formatter=java.util.logging.XMLFormatter\n";
    private static LogManager manager;

    private Properties props = new Properties();
    private final HashMap<String, Logger> loggers = new HashMap<String, Logger>();
    private Logger rootLogger;
    private boolean rootHandlersDone;

    protected LogManager() {
    }

    public static LogManager getLogManager() {
        synchronized (LogManager.class) {
            if (manager == null) {
                manager = new LogManager();
                try {
                    manager.readConfiguration();
                } catch (IOException e) {
                    System.err.println("Can't read logging configuration: " + e);
                }
                manager.rootLogger = new Logger("", null, manager);
                manager.loggers.put("", manager.rootLogger);
                manager.rootLogger.setLevel(manager.levelProperty(".level", Level.INFO));
                manager.loggers.put(Logger.GLOBAL_LOGGER_NAME, new Logger(Logger.GLOBAL_LOGGER_NAME, null, manager));
                manager.loggers.get(Logger.GLOBAL_LOGGER_NAME).setParent(manager.rootLogger);
            }
            return manager;
        }
    }

    /** The root logger's handlers are made on first use, as the configuration names them. */
    synchronized void initRootHandlers() {
        if (rootHandlersDone) {
            return;
        }
        rootHandlersDone = true;
        for (Object h : instancesOf("handlers")) {
            if (h instanceof Handler) {
                rootLogger.addHandler((Handler) h);
            }
        }
    }

    public synchronized boolean addLogger(Logger logger) {
        String name = logger.getName();
        if (name == null) {
            throw new NullPointerException();
        }
        if (loggers.containsKey(name)) {
            return false;
        }
        loggers.put(name, logger);
        String level = getProperty(name + ".level");
        if (level != null) {
            try {
                logger.setLevel(Level.parse(level.trim()));
            } catch (IllegalArgumentException e) {
                // a bad level in the configuration is ignored
            }
        }
        for (Object h : instancesOf(name + ".handlers")) {
            if (h instanceof Handler) {
                logger.addHandler((Handler) h);
            }
        }
        if (!booleanProperty(name + ".useParentHandlers", true)) {
            logger.setUseParentHandlers(false);
        }
        linkIntoTree(logger);
        return true;
    }

    /** Parent: the nearest existing ancestor by name; existing descendants move under the logger. */
    private void linkIntoTree(Logger logger) {
        String name = logger.getName();
        Logger parent = rootLogger;
        for (int dot = name.lastIndexOf('.'); dot > 0; dot = name.lastIndexOf('.', dot - 1)) {
            Logger p = loggers.get(name.substring(0, dot));
            if (p != null) {
                parent = p;
                break;
            }
        }
        if (logger != rootLogger) {
            logger.setParent(parent);
        }
        for (Logger other : loggers.values()) {
            if (other != logger && other.getName().startsWith(name + ".")) {
                Logger p = other.getParent();
                if (p == null || p.getName().length() < name.length()) {
                    other.setParent(logger);
                }
            }
        }
    }

    public synchronized Logger getLogger(String name) {
        return loggers.get(name);
    }

    public synchronized Enumeration<String> getLoggerNames() {
        return new java.util.Vector<String>(loggers.keySet()).elements();
    }

    public void readConfiguration() throws IOException, SecurityException {
        String fname = System.getProperty("java.util.logging.config.file");
        if (fname != null) {
            InputStream in = new FileInputStream(fname);
            try {
                readConfiguration(in);
            } finally {
                in.close();
            }
        } else {
            readConfiguration(new java.io.ByteArrayInputStream(DEFAULT_CONFIG.getBytes("ISO-8859-1")));
        }
    }

    public void readConfiguration(InputStream ins) throws IOException, SecurityException {
        reset();
        Properties p = new Properties();
        p.load(ins);
        synchronized (this) {
            props = p;
            rootHandlersDone = false;
            // Every NAME.level property: a bad value is reported and skipped, a good one sets the
            // level of the logger of that name if it exists ("" names the root logger).
            for (Enumeration<?> e = p.propertyNames(); e.hasMoreElements();) {
                String key = (String) e.nextElement();
                if (!key.endsWith(".level")) {
                    continue;
                }
                Level level;
                try {
                    level = Level.parse(p.getProperty(key).trim());
                } catch (IllegalArgumentException ex) {
                    System.err.println("Bad level value for property: " + key);
                    continue;
                }
                Logger l = loggers.get(key.substring(0, key.length() - ".level".length()));
                if (l != null) {
                    l.setLevel(level);
                }
            }
        }
        configurationRead();
    }

    /** Closes and removes every handler; loggers keep their places, the root logger goes to INFO. */
    public void reset() throws SecurityException {
        ArrayList<Logger> all;
        synchronized (this) {
            props = new Properties();
            rootHandlersDone = true;
            all = new ArrayList<Logger>(loggers.values());
        }
        for (Logger l : all) {
            for (Handler h : l.getHandlers()) {
                l.removeHandler(h);
                try {
                    h.close();
                } catch (Exception e) {
                    // closing goes on
                }
            }
            if (l == rootLogger) {
                l.setLevel(Level.INFO);
            } else if (l != null) {
                l.setLevel(null);
            }
        }
    }

    public String getProperty(String name) {
        return props.getProperty(name);
    }

    Level levelProperty(String name, Level defaultValue) {
        String v = getProperty(name);
        if (v == null) {
            return defaultValue;
        }
        try {
            return Level.parse(v.trim());
        } catch (IllegalArgumentException e) {
            return defaultValue;
        }
    }

    int intProperty(String name, int defaultValue) {
        String v = getProperty(name);
        if (v == null) {
            return defaultValue;
        }
        try {
            return Integer.parseInt(v.trim());
        } catch (NumberFormatException e) {
            return defaultValue;
        }
    }

    /** "true" or "1", "false" or "0" (any case); anything else gives the default. */
    boolean booleanProperty(String name, boolean defaultValue) {
        String v = getProperty(name);
        if (v == null) {
            return defaultValue;
        }
        v = v.trim().toLowerCase();
        if (v.equals("true") || v.equals("1")) {
            return true;
        }
        if (v.equals("false") || v.equals("0")) {
            return false;
        }
        return defaultValue;
    }

    /** A new instance of the class a property names (with a public no-argument constructor), or null. */
    Object instanceProperty(String name) {
        String v = getProperty(name);
        return v == null ? null : newInstance(v.trim());
    }

    private ArrayList<Object> instancesOf(String name) {
        ArrayList<Object> result = new ArrayList<Object>();
        String v = getProperty(name);
        if (v != null) {
            for (String cls : v.split("[\\s,]+")) {
                if (!cls.isEmpty()) {
                    Object o = newInstance(cls);
                    if (o != null) {
                        result.add(o);
                    }
                }
            }
        }
        return result;
    }

    private static Object newInstance(String className) {
        try {
            Class<?> c;
            try {
                c = Class.forName(className, true, ClassLoader.getSystemClassLoader());
            } catch (ClassNotFoundException e) {
                c = Class.forName(className);
            }
            return c.newInstance();
        } catch (Exception ex) {
            System.err.println("Can't load log handler \"" + className + "\"");
            System.err.println("" + ex);
            return null;
        }
    }

    /** Requires LoggingPermission("control") when a security manager is installed. */
    public void checkAccess() throws SecurityException {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) sm.checkPermission(new LoggingPermission("control", null));
    }

    private final ArrayList<java.beans.PropertyChangeListener> listeners =
            new ArrayList<java.beans.PropertyChangeListener>();

    /** Adds a listener told each time the configuration is read; once per addition. */
    @Deprecated
    public void addPropertyChangeListener(java.beans.PropertyChangeListener l) throws SecurityException {
        if (l == null) throw new NullPointerException();
        checkAccess();
        synchronized (listeners) {
            listeners.add(l);
        }
    }

    /** Removes one addition of a listener; null or a listener never added is ignored. */
    @Deprecated
    public void removePropertyChangeListener(java.beans.PropertyChangeListener l) throws SecurityException {
        checkAccess();
        if (l == null) return;
        synchronized (listeners) {
            listeners.remove(l);
        }
    }

    private void configurationRead() {
        java.beans.PropertyChangeListener[] all;
        synchronized (listeners) {
            if (listeners.isEmpty()) return;
            all = listeners.toArray(new java.beans.PropertyChangeListener[listeners.size()]);
        }
        java.beans.PropertyChangeEvent ev = new java.beans.PropertyChangeEvent(this, null, null, null);
        for (java.beans.PropertyChangeListener l : all) l.propertyChange(ev);
    }

    private static LoggingMXBean loggingBean;

    /** The bean that shows and sets the loggers' levels. */
    public static synchronized LoggingMXBean getLoggingMXBean() {
        if (loggingBean == null) loggingBean = new Logging(getLogManager());
        return loggingBean;
    }
}
