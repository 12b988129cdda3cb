package java.nio.file;

import java.io.Closeable;
import java.io.IOException;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.ArrayDeque;
import java.util.Iterator;

/**
 * A depth-first walk of a file tree, one event at a time: an entry (a file, or a directory at the depth
 * limit or that failed), the start of a directory whose entries follow, and its end.
 */
final class FileTreeWalker implements Closeable {
    enum EventType { START_DIRECTORY, END_DIRECTORY, ENTRY }

    static final class Event {
        final EventType type;
        final Path file;
        final BasicFileAttributes attrs;
        final IOException exception;

        Event(EventType type, Path file, BasicFileAttributes attrs, IOException exception) {
            this.type = type;
            this.file = file;
            this.attrs = attrs;
            this.exception = exception;
        }
    }

    private static final class Directory {
        final Path dir;
        final Object key;
        final DirectoryStream<Path> stream;
        final Iterator<Path> iterator;
        boolean skipped;

        Directory(Path dir, Object key, DirectoryStream<Path> stream) {
            this.dir = dir;
            this.key = key;
            this.stream = stream;
            this.iterator = stream.iterator();
        }
    }

    private final boolean followLinks;
    private final LinkOption[] linkOptions;
    private final int maxDepth;
    private final ArrayDeque<Directory> stack = new ArrayDeque<Directory>();
    private boolean closed;

    FileTreeWalker(Iterable<FileVisitOption> options, int maxDepth) {
        boolean follow = false;
        for (FileVisitOption option : options) {
            if (option == FileVisitOption.FOLLOW_LINKS) {
                follow = true;
            } else {
                throw new NullPointerException();
            }
        }
        if (maxDepth < 0) {
            throw new IllegalArgumentException("'maxDepth' is negative");
        }
        this.followLinks = follow;
        this.linkOptions = follow ? new LinkOption[0] : new LinkOption[] {LinkOption.NOFOLLOW_LINKS};
        this.maxDepth = maxDepth;
    }

    /** The attributes; a broken link, when links are followed, is read as the link itself. */
    private BasicFileAttributes attributesOf(Path file) throws IOException {
        try {
            return Files.readAttributes(file, BasicFileAttributes.class, linkOptions);
        } catch (IOException e) {
            if (!followLinks) {
                throw e;
            }
            return Files.readAttributes(file, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
        }
    }

    private boolean wouldLoop(Path dir, Object key) {
        for (Directory ancestor : stack) {
            if (key != null && ancestor.key != null) {
                if (key.equals(ancestor.key)) {
                    return true;
                }
            } else {
                try {
                    if (Files.isSameFile(dir, ancestor.dir)) {
                        return true;
                    }
                } catch (IOException ignore) {
                    // not decidable: not taken as a loop
                }
            }
        }
        return false;
    }

    private Event visit(Path entry) {
        BasicFileAttributes attrs;
        try {
            attrs = attributesOf(entry);
        } catch (IOException e) {
            return new Event(EventType.ENTRY, entry, null, e);
        }
        if (stack.size() >= maxDepth || !attrs.isDirectory()) {
            return new Event(EventType.ENTRY, entry, attrs, null);
        }
        if (followLinks && wouldLoop(entry, attrs.fileKey())) {
            return new Event(EventType.ENTRY, entry, attrs, new FileSystemLoopException(entry.toString()));
        }
        DirectoryStream<Path> stream;
        try {
            stream = Files.newDirectoryStream(entry);
        } catch (IOException e) {
            return new Event(EventType.ENTRY, entry, attrs, e);
        }
        stack.push(new Directory(entry, attrs.fileKey(), stream));
        return new Event(EventType.START_DIRECTORY, entry, attrs, null);
    }

    Event walk(Path start) {
        if (closed) {
            throw new IllegalStateException("Closed");
        }
        return visit(start);
    }

    /** The next event, or null when the walk is over. */
    Event next() {
        for (;;) {
            Directory top = stack.peek();
            if (top == null) {
                return null;
            }
            IOException failure = null;
            Path entry = null;
            if (!top.skipped) {
                try {
                    if (top.iterator.hasNext()) {
                        entry = top.iterator.next();
                    }
                } catch (DirectoryIteratorException e) {
                    failure = e.getCause();
                }
            }
            if (entry == null) {
                try {
                    top.stream.close();
                } catch (IOException e) {
                    if (failure == null) {
                        failure = e;
                    } else {
                        failure.addSuppressed(e);
                    }
                }
                stack.pop();
                return new Event(EventType.END_DIRECTORY, top.dir, null, failure);
            }
            return visit(entry);
        }
    }

    /** Leaves the directory just started without its entries or its end event. */
    void pop() {
        Directory top = stack.pop();
        try {
            top.stream.close();
        } catch (IOException ignore) {
            // its entries are not wanted
        }
    }

    void skipRemainingSiblings() {
        if (!stack.isEmpty()) {
            stack.peek().skipped = true;
        }
    }

    boolean isOpen() {
        return !closed;
    }

    @Override
    public void close() {
        if (!closed) {
            while (!stack.isEmpty()) {
                pop();
            }
            closed = true;
        }
    }
}
