package java.lang.management;

import com.vantri.kelvra.lang.CpuTime;
import com.vantri.kelvra.lang.Management;
import com.vantri.kelvra.lang.ThreadPool;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Set;
import java.util.TreeMap;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.util.concurrent.locks.AbstractOwnableSynchronizer;
import java.util.concurrent.locks.LockSupport;
import javax.management.JMException;
import javax.management.MBeanServer;
import javax.management.MBeanServerFactory;
import javax.management.MalformedObjectNameException;
import javax.management.ObjectName;
import javax.management.StandardMBean;
import javax.realtime.RelativeTime;
import sun.management.BufferPools;
import sun.management.VMManagementImpl;

/**
 * The platform's management beans. The VM has no compiler of its own at run time (so no
 * compilation bean), one heap pool and one collector. The platform bean server, made on first
 * use, holds them all as MXBeans under their own names. There is no newPlatformMXBeanProxy.
 */
public class ManagementFactory {
    public static final String CLASS_LOADING_MXBEAN_NAME = "java.lang:type=ClassLoading";
    public static final String COMPILATION_MXBEAN_NAME = "java.lang:type=Compilation";
    public static final String MEMORY_MXBEAN_NAME = "java.lang:type=Memory";
    public static final String OPERATING_SYSTEM_MXBEAN_NAME = "java.lang:type=OperatingSystem";
    public static final String RUNTIME_MXBEAN_NAME = "java.lang:type=Runtime";
    public static final String THREAD_MXBEAN_NAME = "java.lang:type=Threading";
    public static final String GARBAGE_COLLECTOR_MXBEAN_DOMAIN_TYPE = "java.lang:type=GarbageCollector";
    public static final String MEMORY_MANAGER_MXBEAN_DOMAIN_TYPE = "java.lang:type=MemoryManager";
    public static final String MEMORY_POOL_MXBEAN_DOMAIN_TYPE = "java.lang:type=MemoryPool";

    static final String POOL_NAME = "Java heap";
    static final String COLLECTOR_NAME = "Kelvra collector";

    private static final RuntimeBean RUNTIME = new RuntimeBean();
    private static final ThreadBean THREADS = new ThreadBean();
    private static final MemoryBean MEMORY = new MemoryBean();
    private static final ClassLoadingBean CLASS_LOADING = new ClassLoadingBean();
    private static final OperatingSystemBean OPERATING_SYSTEM = new OperatingSystemBean();
    private static final HeapPoolBean HEAP_POOL = new HeapPoolBean();
    private static final CollectorBean COLLECTOR = new CollectorBean();
    private static final LoggingBean LOGGING = new LoggingBean();
    private static final List<BufferPoolMXBean> BUFFER_POOLS = Collections.unmodifiableList(Arrays.<BufferPoolMXBean>asList(
        new BufferPoolBean(BufferPools.DIRECT), new BufferPoolBean(BufferPools.MAPPED)));

    // The VM's figures through the management library, loaded with the first bean that reads them.
    static VMManagementImpl jvm() {
        return VMManagementImpl.getInstance();
    }

    private ManagementFactory() {
    }

    public static ClassLoadingMXBean getClassLoadingMXBean() {
        return CLASS_LOADING;
    }

    public static MemoryMXBean getMemoryMXBean() {
        return MEMORY;
    }

    public static ThreadMXBean getThreadMXBean() {
        return THREADS;
    }

    public static RuntimeMXBean getRuntimeMXBean() {
        return RUNTIME;
    }

    /** Null: the VM has no compiler at run time. */
    public static CompilationMXBean getCompilationMXBean() {
        return null;
    }

    public static OperatingSystemMXBean getOperatingSystemMXBean() {
        return OPERATING_SYSTEM;
    }

    public static List<MemoryPoolMXBean> getMemoryPoolMXBeans() {
        return Collections.<MemoryPoolMXBean>singletonList(HEAP_POOL);
    }

    public static List<MemoryManagerMXBean> getMemoryManagerMXBeans() {
        return Collections.<MemoryManagerMXBean>singletonList(COLLECTOR);
    }

    public static List<GarbageCollectorMXBean> getGarbageCollectorMXBeans() {
        return Collections.<GarbageCollectorMXBean>singletonList(COLLECTOR);
    }

    // The single-instance interfaces and their beans; the others have a list each.
    private static final Class<?>[] SINGLE = {ClassLoadingMXBean.class, CompilationMXBean.class, MemoryMXBean.class,
        OperatingSystemMXBean.class, RuntimeMXBean.class, ThreadMXBean.class, PlatformLoggingMXBean.class};
    private static final Class<?>[] MULTIPLE = {GarbageCollectorMXBean.class, MemoryManagerMXBean.class,
        MemoryPoolMXBean.class, BufferPoolMXBean.class};

    private static PlatformManagedObject single(Class<?> type) {
        if (type == ClassLoadingMXBean.class) {
            return CLASS_LOADING;
        } else if (type == MemoryMXBean.class) {
            return MEMORY;
        } else if (type == OperatingSystemMXBean.class) {
            return OPERATING_SYSTEM;
        } else if (type == RuntimeMXBean.class) {
            return RUNTIME;
        } else if (type == ThreadMXBean.class) {
            return THREADS;
        } else if (type == PlatformLoggingMXBean.class) {
            return LOGGING;
        }
        return null;
    }

    private static boolean isOneOf(Class<?> type, Class<?>[] types) {
        return Arrays.asList(types).contains(type);
    }

    public static <T extends PlatformManagedObject> T getPlatformMXBean(Class<T> mxbeanInterface) {
        if (isOneOf(mxbeanInterface, MULTIPLE)) {
            throw new IllegalArgumentException(mxbeanInterface.getName() + " can have zero or more than one instances");
        }
        if (!isOneOf(mxbeanInterface, SINGLE)) {
            throw new IllegalArgumentException(mxbeanInterface.getName() + " is not a platform management interface");
        }
        return mxbeanInterface.cast(single(mxbeanInterface));
    }

    public static <T extends PlatformManagedObject> List<T> getPlatformMXBeans(Class<T> mxbeanInterface) {
        List<T> beans = new ArrayList<T>();
        if (mxbeanInterface == GarbageCollectorMXBean.class || mxbeanInterface == MemoryManagerMXBean.class) {
            beans.add(mxbeanInterface.cast(COLLECTOR));
        } else if (mxbeanInterface == MemoryPoolMXBean.class) {
            beans.add(mxbeanInterface.cast(HEAP_POOL));
        } else if (mxbeanInterface == BufferPoolMXBean.class) {
            for (BufferPoolMXBean pool : BUFFER_POOLS) {
                beans.add(mxbeanInterface.cast(pool));
            }
        } else if (isOneOf(mxbeanInterface, SINGLE)) {
            PlatformManagedObject bean = single(mxbeanInterface);
            if (bean != null) {
                beans.add(mxbeanInterface.cast(bean));
            }
        } else {
            throw new IllegalArgumentException(mxbeanInterface.getName() + " is not a platform management interface");
        }
        return beans;
    }

    public static Set<Class<? extends PlatformManagedObject>> getPlatformManagementInterfaces() {
        Set<Class<? extends PlatformManagedObject>> types = new HashSet<Class<? extends PlatformManagedObject>>();
        types.add(ClassLoadingMXBean.class);
        types.add(MemoryMXBean.class);
        types.add(OperatingSystemMXBean.class);
        types.add(RuntimeMXBean.class);
        types.add(ThreadMXBean.class);
        types.add(GarbageCollectorMXBean.class);
        types.add(MemoryManagerMXBean.class);
        types.add(MemoryPoolMXBean.class);
        types.add(PlatformLoggingMXBean.class);
        types.add(BufferPoolMXBean.class);
        return Collections.unmodifiableSet(types);
    }

    private static MBeanServer platformServer;

    /** The platform's bean server, with every platform bean registered under its name on first use. */
    public static synchronized MBeanServer getPlatformMBeanServer() {
        if (platformServer == null) {
            MBeanServer server = MBeanServerFactory.createMBeanServer();
            try {
                for (Class<?> type : SINGLE) {
                    PlatformManagedObject bean = single(type);
                    if (bean != null) {
                        register(server, bean, type);
                    }
                }
                register(server, COLLECTOR, GarbageCollectorMXBean.class);
                register(server, HEAP_POOL, MemoryPoolMXBean.class);
                for (BufferPoolMXBean pool : BUFFER_POOLS) {
                    register(server, pool, BufferPoolMXBean.class);
                }
            } catch (JMException e) {
                throw new InternalError("platform bean server: " + e);
            }
            platformServer = server;
        }
        return platformServer;
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    private static void register(MBeanServer server, PlatformManagedObject bean, Class<?> type) throws JMException {
        server.registerMBean(new StandardMBean(bean, (Class) type, true), bean.getObjectName());
    }

    static ObjectName name(String text) {
        try {
            return new ObjectName(text);
        } catch (MalformedObjectNameException ex) {
            throw new IllegalArgumentException(ex.getMessage());
        }
    }

    // ---- the beans ----

    static final class RuntimeBean implements RuntimeMXBean {
        public ObjectName getObjectName() {
            return name(RUNTIME_MXBEAN_NAME);
        }

        public String getName() {
            return jvm().getVmId();
        }

        public String getVmName() {
            return System.getProperty("java.vm.name");
        }

        public String getVmVendor() {
            return System.getProperty("java.vm.vendor");
        }

        public String getVmVersion() {
            return System.getProperty("java.vm.version");
        }

        public String getSpecName() {
            return System.getProperty("java.vm.specification.name");
        }

        public String getSpecVendor() {
            return System.getProperty("java.vm.specification.vendor");
        }

        public String getSpecVersion() {
            return System.getProperty("java.vm.specification.version");
        }

        public String getManagementSpecVersion() {
            return jvm().getVersion();
        }

        public String getClassPath() {
            return System.getProperty("java.class.path");
        }

        public String getLibraryPath() {
            return System.getProperty("java.library.path");
        }

        public boolean isBootClassPathSupported() {
            return jvm().isBootClassPathSupported();
        }

        public String getBootClassPath() {
            return System.getProperty("sun.boot.class.path");
        }

        public List<String> getInputArguments() {
            return jvm().getVmArguments();
        }

        public long getUptime() {
            return jvm().getUptime();
        }

        public long getStartTime() {
            return jvm().getStartupTime();
        }

        public Map<String, String> getSystemProperties() {
            Properties properties = System.getProperties();
            Map<String, String> map = new TreeMap<String, String>();
            for (String key : properties.stringPropertyNames()) {
                Object value = properties.get(key);
                if (value instanceof String) {
                    map.put(key, (String) value);
                }
            }
            return map;
        }
    }

    static final class ThreadBean implements ThreadMXBean {
        public ObjectName getObjectName() {
            return name(THREAD_MXBEAN_NAME);
        }

        private static List<Thread> liveThreads() {
            List<Thread> threads = new ArrayList<Thread>();
            for (ThreadPool.Entry entry : ThreadPool.snapshot()) {
                if (entry.thread != null && entry.thread.isAlive()) {
                    threads.add(entry.thread);
                }
            }
            return threads;
        }

        private static Thread find(long id) {
            for (Thread thread : liveThreads()) {
                if (thread.getId() == id) {
                    return thread;
                }
            }
            return null;
        }

        // The threads whose Thread objects are alive: a joined thread's context may be released later.
        public int getThreadCount() {
            return liveThreads().size();
        }

        public int getPeakThreadCount() {
            return jvm().getPeakThreadCount();
        }

        public long getTotalStartedThreadCount() {
            return Management.startedThreadCount();
        }

        public int getDaemonThreadCount() {
            int n = 0;
            for (Thread thread : liveThreads()) {
                if (thread.isDaemon()) {
                    n++;
                }
            }
            return n;
        }

        public long[] getAllThreadIds() {
            List<Thread> threads = liveThreads();
            long[] ids = new long[threads.size()];
            for (int i = 0; i < ids.length; i++) {
                ids[i] = threads.get(i).getId();
            }
            return ids;
        }

        private static void checkId(long id) {
            if (id <= 0) {
                throw new IllegalArgumentException("Invalid thread ID parameter: " + id);
            }
        }

        public ThreadInfo getThreadInfo(long id) {
            return getThreadInfo(id, 0);
        }

        public ThreadInfo[] getThreadInfo(long[] ids) {
            return getThreadInfo(ids, 0);
        }

        public ThreadInfo getThreadInfo(long id, int maxDepth) {
            return getThreadInfo(new long[] {id}, maxDepth)[0];
        }

        public ThreadInfo[] getThreadInfo(long[] ids, int maxDepth) {
            for (long id : ids) {
                checkId(id);
            }
            if (maxDepth < 0) {
                throw new IllegalArgumentException("Invalid maxDepth parameter: " + maxDepth);
            }
            ThreadInfo[] infos = new ThreadInfo[ids.length];
            for (int i = 0; i < ids.length; i++) {
                Thread thread = find(ids[i]);
                infos[i] = thread == null ? null : infoOf(thread, maxDepth, false, false);
            }
            return infos;
        }

        // null when the thread ended meanwhile
        private static ThreadInfo infoOf(Thread thread, int maxDepth, boolean monitors, boolean synchronizers) {
            StackTraceElement[] stack = new StackTraceElement[0];
            MonitorInfo[] lockedMonitors = null;
            if (maxDepth > 0) {
                stack = thread.getStackTrace();
                if (thread == Thread.currentThread() && stack.length > 0) {
                    // leave out getStackTrace's own frame
                    stack = Arrays.copyOfRange(stack, 1, stack.length);
                }
                if (monitors) {
                    lockedMonitors = lockedMonitors(thread, stack);
                }
                if (stack.length > maxDepth) {
                    stack = Arrays.copyOf(stack, maxDepth);
                }
            }
            LockInfo[] lockedSynchronizers = synchronizers ? lockedSynchronizers(thread) : null;
            Thread.State state = thread.getState();
            if (state == Thread.State.TERMINATED || state == Thread.State.NEW) {
                return null;
            }
            Object lock = null;
            Thread owner = null;
            if (state == Thread.State.BLOCKED || state == Thread.State.WAITING || state == Thread.State.TIMED_WAITING) {
                lock = Management.blockingObject(thread);
                if (lock != null && state == Thread.State.TIMED_WAITING && sleeping(thread)) {
                    // a sleep waits on a monitor of its own, which is no lock of the program's
                    lock = null;
                } else if (lock != null && state == Thread.State.BLOCKED) {
                    owner = Management.monitorOwner(lock);
                } else if (lock == null) {
                    lock = LockSupport.getBlocker(thread);
                    if (lock instanceof AbstractOwnableSynchronizer) {
                        owner = exclusiveOwner((AbstractOwnableSynchronizer) lock);
                    }
                }
            }
            return new ThreadInfo(thread, state, lock, owner, stack, suspended(thread), lockedMonitors,
                    lockedSynchronizers);
        }

        /**
         * The monitors thread holds, each with the frame of stack that entered it. The VM counts a
         * monitor's frame from the bottom of the stack, which is where the walk and stack agree
         * whichever frames the current thread has pushed on top since.
         */
        private static MonitorInfo[] lockedMonitors(Thread thread, StackTraceElement[] stack) {
            Object[] locks = new Object[8];
            int[] frames = new int[8];
            int n;
            while ((n = Management.lockedMonitors(thread, locks, frames)) > locks.length) {
                locks = new Object[n];
                frames = new int[n];
            }
            List<MonitorInfo> monitors = new ArrayList<MonitorInfo>(n);
            for (int i = 0; i < n; i++) {
                if (frames[i] == Management.NO_FRAME) {
                    // entered through JNI MonitorEnter: no frame of the stack holds it
                    monitors.add(new MonitorInfo(locks[i].getClass().getName(), System.identityHashCode(locks[i]), -1, null));
                    continue;
                }
                int depth = stack.length - 1 - frames[i];
                if (depth >= 0) {
                    monitors.add(new MonitorInfo(locks[i].getClass().getName(), System.identityHashCode(locks[i]), depth,
                            stack[depth]));
                }
            }
            return monitors.toArray(new MonitorInfo[monitors.size()]);
        }

        /** The ownable synchronizers thread holds, found by a walk over the heap. */
        private static LockInfo[] lockedSynchronizers(Thread thread) {
            Object[] held = new Object[8];
            int n;
            while ((n = Management.ownedSynchronizers(thread, AbstractOwnableSynchronizer.class, held)) > held.length) {
                held = new Object[n];
            }
            LockInfo[] locks = new LockInfo[n];
            for (int i = 0; i < n; i++) {
                locks[i] = new LockInfo(held[i].getClass().getName(), System.identityHashCode(held[i]));
            }
            return locks;
        }

        /**
         * The threads on a cycle of threads each waiting for a lock the next one holds; null when
         * none. A blocked thread waits for its monitor's owner; with synchronizers, a thread parked
         * on an ownable synchronizer (a ReentrantLock, a write lock) also waits for its owner.
         */
        private static long[] deadlocked(boolean synchronizers) {
            Map<Thread, Thread> awaits = new java.util.IdentityHashMap<Thread, Thread>();
            for (Thread thread : liveThreads()) {
                Thread.State state = thread.getState();
                Thread holder = null;
                if (state == Thread.State.BLOCKED) {
                    Object lock = Management.blockingObject(thread);
                    holder = lock == null ? null : Management.monitorOwner(lock);
                } else if (synchronizers && (state == Thread.State.WAITING || state == Thread.State.TIMED_WAITING)) {
                    Object blocker = LockSupport.getBlocker(thread);
                    if (blocker instanceof AbstractOwnableSynchronizer) {
                        holder = exclusiveOwner((AbstractOwnableSynchronizer) blocker);
                    }
                }
                if (holder != null) {
                    awaits.put(thread, holder);
                }
            }
            List<Long> found = new ArrayList<Long>();
            for (Thread start : awaits.keySet()) {
                // a thread is deadlocked when the chain of holders comes back to it
                Thread current = awaits.get(start);
                for (int steps = 0; current != null && steps < awaits.size(); steps++) {
                    if (current == start) {
                        found.add(start.getId());
                        break;
                    }
                    current = awaits.get(current);
                }
            }
            if (found.isEmpty()) {
                return null;
            }
            long[] ids = new long[found.size()];
            for (int i = 0; i < ids.length; i++) {
                ids[i] = found.get(i);
            }
            return ids;
        }

        // whether the thread is inside Thread.sleep
        private static boolean sleeping(Thread thread) {
            StackTraceElement[] top = thread.getStackTrace();
            return top.length > 0 && top[0].getMethodName().equals("sleep")
                    && top[0].getClassName().equals("java.lang.Thread");
        }

        private static Field threadFlags;

        /** Whether thread is suspended (Thread.suspend): the suspended bit of the flags the VM keeps. */
        private static boolean suspended(Thread thread) {
            try {
                if (threadFlags == null) {
                    Field flags = Thread.class.getDeclaredField("flags");
                    flags.setAccessible(true);
                    threadFlags = flags;
                }
                return (threadFlags.getInt(thread) & THREAD_SUSPENDED) != 0;
            } catch (ReflectiveOperationException e) {
                throw new InternalError(e);
            }
        }

        private static final int THREAD_SUSPENDED = 0x20;

        private static Method ownerGetter;

        /** The thread that holds synchronizer exclusively, null when none. */
        private static Thread exclusiveOwner(AbstractOwnableSynchronizer synchronizer) {
            try {
                if (ownerGetter == null) {
                    Method getter = AbstractOwnableSynchronizer.class.getDeclaredMethod("getExclusiveOwnerThread");
                    getter.setAccessible(true);
                    ownerGetter = getter;
                }
                return (Thread) ownerGetter.invoke(synchronizer);
            } catch (ReflectiveOperationException e) {
                throw new InternalError(e);
            }
        }

        public boolean isThreadContentionMonitoringSupported() {
            return false;
        }

        public boolean isThreadContentionMonitoringEnabled() {
            throw new UnsupportedOperationException("Thread contention monitoring is not supported.");
        }

        public void setThreadContentionMonitoringEnabled(boolean enable) {
            throw new UnsupportedOperationException("Thread contention monitoring is not supported.");
        }

        // Measured by default, as a program that asks for CPU times expects them.
        private static volatile boolean cpuTimeEnabled = true;

        /** The thread's CPU time in nanoseconds from its clock; -1 when it is not alive. */
        private static long cpuTime(Thread thread) {
            if (thread == null || !cpuTimeEnabled) {
                return -1;
            }
            RelativeTime time = CpuTime.getCpuTime(thread);
            return time == null ? -1 : time.getMilliseconds() * 1000000L + time.getNanoseconds();
        }

        private static long userTime(Thread thread) {
            return thread == null || !cpuTimeEnabled ? -1 : Management.threadUserTime(thread);
        }

        public long getCurrentThreadCpuTime() {
            return cpuTime(Thread.currentThread());
        }

        public long getCurrentThreadUserTime() {
            return userTime(Thread.currentThread());
        }

        public long getThreadCpuTime(long id) {
            checkId(id);
            return cpuTime(find(id));
        }

        public long getThreadUserTime(long id) {
            checkId(id);
            return userTime(find(id));
        }

        public boolean isThreadCpuTimeSupported() {
            return true;
        }

        public boolean isCurrentThreadCpuTimeSupported() {
            return true;
        }

        public boolean isThreadCpuTimeEnabled() {
            return cpuTimeEnabled;
        }

        public void setThreadCpuTimeEnabled(boolean enable) {
            cpuTimeEnabled = enable;
        }

        public long[] findMonitorDeadlockedThreads() {
            return deadlocked(false);
        }

        public void resetPeakThreadCount() {
            Management.resetPeakThreadCount();
        }

        public long[] findDeadlockedThreads() {
            checkUsage(false, true);
            return deadlocked(true);
        }

        public boolean isObjectMonitorUsageSupported() {
            return true;
        }

        public boolean isSynchronizerUsageSupported() {
            return true;
        }

        private void checkUsage(boolean lockedMonitors, boolean lockedSynchronizers) {
            if (lockedMonitors && !isObjectMonitorUsageSupported()) {
                throw new UnsupportedOperationException("Monitoring of Object Monitor Usage is not supported.");
            }
            if (lockedSynchronizers && !isSynchronizerUsageSupported()) {
                throw new UnsupportedOperationException("Monitoring of Synchronizer Usage is not supported.");
            }
        }

        public ThreadInfo[] getThreadInfo(long[] ids, boolean lockedMonitors, boolean lockedSynchronizers) {
            checkUsage(lockedMonitors, lockedSynchronizers);
            for (long id : ids) {
                checkId(id);
            }
            ThreadInfo[] infos = new ThreadInfo[ids.length];
            for (int i = 0; i < ids.length; i++) {
                Thread thread = find(ids[i]);
                infos[i] = thread == null ? null : infoOf(thread, Integer.MAX_VALUE, lockedMonitors, lockedSynchronizers);
            }
            return infos;
        }

        public ThreadInfo[] dumpAllThreads(boolean lockedMonitors, boolean lockedSynchronizers) {
            checkUsage(lockedMonitors, lockedSynchronizers);
            List<ThreadInfo> infos = new ArrayList<ThreadInfo>();
            for (Thread thread : liveThreads()) {
                ThreadInfo info = infoOf(thread, Integer.MAX_VALUE, lockedMonitors, lockedSynchronizers);
                if (info != null) {
                    infos.add(info);
                }
            }
            return infos.toArray(new ThreadInfo[infos.size()]);
        }
    }

    /**
     * The threads on deadlock cycles through monitors only, or through monitors and ownable
     * synchronizers; null when there are none. The management table's FindDeadlocks entry.
     */
    private static Thread[] deadlockedThreads(boolean monitorsOnly) {
        long[] ids = ThreadBean.deadlocked(!monitorsOnly);
        if (ids == null) {
            return null;
        }
        List<Thread> threads = new ArrayList<Thread>(ids.length);
        for (long id : ids) {
            Thread thread = ThreadBean.find(id);
            if (thread != null) {
                threads.add(thread);
            }
        }
        return threads.isEmpty() ? null : threads.toArray(new Thread[threads.size()]);
    }

    static MemoryUsage heapUsage() {
        Runtime runtime = Runtime.getRuntime();
        long committed = runtime.totalMemory();
        long used = Math.max(0, Math.min(committed - runtime.freeMemory(), committed));
        long max = runtime.maxMemory();
        return new MemoryUsage(-1, used, committed, max == Long.MAX_VALUE || max < committed ? -1 : max);
    }

    static final class MemoryBean implements MemoryMXBean {
        public ObjectName getObjectName() {
            return name(MEMORY_MXBEAN_NAME);
        }

        public int getObjectPendingFinalizationCount() {
            return 0;
        }

        public MemoryUsage getHeapMemoryUsage() {
            return heapUsage();
        }

        /** The VM keeps classes and code in its executable's image: no pool of its own. */
        public MemoryUsage getNonHeapMemoryUsage() {
            return new MemoryUsage(-1, 0, 0, -1);
        }

        public boolean isVerbose() {
            return jvm().getVerboseGC();
        }

        public void setVerbose(boolean value) {
            Management.setVerbose(Management.VERBOSE_GC, value);
        }

        public void gc() {
            System.gc();
        }
    }

    static final class ClassLoadingBean implements ClassLoadingMXBean {
        public ObjectName getObjectName() {
            return name(CLASS_LOADING_MXBEAN_NAME);
        }

        public long getTotalLoadedClassCount() {
            return jvm().getTotalClassCount();
        }

        public int getLoadedClassCount() {
            return (int) (jvm().getTotalClassCount() - jvm().getUnloadedClassCount());
        }

        public long getUnloadedClassCount() {
            return jvm().getUnloadedClassCount();
        }

        public boolean isVerbose() {
            return jvm().getVerboseClass();
        }

        public void setVerbose(boolean value) {
            Management.setVerbose(Management.VERBOSE_CLASS, value);
        }
    }

    static final class OperatingSystemBean implements OperatingSystemMXBean {
        public ObjectName getObjectName() {
            return name(OPERATING_SYSTEM_MXBEAN_NAME);
        }

        public String getName() {
            return System.getProperty("os.name");
        }

        public String getArch() {
            return System.getProperty("os.arch");
        }

        public String getVersion() {
            return System.getProperty("os.version");
        }

        public int getAvailableProcessors() {
            return jvm().getAvailableProcessors();
        }

        /** The load average of the last minute from /proc/loadavg; negative when it cannot be read. */
        public double getSystemLoadAverage() {
            try {
                java.io.BufferedReader in = new java.io.BufferedReader(new java.io.FileReader("/proc/loadavg"));
                try {
                    String line = in.readLine();
                    return line == null ? -1.0 : Double.parseDouble(line.substring(0, line.indexOf(' ')));
                } finally {
                    in.close();
                }
            } catch (java.io.IOException | RuntimeException ex) {
                return -1.0;
            }
        }
    }

    static final class HeapPoolBean implements MemoryPoolMXBean {
        private MemoryUsage peak;

        public ObjectName getObjectName() {
            return name(MEMORY_POOL_MXBEAN_DOMAIN_TYPE + ",name=" + POOL_NAME);
        }

        public String getName() {
            return POOL_NAME;
        }

        public MemoryType getType() {
            return MemoryType.HEAP;
        }

        public synchronized MemoryUsage getUsage() {
            MemoryUsage usage = heapUsage();
            if (peak == null || usage.getUsed() > peak.getUsed()) {
                peak = usage;
            }
            return usage;
        }

        public synchronized MemoryUsage getPeakUsage() {
            getUsage();
            return peak;
        }

        public synchronized void resetPeakUsage() {
            peak = heapUsage();
        }

        public boolean isValid() {
            return true;
        }

        public String[] getMemoryManagerNames() {
            return new String[] {COLLECTOR_NAME};
        }

        private static UnsupportedOperationException noThreshold() {
            return new UnsupportedOperationException("Usage threshold is not supported");
        }

        private static UnsupportedOperationException noCollectionThreshold() {
            return new UnsupportedOperationException("CollectionUsage threshold is not supported");
        }

        public long getUsageThreshold() {
            throw noThreshold();
        }

        public void setUsageThreshold(long threshold) {
            throw noThreshold();
        }

        public boolean isUsageThresholdExceeded() {
            throw noThreshold();
        }

        public long getUsageThresholdCount() {
            throw noThreshold();
        }

        public boolean isUsageThresholdSupported() {
            return false;
        }

        public long getCollectionUsageThreshold() {
            throw noCollectionThreshold();
        }

        public void setCollectionUsageThreshold(long threshold) {
            throw noCollectionThreshold();
        }

        public boolean isCollectionUsageThresholdExceeded() {
            throw noCollectionThreshold();
        }

        public long getCollectionUsageThresholdCount() {
            throw noCollectionThreshold();
        }

        /** Null: the collector runs alongside the program and keeps no usage after a collection. */
        public MemoryUsage getCollectionUsage() {
            return null;
        }

        public boolean isCollectionUsageThresholdSupported() {
            return false;
        }
    }

    static final class LoggingBean implements PlatformLoggingMXBean {
        public ObjectName getObjectName() {
            return name(java.util.logging.LogManager.LOGGING_MXBEAN_NAME);
        }

        private static java.util.logging.Logger logger(String loggerName) {
            if (loggerName == null) {
                throw new NullPointerException("loggerName is null");
            }
            return java.util.logging.LogManager.getLogManager().getLogger(loggerName);
        }

        public List<String> getLoggerNames() {
            List<String> names = new ArrayList<String>();
            java.util.Enumeration<String> all = java.util.logging.LogManager.getLogManager().getLoggerNames();
            while (all.hasMoreElements()) {
                names.add(all.nextElement());
            }
            return names;
        }

        public String getLoggerLevel(String loggerName) {
            java.util.logging.Logger logger = logger(loggerName);
            if (logger == null) {
                return null;
            }
            java.util.logging.Level level = logger.getLevel();
            return level == null ? "" : level.getName();
        }

        public void setLoggerLevel(String loggerName, String levelName) {
            java.util.logging.Logger logger = logger(loggerName);
            if (logger == null) {
                throw new IllegalArgumentException("Logger " + loggerName + " does not exist");
            }
            logger.setLevel(levelName == null ? null : java.util.logging.Level.parse(levelName));
        }

        public String getParentLoggerName(String loggerName) {
            java.util.logging.Logger logger = logger(loggerName);
            if (logger == null) {
                return null;
            }
            java.util.logging.Logger parent = logger.getParent();
            return parent == null ? "" : parent.getName();
        }
    }

    static final class CollectorBean implements GarbageCollectorMXBean {
        public ObjectName getObjectName() {
            return name(GARBAGE_COLLECTOR_MXBEAN_DOMAIN_TYPE + ",name=" + COLLECTOR_NAME);
        }

        public String getName() {
            return COLLECTOR_NAME;
        }

        public boolean isValid() {
            return true;
        }

        public String[] getMemoryPoolNames() {
            return new String[] {POOL_NAME};
        }

        /** The collection cycles finished: the collector works in steps, a cycle ends with its sweep. */
        public long getCollectionCount() {
            return Management.collectionCount();
        }

        /** The milliseconds of collector work, whichever thread did it. */
        public long getCollectionTime() {
            return Management.collectionTime();
        }
    }

    static final class BufferPoolBean implements BufferPoolMXBean {
        private final BufferPools.Pool pool;

        BufferPoolBean(BufferPools.Pool pool) {
            this.pool = pool;
        }

        public ObjectName getObjectName() {
            return name("java.nio:type=BufferPool,name=" + pool.getName());
        }

        public String getName() {
            return pool.getName();
        }

        public long getCount() {
            return pool.getCount();
        }

        public long getTotalCapacity() {
            return pool.getTotalCapacity();
        }

        public long getMemoryUsed() {
            return pool.getMemoryUsed();
        }
    }
}
