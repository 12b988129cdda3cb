import com.vantri.kelvra.lang.JitVmInterface;

/**
 * The compiled-code interface refuses application classes: it hands out raw addresses and native
 * calls, so every native answers a class of the system class loader with IllegalAccessError, and
 * the program goes on.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        try {
            System.out.println("routine address: " + JitVmInterface.nativeRoutineDiv32());
        } catch (IllegalAccessError e) {
            System.out.println("routine address: IllegalAccessError: " + e.getMessage());
        }
        try {
            System.out.println("block size: " + JitVmInterface.getBlockSize());
        } catch (IllegalAccessError e) {
            System.out.println("block size: IllegalAccessError: " + e.getMessage());
        }
        try {
            System.out.println("flags: " + JitVmInterface.getAccessFlags(Main.class.getDeclaredMethod("main", String[].class)));
        } catch (IllegalAccessError e) {
            System.out.println("flags: IllegalAccessError: " + e.getMessage());
        }
        try {
            System.out.println("thread offset: " + JitVmInterface.threadStackOffset());
        } catch (IllegalAccessError e) {
            System.out.println("thread offset: IllegalAccessError");
        }
        try {
            System.out.println("stub mark: " + JitVmInterface.JNIStubUsedClear());
        } catch (IllegalAccessError e) {
            System.out.println("stub mark: IllegalAccessError");
        }
        System.out.println("the program goes on");
    }
}
