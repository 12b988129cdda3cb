package sun.nio.fs;

import java.io.IOException;
import java.nio.file.ClosedWatchServiceException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NotDirectoryException;
import java.nio.file.Path;
import java.nio.file.StandardWatchEventKinds;
import java.nio.file.WatchEvent;
import java.nio.file.WatchKey;
import java.nio.file.WatchService;
import java.nio.file.Watchable;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.concurrent.TimeUnit;

/**
 * A watch service that finds changes by comparing snapshots of each registered directory: a daemon
 * thread lists the directories every POLL_MILLIS and reports new entries (ENTRY_CREATE), vanished
 * ones (ENTRY_DELETE) and ones whose modification time or size changed (ENTRY_MODIFY). A key whose
 * directory is gone becomes invalid and is signalled once more.
 */
final class PollingWatchService implements WatchService {
    static final long POLL_MILLIS = 100;
    private static final int MAX_EVENTS = 512;

    private final UnixFileSystem fs;
    private final Object lock = new Object();
    private final Map<Object, Key> keys = new HashMap<Object, Key>();   // by the directory's file key
    private final ArrayDeque<Key> signalled = new ArrayDeque<Key>();
    private boolean closed;
    private Thread poller;

    PollingWatchService(UnixFileSystem fs) {
        this.fs = fs;
    }

    UnixFileSystem fileSystem() {
        return fs;
    }

    private static final class Event<T> implements WatchEvent<T> {
        private final Kind<T> kind;
        private final T context;
        private int count = 1;

        Event(Kind<T> kind, T context) {
            this.kind = kind;
            this.context = context;
        }

        public Kind<T> kind() {
            return kind;
        }

        public int count() {
            return count;
        }

        public T context() {
            return context;
        }
    }

    /**
     * The modification time and size of an entry, compared between snapshots. A directory's own
     * changes (entries made or removed inside it) are not changes of the watched directory's entry.
     */
    private static final class Stamp {
        final long modified;
        final long size;

        Stamp(BasicFileAttributes a) {
            boolean dir = a.isDirectory();
            modified = dir ? 0 : a.lastModifiedTime().to(TimeUnit.NANOSECONDS);
            size = dir ? 0 : a.size();
        }

        boolean same(Stamp o) {
            return modified == o.modified && size == o.size;
        }
    }

    private final class Key implements WatchKey {
        private final Path dir;
        private final Object fileKey;
        private boolean create, delete, modify;
        private boolean valid = true;
        private boolean isSignalled;
        private List<WatchEvent<?>> events = new ArrayList<WatchEvent<?>>();
        private Map<Path, Stamp> snapshot;

        Key(Path dir, Object fileKey) {
            this.dir = dir;
            this.fileKey = fileKey;
        }

        public boolean isValid() {
            synchronized (lock) {
                return valid;
            }
        }

        public List<WatchEvent<?>> pollEvents() {
            synchronized (lock) {
                List<WatchEvent<?>> result = events;
                events = new ArrayList<WatchEvent<?>>();
                return result;
            }
        }

        public boolean reset() {
            synchronized (lock) {
                if (!valid) return false;
                if (isSignalled) {
                    if (events.isEmpty()) {
                        isSignalled = false;
                    } else {
                        signalled.add(this);
                        lock.notifyAll();
                    }
                }
                return true;
            }
        }

        public void cancel() {
            synchronized (lock) {
                if (!valid) return;
                valid = false;
                keys.remove(fileKey);
            }
        }

        public Watchable watchable() {
            return dir;
        }

        /** Adds an event, counting a repeat of the last one; signals the key. Called with the lock held. */
        <T> void add(WatchEvent.Kind<T> kind, T context) {
            int n = events.size();
            if (n > 0) {
                WatchEvent<?> last = events.get(n - 1);
                if (last.kind() == StandardWatchEventKinds.OVERFLOW) {
                    ((Event<?>) last).count++;
                    return;
                }
                if (last.kind() == kind && context != null && context.equals(last.context())) {
                    ((Event<?>) last).count++;
                    signal();
                    return;
                }
            }
            if (n >= MAX_EVENTS) {
                events.clear();
                events.add(new Event<Object>(StandardWatchEventKinds.OVERFLOW, null));
            } else {
                events.add(new Event<T>(kind, context));
            }
            signal();
        }

        void signal() {
            if (!isSignalled) {
                isSignalled = true;
                signalled.add(this);
                lock.notifyAll();
            }
        }
    }

    /** The directory's entries with their stamps; null when it cannot be read any more. */
    private static Map<Path, Stamp> list(Path dir) {
        Map<Path, Stamp> m = new HashMap<Path, Stamp>();
        try (DirectoryStream<Path> ds = Files.newDirectoryStream(dir)) {
            for (Path p : ds) {
                try {
                    m.put(p.getFileName(), new Stamp(Files.readAttributes(p, BasicFileAttributes.class,
                            LinkOption.NOFOLLOW_LINKS)));
                } catch (IOException e) {
                    // removed between the listing and the look: the next round sees it gone
                }
            }
        } catch (IOException e) {
            return null;
        }
        return m;
    }

    WatchKey register(Path dir, WatchEvent.Kind<?>[] kinds, WatchEvent.Modifier... modifiers) throws IOException {
        boolean create = false, delete = false, modify = false;
        for (WatchEvent.Kind<?> k : kinds) {
            if (k == StandardWatchEventKinds.ENTRY_CREATE) {
                create = true;
            } else if (k == StandardWatchEventKinds.ENTRY_DELETE) {
                delete = true;
            } else if (k == StandardWatchEventKinds.ENTRY_MODIFY) {
                modify = true;
            } else if (k != StandardWatchEventKinds.OVERFLOW) {
                if (k == null) throw new NullPointerException("An element in event set is 'null'");
                throw new UnsupportedOperationException(k.name());
            }
        }
        for (WatchEvent.Modifier m : modifiers) {
            if (m == null) throw new NullPointerException();
            throw new UnsupportedOperationException("Modifier not supported");
        }
        if (!create && !delete && !modify) throw new IllegalArgumentException("No events to register");
        synchronized (lock) {
            if (closed) throw new ClosedWatchServiceException();
        }
        BasicFileAttributes attrs = Files.readAttributes(dir, BasicFileAttributes.class);
        if (!attrs.isDirectory()) throw new NotDirectoryException(dir.toString());
        Object fileKey = attrs.fileKey();
        Map<Path, Stamp> first = list(dir);
        if (first == null) throw new NotDirectoryException(dir.toString());
        synchronized (lock) {
            if (closed) throw new ClosedWatchServiceException();
            Key key = keys.get(fileKey);
            if (key == null) {
                key = new Key(dir, fileKey);
                key.snapshot = first;
                keys.put(fileKey, key);
            }
            key.create = create;
            key.delete = delete;
            key.modify = modify;
            if (poller == null) {
                poller = new Thread(new Runnable() {
                    public void run() {
                        pollLoop();
                    }
                }, "watch-service-poller");
                poller.setDaemon(true);
                poller.start();
            }
            return key;
        }
    }

    private void pollLoop() {
        while (true) {
            List<Key> round;
            synchronized (lock) {
                if (closed) return;
                round = new ArrayList<Key>(keys.values());
            }
            for (Key k : round) scan(k);
            try {
                Thread.sleep(POLL_MILLIS);
            } catch (InterruptedException e) {
                // closing interrupts the sleep: the loop head sees it
            }
        }
    }

    private void scan(Key k) {
        Map<Path, Stamp> now = list(k.dir);
        synchronized (lock) {
            if (!k.valid) return;
            if (now == null) {
                k.valid = false;
                keys.remove(k.fileKey);
                k.signal();
                return;
            }
            Map<Path, Stamp> before = k.snapshot;
            for (Map.Entry<Path, Stamp> e : now.entrySet()) {
                Stamp old = before.get(e.getKey());
                if (old == null) {
                    if (k.create) k.add(StandardWatchEventKinds.ENTRY_CREATE, e.getKey());
                } else if (!old.same(e.getValue())) {
                    if (k.modify) k.add(StandardWatchEventKinds.ENTRY_MODIFY, e.getKey());
                }
            }
            for (Path p : before.keySet()) {
                if (!now.containsKey(p) && k.delete) k.add(StandardWatchEventKinds.ENTRY_DELETE, p);
            }
            k.snapshot = now;
        }
    }

    private void checkOpen() {
        if (closed) throw new ClosedWatchServiceException();
    }

    public WatchKey poll() {
        synchronized (lock) {
            checkOpen();
            return signalled.poll();
        }
    }

    public WatchKey poll(long timeout, TimeUnit unit) throws InterruptedException {
        long deadline = System.nanoTime() + unit.toNanos(timeout);
        synchronized (lock) {
            while (true) {
                checkOpen();
                WatchKey k = signalled.poll();
                if (k != null) return k;
                long left = deadline - System.nanoTime();
                if (left <= 0) return null;
                TimeUnit.NANOSECONDS.timedWait(lock, left);
            }
        }
    }

    public WatchKey take() throws InterruptedException {
        synchronized (lock) {
            while (true) {
                checkOpen();
                WatchKey k = signalled.poll();
                if (k != null) return k;
                lock.wait();
            }
        }
    }

    public void close() throws IOException {
        Thread t;
        synchronized (lock) {
            if (closed) return;
            closed = true;
            for (Iterator<Key> it = keys.values().iterator(); it.hasNext(); ) {
                it.next().valid = false;
                it.remove();
            }
            signalled.clear();
            lock.notifyAll();
            t = poller;
        }
        if (t != null) t.interrupt();
    }
}
