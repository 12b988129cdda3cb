import java.lang.management.ClassLoadingMXBean;
import java.lang.management.GarbageCollectorMXBean;
import java.lang.management.LockInfo;
import java.lang.management.ManagementFactory;
import java.lang.management.MemoryMXBean;
import java.lang.management.MemoryNotificationInfo;
import java.lang.management.MemoryPoolMXBean;
import java.lang.management.MemoryType;
import java.lang.management.MemoryUsage;
import java.lang.management.MonitorInfo;
import java.lang.management.OperatingSystemMXBean;
import java.lang.management.PlatformLoggingMXBean;
import java.lang.management.PlatformManagedObject;
import java.lang.management.RuntimeMXBean;
import java.lang.management.ThreadInfo;
import java.lang.management.ThreadMXBean;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CountDownLatch;

// The platform beans: what every VM reports alike (names, relations between figures, the counts
// of threads this program starts, the state and lock of threads it blocks) and the value classes.
public class Main {
    static void line(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    static void attempt(String label, Runnable action) {
        try {
            action.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException ex) {
            System.out.println(label + ": " + ex.getClass().getName() + ": " + ex.getMessage());
        }
    }

    interface NotPlatform extends PlatformManagedObject {
    }

    // The first line of a thread's information without the daemon flag and priority newer
    // libraries put in it.
    static String firstLine(ThreadInfo info) {
        String text = info.toString();
        return text.substring(0, text.indexOf('\n')).replaceFirst("( daemon)? prio=\\d+", "");
    }

    static void waitForState(Thread thread, Thread.State state) throws InterruptedException {
        while (thread.getState() != state) {
            Thread.sleep(5);
        }
    }

    public static void main(String[] args) throws Exception {
        // names and lookups
        line("names", ManagementFactory.getRuntimeMXBean().getObjectName() + " "
                + ManagementFactory.getThreadMXBean().getObjectName() + " "
                + ManagementFactory.getMemoryMXBean().getObjectName() + " "
                + ManagementFactory.getClassLoadingMXBean().getObjectName() + " "
                + ManagementFactory.getOperatingSystemMXBean().getObjectName());
        line("constants", ManagementFactory.COMPILATION_MXBEAN_NAME + " " + ManagementFactory.MEMORY_POOL_MXBEAN_DOMAIN_TYPE
                + " " + ManagementFactory.GARBAGE_COLLECTOR_MXBEAN_DOMAIN_TYPE + " "
                + ManagementFactory.MEMORY_MANAGER_MXBEAN_DOMAIN_TYPE);
        line("same beans", (ManagementFactory.getPlatformMXBean(ThreadMXBean.class) == ManagementFactory.getThreadMXBean())
                + " " + (ManagementFactory.getPlatformMXBean(RuntimeMXBean.class) instanceof RuntimeMXBean) + " "
                + ManagementFactory.getPlatformMXBeans(MemoryMXBean.class).size());
        attempt("not a platform interface", () -> ManagementFactory.getPlatformMXBean(NotPlatform.class));
        boolean collectorsAgree = !ManagementFactory.getGarbageCollectorMXBeans().isEmpty();
        for (GarbageCollectorMXBean gc : ManagementFactory.getGarbageCollectorMXBeans()) {
            boolean poolsKnown = true;
            for (String pool : gc.getMemoryPoolNames()) {
                boolean found = false;
                for (MemoryPoolMXBean bean : ManagementFactory.getMemoryPoolMXBeans()) {
                    found |= bean.getName().equals(pool);
                }
                poolsKnown &= found;
            }
            collectorsAgree &= gc.isValid() && poolsKnown && gc.getObjectName().getKeyProperty("type").equals("GarbageCollector")
                    && gc.getName().equals(gc.getObjectName().getKeyProperty("name")) && gc.getCollectionCount() >= -1
                    && ManagementFactory.getMemoryManagerMXBeans().size() >= 1;
        }
        line("collectors", collectorsAgree);
        boolean heapPool = false;
        for (MemoryPoolMXBean pool : ManagementFactory.getMemoryPoolMXBeans()) {
            MemoryUsage u = pool.getUsage();
            heapPool |= pool.getType() == MemoryType.HEAP;
            if (pool.getType() == MemoryType.HEAP && !(u.getUsed() <= u.getCommitted()
                    && (u.getMax() == -1 || u.getCommitted() <= u.getMax()))) {
                line("bad pool usage", pool.getName() + " " + u);
            }
        }
        line("heap pool", heapPool);

        // memory
        MemoryMXBean memory = ManagementFactory.getMemoryMXBean();
        MemoryUsage heap = memory.getHeapMemoryUsage();
        line("heap", (heap.getUsed() >= 0) + " " + (heap.getUsed() <= heap.getCommitted()) + " "
                + (heap.getMax() == -1 || heap.getCommitted() <= heap.getMax()) + " " + (heap.getInit() >= -1));
        MemoryUsage nonHeap = memory.getNonHeapMemoryUsage();
        line("non-heap", (nonHeap.getUsed() <= nonHeap.getCommitted()) + " " + (memory.getObjectPendingFinalizationCount() >= 0));
        line("memory types", MemoryType.HEAP + " | " + MemoryType.NON_HEAP + " " + MemoryType.valueOf("HEAP").name());
        line("usage", new MemoryUsage(4096, 2048, 8192, 1 << 20) + " | " + new MemoryUsage(-1, 0, 0, -1) + " | "
                + new MemoryUsage(0, 5000, 5000, 5000).getCommitted());
        long[][] badUsages = {{-2, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, -2}, {0, 10, 5, -1}, {0, 5, 10, 8}};
        for (long[] u : badUsages) {
            attempt("usage " + Arrays.toString(u), () -> new MemoryUsage(u[0], u[1], u[2], u[3]));
        }

        // locks
        line("lock info", new LockInfo("java.lang.Object", 255) + " " + new LockInfo("a.B", -1).getIdentityHashCode());
        StackTraceElement frame = new StackTraceElement("a.B", "m", "B.java", 7);
        MonitorInfo monitor = new MonitorInfo("a.B", 0x1f, 2, frame);
        line("monitor info", monitor + " depth " + monitor.getLockedStackDepth() + " frame " + monitor.getLockedStackFrame()
                + " " + new MonitorInfo("a.C", 1, -1, null).getLockedStackFrame());
        attempt("monitor without frame", () -> new MonitorInfo("a.B", 1, 0, null));
        attempt("frame without depth", () -> new MonitorInfo("a.B", 1, -1, frame));
        attempt("lock without class", () -> new LockInfo(null, 1));

        // runtime and operating system
        RuntimeMXBean runtime = ManagementFactory.getRuntimeMXBean();
        String name = runtime.getName();
        line("runtime", name.matches("[0-9]+@.+") + " uptime " + (runtime.getUptime() >= 0) + " start "
                + (runtime.getStartTime() > 0 && runtime.getStartTime() <= System.currentTimeMillis()) + " "
                + runtime.getSpecName() + " " + runtime.getVmName().equals(System.getProperty("java.vm.name")) + " "
                + runtime.getClassPath().equals(System.getProperty("java.class.path")) + " "
                + runtime.getSystemProperties().get("java.class.path").equals(System.getProperty("java.class.path")));
        attempt("input arguments are fixed", () -> runtime.getInputArguments().add("-x"));
        OperatingSystemMXBean os = ManagementFactory.getOperatingSystemMXBean();
        line("os", os.getName().equals(System.getProperty("os.name")) + " " + os.getArch().equals(System.getProperty("os.arch"))
                + " " + (os.getAvailableProcessors() == Runtime.getRuntime().availableProcessors()) + " "
                + (os.getSystemLoadAverage() >= 0));
        java.util.logging.Logger appLogger = java.util.logging.Logger.getLogger("app.part");
        PlatformLoggingMXBean logging = ManagementFactory.getPlatformMXBean(PlatformLoggingMXBean.class);
        line("logging", logging.getObjectName() + " " + logging.getLoggerNames().contains("app.part") + " level ["
                + logging.getLoggerLevel("app.part") + "] parent [" + logging.getParentLoggerName("app.part") + "] root parent ["
                + logging.getParentLoggerName("") + "] missing " + logging.getLoggerLevel("no.such.logger") + " "
                + logging.getParentLoggerName("no.such.logger"));
        logging.setLoggerLevel("app.part", "FINE");
        line("logger level", appLogger.getLevel() + " " + logging.getLoggerLevel("app.part"));
        logging.setLoggerLevel("app.part", null);
        line("logger level cleared", appLogger.getLevel() + " [" + logging.getLoggerLevel("app.part") + "]");
        attempt("level of a missing logger", () -> logging.setLoggerLevel("no.such.logger", "FINE"));
        try {
            logging.setLoggerLevel("app.part", "LOUD");
            line("unknown level", "accepted");
        } catch (IllegalArgumentException ex) {
            line("unknown level", "refused, level " + appLogger.getLevel());
        }
        MemoryNotificationInfo notice = new MemoryNotificationInfo("pool", new MemoryUsage(0, 1, 2, 3), 4);
        line("notification", MemoryNotificationInfo.MEMORY_THRESHOLD_EXCEEDED + " "
                + MemoryNotificationInfo.MEMORY_COLLECTION_THRESHOLD_EXCEEDED + " " + notice.getPoolName() + " "
                + notice.getUsage().getMax() + " " + notice.getCount());
        attempt("notification without pool", () -> new MemoryNotificationInfo(null, new MemoryUsage(0, 1, 2, 3), 4));
        ClassLoadingMXBean classes = ManagementFactory.getClassLoadingMXBean();
        line("class verbose", classes.isVerbose());

        // threads this program starts: counts, states and locks
        ThreadMXBean threads = ManagementFactory.getThreadMXBean();
        int before = threads.getThreadCount();
        int daemonsBefore = threads.getDaemonThreadCount();
        long startedBefore = threads.getTotalStartedThreadCount();
        final Object monitorLock = new Object();
        final Object waitLock = new Object();
        final CountDownLatch release = new CountDownLatch(1);
        Thread blocked = new Thread(() -> {
            synchronized (monitorLock) {
                monitorLock.hashCode();
            }
        }, "blocked-thread");
        Thread waiting = new Thread(() -> {
            synchronized (waitLock) {
                try {
                    waitLock.wait();
                } catch (InterruptedException ex) {
                    // ends the thread
                }
            }
        }, "waiting-thread");
        Thread sleeping = new Thread(() -> {
            try {
                release.await();
            } catch (InterruptedException ex) {
                // ends the thread
            }
        }, "sleeping-thread");
        sleeping.setDaemon(true);
        synchronized (monitorLock) {
            blocked.start();
            waiting.start();
            sleeping.start();
            waitForState(blocked, Thread.State.BLOCKED);
            waitForState(waiting, Thread.State.WAITING);
            waitForState(sleeping, Thread.State.WAITING);
            line("thread counts", (threads.getThreadCount() - before) + " daemons " + (threads.getDaemonThreadCount() - daemonsBefore)
                    + " started " + (threads.getTotalStartedThreadCount() - startedBefore) + " peak "
                    + (threads.getPeakThreadCount() >= threads.getThreadCount()));
            long[] ids = threads.getAllThreadIds();
            Arrays.sort(ids);
            line("ids", (Arrays.binarySearch(ids, blocked.getId()) >= 0) + " " + (Arrays.binarySearch(ids, Thread.currentThread().getId()) >= 0)
                    + " " + (ids.length == threads.getThreadCount()));
            String hash = Integer.toHexString(System.identityHashCode(monitorLock));
            ThreadInfo b = threads.getThreadInfo(blocked.getId());
            line("blocked", b.getThreadState() + " " + b.getLockName().equals("java.lang.Object@" + hash) + " owner "
                    + b.getLockOwnerName() + " " + (b.getLockOwnerId() == Thread.currentThread().getId()) + " "
                    + b.getLockInfo().getClassName() + " " + b.getStackTrace().length + " " + b.isSuspended() + " " + b.isInNative());
            line("blocked text", firstLine(b).replace(hash, "HASH").replace(" Id=" + blocked.getId(), " Id=B")
                    .replace(" Id=" + Thread.currentThread().getId(), " Id=M"));
            ThreadInfo w = threads.getThreadInfo(waiting.getId(), 5);
            line("waiting", w.getThreadState() + " " + w.getLockName().equals("java.lang.Object@"
                    + Integer.toHexString(System.identityHashCode(waitLock))) + " owner " + w.getLockOwnerName() + " "
                    + w.getLockOwnerId() + " frames " + (w.getStackTrace().length > 0 && w.getStackTrace().length <= 5));
            ThreadInfo s = threads.getThreadInfo(new long[] {sleeping.getId(), Long.MAX_VALUE})[0];
            line("parked", s.getThreadState() + " " + s.getThreadName() + " "
                    + threads.getThreadInfo(new long[] {sleeping.getId(), Long.MAX_VALUE})[1]);
            line("deadlocked", Arrays.toString(threads.findMonitorDeadlockedThreads()));
        }
        synchronized (waitLock) {
            waitLock.notifyAll();
        }
        release.countDown();
        blocked.join();
        waiting.join();
        sleeping.join();
        line("after join", threads.getThreadInfo(blocked.getId()) + " " + (threads.getThreadCount() - before));
        threads.resetPeakThreadCount();
        line("peak after reset", threads.getPeakThreadCount() >= threads.getThreadCount());
        attempt("info of id 0", () -> threads.getThreadInfo(0));
        attempt("negative depth", () -> threads.getThreadInfo(1, -1));
        ThreadInfo self = threads.getThreadInfo(Thread.currentThread().getId());
        line("self", self.getThreadState() + " " + self.getThreadName() + " " + self.getLockName() + " "
                + self.getStackTrace().length);
    }
}
