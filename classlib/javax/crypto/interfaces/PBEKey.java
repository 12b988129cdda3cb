package javax.crypto.interfaces;

/** A key derived from a password: the password, salt and iteration count it was made from. */
public interface PBEKey extends javax.crypto.SecretKey {
    static final long serialVersionUID = -1430015993304333921L;

    char[] getPassword();

    byte[] getSalt();

    int getIterationCount();
}
