package bringup;

/** The uncaught-exception handler of the main thread throws itself. */
public class HandlerThrows {
    public static void main(String[] args) {
        Thread.currentThread().setUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
                throw new IllegalArgumentException("handler failed");
            }
        });
        throw new IllegalStateException("from main");
    }
}
