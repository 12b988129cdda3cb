import java.nio.Buffer;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.CharBuffer;
import java.nio.DoubleBuffer;
import java.nio.FloatBuffer;
import java.nio.IntBuffer;
import java.nio.LongBuffer;
import java.nio.ReadOnlyBufferException;
import java.nio.ShortBuffer;
import java.util.function.Function;

/**
 * A packet decoder reads typed fields through views of heap and direct byte buffers in both byte
 * orders, logging the kind of each view, then hands read-only slices and duplicates to a checker.
 */
public class Main {
    static final String[] KINDS = {"char", "short", "int", "long", "float", "double"};

    static Buffer view(ByteBuffer b, String kind) {
        switch (kind) {
            case "char": return b.asCharBuffer();
            case "short": return b.asShortBuffer();
            case "int": return b.asIntBuffer();
            case "long": return b.asLongBuffer();
            case "float": return b.asFloatBuffer();
            default: return b.asDoubleBuffer();
        }
    }

    /** The first element of a view, as text. */
    static String first(Buffer v) {
        if (v instanceof CharBuffer) return Integer.toHexString(((CharBuffer) v).get(0));
        if (v instanceof ShortBuffer) return Integer.toHexString(((ShortBuffer) v).get(0) & 0xFFFF);
        if (v instanceof IntBuffer) return Integer.toHexString(((IntBuffer) v).get(0));
        if (v instanceof LongBuffer) return Long.toHexString(((LongBuffer) v).get(0));
        if (v instanceof FloatBuffer) return Float.toString(((FloatBuffer) v).get(0));
        return Double.toString(((DoubleBuffer) v).get(0));
    }

    static final Class<?>[] VIEW_TYPES = {CharBuffer.class, ShortBuffer.class, IntBuffer.class, LongBuffer.class,
                                          FloatBuffer.class, DoubleBuffer.class};

    /** Calls the public no-argument method name that the view's buffer type declares. */
    static Object call(Buffer v, String name) {
        for (Class<?> type : VIEW_TYPES) {
            if (type.isInstance(v)) {
                try {
                    return type.getMethod(name).invoke(v);
                } catch (ReflectiveOperationException e) {
                    throw new AssertionError(e);
                }
            }
        }
        throw new AssertionError(v.getClass());
    }

    static String order(Buffer v) {
        return call(v, "order").toString();
    }

    /** slice, duplicate or asReadOnlyBuffer of the view. */
    static Buffer derive(Buffer v, String how) {
        return (Buffer) call(v, how);
    }

    /** Writes element 0 (0x41 or 1.5) through the view, or tells that it refused. */
    static String write(Buffer v) {
        try {
            if (v instanceof CharBuffer) ((CharBuffer) v).put(0, 'A');
            else if (v instanceof ShortBuffer) ((ShortBuffer) v).put(0, (short) 0x41);
            else if (v instanceof IntBuffer) ((IntBuffer) v).put(0, 0x41);
            else if (v instanceof LongBuffer) ((LongBuffer) v).put(0, 0x41L);
            else if (v instanceof FloatBuffer) ((FloatBuffer) v).put(0, 1.5f);
            else ((DoubleBuffer) v).put(0, 1.5);
            return "wrote";
        } catch (ReadOnlyBufferException e) {
            return "refused";
        }
    }

    static String describe(Buffer v) {
        // a char buffer prints its characters: its class and indexes are shown as the others print theirs
        String shown = v instanceof CharBuffer ? v.getClass().getName() + "[pos=" + v.position() + " lim="
                       + v.limit() + " cap=" + v.capacity() + "] text of " + v.toString().length() : v.toString();
        return shown + " " + order(v) + (v.isReadOnly() ? " ro" : " rw") + (v.isDirect() ? " direct" : " heap")
               + " super=" + v.getClass().getSuperclass().getSimpleName();
    }

    static void decode(String source, Function<Integer, ByteBuffer> make) {
        ByteOrder[] orders = {ByteOrder.BIG_ENDIAN, ByteOrder.LITTLE_ENDIAN};
        for (ByteOrder o : orders) {
            for (int ro = 0; ro < 2; ro++) {
                ByteBuffer bytes = make.apply(40);
                for (int i = 0; i < 40; i++) {
                    bytes.put(i, (byte) (i * 7 + 1));
                }
                bytes.position(3);
                ByteBuffer base = ro == 1 ? bytes.asReadOnlyBuffer() : bytes;
                base.order(o);
                System.out.println(source + " " + o + (ro == 1 ? " read-only" : ""));
                for (String kind : KINDS) {
                    Buffer v = view(base, kind);
                    System.out.println("  " + kind + ": " + describe(v) + " first=" + first(v));
                    v.position(1);
                    Buffer slice = derive(v, "slice");
                    Buffer dup = derive(v, "duplicate");
                    Buffer rov = derive(v, "asReadOnlyBuffer");
                    System.out.println("    slice " + describe(slice) + " first=" + first(slice));
                    System.out.println("    duplicate " + describe(dup) + " asReadOnly " + describe(rov));
                    String w = write(slice);
                    System.out.println("    write to slice " + write(slice) + ", view element 1 now "
                                       + first(derive(v, "slice")) + ", bytes 3..6 " + bytes.get(3) + " "
                                       + bytes.get(4) + " " + bytes.get(5) + " " + bytes.get(6)
                                       + "; write to read-only " + write(rov));
                }
            }
        }
    }

    public static void main(String[] args) {
        decode("heap", ByteBuffer::allocate);
        decode("direct", ByteBuffer::allocateDirect);
        // an order change after the view was made leaves the view in its order
        ByteBuffer b = ByteBuffer.allocate(8);
        IntBuffer before = b.asIntBuffer();
        b.order(ByteOrder.LITTLE_ENDIAN);
        before.put(0, 0x01020304);
        System.out.println(before.getClass().getName() + " " + before.order() + " byte0=" + b.get(0)
                           + " after order change " + b.asIntBuffer().getClass().getName() + " "
                           + b.asIntBuffer().get(0));
    }
}
