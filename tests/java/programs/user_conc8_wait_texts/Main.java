// The argument checks of Object.wait(long, int), whose texts and rounding are Java 8's (a later
// Java words the negative timeout differently and does not let the rounding overflow): a
// negative timeout is refused by wait(long, int) itself, before its nanoseconds are looked at; a
// timeout that the rounding carries past Long.MAX_VALUE reaches the native wait(long) negative.
public class Main {
    public static void main(String[] args) throws Exception {
        Object lock = new Object();
        long[][] cases = {{-1, 0}, {-1, -1}, {-1, 1000000}, {Long.MIN_VALUE, 0}, {Long.MAX_VALUE, 500000}, {0, -1}, {0, 1000000}};
        for (long[] c : cases) {
            synchronized (lock) {
                try {
                    lock.wait(c[0], (int) c[1]);
                    System.out.println("waited?");
                } catch (IllegalArgumentException e) {
                    StringBuilder sb = new StringBuilder(c[0] + ", " + c[1] + ": " + e.getMessage());
                    for (StackTraceElement f : e.getStackTrace()) {
                        sb.append(" | ").append(f.getMethodName()).append(f.isNativeMethod() ? " (native)" : "");
                        if (f.getClassName().equals("Main")) break;
                    }
                    System.out.println(sb);
                }
            }
        }
        // Outside the monitor the argument is refused first, as the native does it.
        try {
            lock.wait(-5, 0);
        } catch (IllegalArgumentException | IllegalMonitorStateException e) {
            System.out.println("unowned: " + e);
        }
        try {
            lock.wait(5, 0);
        } catch (IllegalMonitorStateException e) {
            System.out.println("unowned: " + e);
        }
    }
}
