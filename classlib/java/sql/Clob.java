package java.sql;

import java.io.InputStream;
import java.io.OutputStream;
import java.io.Reader;
import java.io.Writer;

/** A character large object: characters addressed from position 1. */
public interface Clob {
    long length() throws SQLException;
    String getSubString(long pos, int length) throws SQLException;
    Reader getCharacterStream() throws SQLException;
    InputStream getAsciiStream() throws SQLException;
    long position(String pattern, long start) throws SQLException;
    long position(Clob pattern, long start) throws SQLException;
    int setString(long pos, String str) throws SQLException;
    int setString(long pos, String str, int offset, int len) throws SQLException;
    OutputStream setAsciiStream(long pos) throws SQLException;
    Writer setCharacterStream(long pos) throws SQLException;
    void truncate(long len) throws SQLException;
    void free() throws SQLException;
    Reader getCharacterStream(long pos, long length) throws SQLException;
}
