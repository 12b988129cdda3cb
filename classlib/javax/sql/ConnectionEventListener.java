package javax.sql;

import java.util.EventListener;

/** Told when a pooled connection's logical connection closes or fails. */
public interface ConnectionEventListener extends EventListener {
    void connectionClosed(ConnectionEvent event);
    void connectionErrorOccurred(ConnectionEvent event);
}
