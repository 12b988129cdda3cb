package java.lang.invoke;

import java.util.HashMap;

/**
 * A small writer of class files (version 52) for the classes the method-handle machinery, the
 * lambda factory and java.lang.reflect.Proxy generate at run time. Methods are straight-line code (no
 * branches), so they need no stack-map frames; the caller gives max_stack and max_locals. Public for
 * the proxy generator only: the class is not part of the API.
 */
public final class ClassFileWriter {
    public static final int ACC_PUBLIC = 0x0001;
    public static final int ACC_PRIVATE = 0x0002;
    public static final int ACC_STATIC = 0x0008;
    public static final int ACC_FINAL = 0x0010;
    public static final int ACC_SUPER = 0x0020;
    public static final int ACC_INTERFACE = 0x0200;
    public static final int ACC_BRIDGE = 0x0040;
    public static final int ACC_SYNTHETIC = 0x1000;

    // Opcodes used by the generators.
    public static final int ACONST_NULL = 0x01, ICONST_0 = 0x03, BIPUSH = 0x10, SIPUSH = 0x11, LDC_W = 0x13;
    public static final int ILOAD = 0x15, LLOAD = 0x16, FLOAD = 0x17, DLOAD = 0x18, ALOAD = 0x19;
    public static final int AALOAD = 0x32, AASTORE = 0x53, POP = 0x57, POP2 = 0x58, DUP = 0x59;
    public static final int I2L = 0x85, I2F = 0x86, I2D = 0x87, L2F = 0x89, L2D = 0x8a, F2D = 0x8d;
    public static final int IRETURN = 0xac, LRETURN = 0xad, FRETURN = 0xae, DRETURN = 0xaf, ARETURN = 0xb0, RETURN = 0xb1;
    public static final int GETSTATIC = 0xb2, PUTSTATIC = 0xb3, GETFIELD = 0xb4, PUTFIELD = 0xb5;
    public static final int INVOKEVIRTUAL = 0xb6, INVOKESPECIAL = 0xb7, INVOKESTATIC = 0xb8, INVOKEINTERFACE = 0xb9;
    public static final int NEW = 0xbb, ANEWARRAY = 0xbd, CHECKCAST = 0xc0;

    private final Bytes pool = new Bytes();
    private final HashMap<String, Integer> entries = new HashMap<String, Integer>();
    private int poolCount = 1;
    private final Bytes fields = new Bytes();
    private int fieldCount;
    private final Bytes methods = new Bytes();
    private int methodCount;
    private final int access;
    private final int thisClass;
    private final int superClass;
    private final int[] interfaces;

    public ClassFileWriter(int access, String name, String superName, String[] interfaceNames) {
        this.access = access;
        this.thisClass = classRef(name);
        this.superClass = classRef(superName);
        interfaces = new int[interfaceNames.length];
        for (int i = 0; i < interfaceNames.length; i++) {
            interfaces[i] = classRef(interfaceNames[i]);
        }
    }

    /** A growable byte buffer. */
    static final class Bytes {
        byte[] data = new byte[64];
        int length;

        void u1(int v) {
            if (length == data.length) {
                byte[] bigger = new byte[data.length * 2];
                System.arraycopy(data, 0, bigger, 0, length);
                data = bigger;
            }
            data[length++] = (byte) v;
        }

        void u2(int v) {
            u1(v >> 8);
            u1(v);
        }

        void u4(int v) {
            u2(v >>> 16);
            u2(v);
        }

        void bytes(Bytes b) {
            for (int i = 0; i < b.length; i++) {
                u1(b.data[i]);
            }
        }

        void utf(String s) {
            Bytes b = new Bytes();
            for (int i = 0; i < s.length(); i++) {
                char c = s.charAt(i);
                if (c >= 1 && c <= 0x7f) {
                    b.u1(c);
                } else if (c <= 0x7ff) {
                    b.u1(0xc0 | (c >> 6));
                    b.u1(0x80 | (c & 0x3f));
                } else {
                    b.u1(0xe0 | (c >> 12));
                    b.u1(0x80 | ((c >> 6) & 0x3f));
                    b.u1(0x80 | (c & 0x3f));
                }
            }
            u2(b.length);
            bytes(b);
        }
    }

    private int entry(String key, int tag, int a, int b, String text) {
        Integer known = entries.get(key);
        if (known != null) {
            return known.intValue();
        }
        pool.u1(tag);
        if (tag == 1) {
            pool.utf(text);
        } else if (tag == 3) {
            pool.u4(a);
        } else if (tag == 7 || tag == 8) {
            pool.u2(a);
        } else {
            pool.u2(a);
            pool.u2(b);
        }
        int index = poolCount++;
        entries.put(key, Integer.valueOf(index));
        return index;
    }

    public int utf8(String s) {
        return entry("U" + s, 1, 0, 0, s);
    }

    public int classRef(String internalName) {
        return entry("C" + internalName, 7, utf8(internalName), 0, null);
    }

    public int string(String s) {
        return entry("S" + s, 8, utf8(s), 0, null);
    }

    public int integer(int v) {
        return entry("I" + v, 3, v, 0, null);
    }

    private int nameAndType(String name, String descriptor) {
        return entry("N" + name + " " + descriptor, 12, utf8(name), utf8(descriptor), null);
    }

    public int fieldRef(String owner, String name, String descriptor) {
        return entry("F" + owner + "." + name + " " + descriptor, 9, classRef(owner), nameAndType(name, descriptor), null);
    }

    public int methodRef(String owner, String name, String descriptor, boolean isInterface) {
        return entry((isInterface ? "J" : "M") + owner + "." + name + " " + descriptor, isInterface ? 11 : 10,
                     classRef(owner), nameAndType(name, descriptor), null);
    }

    public void field(int access, String name, String descriptor) {
        fields.u2(access);
        fields.u2(utf8(name));
        fields.u2(utf8(descriptor));
        fields.u2(0);
        fieldCount++;
    }

    /** Starts a method; its code is written into the returned Code and ended with endMethod. */
    public Code method(int access, String name, String descriptor) {
        Code code = new Code(this, access, name, descriptor);
        return code;
    }

    /** The code of one method under construction. */
    public static final class Code {
        final ClassFileWriter writer;
        final int access;
        final String name;
        final String descriptor;
        final Bytes bytes = new Bytes();
        String[] thrown;

        Code(ClassFileWriter writer, int access, String name, String descriptor) {
            this.writer = writer;
            this.access = access;
            this.name = name;
            this.descriptor = descriptor;
        }

        public Code op(int opcode) {
            bytes.u1(opcode);
            return this;
        }

        public Code local(int opcode, int slot) {
            if (slot > 255) {
                bytes.u1(0xc4);
                bytes.u1(opcode);
                bytes.u2(slot);
            } else {
                bytes.u1(opcode);
                bytes.u1(slot);
            }
            return this;
        }

        public Code pushInt(int v) {
            if (v >= -1 && v <= 5) {
                bytes.u1(ICONST_0 + v);
            } else if (v >= -128 && v <= 127) {
                bytes.u1(BIPUSH);
                bytes.u1(v);
            } else if (v >= -32768 && v <= 32767) {
                bytes.u1(SIPUSH);
                bytes.u2(v);
            } else {
                bytes.u1(LDC_W);
                bytes.u2(writer.integer(v));
            }
            return this;
        }

        public Code ldcString(String s) {
            bytes.u1(LDC_W);
            bytes.u2(writer.string(s));
            return this;
        }

        public Code ldcClass(String internalName) {
            bytes.u1(LDC_W);
            bytes.u2(writer.classRef(internalName));
            return this;
        }

        public Code type(int opcode, String internalName) {
            bytes.u1(opcode);
            bytes.u2(writer.classRef(internalName));
            return this;
        }

        public Code field(int opcode, String owner, String name, String descriptor) {
            bytes.u1(opcode);
            bytes.u2(writer.fieldRef(owner, name, descriptor));
            return this;
        }

        public Code invoke(int opcode, String owner, String name, String descriptor, boolean isInterface) {
            bytes.u1(opcode);
            bytes.u2(writer.methodRef(owner, name, descriptor, isInterface));
            if (opcode == INVOKEINTERFACE) {
                bytes.u1(Forms.argumentSlots(descriptor) + 1);
                bytes.u1(0);
            }
            return this;
        }

        /** The checked exceptions the method declares (internal names), written as its Exceptions attribute. */
        public Code declares(String[] internalNames) {
            thrown = internalNames;
            return this;
        }

        public void end(int maxStack, int maxLocals) {
            Bytes m = writer.methods;
            boolean declares = thrown != null && thrown.length > 0;
            m.u2(access);
            m.u2(writer.utf8(name));
            m.u2(writer.utf8(descriptor));
            m.u2(declares ? 2 : 1);
            m.u2(writer.utf8("Code"));
            m.u4(12 + bytes.length);
            m.u2(maxStack);
            m.u2(maxLocals);
            m.u4(bytes.length);
            m.bytes(bytes);
            m.u2(0);   // exception table
            m.u2(0);   // attributes
            if (declares) {
                m.u2(writer.utf8("Exceptions"));
                m.u4(2 + 2 * thrown.length);
                m.u2(thrown.length);
                for (int i = 0; i < thrown.length; i++) {
                    m.u2(writer.classRef(thrown[i]));
                }
            }
            writer.methodCount++;
        }
    }

    public byte[] toByteArray() {
        Bytes out = new Bytes();
        out.u4(0xCAFEBABE);
        out.u2(0);
        out.u2(52);
        out.u2(poolCount);
        out.bytes(pool);
        out.u2(access);
        out.u2(thisClass);
        out.u2(superClass);
        out.u2(interfaces.length);
        for (int i = 0; i < interfaces.length; i++) {
            out.u2(interfaces[i]);
        }
        out.u2(fieldCount);
        out.bytes(fields);
        out.u2(methodCount);
        out.bytes(methods);
        out.u2(0);
        byte[] result = new byte[out.length];
        System.arraycopy(out.data, 0, result, 0, out.length);
        return result;
    }
}
