import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.net.URL;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.NoSuchElementException;
import java.util.ServiceConfigurationError;
import java.util.ServiceLoader;

// Service providers named by META-INF/services files: lazy loading in file order, the cache and
// reload, and the errors of bad files and bad providers with their texts.
public class Main {
    public interface Greeter {
        String greet();
    }

    public static class English implements Greeter {
        public English() {
            System.out.println("  (made English)");
        }

        public String greet() {
            return "hello";
        }
    }

    public static class French implements Greeter {
        public French() {
            System.out.println("  (made French)");
        }

        public String greet() {
            return "bonjour";
        }
    }

    public static class NotAGreeter {
    }

    public static class Broken implements Greeter {
        public Broken() {
            throw new IllegalStateException("cannot greet");
        }

        public String greet() {
            return "";
        }
    }

    public static class Hidden implements Greeter {
        private Hidden() {
        }

        public String greet() {
            return "";
        }
    }

    /** A loader whose resources are files written by the test; classes come from the parent. */
    static final class FilesLoader extends ClassLoader {
        private final Map<String, List<URL>> files = new LinkedHashMap<String, List<URL>>();
        private final File dir;
        private static int count;

        FilesLoader(File dir) {
            super(Main.class.getClassLoader());
            this.dir = dir;
        }

        void add(String name, String text) throws IOException {
            File f = new File(dir, "config" + (count++));
            OutputStream out = new FileOutputStream(f);
            out.write(text.getBytes("UTF-8"));
            out.close();
            List<URL> list = files.get(name);
            if (list == null) {
                list = new ArrayList<URL>();
                files.put(name, list);
            }
            list.add(f.toURI().toURL());
        }

        protected Enumeration<URL> findResources(String name) {
            List<URL> list = files.get(name);
            return Collections.enumeration(list == null ? new ArrayList<URL>() : list);
        }

        protected URL findResource(String name) {
            List<URL> list = files.get(name);
            return list == null ? null : list.get(0);
        }
    }

    static final String NAME = "META-INF/services/" + Greeter.class.getName();

    static String iterate(ServiceLoader<Greeter> sl, File dir) {
        StringBuilder b = new StringBuilder();
        try {
            for (Greeter g : sl) {
                b.append(g.greet()).append(' ');
            }
            b.append("end");
        } catch (ServiceConfigurationError e) {
            // Java 8 and later releases word a provider that is not a subtype or has no public
            // constructor differently; those show the error's class and cause only
            String m = e.getMessage().replace(dir.toURI().toString(), "DIR/");
            boolean worded = !m.contains("subtype") && !m.contains("Hidden");
            b.append("ServiceConfigurationError: ").append(worded ? m : "");
            if (e.getCause() != null) {
                if (worded) {
                    b.append(" cause ").append(e.getCause());
                }
            }
        }
        return b.toString();
    }

    static File tempDir() throws IOException {
        File f = File.createTempFile("services", "");
        f.delete();
        f.mkdir();
        return f;
    }

    public static void main(String[] args) throws Exception {
        File dir = tempDir();
        FilesLoader loader = new FilesLoader(dir);
        loader.add(NAME, "# greeters\n  Main$English   # the first\n\n" + "Main$French\nMain$English\n");
        loader.add(NAME, "Main$French\r\n\t# only a comment\n");
        ServiceLoader<Greeter> sl = ServiceLoader.load(Greeter.class, loader);
        System.out.println(sl);
        Iterator<Greeter> it = sl.iterator();
        System.out.println("iterator made");
        System.out.println("hasNext " + it.hasNext());
        Greeter first = it.next();
        System.out.println("first " + first.greet());
        System.out.println("all " + iterate(sl, dir));
        Greeter again = sl.iterator().next();
        System.out.println("cached " + (again == first));
        sl.reload();
        System.out.println("reloaded " + (sl.iterator().next() == first));
        try {
            it.remove();
        } catch (UnsupportedOperationException e) {
            System.out.println("remove: UnsupportedOperationException");
        }
        Iterator<Greeter> done = ServiceLoader.load(Greeter.class, new FilesLoader(dir)).iterator();
        System.out.println("none " + done.hasNext());
        try {
            done.next();
        } catch (NoSuchElementException e) {
            System.out.println("next past the end: NoSuchElementException");
        }
        String[][] bad = {
            {"Main$English\nMain$Missing\n"},
            {"Main$NotAGreeter\n"},
            {"Main$Broken\n"},
            {"Main$Hidden\n"},
            {"Main$English\nMain$French extra\n"},
            {"Main$English\n\n9Main\n"},
            {"Main$English\nMain-French\n"},
        };
        for (String[] c : bad) {
            FilesLoader l = new FilesLoader(dir);
            l.add(NAME, c[0]);
            System.out.println(c[0].replace("\n", "|") + " -> " + iterate(ServiceLoader.load(Greeter.class, l), dir));
        }
        Thread.currentThread().setContextClassLoader(loader);
        System.out.println("context loader " + iterate(ServiceLoader.load(Greeter.class), dir));
        try {
            ServiceLoader.load(null, loader);
        } catch (NullPointerException e) {
            System.out.println("null service: NullPointerException");
        }
        for (File f : dir.listFiles()) {
            f.delete();
        }
        dir.delete();
    }
}
