package javax.naming.directory;

import java.util.Hashtable;
import java.util.Locale;
import javax.naming.NamingEnumeration;

/** Attributes held in memory, keyed by identifier (lower-cased when case is ignored). */
public class BasicAttributes implements Attributes {
    private static final long serialVersionUID = 4980164073184639448L;

    private boolean ignoreCase = false;
    transient Hashtable<String, Attribute> attrs = new Hashtable<String, Attribute>(11);

    public BasicAttributes() {
    }

    public BasicAttributes(boolean ignoreCase) {
        this.ignoreCase = ignoreCase;
    }

    public BasicAttributes(String attrID, Object val) {
        this();
        put(new BasicAttribute(attrID, val));
    }

    public BasicAttributes(String attrID, Object val, boolean ignoreCase) {
        this(ignoreCase);
        put(new BasicAttribute(attrID, val));
    }

    /** A copy of the set; it holds the same attribute objects, which are not copied. */
    @SuppressWarnings("unchecked")
    public Object clone() {
        BasicAttributes copy;
        try {
            copy = (BasicAttributes) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
        copy.attrs = (Hashtable<String, Attribute>) attrs.clone();
        return copy;
    }

    public boolean isCaseIgnored() {
        return ignoreCase;
    }

    public int size() {
        return attrs.size();
    }

    private String key(String attrID) {
        return ignoreCase ? attrID.toLowerCase(Locale.ENGLISH) : attrID;
    }

    public Attribute get(String attrID) {
        return attrs.get(key(attrID));
    }

    public NamingEnumeration<Attribute> getAll() {
        return new Enumerated<Attribute>(attrs.elements(), false);
    }

    public NamingEnumeration<String> getIDs() {
        return new Enumerated<String>(attrs.elements(), true);
    }

    public Attribute put(String attrID, Object val) {
        return put(new BasicAttribute(attrID, val));
    }

    public Attribute put(Attribute attr) {
        return attrs.put(key(attr.getID()), attr);
    }

    public Attribute remove(String attrID) {
        return attrs.remove(key(attrID));
    }

    public String toString() {
        return attrs.isEmpty() ? "No attributes" : attrs.toString();
    }

    /** Equal to attributes of the same case handling whose attributes are equal, identifier by identifier. */
    public boolean equals(Object obj) {
        if (!(obj instanceof Attributes)) {
            return false;
        }
        Attributes other = (Attributes) obj;
        if (ignoreCase != other.isCaseIgnored() || size() != other.size()) {
            return false;
        }
        for (Attribute attr : attrs.values()) {
            if (!attr.equals(other.get(attr.getID()))) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int hash = ignoreCase ? 1 : 0;
        for (Attribute attr : attrs.values()) {
            hash += attr.hashCode();
        }
        return hash;
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeInt(attrs.size());
        for (Attribute attr : attrs.values()) {
            out.writeObject(attr);
        }
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        int count = in.readInt();
        attrs = new Hashtable<String, Attribute>(count >= 1 ? count * 2 : 11);
        for (int i = 0; i < count; i++) {
            put((Attribute) in.readObject());
        }
    }
}
