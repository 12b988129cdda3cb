package java.sql;

/**
 * A batch of updates that failed part way: the update counts of the commands that ran, as ints
 * and as longs (counts beyond an int's range are cut to its low 32 bits in the int form).
 */
public class BatchUpdateException extends SQLException {
    private static final long serialVersionUID = 5977529877145521757L;

    private int[] updateCounts;
    private long[] longUpdateCounts;

    public BatchUpdateException(String reason, String SQLState, int vendorCode, int[] updateCounts) {
        super(reason, SQLState, vendorCode);
        setCounts(updateCounts);
    }

    public BatchUpdateException(String reason, String SQLState, int[] updateCounts) {
        this(reason, SQLState, 0, updateCounts);
    }

    public BatchUpdateException(String reason, int[] updateCounts) {
        this(reason, null, 0, updateCounts);
    }

    public BatchUpdateException(int[] updateCounts) {
        this(null, null, 0, updateCounts);
    }

    public BatchUpdateException() {
        this(null, null, 0, (int[]) null);
    }

    /** The reason is the cause's toString(), null without a cause. */
    public BatchUpdateException(Throwable cause) {
        this(cause == null ? null : cause.toString(), null, 0, (int[]) null, cause);
    }

    public BatchUpdateException(int[] updateCounts, Throwable cause) {
        this(cause == null ? null : cause.toString(), null, 0, updateCounts, cause);
    }

    public BatchUpdateException(String reason, int[] updateCounts, Throwable cause) {
        this(reason, null, 0, updateCounts, cause);
    }

    public BatchUpdateException(String reason, String SQLState, int[] updateCounts, Throwable cause) {
        this(reason, SQLState, 0, updateCounts, cause);
    }

    public BatchUpdateException(String reason, String SQLState, int vendorCode, int[] updateCounts,
            Throwable cause) {
        super(reason, SQLState, vendorCode, cause);
        setCounts(updateCounts);
    }

    public BatchUpdateException(String reason, String SQLState, int vendorCode, long[] updateCounts,
            Throwable cause) {
        super(reason, SQLState, vendorCode, cause);
        if (updateCounts != null) {
            longUpdateCounts = updateCounts.clone();
            this.updateCounts = new int[updateCounts.length];
            for (int i = 0; i < updateCounts.length; i++) {
                this.updateCounts[i] = (int) updateCounts[i];
            }
        }
    }

    private void setCounts(int[] counts) {
        if (counts != null) {
            updateCounts = counts.clone();
            longUpdateCounts = new long[counts.length];
            for (int i = 0; i < counts.length; i++) {
                longUpdateCounts[i] = counts[i];
            }
        }
    }

    /** A copy of the counts, or null when none were given. */
    public int[] getUpdateCounts() {
        return updateCounts == null ? null : updateCounts.clone();
    }

    public long[] getLargeUpdateCounts() {
        return longUpdateCounts == null ? null : longUpdateCounts.clone();
    }
}
