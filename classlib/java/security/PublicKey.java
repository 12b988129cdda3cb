package java.security;

/** A public key. */
public interface PublicKey extends Key {
    static final long serialVersionUID = 7187392471159151072L;
}
