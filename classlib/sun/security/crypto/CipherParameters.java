package sun.security.crypto;

import java.io.IOException;
import java.security.AlgorithmParametersSpi;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.InvalidParameterSpecException;
import java.util.List;
import javax.crypto.spec.GCMParameterSpec;
import javax.crypto.spec.IvParameterSpec;
import sun.security.util.Der;

/**
 * The ciphers' parameters: an IV (DER: OCTET STRING) and GCM's IV with tag length (DER: SEQUENCE
 * of OCTET STRING and INTEGER, the tag length in bytes). Only the primary (DER) format exists.
 */
final class CipherParameters {
    private CipherParameters() {
    }

    private abstract static class Base extends AlgorithmParametersSpi {
        protected void engineInit(byte[] params, String format) throws IOException {
            if (format != null && !format.equalsIgnoreCase("ASN.1")) {
                throw new IllegalArgumentException("Only support ASN.1 format");
            }
            engineInit(params);
        }

        protected byte[] engineGetEncoded(String format) throws IOException {
            if (format != null && !format.equalsIgnoreCase("ASN.1")) {
                throw new IllegalArgumentException("Only support ASN.1 format");
            }
            return engineGetEncoded();
        }

        static InvalidParameterSpecException inappropriate() {
            return new InvalidParameterSpecException("Inappropriate parameter specification");
        }

        static String hex(byte[] b) {
            StringBuilder sb = new StringBuilder();
            for (byte x : b) {
                sb.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
            }
            return sb.toString();
        }
    }

    static final class Iv extends Base {
        private byte[] iv;

        protected void engineInit(AlgorithmParameterSpec spec) throws InvalidParameterSpecException {
            if (!(spec instanceof IvParameterSpec)) {
                throw inappropriate();
            }
            iv = ((IvParameterSpec) spec).getIV();
        }

        protected void engineInit(byte[] params) throws IOException {
            iv = Der.parse(params).expect(Der.OCTET_STRING).content();
        }

        protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> spec)
                throws InvalidParameterSpecException {
            if (spec.isAssignableFrom(IvParameterSpec.class)) {
                return spec.cast(new IvParameterSpec(iv));
            }
            throw inappropriate();
        }

        protected byte[] engineGetEncoded() {
            return Der.encode(Der.OCTET_STRING, iv);
        }

        protected String engineToString() {
            return "iv: " + hex(iv);
        }
    }

    static final class Gcm extends Base {
        private byte[] iv;
        private int tagBytes;

        protected void engineInit(AlgorithmParameterSpec spec) throws InvalidParameterSpecException {
            if (!(spec instanceof GCMParameterSpec)) {
                throw inappropriate();
            }
            GCMParameterSpec gcm = (GCMParameterSpec) spec;
            int bits = gcm.getTLen();
            if (bits < 96 || bits > 128 || bits % 8 != 0) {
                throw new InvalidParameterSpecException("GCM parameter parsing error: unsupported tag length: " + bits);
            }
            iv = gcm.getIV();
            tagBytes = bits / 8;
        }

        protected void engineInit(byte[] params) throws IOException {
            List<Der> fields = Der.parse(params).children(Der.SEQUENCE);
            if (fields.isEmpty() || fields.size() > 2) {
                throw new IOException("GCM parameter parsing error: SEQUENCE of 1 or 2 fields expected");
            }
            byte[] nonce = fields.get(0).expect(Der.OCTET_STRING).content();
            int tag = 12;   // the default tag length in bytes
            if (fields.size() == 2) {
                byte[] value = fields.get(1).expect(Der.INTEGER).content();
                if (value.length != 1) {
                    throw new IOException("GCM parameter parsing error: bad tag length");
                }
                tag = value[0];
            }
            if (tag < 12 || tag > 16) {
                throw new IOException("GCM parameter parsing error: unsupported tag length: " + tag * 8);
            }
            iv = nonce;
            tagBytes = tag;
        }

        protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> spec)
                throws InvalidParameterSpecException {
            if (spec.isAssignableFrom(GCMParameterSpec.class)) {
                return spec.cast(new GCMParameterSpec(tagBytes * 8, iv));
            }
            throw inappropriate();
        }

        protected byte[] engineGetEncoded() {
            return Der.encode(Der.SEQUENCE, Der.concat(Der.encode(Der.OCTET_STRING, iv),
                    Der.encode(Der.INTEGER, new byte[] {(byte) tagBytes})));
        }

        protected String engineToString() {
            return "iv: " + hex(iv) + ", tLen(bits): " + tagBytes * 8;
        }
    }
}
