package sun.misc;

import java.lang.ref.PhantomReference;
import java.lang.ref.ReferenceQueue;

/**
 * A phantom reference whose clean action the reference handler runs directly once the referent
 * has died. Cleaners are kept in a list until they have run, so that they stay reachable.
 */
public class Cleaner extends PhantomReference<Object> {
    private static final ReferenceQueue<Object> dummyQueue = new ReferenceQueue<Object>();
    private static Cleaner first;

    private Cleaner next;
    private Cleaner prev;
    private final Runnable thunk;

    private Cleaner(Object referent, Runnable thunk) {
        super(referent, dummyQueue);
        this.thunk = thunk;
    }

    private static synchronized Cleaner add(Cleaner cl) {
        if (first != null) {
            cl.next = first;
            first.prev = cl;
        }
        first = cl;
        return cl;
    }

    private static synchronized boolean remove(Cleaner cl) {
        if (cl.next == cl) {
            return false;
        }
        if (first == cl) {
            first = cl.next;
        }
        if (cl.next != null) {
            cl.next.prev = cl.prev;
        }
        if (cl.prev != null) {
            cl.prev.next = cl.next;
        }
        cl.next = cl;
        cl.prev = cl;
        return true;
    }

    public static Cleaner create(Object ob, Runnable thunk) {
        if (thunk == null) {
            return null;
        }
        return add(new Cleaner(ob, thunk));
    }

    /** Runs the clean action once; an exception from it ends the VM, as a broken invariant. */
    public void clean() {
        if (!remove(this)) {
            return;
        }
        try {
            thunk.run();
        } catch (Throwable t) {
            if (System.err != null) {
                new Error("Cleaner terminated abnormally", t).printStackTrace();
            }
            System.exit(1);
        }
    }
}
