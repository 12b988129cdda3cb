package java.security;

/** An access to a named resource, with optional actions. */
public abstract class Permission implements Guard, java.io.Serializable {
    private static final long serialVersionUID = -5636570222231596674L;

    private String name;

    public Permission(String name) {
        this.name = name;
    }

    /** Checks the permission against the installed security manager, if any. */
    public void checkGuard(Object object) throws SecurityException {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(this);
        }
    }

    public abstract boolean implies(Permission permission);

    public abstract boolean equals(Object obj);

    public abstract int hashCode();

    public final String getName() {
        return name;
    }

    public abstract String getActions();

    /** A collection for permissions of this kind, or null when any collection will do. */
    public PermissionCollection newPermissionCollection() {
        return null;
    }

    /** ("class" "name" "actions"), the actions left out when there are none. */
    public String toString() {
        String actions = getActions();
        if (actions == null || actions.length() == 0) {
            return "(\"" + getClass().getName() + "\" \"" + name + "\")";
        }
        return "(\"" + getClass().getName() + "\" \"" + name + "\" \"" + actions + "\")";
    }
}
