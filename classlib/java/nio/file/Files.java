package java.nio.file;

import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.Closeable;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.UncheckedIOException;
import java.nio.channels.SeekableByteChannel;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.nio.file.attribute.BasicFileAttributeView;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.FileAttribute;
import java.nio.file.attribute.FileAttributeView;
import java.nio.file.attribute.FileOwnerAttributeView;
import java.nio.file.attribute.FileTime;
import java.nio.file.attribute.PosixFileAttributeView;
import java.nio.file.attribute.PosixFileAttributes;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.nio.file.attribute.UserPrincipal;
import java.nio.file.spi.FileSystemProvider;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.HashSet;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.NoSuchElementException;
import java.util.Set;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiPredicate;
import java.util.stream.Stream;
import java.util.stream.StreamSupport;
import sun.nio.fs.CodingStreams;

/** The file operations of the Java SE API, each passed to the file system provider of its path. */
public final class Files {
    private static final int BUFFER_SIZE = 8192;
    private static final int MAX_BUFFER_SIZE = Integer.MAX_VALUE - 8;

    private Files() {
    }

    private static FileSystemProvider provider(Path path) {
        return path.getFileSystem().provider();
    }

    // ---- streams and channels ----

    public static InputStream newInputStream(Path path, OpenOption... options) throws IOException {
        return provider(path).newInputStream(path, options);
    }

    public static OutputStream newOutputStream(Path path, OpenOption... options) throws IOException {
        return provider(path).newOutputStream(path, options);
    }

    public static SeekableByteChannel newByteChannel(Path path, Set<? extends OpenOption> options,
                                                     FileAttribute<?>... attrs) throws IOException {
        return provider(path).newByteChannel(path, options, attrs);
    }

    public static SeekableByteChannel newByteChannel(Path path, OpenOption... options) throws IOException {
        Set<OpenOption> set = new HashSet<OpenOption>(options.length);
        Collections.addAll(set, options);
        return newByteChannel(path, set);
    }

    // ---- directories ----

    private static final DirectoryStream.Filter<Path> ACCEPT_ALL = new DirectoryStream.Filter<Path>() {
        @Override
        public boolean accept(Path entry) {
            return true;
        }
    };

    public static DirectoryStream<Path> newDirectoryStream(Path dir) throws IOException {
        return provider(dir).newDirectoryStream(dir, ACCEPT_ALL);
    }

    public static DirectoryStream<Path> newDirectoryStream(Path dir, String glob) throws IOException {
        if (glob.equals("*")) {
            return newDirectoryStream(dir);
        }
        final PathMatcher matcher = dir.getFileSystem().getPathMatcher("glob:" + glob);
        return provider(dir).newDirectoryStream(dir, new DirectoryStream.Filter<Path>() {
            @Override
            public boolean accept(Path entry) {
                return matcher.matches(entry.getFileName());
            }
        });
    }

    public static DirectoryStream<Path> newDirectoryStream(Path dir, DirectoryStream.Filter<? super Path> filter)
            throws IOException {
        return provider(dir).newDirectoryStream(dir, filter);
    }

    // ---- creation ----

    public static Path createFile(Path path, FileAttribute<?>... attrs) throws IOException {
        Set<OpenOption> options = new HashSet<OpenOption>();
        options.add(StandardOpenOption.CREATE_NEW);
        options.add(StandardOpenOption.WRITE);
        newByteChannel(path, options, attrs).close();
        return path;
    }

    public static Path createDirectory(Path dir, FileAttribute<?>... attrs) throws IOException {
        provider(dir).createDirectory(dir, attrs);
        return dir;
    }

    private static void createAndCheckIsDirectory(Path dir, FileAttribute<?>... attrs) throws IOException {
        try {
            createDirectory(dir, attrs);
        } catch (FileAlreadyExistsException x) {
            if (!isDirectory(dir, LinkOption.NOFOLLOW_LINKS)) {
                throw x;
            }
        }
    }

    public static Path createDirectories(Path dir, FileAttribute<?>... attrs) throws IOException {
        try {
            createAndCheckIsDirectory(dir, attrs);
            return dir;
        } catch (FileAlreadyExistsException x) {
            throw x;
        } catch (IOException x) {
            // a parent is missing, or another failure that the walk below reports
        }
        dir = dir.toAbsolutePath();
        Path parent = dir.getParent();
        while (parent != null) {
            try {
                provider(parent).checkAccess(parent);
                break;
            } catch (NoSuchFileException x) {
                // look further up
            }
            parent = parent.getParent();
        }
        if (parent == null) {
            throw new FileSystemException(dir.toString(), null, "Unable to determine if root directory exists");
        }
        Path child = parent;
        for (Path name : parent.relativize(dir)) {
            child = child.resolve(name);
            createAndCheckIsDirectory(child, attrs);
        }
        return dir;
    }

    private static final java.util.Random TEMP_NAMES = new java.util.Random();

    private static Path tempDirectory() {
        return Paths.get(System.getProperty("java.io.tmpdir"));
    }

    /** A new file or directory named prefix, a random number and suffix, owner-only unless attrs say otherwise. */
    private static Path createTemp(Path dir, String prefix, String suffix, boolean directory,
                                   FileAttribute<?>[] attrs) throws IOException {
        if (prefix == null) {
            prefix = "";
        }
        if (suffix == null) {
            suffix = directory ? "" : ".tmp";
        }
        if (dir == null) {
            dir = tempDirectory();
        }
        boolean hasPermissions = false;
        for (FileAttribute<?> attr : attrs) {
            hasPermissions |= attr.name().equals("posix:permissions");
        }
        if (!hasPermissions) {
            FileAttribute<?>[] withMode = Arrays.copyOf(attrs, attrs.length + 1);
            withMode[attrs.length] = PosixFilePermissions.asFileAttribute(
                    PosixFilePermissions.fromString(directory ? "rwx------" : "rw-------"));
            attrs = withMode;
        }
        for (;;) {
            long n;
            synchronized (TEMP_NAMES) {
                n = TEMP_NAMES.nextLong();
            }
            String name = prefix + Long.toString(n == Long.MIN_VALUE ? 0 : Math.abs(n)) + suffix;
            Path candidate;
            try {
                candidate = dir.getFileSystem().getPath(name);
            } catch (InvalidPathException e) {
                throw new IllegalArgumentException("Invalid prefix or suffix");
            }
            if (candidate.getParent() != null) {
                throw new IllegalArgumentException("Invalid prefix or suffix");
            }
            Path file = dir.resolve(candidate);
            try {
                return directory ? createDirectory(file, attrs) : createFile(file, attrs);
            } catch (FileAlreadyExistsException e) {
                // try another name
            }
        }
    }

    public static Path createTempFile(Path dir, String prefix, String suffix, FileAttribute<?>... attrs)
            throws IOException {
        if (dir == null) {
            throw new NullPointerException();
        }
        return createTemp(dir, prefix, suffix, false, attrs);
    }

    public static Path createTempFile(String prefix, String suffix, FileAttribute<?>... attrs) throws IOException {
        return createTemp(null, prefix, suffix, false, attrs);
    }

    public static Path createTempDirectory(Path dir, String prefix, FileAttribute<?>... attrs) throws IOException {
        if (dir == null) {
            throw new NullPointerException();
        }
        return createTemp(dir, prefix, null, true, attrs);
    }

    public static Path createTempDirectory(String prefix, FileAttribute<?>... attrs) throws IOException {
        return createTemp(null, prefix, null, true, attrs);
    }

    public static Path createSymbolicLink(Path link, Path target, FileAttribute<?>... attrs) throws IOException {
        provider(link).createSymbolicLink(link, target, attrs);
        return link;
    }

    public static Path createLink(Path link, Path existing) throws IOException {
        provider(link).createLink(link, existing);
        return link;
    }

    public static void delete(Path path) throws IOException {
        provider(path).delete(path);
    }

    public static boolean deleteIfExists(Path path) throws IOException {
        return provider(path).deleteIfExists(path);
    }

    // ---- copy and move ----

    public static Path copy(Path source, Path target, CopyOption... options) throws IOException {
        FileSystemProvider provider = provider(source);
        if (provider(target) == provider) {
            provider.copy(source, target, options);
            return target;
        }
        throw new ProviderMismatchException();
    }

    public static Path move(Path source, Path target, CopyOption... options) throws IOException {
        FileSystemProvider provider = provider(source);
        if (provider(target) == provider) {
            provider.move(source, target, options);
            return target;
        }
        throw new ProviderMismatchException();
    }

    public static Path readSymbolicLink(Path link) throws IOException {
        return provider(link).readSymbolicLink(link);
    }

    public static FileStore getFileStore(Path path) throws IOException {
        return provider(path).getFileStore(path);
    }

    public static boolean isSameFile(Path path, Path path2) throws IOException {
        return provider(path).isSameFile(path, path2);
    }

    public static boolean isHidden(Path path) throws IOException {
        return provider(path).isHidden(path);
    }

    /**
     * The content type from the extension of the file's name, as the user's ~/.mime.types or the
     * system's /etc/mime.types lists it; null when neither names it.
     */
    public static String probeContentType(Path path) throws IOException {
        Path name = path.getFileName();
        if (name == null) {
            return null;
        }
        String text = name.toString();
        int dot = text.lastIndexOf('.');
        if (dot < 0 || dot == text.length() - 1) {
            return null;
        }
        String extension = text.substring(dot + 1);
        String[] tables = {System.getProperty("user.home") + "/.mime.types", "/etc/mime.types"};
        for (String table : tables) {
            Path file = Paths.get(table);
            if (!isReadable(file)) {
                continue;
            }
            for (String line : readAllLines(file, StandardCharsets.ISO_8859_1)) {
                String trimmed = line.trim();
                if (trimmed.isEmpty() || trimmed.charAt(0) == '#') {
                    continue;
                }
                String[] words = trimmed.split("\\s+");
                for (int i = 1; i < words.length; i++) {
                    if (words[i].equalsIgnoreCase(extension)) {
                        return words[0];
                    }
                }
            }
        }
        return null;
    }

    // ---- attributes ----

    public static <V extends FileAttributeView> V getFileAttributeView(Path path, Class<V> type,
                                                                       LinkOption... options) {
        return provider(path).getFileAttributeView(path, type, options);
    }

    public static <A extends BasicFileAttributes> A readAttributes(Path path, Class<A> type, LinkOption... options)
            throws IOException {
        return provider(path).readAttributes(path, type, options);
    }

    public static Path setAttribute(Path path, String attribute, Object value, LinkOption... options)
            throws IOException {
        provider(path).setAttribute(path, attribute, value, options);
        return path;
    }

    public static Object getAttribute(Path path, String attribute, LinkOption... options) throws IOException {
        if (attribute.indexOf('*') >= 0 || attribute.indexOf(',') >= 0) {
            throw new IllegalArgumentException(attribute);
        }
        Map<String, Object> map = readAttributes(path, attribute, options);
        int colon = attribute.indexOf(':');
        return map.get(colon < 0 ? attribute : attribute.substring(colon + 1));
    }

    public static Map<String, Object> readAttributes(Path path, String attributes, LinkOption... options)
            throws IOException {
        return provider(path).readAttributes(path, attributes, options);
    }

    public static Set<PosixFilePermission> getPosixFilePermissions(Path path, LinkOption... options)
            throws IOException {
        return readAttributes(path, PosixFileAttributes.class, options).permissions();
    }

    public static Path setPosixFilePermissions(Path path, Set<PosixFilePermission> perms) throws IOException {
        PosixFileAttributeView view = getFileAttributeView(path, PosixFileAttributeView.class);
        if (view == null) {
            throw new UnsupportedOperationException();
        }
        view.setPermissions(perms);
        return path;
    }

    public static UserPrincipal getOwner(Path path, LinkOption... options) throws IOException {
        FileOwnerAttributeView view = getFileAttributeView(path, FileOwnerAttributeView.class, options);
        if (view == null) {
            throw new UnsupportedOperationException();
        }
        return view.getOwner();
    }

    public static Path setOwner(Path path, UserPrincipal owner) throws IOException {
        FileOwnerAttributeView view = getFileAttributeView(path, FileOwnerAttributeView.class);
        if (view == null) {
            throw new UnsupportedOperationException();
        }
        view.setOwner(owner);
        return path;
    }

    /** The attributes, or null when they cannot be read. */
    private static BasicFileAttributes attributesOrNull(Path path, LinkOption... options) {
        try {
            return readAttributes(path, BasicFileAttributes.class, options);
        } catch (IOException e) {
            return null;
        }
    }

    public static boolean isSymbolicLink(Path path) {
        BasicFileAttributes attrs = attributesOrNull(path, LinkOption.NOFOLLOW_LINKS);
        return attrs != null && attrs.isSymbolicLink();
    }

    public static boolean isDirectory(Path path, LinkOption... options) {
        BasicFileAttributes attrs = attributesOrNull(path, options);
        return attrs != null && attrs.isDirectory();
    }

    public static boolean isRegularFile(Path path, LinkOption... options) {
        BasicFileAttributes attrs = attributesOrNull(path, options);
        return attrs != null && attrs.isRegularFile();
    }

    public static FileTime getLastModifiedTime(Path path, LinkOption... options) throws IOException {
        return readAttributes(path, BasicFileAttributes.class, options).lastModifiedTime();
    }

    public static Path setLastModifiedTime(Path path, FileTime time) throws IOException {
        if (time == null) {
            throw new NullPointerException();
        }
        getFileAttributeView(path, BasicFileAttributeView.class).setTimes(time, null, null);
        return path;
    }

    public static long size(Path path) throws IOException {
        return readAttributes(path, BasicFileAttributes.class).size();
    }

    private static boolean followLinks(LinkOption... options) {
        boolean follow = true;
        for (LinkOption option : options) {
            if (option == LinkOption.NOFOLLOW_LINKS) {
                follow = false;
            } else if (option == null) {
                throw new NullPointerException();
            } else {
                throw new AssertionError("Should not get here");
            }
        }
        return follow;
    }

    public static boolean exists(Path path, LinkOption... options) {
        try {
            if (followLinks(options)) {
                provider(path).checkAccess(path);
            } else {
                readAttributes(path, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
            }
            return true;
        } catch (IOException e) {
            return false;
        }
    }

    public static boolean notExists(Path path, LinkOption... options) {
        try {
            if (followLinks(options)) {
                provider(path).checkAccess(path);
            } else {
                readAttributes(path, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
            }
            return false;
        } catch (NoSuchFileException e) {
            return true;
        } catch (IOException e) {
            return false;
        }
    }

    private static boolean isAccessible(Path path, AccessMode mode) {
        try {
            provider(path).checkAccess(path, mode);
            return true;
        } catch (IOException e) {
            return false;
        }
    }

    public static boolean isReadable(Path path) {
        return isAccessible(path, AccessMode.READ);
    }

    public static boolean isWritable(Path path) {
        return isAccessible(path, AccessMode.WRITE);
    }

    public static boolean isExecutable(Path path) {
        return isAccessible(path, AccessMode.EXECUTE);
    }

    // ---- tree walks ----

    public static Path walkFileTree(Path start, Set<FileVisitOption> options, int maxDepth,
                                    FileVisitor<? super Path> visitor) throws IOException {
        FileTreeWalker walker = new FileTreeWalker(options, maxDepth);
        try {
            FileTreeWalker.Event ev = walker.walk(start);
            do {
                FileVisitResult result;
                switch (ev.type) {
                    case ENTRY:
                        result = ev.exception == null ? visitor.visitFile(ev.file, ev.attrs)
                                : visitor.visitFileFailed(ev.file, ev.exception);
                        break;
                    case START_DIRECTORY:
                        result = visitor.preVisitDirectory(ev.file, ev.attrs);
                        if (result == FileVisitResult.SKIP_SUBTREE || result == FileVisitResult.SKIP_SIBLINGS) {
                            walker.pop();
                        }
                        break;
                    default:
                        result = visitor.postVisitDirectory(ev.file, ev.exception);
                        if (result == FileVisitResult.SKIP_SIBLINGS) {
                            result = FileVisitResult.CONTINUE;
                        }
                        break;
                }
                if (result == null) {
                    throw new NullPointerException();
                }
                if (result == FileVisitResult.TERMINATE) {
                    break;
                }
                if (result == FileVisitResult.SKIP_SIBLINGS) {
                    walker.skipRemainingSiblings();
                }
                ev = walker.next();
            } while (ev != null);
        } finally {
            walker.close();
        }
        return start;
    }

    public static Path walkFileTree(Path start, FileVisitor<? super Path> visitor) throws IOException {
        return walkFileTree(start, Collections.<FileVisitOption>emptySet(), Integer.MAX_VALUE, visitor);
    }

    // ---- text and bytes ----

    public static BufferedReader newBufferedReader(Path path, Charset cs) throws IOException {
        return new BufferedReader(CodingStreams.newReader(newInputStream(path), cs.newDecoder()));
    }

    public static BufferedReader newBufferedReader(Path path) throws IOException {
        return newBufferedReader(path, StandardCharsets.UTF_8);
    }

    public static BufferedWriter newBufferedWriter(Path path, Charset cs, OpenOption... options) throws IOException {
        return new BufferedWriter(CodingStreams.newWriter(newOutputStream(path, options), cs.newEncoder()));
    }

    public static BufferedWriter newBufferedWriter(Path path, OpenOption... options) throws IOException {
        return newBufferedWriter(path, StandardCharsets.UTF_8, options);
    }

    private static long copyStream(InputStream in, OutputStream out) throws IOException {
        long total = 0;
        byte[] buffer = new byte[BUFFER_SIZE];
        int n;
        while ((n = in.read(buffer)) > 0) {
            out.write(buffer, 0, n);
            total += n;
        }
        return total;
    }

    public static long copy(InputStream in, Path target, CopyOption... options) throws IOException {
        if (in == null) {
            throw new NullPointerException();
        }
        boolean replace = false;
        for (CopyOption option : options) {
            if (option == StandardCopyOption.REPLACE_EXISTING) {
                replace = true;
            } else if (option == null) {
                throw new NullPointerException("options contains 'null'");
            } else {
                throw new UnsupportedOperationException(option + " not supported");
            }
        }
        if (replace) {
            deleteIfExists(target);
        } else if (exists(target, LinkOption.NOFOLLOW_LINKS)) {
            throw new FileAlreadyExistsException(target.toString());
        }
        OutputStream out;
        try {
            out = newOutputStream(target, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE);
        } catch (FileAlreadyExistsException x) {
            throw x;
        }
        try {
            return copyStream(in, out);
        } finally {
            out.close();
        }
    }

    public static long copy(Path source, OutputStream out) throws IOException {
        if (out == null) {
            throw new NullPointerException();
        }
        InputStream in = newInputStream(source);
        try {
            return copyStream(in, out);
        } finally {
            in.close();
        }
    }

    public static byte[] readAllBytes(Path path) throws IOException {
        SeekableByteChannel channel = newByteChannel(path);
        InputStream in = sun.nio.fs.ChannelStreams.newInputStream(channel);
        try {
            long size = channel.size();
            if (size > MAX_BUFFER_SIZE) {
                throw new OutOfMemoryError("Required array size too large");
            }
            int capacity = (int) size;
            byte[] buf = new byte[capacity];
            int nread = 0;
            for (;;) {
                int n;
                while ((n = in.read(buf, nread, capacity - nread)) > 0) {
                    nread += n;
                }
                if (n < 0 || (n = in.read()) < 0) {
                    break;
                }
                if (capacity <= MAX_BUFFER_SIZE - capacity) {
                    capacity = Math.max(capacity << 1, BUFFER_SIZE);
                } else {
                    if (capacity == MAX_BUFFER_SIZE) {
                        throw new OutOfMemoryError("Required array size too large");
                    }
                    capacity = MAX_BUFFER_SIZE;
                }
                buf = Arrays.copyOf(buf, capacity);
                buf[nread++] = (byte) n;
            }
            return capacity == nread ? buf : Arrays.copyOf(buf, nread);
        } finally {
            in.close();
        }
    }

    public static List<String> readAllLines(Path path, Charset cs) throws IOException {
        BufferedReader reader = newBufferedReader(path, cs);
        try {
            List<String> result = new ArrayList<String>();
            String line;
            while ((line = reader.readLine()) != null) {
                result.add(line);
            }
            return result;
        } finally {
            reader.close();
        }
    }

    public static List<String> readAllLines(Path path) throws IOException {
        return readAllLines(path, StandardCharsets.UTF_8);
    }

    public static Path write(Path path, byte[] bytes, OpenOption... options) throws IOException {
        if (bytes == null) {
            throw new NullPointerException();
        }
        OutputStream out = newOutputStream(path, options);
        try {
            int len = bytes.length;
            int rem = len;
            while (rem > 0) {
                int n = Math.min(rem, BUFFER_SIZE);
                out.write(bytes, len - rem, n);
                rem -= n;
            }
        } finally {
            out.close();
        }
        return path;
    }

    public static Path write(Path path, Iterable<? extends CharSequence> lines, Charset cs, OpenOption... options)
            throws IOException {
        if (lines == null) {
            throw new NullPointerException();
        }
        BufferedWriter writer = newBufferedWriter(path, cs, options);
        try {
            for (CharSequence line : lines) {
                writer.append(line);
                writer.newLine();
            }
        } finally {
            writer.close();
        }
        return path;
    }

    public static Path write(Path path, Iterable<? extends CharSequence> lines, OpenOption... options)
            throws IOException {
        return write(path, lines, StandardCharsets.UTF_8, options);
    }

    // ---- streams of paths and lines ----

    private static Runnable closer(final Closeable closeable) {
        return new Runnable() {
            @Override
            public void run() {
                try {
                    closeable.close();
                } catch (IOException e) {
                    throw new UncheckedIOException(e);
                }
            }
        };
    }

    private static <T> Stream<T> streamOf(Iterator<T> iterator, Closeable resource) {
        return StreamSupport.stream(Spliterators.spliteratorUnknownSize(iterator, Spliterator.DISTINCT), false)
                .onClose(closer(resource));
    }

    public static Stream<Path> list(Path dir) throws IOException {
        final DirectoryStream<Path> ds = newDirectoryStream(dir);
        try {
            final Iterator<Path> delegate = ds.iterator();
            Iterator<Path> it = new Iterator<Path>() {
                @Override
                public boolean hasNext() {
                    try {
                        return delegate.hasNext();
                    } catch (DirectoryIteratorException e) {
                        throw new UncheckedIOException(e.getCause());
                    }
                }

                @Override
                public Path next() {
                    try {
                        return delegate.next();
                    } catch (DirectoryIteratorException e) {
                        throw new UncheckedIOException(e.getCause());
                    }
                }
            };
            return streamOf(it, ds);
        } catch (Error | RuntimeException e) {
            try {
                ds.close();
            } catch (IOException ex) {
                e.addSuppressed(ex);
            }
            throw e;
        }
    }

    /** The events of a walk that a stream shows: files and started directories, failures thrown unchecked. */
    private static final class WalkIterator implements Iterator<FileTreeWalker.Event>, Closeable {
        private final FileTreeWalker walker;
        private FileTreeWalker.Event next;

        WalkIterator(Path start, int maxDepth, FileVisitOption[] options) throws IOException {
            walker = new FileTreeWalker(Arrays.asList(options), maxDepth);
            next = walker.walk(start);
            if (next.exception != null) {
                throw next.exception;
            }
        }

        private void fetch() {
            while (next == null) {
                FileTreeWalker.Event ev = walker.next();
                if (ev == null) {
                    return;
                }
                if (ev.exception != null) {
                    throw new UncheckedIOException(ev.exception);
                }
                if (ev.type != FileTreeWalker.EventType.END_DIRECTORY) {
                    next = ev;
                }
            }
        }

        @Override
        public boolean hasNext() {
            if (!walker.isOpen()) {
                throw new IllegalStateException();
            }
            fetch();
            return next != null;
        }

        @Override
        public FileTreeWalker.Event next() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            FileTreeWalker.Event result = next;
            next = null;
            return result;
        }

        @Override
        public void close() {
            walker.close();
        }
    }

    /** The walk's paths, or only those the matcher accepts (matcher null: all). */
    private static Stream<Path> walkStream(Path start, int maxDepth, final BiPredicate<Path, BasicFileAttributes> matcher,
                                           FileVisitOption[] options) throws IOException {
        final WalkIterator events = new WalkIterator(start, maxDepth, options);
        Iterator<Path> paths = new Iterator<Path>() {
            private Path next;

            @Override
            public boolean hasNext() {
                while (next == null && events.hasNext()) {
                    FileTreeWalker.Event ev = events.next();
                    if (matcher == null || matcher.test(ev.file, ev.attrs)) {
                        next = ev.file;
                    }
                }
                return next != null;
            }

            @Override
            public Path next() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                Path result = next;
                next = null;
                return result;
            }
        };
        return streamOf(paths, events);
    }

    public static Stream<Path> walk(Path start, int maxDepth, FileVisitOption... options) throws IOException {
        return walkStream(start, maxDepth, null, options);
    }

    public static Stream<Path> walk(Path start, FileVisitOption... options) throws IOException {
        return walk(start, Integer.MAX_VALUE, options);
    }

    public static Stream<Path> find(Path start, int maxDepth, BiPredicate<Path, BasicFileAttributes> matcher,
                                    FileVisitOption... options) throws IOException {
        if (matcher == null) {
            throw new NullPointerException();
        }
        return walkStream(start, maxDepth, matcher, options);
    }

    public static Stream<String> lines(Path path, Charset cs) throws IOException {
        BufferedReader br = newBufferedReader(path, cs);
        try {
            return br.lines().onClose(closer(br));
        } catch (Error | RuntimeException e) {
            try {
                br.close();
            } catch (IOException ex) {
                e.addSuppressed(ex);
            }
            throw e;
        }
    }

    public static Stream<String> lines(Path path) throws IOException {
        return lines(path, StandardCharsets.UTF_8);
    }
}
