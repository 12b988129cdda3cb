import javax.realtime.HeapMemory;
import javax.realtime.ImmortalMemory;
import javax.realtime.MemoryArea;

/**
 * VM-specific: the launcher's warning for a redefined fixed property, a -D property of the command
 * line, and the memory areas of the real-time classes (heap by default, immortal memory inside
 * enter, back to the heap after it).
 */
public class Main {
    static Object inImmortal;
    static MemoryArea areaInside;

    public static void main(String[] args) {
        System.out.println("property kelvra.test: " + System.getProperty("kelvra.test"));
        Object plain = new Object();
        System.out.println("new object in heap memory: " + (MemoryArea.getMemoryArea(plain) == HeapMemory.instance()));
        System.out.println("instances are singletons: " + (HeapMemory.instance() == HeapMemory.instance()) + " " + (ImmortalMemory.instance() == ImmortalMemory.instance()));
        ImmortalMemory.instance().enter(new Runnable() {
            public void run() {
                inImmortal = new int[16];
                areaInside = MemoryArea.getMemoryArea(new Object());
            }
        });
        System.out.println("allocated inside enter: " + (MemoryArea.getMemoryArea(inImmortal) == ImmortalMemory.instance()) + " " + (areaInside == ImmortalMemory.instance()));
        System.out.println("after enter: " + (MemoryArea.getMemoryArea(new Object()) == HeapMemory.instance()));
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
