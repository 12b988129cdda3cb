package java.security;

public interface Principal {
    @Override
    boolean equals(Object another);

    @Override
    String toString();

    @Override
    int hashCode();

    String getName();

    /** Whether the subject is non-null and holds a principal equal to this one. */
    default boolean implies(javax.security.auth.Subject subject) {
        return subject != null && subject.getPrincipals().contains(this);
    }
}
