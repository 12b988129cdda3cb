package sun.nio.fs;

import java.io.Closeable;
import java.io.FileDescriptor;
import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.channels.SeekableByteChannel;
import java.nio.file.AccessMode;
import java.nio.file.AtomicMoveNotSupportedException;
import java.nio.file.CopyOption;
import java.nio.file.DirectoryNotEmptyException;
import java.nio.file.DirectoryStream;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileStore;
import java.nio.file.LinkOption;
import java.nio.file.NotDirectoryException;
import java.nio.file.NotLinkException;
import java.nio.file.OpenOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributeView;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.FileAttribute;
import java.nio.file.attribute.FileAttributeView;
import java.nio.file.attribute.FileOwnerAttributeView;
import java.nio.file.attribute.PosixFileAttributeView;
import java.nio.file.attribute.PosixFileAttributes;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.spi.FileSystemProvider;
import java.util.Map;
import java.util.Set;
import sun.misc.Unsafe;
import sun.nio.ch.FileChannelImpl;

/** The operations of the default file system. */
final class UnixFileSystemProvider extends FileSystemProvider {
    private static final Unsafe UNSAFE = Unsafe.getUnsafe();
    private static long descriptorFdOffset = -1;

    private final UnixFileSystem fs;

    UnixFileSystemProvider(UnixFileSystem fs) {
        this.fs = fs;
    }

    static boolean followLinks(LinkOption[] options) {
        boolean follow = true;
        for (LinkOption o : options) {
            if (o == LinkOption.NOFOLLOW_LINKS) {
                follow = false;
            } else if (o == null) {
                throw new NullPointerException();
            }
        }
        return follow;
    }

    @Override
    public String getScheme() {
        return "file";
    }

    private static void checkFileSystemUri(java.net.URI uri) {
        if (!uri.getScheme().equalsIgnoreCase("file")) {
            throw new IllegalArgumentException("URI does not match this provider");
        }
        if (uri.getAuthority() != null) {
            throw new IllegalArgumentException("Authority component present");
        }
        if (uri.getPath() == null) {
            throw new IllegalArgumentException("Path component is undefined");
        }
        if (!uri.getPath().equals("/")) {
            throw new IllegalArgumentException("Path component should be '/'");
        }
        if (uri.getQuery() != null) {
            throw new IllegalArgumentException("Query component present");
        }
        if (uri.getFragment() != null) {
            throw new IllegalArgumentException("Fragment component present");
        }
    }

    @Override
    public java.nio.file.FileSystem newFileSystem(java.net.URI uri, java.util.Map<String, ?> env) {
        checkFileSystemUri(uri);
        throw new java.nio.file.FileSystemAlreadyExistsException();
    }

    @Override
    public java.nio.file.FileSystem getFileSystem(java.net.URI uri) {
        checkFileSystemUri(uri);
        return fs;
    }

    @Override
    public Path getPath(java.net.URI uri) {
        return UnixPath.fromUri(fs, uri);
    }

    // ---- channels ----

    /** The permission bits of the initial attributes, or the default mode when none is given. */
    private static int modeOf(FileAttribute<?>[] attrs, int defaultMode) {
        int mode = defaultMode;
        for (FileAttribute<?> attr : attrs) {
            if (!attr.name().equals("posix:permissions") && !attr.name().equals("unix:permissions")) {
                throw new UnsupportedOperationException("'" + attr.name() + "' not supported as initial attribute");
            }
            @SuppressWarnings("unchecked")
            Set<PosixFilePermission> perms = (Set<PosixFilePermission>) attr.value();
            mode = UnixFileAttributes.modeOf(perms);
        }
        return mode;
    }

    private static synchronized FileDescriptor descriptorOf(int fd) {
        if (descriptorFdOffset < 0) {
            try {
                descriptorFdOffset = UNSAFE.objectFieldOffset(FileDescriptor.class.getDeclaredField("fd"));
            } catch (NoSuchFieldException e) {
                throw new InternalError(e.toString());
            }
        }
        FileDescriptor descriptor = new FileDescriptor();
        UNSAFE.putInt(descriptor, descriptorFdOffset, fd);
        return descriptor;
    }

    @Override
    public java.nio.channels.AsynchronousFileChannel newAsynchronousFileChannel(Path obj,
            Set<? extends OpenOption> options, java.util.concurrent.ExecutorService executor, FileAttribute<?>... attrs)
            throws IOException {
        if (options.contains(StandardOpenOption.APPEND)) {
            throw new UnsupportedOperationException("APPEND not allowed");
        }
        FileChannel fc = newFileChannel(obj, options, attrs);
        boolean write = options.contains(StandardOpenOption.WRITE);
        return new sun.nio.ch.AsyncFile(fc, !write || options.contains(StandardOpenOption.READ), write, executor);
    }

    @Override
    public FileChannel newFileChannel(Path obj, Set<? extends OpenOption> options, FileAttribute<?>... attrs)
            throws IOException {
        final UnixPath file = UnixPath.toUnixPath(obj);
        boolean read = false;
        boolean write = false;
        boolean append = false;
        boolean truncate = false;
        boolean create = false;
        boolean createNew = false;
        boolean deleteOnClose = false;
        boolean noFollow = false;
        int syncFlags = 0;
        for (OpenOption option : options) {
            if (option == StandardOpenOption.READ) {
                read = true;
            } else if (option == StandardOpenOption.WRITE) {
                write = true;
            } else if (option == StandardOpenOption.APPEND) {
                append = true;
            } else if (option == StandardOpenOption.TRUNCATE_EXISTING) {
                truncate = true;
            } else if (option == StandardOpenOption.CREATE) {
                create = true;
            } else if (option == StandardOpenOption.CREATE_NEW) {
                createNew = true;
            } else if (option == StandardOpenOption.DELETE_ON_CLOSE) {
                deleteOnClose = true;
            } else if (option == StandardOpenOption.SYNC) {
                syncFlags |= UnixNativeDispatcher.O_SYNC;
            } else if (option == StandardOpenOption.DSYNC) {
                syncFlags |= UnixNativeDispatcher.O_DSYNC;
            } else if (option == LinkOption.NOFOLLOW_LINKS) {
                noFollow = true;
            } else if (option == StandardOpenOption.SPARSE) {
                continue;
            } else if (option == null) {
                throw new NullPointerException();
            } else {
                throw new UnsupportedOperationException(option + " not supported");
            }
        }
        write |= append;
        if (!write) {
            read = true;
        }
        if (read && append) {
            throw new IllegalArgumentException("READ + APPEND not allowed");
        }
        if (append && truncate) {
            throw new IllegalArgumentException("APPEND + TRUNCATE_EXISTING not allowed");
        }
        int flags = read && write ? UnixNativeDispatcher.O_RDWR
                : write ? UnixNativeDispatcher.O_WRONLY : UnixNativeDispatcher.O_RDONLY;
        if (write) {
            if (truncate) {
                flags |= UnixNativeDispatcher.O_TRUNC;
            }
            if (append) {
                flags |= UnixNativeDispatcher.O_APPEND;
            }
            if (createNew) {
                flags |= UnixNativeDispatcher.O_CREAT | UnixNativeDispatcher.O_EXCL | UnixNativeDispatcher.O_NOFOLLOW;
            } else if (create) {
                flags |= UnixNativeDispatcher.O_CREAT;
            }
            flags |= syncFlags;
        }
        if (noFollow) {
            flags |= UnixNativeDispatcher.O_NOFOLLOW;
        }
        int mode = modeOf(attrs, 0666);
        final int fd;
        try {
            fd = UnixNativeDispatcher.open(file, flags, mode);
        } catch (UnixException e) {
            if (createNew && e.errno() == UnixException.EEXIST) {
                throw new FileAlreadyExistsException(file.toString());
            }
            throw e.translate(file);
        }
        if (deleteOnClose) {
            // The name goes at once: by the time the channel closes, another file may have taken it.
            try {
                UnixNativeDispatcher.unlink(file);
            } catch (UnixException ignore) {
                // already gone: nothing to delete
            }
        }
        Closeable closer = new Closeable() {
            @Override
            public void close() throws IOException {
                UnixNativeDispatcher.close(fd);
            }
        };
        return FileChannelImpl.open(descriptorOf(fd), read, write, append, closer);
    }

    @Override
    public SeekableByteChannel newByteChannel(Path path, Set<? extends OpenOption> options, FileAttribute<?>... attrs)
            throws IOException {
        return newFileChannel(path, options, attrs);
    }

    // ---- directories, links, deletion ----

    @Override
    public DirectoryStream<Path> newDirectoryStream(Path obj, DirectoryStream.Filter<? super Path> filter)
            throws IOException {
        UnixPath dir = UnixPath.toUnixPath(obj);
        if (filter == null) {
            throw new NullPointerException();
        }
        try {
            return new UnixDirectoryStream(dir, UnixNativeDispatcher.opendir(dir), filter);
        } catch (UnixException e) {
            if (e.errno() == UnixException.ENOTDIR) {
                throw new NotDirectoryException(dir.toString());
            }
            throw e.translate(dir);
        }
    }

    @Override
    public void createDirectory(Path obj, FileAttribute<?>... attrs) throws IOException {
        UnixPath dir = UnixPath.toUnixPath(obj);
        try {
            UnixNativeDispatcher.mkdir(dir, modeOf(attrs, 0777));
        } catch (UnixException e) {
            if (e.errno() == 21) {   // EISDIR
                throw new FileAlreadyExistsException(dir.toString());
            }
            throw e.translate(dir);
        }
    }

    @Override
    public void createSymbolicLink(Path obj, Path target, FileAttribute<?>... attrs) throws IOException {
        UnixPath link = UnixPath.toUnixPath(obj);
        UnixPath to = UnixPath.toUnixPath(target);
        if (attrs.length > 0) {
            modeOf(attrs, 0);
            throw new UnsupportedOperationException("Initial file attributes not supported when creating symbolic link");
        }
        try {
            UnixNativeDispatcher.symlink(to.bytes(), link);
        } catch (UnixException e) {
            throw e.translate(link);
        }
    }

    @Override
    public void createLink(Path obj, Path existing) throws IOException {
        UnixPath link = UnixPath.toUnixPath(obj);
        UnixPath from = UnixPath.toUnixPath(existing);
        try {
            UnixNativeDispatcher.link(from, link);
        } catch (UnixException e) {
            throw e.translate(link, from);
        }
    }

    @Override
    public Path readSymbolicLink(Path obj) throws IOException {
        UnixPath link = UnixPath.toUnixPath(obj);
        try {
            return new UnixPath(fs, UnixPath.decode(UnixNativeDispatcher.readlink(link)));
        } catch (UnixException e) {
            if (e.errno() == UnixException.EINVAL) {
                throw new NotLinkException(link.toString());
            }
            throw e.translate(link);
        }
    }

    /** Removes a file or an empty directory; a directory with entries is a DirectoryNotEmptyException. */
    private static void remove(UnixPath file, UnixFileAttributes attrs) throws IOException {
        try {
            if (attrs.isDirectory()) {
                UnixNativeDispatcher.rmdir(file);
            } else {
                UnixNativeDispatcher.unlink(file);
            }
        } catch (UnixException e) {
            if (attrs.isDirectory() && (e.errno() == UnixException.EEXIST || e.errno() == UnixException.ENOTEMPTY)) {
                throw new DirectoryNotEmptyException(file.toString());
            }
            throw e.translate(file);
        }
    }

    @Override
    public void delete(Path obj) throws IOException {
        UnixPath file = UnixPath.toUnixPath(obj);
        UnixFileAttributes attrs;
        try {
            attrs = UnixFileAttributes.get(file, false);
        } catch (UnixException e) {
            throw e.translate(file);
        }
        remove(file, attrs);
    }

    // ---- copy and move ----

    private static final class CopyOptions {
        boolean replaceExisting;
        boolean copyAttributes;
        boolean atomicMove;
        boolean followLinks = true;

        CopyOptions(CopyOption[] options, boolean move) {
            for (CopyOption option : options) {
                if (option == StandardCopyOption.REPLACE_EXISTING) {
                    replaceExisting = true;
                } else if (option == StandardCopyOption.COPY_ATTRIBUTES && !move) {
                    copyAttributes = true;
                } else if (option == StandardCopyOption.ATOMIC_MOVE && move) {
                    atomicMove = true;
                } else if (option == LinkOption.NOFOLLOW_LINKS) {
                    followLinks = false;
                } else if (option == null) {
                    throw new NullPointerException();
                } else if (!move || option != StandardCopyOption.COPY_ATTRIBUTES) {
                    throw new UnsupportedOperationException("Unsupported copy option");
                }
            }
            if (move) {
                copyAttributes = true;
                followLinks = false;
            }
        }
    }

    private static UnixFileAttributes sourceAttributes(UnixPath source, boolean followLinks) throws IOException {
        try {
            return UnixFileAttributes.get(source, followLinks);
        } catch (UnixException e) {
            throw e.translate(source);
        }
    }

    /** Clears the way for the target: false when it is the source itself (nothing to do). */
    private static boolean prepareTarget(UnixPath target, UnixFileAttributes sourceAttrs, CopyOptions opts)
            throws IOException {
        UnixFileAttributes targetAttrs = UnixFileAttributes.getIfExists(target, false);
        if (targetAttrs == null) {
            return true;
        }
        if (sourceAttrs.isSameFile(targetAttrs)) {
            return false;
        }
        if (!opts.replaceExisting) {
            throw new FileAlreadyExistsException(target.toString());
        }
        remove(target, targetAttrs);
        return true;
    }

    private static void copyAttributes(UnixPath target, UnixFileAttributes attrs) throws UnixException {
        UnixNativeDispatcher.chmod(target, attrs.mode() & 07777);
        try {
            UnixNativeDispatcher.chown(target, attrs.uid(), attrs.gid(), true);
        } catch (UnixException ignore) {
            // only the owner's own ids can be given by an unprivileged process
        }
        UnixNativeDispatcher.utimes(target, attrs.lastAccessTime().to(java.util.concurrent.TimeUnit.MICROSECONDS),
                attrs.lastModifiedTime().to(java.util.concurrent.TimeUnit.MICROSECONDS));
    }

    /** Makes target a copy of source (whose attributes are given); a directory is copied empty. */
    private static void copyFile(UnixPath source, UnixPath target, UnixFileAttributes attrs, boolean withAttributes)
            throws IOException {
        try {
            if (attrs.isDirectory()) {
                UnixNativeDispatcher.mkdir(target, attrs.mode() & 07777);
            } else if (attrs.isSymbolicLink()) {
                UnixNativeDispatcher.symlink(UnixNativeDispatcher.readlink(source), target);
                return;
            } else if (attrs.isRegularFile()) {
                copyRegular(source, target, attrs);
            } else {
                UnixNativeDispatcher.mknod(target, attrs.mode(), attrs.rdev());
            }
        } catch (UnixException e) {
            throw e.translate(source, target);
        }
        if (withAttributes) {
            try {
                copyAttributes(target, attrs);
            } catch (UnixException e) {
                deleteQuietly(target, attrs);
                throw e.translate(source, target);
            }
        }
    }

    private static void copyRegular(UnixPath source, UnixPath target, UnixFileAttributes attrs) throws UnixException {
        int in = UnixNativeDispatcher.open(source, UnixNativeDispatcher.O_RDONLY, 0);
        try {
            int out = UnixNativeDispatcher.open(target, UnixNativeDispatcher.O_WRONLY | UnixNativeDispatcher.O_CREAT
                    | UnixNativeDispatcher.O_EXCL, attrs.mode() & 07777);
            boolean done = false;
            try {
                UnixCopyFile.transfer(out, in, 0);
                done = true;
            } finally {
                UnixNativeDispatcher.close(out);
                if (!done) {
                    deleteQuietly(target, attrs);
                }
            }
        } finally {
            UnixNativeDispatcher.close(in);
        }
    }

    private static void deleteQuietly(UnixPath target, UnixFileAttributes attrs) {
        try {
            if (attrs.isDirectory()) {
                UnixNativeDispatcher.rmdir(target);
            } else {
                UnixNativeDispatcher.unlink(target);
            }
        } catch (UnixException ignore) {
            // the copy's own failure is the one reported
        }
    }

    @Override
    public void copy(Path from, Path to, CopyOption... options) throws IOException {
        UnixPath source = UnixPath.toUnixPath(from);
        UnixPath target = UnixPath.toUnixPath(to);
        CopyOptions opts = new CopyOptions(options, false);
        UnixFileAttributes attrs = sourceAttributes(source, opts.followLinks);
        if (!prepareTarget(target, attrs, opts)) {
            return;
        }
        copyFile(source, target, attrs, opts.copyAttributes);
    }

    @Override
    public void move(Path from, Path to, CopyOption... options) throws IOException {
        UnixPath source = UnixPath.toUnixPath(from);
        UnixPath target = UnixPath.toUnixPath(to);
        CopyOptions opts = new CopyOptions(options, true);
        if (opts.atomicMove) {
            try {
                UnixNativeDispatcher.rename(source, target);
            } catch (UnixException e) {
                if (e.errno() == UnixException.EXDEV) {
                    throw new AtomicMoveNotSupportedException(source.toString(), target.toString(), e.errorString());
                }
                throw e.translate(source, target);
            }
            return;
        }
        UnixFileAttributes attrs = sourceAttributes(source, false);
        if (!prepareTarget(target, attrs, opts)) {
            return;
        }
        try {
            UnixNativeDispatcher.rename(source, target);
            return;
        } catch (UnixException e) {
            if (e.errno() != UnixException.EXDEV && e.errno() != 21) {
                throw e.translate(source, target);
            }
        }
        // Another file system: copy, then delete the source.
        if (attrs.isDirectory()) {
            try (DirectoryStream<Path> entries = newDirectoryStreamOf(source)) {
                if (entries.iterator().hasNext()) {
                    throw new DirectoryNotEmptyException(source.toString());
                }
            }
        }
        copyFile(source, target, attrs, true);
        try {
            remove(source, attrs);
        } catch (IOException e) {
            deleteQuietly(target, attrs);
            throw e;
        }
    }

    private DirectoryStream<Path> newDirectoryStreamOf(UnixPath dir) throws IOException {
        return newDirectoryStream(dir, new DirectoryStream.Filter<Path>() {
            @Override
            public boolean accept(Path entry) {
                return true;
            }
        });
    }

    // ---- questions ----

    @Override
    public boolean isSameFile(Path obj1, Path obj2) throws IOException {
        UnixPath a = UnixPath.toUnixPath(obj1);
        if (a.equals(obj2)) {
            return true;
        }
        if (!(obj2 instanceof UnixPath)) {
            if (obj2 == null) {
                throw new NullPointerException();
            }
            return false;
        }
        UnixPath b = (UnixPath) obj2;
        return sourceAttributes(a, true).isSameFile(sourceAttributes(b, true));
    }

    @Override
    public boolean isHidden(Path obj) throws IOException {
        UnixPath file = UnixPath.toUnixPath(obj);
        Path name = file.getFileName();
        return name != null && name.toString().startsWith(".");
    }

    @Override
    public FileStore getFileStore(Path obj) throws IOException {
        return UnixFileStore.of(UnixPath.toUnixPath(obj));
    }

    @Override
    public void checkAccess(Path obj, AccessMode... modes) throws IOException {
        UnixPath file = UnixPath.toUnixPath(obj);
        int mode = UnixNativeDispatcher.F_OK;
        for (AccessMode m : modes) {
            switch (m) {
                case READ:
                    mode |= UnixNativeDispatcher.R_OK;
                    break;
                case WRITE:
                    mode |= UnixNativeDispatcher.W_OK;
                    break;
                case EXECUTE:
                    mode |= UnixNativeDispatcher.X_OK;
                    break;
                default:
                    throw new UnsupportedOperationException("Unsupported access mode");
            }
        }
        try {
            UnixNativeDispatcher.access(file, mode);
        } catch (UnixException e) {
            throw e.translate(file);
        }
    }

    @Override
    @SuppressWarnings("unchecked")
    public <V extends FileAttributeView> V getFileAttributeView(Path obj, Class<V> type, LinkOption... options) {
        UnixPath file = UnixPath.toUnixPath(obj);
        boolean follow = followLinks(options);
        if (type == BasicFileAttributeView.class) {
            return (V) new UnixFileAttributeViews.Basic(file, follow);
        }
        if (type == PosixFileAttributeView.class) {
            return (V) new UnixFileAttributeViews.Posix(file, follow);
        }
        if (type == FileOwnerAttributeView.class) {
            return (V) new UnixFileAttributeViews.Owner(file, follow);
        }
        if (type == null) {
            throw new NullPointerException();
        }
        return null;
    }

    @Override
    @SuppressWarnings("unchecked")
    public <A extends BasicFileAttributes> A readAttributes(Path obj, Class<A> type, LinkOption... options)
            throws IOException {
        if (type == BasicFileAttributes.class || type == PosixFileAttributes.class) {
            return (A) new UnixFileAttributeViews.Basic(UnixPath.toUnixPath(obj), followLinks(options)).read();
        }
        if (type == null) {
            throw new NullPointerException();
        }
        throw new UnsupportedOperationException();
    }

    @Override
    public Map<String, Object> readAttributes(Path obj, String attributes, LinkOption... options) throws IOException {
        return UnixFileAttributeViews.read(UnixPath.toUnixPath(obj), attributes, followLinks(options));
    }

    @Override
    public void setAttribute(Path obj, String attribute, Object value, LinkOption... options) throws IOException {
        UnixFileAttributeViews.set(UnixPath.toUnixPath(obj), attribute, value, followLinks(options));
    }
}
