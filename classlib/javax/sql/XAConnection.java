package javax.sql;

import java.sql.SQLException;
import javax.transaction.xa.XAResource;

/** A pooled connection that takes part in distributed transactions through its XA resource. */
public interface XAConnection extends PooledConnection {
    XAResource getXAResource() throws SQLException;
}
