package java.security.spec;

/** A transparent specification of an algorithm's parameters; a marker for grouping them. */
public interface AlgorithmParameterSpec {
}
