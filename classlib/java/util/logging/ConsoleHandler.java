package java.util.logging;

/** Publishes to System.err; INFO and SimpleFormatter unless configured otherwise. */
public class ConsoleHandler extends StreamHandler {
    public ConsoleHandler() {
        configure(ConsoleHandler.class.getName(), Level.INFO, new SimpleFormatter());
        setOutputStream(System.err);
    }

    public void publish(LogRecord record) {
        super.publish(record);
        flush();
    }

    public void close() {
        flush();
    }
}
