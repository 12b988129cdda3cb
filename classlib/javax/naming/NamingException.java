package javax.naming;

/**
 * The failures of naming operations: with the part of the name resolved so far, the object it
 * resolved to, the part not resolved, and the exception that caused the failure.
 */
public class NamingException extends Exception {
    private static final long serialVersionUID = -1299181962103167177L;

    protected Name resolvedName;
    protected Object resolvedObj;
    protected Name remainingName;
    protected Throwable rootException;

    public NamingException(String explanation) {
        super(explanation);
    }

    public NamingException() {
    }

    public Name getResolvedName() {
        return resolvedName;
    }

    public Name getRemainingName() {
        return remainingName;
    }

    public Object getResolvedObj() {
        return resolvedObj;
    }

    public String getExplanation() {
        return getMessage();
    }

    public void setResolvedName(Name name) {
        resolvedName = name == null ? null : (Name) name.clone();
    }

    public void setRemainingName(Name name) {
        remainingName = name == null ? null : (Name) name.clone();
    }

    public void setResolvedObj(Object obj) {
        resolvedObj = obj;
    }

    public void appendRemainingComponent(String name) {
        if (name != null) {
            try {
                if (remainingName == null) {
                    remainingName = new CompositeName();
                }
                remainingName.add(name);
            } catch (NamingException e) {
                throw new IllegalArgumentException(e.toString());
            }
        }
    }

    public void appendRemainingName(Name name) {
        if (name == null) {
            return;
        }
        try {
            if (remainingName == null) {
                remainingName = (Name) name.clone();
            } else {
                remainingName.addAll(name);
            }
        } catch (NamingException e) {
            throw new IllegalArgumentException(e.toString());
        }
    }

    public Throwable getRootCause() {
        return rootException;
    }

    public void setRootCause(Throwable e) {
        if (e != this) {
            rootException = e;
        }
    }

    public Throwable getCause() {
        return getRootCause();
    }

    public Throwable initCause(Throwable cause) {
        super.initCause(cause);
        setRootCause(cause);
        return this;
    }

    public String toString() {
        String answer = super.toString();
        if (rootException != null) {
            answer += " [Root exception is " + rootException + "]";
        }
        if (remainingName != null) {
            answer += "; remaining name '" + remainingName + "'";
        }
        return answer;
    }

    public String toString(boolean detail) {
        if (!detail || resolvedObj == null) {
            return toString();
        }
        return toString() + "; resolved object " + resolvedObj;
    }
}
