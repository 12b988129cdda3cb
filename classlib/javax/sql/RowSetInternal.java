package javax.sql;

import java.sql.Connection;
import java.sql.ResultSet;
import java.sql.SQLException;

/** What a row set shows its reader and writer: parameters, connection and original values. */
public interface RowSetInternal {
    Object[] getParams() throws SQLException;
    Connection getConnection() throws SQLException;
    void setMetaData(RowSetMetaData md) throws SQLException;
    ResultSet getOriginal() throws SQLException;
    ResultSet getOriginalRow() throws SQLException;
}
