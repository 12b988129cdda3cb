// Field reads whose receiver is loaded from local 1, 2 or 3 just before (aload_1-3, getfield): every
// field type, fields near and far from the object head, a local that turns null after the sites
// have run many times, a getfield that a branch reaches with the receiver from elsewhere, and a
// getfield after `aload 43`, whose operand byte looks like aload_1. Each site runs many times, so
// its later runs start on an instruction the earlier ones have already seen; the sums must be the
// JDK's.
public class Main {
    static class Fields {
        boolean z; byte b; char c; short s; int i; float f; long j; double d; Fields next; String name;
        int w0, w1, w2, w3, w4, w5, w6, w7, w8, w9, w10, w11, w12, w13, w14, w15, w16, w17, w18, w19;
        long far;
        Fields(int k) {
            z = (k & 1) != 0; b = (byte) (k * 37); c = (char) (k * 1009); s = (short) (k * -501); i = k * 7919;
            f = k * 0.25f; j = k * 1000000007L; d = k / 3.0; name = "n" + k; w19 = k + 19; far = -k;
        }
    }
    static class Derived extends Fields {
        int extra;
        Derived(int k) { super(k); extra = k * 3; }
    }

    // Every field type read from the objects in locals 1, 2 and 3 of a static method.
    static long allTypes(int rounds, Fields one, Fields two, Fields three) {
        long sum = 0;
        for (int r = 0; r < rounds; r++) {
            sum += (one.z ? 1 : 0) + one.b + one.c + one.s + one.i + (long) one.f + one.j + (long) (one.d * 8);
            sum += (two.z ? 3 : 0) + two.b + two.c + two.s + two.i + (long) two.f + two.j + (long) (two.d * 8);
            sum += (three.z ? 5 : 0) + three.b + three.c + three.s + three.i + (long) three.f + three.j;
            sum += one.name.length() + two.next.i + three.w19 + three.far + one.w7 + two.w12;
            sum = sum * 31 + r;
        }
        return sum;
    }

    // Instance method: its parameters are in locals 1 and 2.
    long pair(Fields a, Derived b) { return a.i + b.extra + b.i + a.far; }

    // The local in slot 2 becomes null after the read has run many times.
    static String nullLater(Fields[] objects, int rounds) {
        Fields cur;
        int r = 0;
        long sum = 0;
        try {
            for (r = 0; r < rounds; r++) {
                cur = objects[r];
                sum += cur.i;
            }
            return "no exception, sum " + sum;
        } catch (NullPointerException e) {
            return "NullPointerException at round " + r + ", sum " + sum;
        }
    }

    // The getfield's receiver comes from local 1 or, through a branch to the getfield itself, from
    // local 2.
    static long eitherLocal(int rounds, Fields a, Fields b) {
        long sum = 0;
        for (int r = 0; r < rounds; r++) {
            sum += ((r % 3 == 0) ? a : b).i;
            sum += ((r & 1) == 0 ? b : a).j;
        }
        return sum;
    }

    // Local 43 (aload with operand 0x2b) before the getfield: its operand byte is not a load.
    static long manyLocals(int rounds, Fields p) {
        Fields l2 = p, l3 = p, l4 = p, l5 = p, l6 = p, l7 = p, l8 = p, l9 = p, l10 = p, l11 = p, l12 = p;
        Fields l13 = p, l14 = p, l15 = p, l16 = p, l17 = p, l18 = p, l19 = p, l20 = p, l21 = p, l22 = p;
        Fields l23 = p, l24 = p, l25 = p, l26 = p, l27 = p, l28 = p, l29 = p, l30 = p, l31 = p, l32 = p;
        Fields l33 = p, l34 = p, l35 = p, l36 = p, l37 = p, l38 = p, l39 = p, l40 = p, l41 = p, l42 = p;
        Fields l43 = p.next, l44 = p, l45 = p;
        long sum = 0;
        for (int r = 0; r < rounds; r++) {
            sum += l43.i + l44.j + l45.s;
            sum += l2.b + l42.c;
        }
        return sum + (l3 == l41 ? 1 : 0);
    }

    public static void main(String[] args) {
        Fields[] objects = new Fields[200];
        for (int k = 0; k < objects.length; k++) {
            objects[k] = (k % 5 == 4) ? new Derived(k - 100) : new Fields(k - 100);
        }
        for (int k = 0; k < objects.length; k++) objects[k].next = objects[(k * 7 + 3) % objects.length];
        int[][] picks = {{0, 1, 2}, {4, 9, 14}, {199, 100, 3}, {50, 50, 50}};
        for (int[] p : picks) {
            System.out.println("allTypes " + p[0] + "," + p[1] + "," + p[2] + ": " +
                               allTypes(1000, objects[p[0]], objects[p[1]], objects[p[2]]));
        }
        Main m = new Main();
        long pairs = 0;
        for (int k = 0; k < 5000; k++) pairs = pairs * 17 + m.pair(objects[k % 200], (Derived) objects[(k % 40) * 5 + 4]);
        System.out.println("pair " + pairs);
        Fields[] withNull = objects.clone();
        withNull[150] = null;
        System.out.println("nullLater " + nullLater(withNull, 200));
        System.out.println("nullLater again " + nullLater(withNull, 200));
        System.out.println("nullLater first " + nullLater(new Fields[200], 200));
        System.out.println("eitherLocal " + eitherLocal(3000, objects[7], objects[8]));
        System.out.println("eitherLocal swapped " + eitherLocal(3001, objects[8], objects[199]));
        System.out.println("manyLocals " + manyLocals(1000, objects[11]));
    }
}
