package java.security.cert;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.security.NoSuchAlgorithmException;
import java.security.Provider;
import java.security.Security;
import java.util.ArrayList;
import java.util.Base64;
import java.util.Collection;
import java.util.Collections;
import java.util.Iterator;
import java.util.List;
import sun.security.util.Der;
import sun.security.x509.DerX509Certificate;

/**
 * Certificates and certificate paths from their encodings: X.509 certificates in DER or in PEM
 * ("-----BEGIN CERTIFICATE-----", Base64) form, and paths of them.
 */
public class CertificateFactory {
    private final String type;

    private CertificateFactory(String type) {
        this.type = type;
    }

    public static final CertificateFactory getInstance(String type) throws CertificateException {
        if (type == null) {
            throw new NullPointerException("null type name");
        }
        if (!type.equalsIgnoreCase("X.509") && !type.equalsIgnoreCase("X509")) {
            throw new CertificateException(type + " not found",
                    new NoSuchAlgorithmException(type + " CertificateFactory not available"));
        }
        return new CertificateFactory(type);
    }

    public final Provider getProvider() {
        return Security.getProviders()[0];
    }

    public final String getType() {
        return type;
    }

    /** The next certificate of the stream; the stream is left after it. */
    public final Certificate generateCertificate(InputStream inStream) throws CertificateException {
        if (inStream == null) {
            throw new CertificateException("Missing input stream");
        }
        try {
            byte[] der = readOne(inStream);
            if (der == null) {
                throw new CertificateException("Could not parse certificate: java.io.IOException: Empty input");
            }
            return new DerX509Certificate(der);
        } catch (IOException e) {
            throw new CertificateException("Could not parse certificate: " + e, e);
        }
    }

    /** Every certificate of the stream, to its end. */
    public final Collection<? extends Certificate> generateCertificates(InputStream inStream)
            throws CertificateException {
        if (inStream == null) {
            throw new CertificateException("Missing input stream");
        }
        List<Certificate> list = new ArrayList<>();
        try {
            byte[] der;
            while ((der = readOne(inStream)) != null) {
                list.add(new DerX509Certificate(der));
            }
        } catch (IOException e) {
            throw new CertificateException(e);
        }
        return list;
    }

    public final CertPath generateCertPath(List<? extends Certificate> certificates) throws CertificateException {
        for (Certificate c : certificates) {
            if (!(c instanceof X509Certificate)) {
                throw new CertificateException("List is not all X509Certificates");
            }
        }
        return new X509CertPath(certificates);
    }

    /** A path from its "PkiPath" encoding (the trust anchor first). */
    public final CertPath generateCertPath(InputStream inStream) throws CertificateException {
        return generateCertPath(inStream, "PkiPath");
    }

    public final CertPath generateCertPath(InputStream inStream, String encoding) throws CertificateException {
        if (!"PkiPath".equals(encoding)) {
            throw new CertificateException("unsupported encoding");
        }
        try {
            byte[] der = readOne(inStream);
            if (der == null) {
                throw new CertificateException("Empty input");
            }
            List<Certificate> certs = new ArrayList<>();
            for (Der d : Der.parse(der).children(Der.SEQUENCE)) {
                certs.add(0, new DerX509Certificate(d.encoded()));
            }
            return new X509CertPath(certs);
        } catch (IOException e) {
            throw new CertificateException(e);
        }
    }

    public final Iterator<String> getCertPathEncodings() {
        return X509CertPath.ENCODINGS.iterator();
    }

    /** The DER bytes of the next value (read from PEM text when the stream holds that); null at the end. */
    private static byte[] readOne(InputStream in) throws IOException {
        int first = in.read();
        while (first == '\r' || first == '\n' || first == ' ' || first == '\t') {
            first = in.read();
        }
        if (first == -1) {
            return null;
        }
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        if (first == '-') {
            String begin = "-" + line(in);
            if (!begin.startsWith("-----BEGIN ")) {
                throw new IOException("Unsupported encoding");
            }
            StringBuilder b64 = new StringBuilder();
            String l;
            while (!(l = line(in)).startsWith("-----END ")) {
                b64.append(l.trim());
            }
            return Base64.getMimeDecoder().decode(b64.toString());
        }
        if (first != Der.SEQUENCE) {
            throw new IOException("Unsupported encoding");
        }
        out.write(first);
        int l0 = in.read();
        if (l0 < 0) {
            throw new IOException("Incomplete data");
        }
        out.write(l0);
        int len = l0;
        if (l0 >= 0x80) {
            int n = l0 & 0x7f;
            if (n == 0 || n > 3) {
                throw new IOException("Unsupported length");
            }
            len = 0;
            for (int i = 0; i < n; i++) {
                int b = in.read();
                if (b < 0) {
                    throw new IOException("Incomplete data");
                }
                out.write(b);
                len = (len << 8) | b;
            }
        }
        byte[] body = new byte[len];
        int got = 0;
        while (got < len) {
            int n = in.read(body, got, len - got);
            if (n < 0) {
                throw new IOException("Incomplete data");
            }
            got += n;
        }
        out.write(body, 0, len);
        return out.toByteArray();
    }

    private static String line(InputStream in) throws IOException {
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        int c;
        while ((c = in.read()) != -1 && c != '\n') {
            if (c != '\r') {
                b.write(c);
            }
        }
        if (c == -1 && b.size() == 0) {
            throw new IOException("Incomplete data");
        }
        return new String(b.toByteArray(), StandardCharsets.ISO_8859_1);
    }

    /** A path of X.509 certificates, the target first. */
    static final class X509CertPath extends CertPath {
        private static final long serialVersionUID = 4989800333263052980L;
        static final List<String> ENCODINGS = Collections.unmodifiableList(java.util.Arrays.asList("PkiPath"));

        private final List<X509Certificate> certs;

        X509CertPath(List<? extends Certificate> list) {
            super("X.509");
            List<X509Certificate> copy = new ArrayList<>();
            for (Certificate c : list) {
                copy.add((X509Certificate) c);
            }
            certs = Collections.unmodifiableList(copy);
        }

        public Iterator<String> getEncodings() {
            return ENCODINGS.iterator();
        }

        public byte[] getEncoded() throws CertificateEncodingException {
            return getEncoded("PkiPath");
        }

        /** The "PkiPath" encoding: a SEQUENCE of the certificates, the trust anchor first. */
        public byte[] getEncoded(String encoding) throws CertificateEncodingException {
            if (!"PkiPath".equals(encoding)) {
                throw new CertificateEncodingException("unsupported encoding");
            }
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            for (int i = certs.size() - 1; i >= 0; i--) {
                byte[] e = certs.get(i).getEncoded();
                out.write(e, 0, e.length);
            }
            return Der.encode(Der.SEQUENCE, out.toByteArray());
        }

        public List<X509Certificate> getCertificates() {
            return certs;
        }
    }
}
