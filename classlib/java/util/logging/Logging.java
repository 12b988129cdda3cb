package java.util.logging;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;

/** The logging bean over one LogManager. */
final class Logging implements LoggingMXBean {
    private final LogManager manager;

    Logging(LogManager manager) {
        this.manager = manager;
    }

    public List<String> getLoggerNames() {
        Enumeration<String> names = manager.getLoggerNames();
        return new ArrayList<String>(Collections.list(names));
    }

    /** The level's name, "" for a logger without its own level, null for no such logger. */
    public String getLoggerLevel(String loggerName) {
        Logger l = manager.getLogger(loggerName);
        if (l == null) return null;
        Level level = l.getLevel();
        return level == null ? "" : level.getName();
    }

    public void setLoggerLevel(String loggerName, String levelName) {
        if (loggerName == null) throw new NullPointerException("loggerName is null");
        Logger l = manager.getLogger(loggerName);
        if (l == null) throw new IllegalArgumentException("Logger " + loggerName + " does not exist");
        Level level = null;
        if (levelName != null) {
            try {
                level = Level.parse(levelName);
            } catch (IllegalArgumentException e) {
                throw new IllegalArgumentException("Unknown level \"" + levelName + "\"");
            }
        }
        l.setLevel(level);
    }

    /** The parent's name, "" for the root logger or a logger without parent, null for no such logger. */
    public String getParentLoggerName(String loggerName) {
        Logger l = manager.getLogger(loggerName);
        if (l == null) return null;
        Logger p = l.getParent();
        return p == null ? "" : p.getName();
    }
}
