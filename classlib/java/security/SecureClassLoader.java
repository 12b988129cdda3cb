package java.security;

import java.nio.ByteBuffer;
import java.util.HashMap;

/**
 * A class loader that defines classes with a code source: each code source gets one protection
 * domain, made on first use with the permissions getPermissions gives it.
 */
public class SecureClassLoader extends ClassLoader {
    private final HashMap<CodeSource, ProtectionDomain> domains = new HashMap<CodeSource, ProtectionDomain>(11);

    static {
        ClassLoader.registerAsParallelCapable();
    }

    protected SecureClassLoader(ClassLoader parent) {
        super(parent);
    }

    protected SecureClassLoader() {
        super();
    }

    protected final Class<?> defineClass(String name, byte[] b, int off, int len, CodeSource cs) {
        return defineClass(name, b, off, len, getProtectionDomain(cs));
    }

    protected final Class<?> defineClass(String name, ByteBuffer b, CodeSource cs) {
        return defineClass(name, b, getProtectionDomain(cs));
    }

    /** The permissions of classes of the code source: none here. */
    protected PermissionCollection getPermissions(CodeSource codesource) {
        return new Permissions();
    }

    /** The domain of the code source (null for none), made once per code source. */
    private ProtectionDomain getProtectionDomain(CodeSource cs) {
        if (cs == null) {
            return null;
        }
        synchronized (domains) {
            ProtectionDomain pd = domains.get(cs);
            if (pd == null) {
                pd = new ProtectionDomain(cs, getPermissions(cs), this, null);
                domains.put(cs, pd);
            }
            return pd;
        }
    }
}
