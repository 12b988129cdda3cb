package com.vantri.kelvra.lang;

import java.util.ArrayList;
import java.util.IdentityHashMap;
import java.util.List;
import java.util.concurrent.locks.AbstractOwnableSynchronizer;
import javax.realtime.IllegalAssignmentError;
import javax.realtime.MemoryAccessError;
import sun.misc.Unsafe;

/**
 * The ownable synchronizers each thread owns, for the thread bean. A thread lists the synchronizers
 * it came to own in its own list (Thread.ownedSynchronizers). A synchronizer remembers the thread
 * whose list holds it, so that taking it again and releasing it cost nothing here; it is added
 * when it gets another owner. Released ones stay until the list fills, when those the thread no
 * longer owns are dropped (and forget the list); the list doubles only when more than half of it
 * is still owned. Ownership is always read from the synchronizer itself.
 */
public final class OwnableSynchronizers {
    private static final Unsafe UNSAFE = Unsafe.getUnsafe();
    private static final long OWNED;
    private static final long OWNER;
    private static final long LISTED_WITH;

    static {
        try {
            OWNED = UNSAFE.objectFieldOffset(Thread.class.getDeclaredField("ownedSynchronizers"));
            OWNER = UNSAFE.objectFieldOffset(AbstractOwnableSynchronizer.class.getDeclaredField("exclusiveOwnerThread"));
            LISTED_WITH = UNSAFE.objectFieldOffset(AbstractOwnableSynchronizer.class.getDeclaredField("listedWith"));
        } catch (NoSuchFieldException e) {
            throw new Error(e);
        }
    }

    private static final class Owned {
        AbstractOwnableSynchronizer[] items = new AbstractOwnableSynchronizer[4];
        int count;
    }

    private OwnableSynchronizers() {
    }

    private static Owned owned(Thread thread, boolean make) {
        Owned owned = (Owned) UNSAFE.getObjectVolatile(thread, OWNED);
        if (owned == null && make) {
            Owned fresh = new Owned();
            if (UNSAFE.compareAndSwapObject(thread, OWNED, null, fresh)) {
                return fresh;
            }
            owned = (Owned) UNSAFE.getObjectVolatile(thread, OWNED);
        }
        return owned;
    }

    /** Records that owner became the exclusive owner of synchronizer. */
    public static void owns(Thread owner, AbstractOwnableSynchronizer synchronizer) {
        Owned owned = (Owned) UNSAFE.getObjectVolatile(owner, OWNED);
        if (owned != null) {
            // a look without the list's lock: a stale view at worst adds a synchronizer twice
            AbstractOwnableSynchronizer[] items = owned.items;
            for (int i = Math.min(owned.count, items.length) - 1; i >= 0; i--) {
                if (items[i] == synchronizer) {
                    return;
                }
            }
        }
        try {
            add(owned(owner, true), owner, synchronizer);
        } catch (IllegalAssignmentError | MemoryAccessError e) {
            // a synchronizer or list in a scoped memory area, or a thread that may not touch the
            // heap: that synchronizer stays unlisted
        }
    }

    private static void add(Owned owned, Thread owner, AbstractOwnableSynchronizer synchronizer) {
        synchronized (owned) {
            if (owned.count == owned.items.length) {
                compact(owned, owner);
            }
            owned.items[owned.count++] = synchronizer;
        }
    }

    // drops the synchronizers owner no longer owns, keeping the order; doubles a list still over half full
    private static void compact(Owned owned, Thread owner) {
        int kept = 0;
        for (int i = 0; i < owned.count; i++) {
            AbstractOwnableSynchronizer s = owned.items[i];
            if (UNSAFE.getObjectVolatile(s, OWNER) == owner) {
                owned.items[kept++] = s;
            } else {
                // dropped: the next owner lists it again, be it owner
                UNSAFE.compareAndSwapObject(s, LISTED_WITH, owner, null);
            }
        }
        for (int i = kept; i < owned.count; i++) {
            owned.items[i] = null;
        }
        owned.count = kept;
        if (kept * 2 > owned.items.length) {
            AbstractOwnableSynchronizer[] larger = new AbstractOwnableSynchronizer[owned.items.length * 2];
            System.arraycopy(owned.items, 0, larger, 0, kept);
            owned.items = larger;
        }
    }

    /** The synchronizers thread owns exclusively, in the order it came to own them. */
    public static List<AbstractOwnableSynchronizer> ownedBy(Thread thread) {
        List<AbstractOwnableSynchronizer> result = new ArrayList<AbstractOwnableSynchronizer>();
        Owned owned = owned(thread, false);
        if (owned == null) {
            return result;
        }
        IdentityHashMap<AbstractOwnableSynchronizer, Boolean> seen = new IdentityHashMap<AbstractOwnableSynchronizer, Boolean>();
        synchronized (owned) {
            for (int i = 0; i < owned.count; i++) {
                AbstractOwnableSynchronizer s = owned.items[i];
                if (UNSAFE.getObjectVolatile(s, OWNER) == thread && seen.put(s, Boolean.TRUE) == null) {
                    result.add(s);
                }
            }
        }
        return result;
    }
}
