import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.Iterator;
import java.util.List;
import java.util.ServiceLoader;
import java.util.jar.Attributes;
import java.util.jar.JarEntry;
import java.util.jar.JarOutputStream;
import java.util.jar.Manifest;

// Class loaders as plugin hosts use them: URL loaders over a directory and over a jar the program
// writes, resources from both, Class.forName through each loader, statics that each loader's copy
// of a class keeps apart, package attributes from the manifest, services listed in the jar, and
// loaders whose findClass returns null, throws, or defines a class under another name.
public class Main {
    static String root;

    static String show(Object o) {
        String s = String.valueOf(o);
        return root == null ? s : s.replace(root, "<T>");
    }

    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] b = new byte[300];
        for (int n; (n = in.read(b)) > 0; ) out.write(b, 0, n);
        in.close();
        return out.toByteArray();
    }

    static void write(File f, byte[] data) throws IOException {
        f.getParentFile().mkdirs();
        FileOutputStream out = new FileOutputStream(f);
        out.write(data);
        out.close();
    }

    static final String[] PLUGIN_CLASSES = {"plug.Counter", "plug.Service", "plug.AlphaService", "plug.BetaService"};

    static void writeJar(File f) throws Exception {
        Manifest m = new Manifest();
        Attributes main = m.getMainAttributes();
        main.put(Attributes.Name.MANIFEST_VERSION, "1.0");
        main.put(Attributes.Name.IMPLEMENTATION_VENDOR, "Main Vendor");
        Attributes sec = new Attributes();
        sec.put(Attributes.Name.SPECIFICATION_TITLE, "Plugins");
        sec.put(Attributes.Name.SPECIFICATION_VERSION, "2.5");
        sec.put(Attributes.Name.SPECIFICATION_VENDOR, "Plug Makers");
        sec.put(Attributes.Name.IMPLEMENTATION_TITLE, "plug-impl");
        sec.put(Attributes.Name.IMPLEMENTATION_VERSION, "2.5.1");
        m.getEntries().put("plug/", sec);
        JarOutputStream out = new JarOutputStream(new FileOutputStream(f), m);
        for (String c : PLUGIN_CLASSES) {
            out.putNextEntry(new JarEntry(c.replace('.', '/') + ".class"));
            out.write(ClassBytes.of(c));
            out.closeEntry();
        }
        out.putNextEntry(new JarEntry("META-INF/services/plug.Service"));
        out.write("# providers\nplug.BetaService\n  plug.AlphaService # second\n\nplug.BetaService\n".getBytes("UTF-8"));
        out.closeEntry();
        out.putNextEntry(new JarEntry("plug/data.txt"));
        out.write("jar data".getBytes("UTF-8"));
        out.closeEntry();
        out.putNextEntry(new JarEntry("shared.txt"));
        out.write("shared from jar".getBytes("UTF-8"));
        out.closeEntry();
        out.close();
    }

    static String text(InputStream in) throws IOException {
        return in == null ? "null" : new String(readAll(in), "UTF-8");
    }

    static String urls(Enumeration<URL> e) {
        List<String> out = new ArrayList<String>();
        for (URL u : Collections.list(e)) out.add(show(u));
        return out.toString();
    }

    static void showPackage(String label, Package p) {
        if (p == null) {
            System.out.println(label + ": no package");
            return;
        }
        System.out.println(label + ": " + p.getName() + " spec=" + p.getSpecificationTitle() + "/"
                + p.getSpecificationVersion() + "/" + p.getSpecificationVendor() + " impl=" + p.getImplementationTitle()
                + "/" + p.getImplementationVersion() + "/" + p.getImplementationVendor() + " sealed=" + p.isSealed());
    }

    interface Attempt {
        Object run() throws Throwable;
    }

    static void attempt(String label, Attempt a) {
        try {
            System.out.println(label + ": " + show(a.run()));
        } catch (Throwable t) {
            System.out.println(label + ": " + show(t));
            for (Throwable c = t.getCause(); c != null; c = c.getCause()) System.out.println("  cause " + show(c));
        }
    }

    // findClass does what the test asks: return null, throw, or define bytes under the asked name.
    static class Odd extends ClassLoader {
        Odd() {
            super(null);
        }

        @Override
        protected Class<?> findClass(String name) throws ClassNotFoundException {
            if (name.equals("odd.Null")) return null;
            if (name.equals("odd.Runtime")) throw new IllegalStateException("cannot load " + name);
            if (name.equals("odd.Error")) throw new LinkageError("broken " + name);
            if (name.equals("odd.Plain")) throw new ClassNotFoundException("plain " + name);
            if (name.equals("odd.Renamed")) {
                try {
                    byte[] b = ClassBytes.of("plug.Counter");
                    return defineClass(name, b, 0, b.length);
                } catch (ClassNotFoundException e) {
                    throw e;
                } catch (Exception e) {
                    throw new ClassNotFoundException(name, e);
                }
            }
            if (name.equals("plug.Counter")) {
                try {
                    byte[] b = ClassBytes.of(name);
                    return defineClass(null, b, 0, b.length);
                } catch (Exception e) {
                    throw new ClassNotFoundException(name, e);
                }
            }
            return super.findClass(name);
        }

        // Defines Counter's bytes under the name given.
        Class<?> define(String name) throws Exception {
            byte[] b = ClassBytes.of("plug.Counter");
            return defineClass(name, b, 0, b.length);
        }
    }

    public static void main(String[] args) throws Exception {
        File tmp = new File(System.getProperty("java.io.tmpdir"), "vm8loaders" + System.nanoTime());
        tmp.mkdirs();
        root = tmp.getCanonicalPath();
        File dir = new File(tmp, "dir");
        for (String c : PLUGIN_CLASSES) write(new File(dir, c.replace('.', '/') + ".class"), ClassBytes.of(c));
        write(new File(dir, "plug/data.txt"), "dir data".getBytes("UTF-8"));
        write(new File(dir, "shared.txt"), "shared from dir".getBytes("UTF-8"));
        write(new File(dir, "META-INF/services/plug.Service"), "plug.AlphaService\n".getBytes("UTF-8"));
        File jar = new File(tmp, "plugins.jar");
        writeJar(jar);
        URL dirUrl = dir.toURI().toURL();
        URL jarUrl = jar.toURI().toURL();

        URLClassLoader fromDir = new URLClassLoader(new URL[] {dirUrl}, null);
        URLClassLoader fromJar = new URLClassLoader(new URL[] {jarUrl}, null);
        URLClassLoader both = new URLClassLoader(new URL[] {jarUrl, dirUrl}, null);

        // Each loader defines its own Counter, with its own static.
        URLClassLoader[] loaders = {fromDir, fromJar, both};
        String[] names = {"dir", "jar", "both"};
        List<Class<?>> counters = new ArrayList<Class<?>>();
        for (int i = 0; i < loaders.length; i++) {
            Class<?> c = Class.forName("plug.Counter", false, loaders[i]);
            counters.add(c);
            System.out.println(names[i] + ": loader own=" + (c.getClassLoader() == loaders[i]) + " same as first="
                    + (c == counters.get(0)) + " forName again=" + (Class.forName("plug.Counter", true, loaders[i]) == c)
                    + " loadClass=" + (loaders[i].loadClass("plug.Counter") == c));
            Runnable r = (Runnable) c.newInstance();
            for (int k = 0; k <= i; k++) r.run();
            System.out.println("  " + r + " ORIGIN=" + c.getField("ORIGIN").get(null));
        }
        for (int i = 0; i < counters.size(); i++)
            System.out.println(names[i] + " count now " + counters.get(i).getField("count").getInt(null));
        attempt("cast across loaders", new Attempt() {
            public Object run() throws Throwable {
                Object o = counters.get(1).newInstance();
                return counters.get(0).cast(o);
            }
        });
        attempt("forName from system", new Attempt() {
            public Object run() throws Throwable {
                return Class.forName("plug.Counter", false, ClassLoader.getSystemClassLoader()).getClassLoader()
                        == ClassLoader.getSystemClassLoader();
            }
        });
        attempt("forName missing", new Attempt() {
            public Object run() throws Throwable {
                return Class.forName("plug.Missing", false, fromJar);
            }
        });
        attempt("forName array", new Attempt() {
            public Object run() throws Throwable {
                Class<?> a = Class.forName("[Lplug.Counter;", false, fromJar);
                return a.getName() + " " + (a.getComponentType() == counters.get(1)) + " " + (a.getClassLoader() == fromJar);
            }
        });

        // Array names: a primitive named as a class is no element type.
        for (final String n : new String[] {"[Lint;", "[[Lplug.Counter;", "[Lplug/Counter;", "[Lvoid;", "[J"}) {
            attempt("forName " + n, new Attempt() {
                public Object run() throws Throwable {
                    return Class.forName(n, false, fromJar).getName();
                }
            });
        }

        // Resources: one, all (in search order), streams, and from classes.
        System.out.println("dir data: " + text(fromDir.getResourceAsStream("plug/data.txt")));
        System.out.println("jar data: " + text(fromJar.getResourceAsStream("plug/data.txt")));
        System.out.println("both data: " + text(both.getResourceAsStream("plug/data.txt")));
        System.out.println("class-relative: " + text(counters.get(1).getResourceAsStream("data.txt")) + " / "
                + text(counters.get(0).getResourceAsStream("/shared.txt")));
        System.out.println("missing: " + text(fromJar.getResourceAsStream("plug/none.txt")) + " "
                + fromDir.getResource("none"));
        System.out.println("all shared: " + urls(both.getResources("shared.txt")));
        System.out.println("jar url: " + show(fromJar.getResource("plug/data.txt")));
        System.out.println("dir url: " + show(fromDir.getResource("plug/data.txt")));
        System.out.println("class bytes same: "
                + java.util.Arrays.equals(readAll(fromJar.getResourceAsStream("plug/Counter.class")), ClassBytes.of("plug.Counter")));

        // Package attributes from the jar's manifest; none for the directory.
        showPackage("jar package", counters.get(1).getPackage());
        showPackage("dir package", counters.get(0).getPackage());
        showPackage("both package", counters.get(2).getPackage());
        System.out.println("compatible 2.4: " + counters.get(1).getPackage().isCompatibleWith("2.4") + " 2.6: "
                + counters.get(1).getPackage().isCompatibleWith("2.6"));

        // Services: the file's order, duplicates once, comments and blanks skipped; a loader with both
        // sees both files in search order.
        for (int i = 0; i < loaders.length; i++) {
            Class<?> service = loaders[i].loadClass("plug.Service");
            List<String> found = new ArrayList<String>();
            Iterator<?> it = ServiceLoader.load(service, loaders[i]).iterator();
            while (it.hasNext()) {
                Object s = it.next();
                found.add(s.getClass().getName() + "=" + service.getMethod("name").invoke(s)
                        + (s.getClass().getClassLoader() == loaders[i] ? "" : " (foreign)"));
            }
            System.out.println(names[i] + " services: " + found);
        }

        // Loaders whose findClass misbehaves.
        final Odd odd = new Odd();
        for (final String n : new String[] {"odd.Null", "odd.Runtime", "odd.Error", "odd.Plain", "odd.Renamed", "odd.Other"}) {
            attempt("loadClass " + n, new Attempt() {
                public Object run() throws Throwable {
                    return odd.loadClass(n);
                }
            });
            attempt("forName " + n, new Attempt() {
                public Object run() throws Throwable {
                    return Class.forName(n, false, odd);
                }
            });
        }
        attempt("define in package java", new Attempt() {
            public Object run() throws Throwable {
                return odd.define("java.lang.Counter");
            }
        });
        attempt("define in package javax", new Attempt() {
            public Object run() throws Throwable {
                return odd.define("javax.Counter");
            }
        });
        attempt("define with null name", new Attempt() {
            public Object run() throws Throwable {
                Class<?> c = odd.loadClass("plug.Counter");
                return c.getName() + " " + (c.getClassLoader() == odd);
            }
        });

        // Many loaders over the same jar and directory, each with its own copy of the class and statics.
        List<Class<?>> many = new ArrayList<Class<?>>();
        for (int i = 0; i < 300; i++) {
            URLClassLoader l = new URLClassLoader(new URL[] {i % 2 == 0 ? jarUrl : dirUrl}, null);
            Class<?> k = l.loadClass("plug.Counter");
            Runnable r = (Runnable) k.newInstance();
            for (int j = 0; j < i % 7; j++) r.run();
            many.add(k);
            if (i % 3 == 0) l.close();
        }
        int total = 0;
        java.util.Set<Class<?>> distinct = new java.util.HashSet<Class<?>>(many);
        for (Class<?> k : many) total += k.getField("count").getInt(null);
        System.out.println("300 loaders: distinct classes " + distinct.size() + " total count " + total);

        fromDir.close();
        fromJar.close();
        both.close();
        attempt("after close, loaded class", new Attempt() {
            public Object run() throws Throwable {
                return fromJar.loadClass("plug.Counter") == counters.get(1);
            }
        });
        attempt("after close, new class", new Attempt() {
            public Object run() throws Throwable {
                return fromJar.loadClass("plug.Absent");
            }
        });
        attempt("after close, resource", new Attempt() {
            public Object run() throws Throwable {
                return fromJar.getResource("shared.txt");
            }
        });
    }
}
