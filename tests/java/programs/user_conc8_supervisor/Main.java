import java.util.*;
import java.util.concurrent.*;

// A supervisor starts batch workers and joins each with the time limit of its job, some of them
// "no real limit" values an application takes from a configuration (Long.MAX_VALUE, a thousand
// years); a worker past its limit is reported and interrupted. A supervisor that is itself
// interrupted while it joins shows where it was.
public class Main {
    static Thread worker(String name, long millis) {
        Thread t = new Thread(() -> {
            try {
                Thread.sleep(millis);
            } catch (InterruptedException e) {
                System.out.println(Thread.currentThread().getName() + " stopped by the supervisor");
            }
        }, name);
        t.start();
        return t;
    }

    public static void main(String[] args) throws Exception {
        long[] limits = {Long.MAX_VALUE, Long.MAX_VALUE / 1000, TimeUnit.DAYS.toMillis(365L * 1000), 10_000_000_000_000L, 30_000};
        for (long limit : limits) {
            Thread t = worker("batch-" + limit, 120);
            long start = System.nanoTime();
            t.join(limit);
            System.out.println("join(" + limit + "): finished " + !t.isAlive() + ", waited for it " + (System.nanoTime() - start >= 80_000_000L));
        }
        for (int nanos : new int[] {999_999, 500_000}) {
            Thread t = worker("batch-nanos-" + nanos, 120);
            t.join(Long.MAX_VALUE / 1_000_000, nanos);
            System.out.println("join(MAX / 10^6, " + nanos + "): finished " + !t.isAlive());
        }

        // Limits that pass: the worker is still running and is stopped.
        for (long[] limit : new long[][] {{30, 0}, {0, 1}, {1, 499_999}}) {
            Thread t = worker("slow-" + limit[0] + "-" + limit[1], 100_000);
            if (limit[1] == 0) t.join(limit[0]); else t.join(limit[0], (int) limit[1]);
            System.out.println("join(" + limit[0] + ", " + limit[1] + "): over the limit " + t.isAlive());
            t.interrupt();
            t.join();
        }

        // The supervisor interrupted in each form of join.
        final Thread supervisor = Thread.currentThread();
        String[] forms = {"join()", "join(long)", "join(long, int)"};
        for (String form : forms) {
            Thread t = worker("stuck", 100_000);
            Thread alarm = new Thread(() -> {
                while (supervisor.getState() != Thread.State.WAITING && supervisor.getState() != Thread.State.TIMED_WAITING) {
                    Thread.yield();
                }
                supervisor.interrupt();
            });
            alarm.start();
            try {
                if (form.equals("join()")) t.join();
                else if (form.equals("join(long)")) t.join(100_000);
                else t.join(100_000, 1);
                System.out.println(form + " returned?");
            } catch (InterruptedException e) {
                StringBuilder sb = new StringBuilder(form + " interrupted:");
                for (StackTraceElement f : e.getStackTrace()) {
                    sb.append(' ').append(f.getClassName()).append('.').append(f.getMethodName()).append(f.isNativeMethod() ? "(native)" : "");
                    if (f.getClassName().equals("Main")) break;
                }
                System.out.println(sb + ", still interrupted " + Thread.currentThread().isInterrupted());
            }
            alarm.join();
            t.interrupt();
            t.join();
        }
    }
}
