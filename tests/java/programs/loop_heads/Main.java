// Loops whose head compares an int local with another int local or a constant, in every condition
// and operand form javac emits, run with bounds that make them exit at once, run a few times, or
// meet at the limits of int: the counts and the final values must be the JDK's. Every loop runs
// several times, so its later runs start on a head that earlier runs have already seen.
public class Main {
    // Locals in slots 0-3 (short loads) against a local.
    static long lessLocal(int from, int to) {
        long count = 0;
        for (int i = from; i < to; i++) count += 1 + (i & 3);
        return count;
    }
    static long lessEqualLocal(int from, int to) {
        long count = 0;
        int i = from;
        while (i <= to) {
            count++;
            if (i == Integer.MAX_VALUE) break;
            i++;
        }
        return count * 31 + i;
    }
    static long greaterLocal(int from, int to) {
        long count = 0;
        int i = from;
        while (i > to) { count += i & 7; i -= 3; }
        return count * 31 + i;
    }
    static long greaterEqualLocal(int from, int to) {
        long count = 0;
        int i = from;
        while (i >= to) {
            count++;
            if (i == Integer.MIN_VALUE) break;
            i--;
        }
        return count * 31 + i;
    }
    static long notEqualLocal(int from, int to) {
        long count = 0;
        int i = from;
        while (i != to) { count++; i += from < to ? 1 : -1; }
        return count * 31 + i;
    }
    static long equalLocal(int from, int to) {
        long count = 0;
        int i = from;
        while (i == to) { count++; to += count < 4 ? 0 : 1; }
        return count * 31 + to;
    }

    // Locals past slot 3 (loads with an index operand) on both sides.
    static long wideSlots(int a, int b, int c, int d) {
        int from = a + b;
        int to = c + d;
        long count = 0;
        for (int i = from; i < to; i += 2) {
            for (int j = i; j <= to; j += 5) count += j - i;
        }
        return count;
    }

    // A local against constants: iconst, bipush and sipush, negative ones too.
    static long constants(int from) {
        long sum = 0;
        for (int i = from; i < 5; i++) sum += 1;
        for (int i = from; i > -1; i--) sum += 10;
        for (int i = from; i < 100; i++) sum += 100;
        for (int i = from; i >= -100; i--) sum += 1000;
        for (int i = from; i <= 1000; i += 7) sum += 10000;
        for (int i = from; i != -300; i -= 1) { sum += 100000; if (i < -1000) break; }
        return sum;
    }

    // A head that starts like one (two local loads) but does not compare them.
    static long notAHead(int from, int to) {
        long count = 0;
        int i = from;
        int step = 1;
        while (i + step < to) { count++; i += step; step++; }
        return count * 31 + i;
    }

    interface Loop { long run(int from, int to); }

    static final int[][] BOUNDS = {
        {0, 10}, {0, 0}, {5, 3}, {-7, -2}, {-2, -7}, {3, 3}, {Integer.MAX_VALUE - 3, Integer.MAX_VALUE},
        {Integer.MIN_VALUE, Integer.MIN_VALUE + 4}, {Integer.MIN_VALUE + 4, Integer.MIN_VALUE}, {0, 10},
    };

    static void table(String name, Loop loop) {
        StringBuilder line = new StringBuilder(name);
        for (int[] b : BOUNDS) line.append(' ').append(loop.run(b[0], b[1]));
        System.out.println(line);
    }

    public static void main(String[] args) {
        table("lessLocal", new Loop() { public long run(int f, int t) { return lessLocal(f, t); } });
        table("lessEqualLocal", new Loop() { public long run(int f, int t) { return lessEqualLocal(f, t); } });
        table("greaterLocal", new Loop() {
            public long run(int f, int t) { return t < -1000000 || (long) f - t > 1000 ? -1 : greaterLocal(f, t); }
        });
        table("greaterEqualLocal", new Loop() {
            public long run(int f, int t) { return (long) f - t > 1000 ? -1 : greaterEqualLocal(f, t); }
        });
        table("notEqualLocal", new Loop() {
            public long run(int f, int t) { return Math.abs((long) f - t) > 1000 ? -1 : notEqualLocal(f, t); }
        });
        table("equalLocal", new Loop() { public long run(int f, int t) { return equalLocal(f, t); } });
        table("wideSlots", new Loop() {
            public long run(int f, int t) { return Math.abs((long) f) + Math.abs((long) t) > 1000 ? -1 : wideSlots(f, 0, t, 0); }
        });
        table("constants", new Loop() {
            public long run(int f, int t) { return Math.abs((long) f) > 1000 ? -1 : constants(f); }
        });
        table("notAHead", new Loop() { public long run(int f, int t) { return notAHead(f, t); } });
    }
}
