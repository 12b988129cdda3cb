package java.security;

import java.nio.ByteBuffer;
import sun.security.jca.Engines;

/** A message digest: MD5, SHA-1 and the SHA-2 family from the library's own provider. */
public abstract class MessageDigest extends MessageDigestSpi {
    private String algorithm;
    private Provider provider;

    protected MessageDigest(String algorithm) {
        this.algorithm = algorithm;
    }

    public static MessageDigest getInstance(String algorithm) throws NoSuchAlgorithmException {
        return make(Engines.find("MessageDigest", algorithm, algorithm + " MessageDigest not available"), algorithm);
    }

    public static MessageDigest getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return make(Engines.findIn("MessageDigest", algorithm, provider), algorithm);
    }

    public static MessageDigest getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        return make(Engines.find("MessageDigest", algorithm, provider), algorithm);
    }

    /** The engine itself when it is a MessageDigest, else a digest that calls it. */
    private static MessageDigest make(Engines.Found f, String algorithm) {
        MessageDigest md = f.impl instanceof MessageDigest ? (MessageDigest) f.impl
                : new Delegate((MessageDigestSpi) f.impl, algorithm);
        md.provider = f.provider;
        md.algorithm = algorithm;
        return md;
    }

    public final Provider getProvider() {
        return provider;
    }

    public void update(byte input) {
        engineUpdate(input);
    }

    public void update(byte[] input, int offset, int len) {
        if (input == null) {
            throw new IllegalArgumentException("No input buffer given");
        }
        if (input.length - offset < len) {
            throw new IllegalArgumentException("Input buffer too short");
        }
        engineUpdate(input, offset, len);
    }

    public void update(byte[] input) {
        engineUpdate(input, 0, input.length);
    }

    public final void update(java.nio.ByteBuffer input) {
        if (input == null) {
            throw new NullPointerException();
        }
        engineUpdate(input);
    }

    public byte[] digest() {
        return engineDigest();
    }

    public int digest(byte[] buf, int offset, int len) throws DigestException {
        if (buf == null) {
            throw new IllegalArgumentException("No output buffer given");
        }
        if (buf.length - offset < len) {
            throw new IllegalArgumentException("Output buffer too small for specified offset and length");
        }
        return engineDigest(buf, offset, len);
    }

    public byte[] digest(byte[] input) {
        update(input);
        return digest();
    }

    public String toString() {
        return algorithm + " Message Digest from " + (provider == null ? "null" : provider.getName()) + ", <initialized>\n";
    }

    public static boolean isEqual(byte[] digesta, byte[] digestb) {
        if (digesta == digestb) {
            return true;
        }
        if (digesta == null || digestb == null || digesta.length != digestb.length) {
            return false;
        }
        int result = 0;
        for (int i = 0; i < digesta.length; i++) {
            result |= digesta[i] ^ digestb[i];
        }
        return result == 0;
    }

    public void reset() {
        engineReset();
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final int getDigestLength() {
        int digestLen = engineGetDigestLength();
        if (digestLen == 0) {
            try {
                MessageDigest md = (MessageDigest) clone();
                return md.digest().length;
            } catch (CloneNotSupportedException e) {
                return digestLen;
            }
        }
        return digestLen;
    }

    public Object clone() throws CloneNotSupportedException {
        if (this instanceof Cloneable) {
            return super.clone();
        }
        throw new CloneNotSupportedException();
    }

    /** A digest over an engine that is only a MessageDigestSpi. */
    static final class Delegate extends MessageDigest {
        private final MessageDigestSpi engine;

        Delegate(MessageDigestSpi engine, String algorithm) {
            super(algorithm);
            this.engine = engine;
        }

        public Object clone() throws CloneNotSupportedException {
            if (!(engine instanceof Cloneable)) {
                throw new CloneNotSupportedException();
            }
            Delegate copy = new Delegate((MessageDigestSpi) engine.clone(), getAlgorithm());
            ((MessageDigest) copy).provider = getProvider();
            return copy;
        }

        protected int engineGetDigestLength() {
            return engine.engineGetDigestLength();
        }

        protected void engineUpdate(byte input) {
            engine.engineUpdate(input);
        }

        protected void engineUpdate(byte[] input, int offset, int len) {
            engine.engineUpdate(input, offset, len);
        }

        protected void engineUpdate(ByteBuffer input) {
            engine.engineUpdate(input);
        }

        protected byte[] engineDigest() {
            return engine.engineDigest();
        }

        protected int engineDigest(byte[] buf, int offset, int len) throws DigestException {
            return engine.engineDigest(buf, offset, len);
        }

        protected void engineReset() {
            engine.engineReset();
        }
    }
}
