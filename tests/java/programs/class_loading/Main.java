import java.io.IOException;
import java.io.InputStream;

// Classes defined by a loader of the program from bytes read as a resource: the loader owns them,
// finds them again, initialises them on request, and refuses bad or renamed bytes; one line per case.
public class Main {
    static byte[] readAll(InputStream in) throws IOException {
        byte[] buf = new byte[256];
        int n = 0;
        while (true) {
            if (n == buf.length) {
                byte[] bigger = new byte[buf.length * 2];
                System.arraycopy(buf, 0, bigger, 0, n);
                buf = bigger;
            }
            int r = in.read(buf, n, buf.length - n);
            if (r < 0) {
                break;
            }
            n += r;
        }
        in.close();
        byte[] out = new byte[n];
        System.arraycopy(buf, 0, out, 0, n);
        return out;
    }

    /** Defines Payload itself instead of asking the system loader (no parent). */
    static class BytesLoader extends ClassLoader {
        final byte[] payload;
        int finds;

        BytesLoader(byte[] payload) {
            super(null);
            this.payload = payload;
        }

        protected Class<?> findClass(String name) throws ClassNotFoundException {
            finds++;
            if (!name.equals("Payload")) {
                throw new ClassNotFoundException(name);
            }
            return defineClass(name, payload, 0, payload.length);
        }

        Class<?> lookup(String name) {
            return findLoadedClass(name);
        }

        Class<?> define(String name, byte[] b, int off, int len) {
            return defineClass(name, b, off, len);
        }
    }

    static void check(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    public static void main(String[] args) throws Exception {
        byte[] bytes = readAll(Main.class.getResourceAsStream("/Payload.class"));
        check("resource read", bytes.length > 100 && bytes[0] == (byte) 0xCA && bytes[1] == (byte) 0xFE);
        BytesLoader loader = new BytesLoader(bytes);
        check("before loading", loader.lookup("Payload"));
        Class<?> mine = loader.loadClass("Payload");
        check("name", mine.getName());
        check("own loader", mine.getClassLoader() == loader);
        check("found again", loader.lookup("Payload") == mine);
        check("loaded again", loader.loadClass("Payload") == mine);
        check("finds", loader.finds);
        Class<?> system = Class.forName("Payload", false, Main.class.getClassLoader());
        check("system copy differs", system != mine);
        check("system copy loader", system.getClassLoader() == Main.class.getClassLoader());
        check("superclass", mine.getSuperclass().getName());
        check("interface shared", mine.getInterfaces()[0] == Runnable.class);
        check("runnable", Runnable.class.isAssignableFrom(mine));
        check("not the system copy", system.isAssignableFrom(mine));
        check("forName same", Class.forName("Payload", false, loader) == mine);
        check("initialise", "now");
        Class.forName("Payload", true, loader);
        check("initialise again", "nothing printed");
        Class.forName("Payload", true, loader);
        try {
            loader.loadClass("Missing");
            check("missing", "found?");
        } catch (ClassNotFoundException e) {
            check("missing", e.getMessage());
        }
        try {
            Class.forName("Missing", false, loader);
        } catch (ClassNotFoundException e) {
            check("forName missing", e.getMessage());
        }
        check("assertions by default", mine.desiredAssertionStatus());
        loader.setDefaultAssertionStatus(true);
        check("assertions set on the loader", mine.desiredAssertionStatus() + " " + system.desiredAssertionStatus());
        loader.clearAssertionStatus();
        check("assertions cleared", mine.desiredAssertionStatus());
        byte[] framed = new byte[bytes.length + 8];
        System.arraycopy(bytes, 0, framed, 4, bytes.length);
        Class<?> other = new BytesLoader(bytes).define("Payload", framed, 4, bytes.length);
        check("defined from the middle of an array", other.getName() + " " + (other != mine));
        try {
            new BytesLoader(bytes).define("Renamed", bytes, 0, bytes.length);
            check("renamed", "defined?");
        } catch (NoClassDefFoundError e) {
            check("renamed", e.getClass().getName());
        }
        try {
            new BytesLoader(bytes).define("Payload", bytes, 0, 10);
            check("truncated", "defined?");
        } catch (ClassFormatError e) {
            check("truncated", e.getClass().getName());
        }
        try {
            new BytesLoader(bytes).define("Payload", bytes, 10, bytes.length);
            check("outside the array", "defined?");
        } catch (IndexOutOfBoundsException e) {
            check("outside the array", "IndexOutOfBoundsException");
        }
    }
}
