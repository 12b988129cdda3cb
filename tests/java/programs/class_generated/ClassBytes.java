import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.util.HashMap;
import java.util.Map;

/** Writes small class files (version 52, straight-line code without stack maps) for the cases javac refuses. */
final class ClassBytes {
    static final int PUBLIC = 0x1, STATIC = 0x8, FINAL = 0x10, SUPER = 0x20, INTERFACE = 0x200, ABSTRACT = 0x400;

    private final ByteArrayOutputStream poolBytes = new ByteArrayOutputStream();
    private final DataOutputStream pool = new DataOutputStream(poolBytes);
    private final Map<String, Integer> entries = new HashMap<String, Integer>();
    private final ByteArrayOutputStream methodBytes = new ByteArrayOutputStream();
    private final DataOutputStream methods = new DataOutputStream(methodBytes);
    private int count = 1;
    private int methodCount;
    private final int access;
    private final int thisClass;
    private final int superClass;
    private int[] interfaces = new int[0];

    ClassBytes(int access, String name, String superName) {
        this.access = access;
        thisClass = cls(name);
        superClass = superName == null ? 0 : cls(superName);
    }

    private int entry(String key, int tag, Object... parts) {
        Integer known = entries.get(key);
        if (known != null) {
            return known;
        }
        try {
            pool.writeByte(tag);
            for (Object p : parts) {
                if (p instanceof String) {
                    pool.writeUTF((String) p);
                } else if (tag == 3) {
                    pool.writeInt((Integer) p);
                } else {
                    pool.writeShort((Integer) p);
                }
            }
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
        entries.put(key, count);
        return count++;
    }

    int utf8(String s) { return entry("U" + s, 1, s); }
    int integer(int v) { return entry("I" + v, 3, v); }
    int cls(String name) { return entry("C" + name, 7, utf8(name)); }
    int nameAndType(String name, String desc) { return entry("N" + name + " " + desc, 12, utf8(name), utf8(desc)); }
    int fieldRef(String owner, String name, String desc) { return entry("F" + owner + "." + name + desc, 9, cls(owner), nameAndType(name, desc)); }
    int methodRef(String owner, String name, String desc) { return entry("M" + owner + "." + name + desc, 10, cls(owner), nameAndType(name, desc)); }
    int interfaceMethodRef(String owner, String name, String desc) { return entry("J" + owner + "." + name + desc, 11, cls(owner), nameAndType(name, desc)); }
    int size() { return count; }

    /** Adds Integer entries of distinct values until the pool has `until` entries. */
    ClassBytes fillWithIntegers(int until) {
        try {
            for (int v = 1000000; count < until; v++) {
                pool.writeByte(3);
                pool.writeInt(v);
                count++;
            }
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
        return this;
    }

    ClassBytes interfaces(int... indexes) {
        interfaces = indexes;
        return this;
    }

    /** A method; code null for an abstract one. Code is given as unsigned bytes. */
    ClassBytes method(int access, String name, String desc, int maxStack, int maxLocals, int... code) {
        try {
            methods.writeShort(access);
            methods.writeShort(utf8(name));
            methods.writeShort(utf8(desc));
            if (code == null) {
                methods.writeShort(0);
            } else {
                methods.writeShort(1);
                methods.writeShort(utf8("Code"));
                methods.writeInt(12 + code.length);
                methods.writeShort(maxStack);
                methods.writeShort(maxLocals);
                methods.writeInt(code.length);
                for (int b : code) {
                    methods.writeByte(b);
                }
                methods.writeShort(0);
                methods.writeShort(0);
            }
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
        methodCount++;
        return this;
    }

    /** A public constructor that calls the superclass's no-argument one. */
    ClassBytes constructor(String superName) {
        int init = methodRef(superName, "<init>", "()V");
        return method(PUBLIC, "<init>", "()V", 1, 1, 0x2a, 0xb7, init >> 8, init & 0xFF, 0xb1);
    }

    byte[] bytes() {
        try {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            DataOutputStream d = new DataOutputStream(out);
            d.writeInt(0xCAFEBABE);
            d.writeShort(0);
            d.writeShort(52);
            d.writeShort(count);
            poolBytes.writeTo(d);
            d.writeShort(access);
            d.writeShort(thisClass);
            d.writeShort(superClass);
            d.writeShort(interfaces.length);
            for (int i : interfaces) {
                d.writeShort(i);
            }
            d.writeShort(0);
            d.writeShort(methodCount);
            methodBytes.writeTo(d);
            d.writeShort(0);
            d.flush();
            return out.toByteArray();
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
    }
}
