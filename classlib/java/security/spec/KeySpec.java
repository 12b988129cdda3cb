package java.security.spec;

/** A transparent specification of the key material of a key; a marker for grouping them. */
public interface KeySpec {
}
