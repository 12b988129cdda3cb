package java.security.interfaces;

import java.math.BigInteger;

/** DSA's domain parameters: prime p, subprime q and base g. */
public interface DSAParams {
    BigInteger getP();

    BigInteger getQ();

    BigInteger getG();
}
