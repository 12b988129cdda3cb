package javax.sql;

import java.sql.SQLException;
import java.util.EventObject;

/**
 * A pooled connection's logical connection closed, or failed with the SQLException it carries;
 * the source is the pooled connection.
 */
public class ConnectionEvent extends EventObject {
    private static final long serialVersionUID = -4843217645290030002L;

    private SQLException ex = null;

    public ConnectionEvent(PooledConnection con) {
        super(con);
    }

    public ConnectionEvent(PooledConnection con, SQLException ex) {
        super(con);
        this.ex = ex;
    }

    /** The failure, or null for a close. */
    public SQLException getSQLException() {
        return ex;
    }
}
