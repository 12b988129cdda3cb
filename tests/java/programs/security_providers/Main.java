import java.security.*;
import java.security.spec.AlgorithmParameterSpec;
import java.util.*;
import javax.crypto.*;

/** Providers a program installs: services from properties and putService, lookups, order, errors. */
public class Main {
    /** A digest of one byte: the sum of the bytes seen. */
    public static class SumDigest extends MessageDigestSpi implements Cloneable {
        int sum;
        protected void engineUpdate(byte b) { sum += b; }
        protected void engineUpdate(byte[] b, int off, int len) { for (int i = 0; i < len; i++) sum += b[off + i]; }
        protected byte[] engineDigest() { byte[] r = {(byte) sum}; sum = 0; return r; }
        protected void engineReset() { sum = 0; }
        protected int engineGetDigestLength() { return 1; }
    }

    /** A digest claiming to be MD5 (for the preference order). */
    public static class FakeMd5 extends SumDigest {
    }

    /** Counts up from the last seed byte. */
    public static class CounterRandom extends SecureRandomSpi {
        int next;
        protected void engineSetSeed(byte[] seed) { next = seed.length == 0 ? 0 : seed[seed.length - 1]; }
        protected void engineNextBytes(byte[] bytes) { for (int i = 0; i < bytes.length; i++) bytes[i] = (byte) next++; }
        protected byte[] engineGenerateSeed(int n) { return new byte[n]; }
    }

    /** XOR with the key's first byte; records what getInstance set on it. */
    public static class XorCipher extends CipherSpi {
        static final List<String> calls = new ArrayList<>();
        byte k;
        protected void engineSetMode(String mode) throws NoSuchAlgorithmException {
            calls.add("mode " + mode);
            if (mode.equals("CBC")) throw new NoSuchAlgorithmException("no CBC");
        }
        protected void engineSetPadding(String padding) throws NoSuchPaddingException {
            calls.add("padding " + padding);
            if (padding.equals("PKCS5Padding")) throw new NoSuchPaddingException("no PKCS5");
        }
        protected int engineGetBlockSize() { return 1; }
        protected int engineGetOutputSize(int len) { return len; }
        protected byte[] engineGetIV() { return null; }
        protected AlgorithmParameters engineGetParameters() { return null; }
        protected void engineInit(int mode, Key key, SecureRandom r) { k = key.getEncoded()[0]; }
        protected void engineInit(int mode, Key key, AlgorithmParameterSpec p, SecureRandom r) { engineInit(mode, key, r); }
        protected void engineInit(int mode, Key key, AlgorithmParameters p, SecureRandom r) { engineInit(mode, key, r); }
        protected byte[] engineUpdate(byte[] in, int off, int len) { byte[] o = new byte[len]; for (int i = 0; i < len; i++) o[i] = (byte) (in[off + i] ^ k); return o; }
        protected int engineUpdate(byte[] in, int off, int len, byte[] out, int outOff) { byte[] o = engineUpdate(in, off, len); System.arraycopy(o, 0, out, outOff, len); return len; }
        protected byte[] engineDoFinal(byte[] in, int off, int len) { return engineUpdate(in, off, len); }
        protected int engineDoFinal(byte[] in, int off, int len, byte[] out, int outOff) { return engineUpdate(in, off, len, out, outOff); }
    }

    /** A MAC: the byte sum XOR the key's first byte. */
    public static class SumMac extends MacSpi {
        int sum, key;
        protected int engineGetMacLength() { return 1; }
        protected void engineInit(Key k, AlgorithmParameterSpec p) { key = k.getEncoded()[0]; }
        protected void engineUpdate(byte b) { sum += b; }
        protected void engineUpdate(byte[] b, int off, int len) { for (int i = 0; i < len; i++) sum += b[off + i]; }
        protected byte[] engineDoFinal() { byte[] r = {(byte) (sum ^ key)}; sum = 0; return r; }
        protected void engineReset() { sum = 0; }
    }

    /** A signature: the byte sum, verified by recomputing it. */
    public static class SumSignature extends SignatureSpi {
        int sum;
        protected void engineInitVerify(PublicKey k) { sum = 0; }
        protected void engineInitSign(PrivateKey k) { sum = 0; }
        protected void engineUpdate(byte b) { sum += b; }
        protected void engineUpdate(byte[] b, int off, int len) { for (int i = 0; i < len; i++) sum += b[off + i]; }
        protected byte[] engineSign() { return new byte[] {(byte) sum}; }
        protected boolean engineVerify(byte[] s) { return s.length == 1 && s[0] == (byte) sum; }
        @Deprecated protected void engineSetParameter(String p, Object v) { }
        @Deprecated protected Object engineGetParameter(String p) { return null; }
    }

    public static class ParamGen extends AlgorithmParameterGeneratorSpi {
        protected void engineInit(int size, SecureRandom random) { System.out.println("  paramgen init " + size); }
        protected void engineInit(AlgorithmParameterSpec spec, SecureRandom random) throws InvalidAlgorithmParameterException {
            throw new InvalidAlgorithmParameterException("no specs");
        }
        protected AlgorithmParameters engineGenerateParameters() { return null; }
    }

    /** Types whose getInstance meets a service naming a missing class. */
    static final String[] BROKEN_TYPES = {"KeyFactory", "KeyPairGenerator", "Signature", "SecureRandom",
        "AlgorithmParameters", "AlgorithmParameterGenerator", "KeyGenerator", "SecretKeyFactory", "Cipher",
        "MessageDigest"};

    static Object getInstance(String type, String algorithm, String provider) throws Exception {
        Class<?> c = Class.forName((type.equals("KeyGenerator") || type.equals("SecretKeyFactory")
                || type.equals("Cipher") ? "javax.crypto." : "java.security.") + type);
        try {
            return provider == null ? c.getMethod("getInstance", String.class).invoke(null, algorithm)
                    : c.getMethod("getInstance", String.class, String.class).invoke(null, algorithm, provider);
        } catch (java.lang.reflect.InvocationTargetException e) {
            throw (Exception) e.getCause();
        }
    }

    static class TestProvider extends Provider {
        TestProvider() {
            super("TestProv", 2.5, "test services");
            put("MessageDigest.XSUM", SumDigest.class.getName());
            put("Alg.Alias.MessageDigest.X-Sum", "XSUM");
            put("MessageDigest.XSUM ImplementedIn", "Software");
            put("MessageDigest.XSUM KeySize", "512");
            put("MessageDigest.MISSING", "no.such.Impl");
            put("Signature.NOTSIG", "java.lang.String");
            put("Signature.SUMSIG", SumSignature.class.getName());
            put("SecureRandom.COUNTER", CounterRandom.class.getName());
            put("Cipher.XOR/ECB", XorCipher.class.getName());
            put("Cipher.XOR", XorCipher.class.getName());
            put("Mac.SUMMAC", SumMac.class.getName());
            put("AlgorithmParameterGenerator.PG", ParamGen.class.getName());
            for (String type : BROKEN_TYPES) {
                put(type + ".BROKEN", "no.such.Impl");
            }
        }

        void add(Service s) { putService(s); }
        void drop(Service s) { removeService(s); }
    }

    static class FirstProvider extends Provider {
        FirstProvider() {
            super("First", 1.0, "prefers its MD5");
            put("MessageDigest.MD5", FakeMd5.class.getName());
        }
    }

    static void p(Object o) { System.out.println(o); }

    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) s.append(String.format("%02x", x));
        return s.toString();
    }

    static String name(Provider[] ps) {
        if (ps == null) return "null";
        StringBuilder s = new StringBuilder();
        for (Provider x : ps) s.append(x.getName()).append(' ');
        return s.toString().trim();
    }

    interface Call { Object run() throws Exception; }

    static void tryIt(String label, Call c) {
        try {
            p("  " + label + ": " + c.run());
        } catch (Exception e) {
            p("  " + label + ": " + e + (e.getCause() != null ? " / cause " + e.getCause().getClass().getName() : ""));
        }
    }

    public static void main(String[] args) throws Exception {
        TestProvider tp = new TestProvider();
        p("== install");
        int at = Security.addProvider(tp);
        p("  added last " + (at == Security.getProviders().length) + ", again " + Security.addProvider(tp));
        p("  by name " + (Security.getProvider("TestProv") == tp) + " " + Security.getProvider("Nope"));
        p("  ids " + tp.getProperty("Provider.id name") + " " + tp.getProperty("Provider.id version") + " "
                + tp.getProperty("Provider.id info") + " " + tp.getProperty("Provider.id className"));
        p("  " + tp + " " + tp.getName() + " " + tp.getVersion() + " " + tp.getInfo());

        p("== services");
        Provider.Service s = tp.getService("MessageDigest", "x-sum");
        System.out.print("  [" + s + "]\n");
        p("  " + s.getType() + " " + s.getAlgorithm() + " " + s.getClassName() + " " + s.getAttribute("implementedin")
                + " " + s.getAttribute("nope") + " " + (s.getProvider() == tp));
        p("  wrong type case " + tp.getService("messagedigest", "XSUM") + ", absent " + tp.getService("MessageDigest", "NONE"));
        TreeSet<String> names = new TreeSet<>();
        for (Provider.Service x : tp.getServices()) names.add(x.getType() + "." + x.getAlgorithm());
        p("  services " + names);
        tryIt("supportsParameter on a digest", () -> s.supportsParameter("x"));
        try {
            tp.getService(null, "XSUM");
        } catch (NullPointerException e) {
            p("  null type: NullPointerException");
        }

        p("== digests");
        MessageDigest md = MessageDigest.getInstance("X-SUM");
        p("  " + md.getAlgorithm() + " " + md.getProvider().getName() + " "
                + md.getDigestLength());
        System.out.print("  " + md);
        md.update(new byte[] {1, 2, 3});
        MessageDigest copy = (MessageDigest) md.clone();
        p("  " + hex(md.digest(new byte[] {4})) + " " + hex(copy.digest()));
        md.update(java.nio.ByteBuffer.wrap(new byte[] {5, 6}));
        p("  buffer " + hex(md.digest()));
        tryIt("missing class", () -> MessageDigest.getInstance("MISSING"));
        tryIt("no such", () -> MessageDigest.getInstance("NOPE"));
        tryIt("named provider", () -> MessageDigest.getInstance("XSUM", "TestProv").getProvider().getName());
        tryIt("named provider lacks it", () -> MessageDigest.getInstance("XSUM", new FirstProvider()));
        tryIt("unknown provider", () -> MessageDigest.getInstance("XSUM", "Nope"));
        tryIt("empty provider", () -> MessageDigest.getInstance("XSUM", ""));
        tryIt("null provider", () -> MessageDigest.getInstance("XSUM", (Provider) null));
        tryIt("null algorithm", () -> MessageDigest.getInstance(null));

        p("== other engines");
        tryIt("not a signature", () -> Signature.getInstance("NOTSIG"));
        Signature sig = Signature.getInstance("sumsig");
        sig.initSign(null);
        sig.update(new byte[] {7, 8});
        byte[] signed = sig.sign();
        sig.initVerify((PublicKey) null);
        sig.update(new byte[] {7, 8});
        p("  signature " + sig.getAlgorithm() + " " + sig.getProvider().getName() + " " + hex(signed) + " " + sig.verify(signed));
        SecureRandom r = SecureRandom.getInstance("COUNTER");
        r.setSeed(new byte[] {40});
        byte[] rb = new byte[4];
        r.nextBytes(rb);
        p("  random " + r.getAlgorithm() + " " + r.getProvider().getName() + " " + hex(rb) + " " + r.nextInt(1000));
        SecureRandom own = new SecureRandom(new CounterRandom(), tp) { };
        p("  random subclass " + own.getAlgorithm() + " " + own.getProvider().getName());
        tryIt("no random", () -> SecureRandom.getInstance("NOPE"));
        Mac mac = Mac.getInstance("SumMac");
        mac.init(new javax.crypto.spec.SecretKeySpec(new byte[] {9}, "RAW"));
        p("  mac " + mac.getAlgorithm() + " " + mac.getProvider().getName() + " " + hex(mac.doFinal(new byte[] {1, 1})));
        tryIt("no mac", () -> Mac.getInstance("NOPE"));
        AlgorithmParameterGenerator g = AlgorithmParameterGenerator.getInstance("PG");
        g.init(1024);
        tryIt("paramgen spec", () -> { g.init((AlgorithmParameterSpec) null); return "ok"; });
        p("  paramgen " + g.getAlgorithm() + " " + g.getProvider().getName());
        tryIt("no paramgen", () -> AlgorithmParameterGenerator.getInstance("NOPE"));

        p("== implementation class missing");
        for (String type : BROKEN_TYPES) {
            tryIt(type, () -> getInstance(type, "BROKEN", null));
            tryIt(type + " from TestProv", () -> getInstance(type, "BROKEN", "TestProv"));
        }

        p("== ciphers");
        String[] transformations = {"XOR", "XOR/ECB/NoPadding", "XOR/CTR/NoPadding", "XOR/CBC/NoPadding",
            "XOR/ECB/PKCS5Padding", "XOR/CTR/PKCS5Padding", "NOPE/ECB/NoPadding"};
        for (String t : transformations) {
            XorCipher.calls.clear();
            try {
                Cipher c = Cipher.getInstance(t);
                c.init(Cipher.ENCRYPT_MODE, new javax.crypto.spec.SecretKeySpec(new byte[] {0x0f}, "RAW"));
                p("  " + t + ": " + c.getProvider().getName() + " " + hex(c.doFinal(new byte[] {1, 2})) + " "
                        + new TreeSet<>(XorCipher.calls));
            } catch (Exception e) {
                p("  " + t + ": " + e);
            }
        }
        tryIt("cipher from provider lacking it", () -> Cipher.getInstance("XOR", new FirstProvider()));

        p("== filters");
        p("  " + name(Security.getProviders("MessageDigest.XSUM")));
        p("  " + name(Security.getProviders("MessageDigest.XSUM ImplementedIn:software")));
        p("  " + name(Security.getProviders("MessageDigest.XSUM ImplementedIn:Hardware")));
        p("  " + name(Security.getProviders("MessageDigest.XSUM KeySize:256")));
        p("  " + name(Security.getProviders("MessageDigest.XSUM KeySize:1024")));
        p("  " + name(Security.getProviders("MessageDigest.NONE")));
        Map<String, String> both = new LinkedHashMap<>();
        both.put("MessageDigest.XSUM", "");
        both.put("Signature.SUMSIG", "");
        p("  " + name(Security.getProviders(both)));
        both.put("Mac.NONE", "");
        p("  " + name(Security.getProviders(both)));
        tryIt("bad filter", () -> Security.getProviders("bad"));
        Set<String> algs = Security.getAlgorithms("messagedigest");
        p("  algorithms " + algs.contains("XSUM") + " " + algs.contains("X-SUM") + " " + algs.contains("MD5")
                + " " + Security.getAlgorithms("Nope") + " " + Security.getAlgorithms("Signature").contains("NOTSIG"));
        tryIt("algorithms are read-only", () -> algs.add("X"));

        p("== preference order");
        FirstProvider first = new FirstProvider();
        p("  inserted at " + Security.insertProviderAt(first, 1) + " " + Security.getProviders()[0].getName());
        MessageDigest md5 = MessageDigest.getInstance("MD5");
        p("  md5 from " + md5.getProvider().getName() + " " + hex(md5.digest("abc".getBytes("UTF-8"))));
        Security.removeProvider("First");
        md5 = MessageDigest.getInstance("MD5");
        p("  after removal " + (md5.getProvider() != first) + " " + hex(md5.digest("abc".getBytes("UTF-8"))));
        Security.removeProvider("Nope");

        p("== changing a provider");
        tp.remove("MessageDigest.MISSING");
        p("  removed " + tp.getService("MessageDigest", "MISSING") + " " + tp.getProperty("MessageDigest.MISSING"));
        Provider.Service added = new Provider.Service(tp, "KeyFactory", "KF", "no.such.Kf", Arrays.asList("kf1", "kf2"),
                Collections.singletonMap("Note", "added"));
        tp.add(added);
        System.out.print("  [" + tp.getService("KeyFactory", "KF2") + "]\n");
        p("  properties " + tp.getProperty("KeyFactory.KF") + " " + tp.getProperty("Alg.Alias.KeyFactory.kf1") + " "
                + tp.getProperty("KeyFactory.KF Note"));
        tryIt("keyfactory class missing", () -> KeyFactory.getInstance("kf1"));
        tp.drop(added);
        p("  dropped " + tp.getService("KeyFactory", "KF") + " " + tp.getProperty("KeyFactory.KF"));
        tryIt("foreign service", () -> { tp.add(new Provider.Service(first, "Mac", "M", "x.Y", null, null)); return "ok"; });
        tryIt("null class name", () -> new Provider.Service(tp, "Mac", "M", null, null, null));
        tp.clear();
        p("  cleared " + tp.getServices().size() + " " + tp.getProperty("Provider.id name") + " "
                + tp.getService("MessageDigest", "XSUM"));
        Security.removeProvider("TestProv");
        p("  uninstalled " + Security.getProvider("TestProv"));

        p("== properties");
        Security.setProperty("test.property", "value");
        p("  " + Security.getProperty("test.property") + " " + Security.getProperty("test.none"));
    }
}
