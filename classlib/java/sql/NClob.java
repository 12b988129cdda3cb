package java.sql;

/** A character large object in the national character set. */
public interface NClob extends Clob {
}
