package java.sql;

import java.io.InputStream;
import java.io.OutputStream;
import java.io.Reader;
import java.io.Writer;

/** A database XML value. */
public interface SQLXML {
    void free() throws SQLException;
    InputStream getBinaryStream() throws SQLException;
    OutputStream setBinaryStream() throws SQLException;
    Reader getCharacterStream() throws SQLException;
    Writer setCharacterStream() throws SQLException;
    String getString() throws SQLException;
    void setString(String name) throws SQLException;
    <T> T getSource(Class<T> type) throws SQLException;
    <T> T setResult(Class<T> type) throws SQLException;
}
