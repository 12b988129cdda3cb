package javax.naming.spi;

import java.util.Hashtable;
import javax.naming.CannotProceedException;
import javax.naming.Context;
import javax.naming.Name;
import javax.naming.NamingException;
import javax.naming.directory.Attributes;
import javax.naming.directory.DirContext;

/**
 * The naming manager's services for directory providers: directory object factories are given the
 * entry's attributes, directory state factories give the attributes to bind.
 */
public class DirectoryManager extends NamingManager {
    DirectoryManager() {
    }

    /** The directory context in which to go on resolving: the resolved object made into a directory context. */
    public static DirContext getContinuationDirContext(CannotProceedException cpe) throws NamingException {
        return (DirContext) continuation(cpe, DirContext.class);
    }

    public static Object getObjectInstance(Object refInfo, Name name, Context nameCtx, Hashtable<?, ?> environment,
            Attributes attrs) throws Exception {
        return objectInstance(refInfo, name, nameCtx, environment, attrs, true);
    }

    public static DirStateFactory.Result getStateToBind(Object obj, Name name, Context nameCtx,
            Hashtable<?, ?> environment, Attributes attrs) throws NamingException {
        return (DirStateFactory.Result) stateToBind(obj, name, nameCtx, environment, attrs, true);
    }
}
