package java.security.spec;

import java.math.BigInteger;

/** A point of an elliptic curve in affine coordinates, or the point at infinity. */
public class ECPoint {
    public static final ECPoint POINT_INFINITY = new ECPoint();

    private final BigInteger x;
    private final BigInteger y;

    private ECPoint() {
        this.x = null;
        this.y = null;
    }

    public ECPoint(BigInteger x, BigInteger y) {
        if (x == null || y == null) {
            throw new NullPointerException("affine coordinate x or y is null");
        }
        this.x = x;
        this.y = y;
    }

    public BigInteger getAffineX() {
        return x;
    }

    public BigInteger getAffineY() {
        return y;
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (this == POINT_INFINITY || !(obj instanceof ECPoint)) {
            return false;
        }
        ECPoint o = (ECPoint) obj;
        return o != POINT_INFINITY && x.equals(o.x) && y.equals(o.y);
    }

    public int hashCode() {
        return this == POINT_INFINITY ? 0 : x.hashCode() << 5 + y.hashCode();   // Java 8's value: the shift takes the sum
    }
}
