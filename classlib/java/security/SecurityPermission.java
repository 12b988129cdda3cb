package java.security;

/** A named security-configuration permission ("getPolicy", "setPolicy", "createAccessControlContext", ...). */
public final class SecurityPermission extends BasicPermission {
    private static final long serialVersionUID = 5236109936224050470L;

    public SecurityPermission(String name) {
        super(name);
    }

    public SecurityPermission(String name, String actions) {
        super(name, actions);
    }
}
