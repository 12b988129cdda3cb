package java.lang;

import java.lang.ref.WeakReference;
import java.util.function.Supplier;

/**
 * A variable of which each thread has its own copy, made by initialValue at the thread's first get.
 *
 * Each thread keeps its copies in a table of its own (Thread.threadLocals; inheritable ones in
 * Thread.inheritableThreadLocals), keyed by the ThreadLocal object through a weak reference, so a
 * ThreadLocal that is no longer used does not keep its values alive: its slots are dropped when the
 * table is rebuilt.
 */
public class ThreadLocal<T> {
    private static int nextHash;

    /** Spreads consecutive hashes over the table (an odd step near 2^32 / golden ratio). */
    private static synchronized int nextHash() {
        int h = nextHash;
        nextHash = h + 0x61c88647;
        return h;
    }

    private final int hash = nextHash();

    public ThreadLocal() {
    }

    protected T initialValue() {
        return null;
    }

    public static <S> ThreadLocal<S> withInitial(Supplier<? extends S> supplier) {
        return new Supplied<S>(supplier);
    }

    private static final class Supplied<T> extends ThreadLocal<T> {
        private final Supplier<? extends T> supplier;

        Supplied(Supplier<? extends T> supplier) {
            if (supplier == null) {
                throw new NullPointerException();
            }
            this.supplier = supplier;
        }

        protected T initialValue() {
            return supplier.get();
        }
    }

    @SuppressWarnings("unchecked")
    public T get() {
        Thread t = Thread.currentThread();
        Table table = tableOf(t);
        if (table != null) {
            Table.Slot slot = table.find(this);
            if (slot != null) {
                return (T) slot.value;
            }
        }
        T value = initialValue();
        put(t, value);
        return value;
    }

    public void set(T value) {
        put(Thread.currentThread(), value);
    }

    public void remove() {
        Table table = tableOf(Thread.currentThread());
        if (table != null) {
            table.remove(this);
        }
    }

    private void put(Thread t, Object value) {
        Table table = tableOf(t);
        if (table == null) {
            table = new Table();
            setTable(t, table);
        }
        table.put(this, value);
    }

    // ---- the table of a thread; InheritableThreadLocal uses the second one ----

    Table tableOf(Thread t) {
        return (Table) t.threadLocals;
    }

    void setTable(Thread t, Table table) {
        t.threadLocals = table;
    }

    /** The value a new thread starts with for an inheritable variable of its creator. */
    Object childValueOf(Object parentValue) {
        throw new UnsupportedOperationException();
    }

    /** The inheritable table of a new thread: childValue of each of its creator's values. */
    static Object inheritedTable(Object parentTable) {
        Table parent = (Table) parentTable;
        Table child = new Table();
        for (int i = 0; i < parent.slots.length; i++) {
            Table.Slot s = parent.slots[i];
            ThreadLocal<?> key = s == null ? null : s.get();
            if (key != null) {
                child.put(key, key.childValueOf(s.value));
            }
        }
        return child;
    }

    /**
     * Open addressing with linear probing. A removed or collected slot stays in place (its chain
     * must not break) until the table is rebuilt without it.
     */
    static final class Table {
        static final class Slot extends WeakReference<ThreadLocal<?>> {
            Object value;

            Slot(ThreadLocal<?> key, Object value) {
                super(key);
                this.value = value;
            }
        }

        Slot[] slots = new Slot[16];
        int used;   // slots that are not null, live or not

        Slot find(ThreadLocal<?> key) {
            int mask = slots.length - 1;
            for (int i = key.hash & mask;; i = (i + 1) & mask) {
                Slot s = slots[i];
                if (s == null) {
                    return null;
                }
                if (s.get() == key) {
                    return s;
                }
            }
        }

        void put(ThreadLocal<?> key, Object value) {
            Slot s = find(key);
            if (s != null) {
                s.value = value;
                return;
            }
            if (3 * (used + 1) > 2 * slots.length) {
                rebuild();
            }
            int mask = slots.length - 1;
            int i = key.hash & mask;
            while (slots[i] != null) {
                i = (i + 1) & mask;
            }
            slots[i] = new Slot(key, value);
            used++;
        }

        void remove(ThreadLocal<?> key) {
            Slot s = find(key);
            if (s != null) {
                s.clear();
                s.value = null;
            }
        }

        /** Drops dead slots; doubles the size when more than half of it is live. */
        private void rebuild() {
            Slot[] old = slots;
            int live = 0;
            for (int i = 0; i < old.length; i++) {
                if (old[i] != null && old[i].get() != null) {
                    live++;
                }
            }
            int size = old.length;
            while (2 * (live + 1) > size) {
                size *= 2;
            }
            slots = new Slot[size];
            used = 0;
            int mask = size - 1;
            for (int k = 0; k < old.length; k++) {
                Slot s = old[k];
                ThreadLocal<?> key = s == null ? null : s.get();
                if (key == null) {
                    continue;
                }
                int i = key.hash & mask;
                while (slots[i] != null) {
                    i = (i + 1) & mask;
                }
                slots[i] = s;
                used++;
            }
        }
    }
}
