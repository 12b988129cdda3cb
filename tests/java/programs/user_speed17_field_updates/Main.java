// Compound assignments to fields (`o.f op= v`, `o.f++`), whose code reads the field through a dup
// of the object: run often enough that each read is taken in its rewritten form, for every field
// type, on `this`, on objects from locals, array elements and calls, with a null object after the
// rewriting, and a getfield whose byte before it is a local load's operand equal to dup's opcode.
public class Main {
    static final class Box {
        boolean z;
        byte b;
        char c;
        short s;
        int i;
        long l;
        float f;
        double d;
        String text = "";
        Box next;

        void bumpSelf(int k) {
            this.i += k;
            this.l -= k * 3L;
            this.d *= 1.5;
            this.s ^= (short) k;
            this.b++;
            this.c += 7;
            this.z ^= (k & 1) == 0;
            this.f /= 2;
        }
    }

    static Box shared = new Box();

    static Box pick(Box[] boxes, int k) {
        return boxes[k % boxes.length];
    }

    static void bumpAll(Box x, int k) {
        x.i += k;
        x.l += (long) k << 33;
        x.f += 0.25f * k;
        x.d -= k / 3.0;
        x.b += (byte) k;
        x.c -= 3;
        x.s *= -3;
        x.z |= k == 7;
        x.z &= k != 11;
        x.text += (char) ('a' + k % 26);
    }

    static void add(Box x, int k) {
        x.i += k;
    }

    static String show(Box x) {
        return x.z + " " + x.b + " " + (int) x.c + " " + x.s + " " + x.i + " " + x.l + " " + x.f + " " + x.d + " "
                + x.text.length() + ":" + (x.text.length() > 12 ? x.text.substring(0, 12) : x.text);
    }

    // Local 89 is loaded with `aload 89` (0x19 0x59) and its field read right after: the operand
    // byte 0x59 is dup's opcode and must stay an operand.
    static long manyLocals(Box p) {
        long a0 = 1, a1 = 2, a2 = 3, a3 = 4, a4 = 5, a5 = 6, a6 = 7, a7 = 8, a8 = 9, a9 = 10;
        long b0 = 11, b1 = 12, b2 = 13, b3 = 14, b4 = 15, b5 = 16, b6 = 17, b7 = 18, b8 = 19, b9 = 20;
        long c0 = 21, c1 = 22, c2 = 23, c3 = 24, c4 = 25, c5 = 26, c6 = 27, c7 = 28, c8 = 29, c9 = 30;
        long d0 = 31, d1 = 32, d2 = 33, d3 = 34, d4 = 35, d5 = 36, d6 = 37, d7 = 38, d8 = 39, d9 = 40;
        long e0 = 41, e1 = 42, e2 = 43;
        Box q = p.next;   // slot 87
        Box r = q;        // slot 88
        Box t = r.next;   // slot 89
        long sum = 0;
        for (int k = 0; k < 30; k++) {
            sum += t.i;
            sum += t.l;
            t.i += k;
        }
        return sum + a0 + a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + b0 + b1 + b2 + b3 + b4 + b5 + b6 + b7 + b8 + b9
                + c0 + c1 + c2 + c3 + c4 + c5 + c6 + c7 + c8 + c9 + d0 + d1 + d2 + d3 + d4 + d5 + d6 + d7 + d8 + d9
                + e0 + e1 + e2 + q.i + r.i;
    }

    public static void main(String[] args) {
        Box one = new Box();
        Box[] boxes = {new Box(), new Box(), new Box()};
        int[] counts = new int[3];
        for (int k = 0; k < 200; k++) {
            bumpAll(one, k);
            bumpAll(pick(boxes, k), k);
            one.bumpSelf(k);
            boxes[k % 3].i += k * k;
            counts[k % 3]++;
            shared.l += one.i;
            int before = one.i++;
            if (before + 1 != one.i) System.out.println("postfix increment lost at " + k);
        }
        System.out.println("one: " + show(one));
        for (int j = 0; j < boxes.length; j++) System.out.println("box " + j + " (" + counts[j] + "): " + show(boxes[j]));
        System.out.println("shared: " + shared.l);

        // The same updates, now on a null object: the NullPointerException comes from the read.
        Box nothing = null;
        for (int k = 0; k < 5; k++) {
            Box target = k < 3 ? one : nothing;
            try {
                add(target, k);
                bumpAll(target, k);
                System.out.println("updated " + k + ": " + target.i);
            } catch (NullPointerException e) {
                System.out.println("null at " + k + ": " + e.getClass().getName());
            }
        }

        Box chain = new Box();
        chain.next = new Box();
        chain.next.i = 5;
        chain.next.next = new Box();
        chain.next.next.i = 100;
        chain.next.next.l = -7;
        for (int round = 0; round < 3; round++) System.out.println("many locals " + round + ": " + manyLocals(chain));
    }
}
