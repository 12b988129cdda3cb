import java.io.FileInputStream;
import javax.realtime.Affinity;
import javax.realtime.AsyncEvent;
import javax.realtime.AsyncEventHandler;
import javax.realtime.POSIXSignalHandler;
import javax.realtime.RawMemoryAccess;
import javax.realtime.RealtimeThread;
import javax.realtime.UnknownHappeningException;
import javax.realtime.UnsupportedPhysicalMemoryException;

/**
 * VM-specific: POSIX signals sent to the VM itself with kill reach their Java handlers (SIGUSR1
 * through POSIXSignalHandler, SIGUSR2 through an event bound to it), signals that cannot be
 * handled are refused, raw memory without configured physical memory is refused, and the
 * processor sets of the one virtual CPU.
 */
public class Main {
    static final Object lock = new Object();
    static final int[] counts = new int[2];

    static void print(String s) {
        System.out.println(s);
    }

    static String pid() throws Exception {
        FileInputStream in = new FileInputStream("/proc/self/stat");
        StringBuilder sb = new StringBuilder();
        int c;
        while ((c = in.read()) != -1 && c != ' ') {
            sb.append((char) c);
        }
        in.close();
        return sb.toString();
    }

    static void kill(String signal) throws Exception {
        Process p = Runtime.getRuntime().exec(new String[] {"kill", "-" + signal, pid()});
        p.waitFor();
    }

    static void await(int index, int count) throws InterruptedException {
        long end = System.currentTimeMillis() + 10000;
        synchronized (lock) {
            while (counts[index] < count && System.currentTimeMillis() < end) {
                lock.wait(100);
            }
        }
    }

    static AsyncEventHandler counter(final int index) {
        return new AsyncEventHandler() {
            public void handleAsyncEvent() {
                synchronized (lock) {
                    counts[index]++;
                    lock.notifyAll();
                }
            }
        };
    }

    public static void main(String[] args) throws Exception {
        POSIXSignalHandler.addHandler(POSIXSignalHandler.SIGUSR1, counter(0));
        kill("USR1");
        await(0, 1);
        kill("USR1");
        await(0, 2);
        print("SIGUSR1 handled: " + counts[0]);

        AsyncEvent event = new AsyncEvent();
        event.addHandler(counter(1));
        event.bindTo("SIGUSR2");
        kill("USR2");
        await(1, 1);
        print("SIGUSR2 through a bound event: " + counts[1]);
        try {
            event.bindTo("SIGNOSUCH");
        } catch (UnknownHappeningException e) {
            print("unknown happening: UnknownHappeningException " + e.getMessage());
        }
        int[] refused = {POSIXSignalHandler.SIGSEGV, POSIXSignalHandler.SIGKILL, 0, 200};
        for (int s : refused) {
            try {
                POSIXSignalHandler.addHandler(s, counter(0));
                print("signal " + s + ": handler added");
            } catch (IllegalArgumentException e) {
                print("signal " + s + ": IllegalArgumentException");
            }
        }

        try {
            new RawMemoryAccess("memory", 0x1000, 4096);
            print("raw memory: mapped");
        } catch (UnsupportedPhysicalMemoryException e) {
            print("raw memory: UnsupportedPhysicalMemoryException " + e.getMessage());
        }

        Affinity[] sets = Affinity.getPredefinedAffinities();
        print("processors " + Affinity.getAvailableProcessors() + ", predefined sets " + sets.length
                + ", last holds all " + (sets[sets.length - 1].cardinality() == Affinity.getAvailableProcessors()));
        RealtimeThread t = new RealtimeThread();
        Affinity.set(sets[0], t);
        t.start();
        t.join();
        print("current processor known: " + (Affinity.getCurrentProcessor() >= 0));
    }
}
