package java.util.concurrent.atomic;

import sun.misc.Unsafe;

/**
 * A value kept as a base plus cells, so that threads that collide on the base update cells of
 * their own instead of retrying on one word. Values are 64 bits (double values as their bits);
 * each subclass says how an update combines with the value (combine) and what the base starts
 * from (identity); a fresh cell starts with the update that made it. The current value folds the
 * base and all cells with combine.
 */
abstract class Striped64 extends Number {
    private static final long serialVersionUID = -3342279067545866091L;

    /** Cells are few: threads share one virtual CPU, so collisions are rare. */
    private static final int MAX_CELLS = 4;

    static final class Cell {
        volatile long value;

        Cell(long x) {
            value = x;
        }
    }

    private static final Unsafe U = Unsafe.getUnsafe();
    private static final long BASE;
    private static final long CELLS_BUSY;
    private static final long CELL_VALUE;
    private static final long PROBE;

    static {
        try {
            BASE = U.objectFieldOffset(Striped64.class.getDeclaredField("base"));
            CELLS_BUSY = U.objectFieldOffset(Striped64.class.getDeclaredField("cellsBusy"));
            CELL_VALUE = U.objectFieldOffset(Cell.class.getDeclaredField("value"));
            PROBE = U.objectFieldOffset(Thread.class.getDeclaredField("threadLocalRandomProbe"));
        } catch (NoSuchFieldException e) {
            throw new Error(e);
        }
    }

    transient volatile Cell[] cells;
    transient volatile long base;
    transient volatile int cellsBusy;

    Striped64() {
    }

    /** The value after an update by x of value current. */
    abstract long combine(long current, long x);

    /** The value a fresh cell starts from. */
    abstract long identity();

    /** The current thread's index into the cells (its ThreadLocalRandom probe, made on demand). */
    private static int probe() {
        Thread t = Thread.currentThread();
        int p = U.getInt(t, PROBE);
        if (p == 0) {
            p = System.identityHashCode(t) | 1;
            U.putInt(t, PROBE, p);
        }
        return p;
    }

    private static void moveProbe() {
        Thread t = Thread.currentThread();
        int p = U.getInt(t, PROBE);
        p ^= p << 13;
        p ^= p >>> 17;
        p ^= p << 5;
        U.putInt(t, PROBE, p == 0 ? 1 : p);
    }

    final void update(long x) {
        for (;;) {
            Cell[] cs = cells;
            if (cs == null) {
                long b = base;
                if (U.compareAndSwapLong(this, BASE, b, combine(b, x)) || growCells(null, x)) {
                    return;
                }
                continue;
            }
            Cell c = cs[probe() & (cs.length - 1)];
            if (c == null) {
                if (growCells(cs, x)) {
                    return;
                }
                continue;
            }
            long v = c.value;
            if (U.compareAndSwapLong(c, CELL_VALUE, v, combine(v, x))) {
                return;
            }
            moveProbe();
            if (cs.length < MAX_CELLS && growCells(cs, x)) {
                return;
            }
        }
    }

    /**
     * Makes the cells, fills an empty slot, or doubles them; nothing when another thread is at it.
     * A cell made here starts with the update's value x, as the identity is only the base's start.
     * Whether x went into a new cell (the update is then done).
     */
    private boolean growCells(Cell[] seen, long x) {
        if (cellsBusy != 0 || !U.compareAndSwapInt(this, CELLS_BUSY, 0, 1)) {
            return false;
        }
        try {
            Cell[] cs = cells;
            if (cs != seen) {
                return false;
            }
            if (cs == null) {
                cs = new Cell[2];
            } else if (cs.length < MAX_CELLS && cs[probe() & (cs.length - 1)] != null) {
                Cell[] bigger = new Cell[2 * cs.length];
                System.arraycopy(cs, 0, bigger, 0, cs.length);
                cs = bigger;
            }
            int i = probe() & (cs.length - 1);
            boolean placed = cs[i] == null;
            if (placed) {
                cs[i] = new Cell(x);
            }
            cells = cs;
            return placed;
        } finally {
            cellsBusy = 0;
        }
    }

    /** The base and every cell folded with combine. */
    final long fold() {
        long v = base;
        Cell[] cs = cells;
        if (cs != null) {
            for (int i = 0; i < cs.length; i++) {
                if (cs[i] != null) {
                    v = combine(v, cs[i].value);
                }
            }
        }
        return v;
    }

    /** Sets the base and every cell to the identity (not atomic against concurrent updates). */
    final void resetAll() {
        long id = identity();
        base = id;
        Cell[] cs = cells;
        if (cs != null) {
            for (int i = 0; i < cs.length; i++) {
                if (cs[i] != null) {
                    cs[i].value = id;
                }
            }
        }
    }

    /** fold, then each part set to the identity as it is read. */
    final long foldThenReset() {
        long id = identity();
        long v = U.getAndSetLong(this, BASE, id);
        Cell[] cs = cells;
        if (cs != null) {
            for (int i = 0; i < cs.length; i++) {
                if (cs[i] != null) {
                    v = combine(v, U.getAndSetLong(cs[i], CELL_VALUE, id));
                }
            }
        }
        return v;
    }
}
