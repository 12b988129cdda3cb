package javax.realtime;

import java.util.ArrayList;

/**
 * The registry of physical memory types. A type names one registered filter, or is an array of
 * such names; a request for physical memory of a type must lie in a physical range the
 * application is configured with, and within memory of every filter of its type.
 */
public final class PhysicalMemoryManager {
    /** Aligned memory. */
    public static final String ALIGNED = "ALIGNED";
    /** Memory accessed with its bytes swapped. */
    public static final String BYTESWAP = "BYTESWAP";
    /** Memory usable for direct memory access. */
    public static final String DMA = "DMA";
    /** I/O space. */
    public static final String IO_PAGE = "IO_PAGE";
    /** Memory shared with other processes. */
    public static final String SHARED = "SHARED";

    /** The base of a request that lets the type's filters choose the place. */
    static final long ANY_BASE = Long.MIN_VALUE;

    private static final ArrayList<Object> names = new ArrayList<Object>();
    private static final ArrayList<PhysicalMemoryTypeFilter> filters = new ArrayList<PhysicalMemoryTypeFilter>();

    private PhysicalMemoryManager() {
    }

    public static void registerFilter(Object name, PhysicalMemoryTypeFilter filter) throws DuplicateFilterException {
        if (name == null || filter == null) {
            throw new IllegalArgumentException("name or filter is null");
        }
        synchronized (filters) {
            if (names.contains(name)) {
                throw new DuplicateFilterException("a filter is registered as " + name);
            }
            names.add(name);
            filters.add(filter);
        }
    }

    public static void removeFilter(Object name) {
        synchronized (filters) {
            int i = names.indexOf(name);
            if (i >= 0) {
                names.remove(i);
                filters.remove(i);
            }
        }
    }

    /** Whether any part of the range lies in removable memory of a registered type. */
    public static boolean isRemovable(long base, long size) {
        PhysicalMemoryTypeFilter[] all = all();
        for (int i = 0; i < all.length; i++) {
            if (all[i].contains(base, size) && all[i].isRemovable()) {
                return true;
            }
        }
        return false;
    }

    /** Whether any part of the range lies in memory of a registered type that is removed now. */
    public static boolean isRemoved(long base, long size) {
        PhysicalMemoryTypeFilter[] all = all();
        for (int i = 0; i < all.length; i++) {
            if (all[i].contains(base, size) && all[i].isRemovable() && !all[i].isPresent(base, size)) {
                return true;
            }
        }
        return false;
    }

    public static void onInsertion(long base, long size, AsyncEvent ae) {
        for (PhysicalMemoryTypeFilter f : removableIn(base, size, ae)) {
            f.onInsertion(base, size, ae);
        }
    }

    /** @deprecated replaced by onInsertion(long, long, AsyncEvent) */
    @Deprecated
    public static void onInsertion(long base, long size, AsyncEventHandler aeh) {
        for (PhysicalMemoryTypeFilter f : removableIn(base, size, aeh)) {
            f.onInsertion(base, size, aeh);
        }
    }

    public static void onRemoval(long base, long size, AsyncEvent ae) {
        for (PhysicalMemoryTypeFilter f : removableIn(base, size, ae)) {
            f.onRemoval(base, size, ae);
        }
    }

    /** @deprecated replaced by onRemoval(long, long, AsyncEvent) */
    @Deprecated
    public static void onRemoval(long base, long size, AsyncEventHandler aeh) {
        for (PhysicalMemoryTypeFilter f : removableIn(base, size, aeh)) {
            f.onRemoval(base, size, aeh);
        }
    }

    public static boolean unregisterInsertionEvent(long base, long size, AsyncEvent ae) {
        return unregister(base, size, ae, true);
    }

    public static boolean unregisterRemovalEvent(long base, long size, AsyncEvent ae) {
        return unregister(base, size, ae, false);
    }

    /** Whether a filter containing the range had the event registered for insertion or removal. */
    private static boolean unregister(long base, long size, AsyncEvent ae, boolean insertion) {
        if (ae == null) {
            throw new IllegalArgumentException("event is null");
        }
        boolean any = false;
        PhysicalMemoryTypeFilter[] all = all();
        for (int i = 0; i < all.length; i++) {
            if (all[i].contains(base, size)) {
                any |= insertion ? all[i].unregisterInsertionEvent(base, size, ae)
                        : all[i].unregisterRemovalEvent(base, size, ae);
            }
        }
        return any;
    }

    private static PhysicalMemoryTypeFilter[] all() {
        synchronized (filters) {
            return filters.toArray(new PhysicalMemoryTypeFilter[filters.size()]);
        }
    }

    /** The removable filters that contain the range; IllegalArgumentException when there is none. */
    private static ArrayList<PhysicalMemoryTypeFilter> removableIn(long base, long size, Object handler) {
        if (handler == null) {
            throw new IllegalArgumentException("event is null");
        }
        ArrayList<PhysicalMemoryTypeFilter> out = new ArrayList<PhysicalMemoryTypeFilter>();
        PhysicalMemoryTypeFilter[] all = all();
        for (int i = 0; i < all.length; i++) {
            if (all[i].contains(base, size) && all[i].isRemovable()) {
                out.add(all[i]);
            }
        }
        if (out.isEmpty()) {
            throw new IllegalArgumentException("no removable memory in the range");
        }
        return out;
    }

    /** The filters a type names: one name or an array of names, each registered. */
    static PhysicalMemoryTypeFilter[] filtersOf(Object type) {
        if (type == null) {
            throw new IllegalArgumentException("type is null");
        }
        Object[] wanted = type instanceof Object[] ? (Object[]) type : new Object[] {type};
        PhysicalMemoryTypeFilter[] out = new PhysicalMemoryTypeFilter[wanted.length];
        synchronized (filters) {
            for (int i = 0; i < wanted.length; i++) {
                int at = names.indexOf(wanted[i]);
                if (at < 0) {
                    throw new UnsupportedPhysicalMemoryException("no filter is registered for the type " + wanted[i]);
                }
                out[i] = filters.get(at);
            }
        }
        return out;
    }

    /**
     * Admits a request for size bytes of physical memory of the type at base (ANY_BASE: the
     * first place the type's filters find): answers the base. Checks, in order, the size, that physical
     * memory is configured at all, the type, the base, that the range is present and of every
     * filter of the type, and that it lies within a configured physical range.
     */
    static long admit(Object type, long base, long size) {
        if (size <= 0) {
            throw new SizeOutOfBoundsException("size not positive");
        }
        if (!MemoryArea.checkAccess(-1, -1)) {
            throw new UnsupportedPhysicalMemoryException("no physical memory is configured");
        }
        PhysicalMemoryTypeFilter[] fs = filtersOf(type);
        if (base == ANY_BASE) {
            base = fs.length > 0 ? fs[0].find(0, size) : -1;
            if (base < 0) {
                throw new OffsetOutOfBoundsException("no memory of the type has room for the size");
            }
        }
        if (base < 0) {
            throw new OffsetOutOfBoundsException("negative base");
        }
        for (int i = 0; i < fs.length; i++) {
            if (!fs[i].contains(base, size)) {
                throw new MemoryTypeConflictException("the range is not all of the type " + namesOf(type, i));
            }
            if (!fs[i].isPresent(base, size)) {
                throw new MemoryTypeConflictException("the range is not present");
            }
        }
        if (!MemoryArea.checkAccess(base, size)) {
            throw new OffsetOutOfBoundsException("range outside the configured physical memory");
        }
        return base;
    }

    /**
     * The size of a memory area of objects in physical memory, once admitted. Objects of this VM
     * are blocks of the collector's heap, which physical memory is not: an admitted range is
     * refused.
     */
    static long placeObjects(Object type, long base, long size) {
        admit(type, base, size);
        throw new UnsupportedPhysicalMemoryException("objects cannot be placed in physical memory: every object lives in the heap");
    }

    private static Object namesOf(Object type, int i) {
        return type instanceof Object[] ? ((Object[]) type)[i] : type;
    }
}
