import java.io.BufferedReader;
import java.io.File;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.Arrays;
import java.util.ListResourceBundle;
import java.util.logging.FileHandler;
import java.util.logging.Filter;
import java.util.logging.Formatter;
import java.util.logging.Handler;
import java.util.logging.Level;
import java.util.logging.LogManager;
import java.util.logging.LogRecord;
import java.util.logging.XMLFormatter;

// FileHandler over a temporary directory: its configuration read from a logging properties file,
// file names from patterns, rotation by size over a count of generations, appending, the lock
// files that give a second handler (or a lock held elsewhere) the next unique number, and the
// XMLFormatter's documents with fixed record fields.
public class Main {
    static File dir;

    /** Fixed-width lines, so the sizes at which files rotate do not depend on the platform. */
    public static class Fixed extends Formatter {
        public String format(LogRecord r) {
            return String.format("%-30s|%n", r.getLevel() + " " + r.getSequenceNumber() + " " + r.getMessage());
        }

        public String getHead(Handler h) {
            return "HEAD\n";
        }

        public String getTail(Handler h) {
            return "TAIL\n";
        }
    }

    public static class NoSecrets implements Filter {
        public boolean isLoggable(LogRecord r) {
            return !r.getMessage().contains("secret");
        }
    }

    static String rel(File f) {
        return f.getPath().substring(dir.getPath().length() + 1);
    }

    static void collect(File d, java.util.List<File> out) {
        File[] files = d.listFiles();
        Arrays.sort(files);
        for (File f : files) {
            if (f.isDirectory()) {
                out.add(f);
                collect(f, out);
            } else if (!f.getName().equals("logging.properties")) {
                out.add(f);
            }
        }
    }

    /** Every file under the directory with its size; the files named by contents are printed whole. */
    static void list(String title, String... contents) throws IOException {
        System.out.println("-- " + title);
        java.util.List<File> all = new java.util.ArrayList<File>();
        collect(dir, all);
        for (File f : all) {
            System.out.println("  " + rel(f) + (f.isDirectory() ? "/" : " " + f.length()));
        }
        for (String name : contents) {
            System.out.println("  [" + name + "]");
            String text = new String(Files.readAllBytes(new File(dir, name).toPath()), "UTF-8");
            for (String line : text.split("\n")) {
                System.out.println("    " + line);
            }
        }
    }

    static void deleteAll(File d) {
        File[] files = d.listFiles();
        for (File f : files) {
            if (f.isDirectory()) {
                deleteAll(f);
            }
            if (!f.getName().equals("logging.properties")) {
                f.delete();
            }
        }
    }

    static LogRecord record(Level level, String msg, long seq) {
        LogRecord r = new LogRecord(level, msg);
        r.setSequenceNumber(seq);
        r.setMillis(1234567890123L + seq * 1000);
        r.setThreadID(7);
        return r;
    }

    static void configure(String text) throws IOException {
        File cfg = new File(dir, "logging.properties");
        Files.write(cfg.toPath(), text.getBytes("UTF-8"));
        System.setProperty("java.util.logging.config.file", cfg.getPath());
        LogManager.getLogManager().readConfiguration();
    }

    static void configured() throws IOException {
        String p = "java.util.logging.FileHandler.";
        configure("handlers=\n"
                + "java.util.logging.XMLFormatter.useInstant=false\n"
                + p + "pattern=" + dir.getPath() + "/cfg%g.log\n"
                + p + "limit=100\n"
                + p + "count=3\n"
                + p + "append=false\n"
                + p + "level=FINE\n"
                + p + "filter=Main$NoSecrets\n"
                + p + "formatter=Main$Fixed\n"
                + p + "encoding=ISO-8859-1\n");
        FileHandler h = new FileHandler();
        System.out.println("configured: level " + h.getLevel() + ", encoding " + h.getEncoding() + ", formatter "
                + h.getFormatter().getClass().getName() + ", filter " + h.getFilter().getClass().getName());
        list("open");
        String[] messages = {"one", "two", "a secret", "three", "four", "five", "six", "seven"};
        for (int i = 0; i < messages.length; i++) {
            h.publish(record(i == 1 ? Level.FINEST : Level.INFO, messages[i], i));
        }
        list("written, limit 100, count 3");
        h.close();
        h.close();
        h.publish(record(Level.SEVERE, "after close", 99));
        list("closed", "cfg0.log", "cfg1.log", "cfg2.log");
        deleteAll(dir);

        // A handler made again rotates the files of the last run instead of writing over them.
        for (int run = 0; run < 2; run++) {
            h = new FileHandler();
            h.publish(record(Level.INFO, "run " + run, run));
            h.close();
        }
        list("two runs", "cfg0.log", "cfg1.log");
        deleteAll(dir);

        configure(p + "append=yes\n" + p + "count=0\n" + p + "limit=-5\n" + p + "level=nonsense\n"
                + p + "encoding=no-such-charset\n" + p + "pattern=" + dir.getPath() + "/bad%u.log\n");
        h = new FileHandler();
        System.out.println("bad values: level " + h.getLevel() + ", encoding " + h.getEncoding() + ", formatter "
                + h.getFormatter().getClass().getName() + ", filter " + h.getFilter());
        h.close();
        deleteAll(dir);
    }

    static void xml() throws IOException {
        configure("handlers=\njava.util.logging.XMLFormatter.useInstant=false\n");
        FileHandler h = new FileHandler(dir.getPath() + "/xml.log");
        h.setEncoding("UTF-8");
        System.out.println("defaults: level " + h.getLevel() + ", formatter " + h.getFormatter().getClass().getName());
        LogRecord r = record(Level.WARNING, "hello <{0}> & {1} \u00e9\u4e2d", 42);
        r.setParameters(new Object[] {"x", 3});
        r.setLoggerName("app.db");
        r.setSourceClassName("com.example.Store");
        r.setSourceMethodName("save");
        h.publish(r);

        r = record(Level.parse("1234"), null, 1);
        Exception e = new IOException("bad & <worse>", new RuntimeException("inner"));
        e.setStackTrace(new StackTraceElement[] {
            new StackTraceElement("a.B", "m", "B.java", 12),
            new StackTraceElement("a.C", "<init>", null, -1),
            new StackTraceElement("a.D", "n", "D.java", -2),
        });
        r.setThrown(e);
        h.publish(r);

        r = record(Level.INFO, "no references", 3);
        r.setParameters(new Object[] {"q", null, 5});
        r.setThrown(new Error());
        r.getThrown().setStackTrace(new StackTraceElement[0]);
        h.publish(r);

        r = record(Level.CONFIG, "greeting", 4);
        r.setResourceBundle(new ListResourceBundle() {
            protected Object[][] getContents() {
                return new Object[][] {{"greeting", "Hello {0}"}};
            }
        });
        r.setResourceBundleName("app.Messages");
        r.setParameters(new Object[] {"you"});
        h.publish(r);
        r.setMessage("not in the bundle");
        r.setSequenceNumber(5);
        h.publish(r);
        h.close();
        list("XML", "xml.log");
        deleteAll(dir);

        XMLFormatter f = new XMLFormatter();
        h = new FileHandler(dir.getPath() + "/enc.log");
        for (String enc : new String[] {"ISO-8859-1", "utf8", "UTF-16"}) {
            h.setEncoding(enc);
            System.out.print("head for " + enc + ": " + f.getHead(h));
        }
        System.out.print("tail: " + f.getTail(h));
        h.close();
        deleteAll(dir);
    }

    static void names() throws IOException {
        configure("handlers=\n");
        String d = dir.getPath();
        String[] patterns = {"/plain.log", "/gen%g.log", "/gen.log", "/u%u-%g.log", "/pct%%g%%u.log", "/upper%G%U.log",
                             "/odd%x%.log", "/sub/in%g.log"};
        new File(dir, "sub").mkdir();
        for (String pattern : patterns) {
            FileHandler a = new FileHandler(d + pattern, 10, 2);
            FileHandler b = new FileHandler(d + pattern, 10, 2);
            a.setFormatter(new Fixed());
            b.setFormatter(new Fixed());
            a.publish(record(Level.INFO, "a", 0));
            b.publish(record(Level.INFO, "b", 0));
            list(pattern + ", two handlers, limit 10, count 2");
            a.close();
            b.close();
            deleteAll(dir);
            new File(dir, "sub").mkdir();
        }
        new File(dir, "sub").delete();

        System.setProperty("java.io.tmpdir", d + "/tmp");
        System.setProperty("user.home", d + "/home");
        new File(dir, "tmp").mkdir();
        new File(dir, "home").mkdir();
        FileHandler t = new FileHandler("%t/t%u.log");
        FileHandler home = new FileHandler("%h/h.log");
        FileHandler byDefault = new FileHandler();
        list("%t, %h and the default pattern");
        t.close();
        home.close();
        byDefault.close();
        list("closed");
        deleteAll(dir);
        new File(dir, "tmp").delete();
        new File(dir, "home").delete();
    }

    static void locks() throws IOException, InterruptedException {
        String d = dir.getPath();
        // A lock held through a channel of this program: the handler takes the next number.
        FileChannel held = FileChannel.open(new File(dir, "held0.log.lck").toPath(), StandardOpenOption.CREATE,
                StandardOpenOption.WRITE);
        FileLock lock = held.tryLock();
        FileHandler h = new FileHandler(d + "/held%u.log");
        list("lock held elsewhere");
        h.close();
        lock.release();
        held.close();
        deleteAll(dir);

        // A lock held by another process (a record lock on the whole file, as file locks are).
        File procLock = new File(dir, "proc0.log.lck");
        Process child = new ProcessBuilder("python3", "-c", "import fcntl, sys\n"
                + "f = open(sys.argv[1], 'w')\nfcntl.lockf(f, fcntl.LOCK_EX)\nprint('locked', flush=True)\n"
                + "sys.stdin.read()\n", procLock.getPath()).redirectErrorStream(true).start();
        BufferedReader fromChild = new BufferedReader(new InputStreamReader(child.getInputStream(), "UTF-8"));
        System.out.println("child: " + fromChild.readLine());
        h = new FileHandler(d + "/proc%u.log");
        list("lock held by another process");
        h.close();
        child.getOutputStream().close();
        System.out.println("child exit status " + child.waitFor());
        h = new FileHandler(d + "/proc%u.log");
        list("the other process gone, its lock file left");
        h.close();
        deleteAll(dir);

        // A lock file left behind unlocked is taken over, and removed on close.
        Files.write(new File(dir, "stale0.log.lck").toPath(), new byte[0]);
        h = new FileHandler(d + "/stale%u.log");
        list("stale lock file");
        h.close();
        list("closed");

        // A directory under the lock file's name is passed over.
        new File(dir, "dir0.log.lck").mkdir();
        h = new FileHandler(d + "/dir%u.log");
        list("directory named like the lock file");
        h.close();
        deleteAll(dir);
        new File(dir, "dir0.log.lck").delete();

        // Append: each handler adds its own head and tail after what is there.
        for (int i = 0; i < 2; i++) {
            h = new FileHandler(d + "/app%g.log", true);
            h.setFormatter(new Fixed());
            h.publish(record(Level.INFO, "appended " + i, i));
            h.close();
        }
        h = new FileHandler(d + "/app%g.log", 60, 2, true);
        h.setFormatter(new Fixed());
        h.publish(record(Level.INFO, "over the limit", 9));
        h.close();
        list("append", "app0.log", "app1.log");
        deleteAll(dir);
    }

    /** The configuration a program has when it names none: 50000-byte files, one generation. */
    static void defaults() throws IOException {
        System.clearProperty("java.util.logging.config.file");
        LogManager.getLogManager().readConfiguration();
        new File(dir, "home").mkdir();
        System.setProperty("user.home", dir.getPath() + "/home");
        FileHandler h = new FileHandler();
        System.out.println("default configuration: level " + h.getLevel() + ", formatter "
                + h.getFormatter().getClass().getName());
        h.setFormatter(new Fixed());
        for (int i = 0; i < 1600; i++) {
            h.publish(record(Level.INFO, "r", i));
        }
        h.close();
        list("1600 records of 32 bytes");
        deleteAll(dir);
        new File(dir, "home").delete();
    }

    static void errors() {
        Object[][] cases = {
            {"", 0, 1},
            {"x.log", -1, 1},
            {"x.log", 0, 0},
            {null, 0, 1},
            {dir.getPath() + "/missing/x.log", 0, 1},
        };
        for (Object[] c : cases) {
            String what = Arrays.toString(c).replace(dir.getPath(), "DIR");
            try {
                new FileHandler((String) c[0], (Integer) c[1], (Integer) c[2]).close();
                System.out.println("made for " + what);
            } catch (IOException e) {
                System.out.println(what + ": an IOException");
            } catch (RuntimeException e) {
                System.out.println(what + ": " + e.getClass().getName());
            }
        }
        try {
            new FileHandler("").close();
        } catch (Exception e) {
            System.out.println("empty pattern: " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        dir = Files.createTempDirectory("filehandler").toFile().getCanonicalFile();
        try {
            configured();
            xml();
            names();
            locks();
            errors();
            defaults();
            list("at the end");
        } finally {
            deleteAll(dir);
            new File(dir, "logging.properties").delete();
            dir.delete();
        }
    }
}
