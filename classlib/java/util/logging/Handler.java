package java.util.logging;

import java.io.UnsupportedEncodingException;

public abstract class Handler {
    private volatile Filter filter;
    private volatile Formatter formatter;
    private volatile Level logLevel = Level.ALL;
    private volatile ErrorManager errorManager = new ErrorManager();
    private volatile String encoding;

    protected Handler() {
    }

    public abstract void publish(LogRecord record);

    public abstract void flush();

    public abstract void close() throws SecurityException;

    public synchronized void setFormatter(Formatter newFormatter) {
        newFormatter.getClass();
        formatter = newFormatter;
    }

    public Formatter getFormatter() {
        return formatter;
    }

    public synchronized void setEncoding(String encoding) throws UnsupportedEncodingException {
        if (encoding != null) {
            "".getBytes(encoding);   // rejects an unknown encoding
        }
        this.encoding = encoding;
    }

    public String getEncoding() {
        return encoding;
    }

    public synchronized void setFilter(Filter newFilter) {
        filter = newFilter;
    }

    public Filter getFilter() {
        return filter;
    }

    public synchronized void setErrorManager(ErrorManager em) {
        if (em == null) {
            throw new NullPointerException();
        }
        errorManager = em;
    }

    public ErrorManager getErrorManager() {
        return errorManager;
    }

    protected void reportError(String msg, Exception ex, int code) {
        try {
            errorManager.error(msg, ex, code);
        } catch (Exception ex2) {
            System.err.println("Handler.reportError caught:");
            ex2.printStackTrace();
        }
    }

    public synchronized void setLevel(Level newLevel) {
        if (newLevel == null) {
            throw new NullPointerException();
        }
        logLevel = newLevel;
    }

    public Level getLevel() {
        return logLevel;
    }

    public boolean isLoggable(LogRecord record) {
        int levelValue = getLevel().intValue();
        if (record.getLevel().intValue() < levelValue || levelValue == Level.OFF.intValue()) {
            return false;
        }
        Filter f = getFilter();
        return f == null || f.isLoggable(record);
    }

    /** Level, filter, formatter and encoding from the configuration under the handler's class name. */
    void configure(String prefix, Level defaultLevel, Formatter defaultFormatter) {
        LogManager m = LogManager.getLogManager();
        setLevel(m.levelProperty(prefix + ".level", defaultLevel));
        Object f = m.instanceProperty(prefix + ".filter");
        if (f instanceof Filter) {
            setFilter((Filter) f);
        }
        Object fmt = m.instanceProperty(prefix + ".formatter");
        setFormatter(fmt instanceof Formatter ? (Formatter) fmt : defaultFormatter);
        try {
            setEncoding(m.getProperty(prefix + ".encoding"));
        } catch (UnsupportedEncodingException e) {
            // the platform's encoding then
        }
    }
}
