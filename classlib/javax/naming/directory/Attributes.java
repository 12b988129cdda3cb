package javax.naming.directory;

import javax.naming.NamingEnumeration;

/** The attributes of a directory entry, looked up by identifier (with or without case). */
public interface Attributes extends Cloneable, java.io.Serializable {
    boolean isCaseIgnored();

    int size();

    Attribute get(String attrID);

    NamingEnumeration<? extends Attribute> getAll();

    NamingEnumeration<String> getIDs();

    Attribute put(String attrID, Object val);

    Attribute put(Attribute attr);

    Attribute remove(String attrID);

    Object clone();
}
