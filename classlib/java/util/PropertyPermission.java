package java.util;

import java.security.BasicPermission;
import java.security.Permission;
import java.security.PermissionCollection;
import sun.security.util.ActionList;

/** Reading and writing system properties: a property name (wildcards as BasicPermission) and "read,write". */
public final class PropertyPermission extends BasicPermission {
    private static final long serialVersionUID = 885438825399942851L;
    private static final String[] WORDS = {"read", "write"};
    static final int ALL = 3;

    private transient int mask;
    private String actions;

    public PropertyPermission(String name, String actions) {
        super(name, actions);
        int m = ActionList.parse(actions, WORDS);
        if (m == 0) {
            throw new IllegalArgumentException("invalid actions mask");
        }
        mask = m;
    }

    int getMask() {
        return mask;
    }

    public boolean implies(Permission p) {
        if (!(p instanceof PropertyPermission)) {
            return false;
        }
        PropertyPermission that = (PropertyPermission) p;
        return (mask & that.mask) == that.mask && super.implies(that);
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof PropertyPermission)) {
            return false;
        }
        PropertyPermission that = (PropertyPermission) obj;
        return mask == that.mask && getName().equals(that.getName());
    }

    public int hashCode() {
        return getName().hashCode();
    }

    public String getActions() {
        if (actions == null) {
            actions = ActionList.format(mask, WORDS);
        }
        return actions;
    }

    public PermissionCollection newPermissionCollection() {
        return new PropertyPermissionCollection();
    }
}

/**
 * Property permissions by name, the actions of equal names merged; a name is implied by the actions
 * of its own entry, of "*" and of the wildcards of its enclosing prefixes together.
 */
final class PropertyPermissionCollection extends PermissionCollection {
    private static final long serialVersionUID = 7015263904581634791L;

    private final LinkedHashMap<String, PropertyPermission> perms = new LinkedHashMap<>();
    private boolean allAllowed;

    public synchronized void add(Permission permission) {
        if (!(permission instanceof PropertyPermission)) {
            throw new IllegalArgumentException("invalid permission: " + permission);
        }
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
        }
        PropertyPermission pp = (PropertyPermission) permission;
        String name = pp.getName();
        PropertyPermission existing = perms.get(name);
        if (existing == null) {
            perms.put(name, pp);
        } else if (existing.getMask() != pp.getMask()) {
            int merged = existing.getMask() | pp.getMask();
            String actions = merged == PropertyPermission.ALL ? "read,write" : merged == 1 ? "read" : "write";
            perms.put(name, new PropertyPermission(name, actions));
        }
        if (name.equals("*") && perms.get(name).getMask() == PropertyPermission.ALL) {
            allAllowed = true;
        }
    }

    public synchronized boolean implies(Permission permission) {
        if (!(permission instanceof PropertyPermission)) {
            return false;
        }
        PropertyPermission pp = (PropertyPermission) permission;
        int desired = pp.getMask();
        int effective = 0;
        if (allAllowed) {
            return true;
        }
        PropertyPermission x = perms.get("*");
        if (x != null) {
            effective |= x.getMask();
            if ((effective & desired) == desired) {
                return true;
            }
        }
        String name = pp.getName();
        x = perms.get(name);
        if (x != null) {
            effective |= x.getMask();
            if ((effective & desired) == desired) {
                return true;
            }
        }
        int last;
        int offset = name.length() - 1;
        while ((last = name.lastIndexOf('.', offset)) != -1) {
            name = name.substring(0, last + 1) + "*";
            x = perms.get(name);
            if (x != null) {
                effective |= x.getMask();
                if ((effective & desired) == desired) {
                    return true;
                }
            }
            offset = last - 1;
        }
        return false;
    }

    public synchronized Enumeration<Permission> elements() {
        return Collections.enumeration(new ArrayList<Permission>(perms.values()));
    }
}
