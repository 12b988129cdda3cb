import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.PrintWriter;
import java.io.StringWriter;

// Throwables without suppression or a writable trace, traces changed after the fact, causes and
// suppressed exceptions nested in each other in printStackTrace's layout, serialisation of such,
// exceptions with no frame of the program's own, and who handles a thread's uncaught exception.
class Flags {
    static class Custom extends Exception {
        Custom(String m, Throwable c, boolean sup, boolean wr) { super(m, c, sup, wr); }
    }
    static Throwable make(int depth, String m) { if (depth == 0) return new RuntimeException(m); return make(depth - 1, m); }
    static void run() throws Exception {
        Throwable t = make(3, "top");
        StackTraceElement[] st = t.getStackTrace();
        st[0] = null;
        System.out.println("mutation isolated: " + (t.getStackTrace()[0] != null));
        StackTraceElement[] mine = { new StackTraceElement("X", "y", "X.java", 1) };
        t.setStackTrace(mine);
        mine[0] = new StackTraceElement("Z", "z", null, -1);
        System.out.println("set copies: " + t.getStackTrace()[0]);
        t.fillInStackTrace();
        System.out.println("refilled: " + t.getStackTrace()[0].getMethodName() + " " + t.getStackTrace().length);
        Custom c = new Custom("c", null, false, false);
        c.addSuppressed(new Error("ignored"));
        c.setStackTrace(mine);
        System.out.println("no suppression: " + c.getSuppressed().length + " trace " + c.getStackTrace().length);
        c.fillInStackTrace();
        System.out.println("not writable: " + c.getStackTrace().length);
        c.printStackTrace(System.out);
        Custom d = new Custom(null, new Error("e"), true, false);
        System.out.println(d + " " + d.getStackTrace().length);
        d.printStackTrace(System.out);
        // Nested: suppressed inside cause inside suppressed.
        Throwable root = make(1, "root");
        Throwable cause = make(2, "cause");
        Throwable inner = make(3, "inner");
        Throwable innerCause = make(4, "innerCause");
        inner.initCause(innerCause);
        cause.addSuppressed(inner);
        Throwable sup = make(2, "sup");
        sup.initCause(cause);
        root.addSuppressed(sup);
        root.printStackTrace(System.out);
        // Serialisation of a not-writable trace and of errors.
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        ObjectOutputStream o = new ObjectOutputStream(b);
        o.writeObject(c); o.writeObject(new StackOverflowError()); o.writeObject(root); o.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(b.toByteArray()));
        Custom c2 = (Custom) in.readObject();
        System.out.println("c2 " + c2.getStackTrace().length + " " + c2.getSuppressed().length);
        c2.addSuppressed(new Error("x"));
        System.out.println("c2 after add " + c2.getSuppressed().length);
        Throwable so = (Throwable) in.readObject();
        System.out.println("so " + so + " " + (so.getStackTrace().length > 0));
        Throwable r2 = (Throwable) in.readObject();
        StringWriter w1 = new StringWriter(), w2 = new StringWriter();
        root.printStackTrace(new PrintWriter(w1)); r2.printStackTrace(new PrintWriter(w2));
        System.out.println("root same text: " + w1.toString().equals(w2.toString()));
        try { Object x = null; synchronized (x) { } } catch (NullPointerException e) { System.out.println("monitor null " + e.getStackTrace()[0].getMethodName()); }
        try { throw null; } catch (NullPointerException e) { System.out.println("throw null " + e.getStackTrace()[0].getMethodName()); }
        Thread th = new Thread(() -> { throw new Error("boom"); });
        th.setUncaughtExceptionHandler((tt, e) -> System.out.println("handler " + tt.getName().startsWith("Thread-") + " " + e + " frames " + e.getStackTrace()[e.getStackTrace().length - 1].getMethodName()));
        th.start(); th.join();
        ThreadGroup g = new ThreadGroup("g") { public void uncaughtException(Thread tt, Throwable e) { System.out.println("group " + getName() + " " + e); } };
        Thread t2 = new Thread(g, () -> { throw new IllegalStateException("in group"); }, "gt");
        t2.start(); t2.join();
        Thread.setDefaultUncaughtExceptionHandler((tt, e) -> System.out.println("default " + tt.getName() + " " + e));
        Thread t3 = new Thread(() -> { throw new IllegalStateException("to default"); }, "dt");
        t3.start(); t3.join();
        Thread t4 = new Thread(g, () -> { throw new IllegalStateException("group first"); }, "gt2");
        t4.start(); t4.join();
        System.out.println("StackOverflow depth ok: " + deep());
    }
    static int depth;
    static String deep() {
        try { recurse(); } catch (StackOverflowError e) { int n = e.getStackTrace().length; return (n > 100) + " " + e.getStackTrace()[0].getMethodName() + " " + (depth > 1000); }
        return "none";
    }
    static void recurse() { depth++; recurse(); }
}
