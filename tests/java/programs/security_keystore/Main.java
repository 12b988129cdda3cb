import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.security.Key;
import java.security.KeyStore;
import java.security.MessageDigest;
import java.security.PrivateKey;
import java.security.cert.Certificate;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import javax.crypto.spec.SecretKeySpec;

/** JKS key stores: one the JDK wrote, the entry API and its errors, and a store written and read back. */
public class Main {
    interface Step {
        Object run() throws Exception;
    }

    static final char[] STORE_PW = "storepw1".toCharArray();
    static final char[] KEY_PW = "keypw22".toCharArray();

    static String sha256(byte[] b) throws Exception {
        return Hex.hex(MessageDigest.getInstance("SHA-256").digest(b)).substring(0, 16);
    }

    static void attempt(String what, Step step) {
        try {
            System.out.println(what + ": " + step.run());
        } catch (Throwable t) {
            System.out.println(what + ": " + t.getClass().getName() + ": " + t.getMessage()
                    + (t.getCause() == null ? "" : " (cause " + t.getCause().getClass().getName() + ": "
                            + t.getCause().getMessage() + ")"));
        }
    }

    static KeyStore load(byte[] bytes, char[] password) throws Exception {
        KeyStore ks = KeyStore.getInstance("JKS");
        ks.load(new ByteArrayInputStream(bytes), password);
        return ks;
    }

    static void describe(String title, KeyStore ks, char[] keyPassword) throws Exception {
        System.out.println("== " + title + ": " + ks.size() + " entries");
        List<String> aliases = Collections.list(ks.aliases());
        Collections.sort(aliases);
        for (String alias : aliases) {
            System.out.println(alias + " key=" + ks.isKeyEntry(alias) + " cert=" + ks.isCertificateEntry(alias)
                    + " private=" + ks.entryInstanceOf(alias, KeyStore.PrivateKeyEntry.class)
                    + " trusted=" + ks.entryInstanceOf(alias, KeyStore.TrustedCertificateEntry.class)
                    + " secret=" + ks.entryInstanceOf(alias, KeyStore.SecretKeyEntry.class));
            X509Certificate c = (X509Certificate) ks.getCertificate(alias);
            System.out.println("  cert " + c.getType() + " " + c.getSubjectX500Principal() + " " + sha256(c.getEncoded()));
            Certificate[] chain = ks.getCertificateChain(alias);
            System.out.println("  chain " + (chain == null ? "none" : chain.length + " first=" + chain[0].equals(c)));
            if (ks.isKeyEntry(alias)) {
                Key k = ks.getKey(alias.toUpperCase(), keyPassword);
                System.out.println("  key " + k.getAlgorithm() + " " + k.getFormat() + " " + (k instanceof PrivateKey)
                        + " " + sha256(k.getEncoded()));
            }
        }
    }

    public static void main(String[] args) throws Exception {
        final byte[] jdk = JksFixture.jdkJks();
        final KeyStore ks = load(jdk, STORE_PW);
        describe("jdk store", ks, KEY_PW);
        System.out.println("dates " + ks.getCreationDate("signer").getTime() + " "
                + ks.getCreationDate("TrustedCA").getTime());
        System.out.println("missing " + ks.getKey("nope", KEY_PW) + " " + ks.getCertificate("nope") + " "
                + ks.getCertificateChain("nope") + " " + ks.getCreationDate("nope") + " " + ks.containsAlias("nope")
                + " " + ks.getEntry("nope", null));
        System.out.println("no password check: " + load(jdk, null).size());
        KeyStore vm = load(JksFixture.vmJks(), "vmstorepw".toCharArray());
        describe("store written by this library", vm, "vmkeypw".toCharArray());
        System.out.println("same key as the jdk's " + Arrays.equals(vm.getKey("written key", "vmkeypw".toCharArray())
                .getEncoded(), ks.getKey("signer", KEY_PW).getEncoded()));

        final KeyStore.PrivateKeyEntry pke = (KeyStore.PrivateKeyEntry) ks.getEntry("signer",
                new KeyStore.PasswordProtection(KEY_PW));
        final Certificate cert = pke.getCertificate();
        System.out.println("entry " + pke.getCertificateChain().length + " " + pke.getAttributes() + " "
                + pke.toString().startsWith("Private key entry and certificate chain with 1 elements:\r\n"));
        KeyStore.TrustedCertificateEntry tce = (KeyStore.TrustedCertificateEntry) ks.getEntry("trustedca", null);
        System.out.println("trusted " + tce.getTrustedCertificate().equals(cert) + " "
                + tce.toString().startsWith("Trusted certificate entry:\r\n"));
        System.out.println(new KeyStore.SecretKeyEntry(new SecretKeySpec(new byte[16], "AES")));

        // errors, each with the exception and message
        final byte[] tampered = jdk.clone();
        tampered[100] ^= 1;
        final byte[] badMagic = jdk.clone();
        badMagic[0] = 0;
        attempt("wrong store password", () -> load(jdk, "storepw2".toCharArray()));
        attempt("tampered", () -> load(tampered, STORE_PW));
        attempt("bad magic", () -> load(badMagic, STORE_PW));
        attempt("truncated", () -> load(Arrays.copyOf(jdk, 300), STORE_PW));
        attempt("wrong key password", () -> ks.getKey("signer", "keypw23".toCharArray()));
        attempt("unknown type", () -> KeyStore.getInstance("NoSuchType"));
        attempt("not loaded", () -> KeyStore.getInstance("JKS").size());
        attempt("not loaded aliases", () -> KeyStore.getInstance("JKS").aliases());
        attempt("key entry without password", () -> ks.getEntry("signer", null));
        attempt("trusted entry with password",
                () -> ks.getEntry("trustedca", new KeyStore.PasswordProtection(KEY_PW)));
        attempt("set trusted with password", () -> {
            ks.setEntry("x", new KeyStore.TrustedCertificateEntry(cert), new KeyStore.PasswordProtection(KEY_PW));
            return "stored";
        });
        attempt("set private without password", () -> {
            ks.setEntry("x", pke, null);
            return "stored";
        });
        attempt("secret key in JKS", () -> {
            ks.setKeyEntry("sk", new SecretKeySpec(new byte[16], "AES"), KEY_PW, null);
            return "stored";
        });
        attempt("private key without chain", () -> {
            ks.setKeyEntry("pk", pke.getPrivateKey(), KEY_PW, null);
            return "stored";
        });
        attempt("certificate over key entry", () -> {
            ks.setCertificateEntry("SIGNER", cert);
            return "stored";
        });
        attempt("null alias", () -> ks.getEntry(null, null));
        attempt("empty chain", () -> new KeyStore.PrivateKeyEntry(pke.getPrivateKey(), new Certificate[0]));
        attempt("null key", () -> new KeyStore.PrivateKeyEntry(null, pke.getCertificateChain()));
        attempt("store without password", () -> {
            ks.store(new ByteArrayOutputStream(), null);
            return "stored";
        });
        attempt("destroyed password", () -> {
            KeyStore.PasswordProtection p = new KeyStore.PasswordProtection("abc".toCharArray());
            p.destroy();
            return p.isDestroyed() + " " + new String(p.getPassword());
        });
        attempt("builder of unloaded store", () -> KeyStore.Builder.newInstance(KeyStore.getInstance("JKS"),
                new KeyStore.PasswordProtection(KEY_PW)));
        attempt("domain parameter", () -> {
            java.util.Map<String, KeyStore.ProtectionParameter> m = new java.util.HashMap<>();
            m.put("system", new KeyStore.PasswordProtection(KEY_PW));
            java.security.DomainLoadStoreParameter d = new java.security.DomainLoadStoreParameter(
                    new java.net.URI("file:///conf/domains.cfg"), m);
            m.clear();
            return d.getConfiguration() + " " + d.getProtectionParams().keySet() + " " + d.getProtectionParameter();
        });
        attempt("domain parameter, null", () -> new java.security.DomainLoadStoreParameter(null,
                java.util.Collections.<String, KeyStore.ProtectionParameter>emptyMap()));
        attempt("builder", () -> {
            KeyStore.PasswordProtection p = new KeyStore.PasswordProtection(KEY_PW);
            KeyStore.Builder b = KeyStore.Builder.newInstance(ks, p);
            return (b.getKeyStore() == ks) + " " + (b.getProtectionParameter("signer") == p);
        });

        // a store written here, read back; then one entry deleted and replaced
        KeyStore out = KeyStore.getInstance("JKS");
        out.load(null, null);
        out.setCertificateEntry("ca", cert);
        System.out.println("alias of cert " + out.getCertificateAlias(cert));
        out.setEntry("Mixed Case", pke, new KeyStore.PasswordProtection("newkeypw".toCharArray()));
        out.setCertificateEntry("Other", cert);
        out.deleteEntry("other");
        System.out.println("contains " + out.containsAlias("MIXED CASE") + " " + out.containsAlias("other"));
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        out.store(bytes, "newstorepw".toCharArray());
        final byte[] written = bytes.toByteArray();
        // (the length is left out: whether a key entry's protection identifier carries NULL parameters varies
        // between releases)
        System.out.println("written, magic " + Hex.hex(Arrays.copyOf(written, 8)));
        KeyStore back = load(written, "newstorepw".toCharArray());
        describe("written store", back, "newkeypw".toCharArray());
        System.out.println("same key " + Arrays.equals(back.getKey("mixed case", "newkeypw".toCharArray()).getEncoded(),
                pke.getPrivateKey().getEncoded()));
        attempt("written, wrong password", () -> load(written, STORE_PW));
        attempt("written, old key password", () -> load(written, null).getKey("mixed case", KEY_PW));
        List<String> kinds = new ArrayList<String>();
        for (String a : Collections.list(back.aliases())) {
            kinds.add(a);
        }
        Collections.sort(kinds);
        System.out.println("aliases " + kinds);
    }
}
