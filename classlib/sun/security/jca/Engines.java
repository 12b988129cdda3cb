package sun.security.jca;

import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.Security;

/**
 * Finds an engine for getInstance: the first installed provider with a service of the type and
 * algorithm whose implementation can be made, or the one provider asked for.
 */
public final class Engines {
    /** The types whose getInstance(algorithm) reports only that none was available, not why. */
    private static final java.util.List<String> REPORTS_NONE = java.util.Arrays.asList("KeyFactory",
            "KeyGenerator", "SecretKeyFactory");

    private Engines() {
    }

    /** An implementation object and the provider it came from. */
    public static final class Found {
        public final Object impl;
        public final Provider provider;

        Found(Object impl, Provider provider) {
            this.impl = impl;
            this.provider = provider;
        }
    }

    /** From the installed providers, in order; notAvailable is the message when none has it. */
    public static Found find(String type, String algorithm, String notAvailable) throws NoSuchAlgorithmException {
        if (algorithm == null) {
            throw new NullPointerException("null algorithm name");
        }
        NoSuchAlgorithmException failure = null;
        for (Provider p : Security.getProviders()) {
            Provider.Service s = p.getService(type, algorithm);
            if (s == null) {
                continue;
            }
            try {
                return new Found(s.newInstance(null), p);
            } catch (NoSuchAlgorithmException e) {
                if (failure == null) {
                    failure = e;
                }
            }
        }
        throw failure != null && !REPORTS_NONE.contains(type) ? failure : new NoSuchAlgorithmException(notAvailable);
    }

    /** From the given provider (installed or not). */
    public static Found find(String type, String algorithm, Provider provider) throws NoSuchAlgorithmException {
        if (provider == null) {
            throw new IllegalArgumentException("missing provider");
        }
        if (algorithm == null) {
            throw new NullPointerException("null algorithm name");
        }
        Provider.Service s = provider.getService(type, algorithm);
        if (s == null) {
            throw new NoSuchAlgorithmException("no such algorithm: " + algorithm + " for provider " + provider.getName());
        }
        return new Found(s.newInstance(null), provider);
    }

    /** From the installed provider of that name. */
    public static Found findIn(String type, String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return find(type, algorithm, provider(provider));
    }

    /** The installed provider of that name, for getInstance(algorithm, providerName). */
    public static Provider provider(String name) throws NoSuchProviderException {
        if (name == null || name.length() == 0) {
            throw new IllegalArgumentException("missing provider");
        }
        Provider p = Security.getProvider(name);
        if (p == null) {
            throw new NoSuchProviderException("no such provider: " + name);
        }
        return p;
    }

    /** What makes the library's own providers' engines (some need constructor arguments). */
    public interface Source {
        Object newEngine(String type, String algorithm);
    }

    /** A service of one of the library's own providers: its engines come from the provider's Source. */
    public static final class BuiltinService extends Provider.Service {
        private final Source source;

        public BuiltinService(Provider provider, Source source, String type, String algorithm, String className,
                java.util.List<String> aliases, java.util.Map<String, String> attributes) {
            super(provider, type, algorithm, className, aliases, attributes);
            this.source = source;
        }

        public Object newInstance(Object constructorParameter) throws NoSuchAlgorithmException {
            if (constructorParameter != null) {
                throw new java.security.InvalidParameterException(
                        "constructorParameter not used with " + getType() + " engines");
            }
            Object engine = source.newEngine(getType(), getAlgorithm());
            if (engine == null) {
                throw new NoSuchAlgorithmException("no such algorithm: " + getAlgorithm() + " for provider "
                        + getProvider().getName());
            }
            return engine;
        }
    }
}
