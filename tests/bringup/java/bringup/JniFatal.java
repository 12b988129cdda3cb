package bringup;

/** Natives of the JNI library kelvra_javajni that end the VM: FatalError, and a JNI call made with
 * an exception pending (reported under -Xcheck:jni). */
public class JniFatal {
    static native void fatal();
    static native Object callWithPending(Throwable t);

    public static void main(String[] args) {
        System.loadLibrary("kelvra_javajni");
        Object local = "a local of main";
        if (args.length > 0 && args[0].equals("pending")) {
            callWithPending(new IllegalStateException("pending"));
        } else {
            fatal();
        }
        System.out.println("not reached " + local);
    }
}
