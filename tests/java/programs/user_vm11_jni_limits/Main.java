import java.util.ArrayList;
import java.util.List;

// JNI at its limits: tens of thousands of local references made in one native call and global
// references kept across collections, all still naming their strings; local frames nested a
// thousand deep passing results up; an array held in a critical region while another thread
// allocates hard (the writes made through the region reach the array); and exceptions left pending
// through native -> Java -> native calls (seen by the caller, the native's result ignored, finally
// blocks run on the way), wrapped by native code, and the cleanup calls a native may make while
// one is pending (the elements' change kept, the monitor left).
public class Main {
    static final List<String> trail = new ArrayList<String>();

    /** Called from LimitNatives.callMiddle: recurses in Java, then throws from native code. */
    static void middle(int depth) {
        try {
            if (depth == 0) {
                LimitNatives.throwFrom(0);
                trail.add("after the throwing native: not reached");
            } else {
                middle(depth - 1);
            }
        } finally {
            trail.add("finally " + depth);
        }
    }

    static void pending(int depth, boolean wrap) {
        trail.clear();
        try {
            Object r = LimitNatives.callMiddle(depth, wrap);
            System.out.println("no exception, result " + r);
        } catch (RuntimeException e) {
            System.out.println("depth " + depth + (wrap ? " wrapped: " : ": ") + e + (e.getCause() == null ? ""
                    : " caused by " + e.getCause()) + ", trail " + trail);
        }
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("kelvra_jnitest");
        for (int n : new int[] {16, 5000, 20000}) System.out.println(LimitNatives.manyLocals(n));

        LimitNatives.makeGlobals(20000);
        List<byte[]> garbage = new ArrayList<byte[]>();
        for (int i = 0; i < 2000; i++) {
            garbage.add(new byte[1024]);
            if (garbage.size() > 100) garbage.clear();
        }
        System.gc();
        System.out.println(LimitNatives.checkAndDropGlobals());

        for (int depth : new int[] {1, 2, 1000}) System.out.println(LimitNatives.nestedFrames(depth));

        final boolean[] stop = {false};
        Thread allocator = new Thread(() -> {
            List<Object> kept = new ArrayList<Object>();
            while (!stop[0]) {
                kept.add(new int[64]);
                if (kept.size() > 500) kept.clear();
            }
        });
        allocator.start();
        int[] held = new int[100000];
        for (int round = 0; round < 3; round++) {
            LimitNatives.holdCritical(held, 20);
            long sum = 0;
            boolean each = true;
            for (int i = 0; i < held.length; i++) {
                sum += held[i];
                each &= held[i] == i * 3;
                held[i] = 0;
            }
            System.out.println("critical round " + round + ": every element written " + each + ", sum " + sum);
        }
        stop[0] = true;
        allocator.join();

        for (int depth : new int[] {0, 3}) {
            pending(depth, false);
            pending(depth, true);
        }

        Object lock = new Object();
        int[] a = new int[3];
        try {
            LimitNatives.cleanUpWhilePending(lock, a);
            System.out.println("no exception");
        } catch (UnsupportedOperationException e) {
            System.out.println("cleanup while pending: " + e + ", element " + a[0]);
        }
        Thread other = new Thread(() -> {
            synchronized (lock) {
                System.out.println("another thread takes the monitor");
            }
        });
        other.start();
        other.join();
    }
}
