package java.security;

import sun.security.crypto.CryptoProvider;
import sun.security.provider.DigestProvider;

/** The installed providers: the library's own two, digests first. */
public final class Security {
    private Security() {
    }

    public static Provider[] getProviders() {
        return new Provider[] {DigestProvider.INSTANCE, CryptoProvider.INSTANCE};
    }

    public static Provider getProvider(String name) {
        for (Provider p : getProviders()) {
            if (p.getName().equals(name)) {
                return p;
            }
        }
        return null;
    }

    public static String getProperty(String key) {
        return null;
    }

    public static int addProvider(Provider provider) {
        return -1;   // already installed or not accepted: only the built-in providers are used
    }
}
