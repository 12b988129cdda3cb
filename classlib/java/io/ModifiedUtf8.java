package java.io;

/** The modified UTF-8 form of readUTF and writeUTF: a two-byte length, then the encoded characters. */
final class ModifiedUtf8 {
    private ModifiedUtf8() {
    }

    static byte[] encode(String str) throws UTFDataFormatException {
        long length = encodedLength(str);
        if (length > 65535) {
            throw new UTFDataFormatException("encoded string too long: " + length + " bytes");
        }
        int utflen = (int) length;
        byte[] out = new byte[utflen + 2];
        out[0] = (byte) ((utflen >>> 8) & 0xFF);
        out[1] = (byte) (utflen & 0xFF);
        encodeInto(str, out, 2);
        return out;
    }

    /** The encoded characters alone, of any length (serialization's long strings). */
    static byte[] encodeAny(String str) {
        long utflen = encodedLength(str);
        if (utflen > Integer.MAX_VALUE - 8) {
            throw new OutOfMemoryError("encoded string too long");
        }
        byte[] out = new byte[(int) utflen];
        encodeInto(str, out, 0);
        return out;
    }

    private static long encodedLength(String str) {
        int strlen = str.length();
        long utflen = 0;
        for (int i = 0; i < strlen; i++) {
            int c = str.charAt(i);
            if (c >= 0x0001 && c <= 0x007F) {
                utflen++;
            } else if (c > 0x07FF) {
                utflen += 3;
            } else {
                utflen += 2;
            }
        }
        return utflen;
    }

    private static void encodeInto(String str, byte[] out, int p) {
        int strlen = str.length();
        for (int i = 0; i < strlen; i++) {
            int c = str.charAt(i);
            if (c >= 0x0001 && c <= 0x007F) {
                out[p++] = (byte) c;
            } else if (c > 0x07FF) {
                out[p++] = (byte) (0xE0 | ((c >> 12) & 0x0F));
                out[p++] = (byte) (0x80 | ((c >> 6) & 0x3F));
                out[p++] = (byte) (0x80 | (c & 0x3F));
            } else {
                out[p++] = (byte) (0xC0 | ((c >> 6) & 0x1F));
                out[p++] = (byte) (0x80 | (c & 0x3F));
            }
        }
    }

    static String decode(DataInput in) throws IOException {
        int utflen = in.readUnsignedShort();
        byte[] bytes = new byte[utflen];
        in.readFully(bytes, 0, utflen);
        return decode(bytes, utflen);
    }

    static String decode(byte[] bytes, int utflen) throws UTFDataFormatException {
        char[] chars = new char[utflen];
        int count = 0;
        int n = 0;
        while (count < utflen) {
            int c = bytes[count] & 0xFF;
            switch (c >> 4) {
                case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
                    count++;
                    chars[n++] = (char) c;
                    break;
                case 12: case 13: {
                    count += 2;
                    if (count > utflen) {
                        throw new UTFDataFormatException("malformed input: partial character at end");
                    }
                    int c2 = bytes[count - 1];
                    if ((c2 & 0xC0) != 0x80) {
                        throw new UTFDataFormatException("malformed input around byte " + count);
                    }
                    chars[n++] = (char) (((c & 0x1F) << 6) | (c2 & 0x3F));
                    break;
                }
                case 14: {
                    count += 3;
                    if (count > utflen) {
                        throw new UTFDataFormatException("malformed input: partial character at end");
                    }
                    int c2 = bytes[count - 2];
                    int c3 = bytes[count - 1];
                    if (((c2 & 0xC0) != 0x80) || ((c3 & 0xC0) != 0x80)) {
                        throw new UTFDataFormatException("malformed input around byte " + (count - 1));
                    }
                    chars[n++] = (char) (((c & 0x0F) << 12) | ((c2 & 0x3F) << 6) | (c3 & 0x3F));
                    break;
                }
                default:
                    throw new UTFDataFormatException("malformed input around byte " + count);
            }
        }
        return new String(chars, 0, n);
    }
}
