package java.lang.management;

import java.util.List;

/** The logging facility: the registered loggers and their levels. */
public interface PlatformLoggingMXBean extends PlatformManagedObject {
    List<String> getLoggerNames();

    String getLoggerLevel(String loggerName);

    void setLoggerLevel(String loggerName, String levelName);

    String getParentLoggerName(String loggerName);
}
