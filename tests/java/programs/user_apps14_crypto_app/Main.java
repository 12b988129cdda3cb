import java.nio.charset.StandardCharsets;
import java.security.*;
import java.security.spec.*;
import java.util.*;
import javax.crypto.*;
import javax.crypto.spec.*;

public class Main {
    static String hex(byte[] b) { StringBuilder sb = new StringBuilder(); for (byte x : b) sb.append(String.format("%02x", x)); return sb.toString(); }
    static byte[] unhex(String s) { byte[] b = new byte[s.length() / 2]; for (int i = 0; i < b.length; i++) b[i] = (byte) Integer.parseInt(s.substring(2 * i, 2 * i + 2), 16); return b; }

    public static void main(String[] args) throws Exception {
        // digests of known vectors
        String[] inputs = { "", "abc", "The quick brown fox jumps over the lazy dog", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq" };
        for (String alg : new String[] { "MD5", "SHA-1", "SHA-256", "SHA-512", "SHA-384", "SHA-224", "sha-256", "SHA1", "SHA" }) {
            MessageDigest md = MessageDigest.getInstance(alg);
            System.out.println(alg + " -> " + md.getAlgorithm() + " len=" + md.getDigestLength());
            for (String in : inputs) System.out.println("  " + hex(md.digest(in.getBytes(StandardCharsets.UTF_8))));
        }
        MessageDigest sha = MessageDigest.getInstance("SHA-256");
        byte[] million = new byte[1000]; Arrays.fill(million, (byte) 'a');
        for (int i = 0; i < 1000; i++) sha.update(million);
        System.out.println("million a: " + hex(sha.digest()));
        sha.update("ab".getBytes()); MessageDigest copy = (MessageDigest) sha.clone(); copy.update((byte) 'c');
        System.out.println("clone: " + hex(copy.digest()) + " isEqual=" + MessageDigest.isEqual(copy.digest(), sha.digest()));
        System.out.println(sha.toString().replace(sha.getProvider().getName(), "PROVIDER"));
        for (String bad : new String[] { "SHA-3", "FOO", "" }) {
            try { MessageDigest.getInstance(bad); } catch (NoSuchAlgorithmException e) { System.out.println("nsae: " + e.getMessage()); }
        }
        try { MessageDigest.getInstance("SHA-256", "NoSuchProv"); } catch (NoSuchProviderException e) { System.out.println("nspe: " + e.getMessage()); }
        try { Cipher.getInstance("AES/XYZ/PKCS5Padding"); } catch (NoSuchAlgorithmException e) { System.out.println("cipher nsae: " + e.getMessage()); }
        try { Cipher.getInstance("AES/CBC/FooPadding"); } catch (GeneralSecurityException e) { System.out.println("cipher: " + e); }
        try { Mac.getInstance("HmacFOO"); } catch (NoSuchAlgorithmException e) { System.out.println("mac nsae: " + e.getMessage()); }
        try { Signature.getInstance("FOOwithRSA"); } catch (NoSuchAlgorithmException e) { System.out.println("sig nsae: " + e.getMessage()); }
        try { KeyPairGenerator.getInstance("FOO"); } catch (NoSuchAlgorithmException e) { System.out.println("kpg nsae: " + e.getMessage()); }
        try { SecretKeyFactory.getInstance("PBKDF2WithFoo"); } catch (NoSuchAlgorithmException e) { System.out.println("skf nsae: " + e.getMessage()); }
        try { SecureRandom.getInstance("FOO"); } catch (NoSuchAlgorithmException e) { System.out.println("sr nsae: " + e.getMessage()); }

        // HMAC (RFC 4231 case 2 and 1)
        Mac mac = Mac.getInstance("HmacSHA256");
        mac.init(new SecretKeySpec("Jefe".getBytes(), "HmacSHA256"));
        System.out.println("hmac256 " + hex(mac.doFinal("what do ya want for nothing?".getBytes())) + " len=" + mac.getMacLength() + " alg=" + mac.getAlgorithm());
        mac.init(new SecretKeySpec(unhex("0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b"), "HmacSHA256"));
        System.out.println("hmac256 " + hex(mac.doFinal("Hi There".getBytes())));
        Mac m1 = Mac.getInstance("HmacSHA1"); m1.init(new SecretKeySpec("key".getBytes(), "HmacSHA1"));
        System.out.println("hmac1 " + hex(m1.doFinal("The quick brown fox jumps over the lazy dog".getBytes())));
        Mac m5 = Mac.getInstance("HmacMD5"); m5.init(new SecretKeySpec("key".getBytes(), "HmacMD5"));
        System.out.println("hmacmd5 " + hex(m5.doFinal("The quick brown fox jumps over the lazy dog".getBytes())));
        Mac m512 = Mac.getInstance("HmacSHA512"); m512.init(new SecretKeySpec("key".getBytes(), "HmacSHA512"));
        System.out.println("hmac512 " + hex(m512.doFinal("The quick brown fox jumps over the lazy dog".getBytes())));
        try { Mac.getInstance("HmacSHA256").doFinal(); } catch (IllegalStateException e) { System.out.println("mac ise: " + e.getMessage()); }

        // AES/CBC/PKCS5Padding (NIST SP 800-38A F.2.1 with padding block appended)
        SecretKeySpec k128 = new SecretKeySpec(unhex("2b7e151628aed2a6abf7158809cf4f3c"), "AES");
        IvParameterSpec iv = new IvParameterSpec(unhex("000102030405060708090a0b0c0d0e0f"));
        Cipher cbc = Cipher.getInstance("AES/CBC/PKCS5Padding");
        cbc.init(Cipher.ENCRYPT_MODE, k128, iv);
        byte[] ct = cbc.doFinal(unhex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"));
        System.out.println("cbc " + hex(ct) + " block=" + cbc.getBlockSize() + " iv=" + hex(cbc.getIV()) + " out(5)=" + cbc.getOutputSize(5) + " out(16)=" + cbc.getOutputSize(16));
        cbc.init(Cipher.DECRYPT_MODE, k128, iv);
        System.out.println("cbc dec " + hex(cbc.doFinal(ct)));
        byte[] msg = "Attack at dawn! Bring the 17 cakes.".getBytes(StandardCharsets.UTF_8);
        cbc.init(Cipher.ENCRYPT_MODE, k128, iv);
        byte[] part1 = cbc.update(msg, 0, 10); byte[] part2 = cbc.update(msg, 10, 20); byte[] part3 = cbc.doFinal(msg, 30, msg.length - 30);
        System.out.println("cbc parts " + (part1 == null ? "null" : part1.length) + " " + part2.length + " " + part3.length);
        cbc.init(Cipher.DECRYPT_MODE, k128, iv);
        byte[] joined = new byte[part1.length + part2.length + part3.length];
        System.arraycopy(part1, 0, joined, 0, part1.length); System.arraycopy(part2, 0, joined, part1.length, part2.length); System.arraycopy(part3, 0, joined, part1.length + part2.length, part3.length);
        System.out.println("cbc round " + new String(cbc.doFinal(joined), StandardCharsets.UTF_8));
        try { cbc.init(Cipher.DECRYPT_MODE, k128, iv); cbc.doFinal(Arrays.copyOf(joined, 17)); } catch (GeneralSecurityException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { cbc.init(Cipher.DECRYPT_MODE, new SecretKeySpec(new byte[16], "AES"), iv); cbc.doFinal(joined); } catch (GeneralSecurityException e) { System.out.println(e.getClass().getName()); }
        try { cbc.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[15], "AES"), iv); } catch (GeneralSecurityException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }
        try { cbc.init(Cipher.ENCRYPT_MODE, k128, new IvParameterSpec(new byte[8])); } catch (GeneralSecurityException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }

        // ECB known answer, AES-256
        Cipher ecb = Cipher.getInstance("AES/ECB/NoPadding");
        ecb.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(unhex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"), "AES"));
        System.out.println("ecb256 " + hex(ecb.doFinal(unhex("6bc1bee22e409f96e93d7e117393172a"))));
        try { ecb.doFinal(new byte[5]); } catch (GeneralSecurityException e) { System.out.println(e.getClass().getName() + ": " + e.getMessage()); }

        // AES/GCM/NoPadding (GCM test case 3 and 4 of the original paper)
        SecretKeySpec gk = new SecretKeySpec(unhex("feffe9928665731c6d6a8f9467308308"), "AES");
        byte[] gnonce = unhex("cafebabefacedbaddecaf888");
        Cipher gcm = Cipher.getInstance("AES/GCM/NoPadding");
        gcm.init(Cipher.ENCRYPT_MODE, gk, new GCMParameterSpec(128, gnonce));
        byte[] pt3 = unhex("d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255");
        byte[] g3 = gcm.doFinal(pt3);
        System.out.println("gcm3 " + hex(g3));
        gcm.init(Cipher.ENCRYPT_MODE, gk, new GCMParameterSpec(128, unhex("cafebabefacedbaddecaf889")));
        gcm.updateAAD(unhex("feedfacedeadbeeffeedfacedeadbeefabaddad2"));
        byte[] g4 = gcm.doFinal(Arrays.copyOf(pt3, 60));
        System.out.println("gcm4 " + hex(g4));
        gcm.init(Cipher.DECRYPT_MODE, gk, new GCMParameterSpec(128, unhex("cafebabefacedbaddecaf889")));
        gcm.updateAAD(unhex("feedfacedeadbeeffeedfacedeadbeefabaddad2"));
        System.out.println("gcm4 dec " + Arrays.equals(gcm.doFinal(g4), Arrays.copyOf(pt3, 60)));
        g4[3] ^= 1;
        gcm.init(Cipher.DECRYPT_MODE, gk, new GCMParameterSpec(128, unhex("cafebabefacedbaddecaf889")));
        gcm.updateAAD(unhex("feedfacedeadbeeffeedfacedeadbeefabaddad2"));
        try { gcm.doFinal(g4); } catch (AEADBadTagException e) { System.out.println("AEADBadTagException: " + e.getMessage()); }
        gcm.init(Cipher.ENCRYPT_MODE, gk, new GCMParameterSpec(96, gnonce));
        System.out.println("gcm96 " + hex(gcm.doFinal(new byte[0])) + " iv=" + hex(gcm.getIV()));
        GCMParameterSpec gs = gcm.getParameters().getParameterSpec(GCMParameterSpec.class);
        System.out.println("gcm params tLen=" + gs.getTLen() + " iv=" + hex(gs.getIV()));

        // PBKDF2 (RFC 6070 vectors)
        SecretKeyFactory skf = SecretKeyFactory.getInstance("PBKDF2WithHmacSHA1");
        System.out.println("skf alg=" + skf.getAlgorithm());
        int[][] cases = { { 1, 20 }, { 2, 20 }, { 3, 32 } };
        for (int[] c : cases) {
            SecretKey key = skf.generateSecret(new PBEKeySpec("password".toCharArray(), "salt".getBytes(), c[0], c[1] * 8));
            System.out.println("pbkdf2 " + c[0] + " " + hex(key.getEncoded()) + " alg=" + key.getAlgorithm() + " fmt=" + key.getFormat());
        }
        SecretKey k25 = skf.generateSecret(new PBEKeySpec("passwordPASSWORDpassword".toCharArray(), "saltSALTsaltSALTsaltSALTsaltSALTsalt".getBytes(), 4096, 25 * 8));
        System.out.println("pbkdf2 long " + hex(k25.getEncoded()));
        SecretKeyFactory skf256 = SecretKeyFactory.getInstance("PBKDF2WithHmacSHA256");
        System.out.println("pbkdf2-256 " + hex(skf256.generateSecret(new PBEKeySpec("password".toCharArray(), "salt".getBytes(), 1, 256)).getEncoded()));
        SecretKey aesFromPw = new SecretKeySpec(skf256.generateSecret(new PBEKeySpec("pw".toCharArray(), "s".getBytes(), 10, 128)).getEncoded(), "AES");
        System.out.println("derived aes " + aesFromPw.getAlgorithm() + " " + aesFromPw.getEncoded().length);

        // SecureRandom
        SecureRandom sr = SecureRandom.getInstance("SHA1PRNG");
        System.out.println("sr alg=" + sr.getAlgorithm());
        sr.setSeed(42L);
        byte[] r1 = new byte[16]; sr.nextBytes(r1);
        SecureRandom sr2 = SecureRandom.getInstance("SHA1PRNG"); sr2.setSeed(42L);
        byte[] r2 = new byte[16]; sr2.nextBytes(r2);
        System.out.println("seeded sha1prng " + hex(r1) + " same=" + Arrays.equals(r1, r2));
        // a seeded SHA1PRNG gives the same sequence everywhere: reads across block ends, re-seeding, derived keys
        for (String seed : new String[] { "", "secret", "a much longer seed than one SHA-1 block of twenty bytes" }) {
            SecureRandom s1 = SecureRandom.getInstance("SHA1PRNG");
            s1.setSeed(seed.getBytes(StandardCharsets.UTF_8));
            StringBuilder sb = new StringBuilder();
            for (int n : new int[] { 1, 7, 13, 20, 0, 41, 3 }) { byte[] b = new byte[n]; s1.nextBytes(b); sb.append(hex(b)).append('/'); }
            sb.append(s1.nextInt()).append('/').append(s1.nextInt(1000)).append('/').append(s1.nextLong()).append('/').append(s1.nextDouble()).append('/').append(s1.nextBoolean());
            s1.setSeed(99L);
            byte[] after = new byte[24]; s1.nextBytes(after);
            sb.append('/').append(hex(after));
            System.out.println("sha1prng '" + seed + "' " + sb);
        }
        SecureRandom keyRandom = SecureRandom.getInstance("SHA1PRNG");
        keyRandom.setSeed("my password".getBytes(StandardCharsets.UTF_8));
        KeyGenerator kg = KeyGenerator.getInstance("AES");
        kg.init(128, keyRandom);
        SecretKey derived = kg.generateKey();
        System.out.println("seeded AES key " + hex(derived.getEncoded()));
        Cipher withDerived = Cipher.getInstance("AES/ECB/PKCS5Padding");
        withDerived.init(Cipher.ENCRYPT_MODE, derived);
        System.out.println("seeded AES text " + hex(withDerived.doFinal("hello".getBytes(StandardCharsets.UTF_8))));
        SecureRandom unseeded = SecureRandom.getInstance("SHA1PRNG");
        byte[] u1 = new byte[20], u2 = new byte[20]; unseeded.nextBytes(u1); unseeded.nextBytes(u2);
        System.out.println("unseeded blocks differ=" + !Arrays.equals(u1, u2));
        SecureRandom def = new SecureRandom();
        System.out.println("default nextInt(10) in range=" + (def.nextInt(10) < 10) + " seed len=" + def.generateSeed(8).length);

        // RSA
        KeyPairGenerator kpg = KeyPairGenerator.getInstance("RSA");
        kpg.initialize(512, new SecureRandom());
        KeyPair kp = kpg.generateKeyPair();
        System.out.println("rsa pub " + kp.getPublic().getAlgorithm() + " " + kp.getPublic().getFormat() + " priv " + kp.getPrivate().getFormat()
                + " bits=" + ((java.security.interfaces.RSAPublicKey) kp.getPublic()).getModulus().bitLength() + " len=" + kp.getPublic().getEncoded().length / 10
                + " e=" + ((java.security.interfaces.RSAPublicKey) kp.getPublic()).getPublicExponent());
        Signature sig = Signature.getInstance("SHA256withRSA");
        sig.initSign(kp.getPrivate());
        byte[] doc = "invoice 42: total 99.95 EUR".getBytes(StandardCharsets.UTF_8);
        sig.update(doc);
        byte[] signature = sig.sign();
        System.out.println("sig alg=" + sig.getAlgorithm() + " len=" + signature.length);
        sig.initVerify(kp.getPublic()); sig.update(doc);
        System.out.println("verify=" + sig.verify(signature));
        doc[0] ^= 1; sig.initVerify(kp.getPublic()); sig.update(doc);
        System.out.println("verify tampered=" + sig.verify(signature));
        KeyFactory kf = KeyFactory.getInstance("RSA");
        // a fixed 1024-bit key: PKCS#1 v1.5 signatures are deterministic
        PrivateKey fixedPriv = kf.generatePrivate(new PKCS8EncodedKeySpec(Base64.getDecoder().decode(
                "MIICdwIBADANBgkqhkiG9w0BAQEFAASCAmEwggJdAgEAAoGBAOSRz0QmqKbo6jEyrD7aVjF/AdmkiZlWNPsHxsg71X6FsIlcVdFLryLzfQsEia0cUBICe5cTBUgipeaox1raYkbge1NoWE/0VFDNg4Vc7dMUkhc0YRLWGnMDIdw05sKk570aT5EHPlnCSF/bSvVpzWrMbhTR7AwrFSmyH4H/p8jJAgMBAAECgYAIwT4BZAKvO/ombsSytp25ER6Sxc7gcPEgEWTvi/0qNrgzlrYRyXaYnd9zAdY9K3m0quQtffTEldEpc9sI85byggPJ4siFzzJubJCCac8GzfDQg/pni4KUqh8+GXsRO/qwAGXWF/Pd46U408hxFQmz4ZhubPz6EEKPENbxAGduwQJBAO5y4MDozjcH7EjEETw1Kt8TRKfsAMSMQ8o3k1g06SoMFFwQ2ek9uXAmkNsRO9XXnLIqYEBO8/Gd43uud6jty+kCQQD1ZMbvSodnDFXvgRGHpxRDGQyL55GA7qrAsCHh2nEfSUqn+n2E2u9A6Um1xtsoVxqilRWwcpah4gQc/xD7vWnhAkEA1GmXl6GL2e//585pgBXoy/GxLlmJUY2V8fTSGDiCIMfD90O3qxQmNibU0aGniNZaq0gemAr9OpapCAuiYuT6yQJAUn/UBcTnqrRR+9hHnXSFcl1sg2iR2Wfjzi4o5fZ7i4onaDvlkRHN1+PWXR+CtJg8Iya+CPktPTVwLpNuEURH4QJBALQLav29dYwmnAxf/PQoNoT4UiKgHiJe+6xlZePzDswhxUTR0bmDXA53uZhEFatx5y4sftFgA0zk6PdsCeU5kDQ=")));
        PublicKey fixedPub = kf.generatePublic(new X509EncodedKeySpec(Base64.getDecoder().decode(
                "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDkkc9EJqim6OoxMqw+2lYxfwHZpImZVjT7B8bIO9V+hbCJXFXRS68i830LBImtHFASAnuXEwVIIqXmqMda2mJG4HtTaFhP9FRQzYOFXO3TFJIXNGES1hpzAyHcNObCpOe9Gk+RBz5Zwkhf20r1ac1qzG4U0ewMKxUpsh+B/6fIyQIDAQAB")));
        for (String alg : new String[] { "SHA256withRSA", "SHA1withRSA", "SHA512withRSA", "MD5withRSA" }) {
            Signature fs = Signature.getInstance(alg);
            fs.initSign(fixedPriv);
            fs.update("invoice 42: total 99.95 EUR".getBytes(StandardCharsets.UTF_8));
            byte[] fsig = fs.sign();
            fs.initVerify(fixedPub);
            fs.update("invoice 42: total 99.95 EUR".getBytes(StandardCharsets.UTF_8));
            System.out.println(alg + " " + hex(fsig) + " verify=" + fs.verify(fsig));
        }
        System.out.println("fixed modulus bits=" + ((java.security.interfaces.RSAPublicKey) fixedPub).getModulus().bitLength()
                + " private format=" + fixedPriv.getFormat() + " class=" + (fixedPriv instanceof java.security.interfaces.RSAPrivateCrtKey));
        PublicKey back = kf.generatePublic(new X509EncodedKeySpec(kp.getPublic().getEncoded()));
        PrivateKey pback = kf.generatePrivate(new PKCS8EncodedKeySpec(kp.getPrivate().getEncoded()));
        System.out.println("rsa reencode equal=" + back.equals(kp.getPublic()) + " " + pback.equals(kp.getPrivate()));
    }
}
