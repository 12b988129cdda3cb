/**
 * Fields read and written from native code through JNI: every instance and static accessor for
 * every field type, fields inherited from a superclass, sub-word fields sharing a word, and the
 * errors of field IDs.
 */
public class Main {
    public static void main(String[] args) {
        System.loadLibrary("kelvra_jnitest");
        Fields f = new Fields();
        System.out.println("initial: " + FieldNatives.read(f, Fields.class));
        for (int seed : new int[] {0, 1, 2, 127}) {
            FieldNatives.write(f, Fields.class, seed);
            System.out.println("written " + seed + ": " + FieldNatives.read(f, Fields.class) + " | seen by Java: " + f);
        }
        SubFields sub = new SubFields();
        FieldNatives.write(sub, Fields.class, 3);
        System.out.println("inherited: " + FieldNatives.read(sub, SubFields.class) + " | own field " + sub.own);
        System.out.println("static initial: " + FieldNatives.read(null, Statics.class));
        for (int seed : new int[] {1, 2, 5}) {
            FieldNatives.write(null, Statics.class, seed);
            System.out.println("static written " + seed + ": " + FieldNatives.read(null, Statics.class) + " | seen by Java: "
                               + Statics.describe());
        }
        Small small = new Small();
        String[][] writes = {{"b1", "B", "-1"}, {"b3", "B", "127"}, {"z2", "Z", "1"}, {"c1", "C", "65535"},
                             {"s2", "S", "-2"}, {"b2", "B", "-128"}};
        for (String[] w : writes) {
            FieldNatives.setSmall(small, w[0], w[1], Integer.parseInt(w[2]));
            System.out.println("set " + w[0] + "=" + w[2] + ": " + small);
        }
        String[][] ids = {
            {"Main$SubFields", "i", "I", "false"},                 // declared in the superclass
            {"Main$SubFields", "own", "Ljava/lang/String;", "false"},
            {"Main$Fields", "i", "J", "false"},                    // wrong type
            {"Main$Fields", "missing", "I", "false"},
            {"Main$Statics", "i", "I", "false"},                   // static through GetFieldID
            {"Main$Fields", "i", "I", "true"},                     // instance through GetStaticFieldID
            {"Main$Statics", "CONSTANT", "I", "true"},
            {"Main$Marked", "MARK", "Ljava/lang/String;", "true"},  // from an interface
            {"Main$BadInit", "value", "I", "true"},                // static initialiser throws
        };
        for (String[] id : ids) {
            System.out.println("field id " + id[0] + "." + id[1] + " " + id[2] + (id[3].equals("true") ? " static" : "")
                               + ": " + FieldNatives.fieldId(classOf(id[0]), id[1], id[2], Boolean.parseBoolean(id[3])));
        }
        System.out.println("constant read back: " + Statics.CONSTANT);
    }

    static Class<?> classOf(String name) {
        try {
            return Class.forName(name, false, Main.class.getClassLoader());
        } catch (ClassNotFoundException e) {
            throw new AssertionError(e);
        }
    }

    static class Fields {
        String o = "init";
        boolean z = true;
        byte b = 1;
        char c = 'c';
        short s = 2;
        int i = 3;
        long j = 4;
        float f = 5.5f;
        double d = 6.25;
        public String toString() { return o + " " + z + " " + b + " " + (int) c + " " + s + " " + i + " " + j + " " + f + " " + d; }
    }

    static class SubFields extends Fields {
        String own = "own";
    }

    static class Statics {
        static final int CONSTANT;
        static { CONSTANT = 99; }
        static String o = "static init";
        static boolean z;
        static byte b = -1;
        static char c = 'S';
        static short s = -2;
        static int i = -3;
        static long j = -4;
        static float f = -5.5f;
        static double d = -6.25;
        static String describe() { return o + " " + z + " " + b + " " + (int) c + " " + s + " " + i + " " + j + " " + f + " " + d; }
    }

    static class Small {
        byte b1 = 1, b2 = 2, b3 = 3, b4 = 4;
        boolean z1 = true, z2 = false;
        char c1 = 'a', c2 = 'b';
        short s1 = 10, s2 = 20;
        public String toString() {
            return b1 + " " + b2 + " " + b3 + " " + b4 + " " + z1 + " " + z2 + " " + (int) c1 + " " + (int) c2 + " " + s1 + " " + s2;
        }
    }

    interface Marked { String MARK = "marked"; }

    static class BadInit {
        static int value = Integer.parseInt("not a number");
    }
}

/** Natives of the JNI library kelvra_jnitest (tests/native/jnifields.c). */
class FieldNatives {
    static native String read(Object o, Class<?> c);
    static native void write(Object o, Class<?> c, int seed);
    static native void setSmall(Object o, String name, String sig, int value);
    static native String fieldId(Class<?> c, String name, String sig, boolean isStatic);
}
