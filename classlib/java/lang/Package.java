package java.lang;

import java.lang.annotation.Annotation;
import java.lang.reflect.AnnotatedElement;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.Map;

/**
 * A package of a class loader. The VM reads no manifests, so the title, version and vendor
 * attributes are null and no package is sealed. The annotations of a package are those of its
 * package-info class.
 */
public class Package implements AnnotatedElement {
    private final String name;
    private final ClassLoader loader;

    private Package(String name, ClassLoader loader) {
        this.name = name;
        this.loader = loader;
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

    private static Package named(String name, ClassLoader loader, boolean create) {
        synchronized (PACKAGES) {
            Map<String, Package> byName = PACKAGES.get(loader);
            if (byName == null) {
                if (!create) {
                    return null;
                }
                byName = new HashMap<String, Package>();
                PACKAGES.put(loader, byName);
            }
            Package p = byName.get(name);
            if (p == null && create) {
                p = new Package(name, loader);
                byName.put(name, p);
            }
            return p;
        }
    }

    /** A package known to the system loader or its ancestors (one a class of it has asked for). */
    public static Package getPackage(String name) {
        for (ClassLoader l = ClassLoader.getSystemClassLoader(); ; l = l.getParent()) {
            Package p = named(name, l, false);
            if (p != null) {
                return p;
            }
            if (l == null) {
                return null;
            }
        }
    }

    /** Every package made so far. */
    public static Package[] getPackages() {
        ArrayList<Package> all = new ArrayList<Package>();
        synchronized (PACKAGES) {
            for (Map<String, Package> byName : PACKAGES.values()) {
                all.addAll(byName.values());
            }
        }
        return all.toArray(new Package[all.size()]);
    }

    public String getName() {
        return name;
    }

    public String getSpecificationTitle() {
        return null;
    }

    public String getSpecificationVersion() {
        return null;
    }

    public String getSpecificationVendor() {
        return null;
    }

    public String getImplementationTitle() {
        return null;
    }

    public String getImplementationVersion() {
        return null;
    }

    public String getImplementationVendor() {
        return null;
    }

    public boolean isSealed() {
        return false;
    }

    public boolean isCompatibleWith(String desired) throws NumberFormatException {
        throw new NumberFormatException("Empty version string");
    }

    public int hashCode() {
        return name.hashCode();
    }

    public String toString() {
        return "package " + name;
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
