/**
 * JNI references, monitors and threads: local frames; a global reference that keeps its object
 * across collections and a weak one that lets it go; monitors entered by native code on several
 * threads; native pthreads that attach (plain and as daemons), call Java and detach; a non-daemon
 * attached thread that keeps the VM alive after main returns; a detach that releases the monitor
 * its thread entered through JNI.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        System.loadLibrary("kelvra_jnitest");
        System.out.println("local frames: " + ThreadNatives.localFrames());
        ThreadNatives.keep(new StringBuilder("kept globally"));
        collect();
        System.out.println("after collections: " + ThreadNatives.kept() + ", weak cleared " + ThreadNatives.weakCleared()
                           + ", weak referent " + ThreadNatives.weakReferent());
        System.out.println("drop global: " + ThreadNatives.dropGlobal());
        boolean cleared = false;
        for (int i = 0; i < 50 && !cleared; i++) {
            collect();
            cleared = ThreadNatives.weakCleared();
        }
        System.out.println("weak cleared once unreachable: " + cleared + ", referent " + ThreadNatives.weakReferent());

        final Object lock = new Object();
        final int[] counter = new int[1];
        Thread[] threads = new Thread[4];
        for (int t = 0; t < threads.length; t++) {
            threads[t] = new Thread(new Runnable() {
                public void run() { ThreadNatives.count(lock, counter, 2000); }
            });
            threads[t].start();
        }
        for (Thread t : threads) t.join();
        System.out.println("counted under the monitor: " + counter[0]);
        System.out.println("monitor errors: " + ThreadNatives.monitorErrors(new Object()));
        synchronized (lock) {
            Thread blocked = new Thread(new Runnable() {
                public void run() { ThreadNatives.count(lock, counter, 1); }
            });
            blocked.start();
            Thread.sleep(100);
            System.out.println("native enter waits for the Java holder: " + (counter[0] == 8000));
        }
        Thread.sleep(100);

        System.out.println("java thread: " + ThreadNatives.javaThreadEnv());
        System.out.println("attached: " + ThreadNatives.attachAndCall(false));
        System.out.println("attached as daemon: " + ThreadNatives.attachAndCall(true));
        final Object held = new Object();
        System.out.println("attached thread entered twice: " + ThreadNatives.holdAndDetach(held));
        final boolean[] entered = new boolean[1];
        Thread other = new Thread(new Runnable() {
            public void run() {
                synchronized (held) {
                    entered[0] = true;
                    held.notifyAll();
                }
            }
        });
        other.setDaemon(true);
        other.start();
        other.join(5000);
        System.out.println("another thread enters the monitor after the detach: " + entered[0]);
        ThreadNatives.startLingering();
        System.out.println("main ends");
    }

    static void collect() {
        for (int i = 0; i < 3; i++) {
            System.gc();
            Object[] garbage = new Object[1000];
            for (int k = 0; k < garbage.length; k++) garbage[k] = new int[16];
        }
    }

    static String fromNativeThread(String greeting) {
        Thread t = Thread.currentThread();
        String answer = greeting + " back, daemon " + t.isDaemon() + ", same thread object " + (t == Thread.currentThread());
        System.out.println("  called from a native thread: " + answer);
        return answer;
    }
}

/** Natives of the JNI library kelvra_jnitest (tests/native/jnithreads.c). */
class ThreadNatives {
    static native String localFrames();
    static native void keep(Object o);
    static native Object kept();
    static native String dropGlobal();
    static native boolean weakCleared();
    static native Object weakReferent();
    static native void count(Object lock, int[] counter, int n);
    static native String monitorErrors(Object lock);
    static native String javaThreadEnv();
    static native String attachAndCall(boolean daemon);
    static native void startLingering();
    static native boolean holdAndDetach(Object lock);
}
