import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicIntegerArray;
import java.util.concurrent.atomic.AtomicIntegerFieldUpdater;
import java.util.concurrent.atomic.AtomicLong;
import java.util.concurrent.atomic.AtomicLongArray;
import java.util.concurrent.atomic.AtomicLongFieldUpdater;
import java.util.concurrent.atomic.AtomicMarkableReference;
import java.util.concurrent.atomic.AtomicReference;
import java.util.concurrent.atomic.AtomicReferenceArray;
import java.util.concurrent.atomic.AtomicReferenceFieldUpdater;
import java.util.concurrent.atomic.AtomicStampedReference;
import java.util.concurrent.atomic.DoubleAccumulator;
import java.util.concurrent.atomic.DoubleAdder;
import java.util.concurrent.atomic.LongAccumulator;
import java.util.concurrent.atomic.LongAdder;
import java.util.function.DoubleBinaryOperator;
import java.util.function.IntBinaryOperator;
import java.util.function.IntUnaryOperator;
import java.util.function.LongBinaryOperator;
import java.util.function.UnaryOperator;

/**
 * java.util.concurrent.atomic: 16 threads count through every atomic kind and the totals are
 * exact; then the API's other operations, texts and errors.
 */
public class Main {
    static final int THREADS = 16;
    static final int ROUNDS = 1000;

    volatile int intField;
    volatile long longField;
    volatile Integer refField = Integer.valueOf(0);
    int plainField;

    static final AtomicIntegerFieldUpdater<Main> INT_FIELD = AtomicIntegerFieldUpdater.newUpdater(Main.class, "intField");
    static final AtomicLongFieldUpdater<Main> LONG_FIELD = AtomicLongFieldUpdater.newUpdater(Main.class, "longField");
    static final AtomicReferenceFieldUpdater<Main, Integer> REF_FIELD =
            AtomicReferenceFieldUpdater.newUpdater(Main.class, Integer.class, "refField");

    static final LongBinaryOperator SUM = new LongBinaryOperator() {
        public long applyAsLong(long a, long b) {
            return a + b;
        }
    };
    static final LongBinaryOperator MAX = new LongBinaryOperator() {
        public long applyAsLong(long a, long b) {
            return Math.max(a, b);
        }
    };
    static final DoubleBinaryOperator DSUM = new DoubleBinaryOperator() {
        public double applyAsDouble(double a, double b) {
            return a + b;
        }
    };

    interface Outcome {
        Object run() throws Exception;
    }

    static String outcome(Outcome c) {
        try {
            return String.valueOf(c.run());
        } catch (IndexOutOfBoundsException e) {
            return "index out of bounds";   // the message differs between Java versions
        } catch (Exception e) {
            return e.getClass().getName() + ": " + e.getMessage();
        }
    }

    /** Class of what c throws and of its cause: the texts differ between Java versions. */
    static String failure(Outcome c) {
        try {
            return "no exception: " + c.run();
        } catch (Exception e) {
            return e.getClass().getName() + (e.getCause() == null ? "" : " caused by " + e.getCause().getClass().getName());
        }
    }

    /** Updaters of fields the caller may not access, and updates of objects of another class. */
    @SuppressWarnings({"unchecked", "rawtypes"})
    static void updaterAccess() {
        Outcome[] cases = {
            new Outcome() {
                public Object run() {
                    return AtomicIntegerFieldUpdater.newUpdater(java.util.concurrent.atomic.AtomicInteger.class, "value");
                }
            },
            new Outcome() {
                public Object run() {
                    return AtomicLongFieldUpdater.newUpdater(java.util.concurrent.atomic.AtomicLong.class, "value");
                }
            },
            new Outcome() {
                public Object run() {
                    return AtomicReferenceFieldUpdater.newUpdater(java.util.concurrent.atomic.AtomicReference.class,
                                                                  Object.class, "value");
                }
            },
            new Outcome() {
                public Object run() {
                    return ((AtomicIntegerFieldUpdater) INT_FIELD).get(new Object());
                }
            },
            new Outcome() {
                public Object run() {
                    return ((AtomicLongFieldUpdater) LONG_FIELD).incrementAndGet("text");
                }
            },
            new Outcome() {
                public Object run() {
                    return ((AtomicReferenceFieldUpdater) REF_FIELD).compareAndSet(new Object(), null, 1);
                }
            },
        };
        for (Outcome c : cases) {
            System.out.println("updater access: " + failure(c));
        }
    }

    public static void main(String[] args) throws Exception {
        counters();
        operations();
        errors();
        updaterAccess();
    }

    static void counters() throws Exception {
        final AtomicInteger ai = new AtomicInteger();
        final AtomicLong al = new AtomicLong();
        final AtomicBoolean flag = new AtomicBoolean();
        final int[] flagWins = new int[1];
        final AtomicReference<Integer> ar = new AtomicReference<Integer>(0);
        final AtomicIntegerArray aia = new AtomicIntegerArray(3);
        final AtomicLongArray ala = new AtomicLongArray(3);
        final AtomicReferenceArray<Integer> ara = new AtomicReferenceArray<Integer>(new Integer[] {0, 0});
        final Main holder = new Main();
        final AtomicStampedReference<Integer> stamped = new AtomicStampedReference<Integer>(0, 0);
        final AtomicMarkableReference<Integer> marked = new AtomicMarkableReference<Integer>(0, false);
        final LongAdder adder = new LongAdder();
        final DoubleAdder dadder = new DoubleAdder();
        final LongAccumulator acc = new LongAccumulator(SUM, 0);
        final LongAccumulator max = new LongAccumulator(MAX, Long.MIN_VALUE);
        final DoubleAccumulator dacc = new DoubleAccumulator(DSUM, 0.0);
        Thread[] threads = new Thread[THREADS];
        for (int t = 0; t < THREADS; t++) {
            final int id = t;
            threads[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < ROUNDS; i++) {
                        ai.incrementAndGet();
                        al.addAndGet(3);
                        for (;;) {   // take the flag, count, give it back
                            if (flag.compareAndSet(false, true)) {
                                flagWins[0]++;
                                flag.set(false);
                                break;
                            }
                            Thread.yield();
                        }
                        Integer r;
                        do {
                            r = ar.get();
                        } while (!ar.compareAndSet(r, r + 1));
                        aia.getAndIncrement(i % 3);
                        ala.addAndGet(i % 3, 2);
                        Integer e;
                        do {
                            e = ara.get(1);
                        } while (!ara.compareAndSet(1, e, e + 1));
                        INT_FIELD.incrementAndGet(holder);
                        LONG_FIELD.addAndGet(holder, 5);
                        Integer f;
                        do {
                            f = REF_FIELD.get(holder);
                        } while (!REF_FIELD.compareAndSet(holder, f, f + 1));
                        int[] stamp = new int[1];
                        Integer s;
                        do {
                            s = stamped.get(stamp);
                        } while (!stamped.compareAndSet(s, s + 1, stamp[0], stamp[0] + 1));
                        boolean[] mark = new boolean[1];
                        Integer m;
                        do {
                            m = marked.get(mark);
                        } while (!marked.compareAndSet(m, m + 1, mark[0], !mark[0]));
                        adder.increment();
                        dadder.add(0.5);
                        acc.accumulate(2);
                        max.accumulate(id * ROUNDS + i);
                        dacc.accumulate(0.25);
                    }
                }
            };
        }
        for (Thread t : threads) {
            t.start();
        }
        for (Thread t : threads) {
            t.join();
        }
        int n = THREADS * ROUNDS;
        System.out.println("AtomicInteger " + ai.get() + " expected " + n);
        System.out.println("AtomicLong " + al.get() + " expected " + 3L * n);
        System.out.println("AtomicBoolean " + flagWins[0] + " " + flag.get());
        System.out.println("AtomicReference " + ar.get());
        System.out.println("AtomicIntegerArray " + aia);
        System.out.println("AtomicLongArray " + ala);
        System.out.println("AtomicReferenceArray " + ara);
        System.out.println("field updaters " + holder.intField + " " + holder.longField + " " + holder.refField);
        System.out.println("AtomicStampedReference " + stamped.getReference() + " stamp " + stamped.getStamp());
        System.out.println("AtomicMarkableReference " + marked.getReference() + " mark " + marked.isMarked());
        System.out.println("LongAdder " + adder.sum() + " DoubleAdder " + dadder.sum());
        System.out.println("LongAccumulator " + acc.get() + " max " + max.get() + " DoubleAccumulator " + dacc.get());
    }

    static void operations() {
        AtomicInteger ai = new AtomicInteger(5);
        IntUnaryOperator twice = new IntUnaryOperator() {
            public int applyAsInt(int x) {
                return 2 * x;
            }
        };
        IntBinaryOperator minus = new IntBinaryOperator() {
            public int applyAsInt(int a, int b) {
                return a - b;
            }
        };
        System.out.println("int ops " + ai.getAndUpdate(twice) + " " + ai.updateAndGet(twice) + " "
                + ai.getAndAccumulate(3, minus) + " " + ai.accumulateAndGet(3, minus) + " " + ai.getAndSet(-1) + " "
                + ai.decrementAndGet() + " " + ai.getAndDecrement() + " " + ai + " " + ai.doubleValue());
        AtomicLong al = new AtomicLong(Long.MAX_VALUE);
        System.out.println("long ops " + al.incrementAndGet() + " " + al.compareAndSet(0, 1) + " " + al.getAndAdd(1)
                + " " + al.intValue() + " " + al.floatValue());
        AtomicBoolean b = new AtomicBoolean(true);
        System.out.println("boolean ops " + b.getAndSet(false) + " " + b + " " + b.compareAndSet(true, false) + " "
                + b.weakCompareAndSet(false, true) + " " + b.get());
        AtomicReference<String> r = new AtomicReference<String>();
        UnaryOperator<String> append = new UnaryOperator<String>() {
            public String apply(String s) {
                return s + "!";
            }
        };
        System.out.println("reference ops " + r + " " + r.getAndSet("a") + " " + r.updateAndGet(append) + " "
                + r.compareAndSet("a!", "b") + " " + r.compareAndSet(new String("b"), "c") + " " + r.get());
        System.out.println("arrays " + new AtomicIntegerArray(0) + " " + new AtomicLongArray(new long[] {1, -2})
                + " " + new AtomicReferenceArray<String>(2) + " " + new AtomicIntegerArray(new int[] {4}).length());
        AtomicStampedReference<String> s = new AtomicStampedReference<String>("x", 1);
        AtomicMarkableReference<String> m = new AtomicMarkableReference<String>("x", false);
        System.out.println("pairs " + s.attemptStamp("x", 7) + " " + s.getStamp() + " " + s.compareAndSet("y", "z", 7, 8)
                + " " + m.attemptMark("x", true) + " " + m.isMarked() + " " + m.compareAndSet("x", "y", false, true));
        LongAdder adder = new LongAdder();
        adder.add(10);
        adder.decrement();
        System.out.println("adders " + adder + " " + adder.sumThenReset() + " " + adder.sum() + " "
                + new DoubleAdder().sum());
        LongAccumulator max = new LongAccumulator(MAX, 3);
        max.accumulate(1);
        System.out.println("accumulators " + max + " " + max.getThenReset() + " " + max.get());
    }

    static void errors() {
        System.out.println(outcome(new Outcome() {
            public Object run() {
                return new AtomicIntegerArray(2).get(2);
            }
        }));
        System.out.println(outcome(new Outcome() {
            public Object run() {
                return new AtomicReferenceArray<String>(1).get(-1);
            }
        }));
        System.out.println(outcome(new Outcome() {
            public Object run() {
                return AtomicIntegerFieldUpdater.newUpdater(Main.class, "plainField");
            }
        }));
        System.out.println(outcome(new Outcome() {
            public Object run() {
                return AtomicIntegerFieldUpdater.newUpdater(Main.class, "longField");
            }
        }));
        System.out.println(outcome(new Outcome() {
            public Object run() {
                return AtomicLongFieldUpdater.newUpdater(Main.class, "intField");
            }
        }));
        System.out.println(outcome(new Outcome() {
            public Object run() {
                return AtomicReferenceFieldUpdater.newUpdater(Main.class, String.class, "refField");
            }
        }));
        System.out.println(outcome(new Outcome() {
            public Object run() {
                return AtomicIntegerFieldUpdater.newUpdater(Main.class, "missing") != null;
            }
        }).startsWith("java.lang.RuntimeException"));
    }
}
