import javax.realtime.AsyncEvent;
import javax.realtime.AsyncEventHandler;
import javax.realtime.DuplicateFilterException;
import javax.realtime.ImmortalPhysicalMemory;
import javax.realtime.LTPhysicalMemory;
import javax.realtime.PhysicalMemoryManager;
import javax.realtime.PhysicalMemoryTypeFilter;
import javax.realtime.RawMemoryAccess;
import javax.realtime.RawMemoryFloatAccess;
import javax.realtime.VTPhysicalMemory;
import javax.realtime.device.MemoryMappedRawDouble;
import javax.realtime.device.MemoryMappedRawInt;
import javax.realtime.device.MemoryMappedRegionFactory;

/**
 * Physical memory without configured physical ranges: the memory type registry, the refusal of
 * every kind of physical memory area and raw access, and the device accessors, which reach no
 * memory the VM did not map for them.
 */
public class Main {
    static void print(String s) {
        System.out.println(s);
    }

    interface Action {
        Object run() throws Exception;
    }

    static String outcome(Action a) {
        try {
            Object result = a.run();
            return "returned " + result;
        } catch (Throwable t) {
            return t.getClass().getSimpleName() + ": " + t.getMessage();
        }
    }

    /** A removable memory type over one range, recording what is asked of it. */
    static class Filter implements PhysicalMemoryTypeFilter {
        final long start;
        final long length;
        boolean present = true;
        AsyncEvent inserted;
        AsyncEvent removed;

        Filter(long start, long length) {
            this.start = start;
            this.length = length;
        }

        public boolean contains(long base, long size) {
            return base < start + length && base + size > start;
        }

        public long find(long base, long size) {
            return size <= length ? start : -1;
        }

        public int getVMAttributes() {
            return 0;
        }

        public int getVMFlags() {
            return 0;
        }

        public void initialize(long base, long vBase, long size) {
        }

        public boolean isPresent(long base, long size) {
            return present;
        }

        public boolean isRemovable() {
            return true;
        }

        public void onInsertion(long base, long size, AsyncEvent ae) {
            inserted = ae;
        }

        public void onInsertion(long base, long size, AsyncEventHandler aeh) {
        }

        public void onRemoval(long base, long size, AsyncEvent ae) {
            removed = ae;
        }

        public void onRemoval(long base, long size, AsyncEventHandler aeh) {
        }

        public boolean unregisterInsertionEvent(long base, long size, AsyncEvent ae) {
            boolean was = inserted == ae;
            inserted = null;
            return was;
        }

        public boolean unregisterRemovalEvent(long base, long size, AsyncEvent ae) {
            boolean was = removed == ae;
            removed = null;
            return was;
        }

        public long vFind(long base, long size) {
            return -1;
        }
    }

    public static void main(String[] args) throws Exception {
        registry();
        areas();
        device();
    }

    static void registry() throws Exception {
        final Filter f = new Filter(0x10000, 0x1000);
        PhysicalMemoryManager.registerFilter("card", f);
        print("duplicate name: " + outcome(new Action() {
            public Object run() throws Exception {
                PhysicalMemoryManager.registerFilter("card", new Filter(0, 1));
                return null;
            }
        }));
        print("null filter: " + outcome(new Action() {
            public Object run() throws Exception {
                PhysicalMemoryManager.registerFilter("other", null);
                return null;
            }
        }));
        long[][] ranges = {{0x10000, 0x10}, {0xFFF0, 0x20}, {0x11000, 0x10}, {0x0, 0x10}};
        for (int i = 0; i < ranges.length; i++) {
            long b = ranges[i][0];
            long s = ranges[i][1];
            print("range 0x" + Long.toHexString(b) + "+0x" + Long.toHexString(s) + ": removable "
                    + PhysicalMemoryManager.isRemovable(b, s) + ", removed " + PhysicalMemoryManager.isRemoved(b, s));
        }
        f.present = false;
        print("after the card is pulled: removed " + PhysicalMemoryManager.isRemoved(0x10000, 0x10));
        f.present = true;
        final AsyncEvent ae = new AsyncEvent();
        PhysicalMemoryManager.onInsertion(0x10000, 0x10, ae);
        PhysicalMemoryManager.onRemoval(0x10000, 0x10, ae);
        print("events reach the filter: " + (f.inserted == ae && f.removed == ae));
        print("event outside any removable memory: " + outcome(new Action() {
            public Object run() {
                PhysicalMemoryManager.onInsertion(0x0, 0x10, ae);
                return null;
            }
        }));
        print("unregister: " + PhysicalMemoryManager.unregisterInsertionEvent(0x10000, 0x10, ae) + " "
                + PhysicalMemoryManager.unregisterRemovalEvent(0x10000, 0x10, ae) + ", again "
                + PhysicalMemoryManager.unregisterInsertionEvent(0x10000, 0x10, ae));
        PhysicalMemoryManager.removeFilter("card");
        print("removed filter: removable " + PhysicalMemoryManager.isRemovable(0x10000, 0x10));
        PhysicalMemoryManager.registerFilter("card", f);
        print("name free again: registered");
    }

    static void areas() {
        Action[] kinds = {
            new Action() {
                public Object run() {
                    return new LTPhysicalMemory("card", 0x10000, 0x100);
                }
            },
            new Action() {
                public Object run() {
                    return new VTPhysicalMemory("card", 0x100);
                }
            },
            new Action() {
                public Object run() {
                    return new ImmortalPhysicalMemory(new Object[] {"card"}, 0x10000, 0x100);
                }
            },
            new Action() {
                public Object run() {
                    return new RawMemoryAccess("card", 0x10000, 0x100);
                }
            },
            new Action() {
                public Object run() {
                    return new RawMemoryFloatAccess("card", 0x100);
                }
            },
            new Action() {
                public Object run() {
                    return new LTPhysicalMemory("card", 0x10000, 0);
                }
            },
        };
        String[] names = {"LTPhysicalMemory", "VTPhysicalMemory", "ImmortalPhysicalMemory", "RawMemoryAccess",
            "RawMemoryFloatAccess", "LTPhysicalMemory of size 0"};
        for (int i = 0; i < kinds.length; i++) {
            print(names[i] + ": " + outcome(kinds[i]));
        }
    }

    static void device() {
        print("map a region: " + outcome(new Action() {
            public Object run() {
                return MemoryMappedRegionFactory.mapRegion(0x10000, 4096);
            }
        }));
        print("map a negative size: " + outcome(new Action() {
            public Object run() {
                return MemoryMappedRegionFactory.mapRegion(0x10000, -1);
            }
        }));
        // Places the VM never mapped: refused, however the object was made.
        final MemoryMappedRawInt ints = new MemoryMappedRawInt(0x10000, 4);
        final byte[] heapBytes = new byte[64];
        final MemoryMappedRawDouble doubles = new MemoryMappedRawDouble(System.identityHashCode(heapBytes), 2);
        print("int at an unmapped place: " + outcome(new Action() {
            public Object run() {
                return ints.getInt(0);
            }
        }));
        print("store to an unmapped place: " + outcome(new Action() {
            public Object run() {
                doubles.setDouble(1, 1.5);
                return null;
            }
        }));
        print("index past the region: " + outcome(new Action() {
            public Object run() {
                return ints.getInt(4);
            }
        }) + ", size " + ints.getSize());
        print("negative count: " + outcome(new Action() {
            public Object run() {
                return new MemoryMappedRawInt(0x10000, -1);
            }
        }));
    }
}
