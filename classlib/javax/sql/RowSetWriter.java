package javax.sql;

import java.sql.SQLException;

/** Writes a disconnected row set's changes back to its data source. */
public interface RowSetWriter {
    boolean writeData(RowSetInternal caller) throws SQLException;
}
