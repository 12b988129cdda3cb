package java.security.interfaces;

import java.security.PublicKey;
import java.security.spec.ECPoint;

/** An elliptic-curve public key. */
public interface ECPublicKey extends PublicKey, ECKey {
    long serialVersionUID = -3314988629879632826L;

    ECPoint getW();
}
