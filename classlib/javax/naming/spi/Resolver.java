package javax.naming.spi;

import javax.naming.Context;
import javax.naming.Name;
import javax.naming.NamingException;

/** Resolves a name part way, up to the first context of the given type. */
public interface Resolver {
    ResolveResult resolveToClass(Name name, Class<? extends Context> contextType) throws NamingException;

    ResolveResult resolveToClass(String name, Class<? extends Context> contextType) throws NamingException;
}
