package java.io;

import java.util.Formatter;

/**
 * The terminal the VM was started from: there is one when both standard input and standard output
 * are a terminal. Reads and writes go through the standard descriptors in the default encoding.
 */
public final class Console implements Flushable {
    private static Console instance;
    private static boolean looked;

    private final Object readLock = new Object();
    private final Object writeLock = new Object();
    private final BufferedReader in;
    private final Reader reader;
    private final PrintWriter pw;
    private final Formatter formatter;

    private Console() {
        in = new BufferedReader(new InputStreamReader(new FileInputStream(FileDescriptor.in)));
        // Closing what reader() and writer() hand out leaves the standard streams open.
        reader = new FilterReader(in) {
            public void close() {
            }
        };
        pw = new PrintWriter(new OutputStreamWriter(new FileOutputStream(FileDescriptor.out)), true) {
            public void close() {
            }
        };
        formatter = new Formatter(pw);
    }

    /** The console, or null when the VM has no terminal; looked up once. Called by System.console. */
    static synchronized Console open() {
        if (!looked) {
            looked = true;
            if (istty()) {
                instance = new Console();
            }
        }
        return instance;
    }

    public PrintWriter writer() {
        return pw;
    }

    public Reader reader() {
        return reader;
    }

    public Console format(String fmt, Object... args) {
        formatter.format(fmt, args).flush();
        return this;
    }

    public Console printf(String format, Object... args) {
        return format(format, args);
    }

    public String readLine(String fmt, Object... args) {
        synchronized (writeLock) {
            synchronized (readLock) {
                if (fmt.length() != 0) {
                    pw.format(fmt, args);
                }
                try {
                    return in.readLine();
                } catch (IOException x) {
                    throw new IOError(x);
                }
            }
        }
    }

    public String readLine() {
        return readLine("");
    }

    public char[] readPassword(String fmt, Object... args) {
        synchronized (writeLock) {
            synchronized (readLock) {
                int wasOn = echo(false);
                IOError failure = null;
                String line = null;
                try {
                    if (fmt.length() != 0) {
                        pw.format(fmt, args);
                    }
                    line = in.readLine();
                } catch (IOException x) {
                    failure = new IOError(x);
                } finally {
                    if (wasOn == 1) {
                        echo(true);
                    }
                }
                if (failure != null) {
                    throw failure;
                }
                // The user's line break was not echoed.
                pw.println();
                return line == null ? null : line.toCharArray();
            }
        }
    }

    public char[] readPassword() {
        return readPassword("");
    }

    public void flush() {
        pw.flush();
    }

    /** Switches the terminal's echo; answers whether it was on (1) or off (0). */
    private static int echo(boolean on) {
        int result = echo0(on);
        if (result < 0) {
            throw new IOError(new IOException("The terminal's echo cannot be switched (errno " + -result + ")"));
        }
        return result;
    }

    private static native boolean istty();

    /** Sets the echo of standard input's terminal: the previous state (0 or 1), or -errno. */
    private static native int echo0(boolean on);
}
