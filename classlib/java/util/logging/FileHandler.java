package java.util.logging;

import java.io.BufferedOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.channels.FileChannel;
import java.nio.channels.OverlappingFileLockException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardOpenOption;
import java.util.HashSet;

/**
 * Writes records to a file, or to a rotating set of count files of about limit bytes each. The
 * names come from a pattern: "/" separates names, %t is the temporary directory, %h the user's
 * home, %g the generation (0 newest), %u a number that makes the name unique, %% a percent sign.
 * A file set is claimed by a lock file (the first name plus ".lck") locked with a file lock, so
 * another handler in this VM or another process takes the next unique number; closing the
 * handler removes the lock file.
 */
public class FileHandler extends StreamHandler {
    private static final int MAX_LOCKS = 100;
    /** The lock files held by handlers of this VM (a file lock does not exclude this process). */
    private static final HashSet<String> HELD = new HashSet<String>();

    private String pattern;
    private int limit;
    private int count;
    private boolean append;
    private File[] files;
    private Metered meter;
    private String lockFileName;
    private FileChannel lockChannel;

    /** Counts the bytes written to the current file. */
    private static final class Metered extends OutputStream {
        private final OutputStream out;
        long written;

        Metered(OutputStream out, long written) {
            this.out = out;
            this.written = written;
        }

        public void write(int b) throws IOException {
            out.write(b);
            written++;
        }

        public void write(byte[] b, int off, int len) throws IOException {
            out.write(b, off, len);
            written += len;
        }

        public void flush() throws IOException {
            out.flush();
        }

        public void close() throws IOException {
            out.close();
        }
    }

    public FileHandler() throws IOException, SecurityException {
        super(false);
        configureFromManager();
        openFiles();
    }

    public FileHandler(String pattern) throws IOException, SecurityException {
        this(pattern, 0, 1, false);
    }

    public FileHandler(String pattern, boolean append) throws IOException, SecurityException {
        this(pattern, 0, 1, append);
    }

    public FileHandler(String pattern, int limit, int count) throws IOException, SecurityException {
        this(pattern, limit, count, false);
    }

    public FileHandler(String pattern, int limit, int count, boolean append) throws IOException, SecurityException {
        super(false);
        if (limit < 0 || count < 1 || pattern.length() < 1) {
            throw new IllegalArgumentException();
        }
        configureFromManager();
        this.pattern = pattern;
        this.limit = limit;
        this.count = count;
        this.append = append;
        openFiles();
    }

    private void configureFromManager() {
        LogManager m = LogManager.getLogManager();
        String prefix = getClass().getName();
        pattern = m.getProperty(prefix + ".pattern");
        if (pattern == null) {
            pattern = "%h/java%u.log";
        }
        limit = Math.max(0, m.intProperty(prefix + ".limit", 0));
        count = m.intProperty(prefix + ".count", 1);
        if (count <= 0) {
            count = 1;
        }
        append = m.booleanProperty(prefix + ".append", false);
        configure(prefix, Level.ALL, new XMLFormatter());
    }

    /** Claims the first free unique number, then opens (or rotates into) the first file. */
    private void openFiles() throws IOException {
        synchronized (HELD) {
            for (int unique = 0;; unique++) {
                if (unique > MAX_LOCKS) {
                    throw new IOException("Couldn't get lock for " + pattern);
                }
                String name = generate(pattern, 0, unique).toString() + ".lck";
                if (HELD.contains(name)) {
                    continue;
                }
                FileChannel channel = claim(Paths.get(name));
                if (channel != null) {
                    HELD.add(name);
                    lockFileName = name;
                    lockChannel = channel;
                    files = new File[count];
                    for (int g = 0; g < count; g++) {
                        files[g] = generate(pattern, g, unique);
                    }
                    break;
                }
            }
        }
        try {
            if (append) {
                open(files[0], true);
            } else {
                shiftGenerations();
                open(files[0], false);
            }
        } catch (IOException e) {
            releaseLock();
            throw e;
        }
    }

    /** The lock file's channel when its lock is ours, else null (another holder has it). */
    private static FileChannel claim(Path lock) throws IOException {
        FileChannel channel;
        boolean created = false;
        try {
            channel = FileChannel.open(lock, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE);
            created = true;
        } catch (FileAlreadyExistsException e) {
            // A lock file left behind is reused when it is a plain file and no one holds its lock;
            // a link or anything else under that name is never written through.
            if (!Files.isRegularFile(lock, LinkOption.NOFOLLOW_LINKS)) {
                return null;
            }
            try {
                channel = FileChannel.open(lock, StandardOpenOption.WRITE, StandardOpenOption.APPEND);
            } catch (NoSuchFileException gone) {
                return null;
            }
        }
        boolean ours;
        try {
            ours = channel.tryLock() != null;
        } catch (OverlappingFileLockException e) {
            ours = false;
        } catch (IOException e) {
            ours = created;   // a file system without locks: the file we created is ours
        }
        if (!ours) {
            channel.close();
            return null;
        }
        return channel;
    }

    /** The file name for a generation and unique number. */
    private File generate(String pat, int generation, int unique) throws IOException {
        File file = null;
        StringBuilder word = new StringBuilder();
        boolean sawG = false;
        boolean sawU = false;
        for (int i = 0; i < pat.length(); i++) {
            char c = pat.charAt(i);
            char next = i + 1 < pat.length() ? Character.toLowerCase(pat.charAt(i + 1)) : 0;
            if (c == '/') {
                file = file == null ? new File(word.toString()) : new File(file, word.toString());
                word.setLength(0);
                continue;
            }
            if (c == '%') {
                if (next == 't' || next == 'h') {
                    String dir = System.getProperty(next == 't' ? "java.io.tmpdir" : "user.home");
                    if (dir == null) {
                        dir = System.getProperty("user.home");
                    }
                    file = new File(dir);
                    word.setLength(0);
                    i++;
                    continue;
                } else if (next == 'g') {
                    word.append(generation);
                    sawG = true;
                    i++;
                    continue;
                } else if (next == 'u') {
                    word.append(unique);
                    sawU = true;
                    i++;
                    continue;
                } else if (next == '%') {
                    word.append('%');
                    i++;
                    continue;
                }
            }
            word.append(c);
        }
        if (count > 1 && !sawG) {
            word.append('.').append(generation);
        }
        if (unique > 0 && !sawU) {
            word.append('.').append(unique);
        }
        if (word.length() > 0) {
            file = file == null ? new File(word.toString()) : new File(file, word.toString());
        }
        return file;
    }

    private void open(File f, boolean appendTo) throws IOException {
        long length = appendTo ? f.length() : 0;
        FileOutputStream out = new FileOutputStream(f.toString(), appendTo);
        meter = new Metered(new BufferedOutputStream(out), length);
        setOutputStream(meter);
    }

    /** Moves file g to g+1 for each generation, the oldest being dropped. */
    private void shiftGenerations() {
        for (int g = count - 2; g >= 0; g--) {
            File from = files[g];
            File to = files[g + 1];
            if (from.exists()) {
                if (to.exists()) {
                    to.delete();
                }
                from.renameTo(to);
            }
        }
    }

    /** Closes the current file (its tail written) and starts a new generation 0. */
    private synchronized void rotate() {
        Level level = getLevel();
        setLevel(Level.OFF);
        super.close();
        shiftGenerations();
        try {
            open(files[0], false);
        } catch (IOException e) {
            reportError(null, e, ErrorManager.OPEN_FAILURE);
        }
        setLevel(level);
    }

    public synchronized void publish(LogRecord record) {
        if (!isLoggable(record)) {
            return;
        }
        super.publish(record);
        flush();
        if (limit > 0 && meter.written >= limit) {
            rotate();
        }
    }

    public synchronized void close() throws SecurityException {
        super.close();
        releaseLock();
    }

    private void releaseLock() {
        if (lockFileName == null) {
            return;
        }
        try {
            lockChannel.close();
        } catch (IOException e) {
            // the lock goes with the descriptor
        }
        synchronized (HELD) {
            HELD.remove(lockFileName);
        }
        new File(lockFileName).delete();
        lockFileName = null;
        lockChannel = null;
    }
}
