import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.ListResourceBundle;
import java.util.ResourceBundle;
import java.util.function.Supplier;
import java.util.logging.*;

/** Logger bundles and supplier methods, the logging bean, the logging permission, the memory handler. */
public class Main {
    /** Collects what reaches it: level, localised message, bundle name, source, thrown. */
    static final class Collect extends Handler {
        final List<String> lines = new ArrayList<String>();
        final Formatter f = new SimpleFormatter();

        public void publish(LogRecord r) {
            if (!isLoggable(r)) return;
            lines.add(r.getLevel() + " [" + f.formatMessage(r) + "] bundle=" + r.getResourceBundleName() + " src="
                    + r.getSourceClassName() + "." + r.getSourceMethodName() + " thrown=" + r.getThrown()
                    + " params=" + (r.getParameters() == null ? null : Arrays.asList(r.getParameters())));
        }

        public void flush() {
            lines.add("flush");
        }

        public void close() {
            lines.add("close");
        }

        void dump(String what) {
            System.out.println(what + ":");
            for (String l : lines) System.out.println("  " + l);
            lines.clear();
        }
    }

    static String err(Throwable e) {
        // JDK 17's texts for a missing bundle and a null argument name modules and variables; the class is kept.
        if (e instanceof java.util.MissingResourceException || (e instanceof NullPointerException && e.getMessage() != null)) {
            return e.getClass().getName();
        }
        return e.toString();
    }

    static void bundles() {
        Logger parent = Logger.getLogger("api.bundled", "Msgs");
        Logger child = Logger.getLogger("api.bundled.child");
        Collect c = new Collect();
        parent.addHandler(c);
        parent.setUseParentHandlers(false);
        parent.setLevel(Level.ALL);
        System.out.println("bundle " + parent.getResourceBundleName() + " " + parent.getResourceBundle().getString("bye")
                + " same logger " + (Logger.getLogger("api.bundled", "Msgs") == parent) + " child bundle "
                + child.getResourceBundleName() + " " + child.getResourceBundle());
        parent.log(Level.INFO, "hello", new Object[] {"a", "b"});
        child.info("bye");
        child.warning("not a key");
        parent.logrb(Level.FINE, "C", "m", new ListResourceBundle() {
            protected Object[][] getContents() {
                return new Object[][] {{"bye", "Ciao"}};
            }
        }, "bye");
        parent.logrb(Level.FINE, "C", "m2", ResourceBundle.getBundle("Msgs"), "hello", "x", "y");
        parent.logrb(Level.FINE, "C", "m3", ResourceBundle.getBundle("Msgs"), "bye", new IllegalStateException("t"));
        c.dump("bundled");
        String[][] names = {{"api.other", "NoSuchBundle"}, {"api.bundled", "Other"}, {"api.bundled", null}};
        for (String[] n : names) {
            try {
                System.out.println("getLogger " + n[0] + " " + n[1] + " -> " + Logger.getLogger(n[0], n[1]).getResourceBundleName());
            } catch (RuntimeException e) {
                System.out.println("getLogger " + n[0] + " " + n[1] + " -> " + err(e));
            }
        }
        ResourceBundle unnamed = new ListResourceBundle() {
            protected Object[][] getContents() {
                return new Object[0][];
            }
        };
        Object[] bundles = {null, unnamed, ResourceBundle.getBundle("Msgs")};
        for (Object b : bundles) {
            try {
                parent.setResourceBundle((ResourceBundle) b);
                System.out.println("setResourceBundle ok " + parent.getResourceBundleName());
            } catch (RuntimeException e) {
                System.out.println("setResourceBundle " + err(e));
            }
        }
        Logger plain = Logger.getLogger("api.plain");
        plain.setResourceBundle(ResourceBundle.getBundle("Msgs"));
        System.out.println("set on plain " + plain.getResourceBundleName() + " " + plain.getResourceBundle().getString("bye"));
    }

    static void suppliers() {
        Logger l = Logger.getLogger("api.suppliers");
        Collect c = new Collect();
        l.addHandler(c);
        l.setUseParentHandlers(false);
        l.setLevel(Level.CONFIG);
        final int[] calls = {0};
        Supplier<String> s = () -> "supplied " + (++calls[0]);
        l.severe(s);
        l.warning(s);
        l.info(s);
        l.config(s);
        l.fine(s);
        l.finer(s);
        l.finest(s);
        l.log(Level.WARNING, new RuntimeException("boom"), s);
        l.log(Level.FINE, new RuntimeException("quiet"), s);
        l.logp(Level.INFO, "Cls", "meth", s);
        l.logp(Level.SEVERE, "Cls", "meth", new Error("e"), s);
        l.setLevel(Level.FINER);
        l.entering("Cls", "m", new Object[] {1, "two"});
        l.entering("Cls", "m", new Object[0]);
        l.entering("Cls", "m", (Object[]) null);
        c.dump("suppliers (calls " + calls[0] + ")");
    }

    static void bean() {
        Logger.getLogger("api.bean.child").setLevel(Level.FINE);
        LoggingMXBean mx = LogManager.getLoggingMXBean();
        System.out.println("same bean " + (mx == LogManager.getLoggingMXBean()));
        List<String> names = mx.getLoggerNames();
        System.out.println("names contain " + names.contains("api.bean.child") + " " + names.contains("") + " "
                + names.contains("nope"));
        String[] loggers = {"api.bean.child", "api.bean", "", "nope", "api.bundled"};
        for (String n : loggers) {
            System.out.println("bean [" + n + "] level=" + mx.getLoggerLevel(n) + " parent=" + mx.getParentLoggerName(n));
        }
        String[][] sets = {{"nope", "INFO"}, {"api.bean.child", "LOUD"}, {"api.bean.child", "WARNING"},
                {"api.bean.child", "850"}, {"api.bean.child", null}};
        for (String[] s : sets) {
            try {
                mx.setLoggerLevel(s[0], s[1]);
                System.out.println("set " + s[0] + " " + s[1] + " -> " + Logger.getLogger(s[0]).getLevel());
            } catch (RuntimeException e) {
                System.out.println("set " + s[0] + " " + s[1] + " -> " + err(e));
            }
        }
        System.out.println(LogManager.LOGGING_MXBEAN_NAME);
    }

    static void permission() {
        String[][] cases = {{"control", null}, {"control", ""}, {"x", null}, {"control", "read"}};
        for (String[] c : cases) {
            try {
                LoggingPermission p = new LoggingPermission(c[0], c[1]);
                System.out.println("permission " + p + " [" + p.getActions() + "] "
                        + p.implies(new LoggingPermission("control", null)) + " " + p.equals(new LoggingPermission("control", "")));
            } catch (RuntimeException e) {
                System.out.println("permission " + c[0] + " " + c[1] + " " + err(e));
            }
        }
    }

    static void memory() {
        Collect target = new Collect();
        MemoryHandler m = new MemoryHandler(target, 3, Level.WARNING);
        System.out.println("push level " + m.getPushLevel() + " level " + m.getLevel());
        for (int i = 1; i <= 5; i++) m.publish(new LogRecord(Level.INFO, "r" + i));
        target.dump("before push");
        m.publish(new LogRecord(Level.WARNING, "w"));
        target.dump("after warning");
        m.publish(new LogRecord(Level.FINE, "f1"));
        m.setLevel(Level.INFO);
        m.publish(new LogRecord(Level.FINE, "f2"));
        m.setPushLevel(Level.OFF);
        m.publish(new LogRecord(Level.SEVERE, "s"));
        m.flush();
        target.dump("flushed");
        m.push();
        m.push();
        target.dump("pushed");
        m.close();
        System.out.println("closed level " + m.getLevel());
        target.dump("close");
        Object[][] bad = {{null, 1, Level.INFO}, {target, 0, Level.INFO}, {target, -1, Level.INFO}, {target, 1, null}};
        for (Object[] b : bad) {
            try {
                new MemoryHandler((Handler) b[0], (Integer) b[1], (Level) b[2]);
                System.out.println("constructed");
            } catch (RuntimeException e) {
                System.out.println("MemoryHandler " + Arrays.toString(b).replaceAll("Main\\$Collect@[0-9a-f]+", "target")
                        + " " + err(e));
            }
        }
        try {
            m.setPushLevel(null);
        } catch (NullPointerException e) {
            System.out.println("setPushLevel null NullPointerException");
        }
    }

    public static void main(String[] args) {
        bundles();
        suppliers();
        bean();
        permission();
        memory();
    }
}
