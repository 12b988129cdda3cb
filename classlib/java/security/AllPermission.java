package java.security;

import java.util.Collections;
import java.util.Enumeration;

/** The permission that implies every other. */
public final class AllPermission extends Permission {
    private static final long serialVersionUID = -2916474571451318075L;

    public AllPermission() {
        super("<all permissions>");
    }

    public AllPermission(String name, String actions) {
        this();
    }

    public boolean implies(Permission p) {
        return true;
    }

    public boolean equals(Object obj) {
        return obj instanceof AllPermission;
    }

    public int hashCode() {
        return 1;
    }

    public String getActions() {
        return "<all actions>";
    }

    public PermissionCollection newPermissionCollection() {
        return new AllPermissionCollection();
    }
}

/** Holds at most the one AllPermission; implies everything once it holds it. */
final class AllPermissionCollection extends PermissionCollection {
    private static final long serialVersionUID = -4023755556366636806L;

    private volatile boolean allAllowed;

    public void add(Permission permission) {
        if (!(permission instanceof AllPermission)) {
            throw new IllegalArgumentException("invalid permission: " + permission);
        }
        checkWritable();
        allAllowed = true;
    }

    public boolean implies(Permission permission) {
        return allAllowed;
    }

    public Enumeration<Permission> elements() {
        return allAllowed ? Collections.enumeration(Collections.<Permission>singletonList(new AllPermission()))
                          : Collections.<Permission>emptyEnumeration();
    }
}
