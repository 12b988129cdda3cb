package sun.security.ec;

import java.math.BigInteger;
import java.security.spec.ECPoint;

/**
 * Point arithmetic on a prime curve y^2 = x^3 + ax + b in Jacobian coordinates (X, Y, Z) standing
 * for (X/Z^2, Y/Z^3); Z = 0 is the point at infinity.
 */
final class EcMath {
    private static final BigInteger THREE = BigInteger.valueOf(3);
    private static final int WINDOW = 4;

    private final BigInteger p;
    private final BigInteger a;
    private final BigInteger b;

    EcMath(NamedCurve c) {
        this.p = c.p;
        this.a = c.getCurve().getA();
        this.b = c.getCurve().getB();
    }

    /** Whether the affine point lies on the curve with coordinates reduced modulo p. */
    boolean onCurve(ECPoint w) {
        if (w == ECPoint.POINT_INFINITY) {
            return false;
        }
        BigInteger x = w.getAffineX();
        BigInteger y = w.getAffineY();
        if (x.signum() < 0 || x.compareTo(p) >= 0 || y.signum() < 0 || y.compareTo(p) >= 0) {
            return false;
        }
        BigInteger rhs = x.multiply(x).add(a).multiply(x).add(b).mod(p);
        return y.multiply(y).mod(p).equals(rhs);
    }

    private BigInteger[] jacobian(ECPoint w) {
        return new BigInteger[] {w.getAffineX(), w.getAffineY(), BigInteger.ONE};
    }

    private static BigInteger[] infinity() {
        return new BigInteger[] {BigInteger.ONE, BigInteger.ONE, BigInteger.ZERO};
    }

    private BigInteger[] twice(BigInteger[] q) {
        BigInteger x = q[0];
        BigInteger y = q[1];
        BigInteger z = q[2];
        if (z.signum() == 0 || y.signum() == 0) {
            return infinity();
        }
        BigInteger y2 = y.multiply(y).mod(p);
        BigInteger s = x.multiply(y2).shiftLeft(2).mod(p);
        BigInteger z2 = z.multiply(z).mod(p);
        BigInteger m = x.multiply(x).multiply(THREE).add(a.multiply(z2).multiply(z2)).mod(p);
        BigInteger x3 = m.multiply(m).subtract(s.shiftLeft(1)).mod(p);
        BigInteger y3 = m.multiply(s.subtract(x3)).subtract(y2.multiply(y2).shiftLeft(3)).mod(p);
        BigInteger z3 = y.multiply(z).shiftLeft(1).mod(p);
        return new BigInteger[] {x3, y3, z3};
    }

    private BigInteger[] add(BigInteger[] q, BigInteger[] r) {
        if (q[2].signum() == 0) {
            return r;
        }
        if (r[2].signum() == 0) {
            return q;
        }
        BigInteger z1s = q[2].multiply(q[2]).mod(p);
        BigInteger z2s = r[2].multiply(r[2]).mod(p);
        BigInteger u1 = q[0].multiply(z2s).mod(p);
        BigInteger u2 = r[0].multiply(z1s).mod(p);
        BigInteger s1 = q[1].multiply(z2s).multiply(r[2]).mod(p);
        BigInteger s2 = r[1].multiply(z1s).multiply(q[2]).mod(p);
        BigInteger h = u2.subtract(u1).mod(p);
        BigInteger rr = s2.subtract(s1).mod(p);
        if (h.signum() == 0) {
            return rr.signum() == 0 ? twice(q) : infinity();
        }
        BigInteger h2 = h.multiply(h).mod(p);
        BigInteger h3 = h2.multiply(h).mod(p);
        BigInteger u1h2 = u1.multiply(h2).mod(p);
        BigInteger x3 = rr.multiply(rr).subtract(h3).subtract(u1h2.shiftLeft(1)).mod(p);
        BigInteger y3 = rr.multiply(u1h2.subtract(x3)).subtract(s1.multiply(h3)).mod(p);
        BigInteger z3 = h.multiply(q[2]).multiply(r[2]).mod(p);
        return new BigInteger[] {x3, y3, z3};
    }

    /**
     * k times the point, k in [0, 2^bits): a fixed window over all the scalar's windows, each
     * entry taken by reading the whole table, so the sequence of operations does not follow k's
     * bits (the point additions' special cases aside).
     */
    ECPoint multiply(ECPoint w, BigInteger k, int bits) {
        BigInteger[][] table = new BigInteger[1 << WINDOW][];
        table[0] = infinity();
        table[1] = jacobian(w);
        for (int i = 2; i < table.length; i++) {
            table[i] = add(table[i - 1], table[1]);
        }
        BigInteger[] acc = infinity();
        int windows = (bits + WINDOW - 1) / WINDOW;
        for (int i = windows - 1; i >= 0; i--) {
            for (int d = 0; d < WINDOW; d++) {
                acc = twice(acc);
            }
            int digit = 0;
            for (int j = 0; j < WINDOW; j++) {
                digit |= (k.testBit(i * WINDOW + j) ? 1 : 0) << j;
            }
            acc = add(acc, select(table, digit));
        }
        return affine(acc);
    }

    /** Entry i of the table, reading every entry: each is scaled by 1 where it is i and 0 elsewhere. */
    private static BigInteger[] select(BigInteger[][] table, int i) {
        BigInteger[] out = {BigInteger.ZERO, BigInteger.ZERO, BigInteger.ZERO};
        for (int j = 0; j < table.length; j++) {
            int diff = j ^ i;
            BigInteger bit = BigInteger.valueOf(((diff - 1) >>> 31) & 1);   // 1 exactly when j == i
            for (int c = 0; c < 3; c++) {
                out[c] = out[c].add(table[j][c].multiply(bit));
            }
        }
        return out;
    }

    /** u1 G + u2 Q for public values (verification). */
    ECPoint multiplyAdd(ECPoint g, BigInteger u1, ECPoint q, BigInteger u2, int bits) {
        ECPoint a1 = multiply(g, u1, bits);
        ECPoint a2 = multiply(q, u2, bits);
        if (a1 == ECPoint.POINT_INFINITY) {
            return a2;
        }
        if (a2 == ECPoint.POINT_INFINITY) {
            return a1;
        }
        return affine(add(jacobian(a1), jacobian(a2)));
    }

    private ECPoint affine(BigInteger[] q) {
        if (q[2].signum() == 0) {
            return ECPoint.POINT_INFINITY;
        }
        BigInteger zi = q[2].modInverse(p);
        BigInteger zi2 = zi.multiply(zi).mod(p);
        return new ECPoint(q[0].multiply(zi2).mod(p), q[1].multiply(zi2).multiply(zi).mod(p));
    }
}
