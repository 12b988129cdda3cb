import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// A heap filled by many live objects, none of them large: each way of filling it (small arrays,
// strings grown by a builder, a map growing its table, and small arrays on a second thread) ends in
// an OutOfMemoryError the program catches; once it lets the objects go it allocates as much again,
// and fills the heap once more.
public class Main {
    interface Filler {
        /** Adds one more live object (or a few) to the given list. */
        void grow(List<Object> kept, int step);
    }

    static final Map<String, Filler> fillers = new java.util.LinkedHashMap<String, Filler>();

    static {
        fillers.put("small arrays", (kept, step) -> kept.add(new long[16]));
        fillers.put("strings from a builder", (kept, step) -> {
            StringBuilder b = new StringBuilder();
            for (int i = 0; i < 20; i++) b.append(step).append(',');
            kept.add(b.toString());
        });
        fillers.put("a growing map", (kept, step) -> {
            if (kept.isEmpty()) kept.add(new HashMap<Integer, Object>());
            @SuppressWarnings("unchecked")
            Map<Integer, Object> map = (Map<Integer, Object>) kept.get(0);
            map.put(step, new int[4]);
        });
    }

    /** Fills the heap until it is full, lets go, then allocates 20000 small arrays; the outcome. */
    static String fillAndRecover(Filler filler) {
        List<Object> kept = new ArrayList<Object>();
        int steps = 0;
        String outcome;
        try {
            while (steps < 50000000) {
                filler.grow(kept, steps);
                steps++;
            }
            outcome = "never full";
        } catch (OutOfMemoryError e) {
            kept = null;
            outcome = "OutOfMemoryError after more than 1000 steps: " + (steps > 1000);
        }
        List<int[]> again = new ArrayList<int[]>();
        for (int i = 0; i < 20000; i++) again.add(new int[8]);
        return outcome + "; afterwards " + again.size() + " arrays";
    }

    public static void main(String[] args) throws Exception {
        for (Map.Entry<String, Filler> e : fillers.entrySet()) {
            System.out.println(e.getKey() + ": " + fillAndRecover(e.getValue()));
        }
        final String[] seen = new String[1];
        Thread t = new Thread(() -> seen[0] = fillAndRecover(fillers.get("small arrays")));
        t.start();
        t.join();
        System.out.println("on another thread: " + seen[0]);
        System.out.println("main goes on: " + fillAndRecover((kept, step) -> kept.add(new Object[8])));
    }
}
