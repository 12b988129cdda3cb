package javax.naming.directory;

import java.lang.reflect.Array;
import java.util.NoSuchElementException;
import java.util.Vector;
import javax.naming.NamingEnumeration;
import javax.naming.NamingException;
import javax.naming.OperationNotSupportedException;

/**
 * An attribute held in memory. Unordered attributes keep each value once; values that are arrays
 * are equal when their elements are.
 */
public class BasicAttribute implements Attribute {
    private static final long serialVersionUID = 6743528196119291326L;

    protected String attrID;
    protected transient Vector<Object> values;
    protected boolean ordered = false;

    public BasicAttribute(String id) {
        this(id, false);
    }

    public BasicAttribute(String id, Object value) {
        this(id, value, false);
    }

    public BasicAttribute(String id, boolean ordered) {
        attrID = id;
        values = new Vector<Object>();
        this.ordered = ordered;
    }

    public BasicAttribute(String id, Object value, boolean ordered) {
        this(id, ordered);
        values.addElement(value);
    }

    public Object clone() {
        BasicAttribute copy;
        try {
            copy = (BasicAttribute) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
        copy.values = new Vector<Object>(values);
        return copy;
    }

    /** Equal when the other is an attribute of the same identifier, ordering and values (in order when ordered). */
    public boolean equals(Object obj) {
        if (!(obj instanceof Attribute)) {
            return false;
        }
        Attribute other = (Attribute) obj;
        if (isOrdered() != other.isOrdered() || !attrID.equals(other.getID()) || size() != other.size()) {
            return false;
        }
        try {
            for (int i = 0; i < values.size(); i++) {
                Object value = values.elementAt(i);
                if (isOrdered() ? !valueEquals(value, other.get(i)) : !other.contains(value)) {
                    return false;
                }
            }
        } catch (NamingException e) {
            return false;
        }
        return true;
    }

    /** The identifier's hash plus each value's; an array value counts its elements. */
    public int hashCode() {
        int hash = attrID.hashCode();
        for (Object value : values) {
            if (value == null) {
                continue;
            }
            if (value.getClass().isArray()) {
                int length = Array.getLength(value);
                for (int i = 0; i < length; i++) {
                    Object element = Array.get(value, i);
                    if (element != null) {
                        hash += element.hashCode();
                    }
                }
            } else {
                hash += value.hashCode();
            }
        }
        return hash;
    }

    public String toString() {
        StringBuilder text = new StringBuilder(attrID).append(": ");
        if (values.isEmpty()) {
            return text.append("No values").toString();
        }
        for (int i = 0; i < values.size(); i++) {
            if (i > 0) {
                text.append(", ");
            }
            text.append(values.elementAt(i));
        }
        return text.toString();
    }

    public NamingEnumeration<?> getAll() throws NamingException {
        return new Enumerated<Object>(values.elements(), false);
    }

    public Object get() throws NamingException {
        if (values.isEmpty()) {
            throw new NoSuchElementException("Attribute " + getID() + " has no value");
        }
        return values.elementAt(0);
    }

    public int size() {
        return values.size();
    }

    public String getID() {
        return attrID;
    }

    public boolean contains(Object attrVal) {
        return find(attrVal) >= 0;
    }

    private static boolean valueEquals(Object a, Object b) {
        if (a == b) {
            return true;
        }
        if (a == null || b == null) {
            return false;
        }
        if (a.getClass().isArray() && b.getClass().isArray()) {
            return arrayEquals(a, b);
        }
        return a.equals(b);
    }

    private static boolean arrayEquals(Object a, Object b) {
        int length = Array.getLength(a);
        if (length != Array.getLength(b)) {
            return false;
        }
        for (int i = 0; i < length; i++) {
            Object x = Array.get(a, i);
            Object y = Array.get(b, i);
            if (x == null ? y != null : !x.equals(y)) {
                return false;
            }
        }
        return true;
    }

    /** The index of the first value equal to target (arrays of the same class by their elements), or -1. */
    private int find(Object target) {
        if (target == null || !target.getClass().isArray()) {
            return values.indexOf(target);
        }
        for (int i = 0; i < values.size(); i++) {
            Object value = values.elementAt(i);
            if (value != null && value.getClass() == target.getClass() && arrayEquals(target, value)) {
                return i;
            }
        }
        return -1;
    }

    public boolean add(Object attrVal) {
        if (isOrdered() || find(attrVal) < 0) {
            values.addElement(attrVal);
            return true;
        }
        return false;
    }

    public boolean remove(Object attrval) {
        int i = find(attrval);
        if (i < 0) {
            return false;
        }
        values.removeElementAt(i);
        return true;
    }

    public void clear() {
        values.setSize(0);
    }

    public boolean isOrdered() {
        return ordered;
    }

    public Object get(int ix) throws NamingException {
        return values.elementAt(ix);
    }

    public Object remove(int ix) {
        Object removed = values.elementAt(ix);
        values.removeElementAt(ix);
        return removed;
    }

    private void checkDuplicate(Object attrVal) {
        if (!isOrdered() && contains(attrVal)) {
            throw new IllegalStateException("Cannot add duplicate to unordered attribute");
        }
    }

    public void add(int ix, Object attrVal) {
        checkDuplicate(attrVal);
        values.insertElementAt(attrVal, ix);
    }

    public Object set(int ix, Object attrVal) {
        checkDuplicate(attrVal);
        Object old = values.elementAt(ix);
        values.setElementAt(attrVal, ix);
        return old;
    }

    public DirContext getAttributeSyntaxDefinition() throws NamingException {
        throw new OperationNotSupportedException("attribute syntax");
    }

    public DirContext getAttributeDefinition() throws NamingException {
        throw new OperationNotSupportedException("attribute definition");
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeInt(values.size());
        for (Object value : values) {
            out.writeObject(value);
        }
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        int count = in.readInt();
        values = new Vector<Object>(Math.max(count, 1));
        for (int i = 0; i < count; i++) {
            values.addElement(in.readObject());
        }
    }
}
