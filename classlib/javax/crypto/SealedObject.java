package javax.crypto;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;

/**
 * A serializable object encrypted with a cipher: its serialized form under the cipher's
 * transformation, with the cipher's parameters (encoded) to open it again with the key alone.
 */
public class SealedObject implements Serializable {
    static final long serialVersionUID = 4482838265551344752L;

    private byte[] encryptedContent;
    private String sealAlg;
    private String paramsAlg;
    protected byte[] encodedParams;

    public SealedObject(Serializable object, Cipher c) throws IOException, IllegalBlockSizeException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        try {
            out.writeObject(object);
            out.flush();
        } finally {
            out.close();
        }
        try {
            encryptedContent = c.doFinal(bytes.toByteArray());
        } catch (BadPaddingException e) {
            throw new IllegalBlockSizeException("the cipher is not set to encrypt: " + e.getMessage());
        }
        AlgorithmParameters params = c.getParameters();
        if (params != null) {
            encodedParams = params.getEncoded();
            paramsAlg = params.getAlgorithm();
        }
        sealAlg = c.getAlgorithm();
    }

    protected SealedObject(SealedObject so) {
        encryptedContent = so.encryptedContent.clone();
        sealAlg = so.sealAlg;
        paramsAlg = so.paramsAlg;
        encodedParams = so.encodedParams == null ? null : so.encodedParams.clone();
    }

    public final String getAlgorithm() {
        return sealAlg;
    }

    public final Object getObject(Key key)
            throws IOException, ClassNotFoundException, NoSuchAlgorithmException, InvalidKeyException {
        if (key == null) {
            throw new NullPointerException("key is null");
        }
        try {
            return unseal(key, null);
        } catch (NoSuchProviderException e) {
            throw new NoSuchAlgorithmException("no such algorithm: " + sealAlg);
        }
    }

    public final Object getObject(Cipher c)
            throws IOException, ClassNotFoundException, IllegalBlockSizeException, BadPaddingException {
        return readObject(c.doFinal(encryptedContent));
    }

    public final Object getObject(Key key, String provider)
            throws IOException, ClassNotFoundException, NoSuchAlgorithmException, NoSuchProviderException,
            InvalidKeyException {
        if (key == null) {
            throw new NullPointerException("key is null");
        }
        if (provider == null || provider.length() == 0) {
            throw new IllegalArgumentException("missing provider");
        }
        return unseal(key, provider);
    }

    private Object unseal(Key key, String provider) throws IOException, ClassNotFoundException,
            NoSuchAlgorithmException, NoSuchProviderException, InvalidKeyException {
        AlgorithmParameters params = null;
        if (encodedParams != null) {
            params = provider == null ? AlgorithmParameters.getInstance(paramsAlg)
                    : AlgorithmParameters.getInstance(paramsAlg, provider);
            params.init(encodedParams);
        }
        try {
            Cipher c = provider == null ? Cipher.getInstance(sealAlg) : Cipher.getInstance(sealAlg, provider);
            if (params == null) {
                c.init(Cipher.DECRYPT_MODE, key);
            } else {
                c.init(Cipher.DECRYPT_MODE, key, params);
            }
            return readObject(c.doFinal(encryptedContent));
        } catch (NoSuchPaddingException e) {
            throw new NoSuchAlgorithmException("Requested padding not available: " + e.getMessage());
        } catch (InvalidAlgorithmParameterException e) {
            throw new InvalidKeyException("Cannot use the sealed parameters: " + e.getMessage());
        } catch (IllegalBlockSizeException | BadPaddingException e) {
            throw new InvalidKeyException(e.getMessage());
        }
    }

    private static Object readObject(byte[] content) throws IOException, ClassNotFoundException {
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(content));
        try {
            return in.readObject();
        } finally {
            in.close();
        }
    }
}
