import javax.realtime.HeapMemory;
import javax.realtime.ImmortalMemory;
import javax.realtime.MemoryArea;

/**
 * VM-specific: the launcher's warning for a redefined fixed property, a -D property of the command
 * line, and the memory areas of the real-time classes: heap by default; inside enter of immortal
 * memory, which the launcher configures with 0 bytes, an allocation fails with OutOfMemoryError;
 * the heap entered there allocates in the heap again; newArray and newInstance.
 */
public class Main {
    static Object inImmortal;
    static int outcome;
    static MemoryArea areaInside;

    public static void main(String[] args) {
        System.out.println("property kelvra.test: " + System.getProperty("kelvra.test"));
        Object plain = new Object();
        System.out.println("new object in heap memory: " + (MemoryArea.getMemoryArea(plain) == HeapMemory.instance()));
        System.out.println("instances are singletons: " + (HeapMemory.instance() == HeapMemory.instance()) + " " + (ImmortalMemory.instance() == ImmortalMemory.instance()));
        final ImmortalMemory immortal = ImmortalMemory.instance();
        final HeapMemory heap = HeapMemory.instance();
        // The launcher configures no immortal memory: its size is 0 and an allocation in it fails.
        System.out.println("immortal memory size: " + immortal.size() + " consumed " + immortal.memoryConsumed()
                + " remaining " + immortal.memoryRemaining());
        // Made before enter: inside immortal memory nothing can be allocated.
        final Runnable inHeap = new Runnable() {
            public void run() {
                areaInside = MemoryArea.getMemoryArea(new Object());
            }
        };
        immortal.enter(new Runnable() {
            public void run() {
                try {
                    inImmortal = new int[16];
                    outcome = 1;
                } catch (OutOfMemoryError e) {
                    outcome = 2;
                }
                heap.enter(inHeap);
            }
        });
        System.out.println("allocation in immortal memory: " + (outcome == 1 ? "done" : outcome == 2 ? "OutOfMemoryError" : "not run"));
        System.out.println("heap entered inside immortal memory: " + (areaInside == heap));
        System.out.println("after enter: " + (MemoryArea.getMemoryArea(new Object()) == heap));
        try {
            immortal.newArray(int.class, 4);
            System.out.println("immortal newArray: no exception");
        } catch (OutOfMemoryError e) {
            System.out.println("immortal newArray: OutOfMemoryError");
        }
        int[] a = (int[]) heap.newArray(int.class, 5);
        System.out.println("heap newArray: " + a.length + " " + (MemoryArea.getMemoryArea(a) == heap));
        try {
            Object o = heap.newInstance(StringBuilder.class);
            System.out.println("heap newInstance: " + o.getClass().getName() + " " + (MemoryArea.getMemoryArea(o) == heap));
            immortal.newInstance(Object.class);
            System.out.println("immortal newInstance: no exception");
        } catch (OutOfMemoryError e) {
            System.out.println("immortal newInstance: OutOfMemoryError");
        } catch (Exception e) {
            System.out.println("newInstance: " + e);
        }
        try {
            MemoryArea.getMemoryArea(null);
            System.out.println("getMemoryArea(null): no exception");
        } catch (IllegalArgumentException e) {
            System.out.println("getMemoryArea(null): " + e.getMessage());
        }
        try {
            ImmortalMemory.instance().enter(null);
            System.out.println("enter(null): no exception");
        } catch (IllegalArgumentException e) {
            System.out.println("enter(null): " + e.getMessage());
        }
    }
}
