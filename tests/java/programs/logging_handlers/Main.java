import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.util.logging.ConsoleHandler;
import java.util.logging.Formatter;
import java.util.logging.Handler;
import java.util.logging.Level;
import java.util.logging.LogManager;
import java.util.logging.LogRecord;
import java.util.logging.Logger;
import java.util.logging.SimpleFormatter;
import java.util.logging.StreamHandler;

/** Logger tree, levels, filters, handlers and formatters, and a configuration read from properties. */
public class Main {
    static String drain(ByteArrayOutputStream out, Handler h) {
        h.flush();
        String s = out.toString().replace(System.getProperty("line.separator"), "|");
        out.reset();
        return s;
    }

    public static void main(String[] args) throws Exception {
        Logger root = Logger.getLogger("");
        Handler[] defaults = root.getHandlers();
        System.out.println("default root level " + root.getLevel() + " handlers " + defaults.length + " "
                + defaults[0].getClass().getName() + " " + defaults[0].getLevel() + " "
                + defaults[0].getFormatter().getClass().getName());
        for (Handler h : defaults) {
            root.removeHandler(h);
        }
        Logger app = Logger.getLogger("app");
        Logger deep = Logger.getLogger("app.db.pool");
        Logger db = Logger.getLogger("app.db");   // created after its child: the child moves under it
        System.out.println("tree " + deep.getParent().getName() + " " + db.getParent().getName() + " "
                + app.getParent().getName().isEmpty() + " same " + (Logger.getLogger("app.db") == db));

        ByteArrayOutputStream out = new ByteArrayOutputStream();
        Formatter plain = new Formatter() {
            public String format(LogRecord r) {
                return r.getLevel() + " " + r.getLoggerName() + " " + formatMessage(r) + "\n";
            }

            public String getHead(Handler h) {
                return "<head>";
            }
        };
        StreamHandler handler = new StreamHandler(out, plain);
        handler.setLevel(Level.ALL);
        root.addHandler(handler);
        app.setLevel(Level.FINE);
        deep.fine("fine from pool");
        deep.finer("finer from pool");
        db.info("info from db");
        db.log(Level.WARNING, "value {0} and {1}", new Object[] {"a", "b"});
        db.log(Level.WARNING, "braces {x} kept {0", "p");
        System.out.println("inherited levels: " + drain(out, handler));
        for (Level l : new Level[] {Level.SEVERE, Level.CONFIG, Level.FINEST}) {
            System.out.println("loggable " + l + " app=" + app.isLoggable(l) + " deep=" + deep.isLoggable(l)
                    + " root=" + root.isLoggable(l));
        }
        db.setFilter(r -> !r.getMessage().contains("secret"));
        db.info("public");
        db.info("secret");
        handler.setLevel(Level.WARNING);
        db.info("below the handler");
        db.severe("above the handler");
        System.out.println("filters: " + drain(out, handler));
        handler.setLevel(Level.ALL);
        ByteArrayOutputStream own = new ByteArrayOutputStream();
        StreamHandler ownHandler = new StreamHandler(own, plain);
        deep.addHandler(ownHandler);
        deep.setUseParentHandlers(false);
        deep.warning("only mine");
        System.out.println("own handler: " + drain(own, ownHandler) + " parents: " + drain(out, handler));
        deep.setUseParentHandlers(true);
        deep.warning("both");
        System.out.println("both: " + drain(own, ownHandler) + " / " + drain(out, handler));

        System.setProperty("java.util.logging.SimpleFormatter.format", "[%4$s] %3$s: %5$s%6$s%n");
        SimpleFormatter simple = new SimpleFormatter();
        LogRecord r = new LogRecord(Level.INFO, "hello {0}");
        r.setParameters(new Object[] {"world"});
        r.setLoggerName("app");
        r.setThrown(new IllegalStateException("boom"));
        String text = simple.format(r);
        System.out.println("simple formatter: " + text.substring(0, text.indexOf("\tat")).replace(
                System.getProperty("line.separator"), "|"));

        String config = "handlers=\n.level=WARNING\napp.level=FINEST\nother.level=SEVERE\n"
                + "java.util.logging.ConsoleHandler.level=FINE\n";
        LogManager.getLogManager().readConfiguration(new ByteArrayInputStream(config.getBytes("ISO-8859-1")));
        Logger other = Logger.getLogger("other");
        System.out.println("configured: root " + root.getLevel() + " app " + app.getLevel() + " deep " + deep.getLevel()
                + " other " + other.getLevel() + " handlers " + root.getHandlers().length + " console "
                + new ConsoleHandler().getLevel());
        System.out.println("parse " + Level.parse("WARNING") + " " + Level.parse("800") + " " + Level.parse("850"));
        try {
            Level.parse("LOUD");
        } catch (IllegalArgumentException e) {
            System.out.println("parse LOUD " + e.getMessage());
        }
    }
}
