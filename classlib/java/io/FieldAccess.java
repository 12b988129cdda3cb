package java.io;

import sun.misc.Unsafe;

/** Field values of serializable objects, boxed, read and written through their offsets. */
final class FieldAccess {
    private static final Unsafe U = ObjectStreamClass.UNSAFE;

    private FieldAccess() {
    }

    /** The field's value, or its type's default when the class has no storage for it. */
    static Object get(Object obj, ObjectStreamField f) {
        long off = f.offset;
        char code = f.getTypeCode();
        if (off < 0) {
            return defaultValue(code);
        }
        switch (code) {
            case 'Z': return Boolean.valueOf(U.getBoolean(obj, off));
            case 'B': return Byte.valueOf(U.getByte(obj, off));
            case 'C': return Character.valueOf(U.getChar(obj, off));
            case 'S': return Short.valueOf(U.getShort(obj, off));
            case 'I': return Integer.valueOf(U.getInt(obj, off));
            case 'J': return Long.valueOf(U.getLong(obj, off));
            case 'F': return Float.valueOf(U.getFloat(obj, off));
            case 'D': return Double.valueOf(U.getDouble(obj, off));
            default: return U.getObject(obj, off);
        }
    }

    /** Stores a value read from a stream into the local field (whose type the caller checked). */
    static void set(Object obj, ObjectStreamField f, Object v) {
        long off = f.offset;
        if (off < 0) {
            return;
        }
        switch (f.getTypeCode()) {
            case 'Z': U.putBoolean(obj, off, ((Boolean) v).booleanValue()); break;
            case 'B': U.putByte(obj, off, ((Byte) v).byteValue()); break;
            case 'C': U.putChar(obj, off, ((Character) v).charValue()); break;
            case 'S': U.putShort(obj, off, ((Short) v).shortValue()); break;
            case 'I': U.putInt(obj, off, ((Integer) v).intValue()); break;
            case 'J': U.putLong(obj, off, ((Long) v).longValue()); break;
            case 'F': U.putFloat(obj, off, ((Float) v).floatValue()); break;
            case 'D': U.putDouble(obj, off, ((Double) v).doubleValue()); break;
            default: U.putObject(obj, off, v); break;
        }
    }

    static Object defaultValue(char code) {
        switch (code) {
            case 'Z': return Boolean.FALSE;
            case 'B': return Byte.valueOf((byte) 0);
            case 'C': return Character.valueOf((char) 0);
            case 'S': return Short.valueOf((short) 0);
            case 'I': return Integer.valueOf(0);
            case 'J': return Long.valueOf(0);
            case 'F': return Float.valueOf(0);
            case 'D': return Double.valueOf(0);
            default: return null;
        }
    }

    static void writePrimitive(DataOutput out, char code, Object v) throws IOException {
        switch (code) {
            case 'Z': out.writeBoolean(((Boolean) v).booleanValue()); break;
            case 'B': out.writeByte(((Byte) v).byteValue()); break;
            case 'C': out.writeChar(((Character) v).charValue()); break;
            case 'S': out.writeShort(((Short) v).shortValue()); break;
            case 'I': out.writeInt(((Integer) v).intValue()); break;
            case 'J': out.writeLong(((Long) v).longValue()); break;
            case 'F': out.writeFloat(((Float) v).floatValue()); break;
            case 'D': out.writeDouble(((Double) v).doubleValue()); break;
            default: throw new InternalError("not a primitive type code: " + code);
        }
    }

    static Object readPrimitive(DataInput in, char code) throws IOException {
        switch (code) {
            case 'Z': return Boolean.valueOf(in.readBoolean());
            case 'B': return Byte.valueOf(in.readByte());
            case 'C': return Character.valueOf(in.readChar());
            case 'S': return Short.valueOf(in.readShort());
            case 'I': return Integer.valueOf(in.readInt());
            case 'J': return Long.valueOf(in.readLong());
            case 'F': return Float.valueOf(in.readFloat());
            case 'D': return Double.valueOf(in.readDouble());
            default: throw new InternalError("not a primitive type code: " + code);
        }
    }
}
