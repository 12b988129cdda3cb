import java.io.*;
import java.util.*;
import java.util.logging.*;
import java.util.logging.Formatter;

public class Main {
    static void p(Object o) { System.out.println(o); }

    static class ListHandler extends Handler {
        final List<String> out = new ArrayList<>();
        @Override public void publish(LogRecord r) {
            if (!isLoggable(r)) return;
            out.add(getFormatter() == null ? r.getMessage() : getFormatter().format(r));
        }
        @Override public void flush() { }
        @Override public void close() { out.add("closed"); }
    }

    static class CompactFormatter extends Formatter {
        @Override public String format(LogRecord r) {
            return String.format("%-7s|%s|%s|%s%s", r.getLevel(), r.getLoggerName(), formatMessage(r), r.getSourceMethodName(),
                r.getThrown() == null ? "" : "|" + r.getThrown());
        }
        @Override public String getHead(Handler h) { return "<<"; }
        @Override public String getTail(Handler h) { return ">>"; }
    }

    public static void main(String[] args) throws Exception {
        LogManager.getLogManager().reset();
        Logger app = Logger.getLogger("com.acme.app");
        Logger db = Logger.getLogger("com.acme.app.db");
        Logger parent = Logger.getLogger("com.acme");
        p(db.getParent() == app ? "db->app" : "db->" + db.getParent().getName());
        p(app.getParent() == parent ? "app->acme" : "app->" + app.getParent().getName());
        p(parent.getParent().getName().isEmpty() + " " + Logger.getGlobal().getName() + " " + Logger.GLOBAL_LOGGER_NAME + " " + Logger.getAnonymousLogger().getParent().getName().isEmpty());
        ListHandler h = new ListHandler();
        h.setFormatter(new CompactFormatter());
        parent.addHandler(h);
        parent.setLevel(Level.FINE);
        app.log(Level.INFO, "hello {0}, you are {1} years", new Object[]{"Ann", 42});
        app.log(Level.WARNING, "with param {0} and quote ''x'' {1}", "P");
        app.log(Level.INFO, "no params {0}");
        app.log(Level.INFO, "{0,number,#.00} {1,date,yyyy}", new Object[]{3.14159, new Date(0)});
        app.log(Level.INFO, "bad {0 pattern", "x");
        db.fine("fine from db");
        db.finer("finer dropped");
        db.setLevel(Level.ALL);
        db.finest("finest now");
        db.entering("Repo", "save", new Object[]{1, "two"});
        db.exiting("Repo", "save", true);
        db.throwing("Repo", "load", new IOException("disk"));
        db.log(Level.SEVERE, "failed", new IllegalStateException("boom"));
        db.logp(Level.INFO, "Cls", "meth", "logp {0}", 7);
        app.setUseParentHandlers(false);
        db.info("not reaching acme");
        app.setUseParentHandlers(true);
        h.setLevel(Level.WARNING);
        db.info("handler level filters");
        db.warning("handler passes");
        h.setLevel(Level.ALL);
        h.setFilter(r -> !r.getMessage().contains("secret"));
        db.info("a secret");
        db.info("public");
        app.setFilter(r -> r.getLevel().intValue() >= Level.INFO.intValue());
        app.fine("app filter drops");
        db.fine("db has no filter");
        for (String s : h.out) p(s);
        h.out.clear();
        // Levels
        String[] lv = {"INFO", "info", "800", "SEVERE", "OFF", "ALL", "1000", "123", "FINEST", "CONFIG", "bogus"};
        for (String s : lv) {
            try { Level l = Level.parse(s); p(s + " -> " + l + " " + l.intValue() + " " + l.getName() + " " + l.getLocalizedName()); } catch (IllegalArgumentException e) { p(s + " -> " + e.getMessage()); }
        }
        Level custom = new Level("AUDIT", 850) { };
        p(custom + " " + Level.parse("AUDIT") + " " + Level.parse("850"));
        // SimpleFormatter with a fixed format
        System.setProperty("java.util.logging.SimpleFormatter.format", "%4$s: %5$s [%3$s] %6$s%n");
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        StreamHandler sh = new StreamHandler(bos, new SimpleFormatter());
        Logger solo = Logger.getLogger("solo");
        solo.setUseParentHandlers(false);
        solo.addHandler(sh);
        solo.info("plain");
        solo.log(Level.WARNING, "with {0}", "arg");
        Exception ex = new RuntimeException("oops");
        ex.setStackTrace(new StackTraceElement[]{new StackTraceElement("a.B", "m", "B.java", 10), new StackTraceElement("a.C", "n", null, -2)});
        solo.log(Level.SEVERE, "thrown", ex);
        sh.flush();
        p(bos.toString().replace(System.lineSeparator(), "\n"));
        // XMLFormatter pieces that do not depend on time
        LogRecord rec = new LogRecord(Level.CONFIG, "cfg <&> {0}");
        rec.setParameters(new Object[]{"v"});
        rec.setLoggerName("x.y");
        rec.setSequenceNumber(77);
        rec.setMillis(0);
        rec.setThreadID(5);
        rec.setSourceClassName("S");
        rec.setSourceMethodName("m");
        String xml = new XMLFormatter().format(rec);
        p(xml.replaceAll("<date>.*</date>", "<date/>").replace("\r", ""));
        p(new SimpleFormatter().formatMessage(rec) + " " + rec.getSequenceNumber());
        // MemoryHandler push
        ListHandler target = new ListHandler();
        MemoryHandler mh = new MemoryHandler(target, 3, Level.SEVERE);
        Logger mem = Logger.getLogger("mem");
        mem.setUseParentHandlers(false);
        mem.addHandler(mh);
        for (int i = 0; i < 5; i++) mem.info("m" + i);
        p("before push " + target.out);
        mem.severe("trigger");
        p("after push " + target.out);
        mh.close();
        p("closed " + target.out);
        // logging config from properties
        String cfg = "handlers=\ncfg.level=WARNING\ncfg.sub.level=FINER\n";
        LogManager.getLogManager().readConfiguration(new ByteArrayInputStream(cfg.getBytes("ISO-8859-1")));
        Logger c = Logger.getLogger("cfg"); Logger cs = Logger.getLogger("cfg.sub.leaf");
        p(c.getLevel() + " " + Logger.getLogger("cfg.sub").getLevel() + " " + cs.getLevel() + " " + cs.isLoggable(Level.FINER) + " " + cs.isLoggable(Level.FINEST) + " " + LogManager.getLogManager().getProperty("cfg.level"));
        p(Collections.list(LogManager.getLogManager().getLoggerNames()).contains("cfg.sub.leaf"));
    }
}
