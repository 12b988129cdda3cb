package java.util.logging;

import java.io.Serializable;
import java.util.concurrent.atomic.AtomicLong;

public class LogRecord implements Serializable {
    private static final long serialVersionUID = 5372048053134512534L;
    private static final AtomicLong GLOBAL_SEQUENCE = new AtomicLong(0);

    private Level level;
    private long sequenceNumber;
    private String sourceClassName;
    private String sourceMethodName;
    private String message;
    private int threadID;
    private long millis;
    private Throwable thrown;
    private String loggerName;
    private String resourceBundleName;
    private transient java.util.ResourceBundle resourceBundle;
    private transient Object[] parameters;
    /** Whether the source class and method are still to be found on the stack (none was set). */
    private transient boolean needToInferCaller = true;

    public LogRecord(Level level, String msg) {
        level.getClass();   // null check
        this.level = level;
        message = msg;
        sequenceNumber = GLOBAL_SEQUENCE.getAndIncrement();
        threadID = (int) Thread.currentThread().getId();
        millis = System.currentTimeMillis();
    }

    public String getLoggerName() { return loggerName; }
    public void setLoggerName(String name) { loggerName = name; }
    public String getResourceBundleName() { return resourceBundleName; }
    public void setResourceBundleName(String name) { resourceBundleName = name; }
    public java.util.ResourceBundle getResourceBundle() { return resourceBundle; }
    public void setResourceBundle(java.util.ResourceBundle bundle) { resourceBundle = bundle; }
    public Level getLevel() { return level; }

    public void setLevel(Level level) {
        if (level == null) {
            throw new NullPointerException();
        }
        this.level = level;
    }

    public long getSequenceNumber() { return sequenceNumber; }
    public void setSequenceNumber(long seq) { sequenceNumber = seq; }
    public String getSourceClassName() {
        if (needToInferCaller) inferCaller();
        return sourceClassName;
    }

    public void setSourceClassName(String sourceClassName) {
        this.sourceClassName = sourceClassName;
        needToInferCaller = false;
    }

    public String getSourceMethodName() {
        if (needToInferCaller) inferCaller();
        return sourceMethodName;
    }

    public void setSourceMethodName(String sourceMethodName) {
        this.sourceMethodName = sourceMethodName;
        needToInferCaller = false;
    }

    /** The caller is the first frame below the logger's own frames that is not reflection. */
    private void inferCaller() {
        needToInferCaller = false;
        StackTraceElement[] stack = new Throwable().getStackTrace();
        boolean inLogger = false;
        for (StackTraceElement frame : stack) {
            String cname = frame.getClassName();
            boolean loggerFrame = cname.equals("java.util.logging.Logger") || cname.startsWith("sun.util.logging.");
            if (!inLogger) {
                inLogger = loggerFrame;
            } else if (!loggerFrame && !cname.startsWith("java.lang.reflect.") && !cname.startsWith("sun.reflect.")) {
                sourceClassName = cname;
                sourceMethodName = frame.getMethodName();
                return;
            }
        }
    }
    public String getMessage() { return message; }
    public void setMessage(String message) { this.message = message; }
    public Object[] getParameters() { return parameters; }
    public void setParameters(Object[] parameters) { this.parameters = parameters; }
    public int getThreadID() { return threadID; }
    public void setThreadID(int threadID) { this.threadID = threadID; }
    public long getMillis() { return millis; }
    public void setMillis(long millis) { this.millis = millis; }
    public Throwable getThrown() { return thrown; }
    public void setThrown(Throwable thrown) { this.thrown = thrown; }
}
