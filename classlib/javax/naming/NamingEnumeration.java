package javax.naming;

import java.util.Enumeration;

/** An enumeration of a naming operation's answers, whose methods may fail with a NamingException. */
public interface NamingEnumeration<T> extends Enumeration<T> {
    T next() throws NamingException;

    boolean hasMore() throws NamingException;

    void close() throws NamingException;
}
