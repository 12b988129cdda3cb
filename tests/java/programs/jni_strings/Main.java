/**
 * Strings through JNI: made from modified UTF-8 (non-ASCII text, U+0000, surrogate pairs) and from
 * UTF-16, read back through their lengths, UTF-8 and UTF-16 copies, critical access and regions.
 */
public class Main {
    public static void main(String[] args) {
        System.loadLibrary("kelvra_jnitest");
        String[] texts = {"", "abc", "\u00e9t\u00e9", "\u4e2d\u6587", "nul\u0000inside", "\ud83d\ude00 smile",
                          "\u07ff\u0800\uffff", "a longer string of forty-one characters.", "1234567", "123456",
                          "12345678", "123456789"};
        for (String t : texts) {
            System.out.println("describe " + codes(t) + ": " + StringNatives.describe(t));
            String viaUtf8 = StringNatives.fromUtf8(utf8Bytes(t));
            String viaChars = StringNatives.fromChars(t.toCharArray());
            System.out.println("  round trips: " + t.equals(viaUtf8) + " " + t.equals(viaChars) + " " + viaUtf8.hashCode());
        }
        byte[][] utf8 = {{(byte) 0xc0, (byte) 0x80}, {(byte) 0xed, (byte) 0xa0, (byte) 0x80, (byte) 0xed, (byte) 0xb0, (byte) 0x80},
                         {'x', (byte) 0xc3, (byte) 0xa9}};
        for (byte[] b : utf8) System.out.println("from bytes: " + codes(StringNatives.fromUtf8(b)));
        System.out.println("from no bytes: " + StringNatives.fromNull());
        int[][] ranges = {{0, 3}, {1, 2}, {3, 0}, {2, 2}, {-1, 1}, {0, -1}, {Integer.MAX_VALUE, 1}};
        for (int[] range : ranges) {
            System.out.println("region " + range[0] + "+" + range[1] + " of abc: " + StringNatives.region("abc", range[0], range[1]));
        }
        System.out.println("region of text with U+0000 and a pair: " + StringNatives.region("\u0000\ud83d\ude00\u00e9", 0, 4));
    }

    // The modified UTF-8 of a string: U+0000 as C0 80, every surrogate by itself.
    static byte[] utf8Bytes(String s) {
        java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
        for (char c : s.toCharArray()) {
            if (c >= 1 && c <= 0x7f) {
                out.write(c);
            } else if (c <= 0x7ff) {
                out.write(0xc0 | c >> 6);
                out.write(0x80 | c & 0x3f);
            } else {
                out.write(0xe0 | c >> 12);
                out.write(0x80 | (c >> 6) & 0x3f);
                out.write(0x80 | c & 0x3f);
            }
        }
        return out.toByteArray();
    }

    static String codes(String s) {
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < s.length(); i++) b.append(i == 0 ? "" : " ").append(Integer.toHexString(s.charAt(i)));
        return b.append("]").toString();
    }
}

/** Natives of the JNI library kelvra_jnitest (tests/native/jnistrings.c). */
class StringNatives {
    static native String fromUtf8(byte[] bytes);
    static native String fromChars(char[] chars);
    static native String describe(String s);
    static native String region(String s, int start, int len);
    static native String fromNull();
}
