package sun.nio.fs;

import sun.misc.Unsafe;

/**
 * The POSIX calls of the file system. Paths go to the natives as addresses of NUL-terminated copies in
 * native memory, made and freed around each call by the helpers below.
 */
final class UnixNativeDispatcher {
    private static final Unsafe UNSAFE = Unsafe.getUnsafe();

    static final int SUPPORTS_OPENAT = 2;
    static final int SUPPORTS_FUTIMES = 4;
    static final int CAPABILITIES = init();

    // open(2) flags and other constants of Linux x86-64.
    static final int O_RDONLY = 0;
    static final int O_WRONLY = 1;
    static final int O_RDWR = 2;
    static final int O_CREAT = 0x40;
    static final int O_EXCL = 0x80;
    static final int O_TRUNC = 0x200;
    static final int O_APPEND = 0x400;
    static final int O_DSYNC = 0x1000;
    static final int O_SYNC = 0x101000;
    static final int O_NOFOLLOW = 0x20000;
    static final int S_IFMT = 0170000;
    static final int S_IFREG = 0100000;
    static final int S_IFDIR = 0040000;
    static final int S_IFLNK = 0120000;
    static final int F_OK = 0;
    static final int X_OK = 1;
    static final int W_OK = 2;
    static final int R_OK = 4;

    private UnixNativeDispatcher() {
    }

    /** A NUL-terminated copy of the bytes in native memory; free it with {@link #free}. */
    static long copy(byte[] bytes) {
        long address = UNSAFE.allocateMemory(bytes.length + 1);
        for (int i = 0; i < bytes.length; i++) {
            UNSAFE.putByte(address + i, bytes[i]);
        }
        UNSAFE.putByte(address + bytes.length, (byte) 0);
        return address;
    }

    static void free(long address) {
        UNSAFE.freeMemory(address);
    }

    /** A NUL-terminated copy in native memory for the length of a try block. */
    static final class NativeString implements AutoCloseable {
        final long address;

        NativeString(byte[] bytes) {
            address = copy(bytes);
        }

        @Override
        public void close() {
            free(address);
        }
    }

    // ---- helpers taking paths ----

    static int open(UnixPath path, int flags, int mode) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            return open0(p.address, flags, mode);
        }
    }

    static void stat(UnixPath path, UnixFileAttributes attrs) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            stat0(p.address, attrs);
        }
    }

    static void lstat(UnixPath path, UnixFileAttributes attrs) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            lstat0(p.address, attrs);
        }
    }

    static void chmod(UnixPath path, int mode) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            chmod0(p.address, mode);
        }
    }

    static void chown(UnixPath path, int uid, int gid, boolean follow) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            if (follow) {
                chown0(p.address, uid, gid);
            } else {
                lchown0(p.address, uid, gid);
            }
        }
    }

    static void utimes(UnixPath path, long accessMicros, long modifyMicros) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            utimes0(p.address, accessMicros, modifyMicros);
        }
    }

    static void access(UnixPath path, int mode) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            access0(p.address, mode);
        }
    }

    static void mkdir(UnixPath path, int mode) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            mkdir0(p.address, mode);
        }
    }

    static void rmdir(UnixPath path) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            rmdir0(p.address);
        }
    }

    static void unlink(UnixPath path) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            unlink0(p.address);
        }
    }

    static void mknod(UnixPath path, int mode, long device) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            mknod0(p.address, mode, device);
        }
    }

    static void rename(UnixPath from, UnixPath to) throws UnixException {
        try (NativeString a = new NativeString(from.bytes()); NativeString b = new NativeString(to.bytes())) {
            rename0(a.address, b.address);
        }
    }

    static void link(UnixPath existing, UnixPath created) throws UnixException {
        try (NativeString a = new NativeString(existing.bytes()); NativeString b = new NativeString(created.bytes())) {
            link0(a.address, b.address);
        }
    }

    static void symlink(byte[] target, UnixPath link) throws UnixException {
        try (NativeString a = new NativeString(target); NativeString b = new NativeString(link.bytes())) {
            symlink0(a.address, b.address);
        }
    }

    static byte[] readlink(UnixPath path) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            return readlink0(p.address);
        }
    }

    static byte[] realpath(UnixPath path) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            return realpath0(p.address);
        }
    }

    static long opendir(UnixPath path) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            return opendir0(p.address);
        }
    }

    static void statvfs(UnixPath path, UnixFileStoreAttributes attrs) throws UnixException {
        try (NativeString p = new NativeString(path.bytes())) {
            statvfs0(p.address, attrs);
        }
    }

    static int getpwnam(String name) throws UnixException {
        try (NativeString p = new NativeString(UnixPath.encode(name))) {
            return getpwnam0(p.address);
        }
    }

    static int getgrnam(String name) throws UnixException {
        try (NativeString p = new NativeString(UnixPath.encode(name))) {
            return getgrnam0(p.address);
        }
    }

    // ---- natives ----

    private static native int init();

    static native byte[] getcwd();

    static native byte[] strerror(int errnum);

    static native int dup(int fd) throws UnixException;

    static native long fopen0(long path, long mode) throws UnixException;

    static native void fclose(long stream) throws UnixException;

    static native int open0(long path, int flags, int mode) throws UnixException;

    static native int openat0(int dfd, long path, int flags, int mode) throws UnixException;

    static native void close(int fd);

    static native int read(int fd, long address, int count) throws UnixException;

    static native int write(int fd, long address, int count) throws UnixException;

    static native void stat0(long path, UnixFileAttributes attrs) throws UnixException;

    static native void lstat0(long path, UnixFileAttributes attrs) throws UnixException;

    static native void fstat(int fd, UnixFileAttributes attrs) throws UnixException;

    static native void fstatat0(int dfd, long path, int flag, UnixFileAttributes attrs) throws UnixException;

    static native void chmod0(long path, int mode) throws UnixException;

    static native void fchmod(int fd, int mode) throws UnixException;

    static native void chown0(long path, int uid, int gid) throws UnixException;

    static native void lchown0(long path, int uid, int gid) throws UnixException;

    static native void fchown(int fd, int uid, int gid) throws UnixException;

    static native void link0(long existing, long newfile) throws UnixException;

    static native void access0(long path, int amode) throws UnixException;

    static native void mknod0(long path, int mode, long dev) throws UnixException;

    static native void utimes0(long path, long times0, long times1) throws UnixException;

    static native void futimes(int fd, long times0, long times1) throws UnixException;

    static native long opendir0(long path) throws UnixException;

    static native long fdopendir(int dfd) throws UnixException;

    static native void closedir(long dir) throws UnixException;

    static native byte[] readdir(long dir) throws UnixException;

    static native void mkdir0(long path, int mode) throws UnixException;

    static native void rmdir0(long path) throws UnixException;

    static native void unlink0(long path) throws UnixException;

    static native void rename0(long from, long to) throws UnixException;

    static native void symlink0(long name1, long name2) throws UnixException;

    static native void unlinkat0(int dfd, long path, int flag) throws UnixException;

    static native void renameat0(int fromfd, long from, int tofd, long to) throws UnixException;

    static native byte[] readlink0(long path) throws UnixException;

    static native byte[] realpath0(long path) throws UnixException;

    static native void statvfs0(long path, UnixFileStoreAttributes attrs) throws UnixException;

    static native long pathconf0(long path, int name) throws UnixException;

    static native long fpathconf(int fd, int name) throws UnixException;

    static native byte[] getpwuid(int uid) throws UnixException;

    static native byte[] getgrgid(int gid) throws UnixException;

    static native int getpwnam0(long name) throws UnixException;

    static native int getgrnam0(long name) throws UnixException;
}
