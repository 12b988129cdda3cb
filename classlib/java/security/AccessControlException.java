package java.security;

/** A permission check that failed; carries the permission that was denied, if any. */
public class AccessControlException extends SecurityException {
    private static final long serialVersionUID = 5138225684096988535L;

    private Permission perm;

    public AccessControlException(String s) {
        super(s);
    }

    public AccessControlException(String s, Permission p) {
        super(s);
        perm = p;
    }

    public Permission getPermission() {
        return perm;
    }
}
