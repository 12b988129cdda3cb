package java.security;

import java.util.Enumeration;

/**
 * The code source, permissions, class loader and principals that a class was defined with. A
 * domain made with the four-argument constructor also holds what the current Policy grants it.
 */
public class ProtectionDomain {
    private final CodeSource codesource;
    private final ClassLoader classloader;
    private final Principal[] principals;
    private final PermissionCollection permissions;
    private final boolean hasAllPerm;
    private final boolean staticPermissions;

    public ProtectionDomain(CodeSource codesource, PermissionCollection permissions) {
        this(codesource, permissions, null, null, true);
    }

    public ProtectionDomain(CodeSource codesource, PermissionCollection permissions, ClassLoader classloader,
                            Principal[] principals) {
        this(codesource, permissions, classloader, principals, false);
    }

    private ProtectionDomain(CodeSource codesource, PermissionCollection permissions, ClassLoader classloader,
                             Principal[] principals, boolean staticPermissions) {
        this.codesource = codesource;
        if (permissions != null) {
            permissions.setReadOnly();
        }
        this.permissions = permissions;
        this.hasAllPerm = permissions instanceof Permissions && ((Permissions) permissions).hasAllPermission();
        this.classloader = classloader;
        this.principals = principals == null ? new Principal[0] : principals.clone();
        this.staticPermissions = staticPermissions;
    }

    public final CodeSource getCodeSource() {
        return codesource;
    }

    public final ClassLoader getClassLoader() {
        return classloader;
    }

    public final Principal[] getPrincipals() {
        return principals.clone();
    }

    public final PermissionCollection getPermissions() {
        return permissions;
    }

    /**
     * Whether the domain's own permissions imply the permission, or (for a domain whose policy
     * permissions are not fixed) the current Policy grants it to the domain.
     */
    public boolean implies(Permission permission) {
        if (hasAllPerm) {
            return true;
        }
        if (!staticPermissions && Policy.getPolicyNoCheck().implies(this, permission)) {
            return true;
        }
        return permissions != null && permissions.implies(permission);
    }

    public String toString() {
        String pals = "<no principals>";
        if (principals.length > 0) {
            StringBuilder sb = new StringBuilder("(principals ");
            for (int i = 0; i < principals.length; i++) {
                sb.append(principals[i].getClass().getName()).append(" \"").append(principals[i].getName())
                  .append('"');
                sb.append(i < principals.length - 1 ? ",\n" : ")\n");
            }
            pals = sb.toString();
        }
        PermissionCollection pc = Policy.isSet() && !staticPermissions ? mergePermissions() : permissions;
        return "ProtectionDomain  " + codesource + "\n " + classloader + "\n " + pals + "\n " + pc + "\n";
    }

    /** The domain's own permissions together with those the policy grants it. */
    private PermissionCollection mergePermissions() {
        Permissions merged = new Permissions();
        PermissionCollection granted = Policy.getPolicyNoCheck().getPermissions(this);
        if (granted != null) {
            for (Enumeration<Permission> e = granted.elements(); e.hasMoreElements();) {
                merged.add(e.nextElement());
            }
        }
        if (permissions != null) {
            for (Enumeration<Permission> e = permissions.elements(); e.hasMoreElements();) {
                merged.add(e.nextElement());
            }
        }
        return merged;
    }
}
