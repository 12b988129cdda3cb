package java.lang;

import java.security.AccessController;

/**
 * No security manager is ever installed, so nothing here checks a permission; the class answers the
 * questions about the calling thread's stack that subclasses ask.
 */
public class SecurityManager {
    public SecurityManager() {
    }

    /**
     * The classes of the methods on the stack, innermost first, starting with the caller; the frames
     * of Method.invoke and its accessors are left out.
     */
    protected native Class[] getClassContext();

    /**
     * The defining loader of the innermost method whose class was defined by a loader other than the
     * system class loader and its ancestors, searching no further out than the innermost running
     * doPrivileged; null when there is none.
     */
    @Deprecated
    protected ClassLoader currentClassLoader() {
        return currentClassLoader0();
    }

    private native ClassLoader currentClassLoader0();

    /** The class of the method that currentClassLoader takes the loader of, or null. */
    @Deprecated
    protected Class<?> currentLoadedClass() {
        return currentLoadedClass0();
    }

    private native Class<?> currentLoadedClass0();

    /**
     * The depth of the innermost method of the named class (0: the caller of this method), or -1; the
     * frames of Method.invoke and its accessors are not counted.
     */
    @Deprecated
    protected native int classDepth(String name);

    /**
     * The depth of the method that currentClassLoader takes the loader of (0: this method), or -1.
     */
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
