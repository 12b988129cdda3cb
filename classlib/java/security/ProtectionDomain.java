package java.security;

/** The protection domain a class was defined with. Code sources and permissions are not kept yet. */
public class ProtectionDomain {
    private final ClassLoader classloader;

    public ProtectionDomain(ClassLoader classloader) {
        this.classloader = classloader;
    }

    public final ClassLoader getClassLoader() {
        return classloader;
    }

    public String toString() {
        return "ProtectionDomain (" + classloader + ")";
    }
}
