package javax.naming;

import java.util.Collections;
import java.util.Enumeration;
import java.util.Vector;

/**
 * A reference to an object outside the naming system: its class name, its addresses, and the
 * factory (class name and optional location) that makes the object from them.
 */
public class Reference implements Cloneable, java.io.Serializable {
    private static final long serialVersionUID = -1673475790065791735L;

    protected String className;
    protected Vector<RefAddr> addrs;
    protected String classFactory;
    protected String classFactoryLocation;

    public Reference(String className) {
        this.className = className;
        addrs = new Vector<RefAddr>();
    }

    public Reference(String className, RefAddr addr) {
        this(className);
        addrs.addElement(addr);
    }

    public Reference(String className, String factory, String factoryLocation) {
        this(className);
        classFactory = factory;
        classFactoryLocation = factoryLocation;
    }

    public Reference(String className, RefAddr addr, String factory, String factoryLocation) {
        this(className, addr);
        classFactory = factory;
        classFactoryLocation = factoryLocation;
    }

    public String getClassName() {
        return className;
    }

    public String getFactoryClassName() {
        return classFactory;
    }

    public String getFactoryClassLocation() {
        return classFactoryLocation;
    }

    public RefAddr get(String addrType) {
        for (RefAddr addr : addrs) {
            if (addr.getType().compareTo(addrType) == 0) {
                return addr;
            }
        }
        return null;
    }

    public RefAddr get(int posn) {
        return addrs.elementAt(posn);
    }

    public Enumeration<RefAddr> getAll() {
        return Collections.enumeration(new Vector<RefAddr>(addrs));
    }

    public int size() {
        return addrs.size();
    }

    public void add(RefAddr addr) {
        addrs.addElement(addr);
    }

    public void add(int posn, RefAddr addr) {
        addrs.insertElementAt(addr, posn);
    }

    public Object remove(int posn) {
        Object removed = addrs.elementAt(posn);
        addrs.removeElementAt(posn);
        return removed;
    }

    public void clear() {
        addrs.setSize(0);
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof Reference)) {
            return false;
        }
        Reference other = (Reference) obj;
        return other.className.equals(className) && other.addrs.equals(addrs);
    }

    public int hashCode() {
        int hash = className.hashCode();
        for (RefAddr addr : addrs) {
            hash += addr.hashCode();
        }
        return hash;
    }

    public String toString() {
        StringBuilder text = new StringBuilder("Reference Class Name: " + className + "\n");
        for (RefAddr addr : addrs) {
            text.append(addr);
        }
        return text.toString();
    }

    public Object clone() {
        Reference copy = new Reference(className, classFactory, classFactoryLocation);
        copy.addrs = new Vector<RefAddr>(addrs);
        return copy;
    }
}
