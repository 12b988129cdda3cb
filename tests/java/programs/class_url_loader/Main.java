import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.ByteBuffer;
import java.security.CodeSource;
import java.security.PermissionCollection;
import java.security.ProtectionDomain;
import java.security.SecureClassLoader;
import java.security.cert.Certificate;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;
import java.util.function.Supplier;
import java.util.jar.Attributes;
import java.util.jar.JarEntry;
import java.util.jar.JarOutputStream;
import java.util.jar.Manifest;

// Class loaders over a search path of URLs: plugins from a directory, a jar and a jar: URL, the
// delegation to the parent, resources (one, all in order, missing), package attributes and sealing
// from a manifest, code sources and their permissions, close(), the system loader's URLs, errors.
// The directory and jars are made here from the program's own class files; paths print as <T>.
public class Main {
    static String root;

    static String show(Object o) {
        return String.valueOf(o).replace(root, "<T>");
    }

    static void check(String label, Object value) {
        System.out.println(show(label) + ": " + show(value));
    }

    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] b = new byte[512];
        int n;
        while ((n = in.read(b)) > 0) {
            out.write(b, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    static byte[] classBytes(String name) throws IOException {
        return readAll(Main.class.getResourceAsStream("/" + name.replace('.', '/') + ".class"));
    }

    static void write(File f, byte[] data) throws IOException {
        f.getParentFile().mkdirs();
        FileOutputStream out = new FileOutputStream(f);
        out.write(data);
        out.close();
    }

    /** A jar of entries (name, bytes) pairs with the manifest. */
    static void jar(File f, Manifest m, Object... entries) throws IOException {
        JarOutputStream out = new JarOutputStream(new FileOutputStream(f), m);
        for (int i = 0; i < entries.length; i += 2) {
            out.putNextEntry(new JarEntry((String) entries[i]));
            out.write((byte[]) entries[i + 1]);
            out.closeEntry();
        }
        out.close();
    }

    static String text(URL url) {
        if (url == null) {
            return "null";
        }
        try {
            return show(url) + " = " + new String(readAll(url.openStream()), "UTF-8");
        } catch (IOException e) {
            return show(url) + " unreadable: " + e.getClass().getName();
        }
    }

    static List<String> texts(Enumeration<URL> urls) {
        List<String> out = new ArrayList<>();
        for (URL u : Collections.list(urls)) {
            out.add(text(u));
        }
        return out;
    }

    static String load(ClassLoader l, String name) {
        try {
            Class<?> c = Class.forName(name, true, l);
            String kind = c.getClassLoader() == l ? "own" : c.getClassLoader() == Main.class.getClassLoader() ? "app" : "other";
            Object o = java.lang.reflect.Modifier.isPublic(c.getModifiers()) ? c.newInstance() : null;
            return name + " by " + kind + " loader" + (o instanceof Supplier ? ": " + ((Supplier<?>) o).get() : "");
        } catch (Throwable e) {
            return name + " fails: " + e;
        }
    }

    static void showPackage(String label, Package p) {
        check(label, p == null ? "none" : p + " | " + p.getSpecificationTitle() + " | " + p.getSpecificationVersion()
                + " | " + p.getSpecificationVendor() + " | " + p.getImplementationTitle() + " | "
                + p.getImplementationVersion() + " | " + p.getImplementationVendor() + " | sealed " + p.isSealed());
    }

    static String domain(Class<?> c) {
        ProtectionDomain pd = c.getProtectionDomain();
        CodeSource cs = pd.getCodeSource();
        List<String> perms = new ArrayList<>();
        for (java.security.Permission p : Collections.list(pd.getPermissions().elements())) {
            perms.add(p.toString());
        }
        Collections.sort(perms);
        return cs.getLocation() + " certificates " + (cs.getCertificates() == null ? "none" : cs.getCertificates().length)
                + " permissions " + perms + " loader " + (pd.getClassLoader() == c.getClassLoader());
    }

    /** Exposes addURL and getPermissions, and counts the code sources asked for permissions. */
    static class Open extends URLClassLoader {
        int asked;

        Open(URL[] urls, ClassLoader parent) {
            super(urls, parent);
        }

        void add(URL u) {
            addURL(u);
        }

        List<String> permissionsOf(URL u) {
            List<String> out = new ArrayList<>();
            for (java.security.Permission p : Collections.list(getPermissions(new CodeSource(u, (Certificate[]) null)).elements())) {
                out.add(p.toString());
            }
            return out;
        }
    }

    /** Defines classes from bytes with a code source, counting the permission look-ups. */
    static class Secure extends SecureClassLoader {
        int asked;

        Secure() {
            super(null);
        }

        protected PermissionCollection getPermissions(CodeSource cs) {
            asked++;
            PermissionCollection p = super.getPermissions(cs);
            p.add(new RuntimePermission("marker." + asked));
            return p;
        }

        Class<?> define(String name, byte[] b, CodeSource cs, boolean buffer) {
            return buffer ? defineClass(name, ByteBuffer.wrap(b), cs) : defineClass(name, b, 0, b.length, cs);
        }
    }

    static Manifest manifest(String[][] main, String section, String[][] own) {
        Manifest m = new Manifest();
        m.getMainAttributes().put(Attributes.Name.MANIFEST_VERSION, "1.0");
        for (String[] kv : main) {
            m.getMainAttributes().putValue(kv[0], kv[1]);
        }
        if (section != null) {
            Attributes a = new Attributes();
            for (String[] kv : own) {
                a.putValue(kv[0], kv[1]);
            }
            m.getEntries().put(section, a);
        }
        return m;
    }

    static int openDescriptors() {
        String[] fds = new File("/proc/self/fd").list();
        return fds == null ? -1 : fds.length;
    }

    public static void main(String[] args) throws Exception {
        File tmp = java.nio.file.Files.createTempDirectory("urlcl").toRealPath().toFile();
        root = tmp.getPath();
        try {
            run(tmp);
        } finally {
            delete(tmp);
        }
    }

    static void delete(File f) {
        File[] in = f.listFiles();
        if (in != null) {
            for (File g : in) {
                delete(g);
            }
        }
        f.delete();
    }

    static void run(File tmp) throws Exception {
        byte[] plugin = classBytes("plug.Plugin");
        byte[] base = classBytes("plug.Base");
        byte[] extra = classBytes("plug.Extra");
        byte[] sealed = classBytes("seal.Sealed");
        byte[] other = classBytes("seal.Other");

        File dir = new File(tmp, "dir");
        write(new File(dir, "plug/Plugin.class"), plugin);
        write(new File(dir, "plug/Base.class"), base);
        write(new File(dir, "plug/Broken.class"), new byte[] {1, 2, 3, 4});
        write(new File(dir, "plug/Renamed.class"), extra);
        write(new File(dir, "res.txt"), "from dir".getBytes("UTF-8"));
        write(new File(dir, "only dir.txt"), "spaced".getBytes("UTF-8"));
        File pj = new File(tmp, "p.jar");
        jar(pj, manifest(new String[][] {{"Specification-Title", "Plugins"}, {"Specification-Version", "1.2"},
                        {"Specification-Vendor", "Makers"}, {"Implementation-Title", "plugins-impl"},
                        {"Implementation-Version", "1.2.3"}, {"Implementation-Vendor", "Makers Inc"}},
                        "plug/", new String[][] {{"Implementation-Version", "7.0"}, {"Specification-Title", "Own section"}}),
                "plug/Plugin.class", plugin, "plug/Base.class", base, "plug/Extra.class", extra,
                "res.txt", "from jar".getBytes("UTF-8"), "only jar.txt", "jarred".getBytes("UTF-8"));
        File sj = new File(tmp, "sealed.jar");
        jar(sj, manifest(new String[][] {{"Sealed", "true"}}, null, null), "seal/Sealed.class", sealed);
        File sdir = new File(tmp, "sdir");
        write(new File(sdir, "seal/Other.class"), other);

        URL dirUrl = dir.toURI().toURL();
        URL jarUrl = pj.toURI().toURL();
        URL jarRoot = new URL("jar:" + jarUrl + "!/");

        // Plugins from a directory, a jar and a jar: URL, with no parent: the loader's own classes.
        for (URL u : new URL[] {dirUrl, jarUrl}) {
            URLClassLoader l = new URLClassLoader(new URL[] {u}, null);
            check("load " + u, load(l, "plug.Plugin"));
            Class<?> c = l.loadClass("plug.Plugin");
            check("  superclass by the same loader", c.getSuperclass().getClassLoader() == l);
            check("  domain", domain(c));
            check("  same domain as its superclass", c.getProtectionDomain() == c.getSuperclass().getProtectionDomain());
            showPackage("  package", c.getPackage());
            check("  getURLs", java.util.Arrays.asList(l.getURLs()));
            l.close();
        }

        URLClassLoader viaJarUrl = new URLClassLoader(new URL[] {jarRoot}, null);
        check("load " + jarRoot, viaJarUrl.loadClass("plug.Plugin").getClassLoader() == viaJarUrl);
        check("  resource", text(viaJarUrl.getResource("res.txt")));
        check("  getURLs", java.util.Arrays.asList(viaJarUrl.getURLs()));

        // The parent first: the program's loader has plug.Plugin; a logging parent is asked first.
        URLClassLoader child = new URLClassLoader(new URL[] {dirUrl}, Main.class.getClassLoader());
        check("parent's class", load(child, "plug.Plugin"));
        check("same class as the program's", child.loadClass("plug.Plugin") == plug.Plugin.class);
        final List<String> asked = new ArrayList<>();
        ClassLoader logging = new ClassLoader(null) {
            protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
                asked.add(name);
                return super.loadClass(name, resolve);
            }
        };
        URLClassLoader logged = URLClassLoader.newInstance(new URL[] {dirUrl}, logging);
        check("after the parent", load(logged, "plug.Plugin"));
        check("parent asked first for", asked.get(0));
        check("parent asked for the superclass", asked.contains("plug.Base"));
        check("parent of newInstance", logged.getParent() == logging);

        // Resources: the first on the path, all of them in order, names with spaces, missing ones.
        URLClassLoader both = new URLClassLoader(new URL[] {dirUrl, jarUrl}, null);
        check("getResource", text(both.getResource("res.txt")));
        check("getResourceAsStream", new String(readAll(both.getResourceAsStream("res.txt")), "UTF-8"));
        check("getResources", texts(both.getResources("res.txt")));
        check("findResources", texts(both.findResources("res.txt")));
        check("dir only", text(both.getResource("only dir.txt")));
        check("jar only", text(both.findResource("only jar.txt")));
        check("class file as a resource", text(both.getResource("plug/Extra.class")) .length() > 0);
        check("climbing out of the directory", both.getResource("../p.jar"));
        check("climbing back in", text(both.getResource("plug/../res.txt")));
        check("missing getResource", both.getResource("missing.txt"));
        check("missing getResourceAsStream", both.getResourceAsStream("missing.txt"));
        check("missing getResources", Collections.list(both.getResources("missing.txt")));
        check("through the parent", text(new URLClassLoader(new URL[] {jarUrl}, both).getResource("res.txt")));

        // Package attributes from the manifest: the package's own section first, then the main one.
        URLClassLoader fromJar = new URLClassLoader(new URL[] {jarUrl}, null);
        Class<?> pc = fromJar.loadClass("plug.Plugin");
        showPackage("jar package", pc.getPackage());
        check("same package for Extra", fromJar.loadClass("plug.Extra").getPackage() == pc.getPackage());

        // Sealing: a sealed package takes no class of another place; a jar cannot seal a package defined before.
        URLClassLoader sealFirst = new URLClassLoader(new URL[] {sj.toURI().toURL(), sdir.toURI().toURL()}, null);
        check("sealed", load(sealFirst, "seal.Sealed"));
        showPackage("sealed package", sealFirst.loadClass("seal.Sealed").getPackage());
        check("sealed to the jar", sealFirst.loadClass("seal.Sealed").getPackage().isSealed(sj.toURI().toURL()));
        check("class of a sealed package elsewhere", load(sealFirst, "seal.Other"));
        URLClassLoader sealLate = new URLClassLoader(new URL[] {sdir.toURI().toURL(), sj.toURI().toURL()}, null);
        check("unsealed first", load(sealLate, "seal.Other"));
        check("jar sealing a package defined before", load(sealLate, "seal.Sealed"));

        // getURLs and addURL: in order; a URL on the path already, or null, is not added again.
        Open open = new Open(new URL[] {dirUrl}, null);
        check("before addURL", load(open, "plug.Extra"));
        open.add(jarUrl);
        open.add(dirUrl);
        open.add(null);
        check("getURLs after addURL", java.util.Arrays.asList(open.getURLs()));
        check("after addURL", load(open, "plug.Extra"));
        check("permissions of a directory", open.permissionsOf(dirUrl));
        check("permissions of a jar", open.permissionsOf(jarUrl));
        check("permissions of a jar: URL", open.permissionsOf(jarRoot));
        check("permissions of a remote place", open.permissionsOf(new URL("http://example.org/lib/")));

        // A secure class loader: one domain (and one permission look-up) per code source.
        Secure secure = new Secure();
        CodeSource cs = new CodeSource(dirUrl, (Certificate[]) null);
        Class<?> sb = secure.define("plug.Base", base, cs, false);
        Class<?> sp = secure.define("plug.Plugin", plugin, new CodeSource(dirUrl, (Certificate[]) null), true);
        check("secure: same domain", sb.getProtectionDomain() == sp.getProtectionDomain());
        check("secure: permission look-ups", secure.asked);
        check("secure: domain", domain(sp));

        // close(): classes loaded stay, nothing new loads, streams handed out and jar files are closed.
        int before = openDescriptors();
        URLClassLoader closing = new URLClassLoader(new URL[] {jarUrl, dirUrl}, null);
        Class<?> kept = closing.loadClass("plug.Plugin");
        InputStream pending = closing.getResourceAsStream("res.txt");
        closing.close();
        check("descriptors released", openDescriptors() == before);
        check("loaded class stays", closing.loadClass("plug.Plugin") == kept);
        check("new class after close", load(closing, "plug.Extra"));
        check("resource after close", closing.getResource("res.txt"));
        check("resources after close", Collections.list(closing.getResources("res.txt")));
        check("stream after close", closing.getResourceAsStream("res.txt"));
        try {
            pending.read();
            check("stream opened before close", "still readable");
        } catch (IOException e) {
            check("stream opened before close", "closed");
        }
        closing.close();
        check("second close", "no error");

        // Errors.
        URLClassLoader errors = new URLClassLoader(new URL[] {dirUrl, new File(tmp, "absent.jar").toURI().toURL(),
                new File(tmp, "absent/").toURI().toURL()}, null);
        check("missing class", load(errors, "plug.Missing"));
        try {
            errors.loadClass("plug.Missing");
        } catch (ClassNotFoundException e) {
            check("message", e.getMessage() + ", cause " + e.getCause());
        }
        check("missing through a parent", load(new URLClassLoader(new URL[0], errors), "no.Such"));
        check("broken class file", load(errors, "plug.Broken").replaceAll(": .*", ""));
        check("class file of another class", load(errors, "plug.Renamed").replaceAll("Error: .*", "Error"));
        check("absent places still list", java.util.Arrays.asList(errors.getURLs()));
        try {
            new URLClassLoader(null);
            check("null URLs", "accepted");
        } catch (NullPointerException e) {
            check("null URLs", "NullPointerException");
        }

        // The system class loader lists the class path as file URLs, in order; Main's code source is its entry.
        List<URL> expected = new ArrayList<>();
        for (String e : System.getProperty("java.class.path").split(File.pathSeparator)) {
            File f = new File(e.isEmpty() ? "." : e).getCanonicalFile();
            expected.add(f.toURI().toURL());
        }
        ClassLoader app = ClassLoader.getSystemClassLoader();
        boolean eight = "1.8".equals(System.getProperty("java.specification.version"));
        List<URL> listed = app instanceof URLClassLoader ? java.util.Arrays.asList(((URLClassLoader) app).getURLs()) : expected;
        check("system loader is a URL class loader where Java 8 has one", app instanceof URLClassLoader || !eight);
        check("system loader URLs are the class path", listed.equals(expected));
        check("Main's code source is the first entry", Main.class.getProtectionDomain().getCodeSource().getLocation().equals(expected.get(0)));
        check("system resource", ClassLoader.getSystemResource("plug/Extra.class").equals(new URL(expected.get(0), "plug/Extra.class")));
    }
}
