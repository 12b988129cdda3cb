package java.security;

import java.util.ArrayList;
import java.util.List;

/**
 * The protection domains of a stack of calls; a permission is granted in the context when every
 * domain implies it. The VM makes contexts with the two-argument constructor and writes
 * privilegedContext (word 4): the context given to the innermost running doPrivileged.
 */
public final class AccessControlContext {
    private ProtectionDomain[] context;
    private AccessControlContext privilegedContext;
    private boolean isPrivileged;
    private DomainCombiner combiner;

    AccessControlContext(ProtectionDomain[] context, boolean isPrivileged) {
        this.context = context;
        this.isPrivileged = isPrivileged;
    }

    /** A context of the domains, nulls and repeated domains left out. */
    public AccessControlContext(ProtectionDomain[] context) {
        this(distinct(context, null), false);
    }

    /** The domains of acc, with a combiner that joins them with the domains of the stacks that run in it. */
    public AccessControlContext(AccessControlContext acc, DomainCombiner combiner) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(new SecurityPermission("createAccessControlContext"));
        }
        this.context = acc.context;
        this.combiner = combiner;
    }

    /** A context with no domains of its own that joins the stacks run in it through the combiner. */
    static AccessControlContext withCombiner(DomainCombiner combiner) {
        AccessControlContext c = new AccessControlContext(null, false);
        c.combiner = combiner;
        return c;
    }

    /** The combiner, without the permission check getDomainCombiner makes. */
    DomainCombiner combiner() {
        return combiner;
    }

    public DomainCombiner getDomainCombiner() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(new SecurityPermission("getDomainCombiner"));
        }
        return combiner;
    }

    /** The non-null domains of both arrays, each once, in order; null when there are none. */
    private static ProtectionDomain[] distinct(ProtectionDomain[] first, ProtectionDomain[] second) {
        List<ProtectionDomain> list = new ArrayList<>(first.length + (second == null ? 0 : second.length));
        for (ProtectionDomain[] domains : new ProtectionDomain[][] {first, second}) {
            if (domains != null) {
                for (ProtectionDomain pd : domains) {
                    if (pd != null && !list.contains(pd)) {
                        list.add(pd);
                    }
                }
            }
        }
        return list.isEmpty() ? null : list.toArray(new ProtectionDomain[list.size()]);
    }

    boolean isPrivileged() {
        return isPrivileged;
    }

    /**
     * This stack's context joined with the one it continues: the context given to the innermost
     * privileged action, or the thread's inherited context outside of one.
     */
    AccessControlContext optimize() {
        AccessControlContext outer = isPrivileged ? privilegedContext
                                                  : AccessController.getInheritedAccessControlContext();
        ProtectionDomain[] own = context == null ? new ProtectionDomain[0] : context;
        DomainCombiner outerCombiner = outer == null ? null : outer.combiner;
        if (outerCombiner == null) {
            return new AccessControlContext(distinct(own, outer == null ? null : outer.context), false);
        }
        ProtectionDomain[] assigned = outer.context == null ? null : outer.context.clone();
        AccessControlContext joined = new AccessControlContext(
                distinct(outerCombiner.combine(own.clone(), assigned), null), false);
        joined.combiner = outerCombiner;
        return joined;
    }

    /** Throws AccessControlException unless every domain of the context implies the permission. */
    public void checkPermission(Permission perm) throws AccessControlException {
        if (perm == null) {
            throw new NullPointerException("permission can't be null");
        }
        if (context != null) {
            for (ProtectionDomain pd : context) {
                if (pd != null && !pd.implies(perm)) {
                    throw new AccessControlException("access denied " + perm, perm);
                }
            }
        }
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof AccessControlContext)) {
            return false;
        }
        AccessControlContext that = (AccessControlContext) obj;
        return containsAll(this, that) && containsAll(that, this);
    }

    private static boolean containsAll(AccessControlContext a, AccessControlContext b) {
        if (b.context == null) {
            return true;
        }
        outer:
        for (ProtectionDomain pd : b.context) {
            if (pd == null) {
                continue;
            }
            if (a.context != null) {
                for (ProtectionDomain mine : a.context) {
                    if (mine == pd) {
                        continue outer;
                    }
                }
            }
            return false;
        }
        return true;
    }

    public int hashCode() {
        int h = 0;
        if (context != null) {
            for (int i = 0; i < context.length; i++) {
                if (context[i] != null) {
                    h ^= context[i].hashCode();
                }
            }
        }
        return h;
    }
}
