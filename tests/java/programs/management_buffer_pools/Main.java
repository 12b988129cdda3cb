import java.io.File;
import java.io.RandomAccessFile;
import java.lang.management.BufferPoolMXBean;
import java.lang.management.GarbageCollectorMXBean;
import java.lang.management.ManagementFactory;
import java.nio.ByteBuffer;
import java.nio.MappedByteBuffer;
import java.nio.channels.FileChannel;

// The direct and mapped buffer pools counting buffers as they are made and freed, and the collectors
// counting collections.
public class Main {
    static BufferPoolMXBean pool(String name) {
        for (BufferPoolMXBean pool : ManagementFactory.getPlatformMXBeans(BufferPoolMXBean.class)) {
            if (pool.getName().equals(name)) {
                return pool;
            }
        }
        throw new AssertionError("no pool " + name);
    }

    static long[] figures(BufferPoolMXBean pool) {
        return new long[] {pool.getCount(), pool.getTotalCapacity(), pool.getMemoryUsed()};
    }

    static String delta(long[] before, long[] after) {
        return "count +" + (after[0] - before[0]) + " capacity +" + (after[1] - before[1]) + " used +"
                + (after[2] - before[2]);
    }

    // Collects until the pool's count is back to the figure, for at most ten seconds.
    static boolean freedTo(BufferPoolMXBean pool, long count) throws InterruptedException {
        for (int i = 0; i < 200 && pool.getCount() > count; i++) {
            System.gc();
            Thread.sleep(50);
        }
        return pool.getCount() <= count;
    }

    static long collections() {
        long n = 0;
        for (GarbageCollectorMXBean gc : ManagementFactory.getGarbageCollectorMXBeans()) {
            n += gc.getCollectionCount();
        }
        return n;
    }

    public static void main(String[] args) throws Exception {
        for (String name : new String[] {"direct", "mapped"}) {
            BufferPoolMXBean pool = pool(name);
            System.out.println(pool.getName() + " " + pool.getObjectName() + " "
                    + (pool.getCount() >= 0 && pool.getTotalCapacity() >= 0 && pool.getMemoryUsed() >= 0));
        }

        BufferPoolMXBean direct = pool("direct");
        long[] before = figures(direct);
        ByteBuffer a = ByteBuffer.allocateDirect(1000);
        ByteBuffer b = ByteBuffer.allocateDirect(24);
        ByteBuffer views = b.duplicate().slice().asReadOnlyBuffer();
        System.out.println("direct made: " + delta(before, figures(direct)) + " " + a.capacity() + " " + views.capacity());
        a = null;
        b = null;
        views = null;
        System.out.println("direct freed: " + freedTo(direct, before[0]));

        BufferPoolMXBean mapped = pool("mapped");
        File f = File.createTempFile("pools", ".bin");
        f.deleteOnExit();
        RandomAccessFile file = new RandomAccessFile(f, "rw");
        file.setLength(20000);
        FileChannel channel = file.getChannel();
        before = figures(mapped);
        MappedByteBuffer whole = channel.map(FileChannel.MapMode.READ_ONLY, 0, 8192);
        MappedByteBuffer inside = channel.map(FileChannel.MapMode.READ_WRITE, 100, 10000);
        System.out.println("mapped made: " + delta(before, figures(mapped)) + " " + whole.capacity() + " "
                + inside.capacity());
        channel.close();
        file.close();
        whole = null;
        inside = null;
        System.out.println("mapped freed: " + freedTo(mapped, before[0]));
        f.delete();

        long counted = collections();
        System.gc();
        System.out.println("collections counted: " + (counted >= 0 && collections() > counted));
    }
}
