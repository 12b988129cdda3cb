// Returns to callers of the same frame shape at the same depth, where the callee's frame is pushed
// sometimes by the loop (a warm method) and sometimes by the full call (a method's first call, a
// synchronized method, a native): each return must go back to its own caller's code.
public class Main {
    static int warm(int x) { return x + 1; }

    static int fresh0(int x) { return x * 3 + 0; }
    static int fresh1(int x) { return x * 4 + 1; }
    static int fresh2(int x) { return x * 5 + 2; }
    static int fresh3(int x) { return x * 6 + 3; }
    static int fresh4(int x) { return x * 7 + 4; }
    static int fresh5(int x) { return x * 8 + 5; }
    static int fresh6(int x) { return x * 9 + 6; }
    static int fresh7(int x) { return x * 10 + 7; }
    static int fresh8(int x) { return x * 11 + 8; }
    static int fresh9(int x) { return x * 12 + 9; }
    static int fresh10(int x) { return x * 13 + 10; }
    static int fresh11(int x) { return x * 14 + 11; }
    static int fresh12(int x) { return x * 15 + 12; }
    static int fresh13(int x) { return x * 16 + 13; }
    static int fresh14(int x) { return x * 17 + 14; }
    static int fresh15(int x) { return x * 18 + 15; }

    static synchronized int locked(int x) { return x + 7; }

    // a and b have the same arguments and locals, so their callees' frames lie at the same index.
    static int a(int x) {
        int y = warm(x);
        return y * 2;
    }

    static int b(int x) {
        int y;
        switch (x & 15) {
            case 0: return fresh0(x) - 1;
            case 1: return fresh1(x) - 1;
            case 2: return fresh2(x) - 1;
            case 3: return fresh3(x) - 1;
            case 4: return fresh4(x) - 1;
            case 5: return fresh5(x) - 1;
            case 6: return fresh6(x) - 1;
            case 7: return fresh7(x) - 1;
            case 8: return fresh8(x) - 1;
            case 9: return fresh9(x) - 1;
            case 10: return fresh10(x) - 1;
            case 11: return fresh11(x) - 1;
            case 12: return fresh12(x) - 1;
            case 13: return fresh13(x) - 1;
            case 14: return fresh14(x) - 1;
            case 15: return fresh15(x) - 1;
            default: return -1;
        }
    }

    static int c(int x) {
        int y = locked(x) + Math.abs(-x) + (int) Math.signum((double) x);
        return y * 3;
    }

    int instanceLevel(int depth, int x) {
        if (depth == 0) {
            return (x & 1) == 0 ? a(x) : b(x);
        }
        return instanceLevel(depth - 1, x) + depth;
    }

    public static void main(String[] args) {
        long sum = 0;
        StringBuilder trace = new StringBuilder();
        for (int i = 0; i < 64; i++) {
            int r1 = a(i);
            int r2 = b(i);
            int r3 = c(i);
            sum += r1 + 31L * r2 + 961L * r3;
            if (i < 20) {
                trace.append(r1).append('/').append(r2).append('/').append(r3).append(' ');
            }
        }
        System.out.println(trace.toString().trim());
        Main m = new Main();
        for (int depth = 0; depth < 6; depth++) {
            for (int x = 0; x < 8; x++) {
                sum += (long) m.instanceLevel(depth, x) * (depth + 1);
            }
        }
        System.out.println("sum " + sum);
    }
}
