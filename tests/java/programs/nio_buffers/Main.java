import java.nio.*;

// Buffers of every element type, on the heap and over native memory, in both byte orders: typed
// access, views, slice/duplicate/compact, read-only buffers, comparison and the failures.
public class Main {
    interface Case {
        Object run() throws Exception;
    }

    static void line(String name, Case c) {
        String out;
        try {
            out = String.valueOf(c.run());
        } catch (Exception e) {
            out = e.getClass().getName();
        }
        System.out.println(name + ": " + out);
    }

    static String hex(ByteBuffer b) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < b.limit(); i++) {
            sb.append(String.format("%02x", b.get(i) & 0xff));
        }
        return sb.toString();
    }

    static String state(Buffer b) {
        return b.position() + "/" + b.limit() + "/" + b.capacity() + (b.isReadOnly() ? " ro" : "")
                + (b.isDirect() ? " direct" : "");
    }

    // Writes one value of each type through the byte buffer, then reads them back through it and
    // through a view of each type, so both directions of every conversion meet the byte order.
    static String typed(ByteBuffer b) {
        b.putChar('\u20ac').putShort((short) -2).putInt(0x01020304).putLong(-0x0102030405060708L)
         .putFloat(-1.5f).putDouble(Math.PI);
        StringBuilder sb = new StringBuilder(hex(b));
        b.flip();
        sb.append(" | ").append((int) b.getChar()).append(' ').append(b.getShort()).append(' ')
          .append(b.getInt()).append(' ').append(b.getLong()).append(' ').append(b.getFloat())
          .append(' ').append(b.getDouble());
        b.position(2);
        sb.append(" | short view ").append(b.asShortBuffer().get(0)).append(' ').append(b.asShortBuffer().order());
        b.position(4);
        sb.append(" int view ").append(b.asIntBuffer().get());
        b.position(8);
        sb.append(" long view ").append(b.asLongBuffer().get());
        b.position(16);
        sb.append(" float view ").append(b.asFloatBuffer().get());
        b.position(20);
        sb.append(" double view ").append(b.asDoubleBuffer().get());
        b.position(0);
        CharBuffer cv = b.asCharBuffer();
        cv.put(0, 'Z');
        sb.append(" char view write ").append(hex(b).substring(0, 4)).append(' ').append(cv.isDirect());
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        final ByteOrder[] orders = {ByteOrder.BIG_ENDIAN, ByteOrder.LITTLE_ENDIAN};
        for (final ByteOrder o : orders) {
            line("heap " + o, () -> typed(ByteBuffer.allocate(28).order(o)));
            line("direct " + o, () -> typed(ByteBuffer.allocateDirect(28).order(o)));
        }
        line("default order", () -> ByteBuffer.allocate(1).order() + " " + ByteBuffer.allocateDirect(1).order()
                + " " + IntBuffer.allocate(1).order() + " native " + ByteOrder.nativeOrder());
        line("order of derived buffers", () -> {
            ByteBuffer b = ByteBuffer.allocate(8).order(ByteOrder.LITTLE_ENDIAN);
            return b.slice().order() + " " + b.duplicate().order() + " " + b.asReadOnlyBuffer().order()
                    + " " + b.asIntBuffer().slice().order();
        });

        // One run of the shared operations on a buffer of each type and kind.
        Object[][] kinds = {
            {"byte heap", ByteBuffer.allocate(8)}, {"byte direct", ByteBuffer.allocateDirect(8)},
            {"char heap", CharBuffer.allocate(8)}, {"char view", ByteBuffer.allocate(16).asCharBuffer()},
            {"short heap", ShortBuffer.allocate(8)}, {"short direct", ByteBuffer.allocateDirect(16).asShortBuffer()},
            {"int heap", IntBuffer.allocate(8)}, {"int direct", ByteBuffer.allocateDirect(32).asIntBuffer()},
            {"long heap", LongBuffer.allocate(8)}, {"long view", ByteBuffer.allocate(64).order(ByteOrder.LITTLE_ENDIAN).asLongBuffer()},
            {"float heap", FloatBuffer.allocate(8)}, {"float direct", ByteBuffer.allocateDirect(32).asFloatBuffer()},
            {"double heap", DoubleBuffer.allocate(8)}, {"double view", ByteBuffer.allocate(64).asDoubleBuffer()},
        };
        for (Object[] k : kinds) {
            final Buffer b = (Buffer) k[1];
            line(k[0] + " operations", () -> operations(b));
        }

        line("compact", () -> {
            IntBuffer b = IntBuffer.wrap(new int[] {1, 2, 3, 4, 5});
            b.position(3);
            b.mark();
            b.compact();
            StringBuilder sb = new StringBuilder(state(b));
            for (int x : b.array()) {
                sb.append(' ').append(x);
            }
            try {
                b.reset();
            } catch (InvalidMarkException e) {
                sb.append(" mark discarded");
            }
            return sb;
        });
        line("direct compact and bulk", () -> {
            ByteBuffer b = ByteBuffer.allocateDirect(6);
            b.put(new byte[] {9, 8, 7, 6, 5, 4});
            b.position(4);
            b.compact();
            byte[] out = new byte[6];
            b.clear();
            b.get(out, 1, 5);
            return java.util.Arrays.toString(out) + " " + state(b);
        });
        line("wrap with offset", () -> {
            byte[] a = {1, 2, 3, 4, 5, 6};
            ByteBuffer b = ByteBuffer.wrap(a, 2, 3);
            ByteBuffer s = b.slice();
            s.put(0, (byte) 30);
            return state(b) + " slice " + state(s) + " offset " + s.arrayOffset() + " a[2]=" + a[2]
                    + " getShort " + b.getShort(3);
        });
        line("heap to direct to heap", () -> {
            ByteBuffer h = ByteBuffer.wrap(new byte[] {1, 2, 3, 4, 5});
            ByteBuffer d = ByteBuffer.allocateDirect(5);
            d.put(h);
            d.flip();
            ByteBuffer back = ByteBuffer.allocate(5);
            back.put(d);
            return hex(back) + " " + state(h) + " " + state(d);
        });
        line("read-only", () -> {
            ByteBuffer b = ByteBuffer.allocate(4).asReadOnlyBuffer();
            StringBuilder sb = new StringBuilder(String.valueOf(b.hasArray()));
            Case[] writes = {() -> b.put((byte) 1), () -> b.put(0, (byte) 1), () -> b.putInt(0),
                             () -> b.compact(), () -> b.array(), () -> b.asIntBuffer().put(1),
                             () -> ByteBuffer.allocate(1).asReadOnlyBuffer().put(ByteBuffer.allocate(1)),
                             () -> CharBuffer.wrap("abc").put('x')};
            for (Case w : writes) {
                try {
                    w.run();
                    sb.append(" written");
                } catch (ReadOnlyBufferException e) {
                    sb.append(" refused");
                }
            }
            return sb + " " + state(b.duplicate());
        });
        line("failures", () -> {
            StringBuilder sb = new StringBuilder();
            Case[] cases = {() -> ByteBuffer.allocate(3).getInt(), () -> ByteBuffer.allocate(3).putInt(1),
                            () -> ByteBuffer.allocate(8).getLong(1), () -> IntBuffer.allocate(2).get(2),
                            () -> IntBuffer.allocate(2).get(-1), () -> ByteBuffer.allocate(2).reset(),
                            () -> ByteBuffer.allocate(2).position(3), () -> ByteBuffer.allocate(2).limit(-1),
                            () -> ByteBuffer.allocate(-1), () -> ByteBuffer.allocateDirect(-1),
                            () -> ByteBuffer.wrap(new byte[2], 1, 2), () -> LongBuffer.allocate(1).get(new long[3], 2, 2),
                            () -> LongBuffer.allocate(1).get(new long[3], 0, 2),
                            () -> LongBuffer.allocate(1).put(new long[2]),
                            () -> { ByteBuffer x = ByteBuffer.allocate(2); return x.put(x); },
                            () -> ByteBuffer.allocateDirect(4).array()};
            for (Case c : cases) {
                try {
                    sb.append(c.run()).append(' ');
                } catch (RuntimeException e) {
                    sb.append(e.getClass().getSimpleName()).append(' ');
                }
            }
            return sb.toString().trim();
        });
        line("equals and compareTo", () -> {
            FloatBuffer a = FloatBuffer.wrap(new float[] {Float.NaN, -0.0f, 1f});
            FloatBuffer b = FloatBuffer.wrap(new float[] {Float.NaN, 0.0f, 1f});
            ByteBuffer x = ByteBuffer.wrap(new byte[] {1, -128});
            ByteBuffer y = ByteBuffer.wrap(new byte[] {1, 127});
            DoubleBuffer d1 = DoubleBuffer.wrap(new double[] {Double.NaN});
            DoubleBuffer d2 = DoubleBuffer.wrap(new double[] {Double.POSITIVE_INFINITY});
            CharBuffer c1 = CharBuffer.wrap("abc");
            CharBuffer c2 = CharBuffer.wrap(new char[] {'a', 'b'});
            return a.equals(b) + " " + a.compareTo(b) + " " + x.compareTo(y) + " " + y.compareTo(x) + " "
                    + d1.compareTo(d2) + " " + c1.compareTo(c2) + " " + c1.equals(c2) + " "
                    + ByteBuffer.wrap(new byte[] {5, 1, 2}, 1, 2).equals(ByteBuffer.allocateDirect(2).put((byte) 1).put((byte) 2).flip())
                    + " " + (x.hashCode() == ByteBuffer.wrap(new byte[] {1, -128}).hashCode()) + " "
                    + IntBuffer.wrap(new int[] {7, 8}).hashCode() + " " + LongBuffer.wrap(new long[] {1L << 40}).hashCode()
                    + " " + ShortBuffer.allocate(1).equals(IntBuffer.allocate(1));
        });
        line("char sequence", () -> {
            CharBuffer s = CharBuffer.wrap("hello, world", 3, 9);
            CharBuffer sub = s.subSequence(1, 4);
            CharBuffer h = CharBuffer.allocate(16);
            h.put("ab").append("cdef", 1, 3).append('!').append(null);
            h.flip();
            CharBuffer target = CharBuffer.allocate(3);
            int n = h.read(target);
            target.flip();
            return s + "|" + s.length() + s.charAt(2) + "|" + sub + " " + state(sub) + "|" + h + "|" + n + " "
                    + target + "|" + s.isReadOnly() + s.hasArray() + "|" + CharBuffer.allocate(0).read(target);
        });
        line("views share content", () -> {
            ByteBuffer b = ByteBuffer.allocateDirect(16);
            IntBuffer iv = b.asIntBuffer();
            iv.put(2, 0x11223344);
            IntBuffer dup = iv.duplicate();
            dup.put(0, -1);
            IntBuffer ro = iv.asReadOnlyBuffer();
            b.position(8);
            IntBuffer sliced = b.slice().asIntBuffer();
            return hex(b) + " " + sliced.get(0) + " " + ro.get(0) + " " + state(ro) + " " + state(b.slice().asLongBuffer());
        });
    }

    static String operations(Buffer b) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < 5; i++) {
            put(b, i + 1);
        }
        sb.append(state(b));
        b.flip();
        sb.append(" flip ").append(state(b)).append(' ').append(get(b));
        b.mark();
        get(b);
        b.reset();
        sb.append(" reset ").append(b.position());
        Buffer s = slice(b);
        sb.append(" slice ").append(state(s)).append(' ').append(get(s));
        put(s, 0, 40);
        sb.append(" shared ").append(get(b, 1));
        Buffer d = duplicate(b);
        sb.append(" dup ").append(state(d));
        b.rewind();
        sb.append(" rewind ").append(b.position()).append(" rem ").append(b.remaining()).append(b.hasRemaining());
        b.clear();
        sb.append(" clear ").append(state(b)).append(" dup kept ").append(state(d));
        return sb.toString();
    }

    static Buffer slice(Buffer b) {
        if (b instanceof ByteBuffer) return ((ByteBuffer) b).slice();
        if (b instanceof CharBuffer) return ((CharBuffer) b).slice();
        if (b instanceof ShortBuffer) return ((ShortBuffer) b).slice();
        if (b instanceof IntBuffer) return ((IntBuffer) b).slice();
        if (b instanceof LongBuffer) return ((LongBuffer) b).slice();
        if (b instanceof FloatBuffer) return ((FloatBuffer) b).slice();
        return ((DoubleBuffer) b).slice();
    }

    static Buffer duplicate(Buffer b) {
        if (b instanceof ByteBuffer) return ((ByteBuffer) b).duplicate();
        if (b instanceof CharBuffer) return ((CharBuffer) b).duplicate();
        if (b instanceof ShortBuffer) return ((ShortBuffer) b).duplicate();
        if (b instanceof IntBuffer) return ((IntBuffer) b).duplicate();
        if (b instanceof LongBuffer) return ((LongBuffer) b).duplicate();
        if (b instanceof FloatBuffer) return ((FloatBuffer) b).duplicate();
        return ((DoubleBuffer) b).duplicate();
    }

    static void put(Buffer b, int v) {
        if (b instanceof ByteBuffer) ((ByteBuffer) b).put((byte) v);
        else if (b instanceof CharBuffer) ((CharBuffer) b).put((char) ('a' + v % 26));
        else if (b instanceof ShortBuffer) ((ShortBuffer) b).put((short) v);
        else if (b instanceof IntBuffer) ((IntBuffer) b).put(v);
        else if (b instanceof LongBuffer) ((LongBuffer) b).put(v * 10000000000L);
        else if (b instanceof FloatBuffer) ((FloatBuffer) b).put(v / 4f);
        else ((DoubleBuffer) b).put(v / 8.0);
    }

    static void put(Buffer b, int i, int v) {
        if (b instanceof ByteBuffer) ((ByteBuffer) b).put(i, (byte) v);
        else if (b instanceof CharBuffer) ((CharBuffer) b).put(i, (char) ('a' + v % 26));
        else if (b instanceof ShortBuffer) ((ShortBuffer) b).put(i, (short) v);
        else if (b instanceof IntBuffer) ((IntBuffer) b).put(i, v);
        else if (b instanceof LongBuffer) ((LongBuffer) b).put(i, v * 10000000000L);
        else if (b instanceof FloatBuffer) ((FloatBuffer) b).put(i, v / 4f);
        else ((DoubleBuffer) b).put(i, v / 8.0);
    }

    static Object get(Buffer b) {
        if (b instanceof ByteBuffer) return ((ByteBuffer) b).get();
        if (b instanceof CharBuffer) return ((CharBuffer) b).get();
        if (b instanceof ShortBuffer) return ((ShortBuffer) b).get();
        if (b instanceof IntBuffer) return ((IntBuffer) b).get();
        if (b instanceof LongBuffer) return ((LongBuffer) b).get();
        if (b instanceof FloatBuffer) return ((FloatBuffer) b).get();
        return ((DoubleBuffer) b).get();
    }

    static Object get(Buffer b, int i) {
        if (b instanceof ByteBuffer) return ((ByteBuffer) b).get(i);
        if (b instanceof CharBuffer) return ((CharBuffer) b).get(i);
        if (b instanceof ShortBuffer) return ((ShortBuffer) b).get(i);
        if (b instanceof IntBuffer) return ((IntBuffer) b).get(i);
        if (b instanceof LongBuffer) return ((LongBuffer) b).get(i);
        if (b instanceof FloatBuffer) return ((FloatBuffer) b).get(i);
        return ((DoubleBuffer) b).get(i);
    }
}
