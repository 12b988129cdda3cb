// The VM's version as sun.misc.Version reads it from the VM's version record.
public class Main {
    public static void main(String[] args) {
        System.out.println("jvm " + sun.misc.Version.jvmMajorVersion() + "." + sun.misc.Version.jvmMinorVersion() + "."
                + sun.misc.Version.jvmMicroVersion() + " build " + sun.misc.Version.jvmBuildNumber() + " update "
                + sun.misc.Version.jvmUpdateVersion() + " special [" + sun.misc.Version.jvmSpecialVersion() + "]");
    }
}
