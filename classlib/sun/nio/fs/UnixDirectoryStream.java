package sun.nio.fs;

import java.io.IOException;
import java.nio.file.DirectoryIteratorException;
import java.nio.file.DirectoryStream;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.NoSuchElementException;

/** The entries of a directory as the directory stream reads them, "." and ".." left out. */
final class UnixDirectoryStream implements DirectoryStream<Path> {
    private final UnixPath dir;
    private final DirectoryStream.Filter<? super Path> filter;
    private final Object lock = new Object();
    private long stream;
    private boolean closed;
    private boolean iteratorTaken;

    UnixDirectoryStream(UnixPath dir, long stream, DirectoryStream.Filter<? super Path> filter) {
        this.dir = dir;
        this.stream = stream;
        this.filter = filter;
    }

    @Override
    public void close() throws IOException {
        synchronized (lock) {
            if (closed) {
                return;
            }
            closed = true;
            try {
                UnixNativeDispatcher.closedir(stream);
            } catch (UnixException e) {
                throw e.translate(dir);
            }
        }
    }

    @Override
    public Iterator<Path> iterator() {
        synchronized (lock) {
            if (closed) {
                throw new IllegalStateException("Directory stream is closed");
            }
            if (iteratorTaken) {
                throw new IllegalStateException("Iterator already obtained");
            }
            iteratorTaken = true;
        }
        return new Iterator<Path>() {
            private Path next;
            private boolean atEnd;

            /** The next accepted entry, or null at the end or once the stream is closed. */
            private Path read() {
                for (;;) {
                    byte[] name;
                    synchronized (lock) {
                        if (closed) {
                            return null;
                        }
                        try {
                            name = UnixNativeDispatcher.readdir(stream);
                        } catch (UnixException e) {
                            throw new DirectoryIteratorException(e.translate(dir));
                        }
                    }
                    if (name == null) {
                        return null;
                    }
                    if ((name.length == 1 && name[0] == '.') || (name.length == 2 && name[0] == '.' && name[1] == '.')) {
                        continue;
                    }
                    Path entry = dir.resolve(UnixPath.decode(name));
                    try {
                        if (filter == null || filter.accept(entry)) {
                            return entry;
                        }
                    } catch (IOException e) {
                        throw new DirectoryIteratorException(e);
                    }
                }
            }

            @Override
            public boolean hasNext() {
                if (next == null && !atEnd) {
                    next = read();
                    atEnd = next == null;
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

            @Override
            public void remove() {
                throw new UnsupportedOperationException();
            }
        };
    }
}
