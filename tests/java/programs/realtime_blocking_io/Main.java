import com.vantri.kelvra.lang.Scheduler;

import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.ByteBuffer;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;

/**
 * Scheduler.interruptBlockingIO against threads really blocked in I/O: each case starts a thread
 * that blocks in one call, waits until it sits there, breaks its blocking I/O from this thread and
 * prints what the blocked call then reported. The woken thread then tries a second blocking call
 * that could complete at once; it is refused, since the wake-up stays for the thread's life.
 * The lookups block in the resolver of the preloaded library kelvra_slow_resolver (see env):
 * names ending in ".never.invalid" and the address 192.0.2.7 never get an answer.
 */
public class Main {
    interface Call {
        String run() throws Exception;
    }

    /** Runs a call on a new thread and records how it ended. */
    static final class Blocked extends Thread {
        final Call first;
        final Call second;
        volatile String firstOutcome = "(still blocked)";
        volatile String secondOutcome = "(not reached)";

        Blocked(String name, Call first, Call second) {
            super(name);
            this.first = first;
            this.second = second;
        }

        static String outcome(Call call) {
            try {
                return "returned " + call.run();
            } catch (Throwable e) {
                return "threw " + e.getClass().getName() + ": " + e.getMessage();
            }
        }

        public void run() {
            firstOutcome = outcome(first);
            secondOutcome = outcome(second);
        }
    }

    /** Gives the thread two seconds to reach its blocking call (it cannot be seen from here). */
    static void awaitBlocked(Thread t) throws InterruptedException {
        for (int i = 0; i < 40; i++) {
            Thread.sleep(50);
            if (!t.isAlive()) return;
        }
    }

    /**
     * Breaks the blocking I/O of a thread blocked in the first call; its second call is an accept
     * on a listener with a connection waiting, which could complete at once.
     */
    static volatile Blocked current;

    static void interrupt(String what, Call first, Runnable afterInterrupt) throws Exception {
        final Socket[] keep = new Socket[1];
        final ServerSocket ready = listenerWithPendingConnection(keep);
        Call second = new Call() {
            public String run() throws Exception {
                ready.accept().close();
                return "a connection";
            }
        };
        Blocked t = new Blocked(what, first, second);
        current = t;
        t.start();
        awaitBlocked(t);
        System.out.println(what + ": blocked before the interruption: " + t.isAlive());
        long start = System.nanoTime();
        Scheduler.interruptBlockingIO(t);
        if (afterInterrupt != null) afterInterrupt.run();
        t.join(20000);
        long ms = (System.nanoTime() - start) / 1000000;
        System.out.println(what + ": ended within 20 s: " + !t.isAlive() + (ms < 10000 ? "" : " (slow: " + ms + " ms)"));
        System.out.println("  blocked call: " + t.firstOutcome);
        System.out.println("  next accept:  " + t.secondOutcome);
    }

    static ServerSocket listener() throws Exception {
        ServerSocket s = new ServerSocket();
        s.bind(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0));
        return s;
    }

    /** A connection waiting on the listener's queue, so that an accept could complete at once. */
    static ServerSocket listenerWithPendingConnection(Socket[] keep) throws Exception {
        ServerSocket s = listener();
        keep[0] = new Socket(InetAddress.getLoopbackAddress(), s.getLocalPort());
        return s;
    }

    static Call lookup(final String host) {
        return new Call() {
            public String run() throws Exception {
                return InetAddress.getByName(host).getHostAddress();
            }
        };
    }

    public static void main(String[] args) throws Exception {
        // accept on a listener without connections
        final ServerSocket quiet = listener();
        interrupt("socket accept", new Call() {
            public String run() throws Exception {
                return "socket on port " + quiet.accept().getPort();
            }
        }, null);
        // the wake-up shut the listening socket down for good
        System.out.println("  listener open: " + !quiet.isClosed() + ", connecting to it: " + Blocked.outcome(new Call() {
            public String run() throws Exception {
                Socket s = new Socket();
                s.connect(quiet.getLocalSocketAddress(), 5000);
                s.close();
                return "connected";
            }
        }));
        quiet.close();

        // read on a connected socket whose peer stays silent until after the interruption: a socket
        // read waits outside a blocking section, so only the data ends it
        final ServerSocket server = listener();
        final Socket client = new Socket(InetAddress.getLoopbackAddress(), server.getLocalPort());
        final Socket served = server.accept();
        interrupt("socket read", new Call() {
            public String run() throws Exception {
                return "byte " + client.getInputStream().read();
            }
        }, new Runnable() {
            public void run() {
                try {
                    Thread.sleep(300);
                    System.out.println("  300 ms after the interruption: " + current.firstOutcome);
                    served.getOutputStream().write(42);
                } catch (Exception e) {
                    throw new RuntimeException(e);
                }
            }
        });
        client.close();
        served.close();
        server.close();

        // read on a pipe whose writer stays open and silent: the output of a child process
        final Process child = new ProcessBuilder("sleep", "60").start();
        interrupt("pipe read", new Call() {
            public String run() throws Exception {
                return "byte " + child.getInputStream().read();
            }
        }, null);
        child.destroy();
        System.out.println("child ended with a signal: " + (child.waitFor() != 0));

        // a forward and a reverse lookup the resolver never answers
        interrupt("forward lookup", lookup("host.never.invalid"), null);
        interrupt("reverse lookup", new Call() {
            public String run() throws Exception {
                return InetAddress.getByAddress(new byte[] {(byte) 192, 0, 2, 7}).getHostName();
            }
        }, null);

        // another thread is still in a lookup when the program exits: the VM ends it and exits
        Thread pending = new Thread() {
            public void run() {
                try {
                    InetAddress.getByName("other.never.invalid");
                    System.out.println("the lookup at exit returned");
                } catch (Exception e) {
                    System.out.println("the lookup at exit threw " + e);
                }
            }
        };
        pending.start();
        awaitBlocked(pending);
        System.out.println("lookup in progress at exit: " + pending.isAlive());
        System.exit(0);
    }
}
