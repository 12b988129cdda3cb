// String to bytes and back in each supported encoding: a surrogate pair is one character (one '?'
// where the encoding lacks it), an unpaired surrogate and malformed input are replaced.
public class Main {
    public static void main(String[] args) throws Exception {
        String s = "a\u00e9\ud83d\ude00\ud800z";
        for (String cs : new String[] {"UTF-8", "ISO-8859-1", "US-ASCII"}) {
            byte[] b = s.getBytes(cs);
            StringBuilder sb = new StringBuilder(cs + ":");
            for (byte x : b) {
                sb.append(' ').append(x);
            }
            System.out.println(sb + " -> " + new String(b, cs).length());
        }
        byte[] malformed = {(byte) 0xe2, (byte) 0x82, (byte) 0xac, (byte) 0xff, 0x41, (byte) 0xe2, (byte) 0x82};
        System.out.println("malformed: " + new String(malformed).equals("\u20ac\ufffdA\ufffd"));
        try {
            s.getBytes("EBCDIC-XYZ");
        } catch (java.io.UnsupportedEncodingException e) {
            System.out.println("unsupported: " + e.getMessage());
        }
    }
}
