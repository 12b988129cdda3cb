package sun.security.util;

import java.security.Permission;
import java.security.PermissionCollection;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;

/**
 * A collection of one kind of permission with action masks (files, sockets): a permission is
 * implied when the actions of the entries whose targets cover its target add up to its own.
 */
public abstract class ActionMaskCollection extends PermissionCollection {
    private static final long serialVersionUID = 1L;

    private final Class<? extends Permission> type;
    private final List<Permission> perms = new ArrayList<>();

    protected ActionMaskCollection(Class<? extends Permission> type) {
        this.type = type;
    }

    /** The action mask of a permission of the collection's kind. */
    protected abstract int mask(Permission p);

    /** Whether the target of held covers the target of asked, whatever the actions. */
    protected abstract boolean covers(Permission held, Permission asked);

    public synchronized void add(Permission permission) {
        if (!type.isInstance(permission)) {
            throw new IllegalArgumentException("invalid permission: " + permission);
        }
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
        }
        perms.add(permission);
    }

    public synchronized boolean implies(Permission permission) {
        if (!type.isInstance(permission)) {
            return false;
        }
        int desired = mask(permission);
        int effective = 0;
        int needed = desired;
        for (Permission held : perms) {
            int m = mask(held);
            if ((needed & m) != 0 && covers(held, permission)) {
                effective |= m;
                if ((effective & desired) == desired) {
                    return true;
                }
                needed = desired ^ effective;
            }
        }
        return false;
    }

    public synchronized Enumeration<Permission> elements() {
        return Collections.enumeration(new ArrayList<>(perms));
    }
}
