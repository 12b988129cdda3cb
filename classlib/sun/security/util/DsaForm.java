package sun.security.util;

import java.io.IOException;
import java.math.BigInteger;
import java.security.SecureRandom;
import java.security.SignatureException;
import java.util.List;

/** What DSA and ECDSA share: the DER form of a signature (r, s), the hash as an integer, random scalars. */
public final class DsaForm {
    private DsaForm() {
    }

    /** DER SEQUENCE of the INTEGERs r and s. */
    public static byte[] encode(BigInteger r, BigInteger s) {
        return Der.encode(Der.SEQUENCE, Der.concat(Der.encode(Der.INTEGER, r.toByteArray()),
                Der.encode(Der.INTEGER, s.toByteArray())));
    }

    /** r and s of a DER signature, or SignatureException. */
    public static BigInteger[] decode(byte[] signature) throws SignatureException {
        try {
            List<Der> rs = Der.parse(signature).children(Der.SEQUENCE);
            if (rs.size() != 2) {
                throw new IOException("not two integers");
            }
            return new BigInteger[] {rs.get(0).integer(), rs.get(1).integer()};
        } catch (IOException ex) {
            throw new SignatureException("Invalid encoding for signature", ex);
        }
    }

    /** The hash as a non-negative integer of at most orderBits bits: its leftmost bits. */
    public static BigInteger hashInteger(byte[] hash, int orderBits) {
        BigInteger e = new BigInteger(1, hash);
        int excess = hash.length * 8 - orderBits;
        return excess > 0 ? e.shiftRight(excess) : e;
    }

    /** A uniformly random integer in [1, n). */
    public static BigInteger randomScalar(BigInteger n, SecureRandom random) {
        BigInteger s;
        do {
            s = new BigInteger(n.bitLength(), random);
        } while (s.signum() == 0 || s.compareTo(n) >= 0);
        return s;
    }
}
