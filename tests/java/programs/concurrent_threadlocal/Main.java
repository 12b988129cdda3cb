import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ThreadLocalRandom;
import java.util.function.Supplier;

/**
 * ThreadLocal and InheritableThreadLocal values across threads (initial values, set, remove, many
 * variables at once, what a new thread inherits), and ThreadLocalRandom's ranges and errors.
 */
public class Main {
    static final ThreadLocal<String> NAME = new ThreadLocal<String>() {
        protected String initialValue() {
            return "initial of " + Thread.currentThread().getName();
        }
    };
    static final ThreadLocal<List<String>> LIST = ThreadLocal.withInitial(new Supplier<List<String>>() {
        public List<String> get() {
            return new ArrayList<String>();
        }
    });
    static final InheritableThreadLocal<String> INHERITED = new InheritableThreadLocal<String>();
    static final InheritableThreadLocal<Integer> CHILD = new InheritableThreadLocal<Integer>() {
        protected Integer childValue(Integer parent) {
            return parent == null ? -1 : parent + 1;
        }
    };

    static String runIn(String name, final Runnable body) throws InterruptedException {
        Thread t = new Thread(name) {
            public void run() {
                body.run();
            }
        };
        t.start();
        t.join();
        return name;
    }

    public static void main(String[] args) throws Exception {
        System.out.println(NAME.get());
        NAME.set("main's value");
        LIST.get().add("main");
        final List<String> seen = new ArrayList<String>();
        runIn("worker", new Runnable() {
            public void run() {
                seen.add(NAME.get());
                NAME.set("worker's value");
                seen.add(NAME.get());
                seen.add(String.valueOf(LIST.get()));
                NAME.remove();
                seen.add(NAME.get());
            }
        });
        System.out.println("worker saw " + seen);
        System.out.println("main keeps " + NAME.get() + " " + LIST.get());
        NAME.remove();
        System.out.println("after remove " + NAME.get());

        // Many variables in one thread: all keep their own values.
        List<ThreadLocal<Integer>> many = new ArrayList<ThreadLocal<Integer>>();
        for (int i = 0; i < 200; i++) {
            ThreadLocal<Integer> v = new ThreadLocal<Integer>();
            v.set(i);
            many.add(v);
        }
        for (int i = 0; i < 200; i += 2) {
            many.get(i).remove();
        }
        int sum = 0;
        int nulls = 0;
        for (ThreadLocal<Integer> v : many) {
            Integer x = v.get();
            if (x == null) {
                nulls++;
            } else {
                sum += x;
            }
        }
        System.out.println("many: removed " + nulls + " sum of the rest " + sum);

        // Values of 16 threads do not mix.
        final int[] wrong = new int[1];
        Thread[] threads = new Thread[16];
        for (int t = 0; t < threads.length; t++) {
            final int id = t;
            threads[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < 200; i++) {
                        NAME.set("t" + id + "/" + i);
                        Thread.yield();
                        if (!NAME.get().equals("t" + id + "/" + i)) {
                            synchronized (wrong) {
                                wrong[0]++;
                            }
                        }
                    }
                }
            };
            threads[t].start();
        }
        for (Thread t : threads) {
            t.join();
        }
        System.out.println("16 threads, values mixed up: " + wrong[0]);

        INHERITED.set("from main");
        CHILD.set(10);
        final List<String> inherited = new ArrayList<String>();
        runIn("child", new Runnable() {
            public void run() {
                inherited.add(INHERITED.get() + " " + CHILD.get());
                INHERITED.set("changed by child");
                try {
                    runIn("grandchild", new Runnable() {
                        public void run() {
                            inherited.add(INHERITED.get() + " " + CHILD.get());
                        }
                    });
                } catch (InterruptedException e) {
                    inherited.add("interrupted");
                }
            }
        });
        System.out.println("inherited " + inherited + ", main still " + INHERITED.get() + " " + CHILD.get());
        INHERITED.remove();
        runIn("late", new Runnable() {
            public void run() {
                inherited.add(INHERITED.get() + " " + CHILD.get());
            }
        });
        System.out.println("after remove in main " + inherited.get(2));

        random();
    }

    interface Draw {
        Object run();
    }

    static String outcome(Draw d) {
        try {
            return String.valueOf(d.run());
        } catch (IllegalArgumentException e) {
            return "IllegalArgumentException: " + e.getMessage();
        } catch (UnsupportedOperationException e) {
            return "UnsupportedOperationException";
        }
    }

    static void random() {
        final ThreadLocalRandom r = ThreadLocalRandom.current();
        boolean inRange = true;
        for (int i = 0; i < 2000; i++) {
            int a = r.nextInt(7);
            int b = r.nextInt(-5, 5);
            long c = r.nextLong(1L << 40);
            long d = r.nextLong(-3, 3);
            double e = r.nextDouble();
            double f = r.nextDouble(2.0, 3.0);
            float g = r.nextFloat();
            inRange &= a >= 0 && a < 7 && b >= -5 && b < 5 && c >= 0 && c < (1L << 40) && d >= -3 && d < 3
                    && e >= 0 && e < 1 && f >= 2 && f < 3 && g >= 0 && g < 1;
        }
        boolean[] seen = new boolean[7];
        for (int i = 0; i < 500; i++) {
            seen[r.nextInt(7)] = true;
        }
        int kinds = 0;
        for (boolean s : seen) {
            kinds += s ? 1 : 0;
        }
        System.out.println("random values in range " + inRange + ", all 7 values drawn " + (kinds == 7)
                + ", same instance " + (r == ThreadLocalRandom.current()));
        // Streams draw from the calling thread's generator, within their ranges and sizes.
        int[] ints = r.ints(1000, 10, 20).toArray();
        boolean intsOk = ints.length == 1000;
        for (int v : ints) {
            intsOk &= v >= 10 && v < 20;
        }
        boolean longsOk = r.longs(500, -7L, 7L).allMatch(v -> v >= -7 && v < 7);
        boolean doublesOk = r.doubles(300, -1.0, 1.0).allMatch(v -> v >= -1.0 && v < 1.0);
        System.out.println("streams: ints " + intsOk + " longs " + longsOk + " doubles " + doublesOk
                + ", sizes " + r.longs(42).count() + " " + r.doubles(0).count() + " " + r.ints().limit(9).count()
                + " " + r.doubles().limit(3).count() + ", distinct of 0..3 " + r.ints(400, 0, 4).distinct().count());
        System.out.println(outcome(new Draw() {
            public Object run() {
                return r.ints(-1);
            }
        }) + " | " + outcome(new Draw() {
            public Object run() {
                return r.longs(5, 3, 3);
            }
        }) + " | " + outcome(new Draw() {
            public Object run() {
                return r.doubles(2.0, 1.0);
            }
        }));
        System.out.println(outcome(new Draw() {
            public Object run() {
                return r.nextInt(0);
            }
        }) + " | " + outcome(new Draw() {
            public Object run() {
                return r.nextInt(3, 3);
            }
        }) + " | " + outcome(new Draw() {
            public Object run() {
                return r.nextLong(-1);
            }
        }) + " | " + outcome(new Draw() {
            public Object run() {
                r.setSeed(1);
                return "seeded";
            }
        }));
    }
}
