package javax.naming.directory;

import javax.naming.NamingEnumeration;
import javax.naming.NamingException;

/** A named attribute of a directory entry with its values, ordered or as a set. */
public interface Attribute extends Cloneable, java.io.Serializable {
    long serialVersionUID = 8707690322213556804L;

    NamingEnumeration<?> getAll() throws NamingException;

    Object get() throws NamingException;

    int size();

    String getID();

    boolean contains(Object attrVal);

    boolean add(Object attrVal);

    boolean remove(Object attrval);

    void clear();

    DirContext getAttributeSyntaxDefinition() throws NamingException;

    DirContext getAttributeDefinition() throws NamingException;

    Object clone();

    boolean isOrdered();

    Object get(int ix) throws NamingException;

    Object remove(int ix);

    void add(int ix, Object attrVal);

    Object set(int ix, Object attrVal);
}
