package javax.sql;

import java.sql.SQLException;

/** A factory of connections that take part in distributed transactions. */
public interface XADataSource extends CommonDataSource {
    XAConnection getXAConnection() throws SQLException;
    XAConnection getXAConnection(String user, String password) throws SQLException;
}
