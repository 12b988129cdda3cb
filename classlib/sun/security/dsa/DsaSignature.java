package sun.security.dsa;

import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.InvalidParameterException;
import java.security.MessageDigest;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.SecureRandom;
import java.security.SignatureException;
import java.security.SignatureSpi;
import java.security.interfaces.DSAParams;
import sun.security.provider.DigestProvider;
import sun.security.util.DsaForm;

/**
 * DSA signatures over a digest: r = (g^k mod p) mod q and s = k^-1 (z + x r) mod q for a random k,
 * z the digest's leftmost bits up to q's length; DER SEQUENCE of r and s. A digest shorter than q
 * is refused, and so is a signature whose r or s is not in [1, q).
 */
public final class DsaSignature extends SignatureSpi {
    /** {signature name, digest, object identifiers and other aliases}. */
    public static final String[][] NAMES = {
        {"SHA1withDSA", "SHA-1", "DSA", "DSS", "SHA/DSA", "SHA-1/DSA", "SHA1/DSA", "SHAwithDSA", "DSAWithSHA1",
            "1.2.840.10040.4.3", "OID.1.2.840.10040.4.3", "1.3.14.3.2.13", "1.3.14.3.2.27"},
        {"SHA224withDSA", "SHA-224", "2.16.840.1.101.3.4.3.1", "OID.2.16.840.1.101.3.4.3.1"},
        {"SHA256withDSA", "SHA-256", "2.16.840.1.101.3.4.3.2", "OID.2.16.840.1.101.3.4.3.2"},
    };

    private final MessageDigest digest;
    private DsaKeys.Public publicKey;
    private DsaKeys.Private privateKey;

    public DsaSignature(String digestName) {
        digest = DigestProvider.newDigest(digestName);
    }

    /** The engine for a signature name or alias (any case), or null. */
    public static DsaSignature forName(String name) {
        for (String[] row : NAMES) {
            for (int i = 0; i < row.length; i++) {
                if (i != 1 && row[i].equalsIgnoreCase(name)) {
                    return new DsaSignature(row[1]);
                }
            }
        }
        return null;
    }

    private void checkStrength(DSAParams params) throws InvalidKeyException {
        if (digest.getDigestLength() * 8 < params.getQ().bitLength()) {
            throw new InvalidKeyException("The security strength of " + digest.getAlgorithm()
                    + " digest algorithm is not sufficient for this key size");
        }
    }

    protected void engineInitVerify(PublicKey key) throws InvalidKeyException {
        DsaKeys.Public k = DsaKeys.toPublic(key);
        checkStrength(k.getParams());
        publicKey = k;
        privateKey = null;
        digest.reset();
    }

    protected void engineInitSign(PrivateKey key) throws InvalidKeyException {
        DsaKeys.Private k = DsaKeys.toPrivate(key);
        checkStrength(k.getParams());
        privateKey = k;
        publicKey = null;
        digest.reset();
    }

    protected void engineUpdate(byte b) {
        digest.update(b);
    }

    protected void engineUpdate(byte[] b, int off, int len) {
        digest.update(b, off, len);
    }

    protected byte[] engineSign() throws SignatureException {
        DSAParams p = privateKey.getParams();
        BigInteger q = p.getQ();
        BigInteger z = DsaForm.hashInteger(digest.digest(), q.bitLength());
        SecureRandom rnd = appRandom != null ? appRandom : new SecureRandom();
        while (true) {
            BigInteger k = DsaForm.randomScalar(q, rnd);
            BigInteger r = p.getG().modPow(k, p.getP()).mod(q);
            if (r.signum() == 0) {
                continue;
            }
            BigInteger s = k.modInverse(q).multiply(z.add(privateKey.getX().multiply(r))).mod(q);
            if (s.signum() != 0) {
                return DsaForm.encode(r, s);
            }
        }
    }

    protected boolean engineVerify(byte[] sigBytes) throws SignatureException {
        DSAParams p = publicKey.getParams();
        BigInteger q = p.getQ();
        BigInteger z = DsaForm.hashInteger(digest.digest(), q.bitLength());
        BigInteger[] rs = DsaForm.decode(sigBytes);
        BigInteger r = rs[0];
        BigInteger s = rs[1];
        if (r.signum() <= 0 || r.compareTo(q) >= 0 || s.signum() <= 0 || s.compareTo(q) >= 0) {
            throw new SignatureException("invalid signature: out of range values");
        }
        BigInteger w = s.modInverse(q);
        BigInteger v = p.getG().modPow(z.multiply(w).mod(q), p.getP())
                .multiply(publicKey.getY().modPow(r.multiply(w).mod(q), p.getP())).mod(p.getP()).mod(q);
        return v.equals(r);
    }

    @Deprecated
    protected void engineSetParameter(String param, Object value) {
        throw new InvalidParameterException("No parameter accepted");
    }

    @Deprecated
    protected Object engineGetParameter(String param) {
        return null;
    }
}
