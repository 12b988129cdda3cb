package javax.sql;

import java.sql.SQLException;

/** Fills a disconnected row set with rows. */
public interface RowSetReader {
    void readData(RowSetInternal caller) throws SQLException;
}
