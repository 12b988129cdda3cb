import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** Writes one class file: a constant pool made on demand and methods with their code as bytes. */
final class Builder {
    static final int PUBLIC = 0x0001, STATIC = 0x0008, SUPER = 0x0020;

    private final ByteArrayOutputStream pool = new ByteArrayOutputStream();
    private final DataOutputStream poolOut = new DataOutputStream(pool);
    private final Map<String, Integer> entries = new HashMap<String, Integer>();
    private final List<byte[]> methods = new ArrayList<byte[]>();
    private int count = 1;
    private final int thisClass, superClass;
    int major = 49;

    Builder(String name, String superName) {
        thisClass = cls(name);
        superClass = cls(superName);
    }

    private int entry(String key, int tag, Object a, Object b) {
        Integer known = entries.get(key);
        if (known != null) return known;
        try {
            poolOut.writeByte(tag);
            if (tag == 1) poolOut.writeUTF((String) a);
            else if (tag == 3) poolOut.writeInt((Integer) a);
            else {
                poolOut.writeShort((Integer) a);
                if (b != null) poolOut.writeShort((Integer) b);
            }
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
        entries.put(key, count);
        return count++;
    }

    int utf(String s) {
        return entry("U" + s, 1, s, null);
    }

    int integer(int v) {
        return entry("I" + v, 3, v, null);
    }

    int cls(String name) {
        return entry("C" + name, 7, utf(name), null);
    }

    int string(String s) {
        return entry("S" + s, 8, utf(s), null);
    }

    int methodRef(String owner, String name, String type) {
        int nt = entry("N" + name + ":" + type, 12, utf(name), utf(type));
        return entry("M" + owner + "." + name + type, 10, cls(owner), nt);
    }

    Builder method(int access, String name, String type, int maxStack, int maxLocals, byte[] code) {
        return method(access, name, type, maxStack, maxLocals, code, new int[0], null);
    }

    /**
     * A method whose code has exception handlers (four numbers each: start, end, handler pc and the pool
     * index of the caught class, 0 for any) and, unless stackMap is null, a StackMapTable attribute whose
     * contents (the frame count, then the frames) are stackMap.
     */
    Builder method(int access, String name, String type, int maxStack, int maxLocals, byte[] code, int[] handlers,
                   byte[] stackMap) {
        if (handlers.length % 4 != 0) throw new IllegalArgumentException("handlers come in fours");
        try {
            ByteArrayOutputStream b = new ByteArrayOutputStream();
            DataOutputStream d = new DataOutputStream(b);
            d.writeShort(access);
            d.writeShort(utf(name));
            d.writeShort(utf(type));
            d.writeShort(1);
            d.writeShort(utf("Code"));
            int mapBytes = stackMap == null ? 0 : 6 + stackMap.length;
            d.writeInt(12 + code.length + 2 * handlers.length + mapBytes);
            d.writeShort(maxStack);
            d.writeShort(maxLocals);
            d.writeInt(code.length);
            d.write(code);
            d.writeShort(handlers.length / 4);
            for (int h : handlers) d.writeShort(h);
            if (stackMap == null) {
                d.writeShort(0);
            } else {
                d.writeShort(1);
                d.writeShort(utf("StackMapTable"));
                d.writeInt(stackMap.length);
                d.write(stackMap);
            }
            methods.add(b.toByteArray());
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
        return this;
    }

    Builder constructor(String superName) {
        int init = methodRef(superName, "<init>", "()V");
        return method(PUBLIC, "<init>", "()V", 1, 1, Code.of(0x2a, 0xb7, init >> 8, init & 0xff, 0xb1));
    }

    byte[] bytes() {
        try {
            ByteArrayOutputStream b = new ByteArrayOutputStream();
            DataOutputStream d = new DataOutputStream(b);
            d.writeInt(0xCAFEBABE);
            d.writeShort(0);
            d.writeShort(major);
            d.writeShort(count);
            d.write(pool.toByteArray());
            d.writeShort(PUBLIC | SUPER);
            d.writeShort(thisClass);
            d.writeShort(superClass);
            d.writeShort(0);
            d.writeShort(0);
            d.writeShort(methods.size());
            for (byte[] m : methods) d.write(m);
            d.writeShort(0);
            return b.toByteArray();
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
    }

    /** Code as a growing byte array. */
    static final class Code {
        private final ByteArrayOutputStream out = new ByteArrayOutputStream();

        static byte[] of(int... bytes) {
            Code c = new Code();
            for (int b : bytes) c.u1(b);
            return c.bytes();
        }

        Code u1(int... bytes) {
            for (int b : bytes) out.write(b);
            return this;
        }

        Code u2(int v) {
            return u1(v >> 8, v & 0xff);
        }

        Code u4(int v) {
            return u1(v >>> 24, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
        }

        int size() {
            return out.size();
        }

        byte[] bytes() {
            return out.toByteArray();
        }
    }
}
