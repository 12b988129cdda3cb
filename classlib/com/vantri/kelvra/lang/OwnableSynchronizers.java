package com.vantri.kelvra.lang;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.locks.AbstractOwnableSynchronizer;
import javax.realtime.IllegalAssignmentError;
import javax.realtime.MemoryAccessError;

/**
 * Every ownable synchronizer made in the heap or in immortal memory, weakly held, so that the thread
 * bean can tell which of them a thread owns. A synchronizer registers once, when it is made; its
 * locking and unlocking cost nothing here. The list is compacted when it fills and doubled only
 * when more than half of it is still alive.
 */
public final class OwnableSynchronizers {
    private static final Object LOCK = new Object();
    @SuppressWarnings("unchecked")
    private static WeakReference<AbstractOwnableSynchronizer>[] slots = new WeakReference[64];
    private static int used;

    private OwnableSynchronizers() {
    }

    /**
     * Adds a new synchronizer. One made in a scoped memory area cannot be referred to from here and
     * is left out, as is one made by a thread that may not touch the heap.
     */
    public static void register(AbstractOwnableSynchronizer synchronizer) {
        try {
            WeakReference<AbstractOwnableSynchronizer> ref = new WeakReference<AbstractOwnableSynchronizer>(synchronizer);
            synchronized (LOCK) {
                if (used == slots.length) {
                    compact();
                    if (used * 2 > slots.length) {
                        @SuppressWarnings("unchecked")
                        WeakReference<AbstractOwnableSynchronizer>[] larger = new WeakReference[slots.length * 2];
                        System.arraycopy(slots, 0, larger, 0, used);
                        slots = larger;
                    }
                }
                slots[used++] = ref;
            }
        } catch (IllegalAssignmentError | MemoryAccessError e) {
            // a scoped or no-heap synchronizer stays unlisted
        }
    }

    // drops the cleared references, keeping the order of the others
    private static void compact() {
        int kept = 0;
        for (int i = 0; i < used; i++) {
            if (slots[i].get() != null) {
                slots[kept++] = slots[i];
            }
        }
        for (int i = kept; i < used; i++) {
            slots[i] = null;
        }
        used = kept;
    }

    /** The registered synchronizers that are still alive, oldest first. */
    public static List<AbstractOwnableSynchronizer> all() {
        List<AbstractOwnableSynchronizer> live = new ArrayList<AbstractOwnableSynchronizer>();
        synchronized (LOCK) {
            for (int i = 0; i < used; i++) {
                AbstractOwnableSynchronizer s = slots[i].get();
                if (s != null) {
                    live.add(s);
                }
            }
        }
        return live;
    }
}
