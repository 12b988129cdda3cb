package javax.naming;

/** Parses names of one naming system. */
public interface NameParser {
    Name parse(String name) throws NamingException;
}
