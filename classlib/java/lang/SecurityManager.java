package java.lang;

import java.security.AccessController;

/**
 * No security manager is ever installed, so nothing here checks a permission; the class answers the
 * questions about the calling thread's stack that subclasses ask.
 */
public class SecurityManager {
    public SecurityManager() {
    }

    /** The classes of the methods on the stack, innermost first, starting with the caller. */
    protected native Class[] getClassContext();

    /** The defining loader of the innermost method whose class has one, or null. */
    @Deprecated
    protected ClassLoader currentClassLoader() {
        return currentClassLoader0();
    }

    private native ClassLoader currentClassLoader0();

    @Deprecated
    protected Class<?> currentLoadedClass() {
        return currentLoadedClass0();
    }

    private native Class<?> currentLoadedClass0();

    @Deprecated
    protected native int classDepth(String name);

    @Deprecated
    protected int classLoaderDepth() {
        return classLoaderDepth0();
    }

    private native int classLoaderDepth0();

    @Deprecated
    protected boolean inClass(String name) {
        return classDepth(name) >= 0;
    }

    @Deprecated
    protected boolean inClassLoader() {
        return currentClassLoader() != null;
    }

    public Object getSecurityContext() {
        return AccessController.getContext();
    }
}
