package java.sql;

/** The address of a row in its table. */
public interface RowId {
    boolean equals(Object object);
    byte[] getBytes();
    String toString();
    int hashCode();
}
