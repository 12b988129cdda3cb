package java.security;

/**
 * The protection domains of a stack of calls. The VM makes contexts with the two-argument
 * constructor and reads privilegedContext (word 4). No security manager is installed, so no
 * permission is ever checked against a context.
 */
public final class AccessControlContext {
    private ProtectionDomain[] context;
    private AccessControlContext privilegedContext;
    private boolean isPrivileged;

    AccessControlContext(ProtectionDomain[] context, boolean isPrivileged) {
        this.context = context;
        this.isPrivileged = isPrivileged;
    }

    public AccessControlContext(ProtectionDomain[] context) {
        this(context == null ? null : context.clone(), false);
    }

    boolean isPrivileged() {
        return isPrivileged;
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof AccessControlContext)) {
            return false;
        }
        AccessControlContext that = (AccessControlContext) obj;
        int n = context == null ? 0 : context.length;
        int m = that.context == null ? 0 : that.context.length;
        if (n != m) {
            return false;
        }
        for (int i = 0; i < n; i++) {
            if (context[i] != that.context[i]) {
                return false;
            }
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
