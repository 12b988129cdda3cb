package javax.security.auth;

import java.security.BasicPermission;

/** A named authentication permission ("doAs", "getSubject", "modifyPrincipals", ...); it has no actions. */
public final class AuthPermission extends BasicPermission {
    private static final long serialVersionUID = 5806031445061587174L;

    public AuthPermission(String name) {
        super(checked(name));
    }

    public AuthPermission(String name, String actions) {
        super(checked(name), actions);
    }

    /** A LoginContext's "createLoginContext" stands for all of them: "createLoginContext.*". */
    private static String checked(String name) {
        return "createLoginContext".equals(name) ? "createLoginContext.*" : name;
    }
}
