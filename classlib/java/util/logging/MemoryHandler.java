package java.util.logging;

/**
 * Keeps the last records in a ring buffer and hands them all to a target handler when a record at
 * or above the push level arrives, or on push().
 */
public class MemoryHandler extends Handler {
    private static final int DEFAULT_SIZE = 1000;

    private volatile Level pushLevel;
    private final int size;
    private final Handler target;
    private final LogRecord[] buffer;
    private int start;
    private int count;

    /** Configured from the LogManager's properties: target (required), size, push, level, filter, formatter. */
    public MemoryHandler() {
        LogManager manager = LogManager.getLogManager();
        String prefix = getClass().getName();
        String targetName = manager.getProperty(prefix + ".target");
        if (targetName == null) throw new RuntimeException("The handler " + prefix + " does not specify a target");
        Handler t;
        try {
            Class<?> c = ClassLoader.getSystemClassLoader().loadClass(targetName.trim());
            t = (Handler) c.newInstance();
        } catch (ClassNotFoundException | InstantiationException | IllegalAccessException e) {
            throw new RuntimeException("MemoryHandler can't load handler target \"" + targetName + "\"", e);
        }
        target = t;
        int n = DEFAULT_SIZE;
        String sizeText = manager.getProperty(prefix + ".size");
        if (sizeText != null) {
            try {
                n = Integer.parseInt(sizeText.trim());
            } catch (NumberFormatException e) {
                n = DEFAULT_SIZE;
            }
        }
        size = n <= 0 ? DEFAULT_SIZE : n;
        buffer = new LogRecord[size];
        pushLevel = levelProperty(manager, prefix + ".push", Level.SEVERE);
        setLevel(levelProperty(manager, prefix + ".level", Level.ALL));
    }

    private static Level levelProperty(LogManager manager, String key, Level fallback) {
        String text = manager.getProperty(key);
        if (text == null) return fallback;
        try {
            return Level.parse(text.trim());
        } catch (IllegalArgumentException e) {
            return fallback;
        }
    }

    public MemoryHandler(Handler target, int size, Level pushLevel) {
        if (target == null || pushLevel == null) throw new NullPointerException();
        if (size <= 0) throw new IllegalArgumentException();
        this.target = target;
        this.size = size;
        this.pushLevel = pushLevel;
        this.buffer = new LogRecord[size];
        setLevel(Level.ALL);
    }

    /** Buffers a loggable record (the oldest is dropped when full); pushes at the push level. */
    @Override
    public synchronized void publish(LogRecord record) {
        if (!isLoggable(record)) return;
        int slot = (start + count) % size;
        buffer[slot] = record;
        if (count < size) {
            count++;
        } else {
            start = (start + 1) % size;
        }
        if (record.getLevel().intValue() >= pushLevel.intValue()) push();
    }

    /** Hands the buffered records, oldest first, to the target and empties the buffer. */
    public synchronized void push() {
        for (int i = 0; i < count; i++) {
            int slot = (start + i) % size;
            target.publish(buffer[slot]);
            buffer[slot] = null;
        }
        start = 0;
        count = 0;
    }

    /** Flushes the target; the buffer is left as it is. */
    @Override
    public void flush() {
        target.flush();
    }

    @Override
    public void close() throws SecurityException {
        target.close();
        setLevel(Level.OFF);
    }

    public synchronized void setPushLevel(Level newLevel) throws SecurityException {
        if (newLevel == null) throw new NullPointerException();
        LogManager.getLogManager().checkAccess();
        pushLevel = newLevel;
    }

    public Level getPushLevel() {
        return pushLevel;
    }

    @Override
    public boolean isLoggable(LogRecord record) {
        return super.isLoggable(record);
    }
}
