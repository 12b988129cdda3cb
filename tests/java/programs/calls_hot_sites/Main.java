// Call sites that have run many times and then meet the rare case: a null receiver, a callee that
// throws, a new receiver class, a class whose initialiser calls its own static methods (and one
// whose initialiser fails), and stack overflow in frames of different sizes and under monitors,
// with every lock released and the same sites working again afterwards. A lambda and a method
// reference whose static targets were called while their class was being initialised make another
// thread wait for the end of that initialisation.
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.function.IntSupplier;

public class Main {
    static final StringBuilder log = new StringBuilder();

    interface Shape { int area(int k); }

    static class Square implements Shape {
        final int side;
        Square(int side) { this.side = side; }
        public int area(int k) {
            if (k < 0) throw new IllegalArgumentException("negative " + k);
            return side * side + k;
        }
    }

    static class Rect implements Shape {
        public int area(int k) { return 2 * k + 1; }
    }

    static class Base {
        int step(int i) { return i + 1; }
    }

    static class Derived extends Base {
        int step(int i) { return i * 2; }
    }

    static class Late extends Base {
        int step(int i) { return -i; }
    }

    // Calls its own static method from the initialiser: the call runs while the class is being
    // initialised by this thread, so it sees the field before the initialiser assigns it.
    static class SelfInit {
        static int seen = read("clinit");
        static int value = 42;
        static { log.append("[SelfInit done ").append(seen).append(' ').append(value).append(']'); }
        static int read(String from) {
            log.append("[read ").append(from).append(' ').append(value).append(']');
            return value;
        }
    }

    static class Failing {
        static int value = fail();
        static int fail() {
            if (log.length() >= 0) throw new IllegalStateException("no init");
            return 1;
        }
        static int get() { return value; }
    }

    static int twice(int v) { return v * 2; }

    // Both are made and called while Slow is being initialised by one thread, then handed to a
    // second thread, whose calls wait until the initialiser has finished.
    static volatile IntSupplier lambda, reference;
    static final CountDownLatch handedOver = new CountDownLatch(1);
    static final CountDownLatch calling = new CountDownLatch(1);

    static class Slow {
        static boolean done;
        static {
            IntSupplier l = () -> done ? 1 : 0;
            IntSupplier m = Slow::state;
            int early = 0;
            for (int i = 0; i < 100; i++) early += l.getAsInt() + m.getAsInt();
            log.append("[Slow early ").append(early).append(']');
            lambda = l;
            reference = m;
            handedOver.countDown();
            try {
                calling.await();
                Thread.sleep(100);
            } catch (InterruptedException e) {
                throw new RuntimeException(e);
            }
            done = true;
        }
        static int state() { return done ? 10 : 0; }
    }

    static void otherThread() throws InterruptedException {
        log.setLength(0);
        final int[] seen = new int[1];
        Thread second = new Thread(() -> {
            try {
                handedOver.await();
            } catch (InterruptedException e) {
                return;
            }
            calling.countDown();
            // The first supplier resolves the call site; the two others are then called through it.
            IntSupplier[] suppliers = { () -> 100, lambda, reference };
            for (IntSupplier supplier : suppliers) seen[0] += supplier.getAsInt();
        });
        second.start();
        Slow.state();
        second.join();
        System.out.println("other thread " + log + " sees " + seen[0]);
    }

    static int callShape(Shape s, int k) { return s.area(k); }

    static int callStep(Base b, int i) { return b.step(i); }

    static String describe(Throwable t) {
        StackTraceElement top = t.getStackTrace().length > 0 ? t.getStackTrace()[0] : null;
        // A NullPointerException's text differs between library versions: only its class is shown.
        String text = t instanceof NullPointerException ? "" : "(" + t.getMessage() + ")";
        return t.getClass().getSimpleName() + text + (top == null ? "" : " at " + top.getMethodName());
    }

    static void hotSites() {
        Shape[] shapes = { new Square(3), new Rect() };
        long sum = 0;
        for (int i = 0; i < 5000; i++) sum += callShape(shapes[i & 1], i) + callStep(i % 3 == 0 ? new Base() : new Derived(), i) + twice(i);
        System.out.println("warm " + sum);
        Object[][] rare = {
            { "interface null", null, 1 },
            { "interface throws", shapes[0], -5 },
            { "virtual null", null, 2 },
            { "virtual new class", new Late(), 7 },
        };
        for (Object[] c : rare) {
            try {
                int r = ((String) c[0]).startsWith("interface") ? callShape((Shape) c[1], (Integer) c[2])
                                                                 : callStep((Base) c[1], (Integer) c[2]);
                System.out.println(c[0] + " -> " + r);
            } catch (RuntimeException e) {
                System.out.println(c[0] + " -> " + describe(e));
            }
        }
        sum = 0;
        for (int i = 0; i < 1000; i++) sum += callShape(shapes[i & 1], i) + callStep(new Late(), i) + twice(i);
        System.out.println("again " + sum);
    }

    static void initialisation() {
        log.setLength(0);
        int total = 0;
        for (int i = 0; i < 3; i++) {
            log.append("[loop ").append(i).append(']');
            total += SelfInit.read("loop");
        }
        System.out.println("self init " + total + " " + log);
        for (int i = 0; i < 3; i++) {
            try {
                System.out.println("failing " + Failing.get());
            } catch (Throwable t) {
                System.out.println("failing " + i + " " + t.getClass().getSimpleName()
                        + (t instanceof ExceptionInInitializerError ? " cause " + describe(t.getCause()) : ""));
            }
        }
    }

    static int depth;

    static int small(int n) {
        depth = n;
        return small(n + 1) + 1;
    }

    static long wide(int n, long a, long b, long c, long d, double e, double f, double g, double h) {
        depth = n;
        long x1 = a + b, x2 = c + d, x3 = x1 * x2, x4 = x3 - a, x5 = x4 ^ b, x6 = x5 | c, x7 = x6 & d, x8 = x7 + n;
        return wide(n + 1, x1, x2, x3, x4, e + f, f + g, g + h, h) + x5 + x6 + x7 + x8;
    }

    static int lockedDepth(Object[] locks, int n) {
        depth = n;
        synchronized (locks[n % locks.length]) {
            return lockedDepth(locks, n + 1) + 1;
        }
    }

    synchronized int lockedMethod(int n) {
        depth = n;
        return lockedMethod(n + 1) + 1;
    }

    static void overflow() {
        Object[] locks = { new Object(), new Object(), new Object() };
        Main self = new Main();
        List<String> kinds = new ArrayList<>();
        kinds.add("small");
        kinds.add("wide");
        kinds.add("locked blocks");
        kinds.add("locked method");
        for (int round = 0; round < 2; round++) {
            for (String kind : kinds) {
                depth = 0;
                try {
                    switch (kind) {
                        case "small": small(0); break;
                        case "wide": wide(0, 1, 2, 3, 4, 1.5, 2.5, 3.5, 4.5); break;
                        case "locked blocks": lockedDepth(locks, 0); break;
                        default: self.lockedMethod(0); break;
                    }
                    System.out.println(kind + " returned");
                } catch (StackOverflowError e) {
                    boolean held = Thread.holdsLock(self);
                    for (Object l : locks) held |= Thread.holdsLock(l);
                    System.out.println(round + " " + kind + " overflow deep " + (depth > 100) + " held " + held);
                }
                System.out.println("  then " + callShape(new Square(2), round) + " " + callStep(new Derived(), round) + " " + twice(round));
            }
        }
    }

    public static void main(String[] args) throws InterruptedException {
        hotSites();
        initialisation();
        overflow();
        otherThread();
    }
}
