import java.io.*;
import java.util.*;
import java.util.logging.*;

public class Main {
    static String clean(String s) { return s.replace(System.lineSeparator(), "\n"); }

    public static void main(String[] args) throws Exception {
        System.setProperty("java.util.logging.SimpleFormatter.format", "[%4$s] %3$s: %5$s%6$s%n");
        ByteArrayOutputStream err = new ByteArrayOutputStream();
        PrintStream oldErr = System.err;
        System.setErr(new PrintStream(err, true));

        // configuration from a stream
        String config = "handlers=java.util.logging.ConsoleHandler\n"
                + ".level=INFO\n"
                + "java.util.logging.ConsoleHandler.level=ALL\n"
                + "java.util.logging.ConsoleHandler.formatter=java.util.logging.SimpleFormatter\n"
                + "com.shop.level=FINE\n"
                + "com.shop.db.level=WARNING\n";
        LogManager.getLogManager().readConfiguration(new ByteArrayInputStream(config.getBytes("ISO-8859-1")));
        LogManager lm = LogManager.getLogManager();
        System.out.println("prop .level=" + lm.getProperty(".level"));
        System.out.println("prop com.shop.level=" + lm.getProperty("com.shop.level"));
        System.out.println("prop missing=" + lm.getProperty("nope"));

        Logger root = Logger.getLogger("");
        System.out.println("root name='" + root.getName() + "' level=" + root.getLevel() + " handlers=" + root.getHandlers().length);
        for (Handler h : root.getHandlers())
            System.out.println("  handler " + h.getClass().getName() + " level=" + h.getLevel() + " formatter=" + h.getFormatter().getClass().getName());

        Logger shop = Logger.getLogger("com.shop");
        Logger db = Logger.getLogger("com.shop.db");
        Logger web = Logger.getLogger("com.shop.web.http");
        System.out.println("shop level=" + shop.getLevel() + " parent=" + shop.getParent().getName());
        System.out.println("db level=" + db.getLevel() + " parent=" + db.getParent().getName());
        System.out.println("web level=" + web.getLevel() + " parent=" + web.getParent().getName());
        System.out.println("same instance=" + (Logger.getLogger("com.shop") == shop));
        Logger mid = Logger.getLogger("com.shop.web");
        System.out.println("web parent after mid=" + web.getParent().getName() + " mid parent=" + mid.getParent().getName());

        for (Logger l : new Logger[] { shop, db, web, root }) {
            StringBuilder sb = new StringBuilder(l.getName().isEmpty() ? "<root>" : l.getName());
            for (Level lv : new Level[] { Level.SEVERE, Level.WARNING, Level.INFO, Level.CONFIG, Level.FINE, Level.FINER, Level.FINEST })
                sb.append(' ').append(lv.getName()).append('=').append(l.isLoggable(lv) ? 'y' : 'n');
            System.out.println(sb);
        }

        shop.fine("fine from shop");
        shop.finer("finer from shop (dropped)");
        db.info("info from db (dropped)");
        db.warning("warning from db");
        web.log(Level.INFO, "order {0} of {1} items costs {2}", new Object[] { "A-17", 3, 12.5 });
        web.log(Level.INFO, "single param {0} and {1}", "only");
        web.log(Level.INFO, "no braces here", new Object[] { "x" });
        web.log(Level.INFO, "quote ''{0}'' {0,number,#.00}", 3.14159);
        web.log(Level.SEVERE, "failure", new IllegalStateException("broken pipe"));
        System.err.flush();
        String out = clean(err.toString("UTF-8"));
        // stack trace lines are machine specific: keep the first two lines of a trace
        StringBuilder kept = new StringBuilder();
        for (String line : out.split("\n")) if (!line.startsWith("\tat ")) kept.append(line).append('\n');
        System.out.print("stderr:\n" + kept);
        err.reset();

        // levels
        System.out.println(Level.parse("800") + " " + Level.parse("WARNING") + " " + Level.parse("1234").getName() + " " + Level.parse("1234").intValue());
        try { Level.parse("LOUD"); } catch (IllegalArgumentException e) { System.out.println("parse: " + e.getMessage()); }
        System.out.println(Level.ALL.intValue() + " " + Level.OFF.intValue() + " " + Level.CONFIG.intValue() + " " + Level.FINEST);
        System.out.println("localized " + Level.INFO.getLocalizedName() + " bundle " + Level.INFO.getResourceBundleName());

        // a handler of our own with a filter and parameters
        Logger app = Logger.getLogger("app.audit");
        app.setUseParentHandlers(false);
        app.setLevel(Level.ALL);
        final List<LogRecord> records = new ArrayList<>();
        Handler h = new Handler() {
            public void publish(LogRecord r) { if (isLoggable(r)) records.add(r); }
            public void flush() {}
            public void close() {}
        };
        h.setFilter(r -> !r.getMessage().contains("secret"));
        h.setLevel(Level.CONFIG);
        app.addHandler(h);
        app.config("config {0}");
        app.fine("too fine");
        app.info("the secret is out");
        app.log(Level.WARNING, "user {0} failed {1} times", new Object[] { "bob", 4 });
        app.logp(Level.INFO, "Billing", "charge", "charged {0}", 99);
        app.entering("Billing", "refund", new Object[] { 1, "two" });
        app.throwing("Billing", "refund", new RuntimeException("x"));
        for (LogRecord r : records) {
            System.out.println(r.getLevel() + " logger=" + r.getLoggerName() + " msg=" + r.getMessage()
                    + " params=" + (r.getParameters() == null ? "null" : Arrays.toString(r.getParameters()))
                    + " class=" + r.getSourceClassName() + " method=" + r.getSourceMethodName()
                    + " formatted=" + new SimpleFormatter().formatMessage(r));
        }
        // entering/throwing only at FINER
        app.removeHandler(h);
        h.setLevel(Level.ALL);
        records.clear();
        app.addHandler(h);
        app.entering("Billing", "refund", new Object[] { 1, "two" });
        app.exiting("Billing", "refund", "done");
        app.throwing("Billing", "refund", new RuntimeException("x"));
        for (LogRecord r : records)
            System.out.println(r.getLevel() + " msg=" + r.getMessage() + " params=" + Arrays.toString(r.getParameters()) + " thrown=" + r.getThrown());

        // a formatter with a fixed record
        LogRecord rec = new LogRecord(Level.WARNING, "disk {0} at {1}%");
        rec.setParameters(new Object[] { "/var", 91 });
        rec.setLoggerName("ops.disk");
        rec.setMillis(0);
        rec.setSourceClassName("ops.Disk");
        rec.setSourceMethodName("check");
        System.out.print("simple: " + clean(new SimpleFormatter().format(rec)));
        java.util.logging.Formatter custom = new java.util.logging.Formatter() {
            public String format(LogRecord r) { return r.getSequenceNumber() >= 0 ? getHead(null) + formatMessage(r) + "|" : ""; }
        };
        System.out.println("custom: " + custom.format(rec) + " head='" + custom.getHead(null) + "' tail='" + custom.getTail(null) + "'");

        // the global logger
        Logger g = Logger.getGlobal();
        System.out.println("global " + g.getName() + " " + Logger.GLOBAL_LOGGER_NAME + " parent=" + (g.getParent() == root) + " same=" + (g == Logger.getLogger("global")));
        Logger anon = Logger.getAnonymousLogger();
        System.out.println("anon name=" + anon.getName() + " parent root=" + (anon.getParent() == root));

        // StreamHandler to a buffer, formatter and encoding
        ByteArrayOutputStream buf = new ByteArrayOutputStream();
        StreamHandler sh = new StreamHandler(buf, new SimpleFormatter());
        System.out.println("stream handler level=" + sh.getLevel());
        Logger s = Logger.getLogger("stream.test");
        s.setUseParentHandlers(false);
        s.addHandler(sh);
        s.info("to stream {0}");
        s.fine("not logged");
        sh.flush();
        System.out.print("stream: " + clean(buf.toString("UTF-8")));
        System.out.println("names contain com.shop.db=" + Collections.list(lm.getLoggerNames()).contains("com.shop.db"));

        // reset
        lm.reset();
        System.out.println("after reset root level=" + root.getLevel() + " handlers=" + root.getHandlers().length + " shop level=" + shop.getLevel());
        System.setErr(oldErr);
    }
}
