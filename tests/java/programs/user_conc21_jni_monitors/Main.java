import java.lang.management.*;
import java.util.*;

class JniMonitors {
    // Enters lock's monitor `times` times through JNI MonitorEnter, runs inside, exits as often.
    static native int holdWhile(Object lock, int times, Runnable inside);
}

// Monitors entered through JNI MonitorEnter are locked monitors of their thread with no frame
// (stack depth -1), next to those synchronized code holds; given back, they are no longer listed.
public class Main {
    static final ThreadMXBean mx = ManagementFactory.getThreadMXBean();

    static final class Ledger {
    }

    static List<String> monitors(Thread t) {
        ThreadInfo ti = mx.getThreadInfo(new long[] {t.getId()}, true, false)[0];
        List<String> lines = new ArrayList<>();
        for (MonitorInfo m : ti.getLockedMonitors()) {
            StackTraceElement frame = m.getLockedStackFrame();
            lines.add(m.getClassName() + " depth " + (m.getLockedStackDepth() < 0 ? "-1" : ">= 0")
                    + " frame " + (frame == null ? "none" : frame.getMethodName()));
        }
        Collections.sort(lines);
        return lines;
    }

    static synchronized void inSynchronizedMethod(Runnable r) {
        r.run();
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("kelvra_jnitest");
        Thread me = Thread.currentThread();
        Ledger ledger = new Ledger();
        Object plain = new Object();

        System.out.println("none: " + monitors(me));
        JniMonitors.holdWhile(ledger, 1, () -> System.out.println("entered once: " + monitors(me)));
        JniMonitors.holdWhile(ledger, 3, () -> System.out.println("entered three times: " + monitors(me)));
        JniMonitors.holdWhile(ledger, 1, () -> JniMonitors.holdWhile(plain, 2, () -> {
            synchronized (me) {
                inSynchronizedMethod(() -> System.out.println("with synchronized code: " + monitors(me)));
            }
        }));
        System.out.println("given back: " + monitors(me));

        // Another thread's monitor entered through JNI, looked at while that thread holds it.
        Object gate = new Object();
        Ledger held = new Ledger();
        Thread worker = new Thread(() -> JniMonitors.holdWhile(held, 1, () -> {
            synchronized (gate) {
                gate.notifyAll();
                try {
                    gate.wait();
                } catch (InterruptedException e) {
                    System.out.println("interrupted");
                }
            }
        }), "worker");
        synchronized (gate) {
            worker.start();
            gate.wait();
        }
        // The worker waits on gate (given back) and still holds held.
        while (worker.getState() != Thread.State.WAITING) Thread.sleep(1);
        System.out.println("worker: " + monitors(worker));
        ThreadInfo ti = mx.getThreadInfo(new long[] {worker.getId()}, true, false)[0];
        for (MonitorInfo m : ti.getLockedMonitors()) {
            System.out.println("  identity of " + m.getClassName() + " right: "
                    + (m.getIdentityHashCode() == System.identityHashCode(held)));
        }
        synchronized (gate) {
            gate.notifyAll();
        }
        worker.join();
        System.out.println("worker done");
    }
}
