import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.nio.Buffer;
import java.nio.ByteBuffer;
import java.util.List;
import sun.misc.Perf;
import sun.misc.Unsafe;
import sun.reflect.ConstantPool;

/**
 * This VM's side of reflection: constant-pool reflection and its range and tag errors, a forged
 * member slot, Perf counters, the final-reference counters, and the texts Java 8 gives for
 * annotations and generic declarations.
 */
public class Main {
    @Retention(RetentionPolicy.RUNTIME)
    @interface V {
        int value();
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface All {
        String s() default "a \"b\"";

        char c() default 'q';

        long j() default 5L;

        float f() default 1.5f;

        Class<?> k() default String.class;

        int[] ints() default {1, 2};

        String[] strs() default {"x", "y"};

        Class<?>[] ks() default {int.class};
    }

    @V(5)
    @All
    static class Annotated {
        public <T extends Comparable<T>> T max(List<? extends T> items) {
            return null;
        }
    }

    static final long BIG = 123456789012L;
    static int number = 7;

    /** The message with index i shown as "I", as javac decides the pool's layout. */
    static String message(Throwable e, int i) {
        return e.getClass().getName() + ": " + e.getMessage().replace("\n", "\\n").replace(" " + i + " ", " I ")
                .replace(" " + i + ",", " I,");
    }

    public static void main(String[] args) throws Exception {
        ConstantPool cp = ConstantPool.of(Main.class);
        int size = cp.getSize();
        System.out.println("pool size positive: " + (size > 1));
        for (int bad : new int[] {0, -1, size}) {
            try {
                cp.getIntAt(bad);
            } catch (IllegalArgumentException e) {
                System.out.println("index " + (bad == size ? "size" : String.valueOf(bad)) + ": "
                                   + e.getMessage().replace(String.valueOf(size - 1), "N").replace(String.valueOf(size), "S")
                                           .replace("\n", "\\n"));
            }
        }
        int classEntry = -1;
        int longEntry = -1;
        for (int i = 1; i < size && (classEntry < 0 || longEntry < 0); i++) {
            try {
                cp.getClassAtIfLoaded(i);
                if (classEntry < 0) {
                    classEntry = i;
                }
            } catch (IllegalArgumentException e) {
                // another kind of entry
            }
            try {
                if (cp.getLongAt(i) == BIG) {
                    longEntry = i;
                }
            } catch (IllegalArgumentException e) {
                // another kind of entry
            }
        }
        try {
            cp.getIntAt(classEntry);
        } catch (IllegalArgumentException e) {
            System.out.println("tag: " + message(e, classEntry));
        }
        System.out.println("class entry: " + cp.getClassAt(classEntry).getName().length() + " chars");
        System.out.println("long entry: " + cp.getLongAt(longEntry));
        int fieldEntry = -1;
        for (int i = 1; i < size && fieldEntry < 0; i++) {
            try {
                String[] info = cp.getMemberRefInfoAt(i);
                if (info[1].equals("number")) {
                    fieldEntry = i;
                    System.out.println("member info: " + String.join(" ", info));
                }
            } catch (IllegalArgumentException e) {
                // another kind of entry
            }
        }
        System.out.println("field entry: " + cp.getFieldAt(fieldEntry));
        try {
            cp.getMethodAt(fieldEntry);
        } catch (IllegalArgumentException e) {
            System.out.println("method at a field: " + message(e, fieldEntry));
        }

        // A reflection object whose slot names no member of its class is refused.
        Field forged = new Field(Main.class, "number", int.class, 8, 12345, null, null);
        try {
            forged.getInt(null);
            System.out.println("forged slot: read");
        } catch (IllegalArgumentException e) {
            System.out.println("forged slot: " + e.getMessage());
        }

        // Perf counters: each its own buffer of the size asked for, holding its initial value.
        Perf perf = Perf.getPerf();
        ByteBuffer one = perf.createLong("a", 1, 1, 41);
        ByteBuffer two = perf.createLong("b", 1, 1, 42);
        ByteBuffer bytes = perf.createByteArray("c", 1, 1, new byte[] {1, 2, 3}, 64);
        Field address = Buffer.class.getDeclaredField("address");
        address.setAccessible(true);
        Field theUnsafe = Unsafe.class.getDeclaredField("theUnsafe");
        theUnsafe.setAccessible(true);
        Unsafe u = (Unsafe) theUnsafe.get(null);
        long a1 = address.getLong(one);
        long a2 = address.getLong(two);
        long a3 = address.getLong(bytes);
        System.out.println("counters: " + one.capacity() + " " + two.capacity() + " " + bytes.capacity() + " apart "
                           + (a1 != a2) + " values " + u.getLong(a1) + " " + u.getLong(a2) + " " + u.getByte(a3 + 2)
                           + " " + u.getByte(a3 + 63));
        u.putLong(a1, 99);
        System.out.println("written apart: " + u.getLong(a1) + " " + u.getLong(a2));
        long t1 = perf.highResCounter();
        long t2 = perf.highResCounter();
        System.out.println("clock: " + perf.highResFrequency() + " " + (t2 >= t1) + " attach " + perf.attach(0, "r"));

        // Final-reference counters.
        int count = sun.misc.VM.getFinalRefCount();
        int peak = sun.misc.VM.getPeakFinalRefCount();
        sun.misc.VM.addFinalRefCount(3);
        sun.misc.VM.addFinalRefCount(-2);
        System.out.println("final references: " + (sun.misc.VM.getFinalRefCount() - count) + " peak "
                           + (sun.misc.VM.getPeakFinalRefCount() >= Math.max(peak, count + 3)));

        // Java 8's texts.
        System.out.println(Annotated.class.getAnnotation(V.class));
        System.out.println(Annotated.class.getAnnotation(All.class));
        Method max = Annotated.class.getMethod("max", List.class);
        System.out.println(max.toGenericString());
    }
}
