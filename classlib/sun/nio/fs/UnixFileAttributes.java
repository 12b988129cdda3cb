package sun.nio.fs;

import java.nio.file.attribute.FileTime;
import java.nio.file.attribute.GroupPrincipal;
import java.nio.file.attribute.PosixFileAttributes;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.UserPrincipal;
import java.util.Set;
import java.util.TreeSet;
import java.util.concurrent.TimeUnit;

/** A file's stat answer; the natives set the fields. */
final class UnixFileAttributes implements PosixFileAttributes {
    private static final PosixFilePermission[] PERMISSIONS = PosixFilePermission.values();

    private int st_mode;
    private long st_ino;
    private long st_dev;
    private long st_rdev;
    private int st_nlink;
    private int st_uid;
    private int st_gid;
    private long st_size;
    private long st_atime_sec;
    private long st_atime_nsec;
    private long st_mtime_sec;
    private long st_mtime_nsec;
    private long st_ctime_sec;
    private long st_ctime_nsec;

    private UnixFileAttributes() {
    }

    static UnixFileAttributes get(UnixPath path, boolean followLinks) throws UnixException {
        UnixFileAttributes attrs = new UnixFileAttributes();
        if (followLinks) {
            UnixNativeDispatcher.stat(path, attrs);
        } else {
            UnixNativeDispatcher.lstat(path, attrs);
        }
        return attrs;
    }

    static UnixFileAttributes get(int fd) throws UnixException {
        UnixFileAttributes attrs = new UnixFileAttributes();
        UnixNativeDispatcher.fstat(fd, attrs);
        return attrs;
    }

    /** The attributes, or null when the file cannot be stat'ed. */
    static UnixFileAttributes getIfExists(UnixPath path, boolean followLinks) {
        try {
            return get(path, followLinks);
        } catch (UnixException e) {
            return null;
        }
    }

    boolean isSameFile(UnixFileAttributes other) {
        return st_ino == other.st_ino && st_dev == other.st_dev;
    }

    int mode() {
        return st_mode;
    }

    long ino() {
        return st_ino;
    }

    long dev() {
        return st_dev;
    }

    long rdev() {
        return st_rdev;
    }

    int nlink() {
        return st_nlink;
    }

    int uid() {
        return st_uid;
    }

    int gid() {
        return st_gid;
    }

    /** A stat time: whole seconds when there is no fraction, else microseconds, as utimes sets them. */
    private static FileTime time(long sec, long nsec) {
        if (nsec == 0) {
            return FileTime.from(sec, TimeUnit.SECONDS);
        }
        return FileTime.from(sec * 1000000L + nsec / 1000, TimeUnit.MICROSECONDS);
    }

    FileTime ctime() {
        return time(st_ctime_sec, st_ctime_nsec);
    }

    @Override
    public FileTime lastModifiedTime() {
        return time(st_mtime_sec, st_mtime_nsec);
    }

    @Override
    public FileTime lastAccessTime() {
        return time(st_atime_sec, st_atime_nsec);
    }

    /** Linux keeps no creation time this interface reaches; the modification time stands in. */
    @Override
    public FileTime creationTime() {
        return lastModifiedTime();
    }

    private int type() {
        return st_mode & UnixNativeDispatcher.S_IFMT;
    }

    @Override
    public boolean isRegularFile() {
        return type() == UnixNativeDispatcher.S_IFREG;
    }

    @Override
    public boolean isDirectory() {
        return type() == UnixNativeDispatcher.S_IFDIR;
    }

    @Override
    public boolean isSymbolicLink() {
        return type() == UnixNativeDispatcher.S_IFLNK;
    }

    @Override
    public boolean isOther() {
        return !isRegularFile() && !isDirectory() && !isSymbolicLink();
    }

    @Override
    public long size() {
        return st_size;
    }

    @Override
    public Object fileKey() {
        return new UnixFileKey(st_dev, st_ino);
    }

    @Override
    public UserPrincipal owner() {
        return UnixUserPrincipals.fromUid(st_uid);
    }

    @Override
    public GroupPrincipal group() {
        return UnixUserPrincipals.fromGid(st_gid);
    }

    @Override
    public Set<PosixFilePermission> permissions() {
        return permissionsOf(st_mode);
    }

    /** The permission set of the low nine mode bits (owner read is 0400). */
    static Set<PosixFilePermission> permissionsOf(int mode) {
        Set<PosixFilePermission> perms = new TreeSet<PosixFilePermission>();
        for (int i = 0; i < PERMISSIONS.length; i++) {
            if ((mode & (0400 >> i)) != 0) {
                perms.add(PERMISSIONS[i]);
            }
        }
        return perms;
    }

    static int modeOf(Set<PosixFilePermission> perms) {
        int mode = 0;
        for (PosixFilePermission p : perms) {
            if (p == null) {
                throw new NullPointerException();
            }
            mode |= 0400 >> p.ordinal();
        }
        return mode;
    }

    /** The device and inode that name a file. */
    static final class UnixFileKey {
        private final long dev;
        private final long ino;

        UnixFileKey(long dev, long ino) {
            this.dev = dev;
            this.ino = ino;
        }

        @Override
        public int hashCode() {
            return (int) (dev ^ (dev >>> 32)) + (int) (ino ^ (ino >>> 32));
        }

        @Override
        public boolean equals(Object obj) {
            if (!(obj instanceof UnixFileKey)) {
                return false;
            }
            UnixFileKey other = (UnixFileKey) obj;
            return dev == other.dev && ino == other.ino;
        }

        @Override
        public String toString() {
            return "(dev=" + Long.toHexString(dev) + ",ino=" + ino + ')';
        }
    }
}
