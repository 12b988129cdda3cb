package java.sql;

import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.concurrent.atomic.AtomicReferenceFieldUpdater;

/**
 * A database access error: a reason, an SQLState, a vendor code, and a chain of further exceptions
 * (setNextException appends at the chain's end). Iterating it gives each exception of the chain
 * followed by its causes. While DriverManager has a log writer, every exception but a warning
 * writes its stack trace there when it is made.
 */
public class SQLException extends Exception implements Iterable<Throwable> {
    private static final long serialVersionUID = 2135244094396331484L;

    private static final AtomicReferenceFieldUpdater<SQLException, SQLException> NEXT =
            AtomicReferenceFieldUpdater.newUpdater(SQLException.class, SQLException.class, "next");

    private String SQLState;
    private int vendorCode;
    private volatile SQLException next;

    public SQLException(String reason, String SQLState, int vendorCode) {
        super(reason);
        this.SQLState = SQLState;
        this.vendorCode = vendorCode;
        logCreation("SQLState(" + SQLState + ") vendor code(" + vendorCode + ")", null);
    }

    public SQLException(String reason, String SQLState) {
        super(reason);
        this.SQLState = SQLState;
        logCreation(null, "SQLException: SQLState(" + SQLState + ")");
    }

    public SQLException(String reason) {
        super(reason);
        logCreation(null, null);
    }

    public SQLException() {
        super();
        logCreation(null, null);
    }

    /** The reason is the cause's toString(), null without a cause. */
    public SQLException(Throwable cause) {
        super(cause);
        logCreation(null, null);
    }

    public SQLException(String reason, Throwable cause) {
        super(reason, cause);
        logCreation(null, null);
    }

    public SQLException(String reason, String sqlState, Throwable cause) {
        super(reason, cause);
        this.SQLState = sqlState;
        logCreation(null, "SQLState(" + sqlState + ")");
    }

    public SQLException(String reason, String sqlState, int vendorCode, Throwable cause) {
        super(reason, cause);
        this.SQLState = sqlState;
        this.vendorCode = vendorCode;
        logCreation("SQLState(" + SQLState + ") vendor code(" + vendorCode + ")", null);
    }

    /**
     * Writes the new exception's stack trace to DriverManager's log writer, if there is one, with
     * the line before (or after) it when given.
     */
    private void logCreation(String before, String after) {
        if (this instanceof SQLWarning || DriverManager.getLogWriter() == null) {
            return;   // warnings log their own line
        }
        if (before != null) {
            DriverManager.println(before);
        }
        printStackTrace(DriverManager.getLogWriter());
        if (after != null) {
            DriverManager.println(after);
        }
    }

    public String getSQLState() {
        return SQLState;
    }

    public int getErrorCode() {
        return vendorCode;
    }

    public SQLException getNextException() {
        return next;
    }

    /** Appends ex at the end of the chain; safe against other threads appending at once. */
    public void setNextException(SQLException ex) {
        SQLException tail = this;
        for (;;) {
            SQLException after = tail.next;
            if (after != null) {
                tail = after;
                continue;
            }
            if (NEXT.compareAndSet(tail, null, ex)) {
                return;
            }
            tail = tail.next;
        }
    }

    /** This exception, its causes, then each next exception followed by its causes. */
    public Iterator<Throwable> iterator() {
        return new Iterator<Throwable>() {
            private SQLException chained = SQLException.this;   // the next link of the chain to give
            private Throwable cause;                           // the next cause of the last link given

            public boolean hasNext() {
                return cause != null || chained != null;
            }

            public Throwable next() {
                if (cause != null) {
                    Throwable t = cause;
                    cause = t.getCause();
                    return t;
                }
                if (chained == null) {
                    throw new NoSuchElementException();
                }
                SQLException t = chained;
                chained = t.getNextException();
                cause = t.getCause();
                return t;
            }

            public void remove() {
                throw new UnsupportedOperationException();
            }
        };
    }
}
