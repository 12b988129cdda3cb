package javax.crypto;

import java.io.IOException;
import java.security.AlgorithmParameters;
import java.security.GeneralSecurityException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.Security;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.PKCS8EncodedKeySpec;
import java.util.List;
import sun.security.util.Der;

/**
 * An encrypted PKCS #8 private key (EncryptedPrivateKeyInfo): the encryption algorithm's
 * identifier with its parameters, and the encrypted PrivateKeyInfo. The algorithm is named by the
 * password-based schemes' standard names or by its object identifier.
 */
public class EncryptedPrivateKeyInfo {
    /** Algorithm names and their object identifiers. */
    private static final String[][] ALGORITHMS = {
        {"PBEWithMD5AndDES", "1.2.840.113549.1.5.3"},
        {"PBEWithSHA1AndDESede", "1.2.840.113549.1.12.1.3"},
        {"PBES2", "1.2.840.113549.1.5.13"},
    };

    private final String algName;
    private final String oid;
    private final AlgorithmParameters algParams;
    private final byte[] encryptedData;
    /** The encoding this was read from (getEncoded gives it back as it was), else null. */
    private byte[] encoding;

    /** Reads the DER encoding of an EncryptedPrivateKeyInfo. */
    public EncryptedPrivateKeyInfo(byte[] encoded) throws IOException {
        if (encoded == null) {
            throw new NullPointerException("the encoded parameter must be non-null");
        }
        if (encoded.length == 0 || encoded[0] != Der.SEQUENCE) {
            throw new IOException("DER header error: no SEQ tag");
        }
        List<Der> fields = Der.parse(encoded).children(Der.SEQUENCE);
        if (fields.size() != 2) {
            throw new IOException("overrun, bytes = " + encoded.length);
        }
        List<Der> id = fields.get(0).children(Der.SEQUENCE);
        if (id.isEmpty() || id.size() > 2) {
            throw new IOException("invalid AlgorithmIdentifier");
        }
        oid = id.get(0).expect(Der.OID).oid();
        String name = nameOf(oid);
        algName = name == null ? oid : name;
        AlgorithmParameters params = null;
        if (id.size() == 2 && id.get(1).tag != Der.NULL) {
            try {
                params = AlgorithmParameters.getInstance(algName);
                params.init(id.get(1).encoded());
            } catch (NoSuchAlgorithmException e) {
                params = null;
            }
        }
        algParams = params;
        encryptedData = fields.get(1).expect(Der.OCTET_STRING).content();
        if (encryptedData.length == 0) {
            throw new IOException("the encryptedData must not be empty");
        }
        encoding = encoded.clone();
    }

    public EncryptedPrivateKeyInfo(String algName, byte[] encryptedData) throws NoSuchAlgorithmException {
        if (algName == null) {
            throw new NullPointerException("the algName parameter must be non-null");
        }
        this.oid = oidOf(algName);
        String name = nameOf(oid);
        this.algName = name == null ? oid : name;
        this.algParams = null;
        this.encryptedData = checkedData(encryptedData);
    }

    public EncryptedPrivateKeyInfo(AlgorithmParameters algParams, byte[] encryptedData)
            throws NoSuchAlgorithmException {
        if (algParams == null) {
            throw new NullPointerException("algParams must be non-null");
        }
        this.oid = oidOf(algParams.getAlgorithm());
        String name = nameOf(oid);
        this.algName = name == null ? oid : name;
        this.algParams = algParams;
        this.encryptedData = checkedData(encryptedData);
    }

    private static byte[] checkedData(byte[] data) {
        if (data == null) {
            throw new NullPointerException("the encryptedData parameter must be non-null");
        }
        if (data.length == 0) {
            throw new IllegalArgumentException("the encryptedData parameter must not be empty");
        }
        return data.clone();
    }

    private static String nameOf(String oid) {
        for (String[] a : ALGORITHMS) {
            if (a[1].equals(oid)) {
                return a[0];
            }
        }
        return null;
    }

    /** The object identifier of a known name (any case) or of a dotted identifier. */
    private static String oidOf(String name) throws NoSuchAlgorithmException {
        for (String[] a : ALGORITHMS) {
            if (a[0].equalsIgnoreCase(name) || a[1].equals(name)) {
                return a[1];
            }
        }
        if (name.matches("[0-2](\\.(0|[1-9][0-9]*))+")) {
            return name;
        }
        throw new NoSuchAlgorithmException("unrecognized algorithm name: " + name);
    }

    public String getAlgName() {
        return algName;
    }

    public AlgorithmParameters getAlgParameters() {
        return algParams;
    }

    public byte[] getEncryptedData() {
        return encryptedData.clone();
    }

    /**
     * The DER encoding: SEQUENCE of the algorithm identifier and the data. An identifier without
     * parameters carries an explicit NULL in their place.
     */
    public byte[] getEncoded() throws IOException {
        if (encoding != null) {
            return encoding.clone();
        }
        byte[] id = Der.concat(Der.encodeOid(oid),
                algParams != null ? algParams.getEncoded() : Der.encode(Der.NULL, new byte[0]));
        return Der.encode(Der.SEQUENCE, Der.concat(Der.encode(Der.SEQUENCE, id),
                Der.encode(Der.OCTET_STRING, encryptedData)));
    }

    /** The decrypted key if it is a PrivateKeyInfo, else null. */
    private static PKCS8EncodedKeySpec privateKeyInfo(byte[] decrypted) {
        try {
            List<Der> fields = Der.parse(decrypted).children(Der.SEQUENCE);
            if (fields.size() < 3) {
                return null;
            }
            fields.get(0).expect(Der.INTEGER);
            fields.get(1).expect(Der.SEQUENCE);
            fields.get(2).expect(Der.OCTET_STRING);
            return new PKCS8EncodedKeySpec(decrypted);
        } catch (IOException e) {
            return null;
        }
    }

    /** The private key decrypted by a cipher initialised to decrypt it. */
    public PKCS8EncodedKeySpec getKeySpec(Cipher cipher) throws InvalidKeySpecException {
        PKCS8EncodedKeySpec spec;
        try {
            spec = privateKeyInfo(cipher.doFinal(encryptedData));
        } catch (GeneralSecurityException | IllegalStateException e) {
            spec = null;
        }
        if (spec == null) {
            throw new InvalidKeySpecException("Cannot retrieve the PKCS8EncodedKeySpec");
        }
        return spec;
    }

    private PKCS8EncodedKeySpec decrypt(Key decryptKey, Cipher cipher) throws InvalidKeyException {
        PKCS8EncodedKeySpec spec;
        try {
            cipher.init(Cipher.DECRYPT_MODE, decryptKey, algParams);
            spec = privateKeyInfo(cipher.doFinal(encryptedData));
        } catch (InvalidKeyException e) {
            throw e;
        } catch (GeneralSecurityException e) {
            spec = null;
        }
        if (spec == null) {
            throw new InvalidKeyException("Cannot retrieve the PKCS8EncodedKeySpec");
        }
        return spec;
    }

    public PKCS8EncodedKeySpec getKeySpec(Key decryptKey) throws NoSuchAlgorithmException, InvalidKeyException {
        if (decryptKey == null) {
            throw new NullPointerException("decryptKey is null");
        }
        try {
            return decrypt(decryptKey, Cipher.getInstance(algName));
        } catch (NoSuchPaddingException e) {
            throw new NoSuchAlgorithmException(e.getMessage());
        }
    }

    public PKCS8EncodedKeySpec getKeySpec(Key decryptKey, String providerName)
            throws NoSuchProviderException, NoSuchAlgorithmException, InvalidKeyException {
        if (decryptKey == null) {
            throw new NullPointerException("decryptKey is null");
        }
        if (providerName == null) {
            throw new NullPointerException("provider is null");
        }
        Provider provider = Security.getProvider(providerName);
        if (provider == null) {
            throw new NoSuchProviderException("provider " + providerName + " not found");
        }
        return getKeySpec(decryptKey, provider);
    }

    public PKCS8EncodedKeySpec getKeySpec(Key decryptKey, Provider provider)
            throws NoSuchAlgorithmException, InvalidKeyException {
        if (decryptKey == null) {
            throw new NullPointerException("decryptKey is null");
        }
        if (provider == null) {
            throw new NullPointerException("provider is null");
        }
        try {
            return decrypt(decryptKey, Cipher.getInstance(algName, provider));
        } catch (NoSuchPaddingException e) {
            throw new NoSuchAlgorithmException(e.getMessage());
        }
    }
}
