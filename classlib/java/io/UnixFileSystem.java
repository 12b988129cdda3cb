package java.io;

/** The questions File asks about paths, answered by the operating system. */
final class UnixFileSystem {
    static final int BA_EXISTS = 0x01;
    static final int BA_REGULAR = 0x02;
    static final int BA_DIRECTORY = 0x04;
    static final int ACCESS_READ = 0x04;
    static final int ACCESS_WRITE = 0x02;
    static final int ACCESS_EXECUTE = 0x01;
    static final int SPACE_TOTAL = 0;
    static final int SPACE_FREE = 1;
    static final int SPACE_USABLE = 2;

    static final UnixFileSystem INSTANCE = new UnixFileSystem();

    private UnixFileSystem() {
    }

    private static native void initIDs();

    static {
        initIDs();
    }

    /** The path with repeated slashes and a trailing slash removed. */
    String normalize(String pathname) {
        int n = pathname.length();
        StringBuilder sb = null;
        char prev = 0;
        for (int i = 0; i < n; i++) {
            char c = pathname.charAt(i);
            if (prev == '/' && c == '/') {
                if (sb == null) {
                    sb = new StringBuilder(n);
                    sb.append(pathname, 0, i);
                }
            } else if (sb != null) {
                sb.append(c);
            }
            prev = c;
        }
        String s = sb == null ? pathname : sb.toString();
        if (s.length() > 1 && s.charAt(s.length() - 1) == '/') {
            s = s.substring(0, s.length() - 1);
        }
        return s;
    }

    int prefixLength(String pathname) {
        return pathname.length() > 0 && pathname.charAt(0) == '/' ? 1 : 0;
    }

    String resolve(String parent, String child) {
        if (child.equals("")) {
            return parent;
        }
        if (child.charAt(0) == '/') {
            if (parent.equals("/")) {
                return child;
            }
            return parent + child;
        }
        if (parent.equals("/")) {
            return parent + child;
        }
        return parent + '/' + child;
    }

    String resolve(File f) {
        if (f.isAbsolute()) {
            return f.getPath();
        }
        return resolve(System.getProperty("user.dir"), f.getPath());
    }

    String canonicalize(String path) throws IOException {
        return canonicalize0(path);
    }

    native String canonicalize0(String path) throws IOException;

    native int getBooleanAttributes0(File f);

    native boolean checkAccess(File f, int access);

    native boolean setPermission(File f, int access, boolean enable, boolean owneronly);

    native long getLastModifiedTime(File f);

    native long getLength(File f);

    native boolean createFileExclusively(String path) throws IOException;

    native boolean delete0(File f);

    native String[] list(File f);

    native boolean createDirectory(File f);

    native boolean rename0(File f1, File f2);

    native boolean setLastModifiedTime(File f, long time);

    native boolean setReadOnly(File f);

    native long getSpace(File f, int t);
}
