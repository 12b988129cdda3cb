package java.sql;

/** A point within a transaction that a rollback can return to. */
public interface Savepoint {
    int getSavepointId() throws SQLException;
    String getSavepointName() throws SQLException;
}
