package sun.security.util;

import java.io.IOException;
import java.math.BigInteger;
import java.security.CodeSigner;
import java.security.GeneralSecurityException;
import java.security.MessageDigest;
import java.security.Signature;
import java.security.SignatureException;
import java.security.cert.CertificateFactory;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.List;
import javax.security.auth.x500.X500Principal;
import sun.security.x509.DerX509Certificate;

/**
 * A PKCS #7 SignedData block with detached content (the signature block of a signed jar): each
 * signer's signature is checked over the content, directly or over its signed attributes (whose
 * message digest must be the content's), with RSA.
 */
public final class SignedBlock {
    private static final String SIGNED_DATA = "1.2.840.113549.1.7.2";
    private static final String MESSAGE_DIGEST = "1.2.840.113549.1.9.4";

    private SignedBlock() {
    }

    /**
     * The signers of the content, each with its certificate chain (the signer's certificate
     * first). SignatureException when a signature does not verify, IOException when the block is
     * malformed, GeneralSecurityException when an algorithm is not supported.
     */
    public static CodeSigner[] verify(byte[] block, byte[] content) throws IOException, GeneralSecurityException {
        List<Der> contentInfo = Der.parse(block).children(Der.SEQUENCE);
        if (contentInfo.size() != 2 || !contentInfo.get(0).oid().equals(SIGNED_DATA) || !contentInfo.get(1).isContext(0)) {
            throw new IOException("not a PKCS #7 signed-data block");
        }
        List<Der> signedData = contentInfo.get(1).child(0).children(Der.SEQUENCE);
        int i = 3;
        List<X509Certificate> certs = new ArrayList<>();
        if (i < signedData.size() && signedData.get(i).isContext(0)) {
            for (Der c : signedData.get(i).children()) {
                certs.add(new DerX509Certificate(c.encoded()));
            }
            i++;
        }
        if (i < signedData.size() && signedData.get(i).isContext(1)) {
            i++;
        }
        if (i >= signedData.size()) {
            throw new IOException("PKCS #7 block without signer infos");
        }
        List<CodeSigner> signers = new ArrayList<>();
        CertificateFactory factory = CertificateFactory.getInstance("X.509");
        for (Der info : signedData.get(i).children(Der.SET)) {
            X509Certificate cert = verifySigner(info.children(Der.SEQUENCE), certs, content);
            signers.add(new CodeSigner(factory.generateCertPath(chainOf(cert, certs)), null));
        }
        if (signers.isEmpty()) {
            throw new IOException("PKCS #7 block without signer infos");
        }
        return signers.toArray(new CodeSigner[signers.size()]);
    }

    private static X509Certificate verifySigner(List<Der> info, List<X509Certificate> certs, byte[] content)
            throws IOException, GeneralSecurityException {
        if (info.size() < 5) {
            throw new IOException("malformed PKCS #7 signer info");
        }
        List<Der> issuerAndSerial = info.get(1).children(Der.SEQUENCE);
        X500Principal issuer = new X500Principal(issuerAndSerial.get(0).encoded());
        BigInteger serial = issuerAndSerial.get(1).integer();
        X509Certificate cert = null;
        for (X509Certificate c : certs) {
            if (c.getSerialNumber().equals(serial) && c.getIssuerX500Principal().equals(issuer)) {
                cert = c;
                break;
            }
        }
        if (cert == null) {
            throw new SignatureException("the signer's certificate is not in the block");
        }
        String digestName = SignatureAlgorithms.digestName(info.get(2).child(0).oid());
        if (digestName == null) {
            throw new java.security.NoSuchAlgorithmException("digest " + info.get(2).child(0).oid());
        }
        int at = 3;
        byte[] signed = content;
        if (info.get(at).isContext(0)) {
            Der attributes = info.get(at++);
            byte[] expected = null;
            for (Der attr : attributes.children()) {
                List<Der> parts = attr.children(Der.SEQUENCE);
                if (parts.get(0).oid().equals(MESSAGE_DIGEST)) {
                    expected = parts.get(1).child(0).expect(Der.OCTET_STRING).content();
                }
            }
            if (expected == null || !MessageDigest.isEqual(expected, MessageDigest.getInstance(digestName).digest(content))) {
                throw new SignatureException("the message digest of the signed attributes does not match");
            }
            signed = attributes.encodedAs(Der.SET);
        }
        if (at + 1 >= info.size()) {
            throw new IOException("malformed PKCS #7 signer info");
        }
        String sigOid = info.get(at).child(0).oid();
        String algorithm = sigOid.equals(SignatureAlgorithms.RSA_ENCRYPTION) ? SignatureAlgorithms.rsaWith(digestName)
                : SignatureAlgorithms.signatureName(sigOid);
        if (algorithm == null || !digestName.equals(SignatureAlgorithms.digestOf(algorithm))) {
            throw new java.security.NoSuchAlgorithmException("signature algorithm " + sigOid);
        }
        Signature verifier = Signature.getInstance(algorithm);
        verifier.initVerify(cert);
        verifier.update(signed);
        if (!verifier.verify(info.get(at + 1).expect(Der.OCTET_STRING).content())) {
            throw new SignatureException("the signature does not verify");
        }
        return cert;
    }

    /** The certificate followed by its issuers among the certificates, as far as they go. */
    private static List<X509Certificate> chainOf(X509Certificate cert, List<X509Certificate> certs) {
        List<X509Certificate> chain = new ArrayList<>();
        chain.add(cert);
        X509Certificate last = cert;
        while (!last.getIssuerX500Principal().equals(last.getSubjectX500Principal()) && chain.size() <= certs.size()) {
            X509Certificate next = null;
            for (X509Certificate c : certs) {
                if (!chain.contains(c) && c.getSubjectX500Principal().equals(last.getIssuerX500Principal())) {
                    next = c;
                    break;
                }
            }
            if (next == null) {
                break;
            }
            chain.add(next);
            last = next;
        }
        return chain;
    }
}
