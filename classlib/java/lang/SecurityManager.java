package java.lang;

import java.io.File;
import java.io.FileDescriptor;
import java.io.FilePermission;
import java.lang.reflect.Member;
import java.net.InetAddress;
import java.net.SocketPermission;
import java.security.AccessControlContext;
import java.security.AccessController;
import java.security.Permission;
import java.security.Security;
import java.security.SecurityPermission;
import java.util.PropertyPermission;

/**
 * The checks the library makes while a security manager is installed: each check method turns its
 * question into a permission and asks checkPermission, which asks the access controller about the
 * calling thread's stack. The class also answers the questions about the stack that subclasses ask.
 */
public class SecurityManager {
    @Deprecated
    protected boolean inCheck;

    /** Needs RuntimePermission("createSecurityManager") when a manager is installed. */
    public SecurityManager() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(new RuntimePermission("createSecurityManager"));
        }
    }

    @Deprecated
    public boolean getInCheck() {
        return inCheck;
    }

    public void checkPermission(Permission perm) {
        AccessController.checkPermission(perm);
    }

    /** Checks the permission against a context got from getSecurityContext. */
    public void checkPermission(Permission perm, Object context) {
        if (context instanceof AccessControlContext) {
            ((AccessControlContext) context).checkPermission(perm);
        } else {
            throw new SecurityException();
        }
    }

    public void checkCreateClassLoader() {
        checkPermission(new RuntimePermission("createClassLoader"));
    }

    /** Modifying a thread of the root thread group needs "modifyThread". */
    public void checkAccess(Thread t) {
        if (t == null) {
            throw new NullPointerException("thread can't be null");
        }
        if (t.getThreadGroup() == rootGroup()) {
            checkPermission(new RuntimePermission("modifyThread"));
        }
    }

    /** Modifying the root thread group needs "modifyThreadGroup". */
    public void checkAccess(ThreadGroup g) {
        if (g == null) {
            throw new NullPointerException("thread group can't be null");
        }
        if (g == rootGroup()) {
            checkPermission(new RuntimePermission("modifyThreadGroup"));
        }
    }

    private static ThreadGroup rootGroup() {
        ThreadGroup root = Thread.currentThread().getThreadGroup();
        while (root.getParent() != null) {
            root = root.getParent();
        }
        return root;
    }

    public void checkExit(int status) {
        checkPermission(new RuntimePermission("exitVM." + status));
    }

    /** Executing an absolute path needs execute on it; any other command, execute on all files. */
    public void checkExec(String cmd) {
        File f = new File(cmd);
        checkPermission(new FilePermission(f.isAbsolute() ? cmd : "<<ALL FILES>>", "execute"));
    }

    public void checkLink(String lib) {
        if (lib == null) {
            throw new NullPointerException("library can't be null");
        }
        checkPermission(new RuntimePermission("loadLibrary." + lib));
    }

    public void checkRead(FileDescriptor fd) {
        if (fd == null) {
            throw new NullPointerException("file descriptor can't be null");
        }
        checkPermission(new RuntimePermission("readFileDescriptor"));
    }

    public void checkRead(String file) {
        checkPermission(new FilePermission(file, "read"));
    }

    public void checkRead(String file, Object context) {
        checkPermission(new FilePermission(file, "read"), context);
    }

    public void checkWrite(FileDescriptor fd) {
        if (fd == null) {
            throw new NullPointerException("file descriptor can't be null");
        }
        checkPermission(new RuntimePermission("writeFileDescriptor"));
    }

    public void checkWrite(String file) {
        checkPermission(new FilePermission(file, "write"));
    }

    public void checkDelete(String file) {
        checkPermission(new FilePermission(file, "delete"));
    }

    /** Connecting to the port of the host; port -1 asks only to resolve the host. */
    public void checkConnect(String host, int port) {
        checkPermission(connectPermission(host, port));
    }

    public void checkConnect(String host, int port, Object context) {
        checkPermission(connectPermission(host, port), context);
    }

    private static Permission connectPermission(String host, int port) {
        host = bracketed(host);
        return port == -1 ? new SocketPermission(host, "resolve") : new SocketPermission(host + ":" + port, "connect");
    }

    /** The host, an IPv6 address in brackets. */
    private static String bracketed(String host) {
        if (host == null) {
            throw new NullPointerException("host can't be null");
        }
        return !host.startsWith("[") && host.indexOf(':') != -1 ? "[" + host + "]" : host;
    }

    public void checkListen(int port) {
        checkPermission(new SocketPermission("localhost:" + port, "listen"));
    }

    public void checkAccept(String host, int port) {
        checkPermission(new SocketPermission(bracketed(host) + ":" + port, "accept"));
    }

    public void checkMulticast(InetAddress maddr) {
        checkPermission(new SocketPermission(bracketed(maddr.getHostAddress()), "accept,connect"));
    }

    @Deprecated
    public void checkMulticast(InetAddress maddr, byte ttl) {
        checkMulticast(maddr);
    }

    public void checkPropertiesAccess() {
        checkPermission(new PropertyPermission("*", "read,write"));
    }

    public void checkPropertyAccess(String key) {
        checkPermission(new PropertyPermission(key, "read"));
    }

    public void checkPrintJobAccess() {
        checkPermission(new RuntimePermission("queuePrintJob"));
    }

    @Deprecated
    public boolean checkTopLevelWindow(Object window) {
        if (window == null) {
            throw new NullPointerException("window can't be null");
        }
        try {
            checkPermission(new java.awt.AWTPermission("showWindowWithoutWarningBanner"));
            return true;
        } catch (SecurityException e) {
            return false;
        }
    }

    @Deprecated
    public void checkSystemClipboardAccess() {
        checkPermission(new java.awt.AWTPermission("accessClipboard"));
    }

    @Deprecated
    public void checkAwtEventQueueAccess() {
        checkPermission(new java.awt.AWTPermission("accessEventQueue"));
    }

    /** A package listed in the security property "package.access" needs "accessClassInPackage.<pkg>". */
    public void checkPackageAccess(String pkg) {
        checkPackage(pkg, "package.access", "accessClassInPackage.");
    }

    /** A package listed in "package.definition" needs "defineClassInPackage.<pkg>". */
    public void checkPackageDefinition(String pkg) {
        checkPackage(pkg, "package.definition", "defineClassInPackage.");
    }

    private void checkPackage(String pkg, String property, String permission) {
        if (pkg == null) {
            throw new NullPointerException("package name can't be null");
        }
        String list = Security.getProperty(property);
        if (list == null) {
            return;
        }
        for (String prefix : list.split(",")) {
            prefix = prefix.trim();
            if (prefix.isEmpty()) {
                continue;
            }
            if ((pkg + ".").startsWith(prefix) || pkg.equals(prefix)) {
                checkPermission(new RuntimePermission(permission + pkg));
                return;
            }
        }
    }

    public void checkSetFactory() {
        checkPermission(new RuntimePermission("setFactory"));
    }

    /**
     * Non-public members of a class of another loader than the caller's need
     * "accessDeclaredMembers".
     */
    @Deprecated
    public void checkMemberAccess(Class<?> clazz, int which) {
        if (clazz == null) {
            throw new NullPointerException("class can't be null");
        }
        if (which != Member.PUBLIC) {
            Class<?>[] stack = getClassContext();
            if (stack.length < 4 || stack[3].getClassLoader() != clazz.getClassLoader()) {
                checkPermission(new RuntimePermission("accessDeclaredMembers"));
            }
        }
    }

    public void checkSecurityAccess(String target) {
        checkPermission(new SecurityPermission(target));
    }

    public ThreadGroup getThreadGroup() {
        return Thread.currentThread().getThreadGroup();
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
