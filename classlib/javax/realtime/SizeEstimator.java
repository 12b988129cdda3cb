package javax.realtime;

/** Adds up the memory that objects and arrays would take in a memory area of this VM. */
public final class SizeEstimator {
    private long bytes;

    public SizeEstimator() {
    }

    public long getEstimate() {
        return bytes;
    }

    public void reserve(Class c, int number) {
        if (c == null) {
            throw new IllegalArgumentException("class is null");
        }
        if (number < 0) {
            throw new IllegalArgumentException("negative number");
        }
        if (c.isArray() || c.isPrimitive()) {
            throw new IllegalArgumentException("not a class of objects: " + c.getName());
        }
        bytes += (long) number * MemoryArea.numBlocks(c) * MemoryArea.blockSize();
    }

    public void reserve(SizeEstimator estimator) {
        reserve(estimator, 1);
    }

    public void reserve(SizeEstimator estimator, int number) {
        if (estimator == null) {
            throw new IllegalArgumentException("estimator is null");
        }
        if (number < 0) {
            throw new IllegalArgumentException("negative number");
        }
        bytes += number * estimator.bytes;
    }

    /** An array of references. */
    public void reserveArray(int length) {
        reserveArrayBytes(length, MemoryArea.sizeOfReferenceInBytes());
    }

    public void reserveArray(int length, Class type) {
        if (type == null || !type.isPrimitive() || type == Void.TYPE) {
            throw new IllegalArgumentException("not a primitive type: " + type);
        }
        int size = type == Long.TYPE || type == Double.TYPE ? 8
                : type == Integer.TYPE || type == Float.TYPE ? 4
                : type == Short.TYPE || type == Character.TYPE ? 2 : 1;
        reserveArrayBytes(length, size);
    }

    /**
     * An array whose elements fit in its head block (four words) is one block. A longer one is
     * counted as a block tree (the head, then each level of blocks of eight words pointing to the
     * level below), the shape an array takes in a memory area, which allocates block by block; a
     * contiguous array in the heap is never larger.
     */
    private void reserveArrayBytes(int length, int elementBytes) {
        if (length < 0) {
            throw new IllegalArgumentException("negative length");
        }
        long words = ((long) length * elementBytes + 3) / 4;
        long blocks = 1;
        while (words > 4) {
            words = (words + 7) / 8;
            blocks += words;
        }
        bytes += blocks * MemoryArea.blockSize();
    }
}
