package java.sql;

/** A Java class that a user-defined database type maps to. */
public interface SQLData {
    String getSQLTypeName() throws SQLException;
    void readSQL(SQLInput stream, String typeName) throws SQLException;
    void writeSQL(SQLOutput stream) throws SQLException;
}
