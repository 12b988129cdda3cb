package javax.realtime;

/** Limits of a schedulable object's allocation: in its initial area and in immortal memory. */
public class MemoryParameters implements Cloneable {
    public static final long NO_MAX = -1;

    private long maxMemoryArea;
    private long maxImmortal;
    private long allocationRate;

    public MemoryParameters(long maxMemoryArea, long maxImmortal) {
        this(maxMemoryArea, maxImmortal, NO_MAX);
    }

    public MemoryParameters(long maxMemoryArea, long maxImmortal, long allocationRate) {
        if (maxMemoryArea < NO_MAX || maxImmortal < NO_MAX) {
            throw new IllegalArgumentException("negative limit");
        }
        this.maxMemoryArea = maxMemoryArea;
        this.maxImmortal = maxImmortal;
        this.allocationRate = allocationRate;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError("clone");
        }
    }

    public long getMaxMemoryArea() {
        return maxMemoryArea;
    }

    public long getMaxImmortal() {
        return maxImmortal;
    }

    public long getAllocationRate() {
        return allocationRate;
    }

    public void setMaxMemoryArea(long maximum) {
        if (maximum < NO_MAX) {
            throw new IllegalArgumentException("negative limit");
        }
        maxMemoryArea = maximum;
    }

    public void setMaxImmortal(long maximum) {
        if (maximum < NO_MAX) {
            throw new IllegalArgumentException("negative limit");
        }
        maxImmortal = maximum;
    }

    public void setAllocationRate(long rate) {
        allocationRate = rate;
    }

    public boolean setMaxMemoryAreaIfFeasible(long maximum) {
        setMaxMemoryArea(maximum);
        return true;
    }

    public boolean setMaxImmortalIfFeasible(long maximum) {
        setMaxImmortal(maximum);
        return true;
    }

    /** The limit in blocks for the VM: -1 for none, else the bytes rounded up to whole blocks. */
    static int toBlocks(long bytes) {
        if (bytes < 0) {
            return -1;
        }
        long blocks = (bytes + MemoryArea.blockSize() - 1) / MemoryArea.blockSize();
        return blocks > Integer.MAX_VALUE ? Integer.MAX_VALUE : (int) blocks;
    }

    /** Applies the limits to a thread that runs (its counters start again from 0). */
    void applyTo(Thread t) {
        MemoryArea.setMemoryBudgets(t, toBlocks(maxMemoryArea), toBlocks(maxImmortal), -1, true);
    }
}
