package sun.misc;

/** Messages written straight to the process's standard streams, past System.out and System.err. */
public class MessageUtils {
    public MessageUtils() {
    }

    /** Writes the text as it is (no newline added) to standard error. */
    public static native void toStderr(String msg);

    /** Writes the text as it is (no newline added) to standard output. */
    public static native void toStdout(String msg);

    public static void err(String s) {
        toStderr(s + "\n");
    }

    public static void out(String s) {
        toStdout(s + "\n");
    }

    /** Prints the caller's stack to standard error, one frame a line. */
    public static void where() {
        StackTraceElement[] frames = new Throwable().getStackTrace();
        for (int i = 1; i < frames.length; i++) {
            toStderr("\t" + frames[i].toString() + "\n");
        }
    }
}
