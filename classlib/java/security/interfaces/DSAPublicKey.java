package java.security.interfaces;

import java.math.BigInteger;
import java.security.PublicKey;

/** A DSA public key. */
public interface DSAPublicKey extends DSAKey, PublicKey {
    long serialVersionUID = 1234526332779022332L;

    BigInteger getY();
}
