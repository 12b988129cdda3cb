package java.util;

import java.util.concurrent.atomic.AtomicLong;
import java.util.stream.DoubleStream;
import java.util.stream.IntStream;
import java.util.stream.LongStream;

/**
 * The SplitMix generator: a 64-bit seed advanced by an odd gamma, each value a mix of the seed. A
 * split generator takes its seed and gamma from this one's next values, so a seed fixes the whole
 * tree of generators.
 */
public final class SplittableRandom {
    private static final long GOLDEN_GAMMA = 0x9e3779b97f4a7c15L;
    private static final double DOUBLE_UNIT = 0x1.0p-53;

    /** Seeds of generators made without one: spaced by two gammas, started from the clock. */
    private static final AtomicLong DEFAULT_SEEDS =
            new AtomicLong(mix64(System.currentTimeMillis()) ^ mix64(System.nanoTime()));

    private long seed;
    private final long gamma;
    private final RandomSource source = RandomSource.of(this);

    private SplittableRandom(long seed, long gamma) {
        this.seed = seed;
        this.gamma = gamma;
    }

    public SplittableRandom(long seed) {
        this(seed, GOLDEN_GAMMA);
    }

    public SplittableRandom() {
        long s = DEFAULT_SEEDS.getAndAdd(2 * GOLDEN_GAMMA);
        this.seed = mix64(s);
        this.gamma = mixGamma(s + GOLDEN_GAMMA);
    }

    private static long mix64(long z) {
        z = (z ^ (z >>> 30)) * 0xbf58476d1ce4e5b9L;
        z = (z ^ (z >>> 27)) * 0x94d049bb133111ebL;
        return z ^ (z >>> 31);
    }

    private static int mix32(long z) {
        z = (z ^ (z >>> 33)) * 0x62a9d9ed799705f5L;
        return (int) (((z ^ (z >>> 28)) * 0xcb24d0a5c88c35b3L) >>> 32);
    }

    /** An odd gamma with enough bit transitions to mix well. */
    private static long mixGamma(long z) {
        z = (z ^ (z >>> 33)) * 0xff51afd7ed558ccdL;
        z = (z ^ (z >>> 33)) * 0xc4ceb9fe1a85ec53L;
        z = (z ^ (z >>> 33)) | 1L;
        return Long.bitCount(z ^ (z >>> 1)) < 24 ? z ^ 0xaaaaaaaaaaaaaaaaL : z;
    }

    private long nextSeed() {
        return seed += gamma;
    }

    public SplittableRandom split() {
        return new SplittableRandom(nextLong(), mixGamma(nextSeed()));
    }

    public int nextInt() {
        return mix32(nextSeed());
    }

    public long nextLong() {
        return mix64(nextSeed());
    }

    public double nextDouble() {
        return (nextLong() >>> 11) * DOUBLE_UNIT;
    }

    public boolean nextBoolean() {
        return nextInt() < 0;
    }

    public int nextInt(int bound) {
        if (bound <= 0) {
            throw new IllegalArgumentException("bound must be positive");
        }
        return internalNextInt(0, bound);
    }

    public int nextInt(int origin, int bound) {
        if (origin >= bound) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        return internalNextInt(origin, bound);
    }

    public long nextLong(long bound) {
        if (bound <= 0) {
            throw new IllegalArgumentException("bound must be positive");
        }
        return source.internalNextLong(0, bound);
    }

    public long nextLong(long origin, long bound) {
        if (origin >= bound) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        return source.internalNextLong(origin, bound);
    }

    public double nextDouble(double bound) {
        if (!(bound > 0.0)) {
            throw new IllegalArgumentException("bound must be positive");
        }
        return source.internalNextDouble(0.0, bound);
    }

    public double nextDouble(double origin, double bound) {
        if (!(origin < bound)) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        return source.internalNextDouble(origin, bound);
    }

    // A range of width n is drawn by rejection: a value u of 31 bits is kept when u - u % n leaves
    // room for a whole n below the top; a width that overflows draws until a value lands in it.

    int internalNextInt(int origin, int bound) {
        int r = nextInt();
        if (origin < bound) {
            int n = bound - origin;
            int m = n - 1;
            if ((n & m) == 0) {
                return (r & m) + origin;
            }
            if (n > 0) {
                for (int u = r >>> 1; u + m - (r = u % n) < 0; u = nextInt() >>> 1) {
                    continue;
                }
                return r + origin;
            }
            while (r < origin || r >= bound) {
                r = nextInt();
            }
        }
        return r;
    }

    public IntStream ints(long streamSize) {
        return RandomInts.unbounded(source, streamSize);
    }

    public IntStream ints() {
        return RandomInts.unbounded(source, Long.MAX_VALUE);
    }

    public IntStream ints(long streamSize, int randomNumberOrigin, int randomNumberBound) {
        return RandomInts.bounded(source, streamSize, randomNumberOrigin, randomNumberBound);
    }

    public IntStream ints(int randomNumberOrigin, int randomNumberBound) {
        return RandomInts.bounded(source, Long.MAX_VALUE, randomNumberOrigin, randomNumberBound);
    }

    public LongStream longs(long streamSize) {
        return RandomLongs.unbounded(source, streamSize);
    }

    public LongStream longs() {
        return RandomLongs.unbounded(source, Long.MAX_VALUE);
    }

    public LongStream longs(long streamSize, long randomNumberOrigin, long randomNumberBound) {
        return RandomLongs.bounded(source, streamSize, randomNumberOrigin, randomNumberBound);
    }

    public LongStream longs(long randomNumberOrigin, long randomNumberBound) {
        return RandomLongs.bounded(source, Long.MAX_VALUE, randomNumberOrigin, randomNumberBound);
    }

    public DoubleStream doubles(long streamSize) {
        return RandomDoubles.unbounded(source, streamSize);
    }

    public DoubleStream doubles() {
        return RandomDoubles.unbounded(source, Long.MAX_VALUE);
    }

    public DoubleStream doubles(long streamSize, double randomNumberOrigin, double randomNumberBound) {
        return RandomDoubles.bounded(source, streamSize, randomNumberOrigin, randomNumberBound);
    }

    public DoubleStream doubles(double randomNumberOrigin, double randomNumberBound) {
        return RandomDoubles.bounded(source, Long.MAX_VALUE, randomNumberOrigin, randomNumberBound);
    }
}
