package sun.security.provider;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.security.Key;
import java.security.KeyFactory;
import java.security.KeyStoreException;
import java.security.KeyStoreSpi;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.PrivateKey;
import java.security.SecureRandom;
import java.security.UnrecoverableKeyException;
import java.security.cert.Certificate;
import java.security.cert.CertificateException;
import java.security.cert.CertificateFactory;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.PKCS8EncodedKeySpec;
import java.util.Arrays;
import java.util.Collections;
import java.util.Date;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.Locale;
import java.util.Map;
import sun.security.util.Der;

/**
 * The "JKS" store type. The file: magic 0xFEEDFEED, version 2 (1: certificates without a type),
 * the entry count, then per entry a tag (1 private key, 2 trusted certificate), the alias (modified
 * UTF-8), the creation time in milliseconds and the entry's data; at the end the SHA-1 of the
 * password (UTF-16BE), the text "Mighty Aphrodite" and all bytes before. A private key is kept as
 * an encrypted PKCS#8 structure whose data is a 20-byte random salt, the key XORed with a stream of
 * SHA-1 digests of the password and the salt (then of the password and the previous digest), and
 * the SHA-1 of the password and the plain key. Aliases are case-insensitive (kept in lower case).
 */
public final class JavaKeyStore extends KeyStoreSpi {
    private static final int MAGIC = 0xFEEDFEED;
    private static final int VERSION_1 = 1;
    private static final int VERSION_2 = 2;
    private static final int KEY_ENTRY = 1;
    private static final int CERT_ENTRY = 2;
    private static final String KEY_PROTECTION_OID = "1.3.6.1.4.1.42.2.17.1.1";
    private static final int SALT_LEN = 20;
    private static final int DIGEST_LEN = 20;

    /** One alias's entry: either a protected key with its chain, or a trusted certificate. */
    private static final class Entry {
        final Date date;
        final byte[] protectedKey;
        final Certificate[] chain;
        final Certificate cert;

        Entry(Date date, byte[] protectedKey, Certificate[] chain, Certificate cert) {
            this.date = date;
            this.protectedKey = protectedKey;
            this.chain = chain;
            this.cert = cert;
        }
    }

    private final Map<String, Entry> entries = new LinkedHashMap<String, Entry>();

    private static String key(String alias) {
        return alias.toLowerCase(Locale.ENGLISH);
    }

    public synchronized Key engineGetKey(String alias, char[] password)
            throws NoSuchAlgorithmException, UnrecoverableKeyException {
        Entry e = entries.get(key(alias));
        if (e == null || e.protectedKey == null) {
            return null;
        }
        if (password == null) {
            throw new UnrecoverableKeyException("Password must not be null");
        }
        byte[] plain = recover(e.protectedKey, password);
        try {
            String oid = Der.parse(plain).child(1).child(0).oid();
            return KeyFactory.getInstance(oid).generatePrivate(new PKCS8EncodedKeySpec(plain));
        } catch (IOException | InvalidKeySpecException ex) {
            UnrecoverableKeyException u = new UnrecoverableKeyException("Cannot recover key");
            u.initCause(ex);
            throw u;
        } finally {
            Arrays.fill(plain, (byte) 0);
        }
    }

    public synchronized Certificate[] engineGetCertificateChain(String alias) {
        Entry e = entries.get(key(alias));
        return e == null || e.chain == null ? null : e.chain.clone();
    }

    public synchronized Certificate engineGetCertificate(String alias) {
        Entry e = entries.get(key(alias));
        if (e == null) {
            return null;
        }
        if (e.cert != null) {
            return e.cert;
        }
        return e.chain == null || e.chain.length == 0 ? null : e.chain[0];
    }

    public synchronized Date engineGetCreationDate(String alias) {
        Entry e = entries.get(key(alias));
        return e == null ? null : new Date(e.date.getTime());
    }

    public synchronized void engineSetKeyEntry(String alias, Key key, char[] password, Certificate[] chain)
            throws KeyStoreException {
        if (!(key instanceof PrivateKey)) {
            throw new KeyStoreException("Cannot store non-PrivateKeys");
        }
        if (password == null) {
            throw new IllegalArgumentException("password can't be null");
        }
        byte[] plain = key.getEncoded();
        if (plain == null) {
            throw new KeyStoreException("Cannot get the encoding of the key");
        }
        try {
            entries.put(key(alias), new Entry(new Date(), protect(plain, password), chainCopy(chain), null));
        } finally {
            Arrays.fill(plain, (byte) 0);
        }
    }

    public synchronized void engineSetKeyEntry(String alias, byte[] key, Certificate[] chain)
            throws KeyStoreException {
        try {
            Der info = Der.parse(key).expect(Der.SEQUENCE);
            info.child(0).expect(Der.SEQUENCE).child(0).expect(Der.OID);
            info.child(1).expect(Der.OCTET_STRING);
        } catch (IOException e) {
            throw new KeyStoreException("key is not encoded as EncryptedPrivateKeyInfo");
        }
        entries.put(key(alias), new Entry(new Date(), key.clone(), chainCopy(chain), null));
    }

    private static Certificate[] chainCopy(Certificate[] chain) {
        return chain == null || chain.length == 0 ? null : chain.clone();
    }

    public synchronized void engineSetCertificateEntry(String alias, Certificate cert) throws KeyStoreException {
        Entry e = entries.get(key(alias));
        if (e != null && e.protectedKey != null) {
            throw new KeyStoreException("Cannot overwrite own certificate");
        }
        entries.put(key(alias), new Entry(new Date(), null, null, cert));
    }

    public synchronized void engineDeleteEntry(String alias) {
        entries.remove(key(alias));
    }

    public synchronized Enumeration<String> engineAliases() {
        return Collections.enumeration(new java.util.ArrayList<String>(entries.keySet()));
    }

    public synchronized boolean engineContainsAlias(String alias) {
        return entries.containsKey(key(alias));
    }

    public synchronized int engineSize() {
        return entries.size();
    }

    public synchronized boolean engineIsKeyEntry(String alias) {
        Entry e = entries.get(key(alias));
        return e != null && e.protectedKey != null;
    }

    public synchronized boolean engineIsCertificateEntry(String alias) {
        Entry e = entries.get(key(alias));
        return e != null && e.cert != null;
    }

    public synchronized String engineGetCertificateAlias(Certificate cert) {
        for (Map.Entry<String, Entry> m : entries.entrySet()) {
            Entry e = m.getValue();
            Certificate c = e.cert != null ? e.cert : e.chain == null ? null : e.chain[0];
            if (c != null && c.equals(cert)) {
                return m.getKey();
            }
        }
        return null;
    }

    public synchronized void engineStore(OutputStream stream, char[] password)
            throws IOException, NoSuchAlgorithmException, CertificateException {
        if (password == null) {
            throw new IllegalArgumentException("password can't be null");
        }
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bytes);
        out.writeInt(MAGIC);
        out.writeInt(VERSION_2);
        out.writeInt(entries.size());
        for (Map.Entry<String, Entry> m : entries.entrySet()) {
            Entry e = m.getValue();
            out.writeInt(e.protectedKey != null ? KEY_ENTRY : CERT_ENTRY);
            out.writeUTF(m.getKey());
            out.writeLong(e.date.getTime());
            if (e.protectedKey != null) {
                out.writeInt(e.protectedKey.length);
                out.write(e.protectedKey);
                Certificate[] chain = e.chain == null ? new Certificate[0] : e.chain;
                out.writeInt(chain.length);
                for (Certificate c : chain) {
                    writeCertificate(out, c);
                }
            } else {
                writeCertificate(out, e.cert);
            }
        }
        out.flush();
        byte[] body = bytes.toByteArray();
        stream.write(body);
        stream.write(integrity(password, body, body.length));
        stream.flush();
    }

    private static void writeCertificate(DataOutputStream out, Certificate c) throws IOException, CertificateException {
        byte[] encoded = c.getEncoded();
        out.writeUTF(c.getType());
        out.writeInt(encoded.length);
        out.write(encoded);
    }

    public synchronized void engineLoad(InputStream stream, char[] password)
            throws IOException, NoSuchAlgorithmException, CertificateException {
        entries.clear();
        if (stream == null) {
            return;
        }
        byte[] all = readAll(stream);
        DataInputStream in = new DataInputStream(new ByteArrayInputStream(all));
        try {
            int magic = in.readInt();
            int version = in.readInt();
            if (magic != MAGIC || version != VERSION_1 && version != VERSION_2) {
                throw new IOException("Invalid keystore format");
            }
            int count = in.readInt();
            Map<String, CertificateFactory> factories = new HashMap<String, CertificateFactory>();
            for (int i = 0; i < count; i++) {
                int tag = in.readInt();
                String alias = in.readUTF();
                Date date = new Date(in.readLong());
                if (tag == KEY_ENTRY) {
                    byte[] protectedKey = readBlock(in);
                    int n = in.readInt();
                    if (n < 0) {
                        throw new IOException("Invalid keystore format");
                    }
                    Certificate[] chain = n == 0 ? null : new Certificate[n];
                    for (int j = 0; j < n; j++) {
                        chain[j] = readCertificate(in, version, factories);
                    }
                    entries.put(alias, new Entry(date, protectedKey, chain, null));
                } else if (tag == CERT_ENTRY) {
                    entries.put(alias, new Entry(date, null, null, readCertificate(in, version, factories)));
                } else {
                    throw new IOException("Unrecognized keystore entry");
                }
            }
            int bodyLength = all.length - in.available();
            if (password != null) {
                byte[] expected = integrity(password, all, bodyLength);
                byte[] actual = new byte[DIGEST_LEN];
                in.readFully(actual);
                if (!MessageDigest.isEqual(expected, actual)) {
                    entries.clear();
                    throw new IOException("Keystore was tampered with, or password was incorrect",
                            new UnrecoverableKeyException("Password verification failed"));
                }
            }
        } catch (IOException | CertificateException e) {
            entries.clear();
            throw e;
        }
    }

    private static byte[] readAll(InputStream stream) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        for (int n; (n = stream.read(buf)) > 0;) {
            out.write(buf, 0, n);
        }
        return out.toByteArray();
    }

    private static byte[] readBlock(DataInputStream in) throws IOException {
        int len = in.readInt();
        if (len < 0) {
            throw new IOException("Invalid keystore format");
        }
        if (len > in.available()) {
            throw new java.io.EOFException();
        }
        byte[] b = new byte[len];
        in.readFully(b);
        return b;
    }

    private static Certificate readCertificate(DataInputStream in, int version, Map<String, CertificateFactory> factories)
            throws IOException, CertificateException {
        String type = version == VERSION_2 ? in.readUTF() : "X509";
        CertificateFactory cf = factories.get(type);
        if (cf == null) {
            cf = CertificateFactory.getInstance(type);
            factories.put(type, cf);
        }
        return cf.generateCertificate(new ByteArrayInputStream(readBlock(in)));
    }

    /** The password as the store digests it: each char as two bytes, high first. */
    private static byte[] passwordBytes(char[] password) {
        byte[] b = new byte[password.length * 2];
        for (int i = 0; i < password.length; i++) {
            b[2 * i] = (byte) (password[i] >> 8);
            b[2 * i + 1] = (byte) password[i];
        }
        return b;
    }

    private static MessageDigest sha1() {
        return DigestProvider.newDigest("SHA-1");
    }

    private static byte[] integrity(char[] password, byte[] body, int length) {
        MessageDigest md = sha1();
        byte[] p = passwordBytes(password);
        md.update(p);
        Arrays.fill(p, (byte) 0);
        md.update("Mighty Aphrodite".getBytes(java.nio.charset.StandardCharsets.UTF_8));
        md.update(body, 0, length);
        return md.digest();
    }

    /** XORs data[from, from + len) with the key stream of the password and salt, in place. */
    private static void applyStream(byte[] passwd, byte[] salt, byte[] data, int from, int len) {
        MessageDigest md = sha1();
        byte[] block = salt;
        for (int done = 0; done < len; done += DIGEST_LEN) {
            md.update(passwd);
            md.update(block);
            block = md.digest();
            for (int i = 0; i < DIGEST_LEN && done + i < len; i++) {
                data[from + done + i] ^= block[i];
            }
        }
    }

    private static byte[] protect(byte[] plain, char[] password) {
        byte[] passwd = passwordBytes(password);
        byte[] salt = new byte[SALT_LEN];
        new SecureRandom().nextBytes(salt);
        byte[] data = new byte[SALT_LEN + plain.length + DIGEST_LEN];
        System.arraycopy(salt, 0, data, 0, SALT_LEN);
        System.arraycopy(plain, 0, data, SALT_LEN, plain.length);
        applyStream(passwd, salt, data, SALT_LEN, plain.length);
        MessageDigest md = sha1();
        md.update(passwd);
        md.update(plain);
        System.arraycopy(md.digest(), 0, data, SALT_LEN + plain.length, DIGEST_LEN);
        Arrays.fill(passwd, (byte) 0);
        // the algorithm identifier carries explicit NULL parameters, as stores written elsewhere do
        byte[] algorithm = Der.encode(Der.SEQUENCE, Der.concat(Der.encodeOid(KEY_PROTECTION_OID),
                Der.encode(Der.NULL, new byte[0])));
        return Der.encode(Der.SEQUENCE, Der.concat(algorithm, Der.encode(Der.OCTET_STRING, data)));
    }

    private static byte[] recover(byte[] protectedKey, char[] password) throws UnrecoverableKeyException {
        byte[] data;
        try {
            Der info = Der.parse(protectedKey);
            if (!KEY_PROTECTION_OID.equals(info.child(0).child(0).oid())) {
                throw new UnrecoverableKeyException("Unsupported key protection algorithm");
            }
            data = info.child(1).expect(Der.OCTET_STRING).content();
        } catch (IOException e) {
            throw new UnrecoverableKeyException("Private key is not properly encoded");
        }
        if (data.length < SALT_LEN + DIGEST_LEN) {
            throw new UnrecoverableKeyException("Cannot recover key");
        }
        int len = data.length - SALT_LEN - DIGEST_LEN;
        byte[] passwd = passwordBytes(password);
        byte[] plain = Arrays.copyOfRange(data, SALT_LEN, SALT_LEN + len);
        applyStream(passwd, Arrays.copyOf(data, SALT_LEN), plain, 0, len);
        MessageDigest md = sha1();
        md.update(passwd);
        md.update(plain);
        Arrays.fill(passwd, (byte) 0);
        if (!MessageDigest.isEqual(md.digest(), Arrays.copyOfRange(data, SALT_LEN + len, data.length))) {
            Arrays.fill(plain, (byte) 0);
            throw new UnrecoverableKeyException("Cannot recover key");
        }
        return plain;
    }
}
