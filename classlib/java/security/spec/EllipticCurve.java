package java.security.spec;

import java.math.BigInteger;

/** The curve y^2 = x^3 + ax + b (prime field) or y^2 + xy = x^3 + ax^2 + b (binary field). */
public class EllipticCurve {
    private final ECField field;
    private final BigInteger a;
    private final BigInteger b;
    private final byte[] seed;

    public EllipticCurve(ECField field, BigInteger a, BigInteger b) {
        this(field, a, b, null);
    }

    public EllipticCurve(ECField field, BigInteger a, BigInteger b, byte[] seed) {
        if (field == null) {
            throw new NullPointerException("field is null");
        }
        if (a == null) {
            throw new NullPointerException("first coefficient is null");
        }
        if (b == null) {
            throw new NullPointerException("second coefficient is null");
        }
        check(field, a, "first");
        check(field, b, "second");
        this.field = field;
        this.a = a;
        this.b = b;
        this.seed = seed == null ? null : seed.clone();
    }

    private static void check(ECField field, BigInteger c, String which) {
        if (field instanceof ECFieldFp) {
            BigInteger p = ((ECFieldFp) field).getP();
            if (c.signum() < 0) {
                throw new IllegalArgumentException(which + " coefficient is negative");
            }
            if (c.compareTo(p) >= 0) {
                throw new IllegalArgumentException(which + " coefficient is too large");
            }
        } else if (field instanceof ECFieldF2m) {
            if (c.signum() < 0) {
                throw new IllegalArgumentException(which + " coefficient is negative");
            }
            if (c.bitLength() > ((ECFieldF2m) field).getM()) {
                throw new IllegalArgumentException(which + " coefficient is too large");
            }
        }
    }

    public ECField getField() {
        return field;
    }

    public BigInteger getA() {
        return a;
    }

    public BigInteger getB() {
        return b;
    }

    public byte[] getSeed() {
        return seed == null ? null : seed.clone();
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof EllipticCurve)) {
            return false;
        }
        EllipticCurve o = (EllipticCurve) obj;
        return field.equals(o.field) && a.equals(o.a) && b.equals(o.b);
    }

    public int hashCode() {
        // the shift takes the sum of the rest as its distance, as Java 8's does
        return field.hashCode() << 6 + (a.hashCode() << 4) + (b.hashCode() << 2);
    }
}
