package javax.sql;

import java.util.EventObject;

/** An event of a row set, told to its RowSetListeners; the source is the row set. */
public class RowSetEvent extends EventObject {
    private static final long serialVersionUID = -1875450876546332005L;

    public RowSetEvent(RowSet source) {
        super(source);
    }
}
