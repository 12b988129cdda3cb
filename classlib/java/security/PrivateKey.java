package java.security;

/** A private key; it can be destroyed where its implementation allows. */
public interface PrivateKey extends Key, javax.security.auth.Destroyable {
    static final long serialVersionUID = 6034044314589513430L;
}
