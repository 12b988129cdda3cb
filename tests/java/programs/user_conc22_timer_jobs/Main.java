import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A job runner built on java.util.Timer: tasks are cancelled before and after they run, the queue is
// purged, a failing task kills the timer, and the misuse of a timer or task throws its texts.
public class Main {
    static String attempt(Runnable r) {
        try {
            r.run();
            return "ok";
        } catch (RuntimeException e) {
            return e.getClass().getName() + ": " + e.getMessage();
        }
    }

    // for failures whose message differs between releases (a null dereference, a null thread name)
    static String attemptKind(Runnable r) {
        try {
            r.run();
            return "ok";
        } catch (RuntimeException e) {
            return e.getClass().getName();
        }
    }

    static TimerTask task(Runnable body) {
        return new TimerTask() {
            public void run() {
                body.run();
            }
        };
    }

    public static void main(String[] args) throws Exception {
        Timer timer = new Timer("jobs", true);
        CountDownLatch ran = new CountDownLatch(1);
        String[] where = new String[1];
        timer.schedule(task(() -> {
            Thread t = Thread.currentThread();
            where[0] = t.getName() + " daemon " + t.isDaemon();
            ran.countDown();
        }), 0);
        ran.await();
        System.out.println("ran on " + where[0]);

        // Cancelled tasks stay queued until purge removes them. The timer thread drops a cancelled
        // task itself when it finds it first in line, so an earlier task that stays is queued first.
        timer.schedule(task(() -> {}), 1_800_000L);
        List<TimerTask> later = new ArrayList<>();
        for (int i = 0; i < 5; i++) {
            TimerTask t = task(() -> {});
            later.add(t);
            timer.schedule(t, 3_600_000L);
        }
        System.out.println("cancel first " + later.get(0).cancel() + " again " + later.get(0).cancel());
        later.get(1).cancel();
        System.out.println("purged " + timer.purge() + " then " + timer.purge());
        System.out.println("scheduled time of a queued task > 0: " + (later.get(2).scheduledExecutionTime() > 0));

        // A one-shot task that ran cannot be cancelled any more; a periodic one can.
        CountDownLatch once = new CountDownLatch(1);
        TimerTask oneShot = task(once::countDown);
        timer.schedule(oneShot, 0);
        once.await();
        Thread.sleep(20);
        System.out.println("cancel after run " + oneShot.cancel());
        CountDownLatch three = new CountDownLatch(3);
        AtomicInteger runs = new AtomicInteger();
        TimerTask[] self = new TimerTask[1];
        self[0] = task(() -> {
            if (runs.incrementAndGet() == 3) {
                System.out.println("periodic cancels itself " + self[0].cancel());
            }
            three.countDown();
        });
        timer.scheduleAtFixedRate(self[0], 0, 5);
        three.await();
        Thread.sleep(50);
        System.out.println("periodic runs " + runs.get());

        // Misuse of a task and of the timer.
        TimerTask used = task(() -> {});
        timer.schedule(used, 3_600_000L);
        List<String> lines = new ArrayList<>();
        lines.add("reschedule: " + attempt(() -> timer.schedule(used, 10)));
        TimerTask cancelled = task(() -> {});
        cancelled.cancel();
        lines.add("schedule cancelled: " + attempt(() -> timer.schedule(cancelled, 10)));
        lines.add("negative delay: " + attempt(() -> timer.schedule(task(() -> {}), -1)));
        lines.add("zero period: " + attempt(() -> timer.schedule(task(() -> {}), 0, 0)));
        lines.add("negative period: " + attempt(() -> timer.scheduleAtFixedRate(task(() -> {}), 0, -5)));
        lines.add("negative time: " + attempt(() -> timer.schedule(task(() -> {}), new Date(-1))));
        lines.add("null task: " + attemptKind(() -> timer.schedule(null, 10)));
        lines.add("null date: " + attemptKind(() -> timer.schedule(task(() -> {}), (Date) null)));
        lines.add("null name: " + attemptKind(() -> new Timer(null)));
        for (String l : lines) System.out.println(l);

        // A task that throws ends the timer thread; later schedules say so.
        CountDownLatch failing = new CountDownLatch(1);
        Timer fragile = new Timer("fragile");
        Thread[] fragileThread = new Thread[1];
        fragile.schedule(task(() -> {
            fragileThread[0] = Thread.currentThread();
            failing.countDown();
            throw new IllegalStateException("job failed");
        }), 0);
        failing.await();
        fragileThread[0].join();
        System.out.println("fragile thread daemon " + fragileThread[0].isDaemon() + " alive " + fragileThread[0].isAlive());
        System.out.println("after failure: " + attempt(() -> fragile.schedule(task(() -> {}), 10)));
        fragile.cancel();
        System.out.println("purge of cancelled timer " + fragile.purge());

        timer.cancel();
        System.out.println("after cancel: " + attempt(() -> timer.schedule(task(() -> {}), 10)));
        System.out.println("cancel twice: " + attempt(timer::cancel));

        // Names of timers made without one count up from the first unnamed timer.
        Timer a = new Timer(true);
        Timer b = new Timer(true);
        String[] names = new String[2];
        CountDownLatch named = new CountDownLatch(2);
        a.schedule(task(() -> { names[0] = Thread.currentThread().getName(); named.countDown(); }), 0);
        b.schedule(task(() -> { names[1] = Thread.currentThread().getName(); named.countDown(); }), 0);
        named.await();
        int na = Integer.parseInt(names[0].substring(names[0].lastIndexOf('-') + 1));
        int nb = Integer.parseInt(names[1].substring(names[1].lastIndexOf('-') + 1));
        System.out.println("unnamed timers: " + names[0].substring(0, names[0].lastIndexOf('-')) + " numbers consecutive " + (nb == na + 1));
        a.cancel();
        b.cancel();
    }
}
