package java.io;

import java.lang.reflect.Array;
import java.util.ArrayList;
import java.util.HashMap;

/**
 * Reads objects written in the Java serialization stream format. Damaged input ends in an
 * IOException (StreamCorruptedException and its relatives), never in a half-built object.
 */
public class ObjectInputStream extends InputStream implements ObjectInput, ObjectStreamConstants {
    private static final int CHUNK = 4096;   // arrays whose length the stream gives grow by reading

    private final PeekStream raw;
    private final DataInputStream din;
    private boolean blockMode;
    private int unread;          // bytes left in the current data block
    private boolean blockEnd;    // block mode and no further block follows
    private final ArrayList<Object> handles = new ArrayList<Object>();
    private final ArrayList<ClassNotFoundException> handleErrors = new ArrayList<ClassNotFoundException>();
    private int depth;
    private boolean enableResolve;
    private final ArrayList<Object[]> validations = new ArrayList<Object[]>();
    private static final Object UNSHARED = new Object();

    private Object curObj;
    private ObjectStreamClass curDesc;
    private boolean defaultDataEnd;

    public ObjectInputStream(InputStream in) throws IOException {
        raw = new PeekStream(in);
        din = new DataInputStream(new InputStream() {
            public int read() throws IOException {
                return readSource();
            }

            public int read(byte[] b, int off, int len) throws IOException {
                return readSource(b, off, len);
            }
        });
        readStreamHeader();
        blockMode = true;
    }

    protected ObjectInputStream() throws IOException {
        throw new UnsupportedOperationException("ObjectInputStream() for subclass implementations");
    }

    protected void readStreamHeader() throws IOException, StreamCorruptedException {
        short s0 = din.readShort();
        short s1 = din.readShort();
        if (s0 != STREAM_MAGIC || s1 != STREAM_VERSION) {
            throw new StreamCorruptedException(String.format("invalid stream header: %04X%04X", s0, s1));
        }
    }

    /** The underlying stream with one byte of look-ahead. */
    private static final class PeekStream {
        private final InputStream in;
        private int peeked = -2;

        PeekStream(InputStream in) {
            this.in = in;
        }

        int peek() throws IOException {
            if (peeked == -2) {
                peeked = in.read();
            }
            return peeked;
        }

        int read() throws IOException {
            if (peeked != -2) {
                int b = peeked;
                peeked = -2;
                return b;
            }
            return in.read();
        }

        int read(byte[] b, int off, int len) throws IOException {
            if (len == 0) {
                return 0;
            }
            if (peeked != -2) {
                if (peeked < 0) {
                    peeked = -2;
                    return -1;
                }
                b[off] = (byte) peeked;
                peeked = -2;
                int n = len > 1 ? in.read(b, off + 1, len - 1) : 0;
                return 1 + Math.max(n, 0);
            }
            return in.read(b, off, len);
        }

        int available() throws IOException {
            return (peeked >= 0 ? 1 : 0) + in.available();
        }

        void close() throws IOException {
            in.close();
        }
    }

    // ---- block data ----

    /** In block mode: moves to the next data block when the current one is used up. */
    private boolean refill() throws IOException {
        while (unread == 0 && !blockEnd) {
            int tc = raw.peek();
            if (tc == (TC_BLOCKDATA & 0xff)) {
                raw.read();
                int n = raw.read();
                if (n < 0) {
                    throw new StreamCorruptedException("unexpected EOF in block data header");
                }
                unread = n;
            } else if (tc == (TC_BLOCKDATALONG & 0xff)) {
                raw.read();
                int n = 0;
                for (int i = 0; i < 4; i++) {
                    int b = raw.read();
                    if (b < 0) {
                        throw new StreamCorruptedException("unexpected EOF in block data header");
                    }
                    n = (n << 8) | b;
                }
                if (n < 0) {
                    throw new StreamCorruptedException("illegal block data header length: " + n);
                }
                unread = n;
            } else if (tc == (TC_RESET & 0xff)) {
                raw.read();
                handleReset();
            } else {
                blockEnd = true;
            }
        }
        return unread > 0;
    }

    private int readSource() throws IOException {
        if (!blockMode) {
            return raw.read();
        }
        if (!refill()) {
            return -1;
        }
        int b = raw.read();
        if (b < 0) {
            throw new StreamCorruptedException("unexpected EOF in middle of data block");
        }
        unread--;
        return b;
    }

    private int readSource(byte[] b, int off, int len) throws IOException {
        if (!blockMode) {
            return raw.read(b, off, len);
        }
        if (len == 0) {
            return 0;
        }
        if (!refill()) {
            return -1;
        }
        int n = raw.read(b, off, Math.min(len, unread));
        if (n < 0) {
            throw new StreamCorruptedException("unexpected EOF in middle of data block");
        }
        unread -= n;
        return n;
    }

    private boolean setBlockDataMode(boolean mode) throws IOException {
        if (blockMode == mode) {
            return mode;
        }
        if (mode) {
            unread = 0;
            blockEnd = false;
        } else if (unread > 0) {
            throw new IllegalStateException("unread block data");
        }
        blockMode = mode;
        return !mode;
    }

    private void skipBlockData() throws IOException {
        while (refill()) {
            while (unread > 0) {
                if (raw.read() < 0) {
                    throw new StreamCorruptedException("unexpected EOF in middle of data block");
                }
                unread--;
            }
        }
    }

    private int readRawByte() throws IOException {
        int b = raw.read();
        if (b < 0) {
            throw new EOFException();
        }
        return b;
    }

    private int peekRaw() throws IOException {
        int b = raw.peek();
        if (b < 0) {
            throw new EOFException();
        }
        return b;
    }

    // ---- objects ----

    public final Object readObject() throws IOException, ClassNotFoundException {
        return readTop(false);
    }

    public Object readUnshared() throws IOException, ClassNotFoundException {
        return readTop(true);
    }

    protected Object readObjectOverride() throws IOException, ClassNotFoundException {
        return null;
    }

    private Object readTop(boolean unshared) throws IOException, ClassNotFoundException {
        int outerHandle = handles.size();
        Object obj = readObject0(unshared);
        if (depth == 0) {
            for (ClassNotFoundException e : handleErrors) {
                if (e != null) {
                    ClassNotFoundException first = e;
                    handleErrors.clear();
                    throw first;
                }
            }
            runValidations();
        }
        if (outerHandle < handleErrors.size() && handleErrors.get(outerHandle) != null) {
            throw handleErrors.get(outerHandle);
        }
        return obj;
    }

    private Object readObject0(boolean unshared) throws IOException, ClassNotFoundException {
        boolean oldMode = blockMode;
        if (blockMode) {
            refill();
            if (unread > 0) {
                throw new OptionalDataException(unread);
            } else if (defaultDataEnd) {
                throw new OptionalDataException(true);
            }
            blockMode = false;
            blockEnd = false;
        }
        boolean counted = false;
        try {
            int tc;
            while ((tc = peekRaw()) == (TC_RESET & 0xff)) {
                raw.read();
                handleReset();
            }
            depth++;
            counted = true;
            switch ((byte) tc) {
                case TC_NULL:
                    raw.read();
                    return null;
                case TC_REFERENCE:
                    return readHandle(unshared);
                case TC_CLASS:
                    return readClass(unshared);
                case TC_CLASSDESC:
                case TC_PROXYCLASSDESC:
                    return readClassDesc(unshared);
                case TC_STRING:
                case TC_LONGSTRING:
                    return checkResolve(readString(unshared));
                case TC_ARRAY:
                    return checkResolve(readArray(unshared));
                case TC_ENUM:
                    return checkResolve(readEnum(unshared));
                case TC_OBJECT:
                    return checkResolve(readOrdinaryObject(unshared));
                case TC_EXCEPTION:
                    raw.read();
                    clearHandles();
                    Object ex = readObject0(false);
                    clearHandles();
                    if (!(ex instanceof Exception)) {
                        throw new StreamCorruptedException("invalid fatal exception record");
                    }
                    throw new WriteAbortedException("writing aborted", (Exception) ex);
                case TC_BLOCKDATA:
                case TC_BLOCKDATALONG:
                    if (oldMode) {
                        enterBlockMode();
                        refill();
                        throw new OptionalDataException(unread);
                    }
                    throw new StreamCorruptedException("unexpected block data");
                case TC_ENDBLOCKDATA:
                    if (oldMode) {
                        throw new OptionalDataException(true);
                    }
                    throw new StreamCorruptedException("unexpected end of block data");
                default:
                    throw new StreamCorruptedException(String.format("invalid type code: %02X", tc));
            }
        } finally {
            if (counted) {
                depth--;
            }
            if (oldMode && !blockMode) {
                enterBlockMode();
            }
        }
    }

    private Object checkResolve(Object obj) throws IOException {
        if (!enableResolve) {
            return obj;
        }
        Object rep = resolveObject(obj);
        if (rep != obj && handles.size() > 0) {
            int h = handles.lastIndexOf(obj);
            if (h >= 0) {
                handles.set(h, rep);
            }
        }
        return rep;
    }

    private int assign(Object obj) {
        handles.add(obj);
        handleErrors.add(null);
        return handles.size() - 1;
    }

    private void handleReset() throws StreamCorruptedException {
        if (depth > 0) {
            throw new StreamCorruptedException("unexpected reset; recursion depth: " + depth);
        }
        clearHandles();
    }

    private void clearHandles() {
        handles.clear();
        handleErrors.clear();
    }

    private void markError(int handle, ClassNotFoundException e) {
        if (handle >= 0 && handleErrors.get(handle) == null) {
            handleErrors.set(handle, e);
        }
    }

    private Object readHandle(boolean unshared) throws IOException {
        readRawByte();
        int h = din.readInt() - baseWireHandle;
        if (h < 0 || h >= handles.size()) {
            throw new StreamCorruptedException(String.format("invalid handle value: %08X", h + baseWireHandle));
        }
        if (unshared) {
            throw new InvalidObjectException("cannot read back reference as unshared");
        }
        Object obj = handles.get(h);
        if (obj == UNSHARED) {
            throw new InvalidObjectException("cannot read back reference to unshared object");
        }
        return obj;
    }

    private Class<?> readClass(boolean unshared) throws IOException, ClassNotFoundException {
        readRawByte();
        ObjectStreamClass desc = readClassDesc(false);
        Class<?> cl = desc.forClass();
        int h = assign(unshared ? UNSHARED : cl);
        if (cl == null) {
            markError(h, new ClassNotFoundException(desc.getName()));
        }
        return cl;
    }

    private ObjectStreamClass readClassDesc(boolean unshared) throws IOException, ClassNotFoundException {
        int tc = peekRaw();
        switch ((byte) tc) {
            case TC_NULL:
                raw.read();
                return null;
            case TC_REFERENCE:
                Object o = readHandle(unshared);
                if (!(o instanceof ObjectStreamClass)) {
                    throw new StreamCorruptedException("invalid class descriptor reference");
                }
                return (ObjectStreamClass) o;
            case TC_PROXYCLASSDESC:
                return readProxyDesc(unshared);
            case TC_CLASSDESC:
                return readNonProxyDesc(unshared);
            default:
                throw new StreamCorruptedException(String.format("invalid type code: %02X", tc));
        }
    }

    protected ObjectStreamClass readClassDescriptor() throws IOException, ClassNotFoundException {
        ObjectStreamClass desc = new ObjectStreamClass();
        desc.name = din.readUTF();
        desc.suid = din.readLong();
        byte flags = din.readByte();
        desc.hasWriteObjectData = (flags & SC_WRITE_METHOD) != 0;
        desc.hasBlockExternalData = (flags & SC_BLOCK_DATA) != 0;
        desc.externalizable = (flags & SC_EXTERNALIZABLE) != 0;
        boolean sflag = (flags & SC_SERIALIZABLE) != 0;
        if (desc.externalizable && sflag) {
            throw new InvalidClassException(desc.name, "serializable and externalizable flags conflict");
        }
        desc.serializable = desc.externalizable || sflag;
        desc.isEnum = (flags & SC_ENUM) != 0;
        int numFields = din.readShort();
        if (desc.isEnum && numFields != 0) {
            throw new InvalidClassException(desc.name, "enum descriptor has non-zero field count: " + numFields);
        }
        if (numFields < 0) {
            throw new InvalidClassException(desc.name, "invalid field count: " + numFields);
        }
        ObjectStreamField[] fields = new ObjectStreamField[numFields];
        for (int i = 0; i < numFields; i++) {
            char tcode = (char) din.readByte();
            String fname = din.readUTF();
            String signature;
            if (tcode == 'L' || tcode == '[') {
                Object s = readObject0(false);
                if (!(s instanceof String)) {
                    throw new InvalidClassException(desc.name, "invalid type string for field " + fname);
                }
                signature = (String) s;
            } else {
                signature = String.valueOf(tcode);
            }
            try {
                fields[i] = new ObjectStreamField(fname, signature, false);
            } catch (RuntimeException e) {
                throw new InvalidClassException(desc.name, "invalid descriptor for field " + fname);
            }
        }
        desc.fields = fields;
        desc.layout();
        return desc;
    }

    protected Class<?> resolveClass(ObjectStreamClass desc) throws IOException, ClassNotFoundException {
        String name = desc.getName();
        Class<?> primitive = PRIMITIVES.get(name);
        if (primitive != null) {
            return primitive;
        }
        ClassLoader loader = Thread.currentThread().getContextClassLoader();
        if (loader == null) {
            loader = ClassLoader.getSystemClassLoader();
        }
        return Class.forName(name, false, loader);
    }

    private static final HashMap<String, Class<?>> PRIMITIVES = new HashMap<String, Class<?>>();

    static {
        Class<?>[] types = {Boolean.TYPE, Byte.TYPE, Character.TYPE, Short.TYPE, Integer.TYPE, Long.TYPE, Float.TYPE,
            Double.TYPE, Void.TYPE};
        for (Class<?> t : types) {
            PRIMITIVES.put(t.getName(), t);
        }
    }

    /** Starts reading block data with no block open yet. */
    private void enterBlockMode() {
        blockMode = true;
        unread = 0;
        blockEnd = false;
    }

    /** Puts a class descriptor read from the stream in its handle, marked when its class was not found. */
    private ObjectStreamClass register(int h, ObjectStreamClass desc, boolean unshared, ClassNotFoundException resolveEx) {
        if (!unshared) {
            handles.set(h, desc);
        }
        if (resolveEx != null) {
            markError(h, resolveEx);
        }
        return desc;
    }

    /** The largest number of interfaces a proxy class can have (a class file's limit). */
    private static final int PROXY_INTERFACE_LIMIT = 65535;

    private ObjectStreamClass readProxyDesc(boolean unshared) throws IOException, ClassNotFoundException {
        readRawByte();
        int h = assign(unshared ? UNSHARED : null);
        int count = din.readInt();
        if (count < 0 || count > PROXY_INTERFACE_LIMIT) {
            throw new InvalidObjectException("interface limit exceeded: " + count);
        }
        String[] names = new String[count];
        for (int i = 0; i < count; i++) {
            names[i] = din.readUTF();
        }
        Class<?> cl = null;
        ClassNotFoundException resolveEx = null;
        enterBlockMode();
        try {
            cl = resolveProxyClass(names);
            if (!java.lang.reflect.Proxy.isProxyClass(cl)) {
                throw new InvalidClassException("Not a proxy");
            }
        } catch (ClassNotFoundException e) {
            resolveEx = e;
        }
        skipCustomData();
        ObjectStreamClass superDesc = readClassDesc(false);
        ObjectStreamClass desc = new ObjectStreamClass();
        desc.isProxy = true;
        desc.serializable = true;
        desc.suid = 0L;
        desc.fields = ObjectStreamClass.NO_FIELDS;
        desc.superDesc = superDesc;
        if (cl != null) {
            ObjectStreamClass local = ObjectStreamClass.lookup(cl, true);
            desc.name = local.name;
            desc.cl = cl;
            desc.localDesc = local;
            desc.cons = local.cons;
            desc.readResolveMethod = local.readResolveMethod;
        } else {
            desc.name = "";
        }
        desc.layout();
        return register(h, desc, unshared, resolveEx);
    }

    /**
     * The proxy class for the interfaces a stream names, loaded as resolveClass loads classes; a
     * non-public interface decides the loader, and two from different loaders are refused.
     */
    protected Class<?> resolveProxyClass(String[] interfaces) throws IOException, ClassNotFoundException {
        ClassLoader loader = Thread.currentThread().getContextClassLoader();
        if (loader == null) {
            loader = ClassLoader.getSystemClassLoader();
        }
        ClassLoader nonPublicLoader = null;
        boolean hasNonPublic = false;
        Class<?>[] classes = new Class<?>[interfaces.length];
        for (int i = 0; i < interfaces.length; i++) {
            Class<?> c = Class.forName(interfaces[i], false, loader);
            if (!java.lang.reflect.Modifier.isPublic(c.getModifiers())) {
                if (hasNonPublic && nonPublicLoader != c.getClassLoader()) {
                    throw new IllegalAccessError("conflicting non-public interface class loaders");
                }
                nonPublicLoader = c.getClassLoader();
                hasNonPublic = true;
            }
            classes[i] = c;
        }
        try {
            return java.lang.reflect.Proxy.getProxyClass(hasNonPublic ? nonPublicLoader : loader, classes);
        } catch (IllegalArgumentException e) {
            throw new ClassNotFoundException(null, e);
        }
    }

    private ObjectStreamClass readNonProxyDesc(boolean unshared) throws IOException, ClassNotFoundException {
        readRawByte();
        int h = assign(unshared ? UNSHARED : null);
        ObjectStreamClass desc = readClassDescriptor();
        Class<?> cl = null;
        ClassNotFoundException resolveEx = null;
        enterBlockMode();
        try {
            cl = resolveClass(desc);
        } catch (ClassNotFoundException e) {
            resolveEx = e;
        }
        skipCustomData();
        ObjectStreamClass superDesc = readClassDesc(false);
        desc.superDesc = superDesc;
        if (cl != null) {
            ObjectStreamClass local = ObjectStreamClass.lookup(cl, true);
            checkCompatible(desc, local, cl);
            desc.cl = cl;
            desc.localDesc = local;
            desc.cons = local.cons;
            desc.readObjectMethod = local.readObjectMethod;
            desc.readObjectNoDataMethod = local.readObjectNoDataMethod;
            desc.readResolveMethod = local.readResolveMethod;
            matchFields(desc, local);
        }
        return register(h, desc, unshared, resolveEx);
    }

    private static void checkCompatible(ObjectStreamClass desc, ObjectStreamClass local, Class<?> cl)
            throws InvalidClassException {
        if (desc.isEnum != local.isEnum) {
            throw new InvalidClassException(desc.name, desc.isEnum ? "cannot bind enum descriptor to a non-enum class"
                    : "cannot bind non-enum descriptor to an enum class");
        }
        if (local.serializable == desc.serializable && !cl.isArray() && desc.suid != local.suid) {
            throw new InvalidClassException(local.name, "local class incompatible: stream classdesc serialVersionUID = "
                    + desc.suid + ", local class serialVersionUID = " + local.suid);
        }
        if (!local.name.equals(desc.name)) {
            throw new InvalidClassException(local.name, "local class name incompatible with stream class name \""
                    + desc.name + "\"");
        }
        if (!desc.isEnum && local.serializable == desc.serializable && local.externalizable != desc.externalizable) {
            throw new InvalidClassException(local.name, "Serializable incompatible with Externalizable");
        }
    }

    /** Gives each stream field the storage of the local field of the same name and type. */
    private static void matchFields(ObjectStreamClass desc, ObjectStreamClass local) throws InvalidClassException {
        for (ObjectStreamField f : desc.fields) {
            f.offset = -1;
            ObjectStreamField lf = local.getField(f.getName());
            if (lf == null) {
                continue;
            }
            if (f.isPrimitive() != lf.isPrimitive() || (f.isPrimitive() && f.getTypeCode() != lf.getTypeCode())) {
                throw new InvalidClassException(local.name, "incompatible types for field " + f.getName());
            }
            f.offset = lf.offset;
            f.localType = lf.getType();
        }
    }

    private void skipCustomData() throws IOException, ClassNotFoundException {
        for (;;) {
            if (blockMode) {
                skipBlockData();
                blockMode = false;
                blockEnd = false;
            }
            int tc = peekRaw();
            if (tc == (TC_BLOCKDATA & 0xff) || tc == (TC_BLOCKDATALONG & 0xff)) {
                blockMode = true;
                unread = 0;
                blockEnd = false;
            } else if (tc == (TC_ENDBLOCKDATA & 0xff)) {
                raw.read();
                return;
            } else {
                readObject0(false);
            }
        }
    }

    private String readString(boolean unshared) throws IOException {
        int tc = readRawByte();
        long len = tc == (TC_STRING & 0xff) ? din.readUnsignedShort() : din.readLong();
        if (len < 0 || len > Integer.MAX_VALUE - 8) {
            throw new StreamCorruptedException("invalid string length: " + len);
        }
        byte[] bytes = readBytes((int) len);
        String s = ModifiedUtf8.decode(bytes, bytes.length);
        assign(unshared ? UNSHARED : s);
        return s;
    }

    /** Reads len bytes, growing the array as they arrive, so a damaged length cannot reserve memory. */
    private byte[] readBytes(int len) throws IOException {
        byte[] b = new byte[Math.min(len, CHUNK)];
        int got = 0;
        while (got < len) {
            if (got == b.length) {
                b = java.util.Arrays.copyOf(b, (int) Math.min((long) len, 2L * b.length));
            }
            int n = din.read(b, got, b.length - got);
            if (n < 0) {
                throw new EOFException();
            }
            got += n;
        }
        return b;
    }

    private Object readArray(boolean unshared) throws IOException, ClassNotFoundException {
        readRawByte();
        ObjectStreamClass desc = readClassDesc(false);
        if (desc == null) {
            throw new StreamCorruptedException("array without class descriptor");
        }
        int len = din.readInt();
        if (len < 0) {
            throw new StreamCorruptedException("Array length is negative");
        }
        Class<?> cl = desc.forClass();
        Class<?> ccl = null;
        if (cl != null) {
            if (!cl.isArray()) {
                throw new InvalidClassException(desc.name, "not an array class");
            }
            ccl = cl.getComponentType();
        }
        int h;
        if (ccl != null && ccl.isPrimitive()) {
            char code = ObjectStreamField.signatureOf(ccl).charAt(0);
            long bytes = (long) len * ObjectStreamClass.primSize(code);
            byte[] data = readBytes((int) Math.min(bytes, Integer.MAX_VALUE));
            if (bytes > Integer.MAX_VALUE) {
                throw new StreamCorruptedException("array too long");
            }
            DataInputStream values = new DataInputStream(new ByteArrayInputStream(data));
            Object array = Array.newInstance(ccl, len);
            for (int i = 0; i < len; i++) {
                Array.set(array, i, FieldAccess.readPrimitive(values, code));
            }
            h = assign(unshared ? UNSHARED : array);
            return array;
        }
        if (ccl == null && desc.name.length() == 2) {
            // an array of primitives whose class could not be resolved cannot occur; skip nothing
            throw new StreamCorruptedException("invalid array descriptor " + desc.name);
        }
        // elements may refer to the array: it gets its handle first, and grows as elements arrive
        Object[] array = (Object[]) Array.newInstance(ccl != null ? ccl : Object.class, Math.min(len, CHUNK));
        h = assign(unshared ? UNSHARED : array);
        if (cl == null) {
            markError(h, new ClassNotFoundException(desc.name));
        }
        for (int i = 0; i < len; i++) {
            if (i == array.length) {
                Object[] bigger = java.util.Arrays.copyOf(array, (int) Math.min((long) len, 2L * array.length));
                array = bigger;
                if (!unshared) {
                    handles.set(h, array);
                }
            }
            Object v = readObject0(false);
            if (ccl != null && v != null && !ccl.isInstance(v)) {
                throw new ClassCastException("cannot store " + v.getClass().getName() + " in array of " + ccl.getName());
            }
            array[i] = v;
        }
        return array;
    }

    private Enum<?> readEnum(boolean unshared) throws IOException, ClassNotFoundException {
        readRawByte();
        ObjectStreamClass desc = readClassDesc(false);
        if (desc == null || !desc.isEnum) {
            throw new InvalidClassException("non-enum class: " + (desc == null ? null : desc.name));
        }
        int h = assign(unshared ? UNSHARED : null);
        Object nameObj = readObject0(false);
        if (!(nameObj instanceof String)) {
            throw new StreamCorruptedException("invalid enum constant name");
        }
        Class<?> cl = desc.forClass();
        if (cl == null) {
            markError(h, new ClassNotFoundException(desc.name));
            return null;
        }
        Enum<?> result;
        try {
            result = enumValueOf(cl, (String) nameObj);
        } catch (IllegalArgumentException e) {
            InvalidObjectException ioe = new InvalidObjectException("enum constant " + nameObj + " does not exist in "
                    + cl);
            ioe.initCause(e);
            throw ioe;
        }
        if (!unshared) {
            handles.set(h, result);
        }
        return result;
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    private static Enum<?> enumValueOf(Class<?> cl, String name) {
        return Enum.valueOf((Class) cl, name);
    }

    private Object readOrdinaryObject(boolean unshared) throws IOException, ClassNotFoundException {
        readRawByte();
        ObjectStreamClass desc = readClassDesc(false);
        if (desc == null) {
            throw new StreamCorruptedException("object without class descriptor");
        }
        Class<?> cl = desc.forClass();
        if (cl == String.class || cl == Class.class || cl == ObjectStreamClass.class || desc.isEnum
                || (cl != null && cl.isArray())) {
            throw new InvalidClassException("invalid class descriptor");
        }
        Object obj = null;
        if (cl != null) {
            if (!desc.localDesc.serializable) {
                throw new InvalidClassException(desc.name, "class invalid for deserialization");
            }
            obj = desc.localDesc.newInstance();
        }
        int h = assign(unshared ? UNSHARED : obj);
        if (cl == null) {
            markError(h, new ClassNotFoundException(desc.name));
        }
        if (desc.externalizable) {
            readExternalData((Externalizable) obj, desc);
        } else {
            readSerialData(obj, desc);
        }
        if (obj != null && handleErrors.get(h) == null && desc.readResolveMethod != null) {
            Object rep = ObjectStreamClass.invokeReplacing(desc.readResolveMethod, obj);
            if (rep != obj) {
                obj = rep;
                if (!unshared) {
                    handles.set(h, rep);
                }
            }
        }
        return obj;
    }

    private void readExternalData(Externalizable obj, ObjectStreamClass desc) throws IOException, ClassNotFoundException {
        Object oldObj = curObj;
        ObjectStreamClass oldDesc = curDesc;
        curObj = null;
        curDesc = null;
        boolean blocked = desc.hasBlockExternalData;
        try {
            if (blocked) {
                blockMode = true;
                unread = 0;
                blockEnd = false;
            }
            if (obj != null) {
                obj.readExternal(this);
            } else if (!blocked) {
                throw new ClassNotFoundException(desc.name);
            }
            if (blocked) {
                skipCustomData();
            }
        } finally {
            curObj = oldObj;
            curDesc = oldDesc;
        }
    }

    /** Class data from the topmost serializable class down to the object's class. */
    private void readSerialData(Object obj, ObjectStreamClass desc) throws IOException, ClassNotFoundException {
        ArrayList<ObjectStreamClass> chain = new ArrayList<ObjectStreamClass>();
        for (ObjectStreamClass d = desc; d != null; d = d.superDesc) {
            chain.add(0, d);
        }
        // local serializable classes the stream does not describe get readObjectNoData
        if (obj != null) {
            for (Class<?> c = obj.getClass(); c != null && Serializable.class.isAssignableFrom(c); c = c.getSuperclass()) {
                boolean described = false;
                for (ObjectStreamClass d : chain) {
                    described |= d.cl == c;
                }
                if (!described) {
                    ObjectStreamClass local = ObjectStreamClass.lookup(c, true);
                    if (local.readObjectNoDataMethod != null) {
                        ObjectStreamClass.invoke(local.readObjectNoDataMethod, obj);
                    }
                }
            }
        }
        for (ObjectStreamClass d : chain) {
            Object target = obj != null && d.cl != null && d.cl.isInstance(obj) ? obj : null;
            if (target != null && d.readObjectMethod != null) {
                Object oldObj = curObj;
                ObjectStreamClass oldDesc = curDesc;
                boolean oldEnd = defaultDataEnd;
                curObj = target;
                curDesc = d;
                defaultDataEnd = false;
                try {
                    blockMode = true;
                    unread = 0;
                    blockEnd = false;
                    ObjectStreamClass.invoke(d.readObjectMethod, target, this);
                } finally {
                    curObj = oldObj;
                    curDesc = oldDesc;
                    defaultDataEnd = oldEnd;
                }
                if (d.hasWriteObjectData) {
                    blockMode = true;
                    skipCustomData();
                } else {
                    // a class written without writeObject: its fields were all there is, no end mark
                    blockMode = false;
                    unread = 0;
                    blockEnd = false;
                }
            } else {
                defaultReadFields(target, d);
                if (d.hasWriteObjectData) {
                    blockMode = true;
                    unread = 0;
                    blockEnd = false;
                    skipCustomData();
                }
            }
        }
    }

    private Object[] readFieldValues(ObjectStreamClass desc) throws IOException, ClassNotFoundException {
        Object[] values = new Object[desc.fields.length];
        for (int i = 0; i < values.length; i++) {
            ObjectStreamField f = desc.fields[i];
            if (f.isPrimitive()) {
                values[i] = FieldAccess.readPrimitive(din, f.getTypeCode());
            }
        }
        for (int i = 0; i < values.length; i++) {
            ObjectStreamField f = desc.fields[i];
            if (!f.isPrimitive()) {
                values[i] = readObject0(f.isUnshared());
            }
        }
        return values;
    }

    private void defaultReadFields(Object obj, ObjectStreamClass desc) throws IOException, ClassNotFoundException {
        Object[] values = readFieldValues(desc);
        if (obj == null) {
            return;
        }
        for (int i = 0; i < values.length; i++) {
            ObjectStreamField f = desc.fields[i];
            Object v = values[i];
            if (!f.isPrimitive() && v != null && f.localType != null && !f.localType.isInstance(v)) {
                throw new ClassCastException("cannot assign instance of " + v.getClass().getName() + " to field "
                        + desc.name + "." + f.getName() + " of type " + f.localType.getName() + " in instance of "
                        + obj.getClass().getName());
            }
            FieldAccess.set(obj, f, v);
        }
    }

    public void defaultReadObject() throws IOException, ClassNotFoundException {
        if (curObj == null || curDesc == null) {
            throw new NotActiveException("not in call to readObject");
        }
        boolean oldMode = blockMode;
        blockMode = false;
        try {
            defaultReadFields(curObj, curDesc);
        } finally {
            blockMode = oldMode;
            unread = 0;
            blockEnd = false;
        }
        if (!curDesc.hasWriteObjectData) {
            defaultDataEnd = true;   // nothing follows the fields of a class without writeObject
        }
    }

    public ObjectInputStream.GetField readFields() throws IOException, ClassNotFoundException {
        if (curObj == null || curDesc == null) {
            throw new NotActiveException("not in call to readObject");
        }
        blockMode = false;
        Object[] values;
        try {
            values = readFieldValues(curDesc);
        } finally {
            blockMode = true;
            unread = 0;
            blockEnd = false;
        }
        if (!curDesc.hasWriteObjectData) {
            defaultDataEnd = true;
        }
        return new GetFieldImpl(curDesc, values);
    }

    public void registerValidation(ObjectInputValidation obj, int prio) throws NotActiveException, InvalidObjectException {
        if (depth == 0) {
            throw new NotActiveException("stream inactive");
        }
        if (obj == null) {
            throw new InvalidObjectException("null callback");
        }
        validations.add(new Object[] {obj, Integer.valueOf(prio)});
    }

    private void runValidations() throws InvalidObjectException {
        while (!validations.isEmpty()) {
            int best = 0;
            for (int i = 1; i < validations.size(); i++) {
                if ((Integer) validations.get(i)[1] > (Integer) validations.get(best)[1]) {
                    best = i;
                }
            }
            ObjectInputValidation v = (ObjectInputValidation) validations.remove(best)[0];
            v.validateObject();
        }
    }

    protected boolean enableResolveObject(boolean enable) {
        boolean old = enableResolve;
        enableResolve = enable;
        return old;
    }

    protected Object resolveObject(Object obj) throws IOException {
        return obj;
    }

    // ---- primitive data ----

    public int read() throws IOException {
        return readSource();
    }

    public int read(byte[] buf, int off, int len) throws IOException {
        if (buf == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > buf.length - len) {
            throw new IndexOutOfBoundsException();
        }
        return readSource(buf, off, len);
    }

    public int available() throws IOException {
        if (blockMode) {
            refill();
            return unread;
        }
        return 0;
    }

    public void close() throws IOException {
        depth = 0;
        raw.close();
    }

    public boolean readBoolean() throws IOException {
        return din.readBoolean();
    }

    public byte readByte() throws IOException {
        return din.readByte();
    }

    public int readUnsignedByte() throws IOException {
        return din.readUnsignedByte();
    }

    public char readChar() throws IOException {
        return din.readChar();
    }

    public short readShort() throws IOException {
        return din.readShort();
    }

    public int readUnsignedShort() throws IOException {
        return din.readUnsignedShort();
    }

    public int readInt() throws IOException {
        return din.readInt();
    }

    public long readLong() throws IOException {
        return din.readLong();
    }

    public float readFloat() throws IOException {
        return din.readFloat();
    }

    public double readDouble() throws IOException {
        return din.readDouble();
    }

    public void readFully(byte[] buf) throws IOException {
        din.readFully(buf, 0, buf.length);
    }

    public void readFully(byte[] buf, int off, int len) throws IOException {
        din.readFully(buf, off, len);
    }

    public int skipBytes(int len) throws IOException {
        return din.skipBytes(len);
    }

    @Deprecated
    public String readLine() throws IOException {
        StringBuilder sb = new StringBuilder();
        for (int c; (c = read()) != -1;) {
            if (c == '\n') {
                return sb.toString();
            }
            if (c == '\r') {
                continue;
            }
            sb.append((char) c);
        }
        return sb.length() == 0 ? null : sb.toString();
    }

    public String readUTF() throws IOException {
        return din.readUTF();
    }

    public abstract static class GetField {
        public abstract ObjectStreamClass getObjectStreamClass();

        public abstract boolean defaulted(String name) throws IOException;

        public abstract boolean get(String name, boolean val) throws IOException;

        public abstract byte get(String name, byte val) throws IOException;

        public abstract char get(String name, char val) throws IOException;

        public abstract short get(String name, short val) throws IOException;

        public abstract int get(String name, int val) throws IOException;

        public abstract long get(String name, long val) throws IOException;

        public abstract float get(String name, float val) throws IOException;

        public abstract double get(String name, double val) throws IOException;

        public abstract Object get(String name, Object val) throws IOException;
    }

    private static final class GetFieldImpl extends GetField {
        private final ObjectStreamClass desc;
        private final Object[] values;

        GetFieldImpl(ObjectStreamClass desc, Object[] values) {
            this.desc = desc;
            this.values = values;
        }

        public ObjectStreamClass getObjectStreamClass() {
            return desc;
        }

        /** The index of the named field of the given type; -1 when the stream did not have it. */
        private int index(String name, char code) {
            for (int i = 0; i < desc.fields.length; i++) {
                ObjectStreamField f = desc.fields[i];
                if (f.getName().equals(name)) {
                    if (f.getTypeCode() == code || (code == 'L' && !f.isPrimitive())) {
                        return i;
                    }
                    throw new IllegalArgumentException("no such field " + name + " with type " + code);
                }
            }
            ObjectStreamClass local = desc.localDesc;
            if (local != null && local.getField(name) != null) {
                return -1;
            }
            throw new IllegalArgumentException("no such field " + name + " with type " + code);
        }

        public boolean defaulted(String name) {
            for (ObjectStreamField f : desc.fields) {
                if (f.getName().equals(name)) {
                    return false;
                }
            }
            if (desc.localDesc != null && desc.localDesc.getField(name) != null) {
                return true;
            }
            throw new IllegalArgumentException("no such field " + name);
        }

        private Object value(String name, char code, Object def) {
            int i = index(name, code);
            return i < 0 ? def : values[i];
        }

        public boolean get(String name, boolean val) {
            return (Boolean) value(name, 'Z', val);
        }

        public byte get(String name, byte val) {
            return (Byte) value(name, 'B', val);
        }

        public char get(String name, char val) {
            return (Character) value(name, 'C', val);
        }

        public short get(String name, short val) {
            return (Short) value(name, 'S', val);
        }

        public int get(String name, int val) {
            return (Integer) value(name, 'I', val);
        }

        public long get(String name, long val) {
            return (Long) value(name, 'J', val);
        }

        public float get(String name, float val) {
            return (Float) value(name, 'F', val);
        }

        public double get(String name, double val) {
            return (Double) value(name, 'D', val);
        }

        public Object get(String name, Object val) {
            return value(name, 'L', val);
        }
    }
}
