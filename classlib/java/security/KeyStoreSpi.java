package java.security;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.security.cert.Certificate;
import java.security.cert.CertificateException;
import java.util.Date;
import java.util.Enumeration;
import javax.crypto.SecretKey;
import javax.security.auth.callback.Callback;
import javax.security.auth.callback.CallbackHandler;
import javax.security.auth.callback.PasswordCallback;
import javax.security.auth.callback.UnsupportedCallbackException;

/** What a key store type implements; the entry methods are built on the key and certificate ones. */
public abstract class KeyStoreSpi {
    public abstract Key engineGetKey(String alias, char[] password)
            throws NoSuchAlgorithmException, UnrecoverableKeyException;

    public abstract Certificate[] engineGetCertificateChain(String alias);

    public abstract Certificate engineGetCertificate(String alias);

    public abstract Date engineGetCreationDate(String alias);

    public abstract void engineSetKeyEntry(String alias, Key key, char[] password, Certificate[] chain)
            throws KeyStoreException;

    public abstract void engineSetKeyEntry(String alias, byte[] key, Certificate[] chain) throws KeyStoreException;

    public abstract void engineSetCertificateEntry(String alias, Certificate cert) throws KeyStoreException;

    public abstract void engineDeleteEntry(String alias) throws KeyStoreException;

    public abstract Enumeration<String> engineAliases();

    public abstract boolean engineContainsAlias(String alias);

    public abstract int engineSize();

    public abstract boolean engineIsKeyEntry(String alias);

    public abstract boolean engineIsCertificateEntry(String alias);

    public abstract String engineGetCertificateAlias(Certificate cert);

    public abstract void engineStore(OutputStream stream, char[] password)
            throws IOException, NoSuchAlgorithmException, CertificateException;

    public void engineStore(KeyStore.LoadStoreParameter param)
            throws IOException, NoSuchAlgorithmException, CertificateException {
        throw new UnsupportedOperationException();
    }

    public abstract void engineLoad(InputStream stream, char[] password)
            throws IOException, NoSuchAlgorithmException, CertificateException;

    /** Loads an empty store with the parameter's password (asked of its handler if it has one). */
    public void engineLoad(KeyStore.LoadStoreParameter param)
            throws IOException, NoSuchAlgorithmException, CertificateException {
        if (param == null) {
            engineLoad((InputStream) null, (char[]) null);
            return;
        }
        KeyStore.ProtectionParameter protection = param.getProtectionParameter();
        char[] password;
        if (protection instanceof KeyStore.PasswordProtection) {
            password = ((KeyStore.PasswordProtection) protection).getPassword();
        } else if (protection instanceof KeyStore.CallbackHandlerProtection) {
            password = askPassword(((KeyStore.CallbackHandlerProtection) protection).getCallbackHandler(),
                    "Password: ");
        } else {
            throw new NoSuchAlgorithmException("ProtectionParameter must be PasswordProtection or "
                    + "CallbackHandlerProtection");
        }
        engineLoad((InputStream) null, password);
    }

    /** The password the handler gives for the prompt, or NoSuchAlgorithmException if it knows no such request. */
    static char[] askPassword(CallbackHandler handler, String prompt) throws IOException, NoSuchAlgorithmException {
        PasswordCallback callback = new PasswordCallback(prompt, false);
        try {
            handler.handle(new Callback[] { callback });
        } catch (UnsupportedCallbackException e) {
            throw new NoSuchAlgorithmException("Could not obtain password", e);
        }
        char[] password = callback.getPassword();
        callback.clearPassword();
        if (password == null) {
            throw new NoSuchAlgorithmException("No password provided");
        }
        return password;
    }

    public KeyStore.Entry engineGetEntry(String alias, KeyStore.ProtectionParameter protParam)
            throws KeyStoreException, NoSuchAlgorithmException, UnrecoverableEntryException {
        if (!engineContainsAlias(alias)) {
            return null;
        }
        if (protParam == null) {
            if (engineIsCertificateEntry(alias)) {
                return new KeyStore.TrustedCertificateEntry(engineGetCertificate(alias));
            }
            throw new UnrecoverableKeyException("requested entry requires a password");
        }
        if (protParam instanceof KeyStore.PasswordProtection) {
            if (engineIsCertificateEntry(alias)) {
                throw new UnsupportedOperationException("trusted certificate entries are not password-protected");
            }
            if (engineIsKeyEntry(alias)) {
                Key key = engineGetKey(alias, ((KeyStore.PasswordProtection) protParam).getPassword());
                if (key instanceof PrivateKey) {
                    return new KeyStore.PrivateKeyEntry((PrivateKey) key, engineGetCertificateChain(alias));
                }
                if (key instanceof SecretKey) {
                    return new KeyStore.SecretKeyEntry((SecretKey) key);
                }
            }
        }
        throw new UnsupportedOperationException();
    }

    public void engineSetEntry(String alias, KeyStore.Entry entry, KeyStore.ProtectionParameter protParam)
            throws KeyStoreException {
        if (protParam != null && !(protParam instanceof KeyStore.PasswordProtection)) {
            throw new KeyStoreException("unsupported protection parameter");
        }
        char[] password = protParam == null ? null : ((KeyStore.PasswordProtection) protParam).getPassword();
        if (entry instanceof KeyStore.TrustedCertificateEntry) {
            if (password != null) {
                throw new KeyStoreException("trusted certificate entries are not password-protected");
            }
            engineSetCertificateEntry(alias, ((KeyStore.TrustedCertificateEntry) entry).getTrustedCertificate());
        } else if (entry instanceof KeyStore.PrivateKeyEntry) {
            if (password == null) {
                throw new KeyStoreException("non-null password required to create PrivateKeyEntry");
            }
            KeyStore.PrivateKeyEntry e = (KeyStore.PrivateKeyEntry) entry;
            engineSetKeyEntry(alias, e.getPrivateKey(), password, e.getCertificateChain());
        } else if (entry instanceof KeyStore.SecretKeyEntry) {
            if (password == null) {
                throw new KeyStoreException("non-null password required to create SecretKeyEntry");
            }
            engineSetKeyEntry(alias, ((KeyStore.SecretKeyEntry) entry).getSecretKey(), password, null);
        } else {
            throw new KeyStoreException("unsupported entry type: " + entry.getClass().getName());
        }
    }

    public boolean engineEntryInstanceOf(String alias, Class<? extends KeyStore.Entry> entryClass) {
        if (entryClass == KeyStore.TrustedCertificateEntry.class) {
            return engineIsCertificateEntry(alias);
        }
        if (entryClass == KeyStore.PrivateKeyEntry.class) {
            return engineIsKeyEntry(alias) && engineGetCertificate(alias) != null;
        }
        if (entryClass == KeyStore.SecretKeyEntry.class) {
            return engineIsKeyEntry(alias) && engineGetCertificate(alias) == null;
        }
        return false;
    }
}
