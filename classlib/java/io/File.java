package java.io;

import java.util.ArrayList;

/** A path name of a file or directory, and the questions the operating system answers about it. */
public class File implements Serializable, Comparable<File> {
    private static final long serialVersionUID = 301077366599181567L;
    private static final UnixFileSystem fs = UnixFileSystem.INSTANCE;

    public static final char separatorChar = '/';
    public static final String separator = "/";
    public static final char pathSeparatorChar = ':';
    public static final String pathSeparator = ":";

    private final String path;
    private final transient int prefixLength;

    private File(String pathname, int prefixLength) {
        this.path = pathname;
        this.prefixLength = prefixLength;
    }

    public File(String pathname) {
        if (pathname == null) {
            throw new NullPointerException();
        }
        this.path = fs.normalize(pathname);
        this.prefixLength = fs.prefixLength(this.path);
    }

    public File(String parent, String child) {
        if (child == null) {
            throw new NullPointerException();
        }
        if (parent != null) {
            if (parent.equals("")) {
                this.path = fs.resolve("/", fs.normalize(child));
            } else {
                this.path = fs.resolve(fs.normalize(parent), fs.normalize(child));
            }
        } else {
            this.path = fs.normalize(child);
        }
        this.prefixLength = fs.prefixLength(this.path);
    }

    public File(File parent, String child) {
        this(parent == null ? null : parent.path, child);
    }

    public File(java.net.URI uri) {
        if (!uri.isAbsolute()) {
            throw new IllegalArgumentException("URI is not absolute");
        }
        if (uri.isOpaque()) {
            throw new IllegalArgumentException("URI is not hierarchical");
        }
        String scheme = uri.getScheme();
        if (scheme == null || !scheme.equalsIgnoreCase("file")) {
            throw new IllegalArgumentException("URI scheme is not \"file\"");
        }
        if (uri.getAuthority() != null) {
            throw new IllegalArgumentException("URI has an authority component");
        }
        if (uri.getFragment() != null) {
            throw new IllegalArgumentException("URI has a fragment component");
        }
        if (uri.getQuery() != null) {
            throw new IllegalArgumentException("URI has a query component");
        }
        String p = uri.getPath();
        if (p.equals("")) {
            throw new IllegalArgumentException("URI path component is empty");
        }
        this.path = fs.normalize(p);
        this.prefixLength = fs.prefixLength(this.path);
    }

    /** The absolute path with a leading slash, and a trailing one when it names a directory. */
    private static String slashify(String path, boolean isDirectory) {
        String p = path;
        if (!p.startsWith("/")) {
            p = "/" + p;
        }
        if (!p.endsWith("/") && isDirectory) {
            p = p + "/";
        }
        return p;
    }

    public java.net.URI toURI() {
        try {
            File f = getAbsoluteFile();
            String sp = slashify(f.getPath(), f.isDirectory());
            if (sp.startsWith("//")) {
                sp = "//" + sp;
            }
            return new java.net.URI("file", null, sp, null);
        } catch (java.net.URISyntaxException x) {
            throw new Error(x);
        }
    }

    @Deprecated
    public java.net.URL toURL() throws java.net.MalformedURLException {
        return new java.net.URL("file", "", slashify(getAbsolutePath(), isDirectory()));
    }

    public String getName() {
        int index = path.lastIndexOf(separatorChar);
        if (index < prefixLength) {
            return path.substring(prefixLength);
        }
        return path.substring(index + 1);
    }

    public String getParent() {
        int index = path.lastIndexOf(separatorChar);
        if (index < prefixLength) {
            if (prefixLength > 0 && path.length() > prefixLength) {
                return path.substring(0, prefixLength);
            }
            return null;
        }
        return path.substring(0, index);
    }

    public File getParentFile() {
        String p = getParent();
        if (p == null) {
            return null;
        }
        return new File(p, prefixLength);
    }

    public String getPath() {
        return path;
    }

    public boolean isAbsolute() {
        return prefixLength != 0;
    }

    public String getAbsolutePath() {
        return fs.resolve(this);
    }

    public File getAbsoluteFile() {
        String absPath = getAbsolutePath();
        return new File(absPath, fs.prefixLength(absPath));
    }

    public String getCanonicalPath() throws IOException {
        return fs.canonicalize(fs.resolve(this));
    }

    public File getCanonicalFile() throws IOException {
        String canonPath = getCanonicalPath();
        return new File(canonPath, fs.prefixLength(canonPath));
    }

    public boolean canRead() {
        return fs.checkAccess(this, UnixFileSystem.ACCESS_READ);
    }

    public boolean canWrite() {
        return fs.checkAccess(this, UnixFileSystem.ACCESS_WRITE);
    }

    public boolean canExecute() {
        return fs.checkAccess(this, UnixFileSystem.ACCESS_EXECUTE);
    }

    public boolean exists() {
        return (fs.getBooleanAttributes0(this) & UnixFileSystem.BA_EXISTS) != 0;
    }

    public boolean isDirectory() {
        return (fs.getBooleanAttributes0(this) & UnixFileSystem.BA_DIRECTORY) != 0;
    }

    public boolean isFile() {
        return (fs.getBooleanAttributes0(this) & UnixFileSystem.BA_REGULAR) != 0;
    }

    public boolean isHidden() {
        return getName().startsWith(".");
    }

    public long lastModified() {
        return fs.getLastModifiedTime(this);
    }

    public long length() {
        return fs.getLength(this);
    }

    public boolean createNewFile() throws IOException {
        return fs.createFileExclusively(path);
    }

    public boolean delete() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkDelete(path);
        }
        return fs.delete0(this);
    }

    /** Deletes the file when the VM ends normally, files in the reverse order of their requests. */
    public void deleteOnExit() {
        DeleteOnExitHook.add(path);
    }

    public static File createTempFile(String prefix, String suffix, File directory) throws IOException {
        if (prefix.length() < 3) {
            throw new IllegalArgumentException("Prefix string too short");
        }
        if (suffix == null) {
            suffix = ".tmp";
        }
        File dir = directory != null ? directory : new File(System.getProperty("java.io.tmpdir"));
        for (;;) {
            long n = TempNames.RANDOM.nextLong();
            n = n == Long.MIN_VALUE ? 0 : Math.abs(n);
            String name = prefix + Long.toString(n) + suffix;
            File f = new File(dir, name);
            if (!name.equals(f.getName())) {
                throw new IOException("Unable to create temporary file, " + f);
            }
            if (f.createNewFile()) {
                return f;
            }
            if (!dir.isDirectory()) {
                throw new IOException("No such file or directory");
            }
        }
    }

    public static File createTempFile(String prefix, String suffix) throws IOException {
        return createTempFile(prefix, suffix, null);
    }

    /** Unpredictable temporary names (drawn from the kernel's random source). */
    private static final class TempNames {
        static final java.util.Random RANDOM = new java.security.SecureRandom();
    }

    public String[] list() {
        return fs.list(this);
    }

    public File[] listFiles() {
        String[] ss = list();
        if (ss == null) {
            return null;
        }
        int n = ss.length;
        File[] fs = new File[n];
        for (int i = 0; i < n; i++) {
            fs[i] = new File(this, ss[i]);
        }
        return fs;
    }

    public File[] listFiles(FilenameFilter filter) {
        String[] ss = list();
        if (ss == null) {
            return null;
        }
        ArrayList<File> files = new ArrayList<File>();
        for (int i = 0; i < ss.length; i++) {
            if (filter == null || filter.accept(this, ss[i])) {
                files.add(new File(this, ss[i]));
            }
        }
        return files.toArray(new File[files.size()]);
    }

    public File[] listFiles(FileFilter filter) {
        File[] all = listFiles();
        if (all == null || filter == null) {
            return all;
        }
        ArrayList<File> files = new ArrayList<File>();
        for (File f : all) {
            if (filter.accept(f)) {
                files.add(f);
            }
        }
        return files.toArray(new File[files.size()]);
    }

    /** The one root of this file system. */
    public static File[] listRoots() {
        return new File[] {new File("/")};
    }

    public String[] list(FilenameFilter filter) {
        String[] names = list();
        if (names == null || filter == null) {
            return names;
        }
        ArrayList<String> v = new ArrayList<String>();
        for (int i = 0; i < names.length; i++) {
            if (filter.accept(this, names[i])) {
                v.add(names[i]);
            }
        }
        return v.toArray(new String[v.size()]);
    }

    public boolean mkdir() {
        return fs.createDirectory(this);
    }

    public boolean mkdirs() {
        if (exists()) {
            return false;
        }
        if (mkdir()) {
            return true;
        }
        File canonFile;
        try {
            canonFile = getCanonicalFile();
        } catch (IOException e) {
            return false;
        }
        File parent = canonFile.getParentFile();
        return (parent != null && (parent.mkdirs() || parent.exists()) && canonFile.mkdir());
    }

    public boolean renameTo(File dest) {
        if (dest == null) {
            throw new NullPointerException();
        }
        return fs.rename0(this, dest);
    }

    public boolean setLastModified(long time) {
        if (time < 0) {
            throw new IllegalArgumentException("Negative time");
        }
        return fs.setLastModifiedTime(this, time);
    }

    public boolean setReadOnly() {
        return fs.setReadOnly(this);
    }

    public boolean setWritable(boolean writable, boolean ownerOnly) {
        return fs.setPermission(this, UnixFileSystem.ACCESS_WRITE, writable, ownerOnly);
    }

    public boolean setWritable(boolean writable) {
        return setWritable(writable, true);
    }

    public boolean setReadable(boolean readable, boolean ownerOnly) {
        return fs.setPermission(this, UnixFileSystem.ACCESS_READ, readable, ownerOnly);
    }

    public boolean setReadable(boolean readable) {
        return setReadable(readable, true);
    }

    public boolean setExecutable(boolean executable, boolean ownerOnly) {
        return fs.setPermission(this, UnixFileSystem.ACCESS_EXECUTE, executable, ownerOnly);
    }

    public boolean setExecutable(boolean executable) {
        return setExecutable(executable, true);
    }

    public long getTotalSpace() {
        return fs.getSpace(this, UnixFileSystem.SPACE_TOTAL);
    }

    public long getFreeSpace() {
        return fs.getSpace(this, UnixFileSystem.SPACE_FREE);
    }

    public long getUsableSpace() {
        return fs.getSpace(this, UnixFileSystem.SPACE_USABLE);
    }

    public int compareTo(File pathname) {
        return path.compareTo(pathname.path);
    }

    public boolean equals(Object obj) {
        if (obj instanceof File) {
            return compareTo((File) obj) == 0;
        }
        return false;
    }

    public int hashCode() {
        return path.hashCode() ^ 1234321;
    }

    public String toString() {
        return getPath();
    }

    /** The path of the default file system with this file's abstract pathname. */
    public java.nio.file.Path toPath() {
        return java.nio.file.FileSystems.getDefault().getPath(path);
    }

    // ---- serialized form: the path field, then the separator character of the writer ----

    private synchronized void writeObject(ObjectOutputStream s) throws IOException {
        s.defaultWriteObject();
        s.writeChar(separatorChar);
    }

    /** The path read is put in this system's form, and its prefix length computed again. */
    private synchronized void readObject(ObjectInputStream s) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = s.readFields();
        Object written = fields.get("path", null);
        if (!(written instanceof String)) {
            throw new InvalidObjectException("File without a path");
        }
        char sep = s.readChar();
        String normal = fs.normalize(((String) written).replace(sep, separatorChar));
        sun.misc.Unsafe unsafe = sun.misc.Unsafe.getUnsafe();
        try {
            unsafe.putObject(this, unsafe.objectFieldOffset(File.class.getDeclaredField("path")), normal);
            unsafe.putInt(this, unsafe.objectFieldOffset(File.class.getDeclaredField("prefixLength")),
                    fs.prefixLength(normal));
        } catch (NoSuchFieldException e) {
            throw new InternalError(e);
        }
    }
}
