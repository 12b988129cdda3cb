import java.lang.ref.PhantomReference;
import java.lang.ref.Reference;
import java.lang.ref.ReferenceQueue;
import java.lang.ref.SoftReference;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.WeakHashMap;

// Reference objects and finalizers, checked only for what the platform promises: a weakly or
// phantom reachable object's references are cleared and enqueued once collectors have run (the
// program asks until they are, within a limit), a phantom reference never gives its referent, a
// strongly held referent stays, and an object's finalize() runs at most once.
public class Main {
    static final List<String> finalized = new ArrayList<String>();
    static Resurrecting saved;

    static class Tracked {
        final String name;
        Tracked(String name) {
            this.name = name;
        }
        protected void finalize() {
            synchronized (finalized) {
                finalized.add(name);
            }
        }
    }

    static class Resurrecting {
        int finalizeCount;
        protected void finalize() {
            finalizeCount++;
            saved = this;
        }
    }

    static class Failing {
        protected void finalize() throws Throwable {
            synchronized (finalized) {
                finalized.add("failing");
            }
            throw new IllegalStateException("ignored by the finalizer");
        }
    }

    /** Collects until the condition holds, at most 200 times; whether it came to hold. */
    interface Condition {
        boolean holds();
    }

    static boolean collectUntil(Condition c) throws InterruptedException {
        for (int i = 0; i < 200; i++) {
            if (c.holds()) {
                return true;
            }
            System.gc();
            System.runFinalization();
            Thread.sleep(5);
        }
        return c.holds();
    }

    static void makeGarbage(String... names) {
        for (String n : names) {
            new Tracked(n);
        }
    }

    public static void main(String[] args) throws Exception {
        final ReferenceQueue<Object> queue = new ReferenceQueue<Object>();
        Object strong = new Object();
        final WeakReference<Object> weakHeld = new WeakReference<Object>(strong, queue);
        final WeakReference<Object> weak = new WeakReference<Object>(new Object(), queue);
        final PhantomReference<Object> phantom = new PhantomReference<Object>(new Object(), queue);
        SoftReference<Object> soft = new SoftReference<Object>(strong);
        final WeakReference<Object> unqueued = new WeakReference<Object>(new Object());
        System.out.println("phantom get: " + phantom.get() + ", weak held get is the object: " + (weakHeld.get() == strong));
        final List<Reference<?>> polled = new ArrayList<Reference<?>>();
        boolean done = collectUntil(new Condition() {
            public boolean holds() {
                Reference<?> r;
                while ((r = queue.poll()) != null) {
                    polled.add(r);
                }
                return polled.contains(weak) && polled.contains(phantom) && unqueued.get() == null;
            }
        });
        System.out.println("weak and phantom enqueued: " + done + ", weak cleared: " + (weak.get() == null)
                + ", enqueued again: " + weak.isEnqueued() + ", polled twice: " + (polled.size() - new java.util.HashSet<Reference<?>>(polled).size()));
        System.out.println("held referent stays: " + (weakHeld.get() == strong) + ", soft too: " + (soft.get() == strong)
                + ", held not queued: " + !polled.contains(weakHeld));
        weakHeld.clear();
        System.out.println("cleared by hand: " + weakHeld.get() + ", enqueue by hand: " + weakHeld.enqueue() + " then "
                + weakHeld.enqueue() + ", queue gives it: " + (queue.poll() == weakHeld) + ", then empty: " + queue.poll());
        System.out.println("remove with a timeout on an empty queue: " + queue.remove(10));
        try {
            queue.remove(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative timeout: " + e.getMessage());
        }

        makeGarbage("a", "b", "c");
        done = collectUntil(new Condition() {
            public boolean holds() {
                synchronized (finalized) {
                    return finalized.size() == 3;
                }
            }
        });
        synchronized (finalized) {
            java.util.Collections.sort(finalized);
            System.out.println("finalized: " + done + " " + finalized);
            finalized.clear();
        }

        new Resurrecting();
        done = collectUntil(new Condition() {
            public boolean holds() {
                return saved != null;
            }
        });
        Resurrecting back = saved;
        System.out.println("resurrected: " + done + ", finalize ran " + back.finalizeCount);
        final WeakReference<Resurrecting> afterwards = new WeakReference<Resurrecting>(back);
        saved = null;
        back = null;
        done = collectUntil(new Condition() {
            public boolean holds() {
                return afterwards.get() == null;
            }
        });
        System.out.println("collected the second time without finalize: " + done + ", saved again " + (saved != null));

        new Failing();
        done = collectUntil(new Condition() {
            public boolean holds() {
                synchronized (finalized) {
                    return finalized.contains("failing");
                }
            }
        });
        System.out.println("a finalizer's exception is ignored: " + done);

        WeakHashMap<Object, String> map = new WeakHashMap<Object, String>();
        Object key = new Object();
        map.put(key, "kept");
        for (int i = 0; i < 100; i++) {
            map.put(new Object(), "dropped " + i);
        }
        final WeakHashMap<Object, String> m = map;
        done = collectUntil(new Condition() {
            public boolean holds() {
                return m.size() == 1;
            }
        });
        System.out.println("weak map keeps its held key only: " + done + " " + map.values() + " " + (map.get(key) != null));
    }
}
