import java.awt.AWTError;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

import com.vantri.kelvra.lang.Scheduler;
import sun.awt.X11.XToolkit;

// The toolkit thread's event wait under an X server: a timer task wakes it at its time, a posted
// runnable through the wake-up pipe, X events through the connection, and the VM's wake-up breaks
// the wait once without leaving the thread spinning. With the argument "nodisplay" it shows the
// error for a display that cannot be opened.
public class Main {
    static final int DESTROY_NOTIFY = 17;
    static final int PROPERTY_NOTIFY = 28;

    static long ms(long startNanos) {
        return (System.nanoTime() - startNanos) / 1000000;
    }

    static void await(CountDownLatch latch) throws InterruptedException {
        if (!latch.await(10, TimeUnit.SECONDS)) {
            System.out.println("timed out waiting");
        }
    }

    public static void main(String[] args) throws Exception {
        if (args.length > 0 && args[0].equals("nodisplay")) {
            try {
                XToolkit.getToolkit();
                System.out.println("opened a display that does not exist");
            } catch (AWTError e) {
                System.out.println("AWTError: " + e.getMessage().replace(System.getenv("DISPLAY"), "<display>"));
            }
            return;
        }
        final XToolkit tk = XToolkit.getToolkit();
        final Thread toolkitThread = tk.getToolkitThread();
        System.out.println("toolkit thread: " + toolkitThread.getName() + ", daemon " + toolkitThread.isDaemon());

        // A timer task: nothing else wakes the wait, which has no time-out of its own.
        final long[] took = new long[1];
        final CountDownLatch timer = new CountDownLatch(1);
        final long scheduled = System.nanoTime();
        tk.schedule(new Runnable() {
            public void run() {
                took[0] = ms(scheduled);
                timer.countDown();
            }
        }, 300);
        await(timer);
        System.out.println("timer task ran at its time: " + (took[0] >= 290 && took[0] < 5000));

        // Posted runnables wake the wait through the pipe, on the toolkit thread, in order.
        final List<String> order = new ArrayList<String>();
        final CountDownLatch posted = new CountDownLatch(3);
        final long postedAt = System.nanoTime();
        for (final String name : new String[] {"first", "second", "third"}) {
            tk.invokeLater(new Runnable() {
                public void run() {
                    order.add(name + (Thread.currentThread() == toolkitThread ? "" : " on another thread"));
                    posted.countDown();
                }
            });
        }
        await(posted);
        System.out.println("posted runnables: " + order + ", promptly: " + (ms(postedAt) < 5000));

        // X events: renaming a window is reported as a property change, destroying it as such.
        final List<Integer> events = new ArrayList<Integer>();
        final CountDownLatch renamed = new CountDownLatch(1);
        final CountDownLatch destroyed = new CountDownLatch(1);
        tk.setEventListener(new XToolkit.EventListener() {
            public void event(int type) {
                synchronized (events) {
                    events.add(type);
                }
                if (type == PROPERTY_NOTIFY) {
                    renamed.countDown();
                } else if (type == DESTROY_NOTIFY) {
                    destroyed.countDown();
                }
            }
        });
        long window = tk.createWindow(64, 48);
        tk.setTitle(window, "kelvra");
        await(renamed);
        System.out.println("property change event arrived: " + (renamed.getCount() == 0));
        tk.destroyWindow(window);
        await(destroyed);
        System.out.println("destroy event arrived: " + (destroyed.getCount() == 0));
        try {
            tk.createWindow(0, 10);
            System.out.println("window of width 0: made");
        } catch (IllegalArgumentException e) {
            System.out.println("window of width 0: " + e.getMessage());
        }

        // The VM breaks the wait: the loop runs once and then waits again, no busy loop.
        Thread.sleep(200);
        long wokensBefore = tk.getWokens();
        Scheduler.interruptBlockingIO(toolkitThread);
        long start = System.nanoTime();
        while (tk.getWokens() == wokensBefore && ms(start) < 10000) {
            Thread.sleep(10);
        }
        System.out.println("woken wait seen: " + (tk.getWokens() - wokensBefore));
        Thread.sleep(100);
        long roundsBefore = tk.getRounds();
        Thread.sleep(500);
        long spun = tk.getRounds() - roundsBefore;
        System.out.println("rounds of the loop in 500 ms after the wake-up: " + (spun <= 2 ? "at most 2" : "" + spun));
        final CountDownLatch after = new CountDownLatch(1);
        tk.invokeLater(new Runnable() {
            public void run() {
                after.countDown();
            }
        });
        await(after);
        System.out.println("runnable after the wake-up ran: " + (after.getCount() == 0));
        final CountDownLatch timerAfter = new CountDownLatch(1);
        final long again = System.nanoTime();
        tk.schedule(new Runnable() {
            public void run() {
                took[0] = ms(again);
                timerAfter.countDown();
            }
        }, 200);
        await(timerAfter);
        System.out.println("timer task after the wake-up ran at its time: " + (took[0] >= 190 && took[0] < 5000));
    }
}
