import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;

// Throwables as libraries shape them: messages left null or supplied by overridden getMessage,
// getLocalizedMessage and toString in every place printStackTrace and the default handler show
// them, a round trip through serialisation with causes, suppressed exceptions and a trace, and the
// stack of another thread blocked in sleep, wait and a monitor.
public class Main {
    static class Silent extends Exception {
        Silent() {
        }

        Silent(Throwable cause) {
            super(cause);
        }
    }

    static class Computed extends RuntimeException {
        final int code;

        Computed(int code) {
            super("stored " + code);
            this.code = code;
        }

        @Override
        public String getMessage() {
            return "computed " + code;
        }
    }

    static class Localized extends RuntimeException {
        Localized(String m, Throwable cause) {
            super(m, cause);
        }

        @Override
        public String getLocalizedMessage() {
            return "localized(" + getMessage() + ")";
        }
    }

    static class Named extends Error {
        Named(String m) {
            super(m);
        }

        @Override
        public String toString() {
            return "<Named " + getMessage() + ">";
        }
    }

    static class NullMessage extends IllegalStateException {
        NullMessage() {
            super("hidden");
        }

        @Override
        public String getMessage() {
            return null;
        }
    }

    static class Coded extends Exception {
        private static final long serialVersionUID = 7L;
        final int code;
        transient String note = "note";

        Coded(String m, int code, Throwable cause) {
            super(m, cause);
            this.code = code;
        }
    }

    static String trace(Throwable t) {
        StringWriter w = new StringWriter();
        t.printStackTrace(new PrintWriter(w));
        return w.toString().replace("\r\n", "\n");
    }

    static Throwable thrower(int depth, Throwable t) throws Throwable {
        if (depth == 0) throw t;
        return thrower(depth - 1, t);
    }

    static Throwable caught(Throwable t) {
        try {
            thrower(2, t);
        } catch (Throwable x) {
            return x;
        }
        return null;
    }

    static String frames(StackTraceElement[] trace) {
        List<String> out = new ArrayList<String>();
        for (StackTraceElement e : trace) out.add(e.getMethodName() + (e.isNativeMethod() ? "(native)" : ""));
        return out.toString();
    }

    public static void main(String[] args) throws Exception {
        // Messages: null, overridden, localized, a toString of its own, a cause with each.
        Throwable[] shapes = {new Silent(), new Silent(new Computed(3)), new Computed(4),
                new Localized("loc", new NullMessage()), new Named("n"), new NullMessage(),
                new Silent(new Named("inner")), new RuntimeException((String) null), new RuntimeException(""),
                new RuntimeException(new Silent()), new Exception((Throwable) null)};
        for (Throwable t : shapes) {
            System.out.println("toString=" + t + " | message=" + t.getMessage() + " | localized="
                    + t.getLocalizedMessage() + " | cause=" + t.getCause());
        }
        Throwable outer = new Localized("outer", new Named("middle"));
        outer.getCause().initCause(new Computed(9));
        outer.addSuppressed(new NullMessage());
        outer.addSuppressed(new Silent(new Computed(1)));
        System.out.print(trace(caught(outer)));

        // The default handler of an uncaught exception prints the same layout on System.err.
        ByteArrayOutputStream err = new ByteArrayOutputStream();
        PrintStream saved = System.err;
        System.setErr(new PrintStream(err, true));
        Thread dying = new Thread(new Runnable() {
            public void run() {
                throw new Localized("in thread", new Silent());
            }
        }, "dying");
        dying.start();
        dying.join();
        System.setErr(saved);
        String[] lines = err.toString().split("\n");
        System.out.println("uncaught: " + lines[0]);
        for (String l : lines) if (l.startsWith("Caused by")) System.out.println("uncaught: " + l);

        // Serialisation keeps the message, cause, suppressed exceptions, trace and fields.
        Coded original = new Coded("coded", 42, new IllegalArgumentException("arg", new Silent()));
        original.addSuppressed(new Computed(5));
        original.setStackTrace(new StackTraceElement[] {new StackTraceElement("a.B", "m", "B.java", 10),
                new StackTraceElement("a.C", "n", null, -2), new StackTraceElement("a.D", "o", "D.java", -1)});
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(original);
        out.writeObject(new Silent());
        out.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        Coded copy = (Coded) in.readObject();
        Silent silent = (Silent) in.readObject();
        System.out.println("copy: " + copy + " code=" + copy.code + " note=" + copy.note + " cause=" + copy.getCause()
                + " cause's cause=" + copy.getCause().getCause() + " suppressed="
                + Arrays.toString(copy.getSuppressed()));
        System.out.print(trace(copy).replace("\tat Main.", "\tat <Main>."));
        System.out.println("trace equal: " + Arrays.equals(copy.getStackTrace(), original.getStackTrace())
                + " cause trace kept: " + Arrays.equals(copy.getCause().getStackTrace(), original.getCause().getStackTrace()));
        System.out.println("silent copy: " + silent + " cause=" + silent.getCause() + " suppressed="
                + silent.getSuppressed().length);
        copy.addSuppressed(new Silent());
        System.out.println("suppressed after copy: " + copy.getSuppressed().length);
        try {
            silent.initCause(new Silent());
            System.out.println("initCause on copy: " + silent.getCause());
        } catch (IllegalStateException e) {
            System.out.println("initCause on copy: " + e);
        }

        // Another thread's stack: blocked in sleep, in wait, on a monitor.
        final Object lock = new Object();
        final Object gate = new Object();
        Thread sleeper = new Thread(new Runnable() {
            public void run() {
                try {
                    sleepLong();
                } catch (InterruptedException e) {
                }
            }
        }, "sleeper");
        Thread waiter = new Thread(new Runnable() {
            public void run() {
                try {
                    waitLong(lock);
                } catch (InterruptedException e) {
                }
            }
        }, "waiter");
        Thread blocked = new Thread(new Runnable() {
            public void run() {
                enter(gate);
            }
        }, "blocked");
        synchronized (gate) {
            sleeper.start();
            waiter.start();
            blocked.start();
            waitFor(sleeper, Thread.State.TIMED_WAITING);
            waitFor(waiter, Thread.State.WAITING);
            waitFor(blocked, Thread.State.BLOCKED);
            // (A thread blocked on entering a monitor shows no line: VMs differ on whether the
            // frame is at the monitorenter or just past it.)
            for (Thread t : new Thread[] {sleeper, waiter, blocked}) {
                StackTraceElement[] s = t.getStackTrace();
                String own = ownFrames(s);
                if (t == blocked) own = own.replaceFirst("enter:\\d+", "enter");
                System.out.println(t.getName() + " " + t.getState() + ": top " + s[0].getClassName() + "."
                        + s[0].getMethodName() + (s[0].isNativeMethod() ? " native" : "") + " ... "
                        + own + " last " + s[s.length - 1].getMethodName());
            }
            Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
            System.out.println("all has them: " + all.containsKey(sleeper) + " " + all.containsKey(waiter) + " "
                    + all.containsKey(blocked) + " " + all.containsKey(Thread.currentThread()));
            System.out.println("own from all: " + ownFrames(all.get(waiter)) + " same as direct: "
                    + ownFrames(all.get(sleeper)).equals(ownFrames(sleeper.getStackTrace())));
            StackTraceElement[] mine = Thread.currentThread().getStackTrace();
            System.out.println("current: " + mine[0].getClassName() + "." + mine[0].getMethodName() + " then "
                    + mine[1].getMethodName());
        }
        sleeper.interrupt();
        synchronized (lock) {
            lock.notifyAll();
        }
        sleeper.join();
        waiter.join();
        blocked.join();
        System.out.println("finished: " + sleeper.getStackTrace().length + " " + waiter.getStackTrace().length + " "
                + blocked.getState());
        Flags.run();
    }

    static void sleepLong() throws InterruptedException {
        Thread.sleep(60000);
    }

    static void waitLong(Object lock) throws InterruptedException {
        synchronized (lock) {
            lock.wait();
        }
    }

    static void enter(Object gate) {
        synchronized (gate) {
            gate.hashCode();
        }
    }

    static void waitFor(Thread t, Thread.State state) throws InterruptedException {
        while (t.getState() != state) Thread.sleep(5);
    }

    // The frames of this program's classes, in order, with the runnable's run last.
    static String ownFrames(StackTraceElement[] s) {
        List<String> out = new ArrayList<String>();
        for (StackTraceElement e : s)
            if (e.getClassName().startsWith("Main")) out.add(e.getMethodName() + ":" + e.getLineNumber());
        return out.toString();
    }
}
