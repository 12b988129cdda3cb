package java.util;

/**
 * What the random streams draw their values from: a generator's values in [origin, bound) (an
 * origin not below the bound asks for an unbounded value), and the source of a split-off part of a
 * stream (the same Random; a split SplittableRandom).
 */
abstract class RandomSource {
    abstract int internalNextInt(int origin, int bound);

    abstract long nextLong();

    abstract double nextDouble();

    abstract RandomSource split();

    /** nextLong() when unbounded, else a value in [origin, bound) as Java 8 documents for longs. */
    final long internalNextLong(long origin, long bound) {
        long r = nextLong();
        if (origin < bound) {
            long n = bound - origin;
            long m = n - 1;
            if ((n & m) == 0L) {
                r = (r & m) + origin;
            } else if (n > 0L) {
                for (long u = r >>> 1; u + m - (r = u % n) < 0L; u = nextLong() >>> 1) {
                    continue;
                }
                r += origin;
            } else {
                while (r < origin || r >= bound) {
                    r = nextLong();
                }
            }
        }
        return r;
    }

    /** nextDouble() when unbounded, else a value in [origin, bound) as Java 8 documents for doubles. */
    final double internalNextDouble(double origin, double bound) {
        double r = nextDouble();
        if (origin < bound) {
            r = r * (bound - origin) + origin;
            if (r >= bound) {
                r = Double.longBitsToDouble(Double.doubleToLongBits(bound) - 1);
            }
        }
        return r;
    }

    static RandomSource of(final Random rng) {
        return new RandomSource() {
            int internalNextInt(int origin, int bound) {
                return rng.internalNextInt(origin, bound);
            }

            long nextLong() {
                return rng.nextLong();
            }

            double nextDouble() {
                return rng.nextDouble();
            }

            RandomSource split() {
                return this;
            }
        };
    }

    static RandomSource of(final SplittableRandom rng) {
        return new RandomSource() {
            int internalNextInt(int origin, int bound) {
                return rng.internalNextInt(origin, bound);
            }

            long nextLong() {
                return rng.nextLong();
            }

            double nextDouble() {
                return rng.nextDouble();
            }

            RandomSource split() {
                return of(rng.split());
            }
        };
    }
}
