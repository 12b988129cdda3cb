import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A thread that meets a class another thread is still initialising waits for it, and that wait
// cannot be interrupted: an interrupt pending when it starts, or coming while it waits, is still the
// thread's once the class is ready (the next sleep throws). A failing initialiser wakes the waiters
// with NoClassDefFoundError.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static final CountDownLatch[] RELEASE = {new CountDownLatch(1), new CountDownLatch(1)};

    static class Slow0 { static final String VALUE; static { VALUE = slowInit(0); } }
    static class Slow1 { static final String VALUE; static { VALUE = slowInit(1); } }
    static class Broken { static final String VALUE; static { VALUE = brokenInit(); } }

    static final CountDownLatch[] STARTED = {new CountDownLatch(1), new CountDownLatch(1)};

    static String slowInit(int n) {
        STARTED[n].countDown();
        try { RELEASE[n].await(); } catch (InterruptedException e) { return "interrupted init"; }
        return "ready" + n;
    }

    static final CountDownLatch brokenRelease = new CountDownLatch(1);
    static final CountDownLatch brokenStarted = new CountDownLatch(1);

    static String brokenInit() {
        brokenStarted.countDown();
        try { brokenRelease.await(); } catch (InterruptedException e) { }
        throw new IllegalStateException("cannot initialise");
    }

    interface Access { String get(); }

    static void waiter(String what, int n, Access access, boolean interruptFirst) throws Exception {
        Thread initializer = new Thread(access::get, "initializer");
        initializer.start();
        STARTED[n].await();
        AtomicReference<String> seen = new AtomicReference<>();
        CountDownLatch aboutToAccess = new CountDownLatch(1);
        Thread w = new Thread(() -> {
            if (interruptFirst) Thread.currentThread().interrupt();
            aboutToAccess.countDown();
            String v = access.get();
            String flag = "flag " + Thread.currentThread().isInterrupted();
            try {
                Thread.sleep(10);
                seen.set(v + ", " + flag + ", sleep went on");
            } catch (InterruptedException e) {
                seen.set(v + ", " + flag + ", sleep threw");
            }
        }, "waiter");
        w.start();
        aboutToAccess.await();
        Thread.sleep(100);        // the waiter is waiting for the initialiser by now
        if (!interruptFirst) w.interrupt();
        Thread.sleep(20);
        RELEASE[n].countDown();
        w.join(20000);
        initializer.join(20000);
        p(what + ": " + seen.get());
    }

    public static void main(String[] args) throws Exception {
        waiter("interrupted before", 0, () -> Slow0.VALUE, true);
        waiter("interrupted while waiting", 1, () -> Slow1.VALUE, false);
        List<String> errors = Collections.synchronizedList(new ArrayList<String>());
        Thread first = new Thread(() -> {
            try { p("broken value " + Broken.VALUE); } catch (Throwable t) { errors.add("initialiser got " + t.getClass().getSimpleName() + " of " + t.getCause()); }
        });
        first.start();
        brokenStarted.await();
        Thread second = new Thread(() -> {
            try { p("broken value " + Broken.VALUE); } catch (Throwable t) { errors.add("waiter got " + t.getClass().getSimpleName()); }
        });
        second.start();
        Thread.sleep(50);
        brokenRelease.countDown();
        first.join();
        second.join();
        Collections.sort(errors);
        for (String e : errors) p(e);
        try { p(Broken.VALUE); } catch (NoClassDefFoundError e) { p("later use: NoClassDefFoundError"); }
    }
}
