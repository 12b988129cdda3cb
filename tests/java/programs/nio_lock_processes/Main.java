import java.io.BufferedReader;
import java.io.File;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.io.RandomAccessFile;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.channels.OverlappingFileLockException;

// File locks contended by another process (a Python child taking POSIX record locks with
// fcntl.lockf, the kind FileChannel's locks are): tryLock answers null for a region the child
// holds and succeeds beside it, a blocking lock waits until the child lets go, and the child
// cannot take a region this process holds (shared or exclusive).
public class Main {
    // Child commands on standard input, one a line: "lock START LEN" (exclusive, waits),
    // "try START LEN shared|exclusive" (answers "got" or "busy" and lets go at once),
    // "unlock START LEN", "quit".
    static final String CHILD = String.join("\n",
            "import fcntl, sys",
            "f = open(sys.argv[1], 'r+')",
            "for line in sys.stdin:",
            "    w = line.split()",
            "    if w[0] == 'quit': break",
            "    start, n = int(w[1]), int(w[2])",
            "    if w[0] == 'lock':",
            "        fcntl.lockf(f, fcntl.LOCK_EX, n, start)",
            "        print('locked', flush=True)",
            "    elif w[0] == 'unlock':",
            "        fcntl.lockf(f, fcntl.LOCK_UN, n, start)",
            "        print('unlocked', flush=True)",
            "    else:",
            "        kind = fcntl.LOCK_SH if w[3] == 'shared' else fcntl.LOCK_EX",
            "        try:",
            "            fcntl.lockf(f, kind | fcntl.LOCK_NB, n, start)",
            "            fcntl.lockf(f, fcntl.LOCK_UN, n, start)",
            "            print('got', flush=True)",
            "        except OSError:",
            "            print('busy', flush=True)",
            "");

    static OutputStream toChild;
    static BufferedReader fromChild;

    static String ask(String command) throws Exception {
        toChild.write((command + "\n").getBytes("UTF-8"));
        toChild.flush();
        return fromChild.readLine();
    }

    static String describe(FileLock l) {
        return l == null ? "null" : "lock " + l.position() + "+" + l.size() + (l.isShared() ? " shared" : " exclusive")
                                    + (l.isValid() ? " valid" : " invalid");
    }

    public static void main(String[] args) throws Exception {
        File f = File.createTempFile("kelvra_locks", ".dat");
        try (RandomAccessFile raf = new RandomAccessFile(f, "rw")) {
            raf.write(new byte[100]);
        }
        Process child = new ProcessBuilder("python3", "-c", CHILD, f.getPath()).redirectErrorStream(true).start();
        toChild = child.getOutputStream();
        fromChild = new BufferedReader(new InputStreamReader(child.getInputStream(), "UTF-8"));
        try (RandomAccessFile raf = new RandomAccessFile(f, "rw")) {
            final FileChannel ch = raf.getChannel();
            System.out.println("child: " + ask("lock 10 20"));
            Object[][] tries = {
                {10L, 20L, false}, {0L, 11L, true}, {29L, 5L, false}, {0L, 10L, false}, {30L, 50L, true},
            };
            for (Object[] t : tries) {
                FileLock l = ch.tryLock((Long) t[0], (Long) t[1], (Boolean) t[2]);
                System.out.println("tryLock " + t[0] + "+" + t[1] + (((Boolean) t[2]) ? " shared" : " exclusive")
                                   + " while the child holds 10+20: " + describe(l));
                if (l != null) {
                    l.release();
                }
            }

            final String[] waited = new String[1];
            Thread blocked = new Thread(() -> {
                try {
                    long t0 = System.nanoTime();
                    FileLock l = ch.lock(15, 10, false);
                    waited[0] = describe(l) + " after the child let go: " + ((System.nanoTime() - t0) / 1000000 >= 200);
                    l.release();
                } catch (Exception e) {
                    waited[0] = "threw " + e;
                }
            });
            blocked.start();
            Thread.sleep(300);
            System.out.println("blocking lock still waiting: " + blocked.isAlive());
            System.out.println("child: " + ask("unlock 10 20"));
            blocked.join(10000);
            System.out.println("blocking lock: " + waited[0]);

            FileLock mine = ch.lock(40, 10, false);
            System.out.println("child exclusive on 45+2 while this holds 40+10 exclusive: " + ask("try 45 2 exclusive"));
            System.out.println("child shared on 45+2: " + ask("try 45 2 shared"));
            System.out.println("child exclusive on 50+5 beside it: " + ask("try 50 5 exclusive"));
            try {
                ch.tryLock(42, 2, false);
                System.out.println("overlapping lock in this VM: granted");
            } catch (OverlappingFileLockException e) {
                System.out.println("overlapping lock in this VM: OverlappingFileLockException");
            }
            mine.release();
            System.out.println("child exclusive on 45+2 after release: " + ask("try 45 2 exclusive"));
            FileLock shared = ch.lock(60, 10, true);
            System.out.println("child shared on 60+10 while this holds it shared: " + ask("try 60 10 shared"));
            System.out.println("child exclusive on 60+10 while this holds it shared: " + ask("try 60 10 exclusive"));
            shared.release();
            FileLock whole = ch.lock();
            System.out.println("child exclusive far past the end while this holds the whole file: "
                               + ask("try 1000000 1 exclusive"));
            whole.release();
            System.out.println("after release: " + ask("try 1000000 1 exclusive"));
        }
        ask("quit");
        System.out.println("child exit: " + child.waitFor());
        f.delete();
    }
}
