package javax.sql;

import java.util.EventListener;

/** Told when a row set's content, current row or cursor changes. */
public interface RowSetListener extends EventListener {
    void rowSetChanged(RowSetEvent event);
    void rowChanged(RowSetEvent event);
    void cursorMoved(RowSetEvent event);
}
