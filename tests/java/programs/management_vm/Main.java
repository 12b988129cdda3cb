import java.lang.management.CompilationMXBean;
import java.lang.management.GarbageCollectorMXBean;
import java.lang.management.ManagementFactory;
import java.lang.management.MemoryPoolMXBean;
import java.lang.management.ThreadInfo;
import java.lang.management.ThreadMXBean;

// What this VM's beans report of itself: no run-time compiler, one heap pool and its collector,
// the figures it does not keep, and the full text of a waiting thread's information.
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

    static void waitHere(Object lock) {
        synchronized (lock) {
            try {
                lock.wait();
            } catch (InterruptedException ex) {
                // ends the thread
            }
        }
    }

    public static void main(String[] args) throws Exception {
        line("compilation", ManagementFactory.getCompilationMXBean() + " "
                + ManagementFactory.getPlatformMXBean(CompilationMXBean.class) + " "
                + ManagementFactory.getPlatformMXBeans(CompilationMXBean.class));
        attempt("pool bean", () -> ManagementFactory.getPlatformMXBean(MemoryPoolMXBean.class));
        for (MemoryPoolMXBean pool : ManagementFactory.getMemoryPoolMXBeans()) {
            line("pool", pool.getName() + " " + pool.getObjectName() + " " + pool.getType() + " managers "
                    + String.join(",", pool.getMemoryManagerNames()) + " threshold " + pool.isUsageThresholdSupported()
                    + " collection usage " + pool.getCollectionUsage());
            attempt("pool threshold", () -> pool.setUsageThreshold(1));
        }
        for (GarbageCollectorMXBean gc : ManagementFactory.getGarbageCollectorMXBeans()) {
            long count = gc.getCollectionCount();
            long time = gc.getCollectionTime();
            System.gc();
            line("collector", gc.getName() + " " + gc.getObjectName() + " pools " + String.join(",", gc.getMemoryPoolNames())
                    + " counted " + (count >= 0 && gc.getCollectionCount() > count) + " timed "
                    + (time >= 0 && gc.getCollectionTime() >= time));
        }
        line("managers", ManagementFactory.getMemoryManagerMXBeans().size() + " "
                + ManagementFactory.getPlatformManagementInterfaces().size());
        attempt("class count", () -> ManagementFactory.getClassLoadingMXBean().getLoadedClassCount());
        line("runtime", ManagementFactory.getRuntimeMXBean().getManagementSpecVersion() + " "
                + ManagementFactory.getRuntimeMXBean().getInputArguments() + " "
                + ManagementFactory.getRuntimeMXBean().isBootClassPathSupported());
        boolean verbose = ManagementFactory.getMemoryMXBean().isVerbose();
        ManagementFactory.getMemoryMXBean().setVerbose(true);
        line("gc verbose", verbose + " " + ManagementFactory.getMemoryMXBean().isVerbose());
        ManagementFactory.getMemoryMXBean().setVerbose(false);
        line("gc verbose again", ManagementFactory.getMemoryMXBean().isVerbose());

        // The management library's own view: its version, support flags and figures.
        sun.management.VMManagementImpl jvm = sun.management.VMManagementImpl.getInstance();
        line("management version", jvm.getVersion());
        line("support", jvm.isCompilationTimeMonitoringSupported() + " " + jvm.isThreadContentionMonitoringSupported()
                + " " + jvm.isCurrentThreadCpuTimeSupported() + " " + jvm.isOtherThreadCpuTimeSupported() + " "
                + jvm.isBootClassPathSupported() + " " + jvm.isObjectMonitorUsageSupported() + " "
                + jvm.isSynchronizerUsageSupported() + " " + jvm.isThreadAllocatedMemorySupported() + " "
                + jvm.isRemoteDiagnosticCommandsSupported());
        int live = jvm.getLiveThreadCount();
        int daemons = jvm.getDaemonThreadCount();
        line("thread figures", (live >= 1) + " " + (jvm.getPeakThreadCount() >= live) + " "
                + (daemons >= 0 && daemons < live));
        line("process", ("/proc/" + jvm.getProcessId()).equals(new java.io.File("/proc/self").getCanonicalPath()) + " "
                + jvm.getVmId().startsWith(jvm.getProcessId() + "@") + " "
                + (jvm.getAvailableProcessors() == Runtime.getRuntime().availableProcessors()));
        long now = System.currentTimeMillis();
        long start = jvm.getStartupTime();
        long uptime = jvm.getUptime();
        line("times", (start <= now) + " " + (uptime >= 0) + " " + (Math.abs(start + uptime - now) < 10000));
        attempt("safepoints", () -> jvm.getSafepointCount());
        attempt("total threads", () -> jvm.getTotalThreadCount());
        attempt("compile time", () -> jvm.getTotalCompileTime());
        attempt("verification time", () -> jvm.getClassVerificationTime());
        line("arguments", jvm.getVmArguments());

        ThreadMXBean threads = ManagementFactory.getThreadMXBean();
        line("supported", threads.isThreadCpuTimeSupported() + " " + threads.isThreadContentionMonitoringSupported() + " "
                + threads.isObjectMonitorUsageSupported() + " " + threads.isSynchronizerUsageSupported());
        line("cpu time", threads.getThreadCpuTime(Long.MAX_VALUE) + " " + (threads.getCurrentThreadCpuTime() > 0));
        attempt("monitors of all threads", () -> threads.dumpAllThreads(true, false));
        attempt("contention", () -> threads.setThreadContentionMonitoringEnabled(true));

        final Object lock = new Object();
        Thread waiter = new Thread(() -> waitHere(lock), "waiter");
        waiter.start();
        while (waiter.getState() != Thread.State.WAITING) {
            Thread.sleep(5);
        }
        ThreadInfo info = threads.getThreadInfo(waiter.getId(), 3);
        String text = info.toString().replace(Integer.toHexString(System.identityHashCode(lock)), "HASH")
                .replace("Id=" + waiter.getId(), "Id=W").replaceAll("\\(Object\\.java:[0-9]+\\)", "(Object.java)");
        System.out.print(text);
        line("counts", info.getBlockedCount() + " " + info.getWaitedCount() + " " + info.getBlockedTime());
        synchronized (lock) {
            lock.notifyAll();
        }
        waiter.join();
    }
}
