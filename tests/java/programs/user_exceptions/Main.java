import java.io.ByteArrayOutputStream;
import java.io.Closeable;
import java.io.IOException;
import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.StringWriter;

// Exceptions the way programs meet them: try-with-resources with suppressed exceptions, multi-catch,
// chaining, finally ordering, and the text of printStackTrace (frames, "Caused by", "Suppressed",
// "... n more") with the program's own line numbers.
public class Main {
    static final StringBuilder EVENTS = new StringBuilder();

    static final class Resource implements AutoCloseable {
        final String name;
        final boolean failOnClose;
        Resource(String name, boolean failOnClose) {
            this.name = name;
            this.failOnClose = failOnClose;
            EVENTS.append("open ").append(name).append("; ");
        }
        public void close() throws IOException {
            EVENTS.append("close ").append(name).append("; ");
            if (failOnClose) throw new IOException("close failed: " + name);
        }
    }

    static final class AppException extends Exception {
        AppException(String message, Throwable cause) { super(message, cause); }
    }

    static void level3(int x) {
        if (x > 2) throw new IllegalStateException("too deep: " + x);
        level3(x + 1);
    }
    static void level2() throws AppException {
        try {
            level3(0);
        } catch (IllegalStateException e) {
            throw new AppException("level2 failed", e);
        }
    }
    static void level1() {
        try {
            level2();
        } catch (AppException e) {
            throw new RuntimeException(e);
        }
    }

    static String trace(Throwable t) {
        StringWriter w = new StringWriter();
        t.printStackTrace(new PrintWriter(w));
        return w.toString();
    }

    // Only the frames of this program: the library's frames differ between VMs.
    static String ownFrames(String trace) {
        StringBuilder b = new StringBuilder();
        for (String line : trace.split("\n")) {
            String s = line.trim();
            if (s.startsWith("at ") && !s.startsWith("at Main")) continue;
            b.append(line.replace("\r", "")).append('\n');
        }
        return b.toString();
    }

    static int finallyOrder() {
        int x = 1;
        try {
            EVENTS.append("try; ");
            return x;
        } finally {
            x = 2;
            EVENTS.append("finally x=").append(x).append("; ");
        }
    }

    @SuppressWarnings("finally")
    static String finallyOverrides() {
        try {
            throw new IllegalArgumentException("lost");
        } finally {
            return "finally wins";
        }
    }

    static void multi(int which) {
        try {
            switch (which) {
                case 0: throw new NumberFormatException("nf");
                case 1: throw new ArrayIndexOutOfBoundsException(3);
                case 2: Object o = "s"; Integer i = (Integer) o; System.out.println(i); break;
                case 3: throw new UnsupportedOperationException();
                default: System.out.println("multi: none");
            }
        } catch (NumberFormatException | ArrayIndexOutOfBoundsException e) {
            System.out.println("multi: first arm " + e.getClass().getSimpleName() + " " + e.getMessage());
        } catch (ClassCastException | UnsupportedOperationException e) {
            System.out.println("multi: second arm " + e.getClass().getSimpleName() + " " + (e.getMessage() == null));
        }
    }

    public static void main(String[] args) throws Exception {
        try (Resource a = new Resource("a", true); Resource b = new Resource("b", true)) {
            EVENTS.append("body; ");
            throw new IllegalStateException("body failed");
        } catch (IllegalStateException e) {
            System.out.println("caught " + e.getMessage() + " suppressed " + e.getSuppressed().length);
            for (Throwable s : e.getSuppressed()) System.out.println("  suppressed: " + s);
            System.out.print(ownFrames(trace(e)));
        }
        System.out.println("events: " + EVENTS);
        EVENTS.setLength(0);

        try (Resource a = new Resource("c", false); Resource b = new Resource("d", true)) {
            EVENTS.append("body; ");
        } catch (IOException e) {
            System.out.println("close only: " + e.getMessage() + " suppressed " + e.getSuppressed().length);
        }
        try (Resource nothing = null) {
            EVENTS.append("null resource; ");
        }
        System.out.println("events: " + EVENTS);
        EVENTS.setLength(0);

        try {
            level1();
        } catch (RuntimeException e) {
            System.out.println("message: " + e.getMessage());
            System.out.println("cause chain: " + e.getCause().getClass().getSimpleName() + " <- " + e.getCause().getCause().getClass().getSimpleName());
            System.out.print(ownFrames(trace(e)));
            StackTraceElement top = e.getCause().getCause().getStackTrace()[0];
            System.out.println("top frame: " + top.getClassName() + "." + top.getMethodName() + ":" + top.getLineNumber() + " " + top.getFileName() + " " + top);
        }

        System.out.println("finally: " + finallyOrder() + " " + EVENTS + finallyOverrides());
        for (int i = 0; i < 5; i++) multi(i);

        Throwable t = new Throwable("plain");
        Throwable withSuppressed = new Exception("outer", new Error("inner"));
        withSuppressed.addSuppressed(new IOException("side"));
        System.out.print(ownFrames(trace(withSuppressed)));
        System.out.println("toString: " + t + " | " + new Exception() + " | " + new Exception((String) null) + " | " + new RuntimeException(new IOException("io")).getMessage());
        try {
            t.initCause(t);
        } catch (IllegalArgumentException e) {
            System.out.println("self cause: " + e.getMessage());
        }
        Exception caused = new Exception("has cause", null);
        try {
            caused.initCause(new Error());
        } catch (IllegalStateException e) {
            System.out.println("initCause twice: IllegalStateException");
        }
        try {
            t.addSuppressed(t);
        } catch (IllegalArgumentException e) {
            System.out.println("self suppression: " + e.getMessage());
        }
        Exception noTrace = new Exception("no trace", null, false, false) {};
        noTrace.addSuppressed(new Exception("ignored"));
        System.out.println("writable trace off: " + noTrace.getStackTrace().length + " suppressed " + noTrace.getSuppressed().length);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        new IllegalArgumentException("to a stream").printStackTrace(new PrintStream(bytes, true));
        System.out.print(ownFrames(bytes.toString()));

        // A null dereference, a bad cast and an arithmetic fault, each raised by the VM.
        Object[] faults = new Object[3];
        String nullString = args.length > 100 ? "x" : null;
        try { faults[0] = nullString.length(); } catch (NullPointerException e) { faults[0] = e.getClass().getName() + " line " + e.getStackTrace()[0].getLineNumber(); }
        try { Object o = 3; faults[1] = (String) o; } catch (ClassCastException e) { faults[1] = e.getClass().getName() + " line " + e.getStackTrace()[0].getLineNumber(); }
        try { faults[2] = args.length / (args.length - args.length); } catch (ArithmeticException e) { faults[2] = e.getMessage() + " line " + e.getStackTrace()[0].getLineNumber(); }
        System.out.println("vm faults: " + java.util.Arrays.toString(faults));

        // Deep recursion ends in StackOverflowError that a program can catch and go on.
        try {
            recurse(0);
        } catch (StackOverflowError e) {
            System.out.println("stack overflow caught: " + (e.getStackTrace().length > 0) + " " + e.getStackTrace()[0].getMethodName());
        }
        System.out.println("after overflow: " + recurseTo(100));

        // An exception thrown from a static initialiser.
        for (int i = 0; i < 2; i++) {
            try {
                System.out.println(Broken.VALUE);
            } catch (ExceptionInInitializerError e) {
                System.out.println("init error: " + e.getCause());
            } catch (NoClassDefFoundError e) {
                System.out.println("second use: NoClassDefFoundError " + e.getMessage());
            }
        }
    }

    static int recurse(int n) { return recurse(n + 1) + 1; }
    static int recurseTo(int n) { return n == 0 ? 0 : 1 + recurseTo(n - 1); }

    static class Broken {
        static final int VALUE = Integer.parseInt("not a number");
    }

    interface Unused extends Closeable {}
}
