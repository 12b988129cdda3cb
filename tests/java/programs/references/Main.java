import java.lang.ref.PhantomReference;
import java.lang.ref.Reference;
import java.lang.ref.ReferenceQueue;
import java.lang.ref.SoftReference;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

public class Main {
    static final Object counterLock = new Object();
    static int finalized;

    static final class Finalizable {
        final byte[] payload = new byte[64];

        protected void finalize() {
            synchronized (counterLock) {
                finalized++;
            }
        }
    }

    static int finalizedCount() {
        synchronized (counterLock) {
            return finalized;
        }
    }

    static void collect() {
        System.gc();
        System.runFinalization();
    }

    static void makeFinalizable(int n) {
        for (int i = 0; i < n; i++) {
            new Finalizable();
        }
    }

    static void finalizers() {
        makeFinalizable(50);
        // Only the collector and the finalizer thread: no runFinalization here.
        for (int round = 0; round < 200 && finalizedCount() < 50; round++) {
            System.gc();
            pause();
        }
        System.out.println("finalized " + finalizedCount() + " of 50");
    }

    static void pause() {
        try {
            Thread.sleep(5);
        } catch (InterruptedException e) {
            throw new AssertionError(e);
        }
    }

    // A thread blocked in remove() is woken by the collector's enqueueing.
    static void removeWakesUp() throws Exception {
        final ReferenceQueue<Object> queue = new ReferenceQueue<Object>();
        final Object[] taken = new Object[1];
        Thread waiter = new Thread() {
            public void run() {
                try {
                    Reference<?> r = queue.remove();
                    synchronized (taken) {
                        taken[0] = r;
                    }
                } catch (InterruptedException e) {
                    // leaves taken empty
                }
            }
        };
        waiter.setDaemon(true);
        waiter.start();
        WeakReference<Object> ref = weakToGarbage(queue);
        for (int round = 0; round < 200 && waiter.isAlive(); round++) {
            collect();
            waiter.join(10);
        }
        Object got;
        synchronized (taken) {
            got = taken[0];
        }
        System.out.println("remove() woke: " + !waiter.isAlive() + ", took the reference: " + (got == ref)
                + ", referent: " + ref.get());
    }

    static WeakReference<Object> weakToGarbage(ReferenceQueue<Object> queue) {
        return new WeakReference<Object>(new Object(), queue);
    }

    static void removeWithTimeout() throws Exception {
        ReferenceQueue<Object> queue = new ReferenceQueue<Object>();
        Object kept = new Object();
        WeakReference<Object> alive = new WeakReference<Object>(kept, queue);
        collect();
        System.out.println("remove(20) on an empty queue: " + queue.remove(20) + ", poll: " + queue.poll()
                + ", referent kept: " + (alive.get() == kept));
        try {
            queue.remove(-1);
            System.out.println("remove(-1): no exception");
        } catch (IllegalArgumentException e) {
            System.out.println("remove(-1): " + e);
        }
        WeakReference<Object> gone = weakToGarbage(queue);
        Reference<?> r = null;
        for (int round = 0; round < 200 && r == null; round++) {
            collect();
            r = queue.remove(10);
        }
        System.out.println("remove(10) after collection: " + (r == gone) + ", referent: " + gone.get()
                + ", enqueued again: " + gone.enqueue());
    }

    static void softBeforeOutOfMemory() {
        SoftReference<byte[]> soft = new SoftReference<byte[]>(new byte[1 << 16]);
        List<int[]> hog = new ArrayList<int[]>();
        boolean clearedBefore = false;
        try {
            while (true) {
                hog.add(new int[1 << 14]);
            }
        } catch (OutOfMemoryError e) {
            hog.clear();
            hog = null;
            clearedBefore = soft.get() == null;
        }
        System.out.println("soft reference cleared before OutOfMemoryError: " + clearedBefore);
    }

    static void phantom() throws Exception {
        ReferenceQueue<Object> queue = new ReferenceQueue<Object>();
        Object target = new Object();
        PhantomReference<Object> ref = new PhantomReference<Object>(target, queue);
        boolean getNullWhileAlive = ref.get() == null;
        collect();
        boolean notEnqueuedWhileAlive = queue.poll() == null && !ref.isEnqueued();
        keep(target);
        target = null;
        Reference<?> r = null;
        for (int round = 0; round < 200 && r == null; round++) {
            collect();
            r = queue.remove(10);
        }
        System.out.println("phantom: get null " + getNullWhileAlive + ", not enqueued while reachable "
                + notEnqueuedWhileAlive + ", enqueued after: " + (r == ref));
    }

    static Object sink;

    static void keep(Object o) {
        sink = o;
        sink = null;
    }

    static Resurrected saved;
    static int resurrectedFinalizeCalls;

    static final class Resurrected {
        final String name;

        Resurrected(String name) {
            this.name = name;
        }

        protected void finalize() {
            synchronized (counterLock) {
                resurrectedFinalizeCalls++;
                saved = this;
            }
        }
    }

    static WeakReference<Resurrected> weakToResurrected() {
        return new WeakReference<Resurrected>(new Resurrected("phoenix"));
    }

    static Resurrected takeSaved() {
        synchronized (counterLock) {
            Resurrected r = saved;
            saved = null;
            return r;
        }
    }

    static int resurrectedCalls() {
        synchronized (counterLock) {
            return resurrectedFinalizeCalls;
        }
    }

    static void resurrection() {
        WeakReference<Resurrected> weak = weakToResurrected();
        for (int round = 0; round < 200 && resurrectedCalls() == 0; round++) {
            collect();
            pause();
        }
        Resurrected back = takeSaved();
        System.out.println("resurrected by finalize: " + (back != null ? back.name : null)
                + ", weak reference cleared: " + (weak.get() == null));
        back = null;
        for (int round = 0; round < 20; round++) {
            collect();
        }
        pause();
        System.out.println("finalize calls after it died again: " + resurrectedCalls());
    }

    public static void main(String[] args) throws Exception {
        finalizers();
        removeWakesUp();
        removeWithTimeout();
        phantom();
        resurrection();
        softBeforeOutOfMemory();
    }
}
