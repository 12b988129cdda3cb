package javax.naming.spi;

import java.util.Hashtable;
import javax.naming.NamingException;

/** Chooses the initial context factory for every initial context, once installed. */
public interface InitialContextFactoryBuilder {
    InitialContextFactory createInitialContextFactory(Hashtable<?, ?> environment) throws NamingException;
}
