package java.lang;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** Starts child processes from a command, a working directory, an environment and redirects. */
public final class ProcessBuilder {
    private List<String> command;
    private File directory;
    private Map<String, String> environment;
    private boolean redirectErrorStream;
    private Redirect[] redirects = {Redirect.PIPE, Redirect.PIPE, Redirect.PIPE};

    public ProcessBuilder(List<String> command) {
        if (command == null) {
            throw new NullPointerException();
        }
        this.command = command;
    }

    public ProcessBuilder(String... command) {
        this.command = new ArrayList<String>(Arrays.asList(command));
    }

    public ProcessBuilder command(List<String> command) {
        if (command == null) {
            throw new NullPointerException();
        }
        this.command = command;
        return this;
    }

    public ProcessBuilder command(String... command) {
        this.command = new ArrayList<String>(Arrays.asList(command));
        return this;
    }

    public List<String> command() {
        return command;
    }

    /** The environment the child gets, a copy of this process's to begin with. */
    public Map<String, String> environment() {
        if (environment == null) {
            environment = new HashMap<String, String>(System.getenv());
        }
        return environment;
    }

    public File directory() {
        return directory;
    }

    public ProcessBuilder directory(File directory) {
        this.directory = directory;
        return this;
    }

    /** Where a child's standard stream comes from or goes to. */
    public abstract static class Redirect {
        /** The kinds of redirect. */
        public enum Type {
            PIPE, INHERIT, READ, WRITE, APPEND
        }

        public static final Redirect PIPE = new Redirect() {
            public Type type() {
                return Type.PIPE;
            }

            public String toString() {
                return type().toString();
            }
        };

        public static final Redirect INHERIT = new Redirect() {
            public Type type() {
                return Type.INHERIT;
            }

            public String toString() {
                return type().toString();
            }
        };

        public abstract Type type();

        public File file() {
            return null;
        }

        private static Redirect ofFile(final File file, final Type type) {
            if (file == null) {
                throw new NullPointerException();
            }
            return new Redirect() {
                public Type type() {
                    return type;
                }

                public File file() {
                    return file;
                }

                public String toString() {
                    return "redirect to " + (type == Type.READ ? "read from" : type == Type.WRITE ? "write to" : "append to")
                            + " file \"" + file + "\"";
                }
            };
        }

        public static Redirect from(File file) {
            return ofFile(file, Type.READ);
        }

        public static Redirect to(File file) {
            return ofFile(file, Type.WRITE);
        }

        public static Redirect appendTo(File file) {
            return ofFile(file, Type.APPEND);
        }

        public boolean equals(Object obj) {
            if (obj == this) {
                return true;
            }
            if (!(obj instanceof Redirect)) {
                return false;
            }
            Redirect r = (Redirect) obj;
            return r.type() == type() && file() != null && file().equals(r.file());
        }

        public int hashCode() {
            File f = file();
            return f == null ? super.hashCode() : f.hashCode();
        }

        Redirect() {
        }
    }

    public ProcessBuilder redirectInput(Redirect source) {
        if (source.type() == Redirect.Type.WRITE || source.type() == Redirect.Type.APPEND) {
            throw new IllegalArgumentException("Redirect invalid for reading: " + source);
        }
        redirects[0] = source;
        return this;
    }

    public ProcessBuilder redirectOutput(Redirect destination) {
        if (destination.type() == Redirect.Type.READ) {
            throw new IllegalArgumentException("Redirect invalid for writing: " + destination);
        }
        redirects[1] = destination;
        return this;
    }

    public ProcessBuilder redirectError(Redirect destination) {
        if (destination.type() == Redirect.Type.READ) {
            throw new IllegalArgumentException("Redirect invalid for writing: " + destination);
        }
        redirects[2] = destination;
        return this;
    }

    public ProcessBuilder redirectInput(File file) {
        return redirectInput(Redirect.from(file));
    }

    public ProcessBuilder redirectOutput(File file) {
        return redirectOutput(Redirect.to(file));
    }

    public ProcessBuilder redirectError(File file) {
        return redirectError(Redirect.to(file));
    }

    public Redirect redirectInput() {
        return redirects[0];
    }

    public Redirect redirectOutput() {
        return redirects[1];
    }

    public Redirect redirectError() {
        return redirects[2];
    }

    public ProcessBuilder inheritIO() {
        Arrays.fill(redirects, Redirect.INHERIT);
        return this;
    }

    public boolean redirectErrorStream() {
        return redirectErrorStream;
    }

    public ProcessBuilder redirectErrorStream(boolean redirectErrorStream) {
        this.redirectErrorStream = redirectErrorStream;
        return this;
    }

    private static byte[] zeroEnded(String s) {
        byte[] b = s.getBytes();
        return Arrays.copyOf(b, b.length + 1);
    }

    public Process start() throws IOException {
        String[] cmd = command.toArray(new String[command.size()]);
        if (cmd.length == 0) {
            // the program's name is element 0 of the command: an empty one has none
            throw new ArrayIndexOutOfBoundsException("0");
        }
        for (String arg : cmd) {
            if (arg == null) {
                throw new NullPointerException();
            }
        }
        String prog = cmd[0];
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkExec(prog);
        }
        if (prog.indexOf('\u0000') >= 0) {
            throw new IOException("invalid null character in command");
        }
        ByteArrayOutputStream args = new ByteArrayOutputStream();
        for (int i = 1; i < cmd.length; i++) {
            byte[] b = zeroEnded(cmd[i]);
            args.write(b, 0, b.length);
        }
        byte[] envBlock = null;
        int envc = 0;
        if (environment != null) {
            ByteArrayOutputStream env = new ByteArrayOutputStream();
            for (Map.Entry<String, String> e : environment.entrySet()) {
                byte[] b = zeroEnded(e.getKey() + "=" + e.getValue());
                env.write(b, 0, b.length);
                envc++;
            }
            envBlock = env.toByteArray();
        }
        FileDescriptor[] fds = new FileDescriptor[3];
        boolean[] piped = new boolean[3];
        java.io.Closeable[] opened = new java.io.Closeable[3];
        FileDescriptor[] standard = {FileDescriptor.in, FileDescriptor.out, FileDescriptor.err};
        try {
            for (int i = 0; i < 3; i++) {
                Redirect r = redirects[i];
                switch (r.type()) {
                    case PIPE:
                        fds[i] = new FileDescriptor();
                        piped[i] = true;
                        break;
                    case INHERIT:
                        fds[i] = standard[i];
                        break;
                    case READ:
                        FileInputStream in = new FileInputStream(r.file());
                        opened[i] = in;
                        fds[i] = in.getFD();
                        break;
                    default:
                        FileOutputStream out = new FileOutputStream(r.file(), r.type() == Redirect.Type.APPEND);
                        opened[i] = out;
                        fds[i] = out.getFD();
                        break;
                }
            }
            return new UNIXProcess(zeroEnded(prog), args.toByteArray(), cmd.length - 1, envBlock, envc,
                                   directory == null ? null : zeroEnded(directory.getPath()), fds, piped,
                                   redirectErrorStream);
        } catch (IOException e) {
            String dir = directory == null ? "" : " (in directory \"" + directory + "\")";
            throw new IOException("Cannot run program \"" + prog + "\"" + dir + ": " + e.getMessage(), e);
        } finally {
            for (java.io.Closeable c : opened) {
                if (c != null) {
                    c.close();
                }
            }
        }
    }
}
