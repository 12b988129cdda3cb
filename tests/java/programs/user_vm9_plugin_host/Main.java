import java.io.*;
import java.lang.ref.WeakReference;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.*;
import java.util.jar.*;

// A plug-in host: each plug-in is a jar the host writes (its classes and a service file), loaded by
// a URLClassLoader of its own whose parent shows only the shared Api; plug-ins are found through
// ServiceLoader, each loader keeps its own statics, a loader dropped with its plug-ins can be
// collected, and a plug-in whose static initialiser throws fails with ExceptionInInitializerError
// once and then with NoClassDefFoundError "Could not initialize class".
public class Main {
    /** Shows its parent only the shared interface and the platform's classes. */
    static final class ApiOnly extends ClassLoader {
        ApiOnly() { super(null); }
        @Override
        protected Class<?> findClass(String name) throws ClassNotFoundException {
            if (name.equals("Api")) return Api.class;
            throw new ClassNotFoundException(name);
        }
    }

    static byte[] classBytes(String name) throws IOException {
        InputStream in = Main.class.getResourceAsStream("/" + name + ".class");
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        for (int n; (n = in.read(buf)) > 0;) out.write(buf, 0, n);
        in.close();
        return out.toByteArray();
    }

    static File writeJar(File dir, String jarName, String... classes) throws IOException {
        File jar = new File(dir, jarName);
        Manifest mf = new Manifest();
        mf.getMainAttributes().put(Attributes.Name.MANIFEST_VERSION, "1.0");
        mf.getMainAttributes().putValue("Plugin-Name", jarName);
        JarOutputStream out = new JarOutputStream(new FileOutputStream(jar), mf);
        StringBuilder services = new StringBuilder("# plug-ins of " + jarName + "\n");
        for (String c : classes) {
            out.putNextEntry(new JarEntry(c + ".class"));
            out.write(classBytes(c));
            out.closeEntry();
            services.append(c).append("  # implementation\n");
        }
        out.putNextEntry(new JarEntry("META-INF/services/Api"));
        out.write(services.toString().getBytes("UTF-8"));
        out.closeEntry();
        out.putNextEntry(new JarEntry("plugin.txt"));
        out.write(("about " + jarName).getBytes("UTF-8"));
        out.closeEntry();
        out.close();
        return jar;
    }

    static String read(URL url) throws IOException {
        BufferedReader r = new BufferedReader(new InputStreamReader(url.openStream(), "UTF-8"));
        try {
            return r.readLine();
        } finally {
            r.close();
        }
    }

    static List<String> discover(ClassLoader loader) {
        List<String> found = new ArrayList<String>();
        for (Api api : ServiceLoader.load(Api.class, loader)) found.add(api.name() + ":" + api.run("Plug"));
        Collections.sort(found);
        return found;
    }

    public static void main(String[] args) throws Exception {
        File dir = new File(System.getProperty("java.io.tmpdir"), "vm9-plugins-" + System.nanoTime());
        if (!dir.mkdirs()) throw new IOException("no directory " + dir);
        try {
            File text = writeJar(dir, "text.jar", "UpperPlugin", "ReversePlugin");
            File broken = writeJar(dir, "broken.jar", "BrokenPlugin");
            ApiOnly parent = new ApiOnly();
            URLClassLoader a = new URLClassLoader(new URL[] {text.toURI().toURL()}, parent);
            URLClassLoader b = new URLClassLoader(new URL[] {text.toURI().toURL()}, parent);
            System.out.println("a: " + discover(a));
            System.out.println("a again: " + discover(a));
            System.out.println("b: " + discover(b));
            Class<?> ua = a.loadClass("UpperPlugin"), ub = b.loadClass("UpperPlugin");
            System.out.println("same name, other class: " + ua.getName().equals(ub.getName()) + " " + (ua != ub));
            System.out.println("shared Api: " + (ua.getInterfaces()[0] == Api.class) + " " + Api.class.isAssignableFrom(ub));
            try {
                Object o = ua.newInstance();
                ub.cast(o);
            } catch (ClassCastException e) {
                System.out.println("cast across loaders: " + e.getMessage());
            }
            System.out.println("not visible to the host: " + visible("UpperPlugin"));
            System.out.println("resource: " + read(a.getResource("plugin.txt")));
            int services = 0;
            for (Enumeration<URL> e = a.getResources("META-INF/services/Api"); e.hasMoreElements(); e.nextElement()) services++;
            System.out.println("service files seen by a: " + services);
            System.out.println("manifest: " + new JarFile(text).getManifest().getMainAttributes().getValue("Plugin-Name"));
            Package p = ua.getPackage();
            System.out.println("package of a default-package class: " + (p == null || p.getName().isEmpty() ? "none" : p.getName()));

            URLClassLoader c = new URLClassLoader(new URL[] {broken.toURI().toURL()}, parent);
            for (int i = 0; i < 3; i++) {
                try {
                    discover(c);
                    System.out.println("broken: loaded");
                } catch (ServiceConfigurationError e) {
                    Throwable cause = e.getCause();
                    System.out.println("broken " + i + ": ServiceConfigurationError caused by " + cause);
                    if (cause instanceof ExceptionInInitializerError) System.out.println("  root: " + cause.getCause());
                } catch (Throwable t) {
                    System.out.println("broken " + i + ": " + t);
                }
            }
            try {
                Class.forName("BrokenPlugin", true, c);
            } catch (Throwable t) {
                System.out.println("forName: " + t);
            }
            try {
                Class<?> k = Class.forName("BrokenPlugin", false, c);
                System.out.println("without initialisation: " + k.getName() + " methods " + k.getDeclaredMethods().length);
                k.getDeclaredField("LIMIT").getInt(null);
            } catch (Throwable t) {
                System.out.println("field of the failed class: " + t.getClass().getName());
            }

            // unloading: nothing but weak references left to the loader and its classes
            WeakReference<ClassLoader> loaderRef = new WeakReference<ClassLoader>(b);
            WeakReference<Class<?>> classRef = new WeakReference<Class<?>>(ub);
            b.close();
            b = null;
            ub = null;
            boolean gone = false;
            for (int i = 0; i < 50 && !gone; i++) {
                System.gc();
                byte[][] pressure = new byte[64][];
                for (int k = 0; k < pressure.length; k++) pressure[k] = new byte[16 * 1024];
                Thread.sleep(20);
                gone = loaderRef.get() == null && classRef.get() == null;
            }
            System.out.println("dropped loader collected: " + gone);
            System.out.println("a still works: " + discover(a));
            a.close();
            c.close();
        } finally {
            File[] files = dir.listFiles();
            if (files != null) for (File f : files) f.delete();
            dir.delete();
        }
    }

    static boolean visible(String name) {
        try {
            Class.forName(name);
            return true;
        } catch (ClassNotFoundException e) {
            return false;
        }
    }
}
