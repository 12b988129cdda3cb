import java.math.BigInteger;
import java.security.interfaces.DSAParams;
import java.security.spec.DSAGenParameterSpec;
import java.security.spec.DSAParameterSpec;
import java.security.spec.DSAPrivateKeySpec;
import java.security.spec.DSAPublicKeySpec;
import java.util.Arrays;
import java.util.concurrent.Callable;
import javax.crypto.spec.DESKeySpec;
import javax.crypto.spec.DESedeKeySpec;
import javax.crypto.spec.DHGenParameterSpec;
import javax.crypto.spec.DHParameterSpec;
import javax.crypto.spec.DHPrivateKeySpec;
import javax.crypto.spec.DHPublicKeySpec;
import javax.crypto.spec.PBEParameterSpec;
import javax.crypto.spec.RC2ParameterSpec;
import javax.crypto.spec.RC5ParameterSpec;

/** The javax.crypto.spec parameter and key classes: checks, copies, equality, hashes, DES key tests. */
public class Main {
    static void check(String label, Callable<Object> c) {
        try {
            Object v = c.call();
            System.out.println(label + ": " + (v instanceof byte[] ? Arrays.toString((byte[]) v) : v));
        } catch (NullPointerException e) {
            System.out.println(label + ": NullPointerException");   // the JDK's helpful text is its own
        } catch (Exception e) {
            System.out.println(label + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static final byte[] IV = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    public static void main(String[] args) {
        check("RC2 no IV", () -> new RC2ParameterSpec(40, null));
        check("RC2 short IV", () -> new RC2ParameterSpec(40, new byte[7]));
        check("RC2 short after offset", () -> new RC2ParameterSpec(40, new byte[10], 3));
        check("RC2 IV from offset", () -> new RC2ParameterSpec(64, IV, 2).getIV());
        check("RC2 without IV", () -> new RC2ParameterSpec(40).getIV() + " " + new RC2ParameterSpec(40).getEffectiveKeyBits());
        check("RC2 hashes", () -> new RC2ParameterSpec(40, IV).hashCode() + " " + new RC2ParameterSpec(40).hashCode());
        check("RC2 equality", () -> new RC2ParameterSpec(40).equals(new RC2ParameterSpec(40)) + " "
                + new RC2ParameterSpec(40, new byte[8]).equals(new RC2ParameterSpec(40)) + " "
                + new RC2ParameterSpec(40, IV).equals(new RC2ParameterSpec(40, IV, 0)) + " "
                + new RC2ParameterSpec(40, IV).equals(new RC2ParameterSpec(41, IV)));
        check("RC5 no IV", () -> new RC5ParameterSpec(16, 12, 32, null));
        check("RC5 IV shorter than two words", () -> new RC5ParameterSpec(16, 12, 64, new byte[20], 5));
        check("RC5 IV of two 32-bit words", () -> new RC5ParameterSpec(16, 12, 32, IV, 1).getIV());
        check("RC5 values", () -> {
            RC5ParameterSpec s = new RC5ParameterSpec(16, 12, 32);
            return s.getVersion() + " " + s.getRounds() + " " + s.getWordSize() + " " + s.getIV();
        });
        check("RC5 hashes", () -> new RC5ParameterSpec(16, 12, 32, IV).hashCode() + " "
                + new RC5ParameterSpec(16, 12, 32).hashCode());
        check("RC5 equality", () -> new RC5ParameterSpec(16, 12, 32).equals(new RC5ParameterSpec(16, 12, 32)) + " "
                + new RC5ParameterSpec(16, 12, 32).equals(new RC5ParameterSpec(16, 16, 32)) + " "
                + new RC5ParameterSpec(16, 12, 32, IV).equals(new RC5ParameterSpec(16, 12, 32, IV, 0)));
        byte[] salt = {7, 7, 7};
        PBEParameterSpec pbe = new PBEParameterSpec(salt, 1000);
        salt[0] = 0;
        check("PBE salt copied", () -> pbe.getSalt()[0] + " " + pbe.getIterationCount() + " " + pbe.getParameterSpec());
        check("PBE with cipher parameters", () -> new PBEParameterSpec(salt, 5, new RC2ParameterSpec(40))
                .getParameterSpec().getClass().getName());
        check("PBE null salt", () -> new PBEParameterSpec(null, 5));
        des();
        dsa();
        check("DH parameters", () -> {
            DHParameterSpec s = new DHParameterSpec(BigInteger.valueOf(23), BigInteger.valueOf(5));
            DHParameterSpec l = new DHParameterSpec(BigInteger.valueOf(23), BigInteger.valueOf(5), 160);
            return s.getP() + " " + s.getG() + " " + s.getL() + " " + l.getL();
        });
        check("DH generation sizes", () -> new DHGenParameterSpec(2048, 224).getPrimeSize() + " "
                + new DHGenParameterSpec(2048, 224).getExponentSize());
        check("DH key values", () -> new DHPublicKeySpec(BigInteger.TEN, BigInteger.valueOf(23), BigInteger.ONE).getY()
                + " " + new DHPrivateKeySpec(BigInteger.ONE, BigInteger.valueOf(23), BigInteger.TEN).getG());
    }

    static void dsa() {
        int[][] sizes = {{1024, 160, 160}, {1024, 224, 224}, {512, 160, 160}, {2048, 160, 160}, {2048, 224, 224},
            {2048, 256, 100}, {2048, 256, 300}, {3072, 224, 224}, {3072, 256, 256}};
        for (int[] z : sizes) {
            check("DSA generation " + Arrays.toString(z), () -> {
                DSAGenParameterSpec s = new DSAGenParameterSpec(z[0], z[1], z[2]);
                return s.getPrimePLength() + " " + s.getSubprimeQLength() + " " + s.getSeedLength();
            });
        }
        check("DSA generation default seed", () -> new DSAGenParameterSpec(2048, 224).getSeedLength());
        check("DSA parameters", () -> {
            DSAParams d = new DSAParameterSpec(BigInteger.valueOf(23), BigInteger.valueOf(11), BigInteger.valueOf(4));
            return d.getP() + " " + d.getQ() + " " + d.getG();
        });
        check("DSA key values", () -> new DSAPublicKeySpec(BigInteger.TEN, BigInteger.valueOf(23), BigInteger.valueOf(11),
                BigInteger.valueOf(4)).getY() + " " + new DSAPrivateKeySpec(BigInteger.ONE, BigInteger.valueOf(23),
                BigInteger.valueOf(11), BigInteger.valueOf(4)).getX());
    }

    static byte[] bytes(long v) {
        byte[] b = new byte[8];
        for (int i = 0; i < 8; i++) {
            b[i] = (byte) (v >>> (56 - 8 * i));
        }
        return b;
    }

    static void des() {
        long[] keys = {
            0x0101010101010101L, 0xFEFEFEFEFEFEFEFEL, 0x1F1F1F1F0E0E0E0EL, 0xE0E0E0E0F1F1F1F1L,
            0x01FE01FE01FE01FEL, 0xFE01FE01FE01FE01L, 0x1FE01FE00EF10EF1L, 0xE01FE01FF10EF10EL,
            0x01E001E001F101F1L, 0xE001E001F101F101L, 0x1FFE1FFE0EFE0EFEL, 0xFE1FFE1FFE0EFE0EL,
            0x011F011F010E010EL, 0x1F011F010E010E01L, 0xE0FEE0FEF1FEF1FEL, 0xFEE0FEE0FEF1FEF1L,
            0x0101010101010102L, 0x133457799BBCDFF1L, 0x0001010101010101L, 0xFE01FE01FE01FE00L,
        };
        for (long k : keys) {
            byte[] b = bytes(k);
            check(String.format("DES key %016x weak, parity", k),
                () -> DESKeySpec.isWeak(b, 0) + " " + DESKeySpec.isParityAdjusted(b, 0));
        }
        byte[] inside = new byte[12];
        System.arraycopy(bytes(0xE0E0E0E0F1F1F1F1L), 0, inside, 3, 8);
        check("DES weak key at an offset", () -> DESKeySpec.isWeak(inside, 3) + " " + DESKeySpec.isWeak(inside, 2));
        check("DES key too short", () -> new DESKeySpec(new byte[7]));
        check("DES key short after offset", () -> new DESKeySpec(new byte[10], 3));
        check("DES key from offset", () -> new DESKeySpec(IV, 2).getKey());
        check("DES null key", () -> new DESKeySpec(null));
        check("DES weak of short", () -> DESKeySpec.isWeak(new byte[5], 0));
        check("DES weak of null", () -> DESKeySpec.isWeak(null, 0));
        check("DES parity of short", () -> DESKeySpec.isParityAdjusted(new byte[7], 0));
        check("DES parity of null", () -> DESKeySpec.isParityAdjusted(null, 0));
        check("DES lengths", () -> DESKeySpec.DES_KEY_LEN + " " + DESedeKeySpec.DES_EDE_KEY_LEN);
        byte[] three = new byte[26];
        Arrays.fill(three, (byte) 0x01);
        check("DESede key from offset", () -> new DESedeKeySpec(three, 2).getKey().length);
        check("DESede key too short", () -> new DESedeKeySpec(new byte[23]));
        check("DESede parity", () -> DESedeKeySpec.isParityAdjusted(three, 2) + " "
                + DESedeKeySpec.isParityAdjusted(new byte[24], 0));
        three[25] = 0;
        check("DESede parity of a bad last byte", () -> DESedeKeySpec.isParityAdjusted(three, 2));
        check("DESede parity of short", () -> DESedeKeySpec.isParityAdjusted(new byte[20], 0));
        check("DESede parity of null", () -> DESedeKeySpec.isParityAdjusted(null, 0));
    }
}
