package java.security;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;

/** A serialisable object held in its serialised form together with a signature over those bytes. */
public final class SignedObject implements Serializable {
    private static final long serialVersionUID = 720502720485447167L;

    private byte[] content;
    private byte[] signature;
    private String thealgorithm;

    public SignedObject(Serializable object, PrivateKey signingKey, Signature signingEngine)
            throws IOException, InvalidKeyException, SignatureException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(object);
        out.flush();
        out.close();
        content = bytes.toByteArray();
        signingEngine.initSign(signingKey);
        signingEngine.update(content);
        signature = signingEngine.sign();
        thealgorithm = signingEngine.getAlgorithm();
    }

    /** A new copy of the object, read from the signed bytes. */
    public Object getObject() throws IOException, ClassNotFoundException {
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(content));
        Object obj = in.readObject();
        in.close();
        return obj;
    }

    public byte[] getSignature() {
        return signature.clone();
    }

    public String getAlgorithm() {
        return thealgorithm;
    }

    public boolean verify(PublicKey verificationKey, Signature verificationEngine)
            throws InvalidKeyException, SignatureException {
        verificationEngine.initVerify(verificationKey);
        verificationEngine.update(content);
        return verificationEngine.verify(signature);
    }

    private void readObject(ObjectInputStream s) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = s.readFields();
        byte[] c = (byte[]) fields.get("content", null);
        byte[] sig = (byte[]) fields.get("signature", null);
        content = c == null ? null : c.clone();
        signature = sig == null ? null : sig.clone();
        thealgorithm = (String) fields.get("thealgorithm", null);
    }
}
