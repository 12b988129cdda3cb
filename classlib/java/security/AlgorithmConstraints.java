package java.security;

import java.util.Set;

/** Decides whether an algorithm, a key or both may be used for the given primitives. */
public interface AlgorithmConstraints {
    boolean permits(Set<CryptoPrimitive> primitives, String algorithm, AlgorithmParameters parameters);

    boolean permits(Set<CryptoPrimitive> primitives, Key key);

    boolean permits(Set<CryptoPrimitive> primitives, String algorithm, Key key, AlgorithmParameters parameters);
}
