package java.sql;

/** An object that may stand in front of another: unwrap gives the object behind it. */
public interface Wrapper {
    <T> T unwrap(Class<T> iface) throws SQLException;
    boolean isWrapperFor(Class<?> iface) throws SQLException;
}
