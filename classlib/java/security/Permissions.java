package java.security;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * Permissions of any kinds: one collection per permission class, made by the permission's
 * newPermissionCollection (a plain list when it gives none). Holding an AllPermission implies all.
 */
public final class Permissions extends PermissionCollection {
    private static final long serialVersionUID = 4858622370623524688L;

    private final Map<Class<?>, PermissionCollection> perms = new LinkedHashMap<>();
    private PermissionCollection allPermission;

    public Permissions() {
    }

    public void add(Permission permission) {
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly Permissions object");
        }
        synchronized (this) {
            PermissionCollection pc = collectionFor(permission, true);
            pc.add(permission);
            if (permission instanceof AllPermission) {
                allPermission = pc;
            }
        }
    }

    public boolean implies(Permission permission) {
        if (allPermission != null) {
            return true;
        }
        synchronized (this) {
            PermissionCollection pc = collectionFor(permission, false);
            return pc != null && pc.implies(permission);
        }
    }

    /** Whether an AllPermission has been added. */
    boolean hasAllPermission() {
        return allPermission != null;
    }

    public Enumeration<Permission> elements() {
        List<Permission> all = new ArrayList<>();
        synchronized (this) {
            for (PermissionCollection pc : perms.values()) {
                for (Enumeration<Permission> e = pc.elements(); e.hasMoreElements();) {
                    all.add(e.nextElement());
                }
            }
        }
        return Collections.enumeration(all);
    }

    private PermissionCollection collectionFor(Permission p, boolean create) {
        Class<?> c = p.getClass();
        PermissionCollection pc = perms.get(c);
        if (pc == null && create) {
            pc = p.newPermissionCollection();
            if (pc == null) {
                pc = new PermissionsHash();
            }
            perms.put(c, pc);
        }
        return pc;
    }
}

/** Permissions of a class with no collection of its own: implied when any one held implies it. */
final class PermissionsHash extends PermissionCollection {
    private static final long serialVersionUID = -8491988220802933440L;

    private final Map<Permission, Permission> perms = new HashMap<>();
    private final List<Permission> order = new ArrayList<>();

    public synchronized void add(Permission permission) {
        if (perms.put(permission, permission) == null) {
            order.add(permission);
        }
    }

    public synchronized boolean implies(Permission permission) {
        Permission p = perms.get(permission);
        if (p != null && p.implies(permission)) {
            return true;
        }
        for (Permission q : order) {
            if (q.implies(permission)) {
                return true;
            }
        }
        return false;
    }

    public synchronized Enumeration<Permission> elements() {
        return Collections.enumeration(new ArrayList<>(order));
    }
}
