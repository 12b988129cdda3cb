package java.security;

/** An object that guards access to another object. */
public interface Guard {
    void checkGuard(Object object) throws SecurityException;
}
