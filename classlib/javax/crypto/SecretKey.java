package javax.crypto;

/** A secret (symmetric) key. */
public interface SecretKey extends java.security.Key, javax.security.auth.Destroyable {
    static final long serialVersionUID = -4795878709595146952L;
}
