package java.security;

import java.util.Enumeration;

/** A collection of permissions, read-only once setReadOnly has been called. */
public abstract class PermissionCollection implements java.io.Serializable {
    private static final long serialVersionUID = -6727011328946861783L;

    private volatile boolean readOnly;

    public abstract void add(Permission permission);

    public abstract boolean implies(Permission permission);

    public abstract Enumeration<Permission> elements();

    public void setReadOnly() {
        readOnly = true;
    }

    public boolean isReadOnly() {
        return readOnly;
    }

    /** Refuses an add to a read-only collection. */
    final void checkWritable() {
        if (readOnly) {
            throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
        }
    }

    public String toString() {
        StringBuilder sb = new StringBuilder();
        sb.append(super.toString()).append(" (\n");
        for (Enumeration<Permission> e = elements(); e.hasMoreElements();) {
            sb.append(" ").append(e.nextElement()).append("\n");
        }
        sb.append(")\n");
        return sb.toString();
    }
}
