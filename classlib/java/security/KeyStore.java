package java.security;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.security.cert.Certificate;
import java.security.cert.CertificateException;
import java.security.cert.X509Certificate;
import java.security.spec.AlgorithmParameterSpec;
import java.util.Arrays;
import java.util.Collections;
import java.util.Date;
import java.util.Enumeration;
import java.util.HashSet;
import java.util.Set;
import javax.crypto.SecretKey;
import javax.security.auth.Destroyable;
import javax.security.auth.callback.CallbackHandler;
import sun.security.jca.Engines;

/** A store of keys and certificates under aliases, of one store type; it must be loaded before use. */
public class KeyStore {
    private final KeyStoreSpi spi;
    private final Provider provider;
    private final String type;
    private boolean initialized;

    protected KeyStore(KeyStoreSpi keyStoreSpi, Provider provider, String type) {
        this.spi = keyStoreSpi;
        this.provider = provider;
        this.type = type;
    }

    public static KeyStore getInstance(String type) throws KeyStoreException {
        try {
            Engines.Found f = Engines.find("KeyStore", type, type + " KeyStore not available");
            return new KeyStore((KeyStoreSpi) f.impl, f.provider, type);
        } catch (NoSuchAlgorithmException e) {
            throw new KeyStoreException(type + " not found", e);
        }
    }

    public static KeyStore getInstance(String type, String provider)
            throws KeyStoreException, NoSuchProviderException {
        return getInstance(type, Engines.provider(provider));
    }

    public static KeyStore getInstance(String type, Provider provider) throws KeyStoreException {
        try {
            return new KeyStore((KeyStoreSpi) Engines.find("KeyStore", type, provider).impl, provider, type);
        } catch (NoSuchAlgorithmException e) {
            throw new KeyStoreException(type + " not found", e);
        }
    }

    /** The "keystore.type" security property, or "jks" when it is not set. */
    public static final String getDefaultType() {
        String t = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return Security.getProperty("keystore.type");
            }
        });
        return t == null ? "jks" : t;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final String getType() {
        return type;
    }

    private void loaded() throws KeyStoreException {
        if (!initialized) {
            throw new KeyStoreException("Uninitialized keystore");
        }
    }

    public final Key getKey(String alias, char[] password)
            throws KeyStoreException, NoSuchAlgorithmException, UnrecoverableKeyException {
        loaded();
        return spi.engineGetKey(alias, password);
    }

    public final Certificate[] getCertificateChain(String alias) throws KeyStoreException {
        loaded();
        return spi.engineGetCertificateChain(alias);
    }

    public final Certificate getCertificate(String alias) throws KeyStoreException {
        loaded();
        return spi.engineGetCertificate(alias);
    }

    public final Date getCreationDate(String alias) throws KeyStoreException {
        loaded();
        return spi.engineGetCreationDate(alias);
    }

    public final void setKeyEntry(String alias, Key key, char[] password, Certificate[] chain)
            throws KeyStoreException {
        loaded();
        if (key instanceof PrivateKey && (chain == null || chain.length == 0)) {
            throw new IllegalArgumentException("Private key must be accompanied by certificate chain");
        }
        spi.engineSetKeyEntry(alias, key, password, chain);
    }

    public final void setKeyEntry(String alias, byte[] key, Certificate[] chain) throws KeyStoreException {
        loaded();
        spi.engineSetKeyEntry(alias, key, chain);
    }

    public final void setCertificateEntry(String alias, Certificate cert) throws KeyStoreException {
        loaded();
        spi.engineSetCertificateEntry(alias, cert);
    }

    public final void deleteEntry(String alias) throws KeyStoreException {
        loaded();
        spi.engineDeleteEntry(alias);
    }

    public final Enumeration<String> aliases() throws KeyStoreException {
        loaded();
        return spi.engineAliases();
    }

    public final boolean containsAlias(String alias) throws KeyStoreException {
        loaded();
        return spi.engineContainsAlias(alias);
    }

    public final int size() throws KeyStoreException {
        loaded();
        return spi.engineSize();
    }

    public final boolean isKeyEntry(String alias) throws KeyStoreException {
        loaded();
        return spi.engineIsKeyEntry(alias);
    }

    public final boolean isCertificateEntry(String alias) throws KeyStoreException {
        loaded();
        return spi.engineIsCertificateEntry(alias);
    }

    public final String getCertificateAlias(Certificate cert) throws KeyStoreException {
        loaded();
        return spi.engineGetCertificateAlias(cert);
    }

    public final void store(OutputStream stream, char[] password)
            throws KeyStoreException, IOException, NoSuchAlgorithmException, CertificateException {
        loaded();
        spi.engineStore(stream, password);
    }

    public final void store(LoadStoreParameter param)
            throws KeyStoreException, IOException, NoSuchAlgorithmException, CertificateException {
        loaded();
        spi.engineStore(param);
    }

    public final void load(InputStream stream, char[] password)
            throws IOException, NoSuchAlgorithmException, CertificateException {
        spi.engineLoad(stream, password);
        initialized = true;
    }

    public final void load(LoadStoreParameter param)
            throws IOException, NoSuchAlgorithmException, CertificateException {
        spi.engineLoad(param);
        initialized = true;
    }

    public final Entry getEntry(String alias, ProtectionParameter protParam)
            throws NoSuchAlgorithmException, UnrecoverableEntryException, KeyStoreException {
        if (alias == null) {
            throw new NullPointerException("invalid null input");
        }
        loaded();
        return spi.engineGetEntry(alias, protParam);
    }

    public final void setEntry(String alias, Entry entry, ProtectionParameter protParam) throws KeyStoreException {
        if (alias == null || entry == null) {
            throw new NullPointerException("invalid null input");
        }
        loaded();
        spi.engineSetEntry(alias, entry, protParam);
    }

    public final boolean entryInstanceOf(String alias, Class<? extends Entry> entryClass) throws KeyStoreException {
        if (alias == null || entryClass == null) {
            throw new NullPointerException("invalid null input");
        }
        loaded();
        return spi.engineEntryInstanceOf(alias, entryClass);
    }

    /** What load and store take in place of a stream and a password. */
    public static interface LoadStoreParameter {
        ProtectionParameter getProtectionParameter();
    }

    /** How an entry (or a whole store) is protected. */
    public static interface ProtectionParameter {
    }

    /** A password, optionally with the algorithm that protects with it; destroy overwrites the copy held. */
    public static class PasswordProtection implements ProtectionParameter, Destroyable {
        private final char[] password;
        private final String protectionAlgorithm;
        private final AlgorithmParameterSpec protectionParameters;
        private volatile boolean destroyed;

        public PasswordProtection(char[] password) {
            this.password = password == null ? null : password.clone();
            this.protectionAlgorithm = null;
            this.protectionParameters = null;
        }

        public PasswordProtection(char[] password, String protectionAlgorithm,
                AlgorithmParameterSpec protectionParameters) {
            if (protectionAlgorithm == null) {
                throw new NullPointerException("invalid null input");
            }
            this.password = password == null ? null : password.clone();
            this.protectionAlgorithm = protectionAlgorithm;
            this.protectionParameters = protectionParameters;
        }

        public String getProtectionAlgorithm() {
            return protectionAlgorithm;
        }

        public AlgorithmParameterSpec getProtectionParameters() {
            return protectionParameters;
        }

        public synchronized char[] getPassword() {
            if (destroyed) {
                throw new IllegalStateException("password has been cleared");
            }
            return password;
        }

        public synchronized void destroy() {
            destroyed = true;
            if (password != null) {
                Arrays.fill(password, ' ');
            }
        }

        public synchronized boolean isDestroyed() {
            return destroyed;
        }
    }

    /** Protection by a handler that is asked for the password when it is needed. */
    public static class CallbackHandlerProtection implements ProtectionParameter {
        private final CallbackHandler handler;

        public CallbackHandlerProtection(CallbackHandler handler) {
            if (handler == null) {
                throw new NullPointerException("handler must not be null");
            }
            this.handler = handler;
        }

        public CallbackHandler getCallbackHandler() {
            return handler;
        }
    }

    /** An entry of a store, with its attributes (none unless the store type keeps them). */
    public static interface Entry {
        default Set<Attribute> getAttributes() {
            return Collections.<Attribute>emptySet();
        }

        /** A name and a value attached to an entry. */
        public interface Attribute {
            String getName();

            String getValue();
        }
    }

    private static Set<Entry.Attribute> attributeCopy(Set<Entry.Attribute> attributes) {
        if (attributes == null) {
            throw new NullPointerException("invalid null input");
        }
        return Collections.unmodifiableSet(new HashSet<Entry.Attribute>(attributes));
    }

    /** A private key and the certificate chain of its public key, end entity first. */
    public static final class PrivateKeyEntry implements Entry {
        private final PrivateKey privKey;
        private final Certificate[] chain;
        private final Set<Attribute> attributes;

        public PrivateKeyEntry(PrivateKey privateKey, Certificate[] chain) {
            this(privateKey, chain, Collections.<Attribute>emptySet());
        }

        public PrivateKeyEntry(PrivateKey privateKey, Certificate[] chain, Set<Attribute> attributes) {
            if (privateKey == null || chain == null || attributes == null) {
                throw new NullPointerException("invalid null input");
            }
            if (chain.length == 0) {
                throw new IllegalArgumentException("invalid zero-length input chain");
            }
            String certType = chain[0].getType();
            for (Certificate c : chain) {
                if (!certType.equals(c.getType())) {
                    throw new IllegalArgumentException("chain does not contain certificates of the same type");
                }
            }
            if (!privateKey.getAlgorithm().equals(chain[0].getPublicKey().getAlgorithm())) {
                throw new IllegalArgumentException("private key algorithm does not match algorithm of public key "
                        + "in end entity certificate (at index 0)");
            }
            this.privKey = privateKey;
            if (chain[0] instanceof X509Certificate && !(chain instanceof X509Certificate[])) {
                this.chain = Arrays.copyOf(chain, chain.length, X509Certificate[].class);
            } else {
                this.chain = chain.clone();
            }
            this.attributes = attributeCopy(attributes);
        }

        public PrivateKey getPrivateKey() {
            return privKey;
        }

        public Certificate[] getCertificateChain() {
            return chain.clone();
        }

        public Certificate getCertificate() {
            return chain[0];
        }

        public Set<Attribute> getAttributes() {
            return attributes;
        }

        /** The certificates only: the key's value is never shown. */
        public String toString() {
            StringBuilder sb = new StringBuilder("Private key entry and certificate chain with ")
                    .append(chain.length).append(" elements:\r\n");
            for (Certificate c : chain) {
                sb.append(c).append("\r\n");
            }
            return sb.toString();
        }
    }

    /** A secret key. */
    public static final class SecretKeyEntry implements Entry {
        private final SecretKey sKey;
        private final Set<Attribute> attributes;

        public SecretKeyEntry(SecretKey secretKey) {
            this(secretKey, Collections.<Attribute>emptySet());
        }

        public SecretKeyEntry(SecretKey secretKey, Set<Attribute> attributes) {
            if (secretKey == null || attributes == null) {
                throw new NullPointerException("invalid null input");
            }
            this.sKey = secretKey;
            this.attributes = attributeCopy(attributes);
        }

        public SecretKey getSecretKey() {
            return sKey;
        }

        public Set<Attribute> getAttributes() {
            return attributes;
        }

        public String toString() {
            return "Secret key entry with algorithm " + sKey.getAlgorithm();
        }
    }

    /** A certificate of another party, trusted. */
    public static final class TrustedCertificateEntry implements Entry {
        private final Certificate cert;
        private final Set<Attribute> attributes;

        public TrustedCertificateEntry(Certificate trustedCert) {
            this(trustedCert, Collections.<Attribute>emptySet());
        }

        public TrustedCertificateEntry(Certificate trustedCert, Set<Attribute> attributes) {
            if (trustedCert == null || attributes == null) {
                throw new NullPointerException("invalid null input");
            }
            this.cert = trustedCert;
            this.attributes = attributeCopy(attributes);
        }

        public Certificate getTrustedCertificate() {
            return cert;
        }

        public Set<Attribute> getAttributes() {
            return attributes;
        }

        public String toString() {
            return "Trusted certificate entry:\r\n" + cert.toString();
        }
    }

    /** Makes a loaded store, and the protection for each of its entries, when asked. */
    public static abstract class Builder {
        protected Builder() {
        }

        public abstract KeyStore getKeyStore() throws KeyStoreException;

        public abstract ProtectionParameter getProtectionParameter(String alias) throws KeyStoreException;

        /** A builder that gives a store already loaded and the same protection for every entry. */
        public static Builder newInstance(final KeyStore keyStore, final ProtectionParameter protectionParameter) {
            if (keyStore == null || protectionParameter == null) {
                throw new NullPointerException();
            }
            if (!keyStore.initialized) {
                throw new IllegalArgumentException("KeyStore not initialized");
            }
            return new Builder() {
                public KeyStore getKeyStore() {
                    return keyStore;
                }

                public ProtectionParameter getProtectionParameter(String alias) {
                    if (alias == null) {
                        throw new NullPointerException();
                    }
                    return protectionParameter;
                }
            };
        }

        /** A builder that loads the file (or, with no file, an empty store) on the first getKeyStore. */
        public static Builder newInstance(String type, Provider provider, File file,
                ProtectionParameter protection) {
            if (type == null || file == null || protection == null) {
                throw new NullPointerException();
            }
            if (!(protection instanceof PasswordProtection) && !(protection instanceof CallbackHandlerProtection)) {
                throw new IllegalArgumentException("Protection must be PasswordProtection or "
                        + "CallbackHandlerProtection");
            }
            if (!file.isFile()) {
                throw new IllegalArgumentException("File does not exist or it does not refer to a normal file: "
                        + file);
            }
            return new Loading(type, provider, file, protection);
        }

        public static Builder newInstance(String type, Provider provider, ProtectionParameter protection) {
            if (type == null || protection == null) {
                throw new NullPointerException();
            }
            return new Loading(type, provider, null, protection);
        }
    }

    /** The builder of a store made on first use, loaded from a file or empty. */
    private static final class Loading extends Builder {
        private final String type;
        private final Provider provider;
        private final File file;
        private final ProtectionParameter protection;
        private ProtectionParameter entryProtection;
        private KeyStore keyStore;
        private KeyStoreException failure;

        Loading(String type, Provider provider, File file, ProtectionParameter protection) {
            this.type = type;
            this.provider = provider;
            this.file = file;
            this.protection = protection;
        }

        public synchronized KeyStore getKeyStore() throws KeyStoreException {
            if (keyStore != null) {
                return keyStore;
            }
            if (failure != null) {
                throw new KeyStoreException("Previous KeyStore instantiation failed", failure);
            }
            try {
                KeyStore ks = provider == null ? KeyStore.getInstance(type) : KeyStore.getInstance(type, provider);
                if (file == null) {
                    final ProtectionParameter p = protection;
                    ks.load(new LoadStoreParameter() {
                        public ProtectionParameter getProtectionParameter() {
                            return p;
                        }
                    });
                    entryProtection = protection;
                } else {
                    char[] password;
                    if (protection instanceof PasswordProtection) {
                        password = ((PasswordProtection) protection).getPassword();
                        entryProtection = protection;
                    } else {
                        password = KeyStoreSpi.askPassword(
                                ((CallbackHandlerProtection) protection).getCallbackHandler(),
                                "Password for keystore " + file.getName());
                        entryProtection = new PasswordProtection(password);
                    }
                    InputStream in = new FileInputStream(file);
                    try {
                        ks.load(in, password);
                    } finally {
                        in.close();
                    }
                }
                keyStore = ks;
                return ks;
            } catch (KeyStoreException e) {
                failure = e;
                throw e;
            } catch (IOException | GeneralSecurityException e) {
                failure = new KeyStoreException("KeyStore instantiation failed", e);
                throw failure;
            }
        }

        public synchronized ProtectionParameter getProtectionParameter(String alias) throws KeyStoreException {
            if (alias == null) {
                throw new NullPointerException();
            }
            if (keyStore == null) {
                throw new IllegalStateException("getKeyStore() must be called first");
            }
            return entryProtection;
        }
    }
}
