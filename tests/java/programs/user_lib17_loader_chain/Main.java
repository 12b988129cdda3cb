import java.io.File;
import java.io.InputStream;
import java.net.URL;
import java.net.URLClassLoader;

// The loaders a program starts with: the system (application) loader reads the class path, its
// parent the extension loader finds only the boot loader's classes and resources, and the boot
// loader is null. Loaders made by the program delegate through that chain.
// expected.out holds Java 8's output: its loaders are sun.misc.Launcher$AppClassLoader and
// $ExtClassLoader, both URL class loaders, where JDK 17 has other loader classes that are not.
public class Main {
    static class Child extends ClassLoader {
        Child() {
        }

        Child(ClassLoader parent) {
            super(parent);
        }
    }

    public static String name(ClassLoader l) {
        return l == null ? "boot" : l.getClass().getName();
    }

    static String load(ClassLoader l, String className) {
        try {
            Class<?> c = Class.forName(className, false, l);
            return className + " by " + name(c.getClassLoader()) + (c == Main.class ? " (Main itself)" : "");
        } catch (ClassNotFoundException e) {
            return "ClassNotFoundException " + e.getMessage();
        }
    }

    static String loadClass(ClassLoader l, String className) {
        try {
            Class<?> c = l.loadClass(className);
            return className + " by " + name(c.getClassLoader()) + (c == Main.class ? " (Main itself)" : "");
        } catch (ClassNotFoundException e) {
            return "ClassNotFoundException " + e.getMessage();
        }
    }

    public static void main(String[] args) throws Exception {
        ClassLoader system = ClassLoader.getSystemClassLoader();
        StringBuilder chain = new StringBuilder();
        for (ClassLoader l = Main.class.getClassLoader(); l != null; l = l.getParent()) {
            chain.append(name(l)).append(" -> ");
        }
        System.out.println("chain of Main: " + chain + "null");
        ClassLoader ext = system.getParent();
        System.out.println("system is Main's loader: " + (system == Main.class.getClassLoader()));
        System.out.println("system is context loader: " + (system == Thread.currentThread().getContextClassLoader()));
        System.out.println("system and extension are URL loaders: " + (system instanceof URLClassLoader) + " "
                + (ext instanceof URLClassLoader));
        System.out.println("extension loader's parent: " + ext.getParent());
        System.out.println("extension loader's class: simple " + ext.getClass().getSimpleName() + ", member "
                + ext.getClass().isMemberClass() + ", in " + ext.getClass().getEnclosingClass().getName());
        System.out.println("system again the same: " + (system == ClassLoader.getSystemClassLoader())
                + ", extension again the same: " + (ext == ClassLoader.getSystemClassLoader().getParent()));

        Class<?>[] library = {String.class, java.util.ArrayList.class, URLClassLoader.class, int[].class, Main[].class,
            Child.class, Runnable[][].class};
        for (Class<?> c : library) {
            System.out.println("loader of " + c.getName() + ": " + name(c.getClassLoader()));
        }

        ClassLoader[] loaders = {system, ext, new Child(), new Child(ext), new Child(null)};
        String[] kinds = {"system", "extension", "child of system", "child of extension", "child of boot"};
        System.out.println("default parent is system: " + (loaders[2].getParent() == system));
        for (int i = 0; i < loaders.length; i++) {
            for (String n : new String[] {"java.lang.Thread", "Main", "Main$Child", "NoSuchClass", "[LMain;"}) {
                System.out.println(kinds[i] + ": forName " + load(loaders[i], n) + "; loadClass "
                        + loadClass(loaders[i], n));
            }
            System.out.println(kinds[i] + ": resource java/lang/Object.class " + (loaders[i].getResource("java/lang/Object.class") != null)
                    + ", Main.class " + (loaders[i].getResource("Main.class") != null));
            InputStream in = loaders[i].getResourceAsStream("Main.class");
            System.out.println(kinds[i] + ": stream of Main.class " + (in != null));
            if (in != null) {
                in.close();
            }
        }

        // A loader of the class path of its own: above it the extension loader (the boot classes
        // only), the boot loader alone, or the system loader (which has Main already).
        URL here = new File(System.getProperty("java.class.path").split(File.pathSeparator)[0]).toURI().toURL();
        ClassLoader[] parents = {ext, null, system};
        String[] parentKinds = {"extension", "boot", "system"};
        for (int i = 0; i < parents.length; i++) {
            URLClassLoader own = new URLClassLoader(new URL[] {here}, parents[i]);
            Class<?> again = own.loadClass("Main");
            System.out.println("own loader over " + parentKinds[i] + ": Main " + (again == Main.class ? "shared" : "its own")
                    + ", its loader is own " + (again.getClassLoader() == own) + ", List from "
                    + name(own.loadClass("java.util.List").getClassLoader()) + ", parent is " + (own.getParent() == parents[i]));
            if (again != Main.class) {
                Object other = again.getMethod("name", ClassLoader.class).invoke(null, own.getParent());
                System.out.println("  the other Main names its loader's parent: " + other);
                System.out.println("  assignable to this Main: " + Main.class.isAssignableFrom(again));
            }
            own.close();
        }
    }
}
