package sun.security.provider;

import java.net.SocketPermission;
import java.security.CodeSource;
import java.security.PermissionCollection;
import java.security.Permissions;
import java.security.Policy;
import java.util.PropertyPermission;

/**
 * The policy in place until another is set. System classes have no domain and so hold every
 * permission; every code source is granted reading the standard properties that say what runs
 * it, listening on a local ephemeral port and stopping threads.
 */
public final class DefaultPolicy extends Policy {
    private static final String[] READABLE_PROPERTIES = {
        "java.version", "java.vendor", "java.vendor.url", "java.class.version", "os.name", "os.version",
        "os.arch", "file.separator", "path.separator", "line.separator", "java.specification.version",
        "java.specification.vendor", "java.specification.name", "java.vm.specification.version",
        "java.vm.specification.vendor", "java.vm.specification.name", "java.vm.version", "java.vm.vendor",
        "java.vm.name",
    };

    public PermissionCollection getPermissions(CodeSource codesource) {
        Permissions granted = new Permissions();
        granted.add(new RuntimePermission("stopThread"));
        granted.add(new SocketPermission("localhost:0", "listen"));
        for (String name : READABLE_PROPERTIES) {
            granted.add(new PropertyPermission(name, "read"));
        }
        return granted;
    }
}
