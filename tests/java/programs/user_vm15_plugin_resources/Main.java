import java.io.*;
import java.net.*;
import java.nio.file.*;
import java.security.CodeSource;
import java.security.ProtectionDomain;
import java.util.*;
import java.util.jar.*;

// A plug-in host over a directory and a jar it writes itself (with java.util.jar): resources found
// in path order, names that must not lead out of the directory, a package that takes the jar's
// manifest, ServiceLoader over both entries with its error texts, the context class loader, and
// classes defined from bytes with a protection domain.
public class Main {
    /** The host's classes without the plug-in package, so the jar's copy is the one loaded. */
    static final class WithoutPlugins extends ClassLoader {
        WithoutPlugins() {
            super(Main.class.getClassLoader());
        }

        @Override
        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (name.startsWith("plug.")) throw new ClassNotFoundException(name);
            return super.loadClass(name, resolve);
        }

        @Override
        public URL getResource(String name) {
            return name.startsWith("plug/") ? null : super.getResource(name);
        }

        @Override
        public Enumeration<URL> getResources(String name) throws IOException {
            return name.startsWith("plug/") ? Collections.<URL>emptyEnumeration() : super.getResources(name);
        }
    }

    interface Op {
        Object run() throws Throwable;
    }

    static Path base;

    static void t(String label, Op op) {
        String out;
        try {
            out = "-> " + op.run();
        } catch (Throwable e) {
            out = "!! " + e.getClass().getName() + ": " + e.getMessage() + (e.getCause() != null ? " | cause " + e.getCause() : "");
        }
        String line = label + " " + out;
        System.out.println(line.replace(base.toUri().toString(), "BASE/").replace(base.toString(), "BASE"));
    }

    static byte[] read(InputStream in) throws IOException {
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        byte[] b = new byte[512];
        for (int n; (n = in.read(b)) > 0;) bo.write(b, 0, n);
        in.close();
        return bo.toByteArray();
    }

    static String text(InputStream in) throws IOException {
        return in == null ? "null" : new String(read(in), "UTF-8");
    }

    static List<String> all(Enumeration<URL> e) {
        List<String> out = new ArrayList<>();
        while (e.hasMoreElements()) out.add(String.valueOf(e.nextElement()));
        return out;
    }

    public static void main(String[] args) throws Exception {
        base = Files.createTempDirectory("vm15plug").toRealPath();
        try {
            run();
        } finally {
            deleteAll(base);
        }
    }

    static void run() throws Exception {
        Path dir = base.resolve("dir");
        Files.createDirectories(dir.resolve("META-INF/services"));
        Files.createDirectories(dir.resolve("res"));
        Files.write(dir.resolve("res/a.txt"), "from dir".getBytes("UTF-8"));
        Files.write(base.resolve("secret.txt"), "outside".getBytes("UTF-8"));
        Files.write(dir.resolve("META-INF/services/java.lang.Runnable"),
                "# comment\n  Missing  # trailing\n\n".getBytes("UTF-8"));
        Path jar = base.resolve("p.jar");
        Manifest mf = new Manifest();
        mf.getMainAttributes().put(Attributes.Name.MANIFEST_VERSION, "1.0");
        mf.getMainAttributes().put(Attributes.Name.IMPLEMENTATION_TITLE, "PlugTitle");
        mf.getMainAttributes().put(Attributes.Name.SPECIFICATION_VENDOR, "Acme");
        Attributes section = new Attributes();
        section.put(Attributes.Name.IMPLEMENTATION_VERSION, "9.9");
        section.put(Attributes.Name.SPECIFICATION_TITLE, "Plug API");
        mf.getEntries().put("plug/", section);
        byte[] implBytes = read(Main.class.getResourceAsStream("/plug/Impl.class"));
        try (JarOutputStream jo = new JarOutputStream(new FileOutputStream(jar.toFile()), mf)) {
            jo.putNextEntry(new JarEntry("res/a.txt"));
            jo.write("from jar".getBytes("UTF-8"));
            jo.putNextEntry(new JarEntry("res/b.txt"));
            jo.write("only jar".getBytes("UTF-8"));
            jo.putNextEntry(new JarEntry("plug/"));
            jo.putNextEntry(new JarEntry("plug/Impl.class"));
            jo.write(implBytes);
            jo.putNextEntry(new JarEntry("META-INF/services/java.lang.Runnable"));
            jo.write("plug.Impl\nplug.Impl\n".getBytes("UTF-8"));
            jo.closeEntry();
        }
        URLClassLoader ucl = new URLClassLoader(new URL[]{dir.toUri().toURL(), jar.toUri().toURL()}, new WithoutPlugins());

        System.out.println("-- resources in path order");
        t("dir first", () -> ucl.getResource("res/a.txt"));
        t("jar only", () -> ucl.getResource("res/b.txt"));
        t("all of a name", () -> all(ucl.getResources("res/a.txt")));
        t("content", () -> text(ucl.getResourceAsStream("res/a.txt")) + ", " + text(ucl.getResourceAsStream("res/b.txt")));
        t("missing", () -> ucl.getResource("nope") + " " + ucl.getResourceAsStream("nope") + " " + ucl.getResources("nope").hasMoreElements());
        t("directory entry", () -> ucl.getResource("res/") + " " + ucl.getResource("plug/"));
        try (URLClassLoader child = new URLClassLoader(new URL[]{jar.toUri().toURL()}, ucl)) {
            t("parent's before the child's", () -> all(child.getResources("res/a.txt")));
            t("child first found", () -> child.getResource("res/b.txt"));
        }

        System.out.println("-- names that would leave the search path");
        String[] names = {"/res/a.txt", "../secret.txt", "res/../../secret.txt", "res/../res/a.txt",
                "file:" + base + "/secret.txt", "/" + base + "/secret.txt", "//res/a.txt", "/res/b.txt"};
        for (String name : names) {
            t("[" + name + "]", () -> ucl.getResource(name) + " " + text(ucl.getResourceAsStream(name)) + " " + all(ucl.getResources(name)));
        }

        System.out.println("-- classes and packages from the jar");
        t("loader", () -> ucl.loadClass("plug.Impl").getClassLoader() == ucl);
        t("package", () -> {
            Package p = ucl.loadClass("plug.Impl").getPackage();
            return p.getName() + " | " + p.getImplementationTitle() + " | " + p.getImplementationVersion() + " | "
                    + p.getSpecificationTitle() + " | " + p.getSpecificationVendor() + " | " + p.isSealed();
        });
        t("code source", () -> ucl.loadClass("plug.Impl").getProtectionDomain().getCodeSource().getLocation());
        t("run", () -> {
            Class<?> c = ucl.loadClass("plug.Impl");
            ((Runnable) c.newInstance()).run();
            return c.getField("loaded").get(null);
        });

        System.out.println("-- services");
        t("missing provider first", () -> {
            List<String> out = new ArrayList<>();
            Iterator<Runnable> it = ServiceLoader.load(Runnable.class, ucl).iterator();
            for (int guard = 0; guard < 5; guard++) {
                try {
                    if (!it.hasNext()) break;
                    out.add(String.valueOf(it.next()));
                } catch (ServiceConfigurationError e) {
                    out.add("E:" + e.getMessage());
                }
            }
            return out;
        });
        t("not a subtype", () -> {
            Path d2 = base.resolve("d2");
            Files.createDirectories(d2.resolve("META-INF/services"));
            Files.write(d2.resolve("META-INF/services/java.lang.Runnable"), "Main\n".getBytes("UTF-8"));
            try (URLClassLoader l2 = new URLClassLoader(new URL[]{d2.toUri().toURL()}, new WithoutPlugins())) {
                return ServiceLoader.load(Runnable.class, l2).iterator().next();
            } catch (ServiceConfigurationError e) {
                // Java 8 names the provider "Provider Main"; later versions leave out the word.
                return e.getMessage().startsWith("java.lang.Runnable: ") && e.getMessage().endsWith("Main not a subtype");
            }
        });
        t("bad name", () -> {
            Path d3 = base.resolve("d3");
            Files.createDirectories(d3.resolve("META-INF/services"));
            Files.write(d3.resolve("META-INF/services/java.lang.Runnable"), "a b\n".getBytes("UTF-8"));
            try (URLClassLoader l3 = new URLClassLoader(new URL[]{d3.toUri().toURL()}, new WithoutPlugins())) {
                return ServiceLoader.load(Runnable.class, l3).iterator().next();
            }
        });
        t("toString", () -> ServiceLoader.load(Runnable.class, ucl));

        System.out.println("-- context class loader");
        t("default", () -> (Thread.currentThread().getContextClassLoader() == ClassLoader.getSystemClassLoader())
                + " " + (new Thread(() -> { }).getContextClassLoader() == ClassLoader.getSystemClassLoader()));
        t("inherited", () -> {
            ClassLoader old = Thread.currentThread().getContextClassLoader();
            Thread.currentThread().setContextClassLoader(ucl);
            try {
                Object[] seen = new Object[1];
                Thread th = new Thread(() -> {
                    try {
                        seen[0] = ServiceLoader.load(Runnable.class).iterator().hasNext();
                    } catch (Throwable e) {
                        seen[0] = e.getClass().getName();
                    }
                });
                th.start();
                th.join();
                return (th.getContextClassLoader() == ucl) + " " + seen[0];
            } finally {
                Thread.currentThread().setContextClassLoader(old);
            }
        });
        t("system resource", () -> text(ClassLoader.getSystemResourceAsStream("plug/Impl.class")).length() == implBytes.length);

        System.out.println("-- classes defined from bytes");
        ProtectionDomain pd = new ProtectionDomain(new CodeSource(jar.toUri().toURL(), (java.security.cert.Certificate[]) null), null);
        final class Definer extends ClassLoader {
            Definer() {
                super(new WithoutPlugins());
            }

            Class<?> define(String name, byte[] b, ProtectionDomain domain) {
                return defineClass(name, b, 0, b.length, domain);
            }
        }
        t("with a domain", () -> {
            Class<?> c = new Definer().define("plug.Impl", implBytes, pd);
            return (c.getProtectionDomain() == pd) + " " + c.getProtectionDomain().getCodeSource().getLocation() + " " + c.getPackage().getName()
                    + " " + c.getPackage().getImplementationTitle();
        });
        t("without a domain", () -> {
            Definer d = new Definer();
            ProtectionDomain first = d.define(null, implBytes, null).getProtectionDomain();
            Class<?> other = d.define("Main", read(Main.class.getResourceAsStream("/Main.class")), null);
            return first.getCodeSource() + " " + (first.getClassLoader() == d) + " " + (other.getProtectionDomain() == first)
                    + " " + first.implies(new RuntimePermission("exitVM"));
        });
        t("boot and array classes", () -> {
            ProtectionDomain boot = String.class.getProtectionDomain();
            return boot.getCodeSource() + " " + boot.getClassLoader() + " " + boot.implies(new RuntimePermission("exitVM"))
                    + " " + (int.class.getProtectionDomain() == boot) + " " + (Main[].class.getProtectionDomain() == boot)
                    + " " + (Integer.class.getProtectionDomain() == boot);
        });
        t("wrong name", () -> new Definer().define("plug.Other", implBytes, pd));
        t("java. package", () -> new Definer().define("java.lang.Impl", implBytes, pd));
        t("twice", () -> {
            Definer d = new Definer();
            d.define(null, implBytes, null);
            try {
                d.define(null, implBytes, null);
                return "defined twice";
            } catch (LinkageError e) {
                return e.getClass().getName();
            }
        });

        System.out.println("-- after close");
        ucl.close();
        t("resource", () -> ucl.getResource("res/b.txt"));
        t("class loaded before", () -> ucl.loadClass("plug.Impl").getName());
    }

    static void deleteAll(Path p) throws IOException {
        if (Files.isDirectory(p)) {
            try (DirectoryStream<Path> ds = Files.newDirectoryStream(p)) {
                for (Path c : ds) deleteAll(c);
            }
        }
        Files.delete(p);
    }
}
