import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.FilePermission;
import java.lang.reflect.Field;
import java.net.InetAddress;
import java.security.AccessControlContext;
import java.security.AccessControlException;
import java.security.AccessController;
import java.security.CodeSource;
import java.security.Permission;
import java.security.Permissions;
import java.security.Policy;
import java.security.PrivilegedAction;
import java.security.ProtectionDomain;
import java.security.cert.Certificate;
import java.util.ArrayList;
import java.util.List;
import java.util.PropertyPermission;

// A security manager with a policy of the program's own: what it refuses and with which texts,
// privileged actions under a restricted context and nested ones lifting the restriction,
// System.exit refused, and the permissions that the manager's check methods ask for.
public class Main {
    /** Grants the program's classes everything but a few permissions. */
    static final class TestPolicy extends Policy {
        public boolean implies(ProtectionDomain domain, Permission p) {
            if (p instanceof PropertyPermission && p.getName().equals("secret.key")) {
                return false;
            }
            if (p instanceof FilePermission && p.getName().startsWith("/etc/")) {
                return false;
            }
            if (p instanceof RuntimePermission && p.getName().equals("createClassLoader")) {
                return false;
            }
            return true;
        }
    }

    /** Records the permissions the check methods ask for, granting all. */
    static final class Recorder extends SecurityManager {
        final List<String> asked = new ArrayList<>();

        public void checkPermission(Permission perm) {
            asked.add(perm.toString());
        }
    }

    interface Action {
        Object run() throws Exception;
    }

    /** The temporary file, whose name changes from run to run. */
    static String temporary = "";

    static void attempt(String what, Action action) {
        String result;
        try {
            result = what + ": allowed " + action.run();
        } catch (AccessControlException e) {
            result = what + ": " + e.getMessage() + " / " + e.getPermission().getClass().getName();
        } catch (Exception e) {
            result = what + ": " + e;
        }
        System.out.println(temporary.isEmpty() ? result : result.replace(temporary, "<temporary file>"));
    }

    /** Defines Untrusted itself, in the domain it is given; every other class comes from the parent. */
    static final class Isolating extends ClassLoader {
        private final ProtectionDomain domain;

        Isolating(ProtectionDomain domain) {
            super(Main.class.getClassLoader());
            this.domain = domain;
        }

        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.equals("Untrusted")) {
                return super.loadClass(name, resolve);
            }
            synchronized (this) {
                Class<?> c = findLoadedClass(name);
                if (c != null) {
                    return c;
                }
                try (java.io.InputStream in = Main.class.getResourceAsStream("/Untrusted.class")) {
                    java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
                    byte[] b = new byte[4096];
                    int n;
                    while ((n = in.read(b)) != -1) {
                        out.write(b, 0, n);
                    }
                    byte[] bytes = out.toByteArray();
                    return defineClass(name, bytes, 0, bytes.length, domain);
                } catch (java.io.IOException e) {
                    throw new ClassNotFoundException(name, e);
                }
            }
        }
    }

    /** A trusted action: reads a property that the untrusted domain may not read. */
    static final class ReadUserDir implements PrivilegedAction<String> {
        public String run() {
            return System.getProperty("user.dir") == null ? "null" : "read";
        }
    }

    static <T> T restricted(AccessControlContext acc, PrivilegedAction<T> action) {
        return AccessController.doPrivileged(action, acc);
    }

    public static void main(String[] args) throws Exception {
        Recorder recorder = new Recorder();
        recorder.checkRead("/tmp/r");
        recorder.checkWrite("/tmp/w");
        recorder.checkDelete("/tmp/d");
        recorder.checkExec("/bin/true");
        recorder.checkExec("true");
        recorder.checkConnect("10.0.0.1", 80);
        recorder.checkConnect("10.0.0.1", -1);
        recorder.checkConnect("::1", 443);
        recorder.checkListen(0);
        recorder.checkListen(8080);
        recorder.checkAccept("10.0.0.2", 1234);
        recorder.checkMulticast(InetAddress.getByName("224.0.0.1"));
        recorder.checkPropertyAccess("user.home");
        recorder.checkPropertiesAccess();
        recorder.checkExit(7);
        recorder.checkCreateClassLoader();
        recorder.checkLink("z");
        recorder.checkSetFactory();
        recorder.checkSecurityAccess("getPolicy");
        recorder.checkPrintJobAccess();
        recorder.checkRead(java.io.FileDescriptor.in);
        recorder.checkWrite(java.io.FileDescriptor.out);
        recorder.checkAccess(Thread.currentThread());
        for (String s : recorder.asked) {
            System.out.println("asks " + s);
        }
        for (Action bad : new Action[] {
            () -> {
                recorder.checkPropertyAccess("");
                return null;
            },
            () -> {
                recorder.checkConnect(null, 1);
                return null;
            },
            () -> {
                recorder.checkAccess((Thread) null);
                return null;
            },
            () -> {
                recorder.checkPermission(new RuntimePermission("x"), "not a context");
                return null;
            },
        }) {
            attempt("bad argument", bad);
        }

        Permissions untrustedPermissions = new Permissions();
        untrustedPermissions.add(new PropertyPermission("java.version", "read"));
        ProtectionDomain untrustedDomain = new ProtectionDomain(
                new CodeSource(new java.net.URL("file:/untrusted/"), (Certificate[]) null), untrustedPermissions);
        java.lang.reflect.Method untrustedCall = new Isolating(untrustedDomain).loadClass("Untrusted")
                .getMethod("call", PrivilegedAction.class);
        System.out.println("untrusted class domain: " + untrustedCall.getDeclaringClass().getProtectionDomain()
                .getCodeSource().getLocation());

        File secret = File.createTempFile("secmgr", ".txt");
        temporary = secret.getPath();
        System.out.println("no manager: " + (System.getSecurityManager() == null));
        Policy.setPolicy(new TestPolicy());
        System.setSecurityManager(new SecurityManager());
        System.out.println("manager installed: " + (System.getSecurityManager() != null));

        attempt("read java.version", () -> System.getProperty("java.version") != null);
        attempt("read secret.key", () -> System.getProperty("secret.key"));
        attempt("write secret.key", () -> System.setProperty("secret.key", "v"));
        attempt("open /etc/hostname", () -> new FileInputStream("/etc/hostname").getClass().getSimpleName());
        attempt("write /etc/x", () -> new FileOutputStream("/etc/x").getClass().getSimpleName());
        attempt("make a class loader", () -> new ClassLoader() {
        }.getClass().getSuperclass().getName());
        attempt("check AllPermission", () -> {
            AccessController.checkPermission(new java.security.AllPermission());
            return "";
        });

        Permissions few = new Permissions();
        few.add(new PropertyPermission("user.home", "read"));
        few.add(new FilePermission(secret.getPath(), "read"));
        ProtectionDomain weak = new ProtectionDomain(new CodeSource(null, (Certificate[]) null), few);
        AccessControlContext acc = new AccessControlContext(new ProtectionDomain[] {weak});
        attempt("restricted: read user.home", () -> restricted(acc, () -> System.getProperty("user.home") != null));
        attempt("restricted: read user.dir", () -> restricted(acc, () -> System.getProperty("user.dir")));
        attempt("restricted: context check", () -> {
            acc.checkPermission(new PropertyPermission("user.dir", "read"));
            return "";
        });
        attempt("restricted: nested privileged read user.dir", () -> restricted(acc,
                () -> AccessController.doPrivileged((PrivilegedAction<Boolean>) () -> System.getProperty("user.dir") != null)));
        attempt("restricted: nested privileged under the same context", () -> restricted(acc,
                () -> AccessController.doPrivileged((PrivilegedAction<String>) () -> System.getProperty("user.dir"), acc)));
        attempt("restricted: getContext then check", () -> restricted(acc, () -> {
            AccessController.getContext().checkPermission(new RuntimePermission("setIO"));
            return "";
        }));
        attempt("restricted: delete the temporary file", () -> restricted(acc, () -> secret.delete()));
        attempt("restricted: setAccessible", () -> restricted(acc, () -> {
            try {
                Field f = Main.class.getDeclaredField("marker");
                f.setAccessible(true);
                return f.get(null);
            } catch (ReflectiveOperationException e) {
                return e.toString();
            }
        }));
        attempt("restricted: set a security manager", () -> restricted(acc, () -> {
            System.setSecurityManager(null);
            return "";
        }));
        attempt("restricted: System.exit", () -> restricted(acc, () -> {
            System.exit(3);
            return "";
        }));
        attempt("restricted: Runtime.halt", () -> restricted(acc, () -> {
            Runtime.getRuntime().halt(4);
            return "";
        }));
        attempt("restricted: start a process", () -> restricted(acc, () -> {
            try {
                return new ProcessBuilder("/bin/true").start().waitFor();
            } catch (Exception e) {
                return e.toString();
            }
        }));
        attempt("restricted: setOut", () -> restricted(acc, () -> {
            System.setOut(System.out);
            return "";
        }));
        attempt("restricted: getenv", () -> restricted(acc, () -> System.getenv("PATH")));
        attempt("restricted: a thread's name", () -> restricted(acc, () -> {
            Thread t = new Thread(() -> { });
            t.setName("renamed");
            return t.getName();
        }));
        attempt("untrusted caller of a privileged trusted action", () -> {
            try {
                return untrustedCall.invoke(null, new ReadUserDir());
            } catch (java.lang.reflect.InvocationTargetException e) {
                throw (Exception) e.getCause();
            }
        });
        attempt("untrusted caller of a privileged action it may do", () -> {
            try {
                return untrustedCall.invoke(null, (PrivilegedAction<String>) () -> System.getProperty("java.version") == null
                        ? "null" : "read");
            } catch (java.lang.reflect.InvocationTargetException e) {
                throw (Exception) e.getCause();
            }
        });
        attempt("unrestricted: delete the temporary file", () -> secret.delete());
        System.setSecurityManager(null);
        System.out.println("manager removed: " + (System.getSecurityManager() == null));
    }

    private static String marker = "private value";
}

