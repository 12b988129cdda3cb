package sun.security.dsa;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.interfaces.DSAParams;
import java.security.interfaces.DSAPrivateKey;
import java.security.interfaces.DSAPublicKey;
import java.security.spec.DSAParameterSpec;
import java.util.Arrays;
import java.util.List;
import sun.security.util.Der;

/**
 * DSA keys and their encodings: a public key as X.509 SubjectPublicKeyInfo, a private key as
 * PKCS #8 PrivateKeyInfo, both with the algorithm identifier id-dsa and the parameters p, q, g.
 * Also the library's domain parameters for the key sizes a key pair generator makes by default.
 */
public final class DsaKeys {
    public static final String DSA_OID = "1.2.840.10040.4.1";

    /** Domain parameters made for this library: L, N, then p, q and g in hexadecimal. */
    private static final Object[][] DOMAINS = {
        {1024, 160,
            "d18b6ffc76ff97e4255eb189281c79ae3f7c338551e619683628a91aa0b05dbbbad7b649ddede133d3f83b7d"
                + "d8749aa4d3234196341476bfd5b46a60af94f77c496bb86ea228150138567d2c917c1fe7abfabc0d448d4d27"
                + "1ab2985a1d9b601a6ff937fd080a562101be6d5902e06ee3c0b153d8780384f56752af92092df139",
            "8069e35b222df8019fb1fbe302bbe592c83a07a5",
            "3c1d03c6a19948a07bbfccd5bd0345549a73321cbd491592a1c64e5019e69dd721a9c6e99e66966e4bd417ed"
                + "e69ebace54b000a19299b9d838315c6897d0c1f988e908ba566763d0d625e6b19962e04ca35509322b34974d"
                + "088f269839bc70dfbfd017d8ab60683bbd4c0adf705f66dda69c46e1162b23f81c00a01d1197a359"},
        {2048, 224,
            "9fe353751bf28d460bbcfb31cc72ae6fc12c9b45fdfee0e7ca464c5d416284b76b82f8969d2982ddf4f4d437"
                + "bf45f591c9a9538c2fa1541f7d467a759b951b1efd1977f8f9a2e602efa8b87093ed302d2c1798f0cd1b9f1f"
                + "ff9aac7cc966a41e5d472ad8d0ffb84de249584ed7f83f935f496a42b46fb4a174b95d70f2463ec9464d8e09"
                + "d02109f92123a98bfbfb6029d3858dec0b5480822e4027cedc7bee6ac7ab70065942d201502c1e80bddc7699"
                + "53f00f0de20b776cb1b90a577f0429733d8cfd26176cdfd6c0e856ee75de9948b800d2f8dc2e203537e75daf"
                + "93f09f827108da07b7eacadb461853b55f5c7cf81b2c329176751a4f60a5ad6996b12081",
            "ff121d1d2be9417036fe96c480533cd9369d8780cc4ee677ba5cfe9b",
            "3e45e8964f5790d740b3e80ac8c49fd36da5b14fe31f46219ab340d4c25177d8984c6ad3603b64f8ed837128"
                + "53ace9d76f69a89764da30d3c1efaef3f7bef997db7e46e844fba5572a2a540c00844f1756caba7606b0ae8a"
                + "8771bae06f0c36641f8257527bdc49bcc77acbea3ee15c7c1c70aeefac0330abcd6bcc10d09f7912483eae67"
                + "dbd421d6bb60b0143f27266289fa0cb97b8226e1223bef57e558c62f3d06dad7085ae86fcd670bb4b975b58b"
                + "fc82524d17a1bdfcc92e60b07b3c0e10590058a9934c12951f12cc94a56fdd27baf20c20dd9338202791b2c8"
                + "4a181ac35bc0ff03bf2b80aa758e98443324d580618238843d74b962eb553c7dd2944f4d"},
        {2048, 256,
            "ec16e6f2b92904b5cd608ed7b595269fe558199f2f0284fc5d0583c2c6124fffe5cdd740fcbb90d54b60c799"
                + "d7bb86efca0c5ab35b87566922250102b6b45dbc86cdce40814d65c63d0b7f4f418024da2e7515c2d0e56a25"
                + "ee4011dff631b281b6c9fef4798272e74ead119da9d6a4f0ea01615d9f3e9307f3fdc1504658c20d80f542a0"
                + "2731f4c737d07fddb7ed72826ca56d290990921cee9fb28bca5a3170ffef81abc938fa2819a2cc39de2333cb"
                + "4743791a32bbbee82527ef52e53083284cf0bb7a5a4eb37ee3d702bf12b03adcd01caee7052995e3864fa3ca"
                + "759898f7f114c0e340c315cc0941fc2bcfaf327a4836034ff423491e6938614ab9de6103",
            "f8270889b92686cece7fc16cd38644399489db5ec784093f2ef6af6771024395",
            "eaeba449502e997dfcdb009d9369a6bcbb512b674cef0f0dd462d1d028f01128ce25993fee52ff6bf409052a"
                + "e08c0050dbaed4655adfd9bd8bcd2a8fd989d5cfb901a04ade1dce6e5648ea02f924f638b133b57676965a92"
                + "c51f68821546378df11f6886b89e1d9901d2027c7061a4306d9084939700f68d78c713d90bfb52b22864ba0c"
                + "8cfbeef896641ee050a8ef4034b67f75e93f6fde76472999d396ce99d1f6a55abed01c10b7b25c9bef8e126a"
                + "ba227875d5f5ca0bc7d280af68d645e03aa3e057b05440fa82635e14aba00bf5c174a676913982cc2f6fdff4"
                + "3d4cedd48257669f503548041e16a401c8555d6f937fce93025f9c6226b571ba2f9aad4e"},
    };

    private DsaKeys() {
    }

    /** The library's parameters of primes of l and n bits, or null. */
    static DSAParameterSpec domain(int l, int n) {
        for (Object[] d : DOMAINS) {
            if ((Integer) d[0] == l && (Integer) d[1] == n) {
                return new DSAParameterSpec(new BigInteger((String) d[2], 16), new BigInteger((String) d[3], 16),
                        new BigInteger((String) d[4], 16));
            }
        }
        return null;
    }

    private static byte[] integer(BigInteger v) {
        return Der.encode(Der.INTEGER, v.toByteArray());
    }

    private static byte[] algorithmId(DSAParams p) {
        return Der.encode(Der.SEQUENCE, Der.concat(Der.encodeOid(DSA_OID),
                Der.encode(Der.SEQUENCE, Der.concat(integer(p.getP()), integer(p.getQ()), integer(p.getG())))));
    }

    private static DSAParameterSpec params(Der algorithmId) throws IOException, InvalidKeyException {
        List<Der> id = algorithmId.children(Der.SEQUENCE);
        if (!id.get(0).oid().equals(DSA_OID)) {
            throw new InvalidKeyException("not a DSA key: " + id.get(0).oid());
        }
        if (id.size() != 2) {
            throw new InvalidKeyException("DSA key without parameters");
        }
        List<Der> pqg = id.get(1).children(Der.SEQUENCE);
        if (pqg.size() != 3) {
            throw new IOException("malformed DSA parameters");
        }
        return new DSAParameterSpec(pqg.get(0).integer(), pqg.get(1).integer(), pqg.get(2).integer());
    }

    public static Public decodePublic(byte[] spki) throws InvalidKeyException {
        try {
            List<Der> info = Der.parse(spki).children(Der.SEQUENCE);
            if (info.size() != 2) {
                throw new IOException("malformed SubjectPublicKeyInfo");
            }
            DSAParameterSpec p = params(info.get(0));
            return new Public(Der.parse(info.get(1).bits()).integer(), p);
        } catch (IOException e) {
            throw new InvalidKeyException(e.getMessage());
        }
    }

    public static Private decodePrivate(byte[] pkcs8) throws InvalidKeyException {
        try {
            List<Der> info = Der.parse(pkcs8).children(Der.SEQUENCE);
            if (info.size() < 3 || info.get(0).integer().signum() != 0) {
                throw new IOException("malformed PrivateKeyInfo");
            }
            DSAParameterSpec p = params(info.get(1));
            return new Private(Der.parse(info.get(2).expect(Der.OCTET_STRING).content()).integer(), p);
        } catch (IOException e) {
            throw new InvalidKeyException(e.getMessage());
        }
    }

    /** A key of this library for any DSA public key. */
    static Public toPublic(Key key) throws InvalidKeyException {
        if (key instanceof Public) {
            return (Public) key;
        }
        if (key instanceof DSAPublicKey && ((DSAPublicKey) key).getParams() != null) {
            DSAPublicKey k = (DSAPublicKey) key;
            return new Public(k.getY(), k.getParams());
        }
        throw new InvalidKeyException("not a DSA public key: " + key);
    }

    /** A key of this library for any DSA private key. */
    static Private toPrivate(Key key) throws InvalidKeyException {
        if (key instanceof Private) {
            return (Private) key;
        }
        if (key instanceof DSAPrivateKey && ((DSAPrivateKey) key).getParams() != null) {
            DSAPrivateKey k = (DSAPrivateKey) key;
            return new Private(k.getX(), k.getParams());
        }
        throw new InvalidKeyException("not a DSA private key: " + key);
    }

    private abstract static class DsaKey implements Key {
        private static final long serialVersionUID = 1L;
        final DSAParameterSpec params;
        final byte[] encoded;

        DsaKey(DSAParams p, byte[] encoded) {
            this.params = new DSAParameterSpec(p.getP(), p.getQ(), p.getG());
            this.encoded = encoded;
        }

        public DSAParams getParams() {
            return params;
        }

        public String getAlgorithm() {
            return "DSA";
        }

        public byte[] getEncoded() {
            return encoded.clone();
        }

        public boolean equals(Object o) {
            return o == this || o instanceof Key && getClass() == o.getClass()
                    && Arrays.equals(encoded, ((Key) o).getEncoded());
        }

        public int hashCode() {
            return Arrays.hashCode(encoded);
        }
    }

    public static final class Public extends DsaKey implements DSAPublicKey {
        private static final long serialVersionUID = 1L;
        private final BigInteger y;

        Public(BigInteger y, DSAParams p) {
            super(p, Der.encode(Der.SEQUENCE, Der.concat(algorithmId(p),
                    Der.encode(Der.BIT_STRING, Der.concat(new byte[1], integer(y))))));
            this.y = y;
        }

        public BigInteger getY() {
            return y;
        }

        public String getFormat() {
            return "X.509";
        }

        public String toString() {
            return "DSA public key, " + params.getP().bitLength() + " bits\n  y: " + y.toString(16)
                    + "\n  p: " + params.getP().toString(16) + "\n  q: " + params.getQ().toString(16)
                    + "\n  g: " + params.getG().toString(16);
        }
    }

    public static final class Private extends DsaKey implements DSAPrivateKey {
        private static final long serialVersionUID = 1L;
        private final BigInteger x;

        Private(BigInteger x, DSAParams p) {
            super(p, Der.encode(Der.SEQUENCE, Der.concat(integer(BigInteger.ZERO), algorithmId(p),
                    Der.encode(Der.OCTET_STRING, integer(x)))));
            this.x = x;
        }

        public BigInteger getX() {
            return x;
        }

        public String getFormat() {
            return "PKCS#8";
        }
    }
}
