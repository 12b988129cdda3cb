package java.security.interfaces;

import java.security.InvalidParameterException;
import java.security.SecureRandom;

/** What a DSA key pair generator offers beyond KeyPairGenerator. */
public interface DSAKeyPairGenerator {
    void initialize(DSAParams params, SecureRandom random) throws InvalidParameterException;

    void initialize(int modlen, boolean genParams, SecureRandom random) throws InvalidParameterException;
}
