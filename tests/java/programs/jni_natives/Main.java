/**
 * Natives bound by their JNI names at their first call, from a library that System.loadLibrary
 * found on java.library.path: arguments and results of every kind, references, an exception thrown
 * by a native, overloaded and mangled names, and the errors of loading and binding.
 */
public class Main {
    public static void main(String[] args) {
        System.loadLibrary("kelvra_javajni");
        System.out.println("add: " + Natives.add(7, 5));
        System.out.println("mix: " + Natives.mix(3L, 4.5, 0.25f, true, (byte) -2, 'A', (short) 7));
        System.out.println("half: " + Natives.half(-5.0));
        System.out.println("negate: " + Natives.negate(1.5f));
        Natives n = new Natives();
        System.out.println("self: " + (n.self() == n));
        String a = "first";
        StringBuilder b = new StringBuilder("second");
        System.out.println("pick: " + Natives.pick(a, b, false) + " " + Natives.pick(a, b, true) + " "
                           + Natives.pick(null, b, false));
        System.out.println("same: " + Natives.same(a, a) + " " + Natives.same(a, b) + " " + Natives.same(null, null));
        try {
            Natives.rethrow(new IllegalStateException("thrown by a native"));
            System.out.println("rethrow: returned");
        } catch (IllegalStateException e) {
            System.out.println("rethrow: " + e.getMessage());
        }
        System.out.println("throughGlobal: " + (Natives.throughGlobal(b) == b));
        System.out.println("overloaded: " + Natives.twice(21) + " " + Natives.twice(21L));
        System.out.println("mangled: " + Natives.under_score());
        // Many calls with fresh objects: the local references of each call are released.
        long sum = 0;
        for (int i = 0; i < 20000; i++) {
            Object o = Natives.pick(new int[i % 7], Integer.valueOf(i), (i & 1) == 1);
            sum += o instanceof Integer ? (Integer) o : ((int[]) o).length;
        }
        System.out.println("many calls: " + sum);
        try {
            Natives.missing();
            System.out.println("missing: returned");
        } catch (UnsatisfiedLinkError e) {
            System.out.println("missing: " + e.getClass().getName());
        }
        try {
            System.loadLibrary("kelvra_onload_unsupported");
            System.out.println("unsupported version: loaded");
        } catch (UnsatisfiedLinkError e) {
            String m = String.valueOf(e.getMessage());
            System.out.println("unsupported version: " + m.startsWith("unsupported JNI version 0x")
                               + " " + m.endsWith("libkelvra_onload_unsupported.so"));
        }
        try {
            System.loadLibrary("kelvra_no_such_library");
            System.out.println("absent: loaded");
        } catch (UnsatisfiedLinkError e) {
            System.out.println("absent: " + e.getMessage().startsWith("no kelvra_no_such_library in java.library.path"));
        }
    }
}
