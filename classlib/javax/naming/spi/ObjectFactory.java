package javax.naming.spi;

import java.util.Hashtable;
import javax.naming.Context;
import javax.naming.Name;

/** Makes an object from what is bound (a reference, typically); null when it cannot. */
public interface ObjectFactory {
    Object getObjectInstance(Object obj, Name name, Context nameCtx, Hashtable<?, ?> environment) throws Exception;
}
