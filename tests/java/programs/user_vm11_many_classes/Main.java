import java.util.HashMap;
import java.util.Map;

// Thousands of classes the program writes itself, loaded by custom loaders: one loader defining
// 2000 classes on request, each class naming the next one in a class constant (so resolving the
// constant loads its neighbour), and 4000 loaders defining one class of the same name each (every
// loader sees its own; in a small heap, which holds them only when the classes of loaders no longer
// reachable are unloaded). A class asked for twice is the same class; a name the loader does not know
// is a ClassNotFoundException, and afterwards the program goes on loading.
public class Main {
    static final int SIPUSH = 0x11, LDC = 0x12, IRETURN = 0xac, ARETURN = 0xb0;
    static final int LOADERS = 4000;

    /** Class Gen<i>: static int value() returns i, static Class next() the class Gen<i+1> (a class constant). */
    static byte[] chained(int i) {
        Builder b = new Builder("Gen" + i, "java/lang/Object");
        b.method(Builder.PUBLIC | Builder.STATIC, "value", "()I", 1, 0,
                Builder.Code.of(SIPUSH, i >> 8, i & 0xff, IRETURN));
        int next = b.cls("Gen" + (i + 1));
        b.method(Builder.PUBLIC | Builder.STATIC, "next", "()Ljava/lang/Class;", 1, 0,
                Builder.Code.of(LDC, next, ARETURN));
        return b.bytes();
    }

    /**
     * Class Same with static int id() returning a number, and 32 more methods, so that the classes of
     * all the loaders together would not fit in the heap if none were unloaded. Written once with a
     * marker for the number, which each copy replaces.
     */
    static final byte[] SAME;
    static final int NUMBER_AT;

    static {
        Builder b = new Builder("Same", "java/lang/Object");
        b.method(Builder.PUBLIC | Builder.STATIC, "id", "()I", 1, 0, Builder.Code.of(SIPUSH, 0x7f, 0x7e, IRETURN));
        for (int i = 0; i < 32; i++) {
            b.method(Builder.PUBLIC | Builder.STATIC, "pad" + i, "()I", 1, 0, Builder.Code.of(SIPUSH, 0, i, IRETURN));
        }
        SAME = b.bytes();
        int at = -1;
        for (int i = 0; i + 3 < SAME.length && at < 0; i++) {
            boolean marker = SAME[i] == SIPUSH && SAME[i + 1] == 0x7f && SAME[i + 2] == 0x7e;
            if (marker && SAME[i + 3] == (byte) IRETURN) at = i + 1;
        }
        NUMBER_AT = at;
    }

    static byte[] numbered(int id) {
        byte[] b = SAME.clone();
        b[NUMBER_AT] = (byte) (id >> 8);
        b[NUMBER_AT + 1] = (byte) id;
        return b;
    }

    static final class Generating extends ClassLoader {
        int defined;

        Generating() {
            super(Main.class.getClassLoader());
        }

        @Override
        protected Class<?> findClass(String name) throws ClassNotFoundException {
            if (!name.startsWith("Gen")) throw new ClassNotFoundException(name);
            int i;
            try {
                i = Integer.parseInt(name.substring(3));
            } catch (NumberFormatException e) {
                throw new ClassNotFoundException(name);
            }
            byte[] b = chained(i);
            defined++;
            return defineClass(name, b, 0, b.length);
        }
    }

    static final class One extends ClassLoader {
        private final byte[] bytes;

        One(int id) {
            super(Main.class.getClassLoader());
            bytes = numbered(id);
        }

        @Override
        protected Class<?> findClass(String name) throws ClassNotFoundException {
            if (!name.equals("Same")) throw new ClassNotFoundException(name);
            return defineClass(name, bytes, 0, bytes.length);
        }
    }

    public static void main(String[] args) throws Exception {
        Generating loader = new Generating();
        final int count = 2000;
        // Each class's next() resolves its class constant, which loads the following class.
        long sum = 0;
        Class<?> c = loader.loadClass("Gen0");
        for (int i = 0; i < count; i++) {
            sum += (Integer) c.getMethod("value").invoke(null);
            c = (Class<?>) c.getMethod("next").invoke(null);
        }
        System.out.println("walked to " + c.getName() + ", sum " + sum + ", classes defined " + loader.defined
                + ", the same class by name: " + (c == loader.loadClass("Gen" + count)));
        System.out.println("asked twice, same class: " + (loader.loadClass("Gen17") == loader.loadClass("Gen17"))
                + ", its loader is the generating one: " + (loader.loadClass("Gen17").getClassLoader() == loader));
        for (String name : new String[] {"Gen", "Gen-1x", "Other"}) {
            try {
                loader.loadClass(name);
                System.out.println(name + " loaded");
            } catch (ClassNotFoundException e) {
                System.out.println(name + ": " + e);
            }
        }
        System.out.println("loading goes on: " + loader.loadClass("Gen" + (count + 1)).getMethod("value").invoke(null));

        Map<Integer, Integer> seen = new HashMap<Integer, Integer>();
        Class<?> first = null;
        boolean allDistinct = true;
        for (int id = 0; id < LOADERS; id++) {
            Class<?> same = new One(id).loadClass("Same");
            if (first == null) first = same;
            else allDistinct &= same != first;
            seen.put((Integer) same.getMethod("id").invoke(null), id);
        }
        int matching = 0;
        for (Map.Entry<Integer, Integer> e : seen.entrySet()) {
            if (e.getKey().equals(e.getValue())) matching++;
        }
        System.out.println(LOADERS + " loaders: " + matching + " classes named Same answer their own number, distinct "
                + allDistinct);
    }
}
