package java.util.logging;

import java.util.List;

/** The management view of the logging facility: logger names, their levels and parents. */
public interface LoggingMXBean {
    List<String> getLoggerNames();

    String getLoggerLevel(String loggerName);

    void setLoggerLevel(String loggerName, String levelName);

    String getParentLoggerName(String loggerName);
}
