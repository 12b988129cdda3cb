package java.security;

import java.net.URI;
import java.util.Collections;
import java.util.HashMap;
import java.util.Map;

/** Where a domain key store's configuration is and the protection of each of its stores, by name. */
public final class DomainLoadStoreParameter implements KeyStore.LoadStoreParameter {
    private final URI configuration;
    private final Map<String, KeyStore.ProtectionParameter> protectionParams;

    public DomainLoadStoreParameter(URI configuration, Map<String, KeyStore.ProtectionParameter> protectionParams) {
        if (configuration == null || protectionParams == null) {
            throw new NullPointerException("invalid null input");
        }
        this.configuration = configuration;
        this.protectionParams = Collections.unmodifiableMap(
                new HashMap<String, KeyStore.ProtectionParameter>(protectionParams));
    }

    public URI getConfiguration() {
        return configuration;
    }

    public Map<String, KeyStore.ProtectionParameter> getProtectionParams() {
        return protectionParams;
    }

    /** Each store has its own protection: there is none for the whole. */
    public KeyStore.ProtectionParameter getProtectionParameter() {
        return null;
    }
}
