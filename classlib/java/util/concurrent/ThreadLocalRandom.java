package java.util.concurrent;

import java.util.Random;
import sun.misc.Unsafe;

/**
 * A random number generator of the current thread, kept in that thread's Thread object: no
 * sharing, no contention. The state is a 64-bit counter advanced by a fixed odd step per number and
 * scrambled by a 64-bit finalising mix; each thread starts from its own seed. Not for security.
 */
public class ThreadLocalRandom extends Random {
    private static final long serialVersionUID = -5851777807851030925L;

    private static final long STEP = 0x9e3779b97f4a7c15L;
    private static final int PROBE_STEP = 0x9e3779b9;
    private static final double DOUBLE_UNIT = 0x1.0p-53;
    private static final float FLOAT_UNIT = 0x1.0p-24f;

    private static final Unsafe U = Unsafe.getUnsafe();
    private static final long SEED;
    private static final long PROBE;
    private static final long SECONDARY;

    static {
        try {
            SEED = U.objectFieldOffset(Thread.class.getDeclaredField("threadLocalRandomSeed"));
            PROBE = U.objectFieldOffset(Thread.class.getDeclaredField("threadLocalRandomProbe"));
            SECONDARY = U.objectFieldOffset(Thread.class.getDeclaredField("threadLocalRandomSecondarySeed"));
        } catch (NoSuchFieldException e) {
            throw new Error(e);
        }
    }

    private static long seeder = mix64(System.currentTimeMillis()) ^ mix64(System.nanoTime());
    private static int probeGenerator;

    private static final ThreadLocalRandom instance = new ThreadLocalRandom();

    private final boolean initialized;

    private ThreadLocalRandom() {
        initialized = true;
    }

    private static long mix64(long z) {
        z = (z ^ (z >>> 33)) * 0xff51afd7ed558ccdL;
        z = (z ^ (z >>> 33)) * 0xc4ceb9fe1a85ec53L;
        return z ^ (z >>> 33);
    }

    private static int mix32(long z) {
        return (int) (mix64(z) >>> 32);
    }

    /** Gives the current thread its seed and a non-zero probe. */
    static final void localInit() {
        int probe;
        long seed;
        synchronized (ThreadLocalRandom.class) {
            probeGenerator += PROBE_STEP;
            probe = probeGenerator == 0 ? 1 : probeGenerator;
            seeder += 2 * STEP;
            seed = mix64(seeder);
        }
        Thread t = Thread.currentThread();
        U.putLong(t, SEED, seed);
        U.putInt(t, PROBE, probe);
    }

    public static ThreadLocalRandom current() {
        if (U.getInt(Thread.currentThread(), PROBE) == 0) {
            localInit();
        }
        return instance;
    }

    /** Refused once the generator exists: its state is per thread. */
    public void setSeed(long seed) {
        if (initialized) {
            throw new UnsupportedOperationException();
        }
    }

    private static long nextSeed() {
        Thread t = Thread.currentThread();
        long s = U.getLong(t, SEED) + STEP;
        U.putLong(t, SEED, s);
        return s;
    }

    protected int next(int bits) {
        return (int) (mix64(nextSeed()) >>> (64 - bits));
    }

    public int nextInt() {
        return mix32(nextSeed());
    }

    public int nextInt(int bound) {
        if (bound <= 0) {
            throw new IllegalArgumentException("bound must be positive");
        }
        return boundedInt(0, bound);
    }

    public int nextInt(int origin, int bound) {
        if (origin >= bound) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        return boundedInt(origin, bound);
    }

    /** A uniform value of [origin, bound) by rejection of the values that would bias it. */
    private int boundedInt(int origin, int bound) {
        int range = bound - origin;
        if (range > 0) {
            int limit = Integer.MAX_VALUE - (Integer.MAX_VALUE % range + 1) % range;
            for (;;) {
                int r = nextInt() >>> 1;
                if (r <= limit) {
                    return origin + r % range;
                }
            }
        }
        for (;;) {   // the range overflows int: draw until inside
            int r = nextInt();
            if (r >= origin && r < bound) {
                return r;
            }
        }
    }

    public long nextLong() {
        return mix64(nextSeed());
    }

    public long nextLong(long bound) {
        if (bound <= 0) {
            throw new IllegalArgumentException("bound must be positive");
        }
        return boundedLong(0L, bound);
    }

    public long nextLong(long origin, long bound) {
        if (origin >= bound) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        return boundedLong(origin, bound);
    }

    private long boundedLong(long origin, long bound) {
        long range = bound - origin;
        if (range > 0) {
            long limit = Long.MAX_VALUE - (Long.MAX_VALUE % range + 1) % range;
            for (;;) {
                long r = nextLong() >>> 1;
                if (r <= limit) {
                    return origin + r % range;
                }
            }
        }
        for (;;) {
            long r = nextLong();
            if (r >= origin && r < bound) {
                return r;
            }
        }
    }

    public double nextDouble() {
        return (nextLong() >>> 11) * DOUBLE_UNIT;
    }

    public double nextDouble(double bound) {
        if (!(bound > 0.0)) {
            throw new IllegalArgumentException("bound must be positive");
        }
        double r = nextDouble() * bound;
        return r < bound ? r : below(bound);
    }

    public double nextDouble(double origin, double bound) {
        if (!(origin < bound)) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        double r = nextDouble() * (bound - origin) + origin;
        return r < bound ? r : below(bound);
    }

    /** The largest double less than x (x finite). */
    private static double below(double x) {
        if (x == 0.0) {
            return -Double.MIN_VALUE;
        }
        long bits = Double.doubleToRawLongBits(x);
        return Double.longBitsToDouble(x > 0.0 ? bits - 1 : bits + 1);
    }

    public boolean nextBoolean() {
        return mix32(nextSeed()) < 0;
    }

    public float nextFloat() {
        return (mix32(nextSeed()) >>> 8) * FLOAT_UNIT;
    }

    /** A standard normal value (polar method); no value is kept between calls. */
    public double nextGaussian() {
        for (;;) {
            double v1 = 2 * nextDouble() - 1;
            double v2 = 2 * nextDouble() - 1;
            double s = v1 * v1 + v2 * v2;
            if (s < 1 && s != 0) {
                return v1 * Math.sqrt(-2 * Math.log(s) / s);
            }
        }
    }

    // ---- for the contention-spreading classes of the library ----

    /** The current thread's probe (0 until it has one). */
    static final int getProbe() {
        return U.getInt(Thread.currentThread(), PROBE);
    }

    /** Moves the current thread's probe on (a xorshift step) and answers it. */
    static final int advanceProbe(int probe) {
        probe ^= probe << 13;
        probe ^= probe >>> 17;
        probe ^= probe << 5;
        U.putInt(Thread.currentThread(), PROBE, probe);
        return probe;
    }

    /** A second random stream of the thread, independent of the main one. */
    static final int nextSecondarySeed() {
        Thread t = Thread.currentThread();
        int r = U.getInt(t, SECONDARY);
        if (r != 0) {
            r ^= r << 13;
            r ^= r >>> 17;
            r ^= r << 5;
        } else {
            localInit();
            r = (int) mix64(U.getLong(t, SEED));
            if (r == 0) {
                r = 1;
            }
        }
        U.putInt(t, SECONDARY, r);
        return r;
    }
}
