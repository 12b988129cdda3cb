package java.security;

import sun.security.provider.DigestProvider;

/** The installed providers: the library's own one. */
public final class Security {
    private Security() {
    }

    public static Provider[] getProviders() {
        return new Provider[] {DigestProvider.INSTANCE};
    }

    public static Provider getProvider(String name) {
        return DigestProvider.INSTANCE.getName().equals(name) ? DigestProvider.INSTANCE : null;
    }

    public static String getProperty(String key) {
        return null;
    }

    public static int addProvider(Provider provider) {
        return -1;   // already installed or not accepted: only the built-in provider is used
    }
}
