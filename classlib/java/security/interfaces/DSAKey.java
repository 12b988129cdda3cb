package java.security.interfaces;

/** A DSA key. */
public interface DSAKey {
    DSAParams getParams();
}
