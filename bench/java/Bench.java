/**
 * Small kernels for comparing interpreters: `Bench KERNEL [SCALE]` runs one kernel SCALE times its
 * base size and prints "KERNEL checksum C time_ns T" (T measured around the kernel alone, so start-up
 * is not counted). The checksum lets the caller see that both VMs computed the same thing.
 */
public class Bench {
    interface Shape {
        int area();
    }

    static final class Square implements Shape {
        final int side;

        Square(int side) {
            this.side = side;
        }

        public int area() {
            return side * side;
        }
    }

    static final class Rect implements Shape {
        final int w;
        final int h;

        Rect(int w, int h) {
            this.w = w;
            this.h = h;
        }

        public int area() {
            return w * h;
        }
    }

    static class Base {
        int step(int x) {
            return x + 1;
        }
    }

    static final class Derived extends Base {
        int step(int x) {
            return x + 2;
        }
    }

    static final class Point {
        int x;
        int y;
        long sum;

        Point(int x, int y) {
            this.x = x;
            this.y = y;
        }
    }

    static final class Node {
        final int value;
        final Node next;

        Node(int value, Node next) {
            this.value = value;
            this.next = next;
        }
    }

    static long intArith(int n) {
        int a = 1;
        int b = 7;
        for (int i = 0; i < n; i++) {
            a = a * 31 + (i ^ b);
            b += (a >>> 7) - (i & 15);
            if ((a & 1) == 0) {
                b ^= a;
            }
        }
        return a + (long) b;
    }

    static long longArith(int n) {
        long a = 1;
        long b = 3;
        for (int i = 0; i < n; i++) {
            a = a * 6364136223846793005L + 1442695040888963407L;
            b += (a >>> 33) % 1000;
        }
        return a ^ b;
    }

    static long doubleArith(int n) {
        double x = 0.5;
        double acc = 0;
        for (int i = 1; i <= n; i++) {
            x = x * 3.9 * (1 - x);
            acc += x / i;
        }
        return (long) (acc * 1e9);
    }

    static int add(int a, int b) {
        return a + b;
    }

    static long calls(int n) {
        Base base = new Derived();
        Shape[] shapes = { new Square(3), new Rect(2, 5) };
        long sum = 0;
        for (int i = 0; i < n; i++) {
            sum = add((int) sum & 0xffff, i);
            sum += base.step(i);
            sum += shapes[i & 1].area();
        }
        return sum;
    }

    static long fields(int n) {
        Point p = new Point(1, 2);
        for (int i = 0; i < n; i++) {
            p.x += p.y;
            p.y = p.x - i;
            p.sum += p.x ^ p.y;
        }
        return p.sum;
    }

    static long arrays(int n) {
        int size = 100000;
        boolean[] composite = new boolean[size];
        int[] values = new int[size];
        long sum = 0;
        for (int round = 0; round < n / size; round++) {
            for (int i = 0; i < size; i++) {
                composite[i] = false;
                values[i] = i * round;
            }
            for (int i = 2; i * i < size; i++) {
                if (!composite[i]) {
                    for (int j = i * i; j < size; j += i) {
                        composite[j] = true;
                    }
                }
            }
            for (int i = 2; i < size; i++) {
                if (!composite[i]) {
                    sum += values[i] & 0xff;
                }
            }
        }
        return sum;
    }

    static long alloc(int n) {
        Node list = null;
        long sum = 0;
        for (int i = 0; i < n; i++) {
            list = new Node(i, (i & 1023) == 0 ? null : list);
            sum += list.value;
            int[] small = new int[4];
            small[i & 3] = i;
            sum += small[0];
        }
        return sum;
    }

    static long strings(int n) {
        long sum = 0;
        for (int i = 0; i < n / 10; i++) {
            StringBuilder sb = new StringBuilder();
            for (int k = 0; k < 10; k++) {
                sb.append(i + k).append(',');
            }
            String s = sb.toString();
            sum += s.length() + s.hashCode();
        }
        return sum;
    }

    static long collections(int n) {
        java.util.HashMap<Integer, Integer> map = new java.util.HashMap<Integer, Integer>();
        java.util.ArrayList<Integer> list = new java.util.ArrayList<Integer>();
        long sum = 0;
        for (int i = 0; i < n; i++) {
            int key = (i * 7919) & 4095;
            Integer old = map.get(key);
            map.put(key, old == null ? i : old + i);
            if ((i & 7) == 0) {
                list.add(i);
            }
        }
        for (int v : map.values()) {
            sum += v;
        }
        return sum + list.size();
    }

    interface IntOp {
        int apply(int a, int b);
    }

    static final IntOp ANON_ADD = new IntOp() {
        public int apply(int a, int b) {
            return a + b;
        }
    };

    // A non-capturing lambda evaluated and called in the loop: its call site links once and then
    // yields one cached instance, so the loop allocates nothing.
    static long lambdaCalls(int n) {
        long sum = 0;
        for (int i = 0; i < n; i++) {
            IntOp op = (a, b) -> a + b;
            sum += op.apply(i, 3);
        }
        return sum;
    }

    // The same loop through an anonymous class: the baseline of lambdaCalls.
    static long anonCalls(int n) {
        long sum = 0;
        for (int i = 0; i < n; i++) {
            IntOp op = ANON_ADD;
            sum += op.apply(i, 3);
        }
        return sum;
    }

    static final String[] KERNELS = { "intArith", "longArith", "doubleArith", "calls", "fields", "arrays", "alloc", "strings", "collections", "lambdaCalls", "anonCalls" };
    static final int[] BASE = { 20000000, 10000000, 5000000, 5000000, 10000000, 10000000, 3000000, 1000000, 500000, 5000000, 5000000 };

    static long run(String kernel, int n) {
        switch (kernel) {
            case "intArith": return intArith(n);
            case "longArith": return longArith(n);
            case "doubleArith": return doubleArith(n);
            case "calls": return calls(n);
            case "fields": return fields(n);
            case "arrays": return arrays(n);
            case "alloc": return alloc(n);
            case "strings": return strings(n);
            case "collections": return collections(n);
            case "lambdaCalls": return lambdaCalls(n);
            case "anonCalls": return anonCalls(n);
            default: throw new IllegalArgumentException("unknown kernel " + kernel);
        }
    }

    public static void main(String[] args) {
        if (args.length == 0) {
            for (String k : KERNELS) {
                System.out.println(k);
            }
            return;
        }
        double scale = args.length > 1 ? Double.parseDouble(args[1]) : 1.0;
        int base = 0;
        for (int i = 0; i < KERNELS.length; i++) {
            if (KERNELS[i].equals(args[0])) {
                base = BASE[i];
            }
        }
        int n = (int) Math.max(1, base * scale);
        long start = System.nanoTime();
        long checksum = run(args[0], n);
        long elapsed = System.nanoTime() - start;
        System.out.println(args[0] + " checksum " + checksum + " time_ns " + elapsed);
    }
}
