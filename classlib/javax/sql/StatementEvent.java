package javax.sql;

import java.sql.PreparedStatement;
import java.sql.SQLException;
import java.util.EventObject;

/**
 * A prepared statement of a pooled connection closed, or became unusable with the SQLException it
 * carries; the source is the pooled connection.
 */
public class StatementEvent extends EventObject {
    private static final long serialVersionUID = -8089573731826608315L;

    private SQLException exception;
    private PreparedStatement statement;

    public StatementEvent(PooledConnection con, PreparedStatement statement) {
        super(con);
        this.statement = statement;
        this.exception = null;
    }

    public StatementEvent(PooledConnection con, PreparedStatement statement, SQLException exception) {
        super(con);
        this.statement = statement;
        this.exception = exception;
    }

    public PreparedStatement getStatement() {
        return statement;
    }

    /** The failure, or null for a close. */
    public SQLException getSQLException() {
        return exception;
    }
}
