package java.sql;

import java.io.InputStream;
import java.io.OutputStream;

/** A binary large object: bytes addressed from position 1. */
public interface Blob {
    long length() throws SQLException;
    byte[] getBytes(long pos, int length) throws SQLException;
    InputStream getBinaryStream() throws SQLException;
    long position(byte[] pattern, long start) throws SQLException;
    long position(Blob pattern, long start) throws SQLException;
    int setBytes(long pos, byte[] bytes) throws SQLException;
    int setBytes(long pos, byte[] bytes, int offset, int len) throws SQLException;
    OutputStream setBinaryStream(long pos) throws SQLException;
    void truncate(long len) throws SQLException;
    void free() throws SQLException;
    InputStream getBinaryStream(long pos, long length) throws SQLException;
}
