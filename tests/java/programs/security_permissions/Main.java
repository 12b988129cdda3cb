import java.io.FilePermission;
import java.io.SerializablePermission;
import java.lang.management.ManagementPermission;
import java.lang.reflect.ReflectPermission;
import java.net.NetPermission;
import java.net.SocketPermission;
import java.net.URL;
import java.security.AllPermission;
import java.security.BasicPermission;
import java.security.CodeSource;
import java.security.Permission;
import java.security.PermissionCollection;
import java.security.Permissions;
import java.security.SecurityPermission;
import java.security.cert.Certificate;
import java.util.PropertyPermission;
import java.util.concurrent.Callable;

// Permissions: implies over tables of pairs, the texts and actions they print, equality, their
// collections, the errors of bad names and actions, and how code sources imply each other.
public class Main {
    static void show(String what, Callable<Object> c) {
        try {
            System.out.println(what + " -> " + c.call());
        } catch (Throwable t) {
            System.out.println(what + " -> " + t.getClass().getName() + ": " + t.getMessage());
        }
    }

    static void implies(Permission a, Permission b) {
        System.out.println(a + " implies " + b + ": " + a.implies(b));
    }

    static void describe(Permission p, boolean withHash) {
        System.out.println(p + " name=" + p.getName() + " actions=[" + p.getActions() + "]"
                + (withHash ? " hash=" + p.hashCode() : ""));
    }

    static final class Custom extends BasicPermission {
        Custom(String name) {
            super(name);
        }
    }

    public static void main(String[] args) throws Exception {
        Permission[][] basic = {
            {new RuntimePermission("exitVM.*"), new RuntimePermission("exitVM.1")},
            {new RuntimePermission("exitVM"), new RuntimePermission("exitVM.2")},
            {new RuntimePermission("exitVM.2"), new RuntimePermission("exitVM")},
            {new RuntimePermission("*"), new RuntimePermission("getenv.PATH")},
            {new RuntimePermission("a.b.*"), new RuntimePermission("a.b")},
            {new RuntimePermission("a.b.*"), new RuntimePermission("a.b.c.*")},
            {new RuntimePermission("a.b.c.*"), new RuntimePermission("a.b.*")},
            {new RuntimePermission("a.b"), new RuntimePermission("a.b.*")},
            {new RuntimePermission("a*"), new RuntimePermission("ab")},
            {new RuntimePermission("a*"), new RuntimePermission("a*")},
            {new RuntimePermission("x"), new ReflectPermission("x")},
            {new NetPermission("*"), new NetPermission("getProxySelector")},
            {new SecurityPermission("getPolicy"), new SecurityPermission("getPolicy")},
            {new ReflectPermission("suppressAccessChecks"), new ReflectPermission("suppressAccessChecks")},
            {new ManagementPermission("control"), new ManagementPermission("monitor")},
            {new SerializablePermission("enableSubstitution"), new SerializablePermission("enable*")},
            {new Custom("q.*"), new Custom("q.r")},
            {new AllPermission(), new FilePermission("/x", "read,write")},
            {new RuntimePermission("x"), new AllPermission()},
        };
        for (Permission[] pair : basic) {
            implies(pair[0], pair[1]);
        }
        describe(new RuntimePermission("exitVM", "ignored actions"), true);
        describe(new AllPermission("a", "b"), true);
        describe(new NetPermission("setDefaultAuthenticator"), true);
        System.out.println("equal names: " + new RuntimePermission("a").equals(new RuntimePermission("a"))
                + ", other class: " + new RuntimePermission("a").equals(new ReflectPermission("a")));

        Permission[][] property = {
            {new PropertyPermission("java.*", "read"), new PropertyPermission("java.home", "read")},
            {new PropertyPermission("java.*", "read"), new PropertyPermission("java.home", "write")},
            {new PropertyPermission("*", "read,write"), new PropertyPermission("x", "write")},
            {new PropertyPermission("a.b", "WRITE , read"), new PropertyPermission("a.b", "read")},
            {new PropertyPermission("a.b", "read"), new PropertyPermission("a.*", "read")},
        };
        for (Permission[] pair : property) {
            implies(pair[0], pair[1]);
        }
        describe(new PropertyPermission("user.home", " Write,READ "), true);
        describe(new PropertyPermission("user.home", ",read"), true);
        System.out.println("property equal: " + new PropertyPermission("k", "read,write").equals(
                new PropertyPermission("k", "write,read")) + " " + new PropertyPermission("k", "read").equals(
                new PropertyPermission("k", "write")));

        Permission[][] file = {
            {new FilePermission("<<ALL FILES>>", "read"), new FilePermission("/etc/passwd", "read")},
            {new FilePermission("<<ALL FILES>>", "read"), new FilePermission("/etc/-", "read")},
            {new FilePermission("/tmp/-", "read"), new FilePermission("/tmp/a/b/c", "read")},
            {new FilePermission("/tmp/-", "read"), new FilePermission("/tmp", "read")},
            {new FilePermission("/tmp/-", "read"), new FilePermission("/tmp/*", "read")},
            {new FilePermission("/tmp/-", "read"), new FilePermission("/tmp/x/-", "read")},
            {new FilePermission("/tmp/*", "read"), new FilePermission("/tmp/a", "read")},
            {new FilePermission("/tmp/*", "read"), new FilePermission("/tmp/a/b", "read")},
            {new FilePermission("/tmp/*", "read"), new FilePermission("/tmp/-", "read")},
            {new FilePermission("/tmp/*", "read"), new FilePermission("/tmp/*", "read")},
            {new FilePermission("/tmp/a", "read"), new FilePermission("/tmp/*", "read")},
            {new FilePermission("/tmp/a", "read,write"), new FilePermission("/tmp/a", "write")},
            {new FilePermission("/tmp/a", "read"), new FilePermission("/tmp/a", "read,write")},
            {new FilePermission("/tmp/a", "execute,delete,readlink"), new FilePermission("/tmp/a", "readlink")},
            {new FilePermission("/tmp/a", "read"), new SocketPermission("tmp", "connect")},
        };
        for (Permission[] pair : file) {
            implies(pair[0], pair[1]);
        }
        describe(new FilePermission("/tmp/x", "readlink, DELETE,execute ,write,read"), false);
        describe(new FilePermission("<<ALL FILES>>", "execute"), false);
        System.out.println("file equal: " + new FilePermission("/tmp/a", "read,write").equals(
                new FilePermission("/tmp/a", "write,read")) + " " + new FilePermission("/tmp/*", "read").equals(
                new FilePermission("/tmp/-", "read")));

        Permission[][] socket = {
            {new SocketPermission("*", "connect"), new SocketPermission("10.0.0.1:80", "connect")},
            {new SocketPermission("10.0.0.1:1024-", "connect"), new SocketPermission("10.0.0.1:2000", "connect")},
            {new SocketPermission("10.0.0.1:1024-", "connect"), new SocketPermission("10.0.0.1:80", "connect")},
            {new SocketPermission("10.0.0.1:-1023", "connect"), new SocketPermission("10.0.0.1:80", "connect")},
            {new SocketPermission("10.0.0.1:80-90", "connect"), new SocketPermission("10.0.0.1:85-95", "connect")},
            {new SocketPermission("10.0.0.1:80", "connect"), new SocketPermission("10.0.0.1:80", "accept")},
            {new SocketPermission("10.0.0.1:80", "connect,accept"), new SocketPermission("10.0.0.1:80", "accept")},
            {new SocketPermission("10.0.0.1:80", "connect"), new SocketPermission("10.0.0.1", "resolve")},
            {new SocketPermission("10.0.0.1", "connect"), new SocketPermission("10.0.0.2", "connect")},
            {new SocketPermission("[::1]:80", "connect"), new SocketPermission("[0:0:0:0:0:0:0:1]:80", "connect")},
            {new SocketPermission("10.0.0.1:*", "listen"), new SocketPermission("10.0.0.1:8080", "listen")},
        };
        for (Permission[] pair : socket) {
            implies(pair[0], pair[1]);
        }
        describe(new SocketPermission("10.0.0.1:80", "ACCEPT,connect"), false);
        describe(new SocketPermission("", "listen"), false);
        describe(new SocketPermission("10.0.0.1", "resolve,connect,listen,accept"), false);

        PermissionCollection all = new Permissions();
        all.add(new RuntimePermission("exitVM.*"));
        all.add(new PropertyPermission("user.*", "read"));
        all.add(new PropertyPermission("user.home", "write"));
        all.add(new FilePermission("/tmp/-", "read"));
        all.add(new FilePermission("/tmp/a", "write"));
        all.add(new SocketPermission("10.0.0.1:80", "connect"));
        all.add(new SocketPermission("10.0.0.1:80", "accept"));
        all.add(new Custom("q.*"));
        Permission[] asked = {
            new RuntimePermission("exitVM.3"), new RuntimePermission("setIO"),
            new PropertyPermission("user.home", "read,write"), new PropertyPermission("user.dir", "write"),
            new FilePermission("/tmp/a", "read,write"), new FilePermission("/tmp/b", "read,write"),
            new SocketPermission("10.0.0.1:80", "connect,accept"), new Custom("q.r.s"), new Custom("p"),
            new AllPermission(),
        };
        for (Permission p : asked) {
            System.out.println("collection implies " + p + ": " + all.implies(p));
        }
        all.add(new AllPermission());
        System.out.println("with AllPermission implies " + new NetPermission("x") + ": "
                + all.implies(new NetPermission("x")));
        all.setReadOnly();
        show("add to a read-only collection", () -> {
            all.add(new RuntimePermission("y"));
            return "added";
        });
        PermissionCollection runtime = new RuntimePermission("a").newPermissionCollection();
        runtime.add(new RuntimePermission("a.*"));
        System.out.println("runtime collection implies a.b: " + runtime.implies(new RuntimePermission("a.b"))
                + ", reflect a.b: " + runtime.implies(new ReflectPermission("a.b")));
        show("runtime collection takes a ReflectPermission", () -> {
            runtime.add(new ReflectPermission("x"));
            return "added";
        });
        PermissionCollection props = new PropertyPermission("a", "read").newPermissionCollection();
        props.add(new PropertyPermission("a.*", "read"));
        props.add(new PropertyPermission("a.b", "write"));
        props.add(new PropertyPermission("*", "write"));
        System.out.println("property collection implies a.b read,write: "
                + props.implies(new PropertyPermission("a.b", "read,write")) + ", z read,write: "
                + props.implies(new PropertyPermission("z", "read,write")));

        show("empty BasicPermission name", () -> new RuntimePermission(""));
        show("null BasicPermission name", () -> new RuntimePermission(null));
        show("unknown file action", () -> new FilePermission("/x", "read,scribble"));
        show("no file action", () -> new FilePermission("/x", ""));
        show("double comma", () -> new FilePermission("/x", "read,,write"));
        show("null property actions", () -> new PropertyPermission("x", null));
        show("unknown property action", () -> new PropertyPermission("x", "read,execute"));
        show("bad port", () -> new SocketPermission("h:x8", "connect"));
        show("reversed ports", () -> new SocketPermission("h:90-80", "connect"));
        show("bad wildcard", () -> new SocketPermission("a.*.b", "connect"));
        show("null socket action", () -> new SocketPermission("h", null));
        show("empty socket action", () -> new SocketPermission("h", ""));
        show("unknown socket action", () -> new SocketPermission("h", "connect,shout"));
        show("bad management name", () -> new ManagementPermission("steer"));
        show("management actions", () -> new ManagementPermission("monitor", "read"));

        URL[][] sources = {
            {null, new URL("file:/a/b.jar")},
            {new URL("file:/a/b.jar"), null},
            {new URL("file:/a/b.jar"), new URL("file:/a/b.jar")},
            {new URL("file:/a/-"), new URL("file:/a/x/y.jar")},
            {new URL("file:/a/*"), new URL("file:/a/x.jar")},
            {new URL("file:/a/*"), new URL("file:/a/x/y.jar")},
            {new URL("file:/a/dir"), new URL("file:/a/dir/")},
            {new URL("file:/a/dir/"), new URL("file:/a/dir")},
            {new URL("http://h.invalid/c/"), new URL("http://h.invalid:80/c/")},
            {new URL("http://h.invalid:8080/c/"), new URL("http://h.invalid/c/")},
            {new URL("http://h.invalid/c/"), new URL("ftp://h.invalid/c/")},
            {new URL("file://localhost/a/-"), new URL("file:/a/b")},
            {new URL("http://h.invalid/c/#r"), new URL("http://h.invalid/c/#s")},
            {new URL("http://*.h.invalid/c/"), new URL("http://w.h.invalid/c/")},
        };
        for (URL[] pair : sources) {
            CodeSource a = new CodeSource(pair[0], (Certificate[]) null);
            CodeSource b = pair[1] == null ? null : new CodeSource(pair[1], (Certificate[]) null);
            System.out.println(a + " implies " + b + ": " + a.implies(b));
        }
        CodeSource plain = new CodeSource(new URL("file:/a/b.jar"), (Certificate[]) null);
        System.out.println("code source equals: " + plain.equals(new CodeSource(new URL("file:/a/b.jar"),
                (Certificate[]) null)) + ", certificates " + plain.getCertificates() + ", signers "
                + plain.getCodeSigners() + ", location " + plain.getLocation());
    }
}
