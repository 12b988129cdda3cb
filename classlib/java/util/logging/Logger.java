package java.util.logging;

import java.util.ArrayList;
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
    private final String resourceBundleName;

    protected Logger(String name, String resourceBundleName) {
        this(name, resourceBundleName, LogManager.getLogManager());
    }

    Logger(String name, String resourceBundleName, LogManager manager) {
        this.name = name;
        this.resourceBundleName = resourceBundleName;
        this.manager = manager;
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
        return getLogger(name);
    }

    public static Logger getAnonymousLogger() {
        LogManager m = LogManager.getLogManager();
        Logger l = new Logger(null, null, m);
        l.parent = m.getLogger("");
        return l;
    }

    public static Logger getAnonymousLogger(String resourceBundleName) {
        return getAnonymousLogger();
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
        lr.setLoggerName(name);
        lr.setParameters(params);
        lr.setThrown(thrown);
        lr.setSourceClassName(sourceClass);
        lr.setSourceMethodName(sourceMethod);
        log(lr);
    }

    public void log(Level level, String msg) {
        doLog(level, msg, null, null, null, null);
    }

    public void log(Level level, Supplier<String> msgSupplier) {
        if (isLoggable(level)) {
            doLog(level, msgSupplier.get(), null, null, null, null);
        }
    }

    public void log(Level level, String msg, Object param1) {
        doLog(level, msg, new Object[] {param1}, null, null, null);
    }

    public void log(Level level, String msg, Object[] params) {
        doLog(level, msg, params, null, null, null);
    }

    public void log(Level level, String msg, Throwable thrown) {
        doLog(level, msg, null, thrown, null, null);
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
