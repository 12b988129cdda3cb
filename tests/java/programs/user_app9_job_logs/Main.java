import java.io.*;
import java.text.BreakIterator;
import java.text.MessageFormat;
import java.text.Normalizer;
import java.util.*;
import java.util.logging.*;

/**
 * A batch job's logging set-up: a config in properties syntax (escapes, continuations, unicode)
 * selects levels and a formatter; records go through filters, handler levels, parent handlers and
 * parameterized messages; a text cleanup step of the job normalizes and word-wraps names with
 * break iterators.
 */
public class Main {
    static final class Capture extends Handler {
        final List<String> lines = new ArrayList<>();

        @Override
        public void publish(LogRecord r) {
            if (isLoggable(r)) lines.add(getFormatter().format(r));
        }

        @Override
        public void flush() {
        }

        @Override
        public void close() {
        }
    }

    static final class Brief extends java.util.logging.Formatter {
        @Override
        public String format(LogRecord r) {
            return r.getLevel() + "|" + r.getLoggerName() + "|" + formatMessage(r)
                + (r.getThrown() == null ? "" : "|" + r.getThrown()) + "\n";
        }

        @Override
        public String getHead(Handler h) {
            return "<head " + (h == null ? "none" : h.getClass().getSimpleName()) + ">";
        }
    }

    /** Localized names of the job's own levels. */
    public static final class Names extends ListResourceBundle {
        @Override
        protected Object[][] getContents() {
            return new Object[][] {{"AUDIT", "Audit trail"}};
        }
    }

    static void config() throws IOException {
        String text = "# job config\n! another comment\njob.name = nightly\\u0020run\n"
            + "job.level:FINE\nlog.pattern = {0} \\\n    done in {1,number,#.#} s\n"
            + "path=C:\\\\temp\\\\out\nempty=\n  spaced\\ key = v\\=1 \\:x\n"
            + "tab\\tkey\tvalue\\t!\n\\#notcomment=yes\nlast";
        Properties p = new Properties();
        p.load(new StringReader(text));
        for (String k : new TreeSet<>(p.stringPropertyNames())) {
            System.out.println("[" + k + "] = [" + p.getProperty(k) + "]");
        }
        Properties withDefaults = new Properties(p);
        withDefaults.setProperty("job.level", "INFO");
        System.out.println(withDefaults.getProperty("job.level") + " " + withDefaults.getProperty("job.name")
            + " " + withDefaults.getProperty("missing", "dflt") + " " + withDefaults.size() + " "
            + withDefaults.stringPropertyNames().size());
        StringWriter w = new StringWriter();
        Properties out = new Properties();
        out.setProperty("key with spaces", "value:with=seps");
        out.setProperty("#lead", " lead space\u00e9\n");
        out.setProperty("uni\u20ac", "tab\there");
        out.store(w, "saved\nsecond line");
        // Line 2 is the date; the entries follow the table's order, which differs between releases.
        List<String> lines = new ArrayList<>(Arrays.asList(w.toString().split(System.lineSeparator())));
        System.out.println(lines.subList(0, 2));
        List<String> entries = new ArrayList<>(lines.subList(3, lines.size()));
        Collections.sort(entries);
        System.out.println(entries);
        try {
            new Properties().load(new StringReader("bad=\\u12G4"));
        } catch (IllegalArgumentException e) {
            System.out.println("bad escape: " + e.getMessage());
        }
        System.out.println("latin-1 stream " + loadBytes(new byte[] {'k', '=', (byte) 0xe9, '\\', 'u', '0', '0', 'e', '8'}));
    }

    static String loadBytes(byte[] b) throws IOException {
        Properties p = new Properties();
        p.load(new ByteArrayInputStream(b));
        String v = p.getProperty("k");
        StringBuilder sb = new StringBuilder();
        for (char c : v.toCharArray()) sb.append(String.format("%04x ", (int) c));
        return sb.toString().trim();
    }

    static void logging() {
        LogManager.getLogManager().reset();
        Logger job = Logger.getLogger("job");
        Logger step = Logger.getLogger("job.step");
        Capture all = new Capture();
        all.setFormatter(new Brief());
        all.setLevel(Level.ALL);
        job.addHandler(all);
        job.setLevel(Level.FINE);
        Capture warnings = new Capture();
        warnings.setFormatter(new SimpleFormatter());
        warnings.setLevel(Level.WARNING);
        step.addHandler(warnings);
        step.setFilter(r -> !String.valueOf(r.getMessage()).contains("secret"));
        step.fine("starting {0}");
        step.log(Level.INFO, "processed {0} of {1} rows in {2,number,#.##} s", new Object[] {1500, 2000, 3.14159});
        step.log(Level.WARNING, "secret token");
        step.log(Level.WARNING, "retrying ''{0}'' {1}", new Object[] {"upload", null});
        step.log(Level.SEVERE, "failed", new IOException("disk full"));
        step.finer("hidden");
        step.log(Level.INFO, "bad {pattern");
        step.log(Level.INFO, "{0}{1}", "only one");
        job.setUseParentHandlers(false);
        step.setUseParentHandlers(false);
        step.info("not to parent");
        for (String l : all.lines) System.out.print(l);
        System.out.println("-- warnings handler: " + warnings.lines.size());
        System.setProperty("java.util.logging.SimpleFormatter.format", "%4$s: %5$s%6$s%n");
        for (String l : warnings.lines) System.out.print(l.substring(l.indexOf('\n') + 1));
        System.out.println(step.getParent().getName() + " " + step.getLevel() + " " + job.getLevel()
            + " " + step.isLoggable(Level.FINE) + " " + step.isLoggable(Level.FINEST) + " " + Logger.getGlobal().getName()
            + " [" + Logger.getLogger("").getName() + "]");
        String[] names = {"SEVERE", "warning", "800", "FINEST", "OFF", "all", "1234", "CONFIG", "bogus"};
        StringBuilder sb = new StringBuilder();
        for (String n : names) {
            try {
                Level l = Level.parse(n);
                sb.append(n).append("->").append(l.getName()).append('/').append(l.intValue()).append(' ');
            } catch (IllegalArgumentException e) {
                sb.append(n).append("->").append(e.getMessage()).append(' ');
            }
        }
        System.out.println(sb);
        System.out.println(Level.WARNING.getLocalizedName() + " " + Level.INFO.getResourceBundleName() + " "
            + Level.parse("1234").getName() + " " + Level.parse("1000").equals(Level.SEVERE));
        Level audit = new Level("AUDIT", 950, Names.class.getName()) { };
        Level plain = new Level("PLAIN", 850) { };
        Level unnamed = new Level("NOKEY", 860, Names.class.getName()) { };
        Level nobundle = new Level("NOBUNDLE", 870, "no.such.Bundle") { };
        System.out.println(audit.getLocalizedName() + " " + audit.getName() + " " + audit + " " + plain.getLocalizedName()
            + " " + plain.getResourceBundleName() + " " + unnamed.getLocalizedName() + " " + nobundle.getLocalizedName());
        Capture custom = new Capture();
        custom.setFormatter(new SimpleFormatter());
        Logger auditLog = Logger.getLogger("audit");
        auditLog.setUseParentHandlers(false);
        auditLog.addHandler(custom);
        auditLog.log(audit, "user {0} signed in", "ann");
        auditLog.log(Level.SEVERE, "boom");
        for (String l : custom.lines) System.out.print(l.substring(l.indexOf('\n') + 1));
        LogRecord r = new LogRecord(Level.CONFIG, "cfg {0} {1}");
        r.setParameters(new Object[] {"x"});
        r.setLoggerName("a.b");
        r.setSourceClassName("Src");
        r.setSourceMethodName("run");
        r.setMillis(0);
        System.out.print(new Brief().format(r));
        System.out.println(new Brief().getHead(all) + new Brief().getTail(all) + "|" + new SimpleFormatter().formatMessage(r));
        XMLFormatter xf = new XMLFormatter();
        r.setThrown(null);
        String x = xf.format(r);
        System.out.println(x.contains("<level>CONFIG</level>") + " " + x.contains("<message>cfg {0} {1}</message>")
            + " " + x.contains("<param>x</param>") + " " + x.contains("<logger>a.b</logger>") + " " + x.contains("<method>run</method>"));
        ErrorManager em = new ErrorManager() {
            @Override
            public synchronized void error(String msg, Exception ex, int code) {
                System.out.println("error manager: " + msg + " " + ex + " code " + code);
            }
        };
        StreamHandler sh = new StreamHandler(new OutputStream() {
            @Override
            public void write(int b) throws IOException {
                throw new IOException("sink broken");
            }
        }, new Brief());
        sh.setErrorManager(em);
        sh.publish(new LogRecord(Level.INFO, "lost"));
        sh.flush();
    }

    static void text() {
        String[] names = {"Cafe\u0301", "\u212bngstr\u00f6m", "\ufb01nal \u2460", "e\u0301\u0323", "\uac00\u11a8", "\u1e9b\u0323"};
        for (String n : names) {
            StringBuilder sb = new StringBuilder();
            for (Normalizer.Form f : Normalizer.Form.values()) {
                String s = Normalizer.normalize(n, f);
                sb.append(f).append('=').append(hex(s)).append(Normalizer.isNormalized(n, f) ? "*" : "").append(' ');
            }
            System.out.println(sb);
        }
        String para = "Mr. Smith paid $3.50 for it. Really? Yes! The U.S. office (see p. 4) closed at 5 p.m. today.\n"
            + "Next paragraph's words: don't, e-mail, 3.14, foo_bar.";
        BreakIterator sent = BreakIterator.getSentenceInstance(Locale.US);
        sent.setText(para);
        List<String> out = new ArrayList<>();
        for (int s = sent.first(), e = sent.next(); e != BreakIterator.DONE; s = e, e = sent.next()) out.add("[" + para.substring(s, e) + "]");
        System.out.println(out);
        BreakIterator words = BreakIterator.getWordInstance();
        words.setText(para);
        out.clear();
        for (int s = words.first(), e = words.next(); e != BreakIterator.DONE; s = e, e = words.next()) {
            String w = para.substring(s, e);
            if (Character.isLetterOrDigit(w.charAt(0))) out.add(w);
        }
        System.out.println(out);
        System.out.println(wrap(para.replace('\n', ' '), 24));
        BreakIterator chars = BreakIterator.getCharacterInstance();
        String composed = "e\u0301a\uac00\u11a8\ud83d\ude00x\r\n";
        chars.setText(composed);
        StringBuilder cb = new StringBuilder();
        for (int b = chars.first(); b != BreakIterator.DONE; b = chars.next()) cb.append(b).append(' ');
        System.out.println("char bounds " + cb + "| following(1)=" + chars.following(1) + " preceding(4)=" + chars.preceding(4)
            + " isBoundary(1)=" + chars.isBoundary(1));
        BreakIterator lines = BreakIterator.getLineInstance();
        lines.setText("a-b c\u00a0d, (e) f/g 12.5%");
        StringBuilder lb = new StringBuilder();
        for (int b = lines.first(); b != BreakIterator.DONE; b = lines.next()) lb.append(b).append(' ');
        System.out.println("line bounds " + lb + "last=" + lines.last() + " current=" + lines.current());
        System.out.println(MessageFormat.format("{0} file(s), {1,choice,0#no files|1#one file|1<{1,number,integer} files}, {2,date,yyyy}",
            3, 1234, new Date(0)).replace("1970", "Y").replace("1969", "Y"));
    }

    static String wrap(String text, int width) {
        BreakIterator b = BreakIterator.getLineInstance(Locale.US);
        b.setText(text);
        StringBuilder out = new StringBuilder();
        int lineStart = 0, last = 0;
        for (int end = b.next(); end != BreakIterator.DONE; end = b.next()) {
            if (end - lineStart > width && last > lineStart) {
                out.append(text.substring(lineStart, last).trim()).append(" / ");
                lineStart = last;
            }
            last = end;
        }
        return out.append(text.substring(lineStart).trim()).toString();
    }

    static String hex(String s) {
        StringBuilder sb = new StringBuilder();
        for (char c : s.toCharArray()) sb.append(c < 0x80 ? String.valueOf(c) : String.format("<%x>", (int) c));
        return sb.toString();
    }

    /** Levels from a logging configuration; bad level values are reported on the error stream. */
    static void configured() throws IOException {
        String cfg = "handlers=\n.level=WARNING\njob.level=FINE\njob.db.level = FINEST\njob.web.level=LOUD\n"
            + "job.cache.level=\nother.level=1200\n";
        Logger db = Logger.getLogger("job.db");
        Logger web = Logger.getLogger("job.web");
        web.setLevel(Level.SEVERE);
        PrintStream err = System.err;
        ByteArrayOutputStream captured = new ByteArrayOutputStream();
        System.setErr(new PrintStream(captured, true));
        try {
            LogManager.getLogManager().readConfiguration(new ByteArrayInputStream(cfg.getBytes("ISO-8859-1")));
        } finally {
            System.setErr(err);
        }
        List<String> reported = new ArrayList<>(Arrays.asList(captured.toString().split(System.lineSeparator())));
        Collections.sort(reported);   // in the order of the properties' table
        System.out.println(reported);
        System.out.println(Logger.getLogger("job").getLevel() + " " + db.getLevel() + " " + web.getLevel() + " "
            + Logger.getLogger("job.cache").getLevel() + " " + Logger.getLogger("").getLevel() + " "
            + Logger.getLogger("other").getLevel() + " " + Logger.getLogger("other").isLoggable(Level.SEVERE));
    }

    public static void main(String[] args) throws IOException {
        config();
        logging();
        text();
        configured();
    }
}
