package java.util.logging;

import java.util.ArrayList;
import java.util.Locale;
import java.util.MissingResourceException;
import java.util.ResourceBundle;
import java.util.function.Supplier;

/** A named logger in the tree LogManager keeps: levels inherit down, records go up to parents' handlers. */
public class Logger {
    public static final String GLOBAL_LOGGER_NAME = "global";
    @Deprecated
    public static final Logger global = null;

    private final String name;
    private final LogManager manager;
    private volatile Level levelObject;
    private volatile Logger parent;
    private final ArrayList<Handler> handlers = new ArrayList<Handler>();
    private volatile boolean useParentHandlers = true;
    private volatile Filter filter;
    /** Stands for "no source given": the record then finds its caller on the stack. */
    private static final String NO_SOURCE = new String("");

    private volatile String resourceBundleName;
    private volatile ResourceBundle resourceBundle;

    protected Logger(String name, String resourceBundleName) {
        this(name, resourceBundleName, LogManager.getLogManager());
    }

    Logger(String name, String resourceBundleName, LogManager manager) {
        this.name = name;
        this.manager = manager;
        if (resourceBundleName != null) setupResourceBundle(resourceBundleName);
    }

    private static ResourceBundle loadBundle(String bundleName) {
        ClassLoader loader = Thread.currentThread().getContextClassLoader();
        if (loader == null) loader = ClassLoader.getSystemClassLoader();
        try {
            return ResourceBundle.getBundle(bundleName, Locale.getDefault(), loader);
        } catch (MissingResourceException e) {
            throw new MissingResourceException("Can't find " + bundleName + " bundle", bundleName, "");
        }
    }

    /** Gives the logger a bundle name, which may not change once set. */
    private synchronized void setupResourceBundle(String bundleName) {
        if (bundleName == null) return;
        if (resourceBundleName != null) {
            if (!resourceBundleName.equals(bundleName)) {
                throw new IllegalArgumentException(resourceBundleName + " != " + bundleName);
            }
            return;
        }
        resourceBundle = loadBundle(bundleName);
        resourceBundleName = bundleName;
    }

    public ResourceBundle getResourceBundle() {
        return resourceBundle;
    }

    /** Sets the bundle; its base name must be the logger's bundle name if it has one. */
    public synchronized void setResourceBundle(ResourceBundle bundle) {
        manager.checkAccess();
        String baseName = bundle.getBaseBundleName();
        if (baseName == null || baseName.isEmpty()) {
            throw new IllegalArgumentException("resource bundle must have a name");
        }
        if (resourceBundleName != null && !resourceBundleName.equals(baseName)) {
            throw new IllegalArgumentException("can't replace resource bundle");
        }
        resourceBundle = bundle;
        resourceBundleName = baseName;
    }

    /** The bundle a record of this logger is localised with: its own or the nearest ancestor's. */
    private ResourceBundle effectiveBundle() {
        for (Logger l = this; l != null; l = l.getParent()) {
            if (l.resourceBundle != null) return l.resourceBundle;
        }
        return null;
    }

    private String effectiveBundleName() {
        for (Logger l = this; l != null; l = l.getParent()) {
            if (l.resourceBundleName != null) return l.resourceBundleName;
        }
        return null;
    }

    public static final Logger getGlobal() {
        return getLogger(GLOBAL_LOGGER_NAME);
    }

    public static Logger getLogger(String name) {
        LogManager m = LogManager.getLogManager();
        synchronized (m) {
            Logger l = m.getLogger(name);
            if (l == null) {
                l = new Logger(name, null, m);
                m.addLogger(l);
            }
            return l;
        }
    }

    public static Logger getLogger(String name, String resourceBundleName) {
        Logger l = getLogger(name);
        if (resourceBundleName == null) {
            if (l.resourceBundleName != null) {
                throw new IllegalArgumentException(l.resourceBundleName + " != null");
            }
            return l;
        }
        l.setupResourceBundle(resourceBundleName);
        return l;
    }

    public static Logger getAnonymousLogger() {
        LogManager m = LogManager.getLogManager();
        Logger l = new Logger(null, null, m);
        l.parent = m.getLogger("");
        return l;
    }

    public static Logger getAnonymousLogger(String resourceBundleName) {
        Logger l = getAnonymousLogger();
        l.setupResourceBundle(resourceBundleName);
        return l;
    }

    public String getResourceBundleName() {
        return resourceBundleName;
    }

    public void setFilter(Filter newFilter) {
        filter = newFilter;
    }

    public Filter getFilter() {
        return filter;
    }

    public void log(LogRecord record) {
        if (!isLoggable(record.getLevel())) {
            return;
        }
        Filter f = filter;
        if (f != null && !f.isLoggable(record)) {
            return;
        }
        if (manager.getLogger("") != null) {
            manager.initRootHandlers();
        }
        for (Logger logger = this; logger != null; logger = logger.getParent()) {
            for (Handler h : logger.getHandlers()) {
                h.publish(record);
            }
            if (!logger.getUseParentHandlers()) {
                break;
            }
        }
    }

    private void doLog(Level level, String msg, Object[] params, Throwable thrown, String sourceClass,
            String sourceMethod) {
        if (!isLoggable(level)) {
            return;
        }
        LogRecord lr = new LogRecord(level, msg);
        lr.setParameters(params);
        lr.setThrown(thrown);
        if (sourceClass != NO_SOURCE) {
            lr.setSourceClassName(sourceClass);
            lr.setSourceMethodName(sourceMethod);
        }
        lr.setResourceBundle(effectiveBundle());
        lr.setResourceBundleName(effectiveBundleName());
        send(lr);
    }

    private void send(LogRecord lr) {
        lr.setLoggerName(name);
        log(lr);
    }

    private void doLog(Level level, Supplier<String> msgSupplier, Throwable thrown, String sourceClass,
            String sourceMethod) {
        if (isLoggable(level)) doLog(level, msgSupplier.get(), null, thrown, sourceClass, sourceMethod);
    }

    /** Logs with an explicit bundle in place of the logger's. */
    private void doLogBundle(Level level, String sourceClass, String sourceMethod, ResourceBundle bundle,
            String bundleName, String msg, Object[] params, Throwable thrown) {
        if (!isLoggable(level)) return;
        LogRecord lr = new LogRecord(level, msg);
        lr.setParameters(params);
        lr.setThrown(thrown);
        lr.setSourceClassName(sourceClass);
        lr.setSourceMethodName(sourceMethod);
        lr.setResourceBundle(bundle);
        lr.setResourceBundleName(bundleName);
        send(lr);
    }

    private static ResourceBundle bundleOrNull(String bundleName) {
        if (bundleName == null) return null;
        try {
            return loadBundle(bundleName);
        } catch (MissingResourceException e) {
            return null;
        }
    }

    @Deprecated
    public void logrb(Level level, String sourceClass, String sourceMethod, String bundleName, String msg) {
        if (isLoggable(level)) doLogBundle(level, sourceClass, sourceMethod, bundleOrNull(bundleName), bundleName, msg, null, null);
    }

    @Deprecated
    public void logrb(Level level, String sourceClass, String sourceMethod, String bundleName, String msg,
            Object param1) {
        if (isLoggable(level)) {
            doLogBundle(level, sourceClass, sourceMethod, bundleOrNull(bundleName), bundleName, msg, new Object[] {param1}, null);
        }
    }

    @Deprecated
    public void logrb(Level level, String sourceClass, String sourceMethod, String bundleName, String msg,
            Object[] params) {
        if (isLoggable(level)) doLogBundle(level, sourceClass, sourceMethod, bundleOrNull(bundleName), bundleName, msg, params, null);
    }

    @Deprecated
    public void logrb(Level level, String sourceClass, String sourceMethod, String bundleName, String msg,
            Throwable thrown) {
        if (isLoggable(level)) doLogBundle(level, sourceClass, sourceMethod, bundleOrNull(bundleName), bundleName, msg, null, thrown);
    }

    public void logrb(Level level, String sourceClass, String sourceMethod, ResourceBundle bundle, String msg,
            Object... params) {
        doLogBundle(level, sourceClass, sourceMethod, bundle, bundle == null ? null : bundle.getBaseBundleName(), msg,
                params != null && params.length > 0 ? params : null, null);
    }

    public void logrb(Level level, String sourceClass, String sourceMethod, ResourceBundle bundle, String msg,
            Throwable thrown) {
        doLogBundle(level, sourceClass, sourceMethod, bundle, bundle == null ? null : bundle.getBaseBundleName(), msg,
                null, thrown);
    }

    public void log(Level level, Throwable thrown, Supplier<String> msgSupplier) {
        doLog(level, msgSupplier, thrown, NO_SOURCE, NO_SOURCE);
    }

    public void logp(Level level, String sourceClass, String sourceMethod, Supplier<String> msgSupplier) {
        doLog(level, msgSupplier, null, sourceClass, sourceMethod);
    }

    public void logp(Level level, String sourceClass, String sourceMethod, Throwable thrown,
            Supplier<String> msgSupplier) {
        doLog(level, msgSupplier, thrown, sourceClass, sourceMethod);
    }

    public void severe(Supplier<String> msgSupplier) {
        doLog(Level.SEVERE, msgSupplier, null, NO_SOURCE, NO_SOURCE);
    }

    public void warning(Supplier<String> msgSupplier) {
        doLog(Level.WARNING, msgSupplier, null, NO_SOURCE, NO_SOURCE);
    }

    public void info(Supplier<String> msgSupplier) {
        doLog(Level.INFO, msgSupplier, null, NO_SOURCE, NO_SOURCE);
    }

    public void config(Supplier<String> msgSupplier) {
        doLog(Level.CONFIG, msgSupplier, null, NO_SOURCE, NO_SOURCE);
    }

    public void fine(Supplier<String> msgSupplier) {
        doLog(Level.FINE, msgSupplier, null, NO_SOURCE, NO_SOURCE);
    }

    public void finer(Supplier<String> msgSupplier) {
        doLog(Level.FINER, msgSupplier, null, NO_SOURCE, NO_SOURCE);
    }

    public void finest(Supplier<String> msgSupplier) {
        doLog(Level.FINEST, msgSupplier, null, NO_SOURCE, NO_SOURCE);
    }

    public void log(Level level, String msg) {
        doLog(level, msg, null, null, NO_SOURCE, NO_SOURCE);
    }

    public void log(Level level, Supplier<String> msgSupplier) {
        doLog(level, msgSupplier, null, NO_SOURCE, NO_SOURCE);
    }

    public void log(Level level, String msg, Object param1) {
        doLog(level, msg, new Object[] {param1}, null, NO_SOURCE, NO_SOURCE);
    }

    public void log(Level level, String msg, Object[] params) {
        doLog(level, msg, params, null, NO_SOURCE, NO_SOURCE);
    }

    public void log(Level level, String msg, Throwable thrown) {
        doLog(level, msg, null, thrown, NO_SOURCE, NO_SOURCE);
    }

    public void logp(Level level, String sourceClass, String sourceMethod, String msg) {
        doLog(level, msg, null, null, sourceClass, sourceMethod);
    }

    public void logp(Level level, String sourceClass, String sourceMethod, String msg, Object param1) {
        doLog(level, msg, new Object[] {param1}, null, sourceClass, sourceMethod);
    }

    public void logp(Level level, String sourceClass, String sourceMethod, String msg, Object[] params) {
        doLog(level, msg, params, null, sourceClass, sourceMethod);
    }

    public void logp(Level level, String sourceClass, String sourceMethod, String msg, Throwable thrown) {
        doLog(level, msg, null, thrown, sourceClass, sourceMethod);
    }

    public void entering(String sourceClass, String sourceMethod) {
        logp(Level.FINER, sourceClass, sourceMethod, "ENTRY");
    }

    public void entering(String sourceClass, String sourceMethod, Object param1) {
        logp(Level.FINER, sourceClass, sourceMethod, "ENTRY {0}", param1);
    }

    /** Logs "ENTRY {0} {1} ..." at FINER, one placeholder per parameter. */
    public void entering(String sourceClass, String sourceMethod, Object[] params) {
        if (params == null) {
            logp(Level.FINER, sourceClass, sourceMethod, "ENTRY");
            return;
        }
        if (!isLoggable(Level.FINER)) return;
        StringBuilder msg = new StringBuilder("ENTRY");
        for (int i = 0; i < params.length; i++) msg.append(" {").append(i).append('}');
        logp(Level.FINER, sourceClass, sourceMethod, msg.toString(), params);
    }

    public void exiting(String sourceClass, String sourceMethod) {
        logp(Level.FINER, sourceClass, sourceMethod, "RETURN");
    }

    public void exiting(String sourceClass, String sourceMethod, Object result) {
        logp(Level.FINER, sourceClass, sourceMethod, "RETURN {0}", result);
    }

    public void throwing(String sourceClass, String sourceMethod, Throwable thrown) {
        logp(Level.FINER, sourceClass, sourceMethod, "THROW", thrown);
    }

    public void severe(String msg) {
        log(Level.SEVERE, msg);
    }

    public void warning(String msg) {
        log(Level.WARNING, msg);
    }

    public void info(String msg) {
        log(Level.INFO, msg);
    }

    public void config(String msg) {
        log(Level.CONFIG, msg);
    }

    public void fine(String msg) {
        log(Level.FINE, msg);
    }

    public void finer(String msg) {
        log(Level.FINER, msg);
    }

    public void finest(String msg) {
        log(Level.FINEST, msg);
    }

    public void setLevel(Level newLevel) {
        levelObject = newLevel;
    }

    public Level getLevel() {
        return levelObject;
    }

    /** Whether a message of the level would be logged: the nearest level set up the tree decides. */
    public boolean isLoggable(Level level) {
        int effective = Level.INFO.intValue();
        for (Logger l = this; l != null; l = l.parent) {
            Level v = l.levelObject;
            if (v != null) {
                effective = v.intValue();
                break;
            }
        }
        return level.intValue() >= effective && effective != Level.OFF.intValue();
    }

    public String getName() {
        return name;
    }

    public void addHandler(Handler handler) {
        handler.getClass();
        synchronized (handlers) {
            handlers.add(handler);
        }
    }

    public void removeHandler(Handler handler) {
        if (handler == null) {
            return;
        }
        synchronized (handlers) {
            handlers.remove(handler);
        }
    }

    public Handler[] getHandlers() {
        if (name != null && name.isEmpty()) {
            manager.initRootHandlers();
        }
        synchronized (handlers) {
            return handlers.toArray(new Handler[handlers.size()]);
        }
    }

    public void setUseParentHandlers(boolean useParentHandlers) {
        this.useParentHandlers = useParentHandlers;
    }

    public boolean getUseParentHandlers() {
        return useParentHandlers;
    }

    public Logger getParent() {
        return parent;
    }

    public void setParent(Logger parent) {
        if (parent == null) {
            throw new NullPointerException();
        }
        this.parent = parent;
    }
}
