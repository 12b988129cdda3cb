package javax.naming;

/** An object that can give a reference to itself for binding. */
public interface Referenceable {
    Reference getReference() throws NamingException;
}
