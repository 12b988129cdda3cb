package javax.sql;

import java.util.EventListener;

/** Told when a pooled connection's prepared statement closes or fails. */
public interface StatementEventListener extends EventListener {
    void statementClosed(StatementEvent event);
    void statementErrorOccurred(StatementEvent event);
}
