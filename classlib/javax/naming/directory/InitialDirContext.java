package javax.naming.directory;

import java.util.Hashtable;
import javax.naming.Context;
import javax.naming.InitialContext;
import javax.naming.Name;
import javax.naming.NamingEnumeration;
import javax.naming.NamingException;
import javax.naming.NoInitialContextException;
import javax.naming.NotContextException;

/** The starting context of directory operations: the initial context, whose provider must give directory contexts. */
public class InitialDirContext extends InitialContext implements DirContext {
    protected InitialDirContext(boolean lazy) throws NamingException {
        super(lazy);
    }

    public InitialDirContext() throws NamingException {
        super();
    }

    public InitialDirContext(Hashtable<?, ?> environment) throws NamingException {
        super(environment);
    }

    private static DirContext directory(Context context) throws NamingException {
        if (context instanceof DirContext) {
            return (DirContext) context;
        }
        if (context == null) {
            throw new NoInitialContextException();
        }
        throw new NotContextException("Not an instance of DirContext");
    }

    private DirContext dir(String name) throws NamingException {
        return directory(getURLOrDefaultInitCtx(name));
    }

    private DirContext dir(Name name) throws NamingException {
        return directory(getURLOrDefaultInitCtx(name));
    }

    public Attributes getAttributes(String name) throws NamingException {
        return dir(name).getAttributes(name);
    }

    public Attributes getAttributes(String name, String[] attrIds) throws NamingException {
        return dir(name).getAttributes(name, attrIds);
    }

    public Attributes getAttributes(Name name) throws NamingException {
        return dir(name).getAttributes(name);
    }

    public Attributes getAttributes(Name name, String[] attrIds) throws NamingException {
        return dir(name).getAttributes(name, attrIds);
    }

    public void modifyAttributes(String name, int mod_op, Attributes attrs) throws NamingException {
        dir(name).modifyAttributes(name, mod_op, attrs);
    }

    public void modifyAttributes(Name name, int mod_op, Attributes attrs) throws NamingException {
        dir(name).modifyAttributes(name, mod_op, attrs);
    }

    public void modifyAttributes(String name, ModificationItem[] mods) throws NamingException {
        dir(name).modifyAttributes(name, mods);
    }

    public void modifyAttributes(Name name, ModificationItem[] mods) throws NamingException {
        dir(name).modifyAttributes(name, mods);
    }

    public void bind(String name, Object obj, Attributes attrs) throws NamingException {
        dir(name).bind(name, obj, attrs);
    }

    public void bind(Name name, Object obj, Attributes attrs) throws NamingException {
        dir(name).bind(name, obj, attrs);
    }

    public void rebind(String name, Object obj, Attributes attrs) throws NamingException {
        dir(name).rebind(name, obj, attrs);
    }

    public void rebind(Name name, Object obj, Attributes attrs) throws NamingException {
        dir(name).rebind(name, obj, attrs);
    }

    public DirContext createSubcontext(String name, Attributes attrs) throws NamingException {
        return dir(name).createSubcontext(name, attrs);
    }

    public DirContext createSubcontext(Name name, Attributes attrs) throws NamingException {
        return dir(name).createSubcontext(name, attrs);
    }

    public DirContext getSchema(Name name) throws NamingException {
        return dir(name).getSchema(name);
    }

    public DirContext getSchema(String name) throws NamingException {
        return dir(name).getSchema(name);
    }

    public DirContext getSchemaClassDefinition(Name name) throws NamingException {
        return dir(name).getSchemaClassDefinition(name);
    }

    public DirContext getSchemaClassDefinition(String name) throws NamingException {
        return dir(name).getSchemaClassDefinition(name);
    }

    public NamingEnumeration<SearchResult> search(String name, Attributes matchingAttributes) throws NamingException {
        return dir(name).search(name, matchingAttributes);
    }

    public NamingEnumeration<SearchResult> search(Name name, Attributes matchingAttributes) throws NamingException {
        return dir(name).search(name, matchingAttributes);
    }

    public NamingEnumeration<SearchResult> search(String name, Attributes matchingAttributes, String[] attributesToReturn)
            throws NamingException {
        return dir(name).search(name, matchingAttributes, attributesToReturn);
    }

    public NamingEnumeration<SearchResult> search(Name name, Attributes matchingAttributes, String[] attributesToReturn)
            throws NamingException {
        return dir(name).search(name, matchingAttributes, attributesToReturn);
    }

    public NamingEnumeration<SearchResult> search(String name, String filter, SearchControls cons) throws NamingException {
        return dir(name).search(name, filter, cons);
    }

    public NamingEnumeration<SearchResult> search(Name name, String filter, SearchControls cons) throws NamingException {
        return dir(name).search(name, filter, cons);
    }

    public NamingEnumeration<SearchResult> search(String name, String filterExpr, Object[] filterArgs, SearchControls cons)
            throws NamingException {
        return dir(name).search(name, filterExpr, filterArgs, cons);
    }

    public NamingEnumeration<SearchResult> search(Name name, String filterExpr, Object[] filterArgs, SearchControls cons)
            throws NamingException {
        return dir(name).search(name, filterExpr, filterArgs, cons);
    }
}
