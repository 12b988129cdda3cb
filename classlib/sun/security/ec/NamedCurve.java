package sun.security.ec;

import java.io.IOException;
import java.math.BigInteger;
import java.security.spec.ECFieldFp;
import java.security.spec.ECParameterSpec;
import java.security.spec.ECPoint;
import java.security.spec.EllipticCurve;
import sun.security.util.Der;

/** A standard prime curve known by name and object identifier; the curves this library computes on. */
public final class NamedCurve extends ECParameterSpec {
    private static final NamedCurve[] CURVES = {
        new NamedCurve("secp256r1", new String[] {"NIST P-256", "X9.62 prime256v1"}, "1.2.840.10045.3.1.7",
                "ffffffff00000001000000000000000000000000ffffffffffffffffffffffff",
                "ffffffff00000001000000000000000000000000fffffffffffffffffffffffc",
                "5ac635d8aa3a93e7b3ebbd55769886bc651d06b0cc53b0f63bce3c3e27d2604b",
                "6b17d1f2e12c4247f8bce6e563a440f277037d812deb33a0f4a13945d898c296",
                "4fe342e2fe1a7f9b8ee7eb4a7c0f9e162bce33576b315ececbb6406837bf51f5",
                "ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551"),
        new NamedCurve("secp384r1", new String[] {"NIST P-384"}, "1.3.132.0.34",
                "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff0000000000000000ffffffff",
                "fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff0000000000000000fffffffc",
                "b3312fa7e23ee7e4988e056be3f82d19181d9c6efe8141120314088f5013875ac656398d8a2ed19d2a85c8edd3ec2aef",
                "aa87ca22be8b05378eb1c71ef320ad746e1d3b628ba79b9859f741e082542a385502f25dbf55296c3a545e3872760ab7",
                "3617de4a96262c6f5d9e98bf9292dc29f8f41dbd289a147ce9da3113b5f0b8c00a60b1ce1d7e819d7a431d7c90ea0e5f",
                "ffffffffffffffffffffffffffffffffffffffffffffffffc7634d81f4372ddf581a0db248b0a77aecec196accc52973"),
        new NamedCurve("secp521r1", new String[] {"NIST P-521"}, "1.3.132.0.35",
                "1fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
                        + "fffffffffffffffffffffffffffffffffff",
                "1fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
                        + "ffffffffffffffffffffffffffffffffffc",
                "51953eb9618e1c9a1f929a21a0b68540eea2da725b99b315f3b8b489918ef109e156193951ec7e937b1652c0bd3bb1bf"
                        + "073573df883d2c34f1ef451fd46b503f00",
                "c6858e06b70404e9cd9e3ecb662395b4429c648139053fb521f828af606b4d3dbaa14b5e77efe75928fe1dc127a2ffa8"
                        + "de3348b3c1856a429bf97e7e31c2e5bd66",
                "11839296a789a3bc0045c8a5fb42c7d1bd998f54449579b446817afbd17273e662c97ee72995ef42640c550b9013fad0"
                        + "761353c7086a272c24088be94769fd16650",
                "1fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffa51868783bf2f966b7fcc0148f709a"
                        + "5d03bb5c9b8899c47aebb6fb71e91386409"),
    };

    public final String name;
    public final String oid;
    private final String[] aliases;
    /** Bytes of a field element (and of a scalar) in encodings. */
    public final int fieldBytes;
    public final BigInteger p;

    private NamedCurve(String name, String[] aliases, String oid, String p, String a, String b, String gx, String gy,
            String n) {
        super(new EllipticCurve(new ECFieldFp(new BigInteger(p, 16)), new BigInteger(a, 16), new BigInteger(b, 16)),
                new ECPoint(new BigInteger(gx, 16), new BigInteger(gy, 16)), new BigInteger(n, 16), 1);
        this.name = name;
        this.aliases = aliases;
        this.oid = oid;
        this.p = new BigInteger(p, 16);
        this.fieldBytes = (this.p.bitLength() + 7) / 8;
    }

    /** The curve of that name, alias or object identifier, or null. */
    public static NamedCurve byName(String name) {
        for (NamedCurve c : CURVES) {
            if (c.name.equals(name) || c.oid.equals(name)) {
                return c;
            }
            for (String a : c.aliases) {
                if (a.equals(name)) {
                    return c;
                }
            }
        }
        return null;
    }

    /** The curve whose field has that many bits, or null. */
    public static NamedCurve bySize(int bits) {
        for (NamedCurve c : CURVES) {
            if (c.getCurve().getField().getFieldSize() == bits) {
                return c;
            }
        }
        return null;
    }

    /** The named curve these domain parameters are, or null. */
    public static NamedCurve of(ECParameterSpec spec) {
        if (spec instanceof NamedCurve) {
            return (NamedCurve) spec;
        }
        for (NamedCurve c : CURVES) {
            if (c.getCurve().equals(spec.getCurve()) && c.getGenerator().equals(spec.getGenerator())
                    && c.getOrder().equals(spec.getOrder()) && c.getCofactor() == spec.getCofactor()) {
                return c;
            }
        }
        return null;
    }

    /** The curve a DER object identifier names; IOException when it is no curve known here. */
    public static NamedCurve decode(Der oidValue) throws IOException {
        String id = oidValue.oid();
        NamedCurve c = byName(id);
        if (c == null) {
            throw new IOException("Unknown named curve: " + id);
        }
        return c;
    }

    /** The parameters' encoding: the curve's object identifier. */
    public byte[] encoded() {
        return Der.encodeOid(oid);
    }

    public String toString() {
        StringBuilder sb = new StringBuilder(name);
        if (aliases.length > 0) {
            sb.append(" [").append(String.join(",", aliases)).append(']');
        }
        return sb.append(" (").append(oid).append(')').toString();
    }
}
