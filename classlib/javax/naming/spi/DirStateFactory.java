package javax.naming.spi;

import java.util.Hashtable;
import javax.naming.Context;
import javax.naming.Name;
import javax.naming.NamingException;
import javax.naming.directory.Attributes;

/** A state factory that also gives the attributes to bind with the object's state. */
public interface DirStateFactory extends StateFactory {
    Result getStateToBind(Object obj, Name name, Context nameCtx, Hashtable<?, ?> environment, Attributes inAttrs)
        throws NamingException;

    /** The object to bind and its attributes. */
    public static class Result {
        private Object obj;
        private Attributes attrs;

        public Result(Object obj, Attributes outAttrs) {
            this.obj = obj;
            this.attrs = outAttrs;
        }

        public Object getObject() {
            return obj;
        }

        public Attributes getAttributes() {
            return attrs;
        }
    }
}
