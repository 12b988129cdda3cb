import com.vantri.kelvra.lang.Debug;

/**
 * The Debug natives about threads and times: execution times that grow while a thread computes,
 * nothing for a thread that is not alive, the method list of threads that wait, sleep and run,
 * the members of its method records, and the natives that keep nothing.
 */
public class Main {
    static volatile long sink;

    public static void main(String[] args) throws Exception {
        Thread self = Thread.currentThread();
        long total = Debug.nativeGetTotalExecutionTime(self);
        long exec = Debug.nativeGetExecutionTime(self);
        for (int i = 0; i < 200000; i++) {
            sink += i;
        }
        System.out.println("times grow while computing: " + (Debug.nativeGetTotalExecutionTime(self) > total) + " "
                + (Debug.nativeGetExecutionTime(self) > exec) + ", execution within total: "
                + (Debug.nativeGetExecutionTime(self) <= Debug.nativeGetTotalExecutionTime(self)));
        System.out.println("collection and interpreter time: " + Debug.nativeGetGarbageCollectionTime(self) + " "
                + Debug.nativeGetInterpreterTime(self));
        System.out.println("start time in the past: " + (Debug.nativeGetStartTime() < System.nanoTime()));
        System.out.println("raw clock runs: " + (Debug.nativeGetRawHighPrecisionTime() < Debug.nativeGetRawHighPrecisionTime()));
        System.out.println("record of this thread: " + (Debug.nativeGetThread(self) != 0));

        Thread unstarted = new Thread("unstarted");
        System.out.println("unstarted: " + Debug.nativeGetTotalExecutionTime(unstarted) + " " + Debug.nativeGetExecutionTime(unstarted)
                + " " + Debug.nativeGetGarbageCollectionTime(unstarted) + " " + Debug.nativeGetInterpreterTime(unstarted) + " "
                + Debug.nativeGetThread(unstarted) + " " + Debug.nativeGetThreadNativePriority(unstarted));
        System.out.println("time of null: " + Debug.nativeGetTotalExecutionTime(null));

        final Object lock = new Object();
        Thread waiter = new Thread("waiter") {
            public void run() {
                synchronized (lock) {
                    try {
                        lock.wait();
                    } catch (InterruptedException e) {
                        // the end
                    }
                }
            }
        };
        Thread sleeper = new Thread("sleeper") {
            public void run() {
                try {
                    Thread.sleep(60000);
                } catch (InterruptedException e) {
                    // the end
                }
            }
        };
        waiter.start();
        sleeper.start();
        while (waiter.getState() != Thread.State.WAITING || sleeper.getState() != Thread.State.TIMED_WAITING) {
            Thread.sleep(5);
        }
        int n = Debug.nativeGetThreadPoolSize();
        Thread[] threads = new Thread[n];
        Object[] methods = new Object[n];
        int[] kinds = new int[n];
        Debug.nativeFillMethodList(threads, methods, kinds);
        for (int i = 0; i < n; i++) {
            if (threads[i] == waiter || threads[i] == sleeper || threads[i] == self) {
                java.lang.reflect.Member m = Debug.nativeGetMember(methods[i]);
                System.out.println(threads[i].getName() + ": kind " + kinds[i] + " in " + m.getDeclaringClass().getName() + "."
                        + m.getName());
            }
        }
        Thread[] one = new Thread[1];
        Debug.nativeFillMethodList(one, new Object[5], new int[5]);
        System.out.println("arrays of one element: a thread or null, no more: " + one.length);
        try {
            Debug.nativeFillMethodList(null, methods, kinds);
        } catch (NullPointerException e) {
            System.out.println("null arrays: NullPointerException");
        }
        System.out.println("member of null: " + Debug.nativeGetMember(null));
        System.out.println("native priority of a live thread is a priority: " + (Debug.nativeGetThreadNativePriority(self) != Integer.MIN_VALUE));
        waiter.interrupt();
        sleeper.interrupt();
        waiter.join();
        sleeper.join();

        System.out.println("trace event: " + Debug.nativeTraceEvent(3, "an event") + " " + Debug.nativeTraceEvent(0, null));
        Debug.native_setDebugLevel(5);
        System.out.println("debug level: " + Debug.native_getDebugLevel());
        Debug.verify(Main.class);
        System.out.println("verified");
        try {
            Debug.verify(null);
        } catch (NullPointerException e) {
            System.out.println("verify of null: " + e.getMessage());
        }
    }
}
