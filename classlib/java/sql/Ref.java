package java.sql;

import java.util.Map;

/** A reference to a structured value stored in the database. */
public interface Ref {
    String getBaseTypeName() throws SQLException;
    Object getObject(Map<String,Class<?>> map) throws SQLException;
    Object getObject() throws SQLException;
    void setObject(Object value) throws SQLException;
}
