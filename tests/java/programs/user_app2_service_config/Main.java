import java.io.*;
import java.nio.charset.StandardCharsets;
import java.text.MessageFormat;
import java.util.*;
import java.util.logging.*;
import java.util.logging.Formatter;

/**
 * A service's start-up: layered settings, message bundles with fallbacks, and its logging set-up.
 * expected.out holds Java 8's output: Properties.store writes the keys in Java 8's Hashtable order
 * (buckets from the last down), which later versions' Properties do not keep.
 */
public class Main {
    public static class Messages extends ListResourceBundle {
        @Override
        protected Object[][] getContents() {
            return new Object[][] {{"greeting", "Hello, {0}!"}, {"farewell", "Goodbye"}, {"count", "{0,number,integer} file(s) in {1}"}, {"limits", new int[] {3, 5}}};
        }
    }

    public static class Messages_de extends ListResourceBundle {
        @Override
        protected Object[][] getContents() {
            return new Object[][] {{"greeting", "Hallo, {0}!"}};
        }
    }

    public static class Messages_de_CH extends ListResourceBundle {
        @Override
        protected Object[][] getContents() {
            return new Object[][] {{"farewell", "Adieu"}};
        }
    }

    /** A bundle read from text at run time, the way a plug-in ships its strings. */
    static class TextBundle extends PropertyResourceBundle {
        TextBundle(String text, ResourceBundle parent) throws IOException {
            super(new StringReader(text));
            setParent(parent);
        }
    }

    static void settings() throws IOException {
        Properties builtIn = new Properties();
        builtIn.setProperty("port", "8080");
        builtIn.setProperty("host", "localhost");
        builtIn.setProperty("threads", "4");
        Properties site = new Properties(builtIn);
        site.load(new StringReader("# site file\nport = 9090\nname:Main\\ Office\npath=C:\\\\data\\\\in\nmulti = one, \\\n    two, \\\n    three\n! also a comment\nunicode=caf\\u00e9\nempty\n  key\\=with\\:seps = v\n"));
        Properties user = new Properties(site);
        user.load(new ByteArrayInputStream("threads=16\nport=\n".getBytes(StandardCharsets.ISO_8859_1)));
        String[] keys = {"port", "host", "threads", "name", "path", "multi", "unicode", "empty", "key=with:seps", "missing"};
        for (String k : keys) {
            System.out.println(k + " -> [" + user.getProperty(k) + "] default [" + user.getProperty(k, "dflt") + "] own " + user.containsKey(k) + " get " + user.get(k));
        }
        System.out.println("names " + new TreeSet<>(user.stringPropertyNames()) + " own size " + user.size());
        StringWriter w = new StringWriter();
        Properties out = new Properties();
        out.setProperty("a key", "  leading spaces");
        out.setProperty("sym#!", "x=y:z\tq\u00e9\u20ac");
        out.store(w, "generated\nsecond line");
        String[] lines = w.toString().split("\n");
        for (String line : lines) {
            if (!line.startsWith("#") || !line.matches("#[A-Z][a-z][a-z] .*")) {
                System.out.println("stored: " + line);
            }
        }
        Properties back = new Properties();
        back.load(new StringReader(w.toString()));
        System.out.println("round trip " + back.equals(out));
        ByteArrayOutputStream xml = new ByteArrayOutputStream();
        out.storeToXML(xml, "xml copy");
        Properties fromXml = new Properties();
        fromXml.loadFromXML(new ByteArrayInputStream(xml.toByteArray()));
        System.out.println("xml round trip " + fromXml.equals(out));
        StringWriter listed = new StringWriter();
        site.list(new PrintWriter(listed, true));
        List<String> sorted = new ArrayList<>(Arrays.asList(listed.toString().split("\\R")));
        Collections.sort(sorted);
        System.out.println("list " + sorted);

        System.setProperty("app.retries", "7");
        System.setProperty("app.verbose", "TRUE");
        System.setProperty("app.bad", "seven");
        System.setProperty("app.hex", "0x1F");
        System.setProperty("app.neg", "-#10");
        System.out.println("retries " + Integer.getInteger("app.retries") + " " + Integer.getInteger("app.none", 3) + " bad " + Integer.getInteger("app.bad", 9) + " hex " + Integer.getInteger("app.hex")
            + " neg " + Long.getLong("app.neg") + " verbose " + Boolean.getBoolean("app.verbose") + " none " + Boolean.getBoolean("app.none") + " prop " + System.getProperty("app.none", "fallback"));
        System.clearProperty("app.retries");
        System.out.println("cleared " + System.getProperty("app.retries") + " " + Integer.getInteger("app.retries", 1));
        try {
            System.getProperty("");
        } catch (IllegalArgumentException ex) {
            System.out.println("empty key: " + ex.getMessage());
        }
        try {
            System.setProperty(null, "x");
        } catch (NullPointerException ex) {
            System.out.println("null key: " + ex.getMessage());
        }
    }

    static void bundles() throws IOException {
        Locale.setDefault(Locale.US);
        Locale[] locales = {Locale.ENGLISH, Locale.GERMAN, new Locale("de", "CH"), new Locale("de", "AT"), Locale.FRANCE};
        for (Locale l : locales) {
            ResourceBundle b = ResourceBundle.getBundle("Main$Messages", l);
            System.out.println(l + ": bundle locale [" + b.getLocale() + "] " + b.getString("greeting") + " / " + b.getString("farewell") + " keys " + new TreeSet<>(b.keySet()) + " contains " + b.containsKey("count"));
            System.out.println("  " + new MessageFormat(b.getString("greeting"), l).format(new Object[] {"Ana"}) + " " + new MessageFormat(b.getString("count"), Locale.US).format(new Object[] {12345.6, "/tmp"}));
        }
        ResourceBundle base = ResourceBundle.getBundle("Main$Messages");
        System.out.println("array " + Arrays.toString((int[]) base.getObject("limits")));
        try {
            base.getString("limits");
        } catch (ClassCastException ex) {
            System.out.println("getString of array: ClassCastException");
        }
        try {
            base.getString("nope");
        } catch (MissingResourceException ex) {
            System.out.println("missing key: " + ex.getMessage() + " | class " + ex.getClassName() + " | key " + ex.getKey());
        }
        try {
            ResourceBundle.getBundle("no.such.Bundle", Locale.ITALY);
        } catch (MissingResourceException ex) {
            System.out.println("missing bundle: " + ex.getMessage() + " | class " + ex.getClassName() + " | key [" + ex.getKey() + "]");
        }
        TextBundle plugin = new TextBundle("title=Plug-in\\u00ae\ngreeting=Hi {0}\n", base);
        System.out.println("plugin " + plugin.getString("title") + " " + plugin.getString("greeting") + " parent's " + plugin.getString("farewell") + " keys " + new TreeSet<>(plugin.keySet())
            + " handle " + new TreeSet<>(Collections.list(plugin.getKeys())));
        ResourceBundle.Control control = ResourceBundle.Control.getControl(ResourceBundle.Control.FORMAT_DEFAULT);
        System.out.println("candidates " + control.getCandidateLocales("Main$Messages", new Locale("de", "CH", "POSIX")) + " fallback " + control.getFallbackLocale("Main$Messages", Locale.GERMAN)
            + " name " + control.toBundleName("Main$Messages", new Locale("de", "CH")) + " resource " + control.toResourceName("a.b.C", "properties"));
        System.out.println("no fallback " + ResourceBundle.Control.getNoFallbackControl(ResourceBundle.Control.FORMAT_CLASS).getFallbackLocale("x", Locale.GERMAN)
            + " formats " + ResourceBundle.Control.FORMAT_PROPERTIES);
        ResourceBundle noFallback = ResourceBundle.getBundle("Main$Messages", Locale.JAPAN, ResourceBundle.Control.getNoFallbackControl(ResourceBundle.Control.FORMAT_DEFAULT));
        System.out.println("no fallback bundle locale [" + noFallback.getLocale() + "]");
    }

    /** Formats a record as "LEVEL logger: message" with its parameters filled in. */
    static class LineFormatter extends Formatter {
        @Override
        public String format(LogRecord r) {
            String thrown = r.getThrown() == null ? "" : " !" + r.getThrown();
            return r.getLevel() + " " + r.getLoggerName() + ": " + formatMessage(r) + thrown + " params " + (r.getParameters() == null ? "none" : Arrays.toString(r.getParameters())) + "\n";
        }

        @Override
        public String getHead(Handler h) {
            return "--- head\n";
        }

        @Override
        public String getTail(Handler h) {
            return "--- tail\n";
        }
    }

    static void logging() throws IOException {
        LogManager.getLogManager().reset();
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        StreamHandler handler = new StreamHandler(sink, new LineFormatter());
        handler.setLevel(Level.ALL);
        Logger app = Logger.getLogger("shop");
        Logger orders = Logger.getLogger("shop.orders");
        Logger billing = Logger.getLogger("shop.orders.billing");
        app.addHandler(handler);
        app.setLevel(Level.INFO);
        System.out.println("parents " + billing.getParent().getName() + " " + orders.getParent().getName() + " root [" + app.getParent().getName() + "] level " + billing.getLevel()
            + " effective fine " + billing.isLoggable(Level.FINE) + " info " + billing.isLoggable(Level.INFO) + " same " + (Logger.getLogger("shop.orders") == orders));
        orders.info("order {0} placed");
        orders.log(Level.INFO, "order {0} for {1,number,#.00} by {2}", new Object[] {42, 19.5, "ana"});
        orders.log(Level.WARNING, "quoted '{0}' and {0}", "x");
        orders.log(Level.WARNING, "brace {0 is broken", "x");
        orders.log(Level.INFO, "no params {0}", (Object[]) null);
        orders.fine("dropped");
        billing.setLevel(Level.FINE);
        billing.fine("billing detail");
        billing.finest("too fine");
        billing.log(Level.SEVERE, "charge failed", new IllegalStateException("card declined"));
        orders.setFilter(r -> !r.getMessage().contains("secret"));
        orders.info("secret token");
        orders.info("public note");
        orders.setUseParentHandlers(false);
        orders.info("not forwarded");
        billing.info("billing still has a handler? " + (billing.getHandlers().length + orders.getHandlers().length));
        orders.setUseParentHandlers(true);
        Level custom = new Level("AUDIT", 850) {
        };
        app.log(custom, "audit {0}", "entry");
        app.log(Level.parse("900"), "by number");
        app.log(Level.parse("WARNING"), "by name");
        try {
            Level.parse("LOUD");
        } catch (IllegalArgumentException ex) {
            System.out.println("parse LOUD: " + ex.getMessage());
        }
        System.out.println("levels " + Level.parse("850") + " " + Level.INFO.intValue() + " " + Level.OFF.intValue() + " " + Level.ALL.getName() + " " + Level.CONFIG.getLocalizedName());
        app.entering("Cart", "add", new Object[] {"apple", 2});
        app.setLevel(Level.FINER);
        app.entering("Cart", "add", new Object[] {"apple", 2});
        app.exiting("Cart", "add", true);
        app.throwing("Cart", "add", new RuntimeException("oops"));
        app.logp(Level.INFO, "Cart", "total", "total {0}", 3.5);
        handler.flush();
        handler.close();
        System.out.print(new String(sink.toByteArray(), StandardCharsets.UTF_8));

        LogRecord rec = new LogRecord(Level.INFO, "user {0} has {1} items; {2}");
        rec.setParameters(new Object[] {"bo", 3, null});
        rec.setLoggerName("shop");
        Formatter simple = new SimpleFormatter();
        System.out.println("simple formatMessage: " + simple.formatMessage(rec));
        LogRecord plain = new LogRecord(Level.INFO, "50% off {braces}");
        plain.setParameters(new Object[] {"ignored"});
        System.out.println("plain: " + simple.formatMessage(plain));
        LogRecord bundled = new LogRecord(Level.INFO, "greeting");
        bundled.setResourceBundle(ResourceBundle.getBundle("Main$Messages", Locale.GERMAN));
        bundled.setParameters(new Object[] {"Jan"});
        System.out.println("bundled: " + simple.formatMessage(bundled));
        Handler memory = new Handler() {
            final List<String> seen = new ArrayList<>();

            @Override
            public void publish(LogRecord r) {
                if (isLoggable(r)) {
                    seen.add(r.getLevel() + ":" + r.getMessage());
                }
            }

            @Override
            public void flush() {
                System.out.println("memory handler saw " + seen);
            }

            @Override
            public void close() {
                flush();
            }
        };
        memory.setLevel(Level.WARNING);
        memory.setFilter(r -> r.getMessage().startsWith("keep"));
        Logger anon = Logger.getAnonymousLogger();
        anon.setUseParentHandlers(false);
        anon.addHandler(memory);
        anon.warning("keep one");
        anon.warning("drop one");
        anon.info("keep but too low");
        anon.severe("keep two");
        memory.close();
        System.out.println("anonymous name " + anon.getName() + " parent " + anon.getParent().getName().isEmpty() + " global " + Logger.getGlobal().getName() + " " + Logger.GLOBAL_LOGGER_NAME);
    }

    public static void main(String[] args) throws IOException {
        settings();
        bundles();
        logging();
    }
}
