package sun.management;

import java.util.concurrent.atomic.AtomicLong;

/**
 * The buffers outside the heap, counted where they are made and freed: the direct buffers of
 * ByteBuffer.allocateDirect and the mappings of the file channels.
 */
public final class BufferPools {
    private BufferPools() {
    }

    /** One pool's buffer count, capacity and the memory its buffers hold. */
    public static final class Pool {
        private final String name;
        private final AtomicLong count = new AtomicLong();
        private final AtomicLong capacity = new AtomicLong();
        private final AtomicLong used = new AtomicLong();

        Pool(String name) {
            this.name = name;
        }

        public String getName() {
            return name;
        }

        public long getCount() {
            return count.get();
        }

        public long getTotalCapacity() {
            return capacity.get();
        }

        public long getMemoryUsed() {
            return used.get();
        }

        /** A buffer of the capacity that holds memoryUsed bytes was made. */
        public void add(long bufferCapacity, long memoryUsed) {
            count.incrementAndGet();
            capacity.addAndGet(bufferCapacity);
            used.addAndGet(memoryUsed);
        }

        /** That buffer's memory was freed. */
        public void remove(long bufferCapacity, long memoryUsed) {
            count.decrementAndGet();
            capacity.addAndGet(-bufferCapacity);
            used.addAndGet(-memoryUsed);
        }
    }

    public static final Pool DIRECT = new Pool("direct");
    public static final Pool MAPPED = new Pool("mapped");
}
