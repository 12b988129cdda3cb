package java.security;

/**
 * Privileged actions and the access-control context of the calling thread's stack. The VM marks the
 * frame of a running doPrivileged, so the context of the stack holds only the protection domains of
 * the frames inside the innermost privileged action and of the code that called it.
 */
public final class AccessController {
    private AccessController() {
    }

    public static native <T> T doPrivileged(PrivilegedAction<T> action);

    public static native <T> T doPrivileged(PrivilegedAction<T> action, AccessControlContext context);

    public static native <T> T doPrivileged(PrivilegedExceptionAction<T> action) throws PrivilegedActionException;

    public static native <T> T doPrivileged(PrivilegedExceptionAction<T> action, AccessControlContext context)
            throws PrivilegedActionException;

    /** As doPrivileged, keeping the domain combiner of the caller's context (a running subject, say). */
    public static <T> T doPrivilegedWithCombiner(PrivilegedAction<T> action) {
        DomainCombiner dc = getContext().combiner();
        return dc == null ? doPrivileged(action) : doPrivileged(action, AccessControlContext.withCombiner(dc));
    }

    public static <T> T doPrivilegedWithCombiner(PrivilegedExceptionAction<T> action)
            throws PrivilegedActionException {
        DomainCombiner dc = getContext().combiner();
        return dc == null ? doPrivileged(action) : doPrivileged(action, AccessControlContext.withCombiner(dc));
    }

    /**
     * The protection domains of the stack joined with the context it continues; a context without
     * any when the stack has none (only system code).
     */
    public static AccessControlContext getContext() {
        AccessControlContext context = getStackAccessControlContext();
        return context == null ? new AccessControlContext(null, true) : context.optimize();
    }

    /**
     * Throws AccessControlException unless every domain of the current context implies the
     * permission; system code has no domain and so holds every permission.
     */
    public static void checkPermission(Permission perm) throws AccessControlException {
        if (perm == null) {
            throw new NullPointerException("permission can't be null");
        }
        AccessControlContext stack = getStackAccessControlContext();
        if (stack != null) {
            stack.optimize().checkPermission(perm);
        }
    }

    private static native AccessControlContext getStackAccessControlContext();

    static native AccessControlContext getInheritedAccessControlContext();
}
