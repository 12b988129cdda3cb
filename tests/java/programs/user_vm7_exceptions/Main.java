import java.util.ArrayList;
import java.util.List;

// Exceptions as programs meet them: printStackTrace's layout with causes and suppressed
// exceptions, traces a program sets or leaves empty, recovery after StackOverflowError and
// OutOfMemoryError, finally and return, monitors released by exceptions, and the texts of the
// exceptions the language's own operations throw.
public class Main {
    static class Resource implements AutoCloseable {
        final String name;
        final boolean failOnClose;

        Resource(String name, boolean failOnClose) {
            this.name = name;
            this.failOnClose = failOnClose;
        }

        @Override
        public void close() {
            if (failOnClose) throw new IllegalStateException("close " + name);
        }
    }

    static class Quiet extends RuntimeException {
        Quiet(String message) {
            super(message);
        }

        @Override
        public synchronized Throwable fillInStackTrace() {
            return this;   // no trace recorded
        }
    }

    static void work() {
        try (Resource a = new Resource("a", true); Resource b = new Resource("b", true)) {
            throw new RuntimeException("body");
        }
    }

    static void wrap() {
        try {
            work();
        } catch (RuntimeException e) {
            throw new IllegalArgumentException("wrapped", e);
        }
    }

    static int depth;

    static void recurse() {
        depth++;
        recurse();
    }

    @SuppressWarnings("finally")
    static int finallyWins() {
        try {
            throw new RuntimeException("lost");
        } finally {
            return 3;
        }
    }

    static int order(List<String> log) {
        int x = 1;
        try {
            log.add("try");
            return x;
        } finally {
            x = 2;
            log.add("finally x=" + x);
        }
    }

    static final Object lock = new Object();

    static synchronized void failSynchronized() {
        throw new UnsupportedOperationException("in synchronized method");
    }

    static void failInBlock() {
        synchronized (lock) {
            throw new UnsupportedOperationException("in synchronized block");
        }
    }

    public static void main(String[] args) throws Exception {
        try {
            wrap();
        } catch (IllegalArgumentException e) {
            e.printStackTrace(System.out);
            Throwable body = e.getCause();
            System.out.println("suppressed of body: " + body.getSuppressed().length + " first "
                    + body.getSuppressed()[0].getMessage() + " second " + body.getSuppressed()[1].getMessage());
        }

        Quiet q = new Quiet("quiet");
        System.out.println("overridden fillInStackTrace: " + q.getStackTrace().length);
        q.printStackTrace(System.out);
        Exception set = new Exception("set");
        set.setStackTrace(new StackTraceElement[] {
            new StackTraceElement("a.B", "m", "B.java", 7),
            new StackTraceElement("a.C", "n", null, -1),
            new StackTraceElement("a.D", "o", "D.java", -2),
            new StackTraceElement("a.E", "p", "E.java", -1),
        });
        set.printStackTrace(System.out);
        StackTraceElement[] got = set.getStackTrace();
        got[0] = null;   // a copy
        System.out.println("copy: " + (set.getStackTrace()[0] != null));
        try {
            set.setStackTrace(new StackTraceElement[] {null});
        } catch (NullPointerException e) {
            System.out.println("null element refused");
        }
        Exception noTrace = new Exception("no trace", null, false, false) {
        };
        System.out.println("not writable: " + noTrace.getStackTrace().length);
        noTrace.addSuppressed(new Exception("x"));
        System.out.println("suppression disabled: " + noTrace.getSuppressed().length);
        Exception self = new Exception("self");
        try {
            self.addSuppressed(self);
        } catch (IllegalArgumentException e) {
            System.out.println("self suppression: " + e.getMessage());
        }
        try {
            self.initCause(self);
        } catch (IllegalArgumentException e) {
            System.out.println("self cause: " + e.getMessage());
        }
        Exception caused = new Exception("c", new Error("root"));
        try {
            caused.initCause(new Error("other"));
        } catch (IllegalStateException e) {
            System.out.println("cause twice: " + e.getMessage());
        }
        Exception loop1 = new Exception("loop1");
        Exception loop2 = new Exception("loop2", loop1);
        loop1.initCause(loop2);
        loop1.setStackTrace(new StackTraceElement[] {new StackTraceElement("L", "one", "L.java", 1)});
        loop2.setStackTrace(new StackTraceElement[] {new StackTraceElement("L", "two", "L.java", 2)});
        loop1.printStackTrace(System.out);

        // Deep recursion, then the thread goes on.
        for (int round = 0; round < 2; round++) {
            depth = 0;
            try {
                recurse();
            } catch (StackOverflowError e) {
                System.out.println("stack overflow " + round + ": deep " + (depth > 500) + ", top "
                        + e.getStackTrace()[0].getMethodName());
            }
        }
        try {
            Object big = new long[Integer.MAX_VALUE];
            System.out.println("allocated " + big);
        } catch (OutOfMemoryError e) {
            System.out.println("huge array refused, then " + new int[1000].length);
        }

        List<String> log = new ArrayList<String>();
        System.out.println("finally wins: " + finallyWins() + ", return value kept: " + order(log) + " " + log);
        try {
            failSynchronized();
        } catch (UnsupportedOperationException e) {
            System.out.println(e.getMessage() + ": class monitor held " + Thread.holdsLock(Main.class));
        }
        try {
            failInBlock();
        } catch (UnsupportedOperationException e) {
            System.out.println(e.getMessage() + ": lock held " + Thread.holdsLock(lock));
        }
        Thread other = new Thread() {
            public void run() {
                synchronized (lock) {
                    System.out.println("other thread takes the lock");
                }
            }
        };
        other.start();
        other.join();

        int zero = args.length;
        try {
            System.out.println(1 / zero);
        } catch (ArithmeticException e) {
            System.out.println("int: " + e.getMessage());
        }
        try {
            System.out.println(1L % zero);
        } catch (ArithmeticException e) {
            System.out.println("long: " + e.getMessage());
        }
        System.out.println("double: " + (1.0 / zero) + " " + (0.0 / zero) + " " + (-1 % 1.0 / zero));
        try {
            Object[] strings = new String[1];
            strings[0] = Integer.valueOf(1);
        } catch (ArrayStoreException e) {
            System.out.println("store: " + e.getMessage());
        }
        try {
            Object[] strings = new Runnable[1][];
            strings[0] = new Object[0];
        } catch (ArrayStoreException e) {
            System.out.println("store: " + e.getMessage());
        }
        try {
            Object o = "s";
            System.out.println((Integer) o);
        } catch (ClassCastException e) {
            System.out.println("cast: " + e.getClass().getName());
        }
        String[] npe = {"invoke", "field", "array load", "array length", "monitor", "throw", "unbox"};
        for (String what : npe) {
            try {
                nullUse(what);
                System.out.println(what + ": nothing");
            } catch (NullPointerException e) {
                System.out.println(what + ": NullPointerException at " + e.getStackTrace()[0].getMethodName());
            }
        }
    }

    static class Box {
        int value;
    }

    static void nullUse(String what) {
        Box box = null;
        int[] array = null;
        Integer boxed = null;
        RuntimeException nothing = null;
        switch (what) {
            case "invoke": box.toString(); break;
            case "field": box.value = 1; break;
            case "array load": System.out.println(array[0]); break;
            case "array length": System.out.println(array.length); break;
            case "monitor": synchronized (box) { System.out.println("inside"); } break;
            case "throw": throw nothing;
            case "unbox": int i = boxed; System.out.println(i); break;
            default: break;
        }
    }
}
