package sun.nio.fs;

import java.io.IOException;
import java.nio.file.FileStore;
import java.nio.file.attribute.BasicFileAttributeView;
import java.nio.file.attribute.FileAttributeView;
import java.nio.file.attribute.FileOwnerAttributeView;
import java.nio.file.attribute.FileStoreAttributeView;
import java.nio.file.attribute.PosixFileAttributeView;

/** A mounted file system, found as the mount-table entry of a file's device. */
final class UnixFileStore extends FileStore {
    private final UnixPath file;
    private final UnixMountEntry entry;

    private UnixFileStore(UnixPath file, UnixMountEntry entry) {
        this.file = file;
        this.entry = entry;
    }

    static UnixFileStore of(UnixFileSystem fs, UnixMountEntry entry) {
        return new UnixFileStore(new UnixPath(fs, UnixPath.decode(entry.dir())), entry);
    }

    /** The store of the file: the last mount entry whose directory is on the file's device. */
    static UnixFileStore of(UnixPath file) throws IOException {
        UnixFileAttributes attrs;
        try {
            attrs = UnixFileAttributes.get(file, true);
        } catch (UnixException e) {
            throw e.translate(file);
        }
        UnixFileSystem fs = (UnixFileSystem) file.getFileSystem();
        UnixMountEntry found = null;
        for (UnixMountEntry entry : fs.mountEntries()) {
            UnixFileAttributes dirAttrs = UnixFileAttributes.getIfExists(new UnixPath(fs, UnixPath.decode(entry.dir())), true);
            if (dirAttrs != null && dirAttrs.dev() == attrs.dev()) {
                found = entry;
            }
        }
        if (found == null) {
            throw new IOException("Mount point not found");
        }
        found.dev = attrs.dev();
        return new UnixFileStore(file, found);
    }

    @Override
    public String name() {
        return entry.name();
    }

    @Override
    public String type() {
        return entry.fstype();
    }

    @Override
    public boolean isReadOnly() {
        return entry.hasOption("ro");
    }

    private UnixFileStoreAttributes space() throws IOException {
        try {
            return UnixFileStoreAttributes.get(file);
        } catch (UnixException e) {
            throw e.translate(file);
        }
    }

    @Override
    public long getTotalSpace() throws IOException {
        return space().totalSpace();
    }

    @Override
    public long getUsableSpace() throws IOException {
        return space().usableSpace();
    }

    @Override
    public long getUnallocatedSpace() throws IOException {
        return space().freeSpace();
    }

    @Override
    public boolean supportsFileAttributeView(Class<? extends FileAttributeView> type) {
        if (type == null) {
            throw new NullPointerException();
        }
        return type == BasicFileAttributeView.class || type == PosixFileAttributeView.class
                || type == FileOwnerAttributeView.class;
    }

    @Override
    public boolean supportsFileAttributeView(String name) {
        return name.equals("basic") || name.equals("posix") || name.equals("unix") || name.equals("owner");
    }

    @Override
    public <V extends FileStoreAttributeView> V getFileStoreAttributeView(Class<V> type) {
        if (type == null) {
            throw new NullPointerException();
        }
        return null;
    }

    @Override
    public Object getAttribute(String attribute) throws IOException {
        if (attribute.equals("totalSpace")) {
            return getTotalSpace();
        }
        if (attribute.equals("usableSpace")) {
            return getUsableSpace();
        }
        if (attribute.equals("unallocatedSpace")) {
            return getUnallocatedSpace();
        }
        throw new UnsupportedOperationException("'" + attribute + "' not recognized");
    }

    @Override
    public boolean equals(Object obj) {
        if (!(obj instanceof UnixFileStore)) {
            return false;
        }
        UnixFileStore other = (UnixFileStore) obj;
        return entry.dev == other.entry.dev && entry.name().equals(other.entry.name())
                && java.util.Arrays.equals(entry.dir(), other.entry.dir());
    }

    @Override
    public int hashCode() {
        return (int) (entry.dev ^ (entry.dev >>> 32)) ^ java.util.Arrays.hashCode(entry.dir());
    }

    @Override
    public String toString() {
        return UnixPath.decode(entry.dir()) + " (" + entry.name() + ")";
    }
}
