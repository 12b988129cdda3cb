package java.io;

import java.lang.reflect.Method;
import java.util.ArrayList;

/**
 * Writes objects in the Java serialization stream format: class descriptors, shared references by
 * handle, primitive data in block-data records, per-class data written by default or by the
 * class's own writeObject.
 */
public class ObjectOutputStream extends OutputStream implements ObjectOutput, ObjectStreamConstants {
    private static final int MAX_BLOCK_SIZE = 1024;

    private final OutputStream out;
    private final byte[] block = new byte[MAX_BLOCK_SIZE];
    private int blockLen;
    private boolean blockMode;
    private final DataOutputStream dout;
    private final HandleTable handles = new HandleTable();
    private final HandleTable replaced = new HandleTable();   // objects writeReplace replaced, by handle
    private final ArrayList<Object> replacements = new ArrayList<Object>();   // ... and what replaced them
    private boolean enableReplace;
    private int depth;
    private int protocol = PROTOCOL_VERSION_2;
    private final byte[] one = new byte[1];

    // the object and class whose writeObject method runs now
    private Object curObj;
    private ObjectStreamClass curDesc;
    private PutFieldImpl curPut;

    public ObjectOutputStream(OutputStream out) throws IOException {
        if (out == null) {
            throw new NullPointerException();
        }
        this.out = out;
        this.dout = new DataOutputStream(new OutputStream() {
            public void write(int b) throws IOException {
                one[0] = (byte) b;
                writeSink(one, 0, 1);
            }

            public void write(byte[] b, int off, int len) throws IOException {
                writeSink(b, off, len);
            }
        });
        writeStreamHeader();
        setBlockDataMode(true);
    }

    protected ObjectOutputStream() throws IOException {
        throw new UnsupportedOperationException("ObjectOutputStream() for subclass implementations");
    }

    // ---- block data ----

    private void writeSink(byte[] b, int off, int len) throws IOException {
        if (!blockMode) {
            out.write(b, off, len);
            return;
        }
        while (len > 0) {
            if (blockLen == MAX_BLOCK_SIZE) {
                drain();
            }
            int n = Math.min(len, MAX_BLOCK_SIZE - blockLen);
            System.arraycopy(b, off, block, blockLen, n);
            blockLen += n;
            off += n;
            len -= n;
        }
    }

    /** Writes the gathered primitive data as one block-data record. */
    protected void drain() throws IOException {
        if (blockLen == 0) {
            return;
        }
        if (blockLen <= 0xFF) {
            out.write(TC_BLOCKDATA);
            out.write(blockLen);
        } else {
            out.write(TC_BLOCKDATALONG);
            out.write(blockLen >>> 24);
            out.write(blockLen >>> 16);
            out.write(blockLen >>> 8);
            out.write(blockLen);
        }
        out.write(block, 0, blockLen);
        blockLen = 0;
    }

    boolean setBlockDataMode(boolean mode) throws IOException {
        if (blockMode == mode) {
            return mode;
        }
        drain();
        blockMode = mode;
        return !mode;
    }

    private void writeRawByte(int b) throws IOException {
        if (blockMode) {
            throw new InternalError("raw write in block mode");
        }
        out.write(b);
    }

    protected void writeStreamHeader() throws IOException {
        dout.writeShort(STREAM_MAGIC);
        dout.writeShort(STREAM_VERSION);
    }

    public void useProtocolVersion(int version) throws IOException {
        if (handles.size() != 0) {
            throw new IllegalStateException("stream non-empty");
        }
        if (version != PROTOCOL_VERSION_1 && version != PROTOCOL_VERSION_2) {
            throw new IllegalArgumentException("unknown version: " + version);
        }
        protocol = version;
    }

    // ---- objects ----

    public final void writeObject(Object obj) throws IOException {
        writeObjectOverride0(obj, false);
    }

    public void writeUnshared(Object obj) throws IOException {
        writeObjectOverride0(obj, true);
    }

    protected void writeObjectOverride(Object obj) throws IOException {
    }

    private void writeObjectOverride0(Object obj, boolean unshared) throws IOException {
        boolean oldMode = setBlockDataMode(false);
        depth++;
        try {
            writeObject0(obj, unshared);
        } finally {
            depth--;
            setBlockDataMode(oldMode);
        }
    }

    protected boolean enableReplaceObject(boolean enable) {
        boolean old = enableReplace;
        enableReplace = enable;
        return old;
    }

    protected Object replaceObject(Object obj) throws IOException {
        return obj;
    }

    protected void annotateClass(Class<?> cl) throws IOException {
    }

    protected void annotateProxyClass(Class<?> cl) throws IOException {
    }

    protected void writeClassDescriptor(ObjectStreamClass desc) throws IOException {
        dout.writeUTF(desc.getName());
        dout.writeLong(desc.getSerialVersionUID());
        byte flags = desc.flags();
        if (desc.externalizable && protocol == PROTOCOL_VERSION_1) {
            flags &= ~SC_BLOCK_DATA;
        }
        dout.writeByte(flags);
        dout.writeShort(desc.fields.length);
        for (ObjectStreamField f : desc.fields) {
            dout.writeByte(f.getTypeCode());
            dout.writeUTF(f.getName());
            if (!f.isPrimitive()) {
                writeTypeString(f.getSignature());
            }
        }
    }

    private void writeObject0(Object obj, boolean unshared) throws IOException {
        int h = replaced.lookup(obj);
        if (h != -1) {
            obj = replacements.get(h);
        }
        if (obj == null) {
            writeRawByte(TC_NULL);
            return;
        }
        if (!unshared && (h = handles.lookup(obj)) != -1) {
            writeHandle(h);
            return;
        }
        if (obj instanceof Class) {
            writeClass((Class<?>) obj, unshared);
            return;
        }
        if (obj instanceof ObjectStreamClass) {
            writeClassDesc((ObjectStreamClass) obj, unshared);
            return;
        }
        // writeReplace, repeatedly while it gives an object of another class
        Object orig = obj;
        Class<?> cl = obj.getClass();
        ObjectStreamClass desc;
        for (;;) {
            desc = ObjectStreamClass.lookup(cl, true);
            Method rep = desc.serializable ? desc.writeReplaceMethod : null;
            if (rep == null) {
                break;
            }
            obj = ObjectStreamClass.invokeReplacing(rep, obj);
            if (obj == null || obj.getClass() == cl) {
                break;
            }
            cl = obj.getClass();
        }
        if (enableReplace) {
            Object rep = replaceObject(obj);
            if (rep != obj && rep != null) {
                cl = rep.getClass();
                desc = ObjectStreamClass.lookup(cl, true);
            }
            obj = rep;
        }
        if (obj != orig) {
            replaced.assign(orig);   // the original's later occurrences are written as its replacement
            replacements.add(obj);
            if (obj == null) {
                writeRawByte(TC_NULL);
                return;
            }
            if (!unshared && (h = handles.lookup(obj)) != -1) {
                writeHandle(h);
                return;
            }
            if (obj instanceof Class) {
                writeClass((Class<?>) obj, unshared);
                return;
            }
        }
        if (obj instanceof String) {
            writeString((String) obj, unshared);
        } else if (cl.isArray()) {
            writeArray(obj, desc, unshared);
        } else if (obj instanceof Enum) {
            writeEnum((Enum<?>) obj, desc, unshared);
        } else if (obj instanceof Serializable) {
            writeOrdinaryObject(obj, desc, unshared);
        } else {
            throw new NotSerializableException(cl.getName());
        }
    }

    private void writeHandle(int handle) throws IOException {
        writeRawByte(TC_REFERENCE);
        dout.writeInt(baseWireHandle + handle);
    }

    private void writeClass(Class<?> cl, boolean unshared) throws IOException {
        writeRawByte(TC_CLASS);
        writeClassDesc(ObjectStreamClass.lookup(cl, true), false);
        handles.assign(unshared ? null : cl);
    }

    private void writeClassDesc(ObjectStreamClass desc, boolean unshared) throws IOException {
        int h;
        if (desc == null) {
            writeRawByte(TC_NULL);
        } else if (!unshared && (h = handles.lookup(desc)) != -1) {
            writeHandle(h);
        } else if (desc.isProxy) {
            // a proxy class is named by its interfaces; the reader makes its own proxy class of them
            writeRawByte(TC_PROXYCLASSDESC);
            handles.assign(unshared ? null : desc);
            Class<?>[] interfaces = desc.forClass().getInterfaces();
            dout.writeInt(interfaces.length);
            for (Class<?> i : interfaces) {
                dout.writeUTF(i.getName());
            }
            setBlockDataMode(true);
            annotateProxyClass(desc.forClass());
            setBlockDataMode(false);
            writeRawByte(TC_ENDBLOCKDATA);
            writeClassDesc(desc.getSuperDesc(), false);
        } else {
            writeRawByte(TC_CLASSDESC);
            handles.assign(unshared ? null : desc);
            writeClassDescriptor(desc);
            setBlockDataMode(true);
            annotateClass(desc.forClass());
            setBlockDataMode(false);
            writeRawByte(TC_ENDBLOCKDATA);
            writeClassDesc(desc.getSuperDesc(), false);
        }
    }

    private void writeTypeString(String s) throws IOException {
        int h = handles.lookup(s);
        if (h != -1) {
            writeHandle(h);
        } else {
            writeString(s, false);
        }
    }

    private void writeString(String s, boolean unshared) throws IOException {
        handles.assign(unshared ? null : s);
        byte[] utf = ModifiedUtf8.encodeAny(s);
        if (utf.length <= 0xFFFF) {
            writeRawByte(TC_STRING);
            dout.writeShort(utf.length);
        } else {
            writeRawByte(TC_LONGSTRING);
            dout.writeLong(utf.length);
        }
        out.write(utf, 0, utf.length);
    }

    private void writeArray(Object array, ObjectStreamClass desc, boolean unshared) throws IOException {
        writeRawByte(TC_ARRAY);
        writeClassDesc(desc, false);
        handles.assign(unshared ? null : array);
        Class<?> ct = array.getClass().getComponentType();
        if (ct == Integer.TYPE) {
            int[] a = (int[]) array;
            dout.writeInt(a.length);
            for (int v : a) {
                dout.writeInt(v);
            }
        } else if (ct == Byte.TYPE) {
            byte[] a = (byte[]) array;
            dout.writeInt(a.length);
            dout.write(a, 0, a.length);
        } else if (ct == Long.TYPE) {
            long[] a = (long[]) array;
            dout.writeInt(a.length);
            for (long v : a) {
                dout.writeLong(v);
            }
        } else if (ct == Float.TYPE) {
            float[] a = (float[]) array;
            dout.writeInt(a.length);
            for (float v : a) {
                dout.writeFloat(v);
            }
        } else if (ct == Double.TYPE) {
            double[] a = (double[]) array;
            dout.writeInt(a.length);
            for (double v : a) {
                dout.writeDouble(v);
            }
        } else if (ct == Short.TYPE) {
            short[] a = (short[]) array;
            dout.writeInt(a.length);
            for (short v : a) {
                dout.writeShort(v);
            }
        } else if (ct == Character.TYPE) {
            char[] a = (char[]) array;
            dout.writeInt(a.length);
            for (char v : a) {
                dout.writeChar(v);
            }
        } else if (ct == Boolean.TYPE) {
            boolean[] a = (boolean[]) array;
            dout.writeInt(a.length);
            for (boolean v : a) {
                dout.writeBoolean(v);
            }
        } else {
            Object[] a = (Object[]) array;
            dout.writeInt(a.length);
            for (Object v : a) {
                writeObject0(v, false);
            }
        }
    }

    private void writeEnum(Enum<?> en, ObjectStreamClass desc, boolean unshared) throws IOException {
        writeRawByte(TC_ENUM);
        ObjectStreamClass sdesc = desc.getSuperDesc();
        writeClassDesc(sdesc.forClass() == Enum.class ? desc : sdesc, false);
        handles.assign(unshared ? null : en);
        writeString(en.name(), false);
    }

    private void writeOrdinaryObject(Object obj, ObjectStreamClass desc, boolean unshared) throws IOException {
        writeRawByte(TC_OBJECT);
        writeClassDesc(desc, false);
        handles.assign(unshared ? null : obj);
        if (desc.externalizable) {
            Object oldObj = curObj;
            ObjectStreamClass oldDesc = curDesc;
            PutFieldImpl oldPut = curPut;
            curObj = null;
            curDesc = null;
            curPut = null;
            try {
                if (protocol == PROTOCOL_VERSION_1) {
                    ((Externalizable) obj).writeExternal(this);
                } else {
                    setBlockDataMode(true);
                    ((Externalizable) obj).writeExternal(this);
                    setBlockDataMode(false);
                    writeRawByte(TC_ENDBLOCKDATA);
                }
            } finally {
                curObj = oldObj;
                curDesc = oldDesc;
                curPut = oldPut;
            }
        } else {
            writeSerialData(obj, desc);
        }
    }

    private void writeSerialData(Object obj, ObjectStreamClass desc) throws IOException {
        ArrayList<ObjectStreamClass> chain = new ArrayList<ObjectStreamClass>();
        for (ObjectStreamClass d = desc; d != null; d = d.getSuperDesc()) {
            chain.add(0, d);
        }
        for (ObjectStreamClass d : chain) {
            if (d.writeObjectMethod != null) {
                Object oldObj = curObj;
                ObjectStreamClass oldDesc = curDesc;
                PutFieldImpl oldPut = curPut;
                curObj = obj;
                curDesc = d;
                curPut = null;
                try {
                    setBlockDataMode(true);
                    ObjectStreamClass.invokeWriting(d.writeObjectMethod, obj, this);
                    setBlockDataMode(false);
                    writeRawByte(TC_ENDBLOCKDATA);
                } finally {
                    curObj = oldObj;
                    curDesc = oldDesc;
                    curPut = oldPut;
                }
            } else {
                defaultWriteFields(obj, d);
            }
        }
    }

    private void defaultWriteFields(Object obj, ObjectStreamClass desc) throws IOException {
        Object[] values = new Object[desc.fields.length];
        for (int i = 0; i < desc.fields.length; i++) {
            values[i] = FieldAccess.get(obj, desc.fields[i]);
        }
        writeFieldValues(desc, values);
    }

    /** Primitive values first (boxed here), then the objects, in the descriptor's field order. */
    private void writeFieldValues(ObjectStreamClass desc, Object[] values) throws IOException {
        for (int i = 0; i < desc.fields.length; i++) {
            ObjectStreamField f = desc.fields[i];
            if (f.isPrimitive()) {
                FieldAccess.writePrimitive(dout, f.getTypeCode(), values[i]);
            }
        }
        for (int i = 0; i < desc.fields.length; i++) {
            ObjectStreamField f = desc.fields[i];
            if (!f.isPrimitive()) {
                writeObject0(values[i], f.isUnshared());
            }
        }
    }

    public void defaultWriteObject() throws IOException {
        if (curObj == null || curDesc == null) {
            throw new NotActiveException("not in call to writeObject");
        }
        setBlockDataMode(false);
        defaultWriteFields(curObj, curDesc);
        setBlockDataMode(true);
    }

    public ObjectOutputStream.PutField putFields() throws IOException {
        if (curPut == null) {
            if (curObj == null || curDesc == null) {
                throw new NotActiveException("not in call to writeObject");
            }
            curPut = new PutFieldImpl(curDesc);
        }
        return curPut;
    }

    public void writeFields() throws IOException {
        if (curPut == null) {
            throw new NotActiveException("no current PutField object");
        }
        setBlockDataMode(false);
        writeFieldValues(curPut.desc, curPut.values);
        setBlockDataMode(true);
    }

    public void reset() throws IOException {
        if (depth != 0) {
            throw new IOException("stream active");
        }
        setBlockDataMode(false);
        writeRawByte(TC_RESET);
        handles.clear();
        replaced.clear();
        replacements.clear();
        setBlockDataMode(true);
    }

    // ---- primitive data ----

    public void write(int val) throws IOException {
        dout.write(val);
    }

    public void write(byte[] buf) throws IOException {
        dout.write(buf, 0, buf.length);
    }

    public void write(byte[] buf, int off, int len) throws IOException {
        if (buf == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > buf.length - len) {
            throw new IndexOutOfBoundsException();
        }
        dout.write(buf, off, len);
    }

    public void flush() throws IOException {
        drain();
        out.flush();
    }

    public void close() throws IOException {
        flush();
        out.close();
    }

    public void writeBoolean(boolean val) throws IOException {
        dout.writeBoolean(val);
    }

    public void writeByte(int val) throws IOException {
        dout.writeByte(val);
    }

    public void writeShort(int val) throws IOException {
        dout.writeShort(val);
    }

    public void writeChar(int val) throws IOException {
        dout.writeChar(val);
    }

    public void writeInt(int val) throws IOException {
        dout.writeInt(val);
    }

    public void writeLong(long val) throws IOException {
        dout.writeLong(val);
    }

    public void writeFloat(float val) throws IOException {
        dout.writeFloat(val);
    }

    public void writeDouble(double val) throws IOException {
        dout.writeDouble(val);
    }

    public void writeBytes(String str) throws IOException {
        dout.writeBytes(str);
    }

    public void writeChars(String str) throws IOException {
        dout.writeChars(str);
    }

    public void writeUTF(String str) throws IOException {
        dout.writeUTF(str);
    }

    /** Object to handle, by identity (handles are assigned in order from 0). */
    private static final class HandleTable {
        private Object[] objects = new Object[64];
        private int[] slots = new int[128];   // open addressing: handle + 1, 0 when free
        private int size;

        int size() {
            return size;
        }

        void assign(Object obj) {
            if (size == objects.length) {
                objects = java.util.Arrays.copyOf(objects, size * 2);
            }
            objects[size] = obj;
            if (obj != null) {
                if (size * 2 >= slots.length) {
                    rehash(slots.length * 2);
                }
                insert(obj, size);
            }
            size++;
        }

        private void insert(Object obj, int handle) {
            int mask = slots.length - 1;
            int i = System.identityHashCode(obj) & mask;
            while (slots[i] != 0) {
                i = (i + 1) & mask;
            }
            slots[i] = handle + 1;
        }

        private void rehash(int n) {
            slots = new int[n];
            for (int h = 0; h < size; h++) {
                if (objects[h] != null) {
                    insert(objects[h], h);
                }
            }
        }

        int lookup(Object obj) {
            int mask = slots.length - 1;
            int i = System.identityHashCode(obj) & mask;
            int found = -1;
            while (slots[i] != 0) {
                if (objects[slots[i] - 1] == obj) {
                    found = slots[i] - 1;   // the latest assignment of the object wins
                }
                i = (i + 1) & mask;
            }
            return found;
        }

        void clear() {
            java.util.Arrays.fill(objects, 0, size, null);
            java.util.Arrays.fill(slots, 0);
            size = 0;
        }
    }

    public abstract static class PutField {
        public abstract void put(String name, boolean val);

        public abstract void put(String name, byte val);

        public abstract void put(String name, char val);

        public abstract void put(String name, short val);

        public abstract void put(String name, int val);

        public abstract void put(String name, long val);

        public abstract void put(String name, float val);

        public abstract void put(String name, double val);

        public abstract void put(String name, Object val);

        @Deprecated
        public abstract void write(ObjectOutput out) throws IOException;
    }

    private static final class PutFieldImpl extends PutField {
        final ObjectStreamClass desc;
        final Object[] values;

        PutFieldImpl(ObjectStreamClass desc) {
            this.desc = desc;
            values = new Object[desc.fields.length];
            for (int i = 0; i < values.length; i++) {
                values[i] = FieldAccess.defaultValue(desc.fields[i].getTypeCode());
            }
        }

        private void set(String name, char code, Object v) {
            for (int i = 0; i < desc.fields.length; i++) {
                ObjectStreamField f = desc.fields[i];
                if (f.getName().equals(name) && (f.getTypeCode() == code || (code == 'L' && !f.isPrimitive()))) {
                    values[i] = v;
                    return;
                }
            }
            throw new IllegalArgumentException("no such field " + name + " with type " + code);
        }

        public void put(String name, boolean val) {
            set(name, 'Z', Boolean.valueOf(val));
        }

        public void put(String name, byte val) {
            set(name, 'B', Byte.valueOf(val));
        }

        public void put(String name, char val) {
            set(name, 'C', Character.valueOf(val));
        }

        public void put(String name, short val) {
            set(name, 'S', Short.valueOf(val));
        }

        public void put(String name, int val) {
            set(name, 'I', Integer.valueOf(val));
        }

        public void put(String name, long val) {
            set(name, 'J', Long.valueOf(val));
        }

        public void put(String name, float val) {
            set(name, 'F', Float.valueOf(val));
        }

        public void put(String name, double val) {
            set(name, 'D', Double.valueOf(val));
        }

        public void put(String name, Object val) {
            set(name, 'L', val);
        }

        @Deprecated
        public void write(ObjectOutput out) throws IOException {
            if (!(out instanceof ObjectOutputStream)) {
                throw new IllegalArgumentException("wrong stream");
            }
            ((ObjectOutputStream) out).writeFields();
        }
    }
}
