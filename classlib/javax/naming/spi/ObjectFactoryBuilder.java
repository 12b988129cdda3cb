package javax.naming.spi;

import java.util.Hashtable;
import javax.naming.NamingException;

/** Chooses the object factory for every object read from a context, once installed. */
public interface ObjectFactoryBuilder {
    ObjectFactory createObjectFactory(Object obj, Hashtable<?, ?> environment) throws NamingException;
}
