package sun.security.crypto;

import java.io.IOException;
import java.security.AlgorithmParametersSpi;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.InvalidParameterSpecException;
import java.util.Arrays;
import javax.crypto.spec.GCMParameterSpec;
import javax.crypto.spec.IvParameterSpec;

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

        /** The contents of the DER element of the tag at der[pos], which must end at or before end. */
        static byte[] element(byte[] der, int pos, int end, int tag) throws IOException {
            if (pos + 2 > end || der[pos] != (byte) tag) {
                throw new IOException("DER: tag " + tag + " expected");
            }
            int len = der[pos + 1] & 0xFF;
            int start = pos + 2;
            if (len > 0x80) {
                int count = len - 0x80;
                if (count > 2 || start + count > end) {
                    throw new IOException("DER: bad length");
                }
                len = 0;
                for (int i = 0; i < count; i++) {
                    len = (len << 8) | (der[start++] & 0xFF);
                }
            } else if (len == 0x80) {
                throw new IOException("DER: indefinite length");
            }
            if (start + len > end) {
                throw new IOException("DER: truncated element");
            }
            return Arrays.copyOfRange(der, start, start + len);
        }

        /** The DER length octets' count for n contents bytes (n below 65536). */
        static int head(int n) {
            return n < 0x80 ? 2 : n < 0x100 ? 3 : 4;
        }

        static byte[] encode(int tag, byte[] contents) {
            int n = contents.length;
            int head = head(n);
            byte[] out = new byte[head + n];
            out[0] = (byte) tag;
            if (head == 2) {
                out[1] = (byte) n;
            } else {
                out[1] = (byte) (0x80 + head - 2);
                for (int i = head - 1; i >= 2; i--, n >>>= 8) {
                    out[i] = (byte) n;
                }
            }
            System.arraycopy(contents, 0, out, head, contents.length);
            return out;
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
            byte[] contents = element(params, 0, params.length, 0x04);
            if (head(contents.length) + contents.length != params.length) {
                throw new IOException("IV parsing error: extra data");
            }
            iv = contents;
        }

        protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> spec)
                throws InvalidParameterSpecException {
            if (spec.isAssignableFrom(IvParameterSpec.class)) {
                return spec.cast(new IvParameterSpec(iv));
            }
            throw inappropriate();
        }

        protected byte[] engineGetEncoded() {
            return encode(0x04, iv);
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
            byte[] seq = element(params, 0, params.length, 0x30);
            byte[] nonce = element(seq, 0, seq.length, 0x04);
            int pos = head(nonce.length) + nonce.length;
            int tag = 12;
            if (pos < seq.length) {
                byte[] value = element(seq, pos, seq.length, 0x02);
                if (value.length != 1 || pos + 3 != seq.length) {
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
            byte[] nonce = encode(0x04, iv);
            byte[] all = Arrays.copyOf(nonce, nonce.length + 3);
            all[nonce.length] = 0x02;
            all[nonce.length + 1] = 1;
            all[nonce.length + 2] = (byte) tagBytes;
            return encode(0x30, all);
        }

        protected String engineToString() {
            return "iv: " + hex(iv) + ", tLen(bits): " + tagBytes * 8;
        }
    }
}
