import java.lang.reflect.Method;
import java.util.function.IntBinaryOperator;
import java.util.function.IntUnaryOperator;
import java.util.function.Supplier;

// Calls through linked lambda and method-reference sites allocate nothing: the blocks the thread
// has taken from the heap (the VM's per-thread count) stay the same over a million calls. A loop
// that does allocate shows the count moving, so the measure itself is checked.
public class Main {
    interface Op {
        int apply(int a, int b);
    }

    static int twice(int x) {
        return 2 * x;
    }

    static Method allocated;
    static int probe;

    static int blocks() throws Exception {
        return (Integer) allocated.invoke(null, Thread.currentThread(), false);
    }

    static int nonCapturing(int n) {
        int sum = 0;
        for (int i = 0; i < n; i++) {
            Op op = (a, b) -> a + b;
            sum += op.apply(i, 1);
        }
        return sum;
    }

    static IntUnaryOperator captured;

    static int capturing(int n) {
        int sum = 0;
        for (int i = 0; i < n; i++) {
            sum += captured.applyAsInt(i);
        }
        return sum;
    }

    static int methodReference(int n) {
        int sum = 0;
        for (int i = 0; i < n; i++) {
            IntUnaryOperator f = Main::twice;
            sum += f.applyAsInt(i);
        }
        return sum;
    }

    static int boundReference(int n) {
        IntBinaryOperator max = Math::max;
        int sum = 0;
        for (int i = 0; i < n; i++) {
            sum += max.applyAsInt(i, 7);
        }
        return sum;
    }

    static int allocating(int n) {
        int sum = 0;
        for (int i = 0; i < n; i++) {
            Supplier<int[]> s = () -> new int[4];
            sum += s.get().length;
        }
        return sum;
    }

    interface Case {
        int run(int n) throws Exception;
    }

    static void measure(String name, Case c) throws Exception {
        c.run(10);   // links the sites and initialises what they use
        int before = blocks();
        int result = c.run(1000000);
        int taken = blocks() - before;
        // (The count's own reflective read takes a fixed number of blocks: `probe`.)
        System.out.println(name + " result " + result + " blocks taken " + (taken - probe));
    }

    public static void main(String[] args) throws Exception {
        allocated = Class.forName("javax.realtime.MemoryArea")
            .getDeclaredMethod("getAllocatedMemory", Thread.class, boolean.class);
        allocated.setAccessible(true);
        blocks();
        int a = blocks();
        probe = blocks() - a;
        measure("non-capturing lambda", Main::nonCapturing);
        int k = 5;
        captured = x -> x + k;
        measure("lambda capturing a local", Main::capturing);
        measure("static method reference", Main::methodReference);
        measure("method reference to Math.max", Main::boundReference);
        measure("lambda allocating an array", Main::allocating);
    }
}
