package sun.nio.fs;

/** The statvfs answer for a file store; the natives set the fields. */
final class UnixFileStoreAttributes {
    private long f_frsize;
    private long f_blocks;
    private long f_bfree;
    private long f_bavail;

    static UnixFileStoreAttributes get(UnixPath path) throws UnixException {
        UnixFileStoreAttributes attrs = new UnixFileStoreAttributes();
        UnixNativeDispatcher.statvfs(path, attrs);
        return attrs;
    }

    long totalSpace() {
        return f_frsize * f_blocks;
    }

    long freeSpace() {
        return f_frsize * f_bfree;
    }

    long usableSpace() {
        return f_frsize * f_bavail;
    }
}
