package java.sql;

/**
 * A warning about a database access, chained to the statement, result set or connection that
 * caused it. While DriverManager has a log writer, a new warning writes one line there.
 */
public class SQLWarning extends SQLException {
    private static final long serialVersionUID = 3917336774604784856L;

    public SQLWarning(String reason, String SQLState, int vendorCode) {
        super(reason, SQLState, vendorCode);
        DriverManager.println("SQLWarning: reason(" + reason + ") SQLState(" + SQLState + ") vendor code("
                + vendorCode + ")");
    }

    public SQLWarning(String reason, String SQLState) {
        super(reason, SQLState);
        DriverManager.println("SQLWarning: reason(" + reason + ") SQLState(" + SQLState + ")");
    }

    public SQLWarning(String reason) {
        super(reason);
        DriverManager.println("SQLWarning: reason(" + reason + ")");
    }

    public SQLWarning() {
        super();
        DriverManager.println("SQLWarning: ");
    }

    public SQLWarning(Throwable cause) {
        super(cause);
        DriverManager.println("SQLWarning");
    }

    public SQLWarning(String reason, Throwable cause) {
        super(reason, cause);
        DriverManager.println("SQLWarning : reason(" + reason + ")");
    }

    public SQLWarning(String reason, String SQLState, Throwable cause) {
        super(reason, SQLState, cause);
        DriverManager.println("SQLWarning: reason(" + reason + ") SQLState(" + SQLState + ")");
    }

    public SQLWarning(String reason, String SQLState, int vendorCode, Throwable cause) {
        super(reason, SQLState, vendorCode, cause);
        DriverManager.println("SQLWarning: reason(" + reason + ") SQLState(" + SQLState + ") vendor code("
                + vendorCode + ")");
    }

    /** The next exception of the chain, which must be a warning. */
    public SQLWarning getNextWarning() {
        SQLException next = getNextException();
        if (next == null || next instanceof SQLWarning) {
            return (SQLWarning) next;
        }
        throw new Error("SQLWarning chain holds value that is not a SQLWarning");
    }

    public void setNextWarning(SQLWarning w) {
        setNextException(w);
    }
}
