package java.lang;

import java.io.BufferedInputStream;
import java.io.BufferedOutputStream;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.concurrent.TimeUnit;

/**
 * A child process of this VM, started with fork and exec. A daemon thread waits for it and
 * records its exit status; the pipes to its standard streams are the parent's ends the launch
 * made (a redirected stream has a null stream in its place).
 */
final class UNIXProcess extends Process {
    private final int pid;
    private final OutputStream stdin;
    private final InputStream stdout;
    private final InputStream stderr;
    private final Object lock = new Object();
    private boolean hasExited;
    private int exitcode;

    private static native int forkAndExec(byte[] prog, byte[] argBlock, int argc, byte[] envBlock, int envc,
                                          byte[] dir, FileDescriptor stdinFd, FileDescriptor stdoutFd,
                                          FileDescriptor stderrFd, boolean redirectErrorStream) throws IOException;

    private static native int waitForProcessExit(int pid);

    private static native void destroyProcess(int pid, boolean force);

    /**
     * Starts the child. Each descriptor is either one the child's stream uses (a redirect's file
     * or an inherited standard stream) or, where piped is set, a new one (fd -1) that the launch
     * fills with the parent's pipe end.
     */
    UNIXProcess(byte[] prog, byte[] argBlock, int argc, byte[] envBlock, int envc, byte[] dir,
                FileDescriptor[] fds, boolean[] piped, boolean redirectErrorStream) throws IOException {
        pid = forkAndExec(prog, argBlock, argc, envBlock, envc, dir, fds[0], fds[1], fds[2], redirectErrorStream);
        stdin = piped[0] ? new BufferedOutputStream(new FileOutputStream(fds[0])) : NullStreams.OUTPUT;
        stdout = piped[1] ? new BufferedInputStream(new FileInputStream(fds[1])) : NullStreams.INPUT;
        stderr = piped[2] && !redirectErrorStream ? new FileInputStream(fds[2]) : NullStreams.INPUT;
        Thread reaper = new Thread(new Runnable() {
            public void run() {
                int code = waitForProcessExit(pid);
                synchronized (lock) {
                    hasExited = true;
                    exitcode = code;
                    lock.notifyAll();
                }
            }
        }, "process reaper");
        reaper.setDaemon(true);
        reaper.start();
    }

    public OutputStream getOutputStream() {
        return stdin;
    }

    public InputStream getInputStream() {
        return stdout;
    }

    public InputStream getErrorStream() {
        return stderr;
    }

    public int waitFor() throws InterruptedException {
        synchronized (lock) {
            while (!hasExited) {
                lock.wait();
            }
            return exitcode;
        }
    }

    public boolean waitFor(long timeout, TimeUnit unit) throws InterruptedException {
        long remaining = unit.toNanos(timeout);
        long deadline = System.nanoTime() + remaining;
        synchronized (lock) {
            while (!hasExited && remaining > 0) {
                long ms = TimeUnit.NANOSECONDS.toMillis(remaining);
                lock.wait(ms > 0 ? ms : 1);
                remaining = deadline - System.nanoTime();
            }
            return hasExited;
        }
    }

    public int exitValue() {
        synchronized (lock) {
            if (!hasExited) {
                throw new IllegalThreadStateException("process hasn't exited");
            }
            return exitcode;
        }
    }

    private void destroy(boolean force) {
        synchronized (lock) {
            if (!hasExited) {
                destroyProcess(pid, force);
            }
        }
        closeQuietly(stdin);
        closeQuietly(stdout);
        closeQuietly(stderr);
    }

    private static void closeQuietly(java.io.Closeable c) {
        try {
            c.close();
        } catch (IOException ignored) {
            // the stream is gone either way
        }
    }

    public void destroy() {
        destroy(false);
    }

    public Process destroyForcibly() {
        destroy(true);
        return this;
    }

    public boolean isAlive() {
        synchronized (lock) {
            return !hasExited;
        }
    }

    /** The streams of a redirected child stream: nothing to read, nothing accepted. */
    static final class NullStreams {
        private NullStreams() {
        }

        static final InputStream INPUT = new InputStream() {
            public int read() {
                return -1;
            }

            public int available() {
                return 0;
            }
        };

        static final OutputStream OUTPUT = new OutputStream() {
            public void write(int b) throws IOException {
                throw new IOException("Stream closed");
            }
        };
    }
}
