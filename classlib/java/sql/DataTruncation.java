package java.sql;

/**
 * A value cut short on its way to or from the database: a warning (SQLState 01004) when read, an
 * exception (SQLState 22001) when written. Its reason is always "Data truncation".
 */
public class DataTruncation extends SQLWarning {
    private static final long serialVersionUID = 6464298989504059473L;

    private int index;
    private boolean parameter;
    private boolean read;
    private int dataSize;
    private int transferSize;

    public DataTruncation(int index, boolean parameter, boolean read, int dataSize, int transferSize) {
        super("Data truncation", read ? "01004" : "22001");
        setFields(index, parameter, read, dataSize, transferSize);
    }

    public DataTruncation(int index, boolean parameter, boolean read, int dataSize, int transferSize,
            Throwable cause) {
        super("Data truncation", read ? "01004" : "22001", cause);
        setFields(index, parameter, read, dataSize, transferSize);
    }

    private void setFields(int index, boolean parameter, boolean read, int dataSize, int transferSize) {
        this.index = index;
        this.parameter = parameter;
        this.read = read;
        this.dataSize = dataSize;
        this.transferSize = transferSize;
    }

    /** The column or parameter index; -1 when unknown. */
    public int getIndex() {
        return index;
    }

    public boolean getParameter() {
        return parameter;
    }

    public boolean getRead() {
        return read;
    }

    /** Bytes the value should have had; -1 when unknown. */
    public int getDataSize() {
        return dataSize;
    }

    public int getTransferSize() {
        return transferSize;
    }
}
