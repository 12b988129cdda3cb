import java.lang.annotation.Annotation;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * Packages as a program sees them: boot packages found by name and listed, the packages of
 * loaders and their parents, Class.getPackage of arrays, primitive
 * types and the unnamed package, and package annotations from package-info classes.
 */
public class Main {
    /** Boot packages, each with a class of it that the program loads before it asks for the package. */
    static final String[][] BOOT = {{"java.lang", "java.lang.String"}, {"java.util", "java.util.HashMap"},
            {"java.io", "java.io.File"}, {"java.math", "java.math.BigInteger"}, {"java.text", "java.text.DecimalFormat"},
            {"java.util.regex", "java.util.regex.Pattern"}, {"java.util.jar", "java.util.jar.JarFile"},
            {"java.time", "java.time.LocalDate"}, {"java.time.format", "java.time.format.DateTimeFormatter"},
            {"java.nio.charset", "java.nio.charset.Charset"}, {"java.net", "java.net.URI"},
            {"java.security.cert", "java.security.cert.Certificate"}, {"javax.net.ssl", "javax.net.ssl.SSLException"},
            {"javax.crypto", "javax.crypto.Cipher"}, {"javax.security.auth", "javax.security.auth.Subject"},
            {"java.util.concurrent.atomic", "java.util.concurrent.atomic.AtomicInteger"},
            {"java.lang.invoke", "java.lang.invoke.MethodHandle"},
            {"java.lang.annotation", "java.lang.annotation.Retention"}};

    /** Names that are no package. */
    static final String[] NONE = {"java.nosuch", "java", "javax", "java.lang.Object", "java.lang.", "vm17pkg.Marked",
            "nosuch"};

    /** A loader that shows its protected package queries. */
    static final class Probe extends ClassLoader {
        Probe(ClassLoader parent) {
            super(parent);
        }

        Package find(String name) {
            return getPackage(name);
        }

        Set<String> names() {
            Set<String> names = new HashSet<String>();
            for (Package p : getPackages()) {
                names.add(p.getName());
            }
            return names;
        }
    }

    static String show(Package p) {
        return p == null ? "null" : p.getName();
    }

    public static void main(String[] args) throws Exception {
        System.out.println("-- Package.getPackage of boot packages");
        for (String[] pair : BOOT) {
            Class.forName(pair[1], false, null);
            System.out.println(pair[0] + ": " + show(Package.getPackage(pair[0])));
        }
        for (String name : NONE) {
            System.out.println(name + ": " + show(Package.getPackage(name)));
        }

        System.out.println("-- Package.getPackages");
        Package[] all = Package.getPackages();
        Set<String> listed = new HashSet<String>();
        int repeated = 0;
        int unfound = 0;
        for (Package p : all) {
            if (!listed.add(p.getName())) {
                repeated++;
            }
            if (Package.getPackage(p.getName()) == null) {
                unfound++;
            }
        }
        List<String> wanted = new ArrayList<String>();
        for (String[] pair : BOOT) {
            if (listed.contains(pair[0])) {
                wanted.add(pair[0]);
            }
        }
        Collections.sort(wanted);
        System.out.println("listed: " + wanted);
        System.out.println("listed twice: " + repeated + ", not found by name: " + unfound);
        for (String name : NONE) {
            if (listed.contains(name)) {
                System.out.println("listed but no package: " + name);
            }
        }

        System.out.println("-- ClassLoader.getPackage and getPackages, through the parents");
        ClassLoader system = ClassLoader.getSystemClassLoader();
        ClassLoader[] parents = {system, system.getParent(), null};
        String[] parentNames = {"system", "extension", "boot"};
        // The application package exists once the system loader has loaded a class of it.
        Package app = vm17pkg.Marked.class.getPackage();
        System.out.println("Marked's package: " + show(app) + ", by name: " + (Package.getPackage("vm17pkg") == app));
        for (int i = 0; i < parents.length; i++) {
            Probe probe = new Probe(parents[i]);
            Set<String> names = probe.names();
            StringBuilder line = new StringBuilder(parentNames[i] + " parent:");
            for (String name : new String[] {"java.lang", "java.util.regex", "javax.crypto", "vm17pkg", "java.nosuch"}) {
                Package p = probe.find(name);
                line.append(' ').append(name).append('=').append(p == null ? "-" : p == Package.getPackage(name) ? "same"
                        : "other").append(names.contains(name) ? "/listed" : "");
            }
            System.out.println(line);
        }

        System.out.println("-- Class.getPackage");
        // (A class of the unnamed package has none in Java 8, an unnamed one in later releases:
        // user_vm17_boot_packages shows it.)
        Class<?>[] classes = {int.class, void.class, int[].class, String[].class, Object[][].class, String.class, Map.Entry.class, vm17pkg.Marked.class, vm17pkg.Tag.class,
                java.util.regex.Pattern.class};
        for (Class<?> c : classes) {
            System.out.println(c.getName() + ": " + show(c.getPackage()));
        }
        System.out.println("String's package is java.lang's: " + (String.class.getPackage() == Package.getPackage("java.lang")));

        System.out.println("-- package annotations");
        Package tagged = Package.getPackage("vm17pkg");
        vm17pkg.Tag tag = tagged.getAnnotation(vm17pkg.Tag.class);
        System.out.println("vm17pkg @Tag: " + (tag == null ? "null" : tag.value()));
        System.out.println("vm17pkg annotations: " + tagged.getAnnotations().length + " declared: "
                + tagged.getDeclaredAnnotations().length + " present: " + tagged.isAnnotationPresent(vm17pkg.Tag.class));
        System.out.println("vm17pkg @Deprecated: " + tagged.getAnnotation(Deprecated.class));
        for (String name : new String[] {"java.lang", "java.util.regex"}) {
            Package p = Package.getPackage(name);
            Annotation[] annotations = p.getAnnotations();
            System.out.println(name + " annotations: " + annotations.length + " @Tag: " + p.getAnnotation(vm17pkg.Tag.class)
                    + " @Deprecated: " + p.getAnnotation(Deprecated.class));
        }
        try {
            tagged.getAnnotation(null);
            System.out.println("getAnnotation(null): no exception");
        } catch (NullPointerException e) {
            System.out.println("getAnnotation(null): NullPointerException");
        }

        System.out.println("-- through reflection, the caller is still Main");
        Method byName = Package.class.getMethod("getPackage", String.class);
        System.out.println("vm17pkg: " + show((Package) byName.invoke(null, "vm17pkg")));
        System.out.println("java.time.format: " + show((Package) byName.invoke(null, "java.time.format")));
        System.out.println("java.nosuch: " + show((Package) byName.invoke(null, "java.nosuch")));
        Method list = Package.class.getMethod("getPackages");
        Set<String> reflected = new HashSet<String>();
        for (Package p : (Package[]) list.invoke(null)) {
            reflected.add(p.getName());
        }
        System.out.println("lists vm17pkg: " + reflected.contains("vm17pkg") + ", java.util.jar: "
                + reflected.contains("java.util.jar"));
    }
}
