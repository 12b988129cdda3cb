package java.security;

/**
 * Privileged actions and the access-control context of the calling thread's stack. The VM marks the
 * frame of a running doPrivileged, so the context of the stack holds only the protection domains of
 * the frames inside the innermost privileged action. No security manager is installed, so no
 * permission is ever checked against a context.
 */
public final class AccessController {
    private AccessController() {
    }

    public static native <T> T doPrivileged(PrivilegedAction<T> action);

    public static native <T> T doPrivileged(PrivilegedAction<T> action, AccessControlContext context);

    public static native <T> T doPrivileged(PrivilegedExceptionAction<T> action) throws PrivilegedActionException;

    public static native <T> T doPrivileged(PrivilegedExceptionAction<T> action, AccessControlContext context)
            throws PrivilegedActionException;

    public static <T> T doPrivilegedWithCombiner(PrivilegedAction<T> action) {
        return doPrivileged(action);
    }

    public static <T> T doPrivilegedWithCombiner(PrivilegedExceptionAction<T> action)
            throws PrivilegedActionException {
        return doPrivileged(action);
    }

    /** The protection domains of the stack; a context without any when the stack has none. */
    public static AccessControlContext getContext() {
        AccessControlContext context = getStackAccessControlContext();
        return context == null ? new AccessControlContext(null, true) : context;
    }

    private static native AccessControlContext getStackAccessControlContext();

    static native AccessControlContext getInheritedAccessControlContext();
}
