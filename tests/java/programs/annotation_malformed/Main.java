import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.reflect.Field;
import java.util.List;

/**
 * Malformed annotation and signature bytes in a class file give the Java errors, never a crash: the
 * class file of Target is patched in memory, one fault at a time, and defined by a fresh loader.
 */
public class Main {
    @Retention(RetentionPolicy.RUNTIME)
    public @interface Ann {
        int v();
    }

    @Retention(RetentionPolicy.RUNTIME)
    @java.lang.annotation.Target(java.lang.annotation.ElementType.TYPE_USE)
    public @interface TypeAnn {
        int v();
    }

    /** The class whose bytes are patched. */
    public static class Target {
        @Ann(v = 424242)
        public List<String> items;

        public @TypeAnn(v = 535353) String typed;
    }

    static final class Loader extends ClassLoader {
        Loader() {
            super(Main.class.getClassLoader());
        }

        Class<?> define(byte[] b) {
            return defineClass("Main$Target", b, 0, b.length);
        }
    }

    static byte[] original() throws Exception {
        InputStream in = Main.class.getResourceAsStream("Main$Target.class");
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        for (int n; (n = in.read(buf)) > 0; ) {
            out.write(buf, 0, n);
        }
        return out.toByteArray();
    }

    /** Where the bytes of a modified-UTF-8 text or a big-endian int sequence start. */
    static int find(byte[] data, byte[] what) {
        outer:
        for (int i = 0; i + what.length <= data.length; i++) {
            for (int j = 0; j < what.length; j++) {
                if (data[i + j] != what[j]) {
                    continue outer;
                }
            }
            return i;
        }
        throw new IllegalStateException("pattern not found");
    }

    /** Position of the constant-pool index of the Integer 424242, as the element value refers to it. */
    static int integerIndex(byte[] b) {
        return integerIndex(b, 424242);
    }

    static int integerIndex(byte[] b, int value) {
        // Walk the constant pool to find the index of the Integer entry.
        int count = ((b[8] & 0xff) << 8) | (b[9] & 0xff);
        int pos = 10;
        for (int i = 1; i < count; i++) {
            int tag = b[pos];
            if (tag == 3 && ((b[pos + 1] & 0xff) << 24 | (b[pos + 2] & 0xff) << 16 | (b[pos + 3] & 0xff) << 8
                             | (b[pos + 4] & 0xff)) == value) {
                return i;
            }
            switch (tag) {
                case 1: pos += 3 + (((b[pos + 1] & 0xff) << 8) | (b[pos + 2] & 0xff)); break;
                case 5: case 6: pos += 9; i++; break;
                case 7: case 8: case 16: pos += 3; break;
                case 15: pos += 4; break;
                default: pos += 5; break;
            }
        }
        throw new IllegalStateException("no constant");
    }

    /** The offset of the element value 'I' index of the annotation. */
    static int elementValue(byte[] b) {
        int index = integerIndex(b);
        return find(b, new byte[] {'I', (byte) (index >> 8), (byte) index});
    }

    /**
     * The offset of the type annotation's target kind: before its element value come the element
     * name, the pair count, the type index and the path length (empty path).
     */
    static int typeAnnotationTarget(byte[] b) {
        int index = integerIndex(b, 535353);
        return find(b, new byte[] {'I', (byte) (index >> 8), (byte) index}) - 8;
    }

    static void runTyped(String name, Patch patch) throws Exception {
        byte[] b = original();
        patch.apply(b);
        String result;
        try {
            java.lang.annotation.Annotation[] found = new Loader().define(b).getField("typed").getAnnotatedType()
                    .getAnnotations();
            result = found.length + (found.length > 0 ? " v=" + ((TypeAnn) found[0]).v() : "");
        } catch (Throwable t) {
            result = t.getClass().getName();
        }
        System.out.println(name + ": type annotations " + result);
    }

    interface Patch {
        void apply(byte[] b);
    }

    static void run(String name, Patch patch) throws Exception {
        byte[] b = original();
        patch.apply(b);
        try {
            Field f = new Loader().define(b).getField("items");
            String annotations;
            try {
                annotations = String.valueOf(f.getAnnotations().length);
            } catch (Throwable t) {
                annotations = t.getClass().getName();
            }
            String type;
            try {
                type = f.getGenericType().getTypeName();
            } catch (Throwable t) {
                type = t.getClass().getName();
            }
            System.out.println(name + ": annotations " + annotations + ", type " + type);
        } catch (Throwable t) {
            System.out.println(name + ": definition " + t.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        run("intact", b -> { });
        run("bad element tag", b -> b[elementValue(b)] = 'Q');
        run("element tag of another type", b -> b[elementValue(b)] = 's');
        run("constant index out of range", b -> {
            int at = elementValue(b);
            b[at + 1] = (byte) 0xff;
            b[at + 2] = (byte) 0xff;
        });
        run("annotation count past the end", b -> {
            // The attribute starts with its annotation count (1); two cannot be read.
            int at = elementValue(b) - 8;
            b[at] = 0;
            b[at + 1] = 2;
        });
        run("pair count past the end", b -> {
            int at = elementValue(b) - 4;
            b[at] = 0;
            b[at + 1] = 9;
        });
        byte[] sig = "<Ljava/lang/String;>;".getBytes("UTF-8");
        run("bad signature", b -> b[find(b, sig) + 1] = '!');
        run("signature with an unknown class", b -> b[find(b, sig) + 7] = 'X');
        run("signature cut short", b -> b[find(b, sig) + sig.length - 1] = '<');
        runTyped("type annotation intact", b -> { });
        runTyped("unknown type-annotation target", b -> b[typeAnnotationTarget(b)] = (byte) 0x7f);
        runTyped("type path past the end", b -> b[typeAnnotationTarget(b) + 1] = (byte) 0xff);
        runTyped("type path step of no kind", b -> {
            int at = typeAnnotationTarget(b);
            b[at + 1] = 1;   // one step (kind, argument) taken from the type index that follows
            b[at + 2] = 9;
        });
    }
}
