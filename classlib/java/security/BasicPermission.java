package java.security;

/**
 * A permission with a dotted name and no actions. A name "*" or ending in ".*" is a wildcard that
 * implies every name below it; "exitVM" stands for "exitVM.*".
 */
public abstract class BasicPermission extends Permission {
    private static final long serialVersionUID = 6279438298436773498L;

    private transient boolean wildcard;
    private transient String path;
    private transient boolean exitVM;

    public BasicPermission(String name) {
        super(name);
        init(name);
    }

    public BasicPermission(String name, String actions) {
        super(name);
        init(name);
    }

    private void init(String name) {
        if (name == null) {
            throw new NullPointerException("name can't be null");
        }
        int len = name.length();
        if (len == 0) {
            throw new IllegalArgumentException("name can't be empty");
        }
        if (name.charAt(len - 1) == '*' && (len == 1 || name.charAt(len - 2) == '.')) {
            wildcard = true;
            path = name.substring(0, len - 1);
        } else if (name.equals("exitVM")) {
            wildcard = true;
            path = "exitVM.";
            exitVM = true;
        } else {
            path = name;
        }
    }

    /** Same class, and this name equals or (as a wildcard) covers the other's. */
    public boolean implies(Permission p) {
        if (p == null || p.getClass() != getClass()) {
            return false;
        }
        return impliesName((BasicPermission) p);
    }

    final boolean impliesName(BasicPermission that) {
        if (wildcard) {
            if (that.wildcard) {
                return that.path.startsWith(path);
            }
            return that.path.length() > path.length() && that.path.startsWith(path);
        }
        return !that.wildcard && path.equals(that.path);
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (obj == null || obj.getClass() != getClass()) {
            return false;
        }
        return getName().equals(((BasicPermission) obj).getName());
    }

    public int hashCode() {
        return getName().hashCode();
    }

    public String getActions() {
        return "";
    }

    public PermissionCollection newPermissionCollection() {
        return new BasicPermissionCollection(getClass());
    }

    /** The name as a collection files it: "exitVM" as "exitVM.*". */
    final String getCanonicalName() {
        return exitVM ? "exitVM.*" : getName();
    }
}

/**
 * Basic permissions of one class by name; a permission is implied by its own name, "*" or the
 * wildcard of any enclosing dotted prefix.
 */
final class BasicPermissionCollection extends PermissionCollection {
    private static final long serialVersionUID = 739301742472979399L;

    private final java.util.LinkedHashMap<String, Permission> perms = new java.util.LinkedHashMap<>();
    private boolean allAllowed;
    private Class<?> permClass;

    BasicPermissionCollection(Class<?> permClass) {
        this.permClass = permClass;
    }

    public void add(Permission permission) {
        if (!(permission instanceof BasicPermission)) {
            throw new IllegalArgumentException("invalid permission: " + permission);
        }
        checkWritable();
        BasicPermission bp = (BasicPermission) permission;
        synchronized (this) {
            if (permClass == null) {
                permClass = bp.getClass();
            } else if (bp.getClass() != permClass) {
                throw new IllegalArgumentException("invalid permission: " + permission);
            }
            String name = bp.getCanonicalName();
            perms.put(name, permission);
            if (!allAllowed && name.equals("*")) {
                allAllowed = true;
            }
        }
    }

    public boolean implies(Permission permission) {
        if (!(permission instanceof BasicPermission)) {
            return false;
        }
        BasicPermission bp = (BasicPermission) permission;
        if (bp.getClass() != permClass) {
            return false;
        }
        if (allAllowed) {
            return true;
        }
        String path = bp.getCanonicalName();
        synchronized (this) {
            Permission x = perms.get(path);
            if (x != null) {
                return x.implies(permission);
            }
            int last;
            int offset = path.length() - 1;
            while ((last = path.lastIndexOf('.', offset)) != -1) {
                path = path.substring(0, last + 1) + "*";
                x = perms.get(path);
                if (x != null) {
                    return x.implies(permission);
                }
                offset = last - 1;
            }
        }
        return false;
    }

    public synchronized java.util.Enumeration<Permission> elements() {
        return java.util.Collections.enumeration(new java.util.ArrayList<>(perms.values()));
    }
}
