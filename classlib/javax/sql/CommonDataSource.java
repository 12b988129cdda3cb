package javax.sql;

import java.io.PrintWriter;
import java.sql.SQLException;
import java.sql.SQLFeatureNotSupportedException;
import java.util.logging.Logger;

/** What every kind of data source has: its log writer, login timeout and parent logger. */
public interface CommonDataSource {
    PrintWriter getLogWriter() throws SQLException;
    void setLogWriter(PrintWriter out) throws SQLException;
    void setLoginTimeout(int seconds) throws SQLException;
    int getLoginTimeout() throws SQLException;
    Logger getParentLogger() throws SQLFeatureNotSupportedException;
}
