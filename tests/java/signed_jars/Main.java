import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.security.CodeSigner;
import java.security.Signature;
import java.security.SignatureException;
import java.security.cert.Certificate;
import java.security.cert.CertificateFactory;
import java.security.cert.X509Certificate;
import java.util.Arrays;
import java.util.Enumeration;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;
import java.util.jar.JarInputStream;

// Signed jars and the certificates in them: each jar of the fixture directory read through JarFile
// and JarInputStream, every entry to its end, with what verification says of it.
public class Main {
    static String readAll(InputStream in) {
        byte[] buf = new byte[1000];
        long total = 0;
        try {
            int n;
            while ((n = in.read(buf, 0, buf.length)) != -1) {
                total += n;
            }
            return total + " bytes";
        } catch (SecurityException e) {
            return "SecurityException: " + e.getMessage();
        } catch (IOException e) {
            return e.toString();
        }
    }

    static String signers(JarEntry e) {
        Certificate[] certs = e.getCertificates();
        CodeSigner[] signers = e.getCodeSigners();
        if (certs == null) {
            return "unsigned" + (signers == null ? "" : " but with signers");
        }
        StringBuilder sb = new StringBuilder(certs.length + " certificate(s):");
        for (Certificate c : certs) {
            sb.append(" [").append(((X509Certificate) c).getSubjectX500Principal().getName()).append(']');
        }
        sb.append(", ").append(signers.length).append(" signer(s), path length ")
          .append(signers[0].getSignerCertPath().getCertificates().size()).append(", timestamp ")
          .append(signers[0].getTimestamp());
        return sb.toString();
    }

    static void readJarFile(File jar, boolean verify) {
        System.out.println("JarFile " + jar.getName() + " verify=" + verify);
        try (JarFile jf = new JarFile(jar, verify)) {
            for (Enumeration<JarEntry> en = jf.entries(); en.hasMoreElements();) {
                JarEntry e = en.nextElement();
                String read;
                try {
                    read = readAll(jf.getInputStream(e));
                } catch (SecurityException ex) {
                    read = "SecurityException on open: " + ex.getMessage();
                }
                System.out.println("  " + e.getName() + ": " + read + "; " + signersOutsideMetaInf(e));
            }
        } catch (IOException | SecurityException e) {
            System.out.println("  " + e);
        }
    }

    /** The signers of an entry; those of META-INF entries are left out (newer JDKs count the manifest as signed). */
    static String signersOutsideMetaInf(JarEntry e) {
        return e.getName().startsWith("META-INF/") ? "-" : signers(e);
    }

    static void readJarStream(File jar) {
        System.out.println("JarInputStream " + jar.getName());
        try (JarInputStream in = new JarInputStream(new FileInputStream(jar))) {
            System.out.println("  manifest: " + (in.getManifest() != null));
            JarEntry e;
            while ((e = in.getNextJarEntry()) != null) {
                System.out.println("  " + e.getName() + ": " + readAll(in) + "; " + signers(e));
            }
        } catch (IOException | SecurityException e) {
            System.out.println("  " + e);
        }
    }

    static void certificates(File dir) throws Exception {
        CertificateFactory cf = CertificateFactory.getInstance("X.509");
        X509Certificate pem;
        try (InputStream in = new FileInputStream(new File(dir, "signer.pem"))) {
            pem = (X509Certificate) cf.generateCertificate(in);
        }
        X509Certificate der;
        try (InputStream in = new FileInputStream(new File(dir, "signer.der"))) {
            der = (X509Certificate) cf.generateCertificate(in);
        }
        System.out.println("type " + cf.getType() + " / " + pem.getType() + ", PEM equals DER: " + pem.equals(der)
                + ", same hash: " + (pem.hashCode() == der.hashCode()));
        System.out.println("version " + pem.getVersion() + ", serial length " + pem.getSerialNumber().bitLength() / 8);
        System.out.println("subject " + pem.getSubjectX500Principal().getName());
        System.out.println("subject RFC1779 " + pem.getSubjectX500Principal().getName("RFC1779"));
        System.out.println("subject canonical " + pem.getSubjectX500Principal().getName("CANONICAL"));
        System.out.println("subject toString " + pem.getSubjectX500Principal());
        System.out.println("issuer DN " + pem.getIssuerDN().getName() + ", self-issued "
                + pem.getIssuerX500Principal().equals(pem.getSubjectX500Principal()));
        System.out.println("validity days " + (pem.getNotAfter().getTime() - pem.getNotBefore().getTime()) / 86400000L);
        pem.checkValidity();
        System.out.println("signature " + pem.getSigAlgName() + " " + pem.getSigAlgOID() + ", params "
                + pem.getSigAlgParams());
        System.out.println("key " + pem.getPublicKey().getAlgorithm() + " " + pem.getPublicKey().getFormat()
                + ", modulus bits " + ((java.security.interfaces.RSAPublicKey) pem.getPublicKey()).getModulus().bitLength()
                + ", exponent " + ((java.security.interfaces.RSAPublicKey) pem.getPublicKey()).getPublicExponent());
        System.out.println("basic constraints " + pem.getBasicConstraints() + ", key usage "
                + Arrays.toString(pem.getKeyUsage()) + ", unsupported critical " + pem.hasUnsupportedCriticalExtension());
        System.out.println("critical " + pem.getCriticalExtensionOIDs() + ", non-critical "
                + pem.getNonCriticalExtensionOIDs());
        byte[] ski = pem.getExtensionValue("2.5.29.14");
        System.out.println("subject key id extension " + (ski == null ? "absent" : "tag " + ski[0] + " length " + ski.length));
        pem.verify(pem.getPublicKey());
        System.out.println("self-signature verifies");

        Signature sig = Signature.getInstance(pem.getSigAlgName());
        System.out.println(sig);
        sig.initVerify(pem.getPublicKey());
        System.out.println(sig);
        sig.update(pem.getTBSCertificate());
        System.out.println("Signature.verify intact: " + sig.verify(pem.getSignature()));
        byte[] tbs = pem.getTBSCertificate();
        tbs[tbs.length - 1] ^= 1;
        sig.initVerify(pem);
        sig.update(tbs);
        System.out.println("Signature.verify changed data: " + sig.verify(pem.getSignature()));
        byte[] bad = pem.getSignature();
        bad[5] ^= 0x40;
        sig.update(pem.getTBSCertificate());
        System.out.println("Signature.verify changed signature: " + sig.verify(bad));
        try {
            sig.update(pem.getTBSCertificate());
            sig.verify(new byte[10]);
        } catch (SignatureException e) {
            System.out.println("short signature: " + e.getClass().getName());
        }
        try {
            Signature.getInstance("SHA1withRSA").verify(new byte[1]);
        } catch (SignatureException e) {
            System.out.println("uninitialized: " + e.getMessage());
        }
        try {
            Signature.getInstance("NOPEwithRSA");
        } catch (java.security.NoSuchAlgorithmException e) {
            System.out.println("unknown algorithm: " + e.getMessage());
        }
        try {
            cf.generateCertificate(new ByteArrayInputStream(Arrays.copyOf(der.getEncoded(), 100)));
        } catch (java.security.cert.CertificateException e) {
            System.out.println("truncated certificate: " + e.getClass().getName());
        }
        System.out.println("certificates in one stream: " + cf.generateCertificates(new ByteArrayInputStream(
                concat(Files.readAllBytes(new File(dir, "signer.pem").toPath()), der.getEncoded()))).size());
        System.out.println("path of one: " + cf.generateCertPath(Arrays.asList(pem)).getCertificates().size()
                + ", encodings start with " + cf.getCertPathEncodings().next());
    }

    static byte[] concat(byte[] a, byte[] b) {
        byte[] c = Arrays.copyOf(a, a.length + b.length);
        System.arraycopy(b, 0, c, a.length, b.length);
        return c;
    }

    /** The signers of the code source of a class a URL class loader defines from the jar. */
    static void loadFrom(File jar) {
        System.out.println("URLClassLoader " + jar.getName());
        try (java.net.URLClassLoader l = new java.net.URLClassLoader(new java.net.URL[] {jar.toURI().toURL()}, null)) {
            java.security.CodeSource cs = l.loadClass("Main").getProtectionDomain().getCodeSource();
            CodeSigner[] signers = cs.getCodeSigners();
            Certificate[] certs = cs.getCertificates();
            System.out.println("  " + (signers == null ? "no signers" : signers.length + " signer(s)") + ", "
                    + (certs == null ? "no certificates" : certs.length + " certificate(s) ["
                    + ((X509Certificate) certs[0]).getSubjectX500Principal().getName() + "]"));
        } catch (Exception | Error e) {
            System.out.println("  " + e);
        }
    }

    public static void main(String[] args) throws Exception {
        File dir = new File(args[0]);
        certificates(dir);
        for (String name : new String[] {"signed.jar", "tampered-entry.jar", "tampered-manifest.jar",
                                         "tampered-signature.jar", "unsigned-added.jar"}) {
            File jar = new File(dir, name);
            readJarFile(jar, true);
            readJarStream(jar);
            loadFrom(jar);
        }
        readJarFile(new File(dir, "tampered-entry.jar"), false);
    }
}
