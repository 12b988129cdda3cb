import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.security.DigestInputStream;
import java.security.DigestOutputStream;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.SecureRandom;

/** Message digests over known vectors, block boundaries, streams, clones; the random source. */
public class Main {
    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return sb.toString();
    }

    static byte[] ascii(String s) throws Exception {
        return s.getBytes("ISO-8859-1");
    }

    public static void main(String[] args) throws Exception {
        String[] algorithms = {"MD5", "SHA-1", "SHA", "SHA-224", "SHA-256", "SHA-384", "SHA-512", "sha-256"};
        String[] inputs = {"", "abc", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
            "The quick brown fox jumps over the lazy dog"};
        for (String a : algorithms) {
            for (String in : inputs) {
                MessageDigest md = MessageDigest.getInstance(a);
                System.out.println(md.getAlgorithm() + " " + md.getDigestLength() + " \"" + in + "\" "
                        + hex(md.digest(ascii(in))));
            }
        }
        // lengths around the block and padding boundaries, fed in uneven pieces
        for (String a : new String[] {"MD5", "SHA-1", "SHA-256", "SHA-512"}) {
            StringBuilder line = new StringBuilder(a);
            for (int len : new int[] {55, 56, 63, 64, 65, 111, 112, 127, 128, 129, 1000}) {
                byte[] data = new byte[len];
                for (int i = 0; i < len; i++) {
                    data[i] = (byte) (i * 31 + 7);
                }
                MessageDigest whole = MessageDigest.getInstance(a);
                MessageDigest pieces = MessageDigest.getInstance(a);
                for (int i = 0; i < len;) {
                    int n = Math.min(len - i, 1 + (i % 13));
                    if (n == 1) {
                        pieces.update(data[i]);
                    } else {
                        pieces.update(data, i, n);
                    }
                    i += n;
                }
                byte[] w = whole.digest(data);
                line.append(' ').append(len).append(':').append(hex(w).substring(0, 12))
                        .append(MessageDigest.isEqual(w, pieces.digest()) ? "=" : "!");
            }
            System.out.println(line);
        }
        // one million 'a' (the FIPS long vector)
        MessageDigest million = MessageDigest.getInstance("SHA-256");
        byte[] as = new byte[1000];
        java.util.Arrays.fill(as, (byte) 'a');
        for (int i = 0; i < 1000; i++) {
            million.update(as);
        }
        System.out.println("million a SHA-256 " + hex(million.digest()));
        // a clone continues independently; digest() resets
        MessageDigest md = MessageDigest.getInstance("SHA-1");
        md.update(ascii("ab"));
        MessageDigest copy = (MessageDigest) md.clone();
        md.update(ascii("c"));
        copy.update(ascii("x"));
        System.out.println("clone " + hex(md.digest()) + " " + hex(copy.digest()) + " reset " + hex(md.digest()));
        byte[] out = new byte[40];
        md.update(ascii("abc"));
        System.out.println("into buffer " + md.digest(out, 4, 20) + " " + hex(out));
        // streams
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        DigestOutputStream dos = new DigestOutputStream(sink, MessageDigest.getInstance("MD5"));
        dos.write(ascii("hello "));
        dos.on(false);
        dos.write(ascii("hidden "));
        dos.on(true);
        dos.write('!');
        System.out.println("output stream " + sink.size() + " " + hex(dos.getMessageDigest().digest()));
        DigestInputStream dis = new DigestInputStream(new ByteArrayInputStream(ascii("hello !")),
                MessageDigest.getInstance("MD5"));
        byte[] buf = new byte[3];
        int total = 0;
        for (int n; (n = dis.read(buf)) > 0;) {
            total += n;
        }
        System.out.println("input stream " + total + " " + hex(dis.getMessageDigest().digest()));
        for (String bad : new String[] {"MD4", "SHA-3"}) {
            try {
                MessageDigest.getInstance(bad);
                System.out.println(bad + " found");
            } catch (NoSuchAlgorithmException e) {
                System.out.println(bad + " " + e.getMessage());
            }
        }
        SecureRandom r = new SecureRandom();
        byte[] a1 = new byte[32];
        byte[] a2 = new byte[32];
        r.nextBytes(a1);
        r.nextBytes(a2);
        int bound = r.nextInt(10);
        System.out.println("random differs " + !java.util.Arrays.equals(a1, a2) + " bounded " + (bound >= 0 && bound < 10)
                + " seed " + SecureRandom.getSeed(5).length);
    }
}
