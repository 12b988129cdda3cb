package javax.naming.spi;

import javax.naming.CompositeName;
import javax.naming.InvalidNameException;
import javax.naming.Name;

/** The object a partial resolution reached and the part of the name still to resolve. */
public class ResolveResult implements java.io.Serializable {
    private static final long serialVersionUID = -4552108072002407559L;

    protected Object resolvedObj;
    protected Name remainingName;

    protected ResolveResult() {
    }

    /** The remaining name is rcomp read as a composite name. */
    public ResolveResult(Object robj, String rcomp) {
        resolvedObj = robj;
        try {
            remainingName = new CompositeName(rcomp);
        } catch (InvalidNameException e) {
            // a malformed name leaves no remaining name
        }
    }

    public ResolveResult(Object robj, Name rname) {
        resolvedObj = robj;
        setRemainingName(rname);
    }

    /** A composite name of the one component (a component needs no quoting there). */
    private static Name component(String name) {
        CompositeName single = new CompositeName();
        try {
            single.add(name);
        } catch (InvalidNameException e) {
            // adding to an empty composite name is always valid
        }
        return single;
    }

    public Name getRemainingName() {
        return remainingName;
    }

    public Object getResolvedObj() {
        return resolvedObj;
    }

    /** Sets a copy of the name as the remaining name (null for none). */
    public void setRemainingName(Name name) {
        remainingName = name == null ? null : (Name) name.clone();
    }

    /** Adds a copy of the name's components to the end of the remaining name. */
    public void appendRemainingName(Name name) {
        if (name == null) {
            return;
        }
        if (remainingName == null) {
            remainingName = (Name) name.clone();
            return;
        }
        try {
            remainingName.addAll(name);
        } catch (InvalidNameException e) {
            // a name that does not fit the remaining name is left out
        }
    }

    public void appendRemainingComponent(String name) {
        if (name != null) {
            appendRemainingName(component(name));
        }
    }

    public void setResolvedObj(Object obj) {
        resolvedObj = obj;
    }
}
