package java.util;

/**
 * What the random streams draw their values from: a generator's values in [origin, bound) (an
 * origin not below the bound asks for an unbounded value), and the source of a split-off part of a
 * stream (the same Random; a split SplittableRandom).
 */
abstract class RandomSource {
    abstract int internalNextInt(int origin, int bound);

    abstract long internalNextLong(long origin, long bound);

    abstract double internalNextDouble(double origin, double bound);

    abstract RandomSource split();

    static RandomSource of(final Random rng) {
        return new RandomSource() {
            int internalNextInt(int origin, int bound) {
                return rng.internalNextInt(origin, bound);
            }

            long internalNextLong(long origin, long bound) {
                return rng.internalNextLong(origin, bound);
            }

            double internalNextDouble(double origin, double bound) {
                return rng.internalNextDouble(origin, bound);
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

            long internalNextLong(long origin, long bound) {
                return rng.internalNextLong(origin, bound);
            }

            double internalNextDouble(double origin, double bound) {
                return rng.internalNextDouble(origin, bound);
            }

            RandomSource split() {
                return of(rng.split());
            }
        };
    }
}
