import java.io.*;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.util.Map;
import java.util.concurrent.TimeUnit;

// Child processes: exit codes, a program that does not exist, the three pipes, redirects to and
// from files, the environment and working directory, destroy, waits with a time-out, and a file
// lock held by another process.
public class Main {
    interface Case {
        Object run() throws Exception;
    }

    static void line(String name, Case c) {
        String out;
        try {
            out = String.valueOf(c.run());
        } catch (Exception e) {
            out = e.getClass().getName() + ": " + e.getMessage();
        }
        System.out.println(name + ": " + out);
    }

    static String read(InputStream in) throws IOException {
        StringBuilder sb = new StringBuilder();
        int c;
        while ((c = in.read()) >= 0) {
            sb.append((char) c);
        }
        return sb.toString().replace("\n", "|");
    }

    static String content(File f) throws IOException {
        FileInputStream in = new FileInputStream(f);
        String s = read(in);
        in.close();
        return s;
    }

    static final File DIR = new File(System.getProperty("java.io.tmpdir"));
    static final String TAG = "kelvra_process_" + System.nanoTime() + "_";

    public static void main(String[] args) throws Exception {
        String[][] exits = {{"sh", "-c", "exit 0"}, {"sh", "-c", "exit 3"}, {"sh", "-c", "exit 255"},
                            {"/bin/sh", "-c", "kill -9 $$"}, {"false"}};
        for (final String[] cmd : exits) {
            line("exit " + String.join(" ", cmd), () -> new ProcessBuilder(cmd).start().waitFor());
        }
        line("missing program", () -> new ProcessBuilder("kelvra-no-such-program").start());
        line("missing path", () -> new ProcessBuilder("/kelvra/no/such").directory(new File("/")).start());
        line("missing directory", () -> new ProcessBuilder("true").directory(new File("/kelvra-no-dir")).start());
        line("pipes", () -> {
            Process p = new ProcessBuilder("sh", "-c", "cat; echo warning >&2; exit 4").start();
            OutputStream in = p.getOutputStream();
            in.write("hello child\nsecond line\n".getBytes());
            in.close();
            String out = read(p.getInputStream());
            String err = read(p.getErrorStream());
            return out + " / " + err + " / " + p.waitFor() + " " + p.exitValue() + " " + p.isAlive();
        });
        line("error stream merged", () -> {
            Process p = new ProcessBuilder("sh", "-c", "echo out; echo err >&2").redirectErrorStream(true).start();
            return read(p.getInputStream()) + " / " + read(p.getErrorStream()) + " / " + p.waitFor();
        });
        line("redirects", () -> {
            File in = new File(DIR, TAG + "in");
            File out = new File(DIR, TAG + "out");
            FileOutputStream w = new FileOutputStream(in);
            w.write("from a file\n".getBytes());
            w.close();
            ProcessBuilder pb = new ProcessBuilder("sh", "-c", "cat; echo problem >&2")
                    .redirectInput(in).redirectOutput(out).redirectError(ProcessBuilder.Redirect.appendTo(out));
            int code = pb.start().waitFor();
            int again = pb.redirectOutput(ProcessBuilder.Redirect.appendTo(out)).start().waitFor();
            String r = code + " " + again + " " + content(out) + " " + pb.redirectInput().type() + " "
                    + pb.redirectOutput().type() + " " + ProcessBuilder.Redirect.INHERIT;
            in.delete();
            out.delete();
            return r;
        });
        line("redirect checks", () -> {
            try {
                new ProcessBuilder("true").redirectOutput(ProcessBuilder.Redirect.from(new File("x")));
                return "accepted";
            } catch (IllegalArgumentException e) {
                return e.getMessage();
            }
        });
        line("environment and directory", () -> {
            ProcessBuilder pb = new ProcessBuilder("sh", "-c", "echo \"$KELVRA_A|$KELVRA_B|$HOME\"; pwd");
            Map<String, String> env = pb.environment();
            env.put("KELVRA_A", "one two");
            env.put("KELVRA_B", "b=c");
            env.remove("HOME");
            pb.directory(new File("/"));
            Process p = pb.start();
            return read(p.getInputStream()) + " " + p.waitFor();
        });
        line("runtime exec", () -> {
            Process p = Runtime.getRuntime().exec(" printenv\t KELVRA_C ", new String[] {"KELVRA_C=set", "X"});
            Process q = Runtime.getRuntime().exec(new String[] {"sh", "-c", "echo \"$1\"", "x", "a b"});
            return read(p.getInputStream()) + " " + p.waitFor() + " " + read(q.getInputStream()) + " " + q.waitFor();
        });
        line("destroy", () -> {
            Process p = new ProcessBuilder("sleep", "30").start();
            boolean early = p.waitFor(50, TimeUnit.MILLISECONDS);
            String state;
            try {
                p.exitValue();
                state = "exited";
            } catch (IllegalThreadStateException e) {
                state = e.getMessage();
            }
            p.destroy();
            int code = p.waitFor();
            Process q = new ProcessBuilder("sleep", "30").start();
            q.destroyForcibly();
            boolean ended = q.waitFor(10, TimeUnit.SECONDS);
            return early + " " + state + " " + code + " " + ended + " " + q.exitValue() + " " + p.isAlive();
        });
        line("wait with time-out", () -> {
            Process p = new ProcessBuilder("sh", "-c", "sleep 0.2; exit 7").start();
            return p.waitFor(30, TimeUnit.SECONDS) + " " + p.exitValue();
        });
        line("lock held by another process", () -> {
            File f = new File(DIR, TAG + "lock");
            RandomAccessFile raf = new RandomAccessFile(f, "rw");
            raf.setLength(100);
            FileChannel ch = raf.getChannel();
            Process holder = new ProcessBuilder("python3", "-c",
                    "import fcntl, sys\n"
                    + "f = open(sys.argv[1], 'r+')\n"
                    + "fcntl.lockf(f, fcntl.LOCK_EX, 10, 20)\n"
                    + "print('locked', flush=True)\n"
                    + "sys.stdin.read()\n", f.getPath()).start();
            BufferedReader r = new BufferedReader(new InputStreamReader(holder.getInputStream()));
            String ready = r.readLine();
            StringBuilder sb = new StringBuilder(ready);
            FileLock busy = ch.tryLock(25, 2, false);
            FileLock free = ch.tryLock(0, 10, false);
            FileLock sharedBusy = ch.tryLock(29, 5, true);
            sb.append(' ').append(busy == null).append(' ').append(free != null).append(' ').append(sharedBusy == null);
            holder.getOutputStream().close();
            sb.append(' ').append(holder.waitFor());
            FileLock after = ch.lock(20, 10, false);
            sb.append(' ').append(after.isValid());
            raf.close();
            f.delete();
            return sb;
        });
    }
}
