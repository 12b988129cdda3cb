import java.nio.charset.StandardCharsets;
import java.security.GeneralSecurityException;
import java.util.Arrays;
import javax.crypto.Cipher;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * AES in the feedback modes CFB and OFB beside CBC and CTR: known answers, what update hands out
 * for pieces of input, an incomplete last block, PKCS#5 padding, round trips and wrong parameters.
 */
public class Main {
    static String hex(byte[] b) { if (b == null) return "null"; StringBuilder sb = new StringBuilder(); for (byte x : b) sb.append(String.format("%02x", x)); return sb.toString(); }
    static byte[] unhex(String s) { byte[] b = new byte[s.length() / 2]; for (int i = 0; i < b.length; i++) b[i] = (byte) Integer.parseInt(s.substring(2 * i, 2 * i + 2), 16); return b; }

    public static void main(String[] args) throws Exception {
        SecretKeySpec key = new SecretKeySpec(unhex("2b7e151628aed2a6abf7158809cf4f3c"), "AES");
        IvParameterSpec iv = new IvParameterSpec(unhex("000102030405060708090a0b0c0d0e0f"));
        byte[] nist = unhex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52ef");
        String[] transformations = { "AES/CFB/NoPadding", "AES/OFB/NoPadding", "AES/CFB/PKCS5Padding", "AES/OFB/PKCS5Padding", "AES/CBC/PKCS5Padding", "AES/CTR/NoPadding" };
        byte[] text = "Twenty-nine bytes of a secret".getBytes(StandardCharsets.UTF_8);
        for (String t : transformations) {
            Cipher c = Cipher.getInstance(t);
            c.init(Cipher.ENCRYPT_MODE, key, iv);
            System.out.println(t + " known " + hex(c.doFinal(nist)));
            c.init(Cipher.ENCRYPT_MODE, key, iv);
            byte[] a = c.update(text, 0, 5), b = c.update(text, 5, 20), f = c.doFinal(text, 25, text.length - 25);
            System.out.println("  pieces " + (a == null ? "null" : a.length) + " " + (b == null ? "null" : b.length) + " " + f.length + " outputSize(5)=" + c.getOutputSize(5) + " outputSize(16)=" + c.getOutputSize(16));
            byte[] whole = new byte[(a == null ? 0 : a.length) + b.length + f.length];
            int at = 0;
            for (byte[] part : new byte[][] { a, b, f }) if (part != null) { System.arraycopy(part, 0, whole, at, part.length); at += part.length; }
            c.init(Cipher.ENCRYPT_MODE, key, iv);
            System.out.println("  same as one call " + Arrays.equals(whole, c.doFinal(text)) + " " + hex(whole));
            c.init(Cipher.DECRYPT_MODE, key, iv);
            byte[] d1 = c.update(whole, 0, 17);
            byte[] d2 = c.doFinal(whole, 17, whole.length - 17);
            System.out.println("  decrypted in two calls " + (d1 == null ? "null" : d1.length) + "+" + d2.length + " " + new String(concat(d1, d2), StandardCharsets.UTF_8));
            byte[] out = new byte[64];
            c.init(Cipher.ENCRYPT_MODE, key, iv);
            int n = c.doFinal(text, 0, 3, out, 7);
            System.out.println("  into a buffer " + n + " " + hex(Arrays.copyOfRange(out, 7, 7 + n)));
            System.out.println("  params iv " + hex(c.getIV()) + " " + c.getParameters().getAlgorithm());
        }
        try { Cipher.getInstance("AES/CFB/NoPadding").init(Cipher.DECRYPT_MODE, key); } catch (GeneralSecurityException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { Cipher.getInstance("AES/OFB/NoPadding").init(Cipher.ENCRYPT_MODE, key, new IvParameterSpec(new byte[12])); } catch (GeneralSecurityException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        Cipher cfb = Cipher.getInstance("AES/CFB/NoPadding");
        cfb.init(Cipher.ENCRYPT_MODE, key);
        System.out.println("random iv length " + cfb.getIV().length + " block " + cfb.getBlockSize());
        Cipher ofbPadded = Cipher.getInstance("AES/OFB/PKCS5Padding");
        ofbPadded.init(Cipher.DECRYPT_MODE, key, iv);
        try { ofbPadded.doFinal(new byte[5]); } catch (GeneralSecurityException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        byte[] big = new byte[1000];
        for (int i = 0; i < big.length; i++) big[i] = (byte) (i * 7);
        for (String t : new String[] { "AES/CFB/NoPadding", "AES/OFB/NoPadding" }) {
            Cipher e = Cipher.getInstance(t), d = Cipher.getInstance(t);
            e.init(Cipher.ENCRYPT_MODE, key, iv);
            d.init(Cipher.DECRYPT_MODE, key, iv);
            byte[] enc = e.doFinal(big);
            System.out.println(t + " 1000 bytes round trip " + Arrays.equals(d.doFinal(enc), big) + " tail " + hex(Arrays.copyOfRange(enc, 990, 1000)));
        }
    }

    static byte[] concat(byte[] a, byte[] b) {
        if (a == null) return b;
        byte[] r = Arrays.copyOf(a, a.length + b.length);
        System.arraycopy(b, 0, r, a.length, b.length);
        return r;
    }
}
