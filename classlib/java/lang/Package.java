package java.lang;

import java.lang.annotation.Annotation;
import java.lang.reflect.AnnotatedElement;
import java.util.HashMap;
import java.util.Map;

/**
 * A package of a class loader, with the Specification-* and Implementation-* attributes its loader
 * gave it (from the manifest of the jar its classes came from; none for packages of directories or
 * of an application's class image). A package of the boot loader has the runtime's attributes,
 * read from the system properties that state them. The annotations of a package are those of its
 * package-info class.
 */
public class Package implements AnnotatedElement {
    private final String name;
    private final ClassLoader loader;
    private final String specTitle;
    private final String specVersion;
    private final String specVendor;
    private final String implTitle;
    private final String implVersion;
    private final String implVendor;
    private final java.net.URL sealBase;

    /** A package without attributes, or, for the boot loader, with the runtime's. */
    private Package(String name, ClassLoader loader) {
        this(name, loader, null, null, null, null, null, null, null);
    }

    /** An attribute: the loader's value, or for a package of the boot loader the system property. */
    private String attribute(String value, String property) {
        return loader == null ? System.getProperty(property) : value;
    }

    private Package(String name, ClassLoader loader, String specTitle, String specVersion, String specVendor,
            String implTitle, String implVersion, String implVendor, java.net.URL sealBase) {
        this.name = name;
        this.loader = loader;
        this.specTitle = specTitle;
        this.specVersion = specVersion;
        this.specVendor = specVendor;
        this.implTitle = implTitle;
        this.implVersion = implVersion;
        this.implVendor = implVendor;
        this.sealBase = sealBase;
    }

    /**
     * Defines the package of the loader with its attributes; IllegalArgumentException naming the
     * package when the loader has it already.
     */
    static Package define(ClassLoader loader, String name, String specTitle, String specVersion, String specVendor,
            String implTitle, String implVersion, String implVendor, java.net.URL sealBase) {
        synchronized (PACKAGES) {
            Map<String, Package> byName = PACKAGES.get(loader);
            if (byName == null) {
                byName = new HashMap<String, Package>();
                PACKAGES.put(loader, byName);
            }
            if (byName.containsKey(name)) {
                throw new IllegalArgumentException(name);
            }
            Package p = new Package(name, loader, specTitle, specVersion, specVendor, implTitle, implVersion,
                    implVendor, sealBase);
            byName.put(name, p);
            return p;
        }
    }

    /** The package of the loader itself (not of its ancestors), or null. */
    static Package definedBy(ClassLoader loader, String name) {
        return named(name, loader, false);
    }

    /**
     * The packages of the loader and its ancestors (the boot loader's: every package of the class
     * image); a name the loader defines hides its ancestors'.
     */
    static Package[] visibleTo(ClassLoader loader) {
        Map<String, Package> all = new HashMap<String, Package>();
        synchronized (PACKAGES) {
            for (ClassLoader l = loader; ; l = l.getParent()) {
                if (l == null) {
                    bootPackagesMade();
                }
                Map<String, Package> byName = PACKAGES.get(l);
                if (byName != null) {
                    for (Package p : byName.values()) {
                        if (!all.containsKey(p.name)) {
                            all.put(p.name, p);
                        }
                    }
                }
                if (l == null) {
                    break;
                }
            }
        }
        return all.values().toArray(new Package[all.size()]);
    }

    /** The names of the class image's packages, asked of the VM when first listed; null until then. */
    private static java.util.HashSet<String> bootNames;

    /** Whether the class image has the package (under the lock of PACKAGES). */
    private static boolean inBootImage(String name) {
        if (bootNames != null) {
            return bootNames.contains(name);
        }
        for (String n : ClassLoader.bootPackageNames0(name + ".")) {
            if (n.equals(name)) {
                return true;
            }
        }
        return false;
    }

    /** Makes the boot loader's package of every package of the class image (under the lock of PACKAGES). */
    private static void bootPackagesMade() {
        if (bootNames == null) {
            java.util.HashSet<String> names = new java.util.HashSet<String>();
            for (String name : ClassLoader.bootPackageNames0("")) {
                names.add(name);
            }
            bootNames = names;
        }
        for (String name : bootNames) {
            named(name, null, true);
        }
    }

    /** Packages by loader (null: the boot loader) and name. */
    private static final Map<ClassLoader, Map<String, Package>> PACKAGES = new HashMap<ClassLoader, Map<String, Package>>();

    /** The package of a class; null for the unnamed package and for arrays and primitive types. */
    static Package of(Class<?> c) {
        if (c.isArray() || c.isPrimitive()) {
            return null;
        }
        String className = c.getName();
        int dot = className.lastIndexOf('.');
        if (dot < 0) {
            return null;
        }
        return named(className.substring(0, dot), c.getClassLoader(), true);
    }

    /**
     * The loader's package of the name; made when create is set or when the loader is the boot
     * loader and the class image has the package; else null.
     */
    private static Package named(String name, ClassLoader loader, boolean create) {
        synchronized (PACKAGES) {
            Map<String, Package> byName = PACKAGES.get(loader);
            Package p = byName == null ? null : byName.get(name);
            if (p == null && (create || loader == null && inBootImage(name))) {
                if (byName == null) {
                    byName = new HashMap<String, Package>();
                    PACKAGES.put(loader, byName);
                }
                p = new Package(name, loader);
                byName.put(name, p);
            }
            return p;
        }
    }

    /**
     * The package of the name known to the caller's loader or its ancestors; for a caller of the
     * boot loader, the boot loader's package.
     */
    @sun.reflect.CallerSensitive
    public static Package getPackage(String name) {
        Class<?> caller = sun.reflect.Reflection.getCallerClass();
        return visible(caller == null ? null : caller.getClassLoader(), name);
    }

    /** The package of the name known to the loader or one of its ancestors, the loader's own first. */
    static Package visible(ClassLoader from, String name) {
        for (ClassLoader l = from; ; l = l.getParent()) {
            Package p = named(name, l, false);
            if (p != null) {
                return p;
            }
            if (l == null) {
                return null;
            }
        }
    }

    /**
     * The packages known to the caller's loader and its ancestors; for a caller of the boot loader,
     * the boot loader's packages.
     */
    @sun.reflect.CallerSensitive
    public static Package[] getPackages() {
        Class<?> caller = sun.reflect.Reflection.getCallerClass();
        return visibleTo(caller == null ? null : caller.getClassLoader());
    }

    public String getName() {
        return name;
    }

    public String getSpecificationTitle() {
        return attribute(specTitle, "java.specification.name");
    }

    public String getSpecificationVersion() {
        return attribute(specVersion, "java.specification.version");
    }

    public String getSpecificationVendor() {
        return attribute(specVendor, "java.specification.vendor");
    }

    public String getImplementationTitle() {
        return attribute(implTitle, "java.runtime.name");
    }

    public String getImplementationVersion() {
        return attribute(implVersion, "java.version");
    }

    public String getImplementationVendor() {
        return attribute(implVendor, "java.vendor");
    }

    public boolean isSealed() {
        return sealBase != null;
    }

    /** Whether the package is sealed with respect to the code source URL. */
    public boolean isSealed(java.net.URL url) {
        return url.equals(sealBase);
    }

    /**
     * Whether the Specification-Version is the desired one or later, comparing the dotted
     * decimal numbers part by part (a missing part counts as 0).
     */
    public boolean isCompatibleWith(String desired) throws NumberFormatException {
        String specVersion = getSpecificationVersion();
        if (specVersion == null || specVersion.length() < 1) {
            throw new NumberFormatException("Empty version string");
        }
        int[] have = versionParts(specVersion);
        int[] want = versionParts(desired);
        for (int i = 0; i < Math.max(have.length, want.length); i++) {
            int h = i < have.length ? have[i] : 0;
            int w = i < want.length ? want[i] : 0;
            if (h != w) {
                return h > w;
            }
        }
        return true;
    }

    private static int[] versionParts(String version) {
        String[] texts = version.split("\\.", -1);
        int[] parts = new int[texts.length];
        for (int i = 0; i < texts.length; i++) {
            parts[i] = Integer.parseInt(texts[i]);
            if (parts[i] < 0) {
                throw new NumberFormatException("For input string: \"" + parts[i] + "\"");
            }
        }
        return parts;
    }

    public int hashCode() {
        return name.hashCode();
    }

    public String toString() {
        String specTitle = getSpecificationTitle();
        String specVersion = getSpecificationVersion();
        String title = specTitle != null && specTitle.length() > 0 ? ", " + specTitle : "";
        String version = specVersion != null && specVersion.length() > 0 ? ", version " + specVersion : "";
        return "package " + name + title + version;
    }

    /** The package-info class, or null when the package has none. */
    private Class<?> packageInfo() {
        try {
            return Class.forName(name + ".package-info", false, loader);
        } catch (ClassNotFoundException e) {
            return null;
        }
    }

    public <A extends Annotation> A getAnnotation(Class<A> annotationClass) {
        Class<?> info = packageInfo();
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        return info == null ? null : info.getAnnotation(annotationClass);
    }

    public Annotation[] getAnnotations() {
        return getDeclaredAnnotations();
    }

    public Annotation[] getDeclaredAnnotations() {
        Class<?> info = packageInfo();
        return info == null ? new Annotation[0] : info.getDeclaredAnnotations();
    }
}
