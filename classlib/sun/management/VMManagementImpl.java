package sun.management;

import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/**
 * The VM's management figures, read through the VM's management table by the management library.
 * The support flags are filled by the library as the class is initialised; the flags it leaves
 * alone stay false.
 */
public class VMManagementImpl {
    private static final String version;

    private static boolean compTimeMonitoringSupport;
    private static boolean threadContentionMonitoringSupport;
    private static boolean currentThreadCpuTimeSupport;
    private static boolean otherThreadCpuTimeSupport;
    private static boolean bootClassPathSupport;
    private static boolean objectMonitorUsageSupport;
    private static boolean synchronizerUsageSupport;
    private static boolean threadAllocatedMemorySupport;
    private static boolean remoteDiagnosticCommandsSupport;

    private static final VMManagementImpl INSTANCE;

    static {
        System.loadLibrary("management");
        version = getVersion0();
        if (version == null) {
            throw new AssertionError("Invalid Management Version");
        }
        initOptionalSupportFields();
        INSTANCE = new VMManagementImpl();
    }

    private List<String> vmArguments;

    private VMManagementImpl() {
    }

    /** The one instance. */
    public static VMManagementImpl getInstance() {
        return INSTANCE;
    }

    private static native String getVersion0();

    private static native void initOptionalSupportFields();

    /** The management interface's version, "major.minor". */
    public String getVersion() {
        return version;
    }

    public boolean isCompilationTimeMonitoringSupported() {
        return compTimeMonitoringSupport;
    }

    public boolean isThreadContentionMonitoringSupported() {
        return threadContentionMonitoringSupport;
    }

    public boolean isCurrentThreadCpuTimeSupported() {
        return currentThreadCpuTimeSupport;
    }

    public boolean isOtherThreadCpuTimeSupported() {
        return otherThreadCpuTimeSupport;
    }

    public boolean isBootClassPathSupported() {
        return bootClassPathSupport;
    }

    public boolean isObjectMonitorUsageSupported() {
        return objectMonitorUsageSupport;
    }

    public boolean isSynchronizerUsageSupported() {
        return synchronizerUsageSupport;
    }

    public boolean isThreadAllocatedMemorySupported() {
        return threadAllocatedMemorySupport;
    }

    public boolean isRemoteDiagnosticCommandsSupported() {
        return remoteDiagnosticCommandsSupport;
    }

    public native boolean isThreadContentionMonitoringEnabled();

    public native boolean isThreadCpuTimeEnabled();

    public native boolean isThreadAllocatedMemoryEnabled();

    public native boolean getVerboseClass();

    public native boolean getVerboseGC();

    public native long getTotalClassCount();

    public native long getUnloadedClassCount();

    public native long getTotalThreadCount();

    public native int getLiveThreadCount();

    public native int getPeakThreadCount();

    public native int getDaemonThreadCount();

    public native long getStartupTime();

    private native long getUptime0();

    /** Milliseconds since the VM started. */
    public long getUptime() {
        return getUptime0();
    }

    public native long getTotalCompileTime();

    public native int getProcessId();

    public native long getSafepointCount();

    public native long getTotalSafepointTime();

    public native long getSafepointSyncTime();

    public native long getTotalApplicationNonStoppedTime();

    public native long getLoadedClassSize();

    public native long getUnloadedClassSize();

    public native long getClassLoadingTime();

    public native long getMethodDataSize();

    public native long getInitializedClassCount();

    public native long getClassInitializationTime();

    public native long getClassVerificationTime();

    private native String[] getVmArguments0();

    /** The VM's options given before the program, unmodifiable. */
    public synchronized List<String> getVmArguments() {
        if (vmArguments == null) {
            String[] arguments = getVmArguments0();
            List<String> list = arguments == null || arguments.length == 0 ? Collections.<String>emptyList()
                    : Arrays.asList(arguments);
            vmArguments = Collections.unmodifiableList(list);
        }
        return vmArguments;
    }

    public native int getAvailableProcessors();

    /** "pid@host", the process id and the local host's name ("localhost" when it cannot be found). */
    public String getVmId() {
        String host;
        try {
            host = java.net.InetAddress.getLocalHost().getHostName();
        } catch (java.io.IOException ex) {
            host = "localhost";
        }
        return getProcessId() + "@" + host;
    }
}
