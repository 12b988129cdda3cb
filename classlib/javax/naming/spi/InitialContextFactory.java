package javax.naming.spi;

import java.util.Hashtable;
import javax.naming.Context;
import javax.naming.NamingException;

/** Makes initial contexts; named by the java.naming.factory.initial property. */
public interface InitialContextFactory {
    Context getInitialContext(Hashtable<?, ?> environment) throws NamingException;
}
