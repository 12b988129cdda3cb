import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicInteger;

/** ClassValue: one computation per class, remove and recompute, nested and failing computations, races. */
public class Main {
    static final AtomicInteger computations = new AtomicInteger();

    static final ClassValue<String> NAMES = new ClassValue<String>() {
        protected String computeValue(Class<?> type) {
            computations.incrementAndGet();
            return type.getSimpleName() + "#" + computations.get();
        }
    };

    public static void main(String[] args) throws Exception {
        Class<?>[] types = {String.class, Integer.class, int.class, int[].class, Main.class, Runnable.class};
        for (Class<?> t : types) {
            String first = NAMES.get(t);
            System.out.println(first + " again same: " + (NAMES.get(t) == first));
        }
        System.out.println("computations: " + computations.get());
        NAMES.remove(String.class);
        NAMES.remove(Double.class);                     // never computed: nothing happens
        System.out.println("after remove: " + NAMES.get(String.class) + " " + NAMES.get(Integer.class));
        System.out.println("computations: " + computations.get());

        // a value may be null, and is still computed once
        final AtomicInteger nulls = new AtomicInteger();
        ClassValue<Object> none = new ClassValue<Object>() {
            protected Object computeValue(Class<?> type) {
                nulls.incrementAndGet();
                return null;
            }
        };
        System.out.println("null value: " + none.get(Long.class) + " " + none.get(Long.class) + " computed " + nulls.get());

        // computeValue may ask for other classes' values, of this ClassValue too
        ClassValue<Integer> depth = new ClassValue<Integer>() {
            protected Integer computeValue(Class<?> type) {
                Class<?> sup = type.getSuperclass();
                return sup == null ? 0 : get(sup) + 1;
            }
        };
        System.out.println("depths: " + depth.get(Integer.class) + " " + depth.get(Object.class) + " "
                           + depth.get(java.util.ArrayList.class));

        // an exception of computeValue reaches the caller and nothing is stored
        final AtomicInteger attempts = new AtomicInteger();
        ClassValue<String> failing = new ClassValue<String>() {
            protected String computeValue(Class<?> type) {
                if (attempts.incrementAndGet() == 1) {
                    throw new IllegalStateException("first attempt fails");
                }
                return "ok on attempt " + attempts.get();
            }
        };
        try {
            failing.get(Main.class);
        } catch (IllegalStateException e) {
            System.out.println("thrown: " + e.getMessage());
        }
        System.out.println(failing.get(Main.class));

        try {
            NAMES.get(null);
        } catch (NullPointerException e) {
            System.out.println("get(null): NullPointerException");
        }
        try {
            NAMES.remove(null);
        } catch (NullPointerException e) {
            System.out.println("remove(null): NullPointerException");
        }

        // threads racing for one class all see the one value stored
        final ClassValue<Object> racing = new ClassValue<Object>() {
            protected Object computeValue(Class<?> type) {
                Thread.yield();
                return new Object();
            }
        };
        final CountDownLatch start = new CountDownLatch(1);
        final List<Object> seen = new ArrayList<Object>();
        List<Thread> threads = new ArrayList<Thread>();
        for (int i = 0; i < 8; i++) {
            Thread t = new Thread() {
                public void run() {
                    try {
                        start.await();
                    } catch (InterruptedException e) {
                        return;
                    }
                    Object v = racing.get(Thread.class);
                    synchronized (seen) {
                        seen.add(v);
                    }
                }
            };
            t.start();
            threads.add(t);
        }
        start.countDown();
        for (Thread t : threads) {
            t.join();
        }
        boolean allSame = true;
        for (Object v : seen) {
            allSame &= v == seen.get(0) && v == racing.get(Thread.class);
        }
        System.out.println("racing threads: " + seen.size() + " one value: " + allSame);
    }
}
