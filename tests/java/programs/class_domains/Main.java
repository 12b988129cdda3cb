import java.io.File;
import java.io.FilePermission;
import java.security.AccessControlException;
import java.security.AccessController;
import java.security.Permission;
import java.security.Policy;
import java.security.ProtectionDomain;

// The protection domain of classes found on the class path: the domain's code source, loader and
// permissions, the same domain for the classes of one entry and for a lambda's class, and the
// domain first needed by a permission check under a security manager.
public class Main {
    static class Nested {
    }

    public static void main(String[] args) throws Exception {
        String entry = System.getProperty("java.class.path").split(File.pathSeparator)[0];
        File dir = new File(entry).getCanonicalFile();
        String location = dir.toURI().toURL().toString();
        Runnable lambda = () -> { };

        // Grants nothing of its own: only what a domain holds itself is allowed.
        Policy.setPolicy(new Policy() {
            public boolean implies(ProtectionDomain domain, Permission permission) {
                return permission instanceof RuntimePermission && permission.getName().equals("getProtectionDomain");
            }
        });
        System.setSecurityManager(new SecurityManager());
        Permission[] checks = {
            new FilePermission(new File(dir, "Main.class").getPath(), "read"),
            new FilePermission(new File(dir, "sub/deeper/x.txt").getPath(), "read"),
            new FilePermission(new File(dir, "Main.class").getPath(), "write"),
            new RuntimePermission("exitVM"),
            new RuntimePermission("setIO"),
            new FilePermission("/etc/hostname", "read"),
        };
        for (Permission p : checks) {
            String verdict;
            try {
                AccessController.checkPermission(p);
                verdict = "allowed";
            } catch (AccessControlException e) {
                verdict = "denied";
            }
            System.out.println(p.getClass().getSimpleName() + " " + p.getName().replace(dir.getPath(), "<entry>") + " "
                    + p.getActions() + ": " + verdict);
        }

        ProtectionDomain domain = Main.class.getProtectionDomain();
        System.out.println("code source is the entry: "
                + domain.getCodeSource().getLocation().toString().equals(location));
        System.out.println("certificates: " + domain.getCodeSource().getCertificates());
        System.out.println("loader is the class's: " + (domain.getClassLoader() == Main.class.getClassLoader()));
        System.out.println("asked again, the same: " + (Main.class.getProtectionDomain() == domain));
        System.out.println("nested class, the same: " + (Nested.class.getProtectionDomain() == domain));
        System.out.println("lambda's class, the same: " + (lambda.getClass().getProtectionDomain() == domain));
        System.out.println("own exitVM: " + domain.getPermissions().implies(new RuntimePermission("exitVM")));
        System.out.println("own read below the entry: "
                + domain.getPermissions().implies(new FilePermission(new File(dir, "a/b").getPath(), "read")));
    }
}
