import java.lang.management.*;
import java.util.*;
import java.util.concurrent.locks.*;

// ThreadInfo with locked monitors: a thread holding nested monitors (blocks,
// a synchronized method, a static synchronized method, a monitor entered twice) deeper than the
// eight frames toString shows, a thread blocked on one of them, threads waiting in Object.wait,
// threads holding and parked on ReentrantLocks, and dumpAllThreads. Identity hashes and thread
// ids are replaced by names, and library line numbers by nothing, so the texts are portable.
public class Main {
    static final ThreadMXBean mx = ManagementFactory.getThreadMXBean();
    static final Map<String, String> names = new LinkedHashMap<>();
    static final Object signal = new Object();
    static boolean go;

    static class Res {
    }

    static class Holder {
        synchronized void held(Res a, int depth) throws InterruptedException {
            heldStatic(a, depth);
        }
    }

    static void name(Object o, String label) {
        names.put("@" + Integer.toHexString(System.identityHashCode(o)), "@" + label);
    }

    static void name(Thread t) {
        names.put("Id=" + t.getId(), "Id=<" + t.getName() + ">");
    }

    static String portable(String text) {
        for (Map.Entry<String, String> e : names.entrySet()) {
            text = text.replaceAll("\\Q" + e.getKey() + "\\E(?![0-9a-f])", e.getValue());
        }
        // a later JDK's thread priority and module names, which Java 8's texts do not have
        text = text.replaceAll(" prio=[0-9]+ Id=", " Id=").replaceAll("\tat [a-z.]+@[^/]*/", "\tat ")
                .replaceAll("\tat app//", "\tat ");
        return text.replaceAll("\\(Object\\.java:[0-9]+\\)", "(Object.java)");
    }

    static synchronized void heldStatic(Res a, int depth) throws InterruptedException {
        synchronized (a) {
            deeper(depth);
        }
    }

    static void deeper(int depth) throws InterruptedException {
        if (depth > 0) {
            deeper(depth - 1);
            return;
        }
        awaitGo();
    }

    static void awaitGo() throws InterruptedException {
        synchronized (signal) {
            while (!go) signal.wait();
        }
    }

    // A thread whose stack is the program's own down to its run method.
    abstract static class Worker extends Thread {
        Worker(String name) {
            super(name);
            name(this);
        }

        abstract void work() throws Exception;

        public void run() {
            try {
                work();
            } catch (Exception e) {
                System.out.println(getName() + " failed: " + e);
            }
        }
    }

    static void awaitState(Thread t, Thread.State s) throws InterruptedException {
        while (t.getState() != s) Thread.sleep(1);
    }

    static ThreadInfo info(Thread t) {
        return mx.getThreadInfo(new long[] {t.getId()}, true, false)[0];
    }

    static void monitors(ThreadInfo ti) {
        for (MonitorInfo m : ti.getLockedMonitors()) {
            StackTraceElement f = m.getLockedStackFrame();
            System.out.println("  monitor " + portable(m.toString()) + " depth " + m.getLockedStackDepth() + " in "
                    + f.getClassName() + "." + f.getMethodName() + " frame matches "
                    + f.equals(ti.getStackTrace()[m.getLockedStackDepth()]));
        }
    }

    public static void main(String[] args) throws Exception {
        Res a = new Res();
        Res b = new Res();
        Object waitedOn = new Object();
        Object outer = new Object();
        Holder holder = new Holder();
        name(a, "a");
        name(b, "b");
        name(waitedOn, "waitedOn");
        name(outer, "outer");
        name(holder, "holder");
        name(Main.class, "Main.class");
        name(signal, "signal");

        // a, holder, Main.class and a again, then three frames down to the wait on signal
        Thread nested = new Worker("nested") {
            void work() throws Exception {
                synchronized (a) {
                    holder.held(a, 3);
                }
            }
        };
        nested.start();
        awaitState(nested, Thread.State.WAITING);
        ThreadInfo ni = info(nested);
        System.out.print(portable(ni.toString()));
        monitors(ni);

        // blocked on a while holding b
        Thread blocked = new Worker("blocked") {
            void work() throws Exception {
                synchronized (b) {
                    synchronized (a) {
                        System.out.println("blocked went on");
                    }
                }
            }
        };
        blocked.start();
        awaitState(blocked, Thread.State.BLOCKED);
        ThreadInfo bi = info(blocked);
        System.out.print(portable(bi.toString()));
        System.out.println("blocked lock " + portable(bi.getLockName()) + " owner " + bi.getLockOwnerName() + " "
                + (bi.getLockOwnerId() == nested.getId()));

        // waiting on waitedOn inside outer; a timed wait too
        Thread waiting = new Worker("waiting") {
            void work() throws Exception {
                synchronized (outer) {
                    synchronized (waitedOn) {
                        waitedOn.wait();
                    }
                }
            }
        };
        waiting.start();
        awaitState(waiting, Thread.State.WAITING);
        ThreadInfo wi = info(waiting);
        System.out.print(portable(wi.toString()));
        monitors(wi);
        System.out.println("waiting owner " + wi.getLockOwnerName() + " " + wi.getLockOwnerId());

        // holds two ReentrantLocks and a write lock, then waits on signal
        ReentrantLock first = new ReentrantLock();
        ReentrantLock second = new ReentrantLock(true);
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        Thread owner = new Worker("owner") {
            void work() throws Exception {
                first.lock();
                second.lock();
                second.lock();
                rw.writeLock().lock();
                rw.readLock().lock();
                awaitGo();
                rw.readLock().unlock();
                rw.writeLock().unlock();
                second.unlock();
                second.unlock();
                first.unlock();
            }
        };
        owner.start();
        awaitState(owner, Thread.State.WAITING);
        System.out.println("owner text ends blank: " + info(owner).toString().endsWith("\n\n"));

        // parked on first, owned by owner
        Thread parked = new Worker("parked") {
            void work() throws Exception {
                first.lock();
                first.unlock();
            }
        };
        parked.start();
        while (!first.hasQueuedThread(parked) || parked.getState() != Thread.State.WAITING) Thread.sleep(1);
        ThreadInfo pi = info(parked);
        System.out.println("parked " + pi.getThreadState() + " on " + pi.getLockInfo().getClassName() + " owned by "
                + pi.getLockOwnerName() + " " + (pi.getLockOwnerId() == owner.getId()) + " name matches "
                + pi.getLockName().equals(pi.getLockInfo().toString()) + " holds " + pi.getLockedMonitors().length + " "
                + pi.getLockedSynchronizers().length);

        // The current thread's own monitors: the frame is main, wherever the bean's frames start.
        synchronized (outer.getClass()) {
            synchronized (b.getClass()) {
                ThreadInfo self = mx.getThreadInfo(new long[] {Thread.currentThread().getId()}, true, false)[0];
                for (MonitorInfo m : self.getLockedMonitors()) {
                    System.out.println("main holds " + m.getClassName() + " in "
                            + m.getLockedStackFrame().getMethodName() + " same hash "
                            + (m.getIdentityHashCode() == System.identityHashCode(b.getClass())
                                    || m.getIdentityHashCode() == System.identityHashCode(outer.getClass())));
                }
                System.out.println("main synchronizers not asked " + self.getLockedSynchronizers().length);
            }
        }

        // dumpAllThreads, with and without the lock lists
        Set<String> mine = new HashSet<>(Arrays.asList("nested", "blocked", "waiting", "owner", "parked"));
        for (boolean[] flags : new boolean[][] {{true, false}, {false, false}}) {
            List<String> lines = new ArrayList<>();
            for (ThreadInfo ti : mx.dumpAllThreads(flags[0], flags[1])) {
                if (!mine.contains(ti.getThreadName())) continue;
                lines.add(ti.getThreadName() + " " + ti.getThreadState() + " monitors " + ti.getLockedMonitors().length
                        + " synchronizers " + ti.getLockedSynchronizers().length + " frames>0 " + (ti.getStackTrace().length > 0));
            }
            Collections.sort(lines);
            System.out.println("dump " + flags[0] + " " + flags[1] + ": " + lines);
        }
        ThreadInfo plain = mx.getThreadInfo(nested.getId());
        System.out.println("plain: " + plain.getLockedMonitors().length + " " + plain.getLockedSynchronizers().length + " "
                + plain.getStackTrace().length);

        synchronized (signal) {
            go = true;
            signal.notifyAll();
        }
        synchronized (waitedOn) {
            waitedOn.notifyAll();
        }
        for (Thread t : new Thread[] {nested, blocked, waiting, owner, parked}) t.join();
        System.out.println("after: " + mx.getThreadInfo(new long[] {nested.getId()}, true, false)[0]);
    }
}
