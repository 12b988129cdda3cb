package javax.security.auth;

/** A credential that expires and can be renewed. */
public interface Refreshable {
    boolean isCurrent();

    void refresh() throws RefreshFailedException;
}
