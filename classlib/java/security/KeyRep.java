package java.security;

import java.io.NotSerializableException;
import java.io.ObjectStreamException;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.X509EncodedKeySpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * The serialised form of a key: its type, algorithm, encoding format and encoding. Read back, it
 * resolves to a key made by the algorithm's key factory (or a SecretKeySpec for raw secret keys).
 */
public class KeyRep implements java.io.Serializable {
    private static final long serialVersionUID = -4757683898830641853L;

    public static enum Type {
        SECRET, PUBLIC, PRIVATE
    }

    private static final String PKCS8 = "PKCS#8";
    private static final String X509 = "X.509";
    private static final String RAW = "RAW";

    private final Type type;
    private final String algorithm;
    private final String format;
    private final byte[] encoded;

    public KeyRep(Type type, String algorithm, String format, byte[] encoded) {
        if (type == null || algorithm == null || format == null || encoded == null) {
            throw new NullPointerException("invalid null input(s)");
        }
        this.type = type;
        this.algorithm = algorithm;
        this.format = format.toUpperCase(java.util.Locale.ENGLISH);
        this.encoded = encoded.clone();
    }

    protected Object readResolve() throws ObjectStreamException {
        try {
            if (type == Type.SECRET && RAW.equals(format)) {
                return new SecretKeySpec(encoded, algorithm);
            } else if (type == Type.PUBLIC && X509.equals(format)) {
                return KeyFactory.getInstance(algorithm).generatePublic(new X509EncodedKeySpec(encoded));
            } else if (type == Type.PRIVATE && PKCS8.equals(format)) {
                return KeyFactory.getInstance(algorithm).generatePrivate(new PKCS8EncodedKeySpec(encoded));
            }
        } catch (GeneralSecurityException e) {
            NotSerializableException nse = new NotSerializableException(
                    "java.security.Key: [" + type + "] [" + algorithm + "] [" + format + "]");
            nse.initCause(e);
            throw nse;
        }
        throw new NotSerializableException("unrecognized type/format combination: " + type + "/" + format);
    }
}
