package java.io;

/** A serializable field: name, type and (for a local class) where its value lives. */
public class ObjectStreamField implements Comparable<Object> {
    private final String name;
    private final String signature;
    private final Class<?> type;
    private final boolean unshared;
    long offset = -1;   // of the local field, for the field accessors; -1 when none
    Class<?> localType;   // a stream field's: the type of the local field it is stored in

    public ObjectStreamField(String name, Class<?> type) {
        this(name, type, false);
    }

    public ObjectStreamField(String name, Class<?> type, boolean unshared) {
        if (name == null) {
            throw new NullPointerException();
        }
        this.name = name;
        this.type = type;
        this.unshared = unshared;
        this.signature = signatureOf(type).intern();
    }

    /**
     * The type signature of a class ("I", "[J", "Ljava/lang/String;"). Here rather than in
     * ObjectStreamClass: the library's serializable classes make their fields while the VM starts,
     * and that need not load the stream-class machinery.
     */
    static String signatureOf(Class<?> c) {
        if (c.isPrimitive()) {
            if (c == Integer.TYPE) return "I";
            if (c == Byte.TYPE) return "B";
            if (c == Long.TYPE) return "J";
            if (c == Float.TYPE) return "F";
            if (c == Double.TYPE) return "D";
            if (c == Short.TYPE) return "S";
            if (c == Character.TYPE) return "C";
            if (c == Boolean.TYPE) return "Z";
            return "V";
        }
        if (c.isArray()) {
            return "[" + signatureOf(c.getComponentType());
        }
        return "L" + c.getName().replace('.', '/') + ";";
    }

    /** A field described by a stream: its type is known by signature only. */
    ObjectStreamField(String name, String signature, boolean unshared) {
        if (name == null) {
            throw new NullPointerException();
        }
        this.name = name;
        this.signature = signature.intern();
        this.unshared = unshared;
        switch (signature.charAt(0)) {
            case 'Z': type = Boolean.TYPE; break;
            case 'B': type = Byte.TYPE; break;
            case 'C': type = Character.TYPE; break;
            case 'S': type = Short.TYPE; break;
            case 'I': type = Integer.TYPE; break;
            case 'J': type = Long.TYPE; break;
            case 'F': type = Float.TYPE; break;
            case 'D': type = Double.TYPE; break;
            case 'L':
            case '[': type = Object.class; break;
            default: throw new IllegalArgumentException("illegal signature");
        }
    }

    public String getName() {
        return name;
    }

    public Class<?> getType() {
        return type;
    }

    public char getTypeCode() {
        return signature.charAt(0);
    }

    public String getTypeString() {
        return isPrimitive() ? null : signature;
    }

    String getSignature() {
        return signature;
    }

    public int getOffset() {
        return 0;
    }

    protected void setOffset(int offset) {
    }

    public boolean isPrimitive() {
        char tcode = signature.charAt(0);
        return tcode != 'L' && tcode != '[';
    }

    public boolean isUnshared() {
        return unshared;
    }

    public int compareTo(Object obj) {
        ObjectStreamField other = (ObjectStreamField) obj;
        boolean isPrim = isPrimitive();
        if (isPrim != other.isPrimitive()) {
            return isPrim ? -1 : 1;
        }
        return name.compareTo(other.name);
    }

    public String toString() {
        return signature + ' ' + name;
    }
}
