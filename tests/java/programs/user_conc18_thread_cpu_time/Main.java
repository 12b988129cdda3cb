import java.lang.management.ManagementFactory;
import java.lang.management.ThreadMXBean;
import java.util.concurrent.CountDownLatch;

/**
 * A monitoring thread reads the CPU time of the workers of an application: a worker that computes
 * shows its time grow, one that sleeps shows little, a thread not started or ended has none (-1), and
 * switching the measurement off makes every reading -1 until it is switched on again.
 */
public class Main {
    static final ThreadMXBean MX = ManagementFactory.getThreadMXBean();
    static final long MS = 1000000L;
    static volatile long sink;

    public static void main(String[] args) throws Exception {
        System.out.println("supported " + MX.isThreadCpuTimeSupported() + " current " + MX.isCurrentThreadCpuTimeSupported()
                + " enabled " + MX.isThreadCpuTimeEnabled());

        // a thread's CPU time cannot pass the wall-clock time it ran for
        long wallStart = System.nanoTime();
        burn(30 * MS);
        long after = MX.getCurrentThreadCpuTime();
        long wall = System.nanoTime() - wallStart;
        System.out.println("30ms of own CPU time took at least 30ms " + (wall >= 30 * MS) + ", less than the whole run "
                + (after < 60000 * MS));
        long user = MX.getCurrentThreadUserTime();
        System.out.println("own user time within its CPU time " + (user >= 0 && user <= MX.getCurrentThreadCpuTime() + 20 * MS));
        System.out.println("by id as by current " + (MX.getThreadCpuTime(Thread.currentThread().getId()) >= after));

        CountDownLatch worked = new CountDownLatch(1);
        CountDownLatch release = new CountDownLatch(1);
        Thread worker = new Thread(() -> {
            burn(80 * MS);
            worked.countDown();
            await(release);
        }, "worker");
        Thread sleeper = new Thread(() -> {
            try {
                Thread.sleep(150);
            } catch (InterruptedException e) {
                throw new RuntimeException(e);
            }
            worked.countDown();
            await(release);
        }, "sleeper");
        System.out.println("not started " + MX.getThreadCpuTime(worker.getId()) + " " + MX.getThreadUserTime(worker.getId()));
        worker.start();
        sleeper.start();
        worked.await();
        while (sleeper.getState() != Thread.State.WAITING || worker.getState() != Thread.State.WAITING) {
            Thread.sleep(5);
        }
        long workerCpu = MX.getThreadCpuTime(worker.getId());
        long workerUser = MX.getThreadUserTime(worker.getId());
        long sleeperCpu = MX.getThreadCpuTime(sleeper.getId());
        System.out.println("worker used its 80ms " + (workerCpu >= 80 * MS) + ", user part " + (workerUser > 0 && workerUser <= workerCpu + 20 * MS));
        System.out.println("sleeper used less than the worker " + (sleeperCpu >= 0 && sleeperCpu < workerCpu));
        System.out.println("waiting adds nothing much " + (MX.getThreadCpuTime(worker.getId()) - workerCpu < 20 * MS));

        MX.setThreadCpuTimeEnabled(false);
        System.out.println("disabled " + MX.isThreadCpuTimeEnabled() + " " + MX.getCurrentThreadCpuTime() + " " + MX.getCurrentThreadUserTime()
                + " " + MX.getThreadCpuTime(worker.getId()) + " " + MX.getThreadUserTime(worker.getId()));
        MX.setThreadCpuTimeEnabled(true);
        System.out.println("enabled again " + MX.isThreadCpuTimeEnabled() + " " + (MX.getThreadCpuTime(worker.getId()) >= workerCpu));

        release.countDown();
        worker.join();
        sleeper.join();
        System.out.println("ended " + MX.getThreadCpuTime(worker.getId()) + " " + MX.getThreadUserTime(worker.getId()));
        System.out.println("no such thread " + MX.getThreadCpuTime(Long.MAX_VALUE) + " " + MX.getThreadUserTime(Long.MAX_VALUE));
        for (long id : new long[] {0, -1, Long.MIN_VALUE}) {
            for (int which = 0; which < 2; which++) {
                try {
                    long t = which == 0 ? MX.getThreadCpuTime(id) : MX.getThreadUserTime(id);
                    System.out.println("id " + id + ": " + t);
                } catch (IllegalArgumentException e) {
                    System.out.println("id " + id + ": " + e.getMessage());
                }
            }
        }
    }

    /** Computes until this thread has used the given CPU time (and at least that long). */
    static void burn(long nanos) {
        long start = MX.getCurrentThreadCpuTime();
        long x = 1;
        while (MX.getCurrentThreadCpuTime() - start < nanos) {
            for (int i = 0; i < 10000; i++) {
                x = x * 6364136223846793005L + 1442695040888963407L;
            }
        }
        sink = x;
    }

    static void await(CountDownLatch latch) {
        try {
            latch.await();
        } catch (InterruptedException e) {
            throw new RuntimeException(e);
        }
    }
}
