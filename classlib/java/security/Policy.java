package java.security;

import java.util.Enumeration;
import java.util.WeakHashMap;

/**
 * The permissions granted to code by where it comes from and who runs it. Until a policy is set,
 * the default one grants every code source the standard read-only properties, listening on a
 * local ephemeral port and "stopThread".
 */
public abstract class Policy {
    /** Returned by getPermissions when a policy cannot list what it grants. */
    public static final PermissionCollection UNSUPPORTED_EMPTY_COLLECTION = new UnsupportedEmptyCollection();

    private static volatile Policy policy;

    /** Permissions already asked of this policy per domain. */
    private final WeakHashMap<ProtectionDomain, PermissionCollection> pdMapping = new WeakHashMap<>();

    /** The marker of parameters that a policy type takes. */
    public static interface Parameters {
    }

    public Policy() {
    }

    public static Policy getPolicy() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(new SecurityPermission("getPolicy"));
        }
        return getPolicyNoCheck();
    }

    static Policy getPolicyNoCheck() {
        Policy p = policy;
        if (p == null) {
            synchronized (Policy.class) {
                p = policy;
                if (p == null) {
                    p = new sun.security.provider.DefaultPolicy();
                    policy = p;
                }
            }
        }
        return p;
    }

    /** Whether a policy is in place (set, or the default one made). */
    static boolean isSet() {
        return policy != null;
    }

    public static void setPolicy(Policy p) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(new SecurityPermission("setPolicy"));
        }
        if (p != null) {
            // Settle the new policy's own domain first, so that its checks do not ask itself again.
            ProtectionDomain own = AccessController.doPrivileged(new PrivilegedAction<ProtectionDomain>() {
                public ProtectionDomain run() {
                    return p.getClass().getProtectionDomain();
                }
            });
            if (own != null && own.getCodeSource() != null) {
                PermissionCollection granted = p.getPermissions(own);
                if (granted == null) {
                    granted = new Permissions();
                }
                synchronized (p.pdMapping) {
                    p.pdMapping.put(own, granted);
                }
            }
        }
        policy = p;
    }

    public Provider getProvider() {
        return null;
    }

    public String getType() {
        return null;
    }

    public Policy.Parameters getParameters() {
        return null;
    }

    /** What the policy grants the code source; this default lists nothing. */
    public PermissionCollection getPermissions(CodeSource codesource) {
        return UNSUPPORTED_EMPTY_COLLECTION;
    }

    /** What the policy grants the domain, with the domain's own permissions added. */
    public PermissionCollection getPermissions(ProtectionDomain domain) {
        if (domain == null) {
            return new Permissions();
        }
        PermissionCollection cached;
        synchronized (pdMapping) {
            cached = pdMapping.get(domain);
        }
        if (cached != null) {
            Permissions copy = new Permissions();
            synchronized (cached) {
                for (Enumeration<Permission> e = cached.elements(); e.hasMoreElements();) {
                    copy.add(e.nextElement());
                }
            }
            return copy;
        }
        PermissionCollection pc = getPermissions(domain.getCodeSource());
        if (pc == null || pc == UNSUPPORTED_EMPTY_COLLECTION) {
            pc = new Permissions();
        }
        PermissionCollection own = domain.getPermissions();
        if (own != null) {
            synchronized (own) {
                for (Enumeration<Permission> e = own.elements(); e.hasMoreElements();) {
                    pc.add(e.nextElement());
                }
            }
        }
        return pc;
    }

    public boolean implies(ProtectionDomain domain, Permission permission) {
        PermissionCollection pc;
        synchronized (pdMapping) {
            pc = pdMapping.get(domain);
        }
        if (pc != null) {
            return pc.implies(permission);
        }
        pc = getPermissions(domain);
        if (pc == null) {
            return false;
        }
        synchronized (pdMapping) {
            pdMapping.put(domain, pc);
        }
        return pc.implies(permission);
    }

    /** Forgets what has been asked, so that a changed configuration is read again. */
    public void refresh() {
    }

    /** A collection that holds nothing and takes nothing. */
    private static final class UnsupportedEmptyCollection extends PermissionCollection {
        private static final long serialVersionUID = -8492269157353014774L;

        UnsupportedEmptyCollection() {
            setReadOnly();
        }

        public void add(Permission permission) {
            checkWritable();
        }

        public boolean implies(Permission permission) {
            return false;
        }

        public Enumeration<Permission> elements() {
            return java.util.Collections.<Permission>emptyEnumeration();
        }
    }
}
