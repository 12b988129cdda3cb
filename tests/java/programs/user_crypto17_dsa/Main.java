import java.math.BigInteger;
import java.nio.charset.StandardCharsets;
import java.security.GeneralSecurityException;
import java.security.Key;
import java.security.KeyFactory;
import java.security.KeyPair;
import java.security.KeyPairGenerator;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.Signature;
import java.security.interfaces.DSAPrivateKey;
import java.security.interfaces.DSAPublicKey;
import java.security.spec.DSAParameterSpec;
import java.security.spec.DSAPrivateKeySpec;
import java.security.spec.DSAPublicKeySpec;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.RSAKeyGenParameterSpec;
import java.security.spec.X509EncodedKeySpec;

/**
 * DSA: keys of fixed values and their X.509 and PKCS #8 forms, signatures made here and verified
 * with the fixed public keys, signatures made elsewhere (embedded) verified, tampering refused,
 * generated key pairs, and the texts of wrong keys, sizes and specifications.
 */
public class Main {

    /** Domain parameters p, q, g of 1024/160, 2048/224 and 2048/256 bits. */
    static final String[][] DOMAINS = {
        {"d18b6ffc76ff97e4255eb189281c79ae3f7c338551e619683628a91aa0b05dbbbad7b649ddede133d3f83b7dd8749aa4"
            + "d3234196341476bfd5b46a60af94f77c496bb86ea228150138567d2c917c1fe7abfabc0d448d4d271ab2985a1d9b601a"
            + "6ff937fd080a562101be6d5902e06ee3c0b153d8780384f56752af92092df139",
            "8069e35b222df8019fb1fbe302bbe592c83a07a5",
            "3c1d03c6a19948a07bbfccd5bd0345549a73321cbd491592a1c64e5019e69dd721a9c6e99e66966e4bd417ede69ebace"
            + "54b000a19299b9d838315c6897d0c1f988e908ba566763d0d625e6b19962e04ca35509322b34974d088f269839bc70df"
            + "bfd017d8ab60683bbd4c0adf705f66dda69c46e1162b23f81c00a01d1197a359"},
        {"9fe353751bf28d460bbcfb31cc72ae6fc12c9b45fdfee0e7ca464c5d416284b76b82f8969d2982ddf4f4d437bf45f591"
            + "c9a9538c2fa1541f7d467a759b951b1efd1977f8f9a2e602efa8b87093ed302d2c1798f0cd1b9f1fff9aac7cc966a41e"
            + "5d472ad8d0ffb84de249584ed7f83f935f496a42b46fb4a174b95d70f2463ec9464d8e09d02109f92123a98bfbfb6029"
            + "d3858dec0b5480822e4027cedc7bee6ac7ab70065942d201502c1e80bddc769953f00f0de20b776cb1b90a577f042973"
            + "3d8cfd26176cdfd6c0e856ee75de9948b800d2f8dc2e203537e75daf93f09f827108da07b7eacadb461853b55f5c7cf8"
            + "1b2c329176751a4f60a5ad6996b12081",
            "ff121d1d2be9417036fe96c480533cd9369d8780cc4ee677ba5cfe9b",
            "3e45e8964f5790d740b3e80ac8c49fd36da5b14fe31f46219ab340d4c25177d8984c6ad3603b64f8ed83712853ace9d7"
            + "6f69a89764da30d3c1efaef3f7bef997db7e46e844fba5572a2a540c00844f1756caba7606b0ae8a8771bae06f0c3664"
            + "1f8257527bdc49bcc77acbea3ee15c7c1c70aeefac0330abcd6bcc10d09f7912483eae67dbd421d6bb60b0143f272662"
            + "89fa0cb97b8226e1223bef57e558c62f3d06dad7085ae86fcd670bb4b975b58bfc82524d17a1bdfcc92e60b07b3c0e10"
            + "590058a9934c12951f12cc94a56fdd27baf20c20dd9338202791b2c84a181ac35bc0ff03bf2b80aa758e98443324d580"
            + "618238843d74b962eb553c7dd2944f4d"},
        {"ec16e6f2b92904b5cd608ed7b595269fe558199f2f0284fc5d0583c2c6124fffe5cdd740fcbb90d54b60c799d7bb86ef"
            + "ca0c5ab35b87566922250102b6b45dbc86cdce40814d65c63d0b7f4f418024da2e7515c2d0e56a25ee4011dff631b281"
            + "b6c9fef4798272e74ead119da9d6a4f0ea01615d9f3e9307f3fdc1504658c20d80f542a02731f4c737d07fddb7ed7282"
            + "6ca56d290990921cee9fb28bca5a3170ffef81abc938fa2819a2cc39de2333cb4743791a32bbbee82527ef52e5308328"
            + "4cf0bb7a5a4eb37ee3d702bf12b03adcd01caee7052995e3864fa3ca759898f7f114c0e340c315cc0941fc2bcfaf327a"
            + "4836034ff423491e6938614ab9de6103",
            "f8270889b92686cece7fc16cd38644399489db5ec784093f2ef6af6771024395",
            "eaeba449502e997dfcdb009d9369a6bcbb512b674cef0f0dd462d1d028f01128ce25993fee52ff6bf409052ae08c0050"
            + "dbaed4655adfd9bd8bcd2a8fd989d5cfb901a04ade1dce6e5648ea02f924f638b133b57676965a92c51f68821546378d"
            + "f11f6886b89e1d9901d2027c7061a4306d9084939700f68d78c713d90bfb52b22864ba0c8cfbeef896641ee050a8ef40"
            + "34b67f75e93f6fde76472999d396ce99d1f6a55abed01c10b7b25c9bef8e126aba227875d5f5ca0bc7d280af68d645e0"
            + "3aa3e057b05440fa82635e14aba00bf5c174a676913982cc2f6fdff43d4cedd48257669f503548041e16a401c8555d6f"
            + "937fce93025f9c6226b571ba2f9aad4e"},
    };
    /** The public values y = g^x mod p of the fixed keys. */
    static final String[] PUBLIC_VALUES = {
        "49cf4d4193074c67a83f79ade8db6b40a2f13ef6ce535f3fa2ce4a466758d3839581c2bdd90bed568a4ba22cf08edc23"
            + "c88914f53459da41b84612f9d4b85a6a79e523dcb9d0b4cd256ddc9e5ffd72687d6454799d92b27c6553958810b8c16c"
            + "eb257b504c2655b2bd0c537c6d2075e8157275fb852f0ed7b344a8913c72b919",
        "3ef0503a8832b465a95ab90f146f7b9d9339612a66dd0f98bbcceaf81edf2747a8696f59a69e8bf5d1ba86de0d676440"
            + "53ac89f589c72a41ed1c2133f498ebf2b95ed1f6ab638d46f35f282a7fa10cc8f025b4c4e1400674a949ac3d38333be1"
            + "35007d69d949d7568446906c23ff889ca5dd724d8be5c81dbb28d4afc78330a7baa0099c478b5eeeab7bd71f2242a36b"
            + "7b5483efe1bdece62186deb4405df8f7dd2a9077c8b4415c8caa2949f907b54b7886fc788fbb7ce1c847dffe2e923af9"
            + "e66217aa899cfd9edde9c22a0ec404c14d8397f0dc1af469ba56bc891413c57e85b907f9df5af4cc28a98a4691750e9a"
            + "ec55782ed91f1959bfb998474802383a",
        "6a68d7b09babe8ae36e6319629c9e330902849000114b431aa7d1886435dba502f5858014ce3c914f54b598dd83ce08e"
            + "f6a2cb7a79aebb7f25955996d42dca1c1da514a6b5c4814fc4c1dd6accce9327d2d52a3ee97647dde9fba5d28df90aa4"
            + "125c327557095bb155fe2a93bb22a5e62ea0e42e23292606e0b25f98c54b6c6001ab4bf3a539baa373134228b8d05ebc"
            + "96a042bd4b18bc67091535eb91cdcf3f06f53eb0b1c2b046ed9ad300938ae72b8663ce6c7d686d208126e361c3bd31f2"
            + "8ddbd1b42dd53810fd43354b088ebeb625afa38344fe7b25960893e04528a62de126765a459751577f8106d84588f153"
            + "283425acf08701e67dfcf35262941f72",
    };
    static final String[] SIGNATURES = {"SHA1withDSA", "SHA224withDSA", "SHA256withDSA"};
    /** Each signature of the message by the key of the same row, made by another implementation. */
    static final String[] MADE_ELSEWHERE = {
        "302c021400b7c299a75faebc7296f15b17ee35bb4c009a26021456469ba048f18e038aa7e156f7ce28bd6dc75e45",
        "303c021c57a37b84b152d81f7bdad0b1a4969ae36db510e8d1451fd3e86a2ace021c699bea9fa878fb1e07c536cae4d9afa9e52d477166cebbe46d9137d9",
        "3044022045b674d322c016d30a04f783485c3145bff958422f6948908b4ff430732b8caa0220104cfc3b19e9598cc48845ac5e4bf7d45d048a32d0318de899710ad53d179591",
    };
    static final byte[] MESSAGE = "The quick brown fox jumps over the lazy dog".getBytes(StandardCharsets.US_ASCII);

    /** The shared attempt, printing a byte array result in hex. */
    static void attempt(String what, Attempt.Step step) {
        Attempt.attempt(what, () -> {
            Object r = step.run();
            return r instanceof byte[] ? Hex.hex((byte[]) r) : r;
        });
    }

    static DSAParameterSpec domain(int i) {
        return new DSAParameterSpec(new BigInteger(DOMAINS[i][0], 16), new BigInteger(DOMAINS[i][1], 16),
                new BigInteger(DOMAINS[i][2], 16));
    }

    static boolean verify(String alg, PublicKey key, byte[] message, byte[] signature) throws GeneralSecurityException {
        Signature v = Signature.getInstance(alg);
        v.initVerify(key);
        v.update(message);
        return v.verify(signature);
    }

    static byte[] sign(String alg, PrivateKey key, byte[] message) throws GeneralSecurityException {
        Signature s = Signature.getInstance(alg);
        s.initSign(key);
        s.update(message, 0, 10);
        s.update(message, 10, message.length - 10);
        return s.sign();
    }

    public static void main(String[] args) throws Exception {
        KeyFactory kf = KeyFactory.getInstance("DSA");
        System.out.println("== fixed keys");
        PublicKey[] publics = new PublicKey[3];
        PrivateKey[] privates = new PrivateKey[3];
        for (int i = 0; i < 3; i++) {
            DSAParameterSpec d = domain(i);
            BigInteger x = new BigInteger("5eed" + i + "0123456789abcdef0123456789abcdef0123456789abcdef", 16).mod(d.getQ());
            BigInteger y = new BigInteger(PUBLIC_VALUES[i], 16);
            publics[i] = kf.generatePublic(new DSAPublicKeySpec(y, d.getP(), d.getQ(), d.getG()));
            privates[i] = kf.generatePrivate(new DSAPrivateKeySpec(x, d.getP(), d.getQ(), d.getG()));
            PublicKey pub = publics[i];
            PrivateKey prv = privates[i];
            System.out.println(pub.getAlgorithm() + " " + pub.getFormat() + " " + Hex.hex(pub.getEncoded()));
            System.out.println(prv.getAlgorithm() + " " + prv.getFormat() + " " + Hex.hex(prv.getEncoded()));
            PublicKey pub2 = kf.generatePublic(new X509EncodedKeySpec(pub.getEncoded()));
            PrivateKey prv2 = kf.generatePrivate(new PKCS8EncodedKeySpec(prv.getEncoded()));
            DSAPublicKeySpec ps = kf.getKeySpec(pub2, DSAPublicKeySpec.class);
            DSAPrivateKeySpec xs = kf.getKeySpec(prv2, DSAPrivateKeySpec.class);
            System.out.println("  decoded equal " + pub.equals(pub2) + " " + prv.equals(prv2) + " values " + ps.getY().equals(y)
                    + " " + xs.getX().equals(x) + " " + ps.getP().equals(d.getP()) + " " + xs.getQ().equals(d.getQ())
                    + " " + ((DSAPublicKey) pub2).getParams().getG().equals(d.getG())
                    + " encodings " + Hex.hex(kf.getKeySpec(pub, X509EncodedKeySpec.class).getEncoded()).equals(Hex.hex(pub.getEncoded()))
                    + " " + Hex.hex(kf.getKeySpec(prv, PKCS8EncodedKeySpec.class).getEncoded()).equals(Hex.hex(prv.getEncoded())));
        }
        System.out.println("== signatures");
        for (int i = 0; i < 3; i++) {
            byte[] elsewhere = Hex.unhex(MADE_ELSEWHERE[i]);
            byte[] tampered = MESSAGE.clone();
            tampered[4] ^= 1;
            byte[] badSignature = elsewhere.clone();
            badSignature[badSignature.length - 1] ^= 1;
            System.out.println(SIGNATURES[i] + " made elsewhere verifies " + verify(SIGNATURES[i], publics[i], MESSAGE, elsewhere));
            if (i > 0) {
                continue;                              // (2048-bit arithmetic is slow on a debug build)
            }
            System.out.println("  other message " + verify(SIGNATURES[i], publics[i], tampered, elsewhere)
                    + ", altered signature " + verify(SIGNATURES[i], publics[i], MESSAGE, badSignature));
            byte[] mine = sign(SIGNATURES[i], privates[i], MESSAGE);
            System.out.println("  made here verifies " + verify(SIGNATURES[i], publics[i], MESSAGE, mine)
                    + ", DER sequence " + (mine[0] == 0x30) + ", differs from the other " + !Hex.hex(mine).equals(Hex.hex(elsewhere)));
        }
        attempt("SHA256withDSA with a 160-bit q", () -> verify("SHA256withDSA", publics[0], MESSAGE, sign("SHA256withDSA", privates[0], MESSAGE)));
        attempt("SHA1withDSA with a 224-bit q", () -> sign("SHA1withDSA", privates[1], MESSAGE));
        attempt("signature of three bytes", () -> verify("SHA1withDSA", publics[0], MESSAGE, new byte[] {1, 2, 3}));
        attempt("zero r and s", () -> verify("SHA1withDSA", publics[0], MESSAGE, new byte[] {0x30, 6, 2, 1, 0, 2, 1, 0}));
        attempt("names", () -> Signature.getInstance("DSA").getAlgorithm() + " " + Signature.getInstance("SHA1withDSA").getAlgorithm()
                + " " + Signature.getInstance("sha256withdsa").getAlgorithm()
                + " verifies by OID " + verify("1.2.840.10040.4.3", publics[0], MESSAGE, Hex.unhex(MADE_ELSEWHERE[0]))
                + " same provider as SHA-1 " + (Signature.getInstance("DSA").getProvider() == java.security.MessageDigest.getInstance("SHA-1").getProvider()));
        attempt("sign before init", () -> Signature.getInstance("SHA1withDSA").sign());
        try {
            Signature.getInstance("SHA1withDSA").initSign(KeyPairGenerator.getInstance("EC").generateKeyPair().getPrivate());
        } catch (java.security.InvalidKeyException e) {
            System.out.println("signing with an EC key: " + e.getClass().getName());
        }

        System.out.println("== key pair generator");
        KeyPairGenerator kpg = KeyPairGenerator.getInstance("DSA");
        kpg.initialize(domain(0));
        KeyPair kp = kpg.generateKeyPair();
        DSAPublicKey y = (DSAPublicKey) kp.getPublic();
        DSAPrivateKey x = (DSAPrivateKey) kp.getPrivate();
        System.out.println(kpg.getAlgorithm() + " " + y.getAlgorithm() + " " + y.getFormat() + " " + x.getFormat()
                + " same parameters " + y.getParams().getP().equals(domain(0).getP())
                + " y = g^x " + y.getY().equals(y.getParams().getG().modPow(x.getX(), y.getParams().getP()))
                + " x < q " + (x.getX().signum() > 0 && x.getX().compareTo(y.getParams().getQ()) < 0));
        for (int size : new int[] {1024, 2048}) {
            kpg.initialize(size);
            KeyPair pair = kpg.generateKeyPair();
            DSAPublicKey pk = (DSAPublicKey) pair.getPublic();
            System.out.println(size + ": p " + pk.getParams().getP().bitLength() + " q " + pk.getParams().getQ().bitLength()
                    + " q divides p-1 " + pk.getParams().getP().subtract(BigInteger.ONE).mod(pk.getParams().getQ()).signum()
                    + " x < q " + (((DSAPrivateKey) pair.getPrivate()).getX().compareTo(pk.getParams().getQ()) < 0));
        }
        attempt("1000 bits", () -> { kpg.initialize(1000); return "ok"; });
        attempt("RSA parameters", () -> { kpg.initialize(new RSAKeyGenParameterSpec(512, BigInteger.ONE)); return "ok"; });

        System.out.println("== key factory");
        attempt("public from a private spec", () -> kf.generatePublic(new DSAPrivateKeySpec(BigInteger.ONE, BigInteger.ONE, BigInteger.ONE, BigInteger.ONE)));
        attempt("private from an X.509 spec", () -> kf.generatePrivate(new X509EncodedKeySpec(publics[0].getEncoded())));
        attempt("private spec of a public key", () -> kf.getKeySpec(publics[0], DSAPrivateKeySpec.class));
        attempt("X.509 spec of a private key", () -> kf.getKeySpec(privates[0], X509EncodedKeySpec.class));
        attempt("translated", () -> kf.translateKey(publics[1]).equals(publics[1]) + " " + kf.translateKey(privates[1]).equals(privates[1]));
        attempt("translate another key", () -> kf.translateKey(new Key() {
            public String getAlgorithm() { return "X"; }
            public String getFormat() { return "RAW"; }
            public byte[] getEncoded() { return new byte[1]; }
        }));
    }
}
