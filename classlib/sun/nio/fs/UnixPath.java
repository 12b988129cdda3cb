package sun.nio.fs;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileSystem;
import java.nio.file.InvalidPathException;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.ProviderMismatchException;
import java.nio.file.WatchEvent;
import java.nio.file.WatchKey;
import java.nio.file.WatchService;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;
import java.util.NoSuchElementException;

/**
 * A path of the default file system: its text without repeated or trailing slashes, and the offsets of
 * its names. The empty path has one name, itself; the root has none.
 */
final class UnixPath implements Path {
    private final UnixFileSystem fs;
    private final String path;
    private byte[] bytes;
    private int[] offsets;

    UnixPath(UnixFileSystem fs, String input) {
        this.fs = fs;
        this.path = normalizeSlashes(input);
    }

    static byte[] encode(String s) {
        return s.getBytes(StandardCharsets.UTF_8);
    }

    static String decode(byte[] b) {
        return new String(b, StandardCharsets.UTF_8);
    }

    private static String normalizeSlashes(String input) {
        int n = input.length();
        for (int i = 0; i < n; i++) {
            if (input.charAt(i) == '\u0000') {
                throw new InvalidPathException(input, "Nul character not allowed");
            }
        }
        StringBuilder sb = null;
        char previous = 0;
        for (int i = 0; i < n; i++) {
            char c = input.charAt(i);
            boolean drop = c == '/' && (previous == '/' || (i == n - 1 && i > 0));
            if (drop && sb == null) {
                sb = new StringBuilder(n);
                sb.append(input, 0, i);
            } else if (!drop && sb != null) {
                sb.append(c);
            }
            previous = c;
        }
        if (sb == null) {
            return input;
        }
        int length = sb.length();
        if (length > 1 && sb.charAt(length - 1) == '/') {
            sb.setLength(length - 1);
        }
        return sb.toString();
    }

    /** A path of this file system from a "file" URI, as Paths.get(URI) takes it. */
    static UnixPath fromUri(UnixFileSystem fs, java.net.URI uri) {
        // java.io.File makes the same checks of the URI, with the same messages.
        java.io.File file = new java.io.File(uri);
        String raw = uri.getRawPath();
        for (int i = 0; i < raw.length(); i++) {
            char c = raw.charAt(i);
            if (c >= 0x80) {
                throw new IllegalArgumentException("Bad escape");
            }
            if (c == '%' && i + 2 < raw.length() && raw.charAt(i + 1) == '0' && raw.charAt(i + 2) == '0') {
                throw new IllegalArgumentException("Nul character not allowed");
            }
        }
        return new UnixPath(fs, file.getPath());
    }

    // Bytes a URI path may hold as they are: the unreserved and the path's own punctuation.
    private static boolean isUriPathByte(int b) {
        return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')
                || "-_.!~*'():@&=+$,;/".indexOf(b) >= 0;
    }

    public java.net.URI toUri() {
        byte[] absolute = ((UnixPath) toAbsolutePath()).bytes();
        StringBuilder sb = new StringBuilder("file://");
        for (byte value : absolute) {
            int b = value & 0xff;
            if (isUriPathByte(b)) {
                sb.append((char) b);
            } else {
                sb.append('%').append(Character.toUpperCase(Character.forDigit(b >> 4, 16)))
                        .append(Character.toUpperCase(Character.forDigit(b & 0xf, 16)));
            }
        }
        if (sb.charAt(sb.length() - 1) != '/') {
            UnixFileAttributes attrs = UnixFileAttributes.getIfExists((UnixPath) toAbsolutePath(), true);
            if (attrs != null && attrs.isDirectory()) {
                sb.append('/');
            }
        }
        return java.net.URI.create(sb.toString());
    }

    byte[] bytes() {
        if (bytes == null) {
            bytes = encode(path);
        }
        return bytes;
    }

    boolean isEmpty() {
        return path.isEmpty();
    }

    /** The start of each name in the text. */
    private int[] offsets() {
        if (offsets == null) {
            List<Integer> starts = new ArrayList<Integer>();
            if (path.isEmpty()) {
                starts.add(0);
            } else {
                for (int i = 0; i < path.length(); i++) {
                    if (path.charAt(i) != '/' && (i == 0 || path.charAt(i - 1) == '/')) {
                        starts.add(i);
                    }
                }
            }
            int[] result = new int[starts.size()];
            for (int i = 0; i < result.length; i++) {
                result[i] = starts.get(i);
            }
            offsets = result;
        }
        return offsets;
    }

    private String nameText(int i) {
        int[] o = offsets();
        int end = i + 1 < o.length ? o[i + 1] - 1 : path.length();
        return path.substring(o[i], end);
    }

    private UnixPath make(String text) {
        return new UnixPath(fs, text);
    }

    static UnixPath toUnixPath(Path obj) {
        if (obj == null) {
            throw new NullPointerException();
        }
        if (!(obj instanceof UnixPath)) {
            throw new ProviderMismatchException();
        }
        return (UnixPath) obj;
    }

    @Override
    public FileSystem getFileSystem() {
        return fs;
    }

    @Override
    public boolean isAbsolute() {
        return path.startsWith("/");
    }

    @Override
    public Path getRoot() {
        return isAbsolute() ? fs.root() : null;
    }

    @Override
    public Path getFileName() {
        int count = getNameCount();
        if (count == 0) {
            return null;
        }
        if (count == 1 && !isAbsolute()) {
            return this;
        }
        return make(nameText(count - 1));
    }

    @Override
    public Path getParent() {
        int count = getNameCount();
        if (count == 0) {
            return null;
        }
        int start = offsets()[count - 1];
        if (start == 0) {
            return null;
        }
        return make(start == 1 ? "/" : path.substring(0, start - 1));
    }

    @Override
    public int getNameCount() {
        return offsets().length;
    }

    @Override
    public Path getName(int index) {
        if (index < 0 || index >= getNameCount()) {
            throw new IllegalArgumentException();
        }
        return make(nameText(index));
    }

    @Override
    public Path subpath(int beginIndex, int endIndex) {
        int count = getNameCount();
        if (beginIndex < 0 || beginIndex >= count || endIndex > count || beginIndex >= endIndex) {
            throw new IllegalArgumentException();
        }
        int[] o = offsets();
        int end = endIndex < count ? o[endIndex] - 1 : path.length();
        return make(path.substring(o[beginIndex], end));
    }

    @Override
    public boolean startsWith(Path other) {
        if (!(other instanceof UnixPath)) {
            if (other == null) {
                throw new NullPointerException();
            }
            return false;
        }
        UnixPath that = (UnixPath) other;
        if (that.isAbsolute() != isAbsolute()) {
            return false;
        }
        int n = that.getNameCount();
        if (n > getNameCount()) {
            return false;
        }
        if (that.isEmpty()) {
            return isEmpty();
        }
        for (int i = 0; i < n; i++) {
            if (!that.nameText(i).equals(nameText(i))) {
                return false;
            }
        }
        return true;
    }

    @Override
    public boolean startsWith(String other) {
        return startsWith(fs.getPath(other));
    }

    @Override
    public boolean endsWith(Path other) {
        if (!(other instanceof UnixPath)) {
            if (other == null) {
                throw new NullPointerException();
            }
            return false;
        }
        UnixPath that = (UnixPath) other;
        if (that.isAbsolute()) {
            return that.path.equals(path);
        }
        int n = that.getNameCount();
        int count = getNameCount();
        if (n > count) {
            return false;
        }
        if (that.isEmpty()) {
            return isEmpty();
        }
        for (int i = 0; i < n; i++) {
            if (!that.nameText(n - 1 - i).equals(nameText(count - 1 - i))) {
                return false;
            }
        }
        return true;
    }

    @Override
    public boolean endsWith(String other) {
        return endsWith(fs.getPath(other));
    }

    @Override
    public Path normalize() {
        int count = getNameCount();
        List<String> kept = new ArrayList<String>(count);
        for (int i = 0; i < count; i++) {
            String name = nameText(i);
            if (name.equals(".")) {
                continue;
            }
            if (name.equals("..")) {
                if (!kept.isEmpty() && !kept.get(kept.size() - 1).equals("..")) {
                    kept.remove(kept.size() - 1);
                    continue;
                }
                if (isAbsolute()) {
                    continue;
                }
            }
            kept.add(name);
        }
        StringBuilder sb = new StringBuilder(path.length());
        if (isAbsolute()) {
            sb.append('/');
        }
        for (int i = 0; i < kept.size(); i++) {
            if (i > 0) {
                sb.append('/');
            }
            sb.append(kept.get(i));
        }
        String text = sb.toString();
        return text.equals(path) ? this : make(text);
    }

    @Override
    public Path resolve(Path obj) {
        UnixPath other = toUnixPath(obj);
        if (other.isAbsolute()) {
            return other;
        }
        if (other.isEmpty()) {
            return this;
        }
        if (isEmpty()) {
            return other;
        }
        return make(path.equals("/") ? "/" + other.path : path + "/" + other.path);
    }

    @Override
    public Path resolve(String other) {
        return resolve(fs.getPath(other));
    }

    @Override
    public Path resolveSibling(Path other) {
        if (other == null) {
            throw new NullPointerException();
        }
        Path parent = getParent();
        return parent == null ? other : parent.resolve(other);
    }

    @Override
    public Path resolveSibling(String other) {
        return resolveSibling(fs.getPath(other));
    }

    @Override
    public Path relativize(Path obj) {
        UnixPath other = toUnixPath(obj);
        if (other.equals(this)) {
            return make("");
        }
        if (isAbsolute() != other.isAbsolute()) {
            throw new IllegalArgumentException("'other' is different type of Path");
        }
        if (isEmpty()) {
            return other;
        }
        int count = getNameCount();
        int otherCount = other.getNameCount();
        int common = 0;
        while (common < count && common < otherCount && nameText(common).equals(other.nameText(common))) {
            common++;
        }
        StringBuilder sb = new StringBuilder();
        for (int i = common; i < count; i++) {
            if (sb.length() > 0) {
                sb.append('/');
            }
            sb.append("..");
        }
        if (common < otherCount) {
            if (sb.length() > 0) {
                sb.append('/');
            }
            sb.append(other.subpath(common, otherCount).toString());
        }
        return make(sb.toString());
    }

    @Override
    public UnixPath toAbsolutePath() {
        if (isAbsolute()) {
            return this;
        }
        return (UnixPath) fs.defaultDirectory().resolve(this);
    }

    @Override
    public Path toRealPath(LinkOption... options) throws IOException {
        UnixPath absolute = toAbsolutePath();
        if (UnixFileSystemProvider.followLinks(options)) {
            try {
                return make(decode(UnixNativeDispatcher.realpath(absolute)));
            } catch (UnixException e) {
                throw e.translate(this);
            }
        }
        // Without following links: resolve "." and ".." by name, except after a link.
        UnixPath result = fs.root();
        for (int i = 0; i < absolute.getNameCount(); i++) {
            String name = absolute.nameText(i);
            if (name.equals(".")) {
                continue;
            }
            if (name.equals("..")) {
                UnixFileAttributes attrs = UnixFileAttributes.getIfExists(result, false);
                if (attrs != null && attrs.isSymbolicLink()) {
                    try {
                        result = make(decode(UnixNativeDispatcher.realpath(result)));
                    } catch (UnixException e) {
                        throw e.translate(this);
                    }
                }
                Path parent = result.getParent();
                result = parent == null ? fs.root() : (UnixPath) parent;
                continue;
            }
            result = (UnixPath) result.resolve(name);
        }
        try {
            UnixFileAttributes.get(result, false);
        } catch (UnixException e) {
            throw e.translate(this);
        }
        return result;
    }

    /** Throws NoSuchFileException unless the file exists. */
    void checkExists() throws IOException {
        if (UnixFileAttributes.getIfExists(this, true) == null) {
            throw new NoSuchFileException(path);
        }
    }

    @Override
    public File toFile() {
        return new File(path);
    }

    @Override
    public WatchKey register(WatchService watcher, WatchEvent.Kind<?>[] events, WatchEvent.Modifier... modifiers)
            throws IOException {
        if (watcher == null) throw new NullPointerException();
        if (!(watcher instanceof PollingWatchService) || ((PollingWatchService) watcher).fileSystem() != fs) {
            throw new ProviderMismatchException();
        }
        return ((PollingWatchService) watcher).register(this, events, modifiers);
    }

    @Override
    public WatchKey register(WatchService watcher, WatchEvent.Kind<?>... events) throws IOException {
        return register(watcher, events, new WatchEvent.Modifier[0]);
    }

    @Override
    public Iterator<Path> iterator() {
        return new Iterator<Path>() {
            private int i;

            @Override
            public boolean hasNext() {
                return i < getNameCount();
            }

            @Override
            public Path next() {
                if (i >= getNameCount()) {
                    throw new NoSuchElementException();
                }
                return getName(i++);
            }
        };
    }

    /** Byte-wise, unsigned. */
    @Override
    public int compareTo(Path other) {
        byte[] a = bytes();
        byte[] b = ((UnixPath) other).bytes();
        int n = Math.min(a.length, b.length);
        for (int i = 0; i < n; i++) {
            int c = (a[i] & 0xff) - (b[i] & 0xff);
            if (c != 0) {
                return c;
            }
        }
        return a.length - b.length;
    }

    @Override
    public boolean equals(Object obj) {
        return obj instanceof UnixPath && ((UnixPath) obj).path.equals(path);
    }

    @Override
    public int hashCode() {
        int h = 0;
        byte[] b = bytes();
        for (int i = 0; i < b.length; i++) {
            h = 31 * h + (b[i] & 0xff);
        }
        return h;
    }

    @Override
    public String toString() {
        return path;
    }
}
