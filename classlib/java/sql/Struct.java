package java.sql;

import java.util.Map;

/** A structured database value: its type name and attributes. */
public interface Struct {
    String getSQLTypeName() throws SQLException;
    Object[] getAttributes() throws SQLException;
    Object[] getAttributes(Map<String,Class<?>> map) throws SQLException;
}
