package sun.misc;

/** The VM's version, as the VM's version record states it (read once, on first use). */
public class Version {
    private static boolean versionsInitialized;
    private static int jvm_major_version;
    private static int jvm_minor_version;
    private static int jvm_micro_version;
    private static int jvm_update_version;
    private static int jvm_build_number;
    private static String jvm_special_version;

    private Version() {
    }

    /** Reads the record into the fields above; false when the VM offers no record. */
    private static native boolean getJvmVersionInfo();

    private static synchronized void initVersions() {
        if (!versionsInitialized) {
            getJvmVersionInfo();
            versionsInitialized = true;
        }
    }

    public static synchronized int jvmMajorVersion() {
        initVersions();
        return jvm_major_version;
    }

    public static synchronized int jvmMinorVersion() {
        initVersions();
        return jvm_minor_version;
    }

    public static synchronized int jvmMicroVersion() {
        initVersions();
        return jvm_micro_version;
    }

    public static synchronized int jvmBuildNumber() {
        initVersions();
        return jvm_build_number;
    }

    public static synchronized int jvmUpdateVersion() {
        initVersions();
        return jvm_update_version;
    }

    public static synchronized String jvmSpecialVersion() {
        initVersions();
        return jvm_special_version == null ? "" : jvm_special_version;
    }
}
